#include "trovana/platform/standard/text/memo_strings.h"

#include <limits>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/text/memo.h"

namespace trovana {
namespace {

std::wstring WithFullBreaks(std::wstring_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, kLineBreak, L"\n"), L"\r", L"\n"), L"\n",
                    kLineBreak);
}

}  // namespace

TROVANA_DEFINE_CLASS(TMemoStrings)

void TMemoStrings::Create(TCustomMemo* memo) {
  Inherited::Create();
  FMemo = memo;
}

std::vector<TMemoStrings::TSpan> TMemoStrings::SpansInText() const {
  constexpr std::wstring_view kBreak = kLineBreak;
  const std::wstring text = GetText();
  std::vector<TSpan> spans;
  for (int start = 0; start <= CountOf(text); start = spans.back().End + CountOf(kBreak)) {
    spans.push_back({start, static_cast<int>(std::min(text.find(kBreak, start), text.size()))});
  }
  return spans;
}

int TMemoStrings::GetShownCount() const {
  return FMemo->HandleAllocated() ? FMemo->SendForInt(EM_GETLINECOUNT) : CountOf(SpansInText());
}

TMemoStrings::TSpan TMemoStrings::SpanOf(int index) const {
  if (!FMemo->HandleAllocated()) return SpansInText()[index];
  const int start = FMemo->SendForInt(EM_LINEINDEX, index);
  return {start, start + FMemo->SendForInt(EM_LINELENGTH, start)};
}

int TMemoStrings::GetCount() const {
  const int count = GetShownCount();
  if (count == 0) return 0;
  const TSpan last = SpanOf(count - 1);
  return last.Start == last.End ? count - 1 : count;
}

std::wstring TMemoStrings::Get(int index) const {
  CheckIndex(index);
  const TSpan span = SpanOf(index);
  const int length = span.End - span.Start;
  if (!FMemo->HandleAllocated()) return GetText().substr(span.Start, length);
  // The first character of the buffer tells the window how large it is.
  std::wstring line(length + 1, L'\0');
  line[0] = static_cast<wchar_t>(std::min<int>(length, std::numeric_limits<wchar_t>::max()));
  line.resize(std::min(length, FMemo->SendForInt(EM_GETLINE, index, ToLParam(line.data()))));
  return line;
}

void TMemoStrings::Replace(TSpan span, std::wstring_view text) {
  FMemo->Select(span.Start, span.End);
  FMemo->SetSelText(WithFullBreaks(text));
}

void TMemoStrings::Put(int index, std::wstring_view text) {
  CheckIndex(index);
  Replace(SpanOf(index), text);
}

void TMemoStrings::Insert(int index, std::wstring_view text) {
  trovana::CheckIndex(index, GetCount() + 1);
  if (index < GetShownCount()) {
    const int start = SpanOf(index).Start;
    return Replace({start, start}, std::wstring(text) + kLineBreak);
  }
  // After a last line that has no break. An empty line exists only once it has a break of its own.
  const int end = SpanOf(index - 1).End;
  Replace({end, end}, kLineBreak + std::wstring(text.empty() ? kLineBreak : text));
}

void TMemoStrings::Delete(int index) {
  CheckIndex(index);
  TSpan span = SpanOf(index);
  if (index + 1 < GetShownCount()) span.End = SpanOf(index + 1).Start;
  Replace(span, {});
}

void TMemoStrings::Clear() { FMemo->Clear(); }

std::wstring TMemoStrings::GetText() const { return FMemo->GetText(); }

void TMemoStrings::SetText(std::wstring_view text) { FMemo->SetText(WithFullBreaks(text)); }

void TMemoStrings::Assign(const TPersistent* source) {
  if (const auto* strings = dynamic_cast<const TStrings*>(source))
    return SetText(strings->GetText());
  Inherited::Assign(source);
}

void TMemoStrings::DefineProperties(TFiler& filer) {
  const auto* ancestor = dynamic_cast<const TStrings*>(filer.GetAncestor());
  filer.DefineProperty(
      L"Strings", [this](TReader& reader) { SetText(Join(reader.ReadStrings(), kLineBreak)); },
      [this](TWriter& writer) {
        writer.WriteStrings(Split(ReplaceAll(GetText(), kLineBreak, L"\n"), L'\n'));
      },
      GetText() != (ancestor ? ancestor->GetText() : std::wstring()));
}

}  // namespace trovana
