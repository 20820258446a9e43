#include "trovana/ui/editors/formats/date_time_format_info.h"

#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana::ui {
namespace {

constexpr size_t kNumberLength = 2;
constexpr size_t kShortNameLength = 3;
constexpr size_t kLongLength = 4;

constexpr struct {
  wchar_t Letter;
  TcxDateTimeFormatItemKind Kind;
  size_t MaxLength;
} kFields[] = {
    {L'D', dtikDay, kLongLength},   {L'M', dtikMonth, kLongLength}, {L'H', dtikHour, kNumberLength},
    {L'N', dtikMin, kNumberLength}, {L'S', dtikSec, kNumberLength}, {L'Z', dtikMSec, 3},
};

// Reads one picture; the pictures that it stands for are read by scanners of their own.
class FormatScanner {
 public:
  FormatScanner(TcxDateTimeFormatInfo& info, std::wstring_view format, bool nested)
      : FInfo(info), FRest(format), FNested(nested) {}

  bool Scan() {
    while (!FRest.empty()) {
      if (!ScanToken()) return false;
    }
    if (FHourIndex) FInfo.Items[*FHourIndex].Text.insert(0, FHasTimeSuffix ? L"12" : L"24");
    return true;
  }

 private:
  std::wstring_view Take(size_t count) {
    const std::wstring_view taken = FRest.substr(0, count);
    FRest.remove_prefix(taken.size());
    return taken;
  }

  size_t TakeRun() { return Take(FRest.find_first_not_of(FRest.front())).size(); }

  bool StartsWith(std::wstring_view word) const {
    return SameText(FRest.substr(0, word.size()), word);
  }

  void Add(TcxDateTimeFormatItemKind kind, std::wstring_view text = {}) {
    const bool isField =
        kind != dtikString && kind != dtikDateSeparator && kind != dtikTimeSeparator;
    if (isField && FInfo.Defined.Contains(kind)) return;
    FInfo.Defined.Include(kind);
    if (kind == dtikHour) FHourIndex = FInfo.Items.size();
    if (kind == dtikString && !FInfo.Items.empty() && FInfo.Items.back().Kind == dtikString) {
      FInfo.Items.back().Text += text;
    } else if (kind != dtikString || !text.empty()) {
      FInfo.Items.push_back({kind, std::wstring(text)});
    }
  }

  bool ScanNested(std::wstring_view format) {
    return FNested || FormatScanner(FInfo, format, true).Scan();
  }

  bool ScanToken() {
    const wchar_t first = FRest.front();
    const wchar_t capital = UpperCase({&first, 1}).front();
    if (capital >= L'A' && capital <= L'Z') {
      FLastLetter = capital == L'M' && FLastLetter == L'H' ? L'N' : capital;
      return ScanLetters(FLastLetter);
    }
    Take(1);
    if (first == L'"' || first == L'\'') {
      Add(dtikString, Take(FRest.find(first)));
      Take(1);
    } else if (first == L'/' || first == L':') {
      Add(first == L'/' ? dtikDateSeparator : dtikTimeSeparator);
    } else {
      Add(dtikString, {&first, 1});
    }
    return true;
  }

  bool ScanLetters(wchar_t letter) {
    const TFormatSettings& settings = FormatSettings();
    switch (letter) {
      case L'A':
        ScanLetterA();
        return true;
      case L'C':
        TakeRun();
        return ScanNested(settings.ShortDateFormat + L" " + settings.LongTimeFormat);
      case L'E':
      case L'Y':
        Add(dtikYear, TakeRun() > kNumberLength ? L"YYYY" : L"YY");
        return true;
      case L'G':
        return false;
      case L'T':
        return ScanNested(TakeRun() == 1 ? settings.ShortTimeFormat : settings.LongTimeFormat);
      default:
        return ScanField(letter);
    }
  }

