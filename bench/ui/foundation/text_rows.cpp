#include "trovana/ui/foundation/text/text_rows.h"

#include "bench/bench.h"
#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/text/text_routines.h"

namespace trovana::ui {
namespace {

constexpr int kCellCount = 5000;
constexpr TRect kCell{0, 0, 120, 32};

// Laying out and drawing a cell's text, against the system's DrawText.
void CompareCells(const char* name, std::wstring_view text, TcxTextOutFlags flags, UINT format) {
  const Owned<TcxBitmap> bitmap = New<TcxBitmap>(kCell);
  bitmap->GetcxCanvas().GetBrush().SetStyle(bsClear);
  const HDC dc = bitmap->GetcxCanvas().GetHandle();
  const auto ours = [&] {
    for (int i = 0; i < kCellCount; ++i) cxDrawFormattedText(dc, text, kCell, flags);
  };
  const auto system = [&] {
    TRect cell = kCell;
    for (int i = 0; i < kCellCount; ++i) cxDrawText(dc, text, cell, format | DT_NOPREFIX);
  };
  bench::Compare(name, 1.2, {ours}, {system});
}

TROVANA_BENCHMARK(TextRows) {
  constexpr std::wstring_view kLong = L"The lighthouse at dawn, second take";
  CompareCells("text.line", L"Harbour.avi", {cxtoSingleLine, cxtoRight}, DT_SINGLELINE | DT_RIGHT);
  CompareCells("text.ellipsis", kLong, {cxtoSingleLine, cxtoEndEllipsis},
               DT_SINGLELINE | DT_END_ELLIPSIS);
  CompareCells("text.wrapped", kLong, cxtoWordBreak, DT_WORDBREAK);
}

}  // namespace
}  // namespace trovana::ui
