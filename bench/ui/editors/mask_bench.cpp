#include "bench/bench.h"
#include "trovana/ui/editors/masks/reg_expr.h"

namespace trovana::ui {
namespace {

// Types and takes back a character many times, behind a text of the given length.
bench::Work TypingAfter(TcxRegExpr& expression, int length) {
  constexpr int kKeystrokes = 20'000;
  TMemoryStream pattern;
  pattern.WriteWideChars(L"(a|aa|b)*");
  expression.CompileFromStream(&pattern);
  expression.AdvanceText(std::wstring(length, L'a'));
  return {[&expression] {
    for (int count = 0; count < kKeystrokes; ++count) {
      wchar_t key = L'a';
      if (expression.Advance(key)) expression.StepBack();
    }
  }};
}

TROVANA_BENCHMARK(MaskGrowth) {
  TcxRegExpr longText;
  TcxRegExpr shortText;
  bench::Compare("editors.mask-growth", 2, TypingAfter(longText, 1000),
                 TypingAfter(shortText, 100));
}

}  // namespace
}  // namespace trovana::ui
