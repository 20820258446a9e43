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
  return WithTime(IsGregorianCalendar() ? DateToStr(date) : LocaleDateText(date, {}).value_or(L""),
                  date);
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
