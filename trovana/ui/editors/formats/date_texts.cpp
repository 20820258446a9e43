#include "trovana/ui/editors/formats/date_texts.h"

#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/editors/formats/locale_info.h"
#include "trovana/ui/foundation/base/text.h"

namespace trovana::ui {
namespace {

std::wstring WithTime(std::wstring dateText, TDateTime date) {
  return ExtractTimePart(date) > 0 ? dateText + L' ' + TimeToStr(date) : dateText;
}

TDateTime MonthStart(TDateTime date, const TcxCustomCalendarTable& table) {
  return DatePartOf(date) - table.Decompose(date).Day + 1;
}

std::wstring Padded(int number, size_t width) {
  std::wstring text = IntToStr(number);
  return text.insert(0, width - std::min(width, text.size()), L'0');
}

// The name the locale gives the date's era; none for a calendar without eras.
std::wstring EraName(const CalendarDate& date, const TcxCustomCalendarTable& table) {
  const int offset = table.ToGregorianYear(0, date.Era);
  for (const TEra& era : FormatSettings().Eras) {
    if (era.YearOffset == offset) return era.Name;
  }
  return {};
}

// The text of one field of a date picture, whose letter is repeated `length` times.
std::wstring FieldText(wchar_t letter, size_t length, TDateTime date,
                       const TcxCustomCalendarTable& table, const CalendarDate& fields) {
  const TFormatSettings& settings = FormatSettings();
  switch (letter) {
    case L'g':
      return EraName(fields, table);
    case L'y':
    case L'e':
      // Whole, and never as short as two digits, which would be read with a guessed century.
      return Padded(fields.Year, length >= 4 ? 4 : 3);
    case L'm':
      return Padded(fields.Month, std::min<size_t>(length, 2));
    case L'd':
      if (length <= 2) return Padded(fields.Day, length);
      return (length == 3 ? settings.ShortDayNames : settings.LongDayNames)[table.WeekdayOf(date)];
    case L'/':
      return std::wstring(length, settings.DateSeparator);
    default:
      return std::wstring(length, letter);
  }
}

}  // namespace

std::wstring FormatDateForEditor(TDateTime date, bool masked, bool withTime, bool fourDigitYear) {
  if (date == NullDate) return {};
  if (!IsGregorianCalendar()) return DateTimeToLocaleText(date);
  if (!masked) return DateToEditText(date, fourDigitYear);
  const TcxFormatController& formats = GetFormatController();
  return withTime ? FormatDateTime(formats.MaskedDateTimeDisplayFormat, date)
                  : FormatDateTime(formats.MaskedDateDisplayFormat, DatePartOf(date));
}

// By the format settings, since those are what the text is read back with.
std::wstring DateToEditText(TDateTime date, bool fourDigitYear) {
  if (date == NullDate) return {};
  return WithTime(FormatDateTime(EditDateFormat(fourDigitYear), date), date);
}

std::wstring DateTimeToLocaleText(TDateTime date) {
  if (IsGregorianCalendar()) return WithTime(DateToStr(date), date);
  return DateTimeToLocaleText(date, *CreateCurrentCalendarTable());
}

std::wstring DateTimeToLocaleText(TDateTime date, const TcxCustomCalendarTable& table) {
  std::optional<std::wstring> text = LocaleDateText(date, {});
  if (!text) text = CalendarDateText(date, table, FormatSettings().ShortDateFormat);
  return WithTime(*text, date);
}

std::wstring CalendarDateText(TDateTime date, const TcxCustomCalendarTable& table,
                              std::wstring_view picture) {
  const CalendarDate fields = table.Decompose(date);
  if (table.ClampDate(date) != date || !table.AcceptsDay(fields)) return {};
  std::wstring text;
  for (size_t at = 0; at < picture.size();) {
    if (picture[at] == L'\'') {
      // A quoted text, in which two quotes stand for one.
      for (++at; at < picture.size(); ++at) {
        if (picture[at] == L'\'' && (++at == picture.size() || picture[at] != L'\'')) break;
        text += picture[at];
      }
      continue;
    }
    const wchar_t letter = picture[at];
    const size_t end = std::min(picture.find_first_not_of(letter, at), picture.size());
    text += FieldText(LowerCase(std::wstring(1, letter))[0], end - at, date, table, fields);
    at = end;
  }
  return text;
}

std::wstring EditDateFormat(bool fourDigitYear) {
  std::wstring format = FormatSettings().ShortDateFormat;
  const std::wstring lower = LowerCase(format);
  const size_t year = lower.find(L"yy");
  if (fourDigitYear && year != lower.npos && lower.find(L"yyy") == lower.npos) {
    format.insert(year, 2, format[year]);
  }
  return format;
}

std::wstring DateToDayText(TDateTime date) {
  return LocaleDateText(date, L"d").value_or(FormatDateTime(L"d", date));
}

std::wstring GetCalendarMonthName(TDateTime date, const TcxCustomCalendarTable& table) {
  if (auto name = LocaleDateText(MonthStart(date, table), L"MMMM")) return *name;
  const int month = table.Decompose(date).Month;
  return month >= 1 && month <= kMonthsPerYear ? FormatSettings().LongMonthNames[month - 1] : L"";
}

std::wstring CalendarMonthText(int year, int month, const TcxCustomCalendarTable& table) {
  return table.AcceptsMonth(year, month)
             ? GetCalendarMonthName(table.Compose(year, month, 1), table)
             : L"";
}

std::wstring DayNumberText(int day, const TcxCustomCalendarTable& table) {
  // The system formats no date before 1601, so the first month 1 after that stands for them all.
  const TDateTime firstFormatted = std::max(table.EarliestDate(), EncodeDate(1601, 1, 1));
  const int year = table.CalendarYearOf(firstFormatted) + 1;
  if (table.CalendarId() == LocaleCalendarId() && table.AcceptsDay({kDefaultEra, year, 1, day})) {
    if (auto text = LocaleDateText(table.Compose(year, 1, day), L"d")) return *text;
  }
  return IntToStr(day);
}

std::wstring GetCalendarMonthYearText(TDateTime date, const TcxCustomCalendarTable* table) {
  if (!table) return GetCalendarMonthYearText(date, CreateCurrentCalendarTable().get());
  const std::wstring picture = CalendarInfo(table->CalendarId(), CAL_SYEARMONTH);
  if (!picture.empty()) {
    if (auto text = LocaleDateText(MonthStart(date, *table), picture)) return *text;
  }
  return GetCalendarMonthName(date, *table) + L' ' + GetCalendarYearText(date, table);
}

std::wstring GetCalendarYearText(TDateTime date, const TcxCustomCalendarTable* table) {
  if (!table) return GetCalendarYearText(date, CreateCurrentCalendarTable().get());
  return LocaleDateText(MonthStart(date, *table), L"yyyy")
      .value_or(IntToStr(table->CalendarYearOf(date)));
}

std::wstring GetWeekDayName(int day, int charSet) {
  if (day < 1 || day > kDaysPerWeek) return {};
  std::wstring name = LocaleInfo(LOCALE_SSHORTESTDAYNAME1 + day - 1);
  if (name.empty()) name = LocaleInfo(LOCALE_SABBREVDAYNAME1 + day - 1);
  if (name.empty()) return name;
  return {cxIsSpecialCharSet(charSet, name) ? name.back() : name.front()};
}

}  // namespace trovana::ui