  bool ScanField(wchar_t letter) {
    for (const auto& field : kFields) {
      if (field.Letter != letter) continue;
      const size_t length = TakeRun();
      if (field.Kind == dtikDay && length > kLongLength) {
        return ScanNested(length == kLongLength + 1 ? FormatSettings().ShortDateFormat
                                                    : FormatSettings().LongDateFormat);
      }
      Add(field.Kind, std::wstring(std::min(length, field.MaxLength), letter));
      return true;
    }
    Add(dtikString, Take(1));
    return true;
  }

  void ScanLetterA() {
    for (std::wstring_view suffix : {L"AM/PM", L"A/P", L"AMPM"}) {
      if (!StartsWith(suffix)) continue;
      const std::wstring_view written = Take(suffix.size());
      FHasTimeSuffix = true;
      return Add(dtikTimeSuffix, suffix == L"AMPM" ? suffix : written);
    }
    for (std::wstring_view dayName : {L"AAAA", L"AAA"}) {
      if (StartsWith(dayName)) return Add(dtikDay, std::wstring(Take(dayName.size()).size(), L'D'));
    }
    Add(dtikString, Take(1));
  }

  TcxDateTimeFormatInfo& FInfo;
  std::wstring_view FRest;
  bool FNested;
  wchar_t FLastLetter = 0;
  std::optional<size_t> FHourIndex;
  bool FHasTimeSuffix = false;
};

size_t TimeSuffixLength(TcxTimeSuffixKind kind) {
  if (kind == tskAP) return 1;
  if (kind == tskAMPM) return 2;
  return std::max(FormatSettings().TimeAMString.size(), FormatSettings().TimePMString.size());
}

size_t ItemLength(const TcxDateTimeFormatItem& item) {
  switch (item.Kind) {
    case dtikString:
    case dtikYear:
      return item.Text.size();
    case dtikMonth:
    case dtikDay:
      return item.Text.size() > kNumberLength ? kShortNameLength : kNumberLength;
    case dtikMSec:
      return 0;
    case dtikTimeSuffix:
      return TimeSuffixLength(item.GetAmPmItemStyle());
    case dtikDateSeparator:
    case dtikTimeSeparator:
      return 1;
    default:
      return kNumberLength;
  }
}

}  // namespace

int TcxDateTimeFormatItem::GetDateTimeFormatItemLength() const {
  return static_cast<int>(ItemLength(*this));
}

TcxTimeSuffixKind TcxDateTimeFormatItem::GetAmPmItemStyle() const {
  if (SameText(Text, L"A/P")) return tskAP;
  return SameText(Text, L"AM/PM") ? tskAMPM : tskAMPMString;
}

TcxDateTimeFormatInfo ParseDateTimeFormat(std::wstring_view format) {
  TcxDateTimeFormatInfo info;
  if (!FormatScanner(info, format.empty() ? L"C" : format, false).Scan()) return {};
  if (!info.Defined.Contains(dtikHour)) {
    std::erase_if(info.Items, [](const auto& item) { return item.Kind == dtikTimeSuffix; });
    info.Defined.Exclude(dtikTimeSuffix);
  }
  return info;
}

int GetDateTimeFormatLength(const TcxDateTimeFormatInfo& info) {
  int length = 0;
  for (const TcxDateTimeFormatItem& item : info.Items) length += item.GetDateTimeFormatItemLength();
  return length;
}

std::optional<TcxDateTimeFormatItemPlace> FindDateTimeFormatItem(const TcxDateTimeFormatInfo& info,
                                                                 int position) {
  int start = 1;
  for (const TcxDateTimeFormatItem& item : info.Items) {
    const int length = item.GetDateTimeFormatItemLength();
    if (position >= start && position < start + length) {
      return TcxDateTimeFormatItemPlace{item.Kind, start, length, item.GetAmPmItemStyle()};
    }
    start += length;
  }
  return std::nullopt;
}

}  // namespace trovana::ui
