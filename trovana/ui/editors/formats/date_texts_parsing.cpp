#include <algorithm>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors/formats/date_texts.h"
#include "trovana/ui/editors/formats/date_words.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/editors/formats/locale_info.h"

namespace trovana::ui {
namespace {

void BlankOut(std::wstring& text, const std::wstring& upperCaseWord) {
  const std::wstring upper = LocaleUpperCase(text);
  const size_t length = upperCaseWord.size();
  for (size_t at = 0; (at = upper.find(upperCaseWord, at)) != upper.npos; at += length) {
    text.replace(at, length, length, L' ');
  }
}

// The separators and the day-half marks, trimmed and in capitals: the locale's own, or the ones
// the application has set.
std::vector<std::wstring> KeptWords(bool fromLocale) {
  const auto capitals = [](std::wstring_view word) { return LocaleUpperCase(Trim(word)); };
  if (!fromLocale) {
    const TFormatSettings& settings = FormatSettings();
    return {capitals({&settings.DateSeparator, 1}), capitals({&settings.TimeSeparator, 1}),
            capitals(settings.TimeAMString), capitals(settings.TimePMString)};
  }
  const auto localeOr = [](LCTYPE type, const wchar_t* otherwise) {
    const std::wstring text = LocaleInfo(type);
    return text.empty() ? std::wstring(otherwise) : text;
  };
  return {capitals(LocaleInfo(LOCALE_SDATE)), capitals(LocaleInfo(LOCALE_STIME)),
          capitals(localeOr(LOCALE_S1159, L"am")), capitals(localeOr(LOCALE_S2359, L"pm"))};
}

// Takes out the literal words of the locale's formats and leaves single blanks between the parts
// of the date. With localeSeparators the locale's date separators become blanks as well, so that
// the text reads alike whatever separator the application has set; not where the locale writes
// its times with the same character, whose times would fall apart.
std::wstring NormalizeDateText(std::wstring text, bool localeSeparators) {
  const std::vector<std::wstring> kept = KeptWords(localeSeparators);
  const TcxFormatController& formats = GetFormatController();
  for (const TcxDateTimeFormatInfo* info : {&formats.DateFormatItems, &formats.TimeFormatItems}) {
    for (const TcxDateTimeFormatItem& item : info->Items) {
      const std::wstring word = LocaleUpperCase(Trim(item.Text));
      if (item.Kind == dtikString && !word.empty() && !HasItem(kept, word)) BlankOut(text, word);
    }
  }
  std::replace_if(
      text.begin(), text.end(), [](wchar_t each) { return each < L' '; }, L' ');
  const auto bothBlank = [](wchar_t first, wchar_t second) {
    return first == L' ' && second == L' ';
  };
  text.erase(std::unique(text.begin(), text.end(), bothBlank), text.end());
  text = Trim(text);

  const std::wstring& dateSeparator = kept[0];
  if (localeSeparators && !dateSeparator.empty() && dateSeparator != kept[1]) {
    BlankOut(text, dateSeparator);
  }
  return text;
}

// Reads the parts of a date from left to right.
class PartReader {
 public:
  explicit PartReader(std::wstring_view text) : FRest(Trim(text)) {}

  const std::wstring& Rest() const { return FRest; }

  std::wstring TakeUpTo(wchar_t separator) {
    std::wstring part = Take(FRest.find(separator));
    if (FRest.starts_with(separator)) Take(1);
    return part;
  }

  std::wstring TakeUpToDigit() { return Take(FRest.find_first_of(L"0123456789")); }

 private:
  std::wstring Take(size_t count) {
    const std::wstring part = FRest.substr(0, count);
    FRest = TrimLeft(FRest.substr(part.size()));
    return Trim(part);
  }

