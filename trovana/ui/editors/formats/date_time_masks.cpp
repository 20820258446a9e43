#include "trovana/ui/editors/formats/date_time_masks.h"

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana::ui {
namespace {

bool IsName(const TcxDateTimeFormatItem& item) { return item.Text.size() > 2; }

std::wstring StandardMaskOf(const TcxDateTimeFormatItem& item) {
  const int length = item.GetDateTimeFormatItemLength();
  switch (item.Kind) {
    case dtikString: {
      std::wstring escaped;
      for (wchar_t character : item.Text) escaped += {L'\\', character};
      return escaped;
    }
    case dtikMonth:
    case dtikDay:
      return std::wstring(length, IsName(item) ? L'l' : L'9');
    case dtikTimeSuffix:
      return std::wstring(length, L'c');
    case dtikDateSeparator:
      return L"/";
    case dtikTimeSeparator:
      return L":";
    default:
      return std::wstring(length, L'9');
  }
}

std::wstring DisplayFormatOf(const TcxDateTimeFormatItem& item) {
  switch (item.Kind) {
    case dtikString:
      return L'\'' + ReplaceAll(item.Text, L"'", L"'\"'\"'") + L'\'';
    case dtikYear:
    case dtikTimeSuffix:
      return LowerCase(item.Text);
    case dtikDateSeparator:
    case dtikTimeSeparator:
      return StandardMaskOf(item);
    default:
      return LowerCase(std::wstring(item.GetDateTimeFormatItemLength(), item.Text.back()));
  }
}

template <class Words>
std::wstring AlternativesOf(const Words& words) {
  std::vector<std::wstring> quoted;
  for (const std::wstring& word : words) {
    if (!word.empty()) quoted.push_back(QuoteMaskWord(word));
  }
  return Join(quoted, L"|");
}

// After a backslash a letter or a digit would stand for something else, and a space is not allowed.
std::wstring SeparatorPattern(wchar_t separator) {
  if (separator == 0) return {};
  const bool isWord = IsDigit(separator) || (separator >= L'a' && separator <= L'z') ||
                      (separator >= L'A' && separator <= L'Z');
  if (isWord || separator == L' ') return QuoteMaskWord({&separator, 1});
  return {L'\\', separator};
}

std::wstring DatePatternOf(const TcxDateTimeFormatItem& item) {
  const TFormatSettings& settings = FormatSettings();
  switch (item.Kind) {
    case dtikYear:
      return IsName(item) ? LR"(\d\d\d\d)" : LR"(\d\d)";
    case dtikMonth: {
      const std::wstring names =
          AlternativesOf(item.Text == L"MMMM" ? settings.LongMonthNames : settings.ShortMonthNames);
      // Without names an empty group would not compile.
      return names.empty() ? L"(0?[1-9]|1[012])" : L"((0?[1-9]|1[012])|(" + names + L"))";
    }
    case dtikDay:
      return L"([012]?[1-9]|[123]0|31)";
    case dtikDateSeparator:
      return SeparatorPattern(settings.DateSeparator);
    default:
      return {};
  }
}

std::wstring TimeSuffixPattern(TcxTimeSuffixKind kind) {
  if (kind == tskAP) return L"(A|P)?";
  if (kind == tskAMPM) return L"(AM|PM)?";
  const std::wstring words =
      AlternativesOf(std::array{FormatSettings().TimeAMString, FormatSettings().TimePMString});
  return words.empty() ? words : L'(' + words + L")?";
}

std::wstring TimePatternOf(const TcxDateTimeFormatItem& item) {
  switch (item.Kind) {
    case dtikHour:
      return item.IsTwelveHour() ? L"(0?[1-9]|1[012])" : LR"(([01]?\d|2[0-3]))";
    case dtikMin:
    case dtikSec:
      return LR"([0-5]?\d)";
    case dtikTimeSuffix:
      return TimeSuffixPattern(item.GetAmPmItemStyle());
    case dtikTimeSeparator:
      return SeparatorPattern(FormatSettings().TimeSeparator);
    default:
      return {};
  }
}

}  // namespace

std::wstring BuildStandardMask(const TcxDateTimeFormatInfo& info) {
  if (info.Items.empty()) return {};
  std::wstring mask = L"!";
  for (const TcxDateTimeFormatItem& item : info.Items) mask += StandardMaskOf(item);
  return mask + L";1; ";
}

std::wstring BuildDisplayFormat(const TcxDateTimeFormatInfo& info) {
  std::wstring format;
  for (const TcxDateTimeFormatItem& item : info.Items) format += DisplayFormatOf(item);
  return format;
}

std::wstring BuildRegExprMask(const TcxDateTimeFormatInfo& info, TcxDateTimePart part) {
  const auto patternOf = part == TcxDateTimePart::kDate ? DatePatternOf : TimePatternOf;
  std::wstring mask;
  for (const TcxDateTimeFormatItem& item : info.Items) {
    mask += item.Kind == dtikString ? QuoteMaskWord(item.Text) : patternOf(item);
  }
  return mask;
}

std::wstring QuoteMaskWord(std::wstring_view word) {
  std::vector<std::wstring> runs = Split(word, L'\'');
  for (std::wstring& run : runs) {
    if (!run.empty()) run = L'\'' + run + L'\'';
  }
  return Join(runs, L"\\'");
}

}  // namespace trovana::ui