  std::wstring FRest;
};

// How many years the system's era of that name is behind the Gregorian count; 0 for a name the
// system does not know.
int EraOffsetOfName(const std::wstring& name) {
  const std::vector<TEra>& eras = FormatSettings().Eras;
  const auto era =
      std::ranges::find_if(eras, [&](const TEra& each) { return LocaleSameText(each.Name, name); });
  return era != eras.end() ? era->YearOffset : 0;
}

// The era of a date in the short date format: named at the start, or the system's first when the
// format shows only an era's year. The table's era that counts its years alike.
int ReadEra(PartReader& reader, const std::wstring& format, const TcxCustomCalendarTable& table) {
  const std::vector<TEra>& named = FormatSettings().Eras;
  int offset = 0;
  if (format.starts_with(L'g')) {
    offset = EraOffsetOfName(reader.TakeUpToDigit());
  } else if (format.find(L'e') != format.npos && !named.empty()) {
    offset = named.front().YearOffset;
  }
  const auto era = std::ranges::find(table.GetEras(), offset, &TcxEra::OffsetYears);
  return era != table.GetEras().end() ? static_cast<int>(era - table.GetEras().begin())
                                      : kDefaultEra;
}

// Where the year, the month and the day stand among the three parts.
struct DateOrder {
  int Year, Month, Day;
};

DateOrder DateOrderOfFormat(const std::wstring& format) {
  const size_t first = format.find_first_of(L"deym");
  if (first == format.npos || format[first] == L'm') return {.Year = 2, .Month = 0, .Day = 1};
  return format[first] == L'd' ? DateOrder{.Year = 2, .Month = 1, .Day = 0}
                               : DateOrder{.Year = 0, .Month = 1, .Day = 2};
}

}  // namespace

TDateTime TextToDate(std::wstring_view text) {
  return TryConvertTextToDate(text).value_or(NullDate);
}

std::optional<TDateTime> TryConvertTextToDate(std::wstring_view text) {
  std::optional<TDateTime> date = IsGregorianCalendar() ? ParseDateWords(Trim(text)) : std::nullopt;
  if (!date) date = TryConvertStrToDateTime(text, true);
  const bool inRange = date && *date > EncodeDate(kMinYear, 1, 1) - 1 &&
                       *date < kMaxSupportedDate + 1 && DecodeDate(*date).Year <= kMaxYear;
  return inRange ? date : std::nullopt;
}

std::optional<TDateTime> TryConvertStrToDateTime(std::wstring_view text, bool variantConversion) {
  if (!IsGregorianCalendar()) return CalendarTextToDate(text);
  const std::wstring normal = NormalizeDateText(std::wstring(text), variantConversion);
  if (!variantConversion) return TryStrToDateTime(normal);
  // A variant takes a number for a count of days, but a bare number is no date to a user who
  // types it, and the system's own reading of date texts refuses it too.
  if (TryStrToFloat(normal)) return std::nullopt;
  const std::optional<Variant> date = Variant(normal).TryCastTo(varDate);
  return date ? std::optional(date->ToDateTime()) : std::nullopt;
}

std::optional<TDateTime> CalendarTextToDate(std::wstring_view text) {
  if (IsGregorianCalendar()) return TryConvertTextToDate(text);
  return ParseCalendarDateText(text, *CreateCurrentCalendarTable());
}

std::optional<TDateTime> ParseCalendarDateText(std::wstring_view text,
                                               const TcxCustomCalendarTable& table) {
  const std::wstring format = LowerCase(FormatSettings().ShortDateFormat);
  const wchar_t separator = FormatSettings().DateSeparator;
  const DateOrder order = DateOrderOfFormat(format);
  PartReader reader(text);

  CalendarDate date{.Era = ReadEra(reader, format, table)};
  std::vector parts{reader.TakeUpTo(separator), reader.TakeUpTo(separator), reader.TakeUpTo(L' ')};
  if (separator == L' ' && !reader.Rest().empty() && !IsDigit(reader.Rest().front())) {
    // One word too many: the month's name has two.
    parts.push_back(reader.TakeUpTo(L' '));
    parts[order.Month] += L' ' + TakeItem(parts, order.Month + 1);
  }
  date.Year = table.ParseYearText(parts[order.Year]);
  date.Month = table.ParseMonthText(date.Year, parts[order.Month]);
  date.Day = table.ParseDayText(parts[order.Day]);

  const std::optional<TDateTime> time = reader.Rest().empty() ? 0 : TryStrToTime(reader.Rest());
  if (!time || !table.AcceptsDay(date)) return std::nullopt;
  return table.Compose({date, DecodeTime(*time)});
}

}  // namespace trovana::ui
