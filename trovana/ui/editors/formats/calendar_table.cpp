#include "trovana/ui/editors/formats/calendar_table.h"

#include <algorithm>
#include <tuple>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors/formats/locale_info.h"
#include "trovana/ui/editors/formats/lunar_calendars.h"
#include "trovana/ui/editors/formats/solar_calendars.h"

namespace trovana::ui {

TDateTime TcxCustomCalendarTable::ClampDate(TDateTime date) const {
  // By whole days, as the time of a negative date counts downwards.
  if (date <= EarliestDate() - 1 || (date >= 0 && date < EarliestDate())) return EarliestDate();
  return std::min(date, LatestDate());
}

bool TcxCustomCalendarTable::AcceptsMonth(int year, int month) const {
  return AcceptsYear(year) && month >= 1 && month <= MonthCount(year);
}

bool TcxCustomCalendarTable::AcceptsDay(const CalendarDate& date) const {
  return AcceptsMonth(date.Year, date.Month) && date.Day >= 1 &&
         date.Day <= MonthLength(date.Year, date.Month, date.Era);
}

TcxEra TcxCustomCalendarTable::DefaultEra() const {
  return GetEras().empty() ? TcxEra{kDefaultEra, kMaxYear, kMinYear, 0, NullDate}
                           : GetEras().back();
}

int TcxCustomCalendarTable::EraOf(int year, int month, int day) const {
  for (int era = CountOf(GetEras()) - 1; era >= 0; --era) {
    const TDateParts start = DecodeDate(GetEras()[era].StartDate);
    if (std::tie(start.Year, start.Month, start.Day) <= std::tie(year, month, day)) return era;
  }
  return kDefaultEra;
}

int TcxCustomCalendarTable::ToGregorianYear(int year, int era) const {
  if (era == kDefaultEra) return year + DefaultEra().OffsetYears;
  return HasIndex(GetEras(), era) ? year + GetEras()[era].OffsetYears : year;
}

CalendarDate TcxCustomCalendarTable::NormalizeEraYear(CalendarDate date) const {
  const int gregorianYear = ToGregorianYear(date.Year, date.Era);
  date.Era = EraOf(gregorianYear, date.Month, date.Day);
  date.Year = gregorianYear - ToGregorianYear(0, date.Era);
  return date;
}

TDateTime TcxCustomCalendarTable::Compose(const CalendarDateTime& date) const {
  TDateTime rejected;
  if (RejectInvalid(date, rejected)) return rejected;
  const auto [hour, minute, second, msec] = date.Time;
  const std::optional<TDateTime> time = TryEncodeTime(hour, minute, second, msec);
  if (!time) return EarliestDate();
  return CombineDateAndTime(YearStart(date.Year, date.Era) + DayInYear(date) - 1, *time);
}

TDateTime TcxCustomCalendarTable::Compose(int year, int month, int day) const {
  return Compose(CalendarDate{kDefaultEra, year, month, day});
}

int TcxCustomCalendarTable::YearLength(int year, int era) const {
  return AcceptsYear(year) ? DayInYear({era, year, MonthCount(year) + 1, 0}) : 0;
}

int TcxCustomCalendarTable::DayInYear(const CalendarDate& date) const {
  int days = date.Day;
  for (int month = 1; month < date.Month; ++month) days += MonthLength(date.Year, month, date.Era);
  return days;
}

bool TcxCustomCalendarTable::IsIntercalaryMonth(int year, int month, int era) const {
  return month == FFacts.IntercalaryMonth && IsIntercalaryYear(year, era);
}

// A lunisolar calendar adds a whole month, the others the last day of one.
bool TcxCustomCalendarTable::IsIntercalaryDay(const CalendarDate& date) const {
  return AcceptsDay(date) && IsIntercalaryMonth(date.Year, date.Month, date.Era) &&
         (AlgorithmKind() == catLunisolar ||
          date.Day == MonthLength(date.Year, date.Month, date.Era));
}

TDateTime TcxCustomCalendarTable::WeekStartOf(TDateTime date, int firstWeekday) const {
  return CombineDateAndTime(StartOfWeekFor(date, firstWeekday), date);
}

int TcxCustomCalendarTable::WeekNumberOf(TDateTime date, int firstWeekday,
                                         TcxFirstWeekOfYear rule) const {
  const int year = CalendarYearOf(date);
  const TDateTime start = Compose(year, 1, 1);
  return WeekOfYear(date, start, start + YearLength(year), FirstWeekday(), rule);
}

TDateTime TcxCustomCalendarTable::ShiftDays(TDateTime date, int days) const {
  return ClampDate(AddDays(date, days));
}

TDateTime TcxCustomCalendarTable::ShiftWeeks(TDateTime date, int weeks) const {
  return ShiftDays(date, weeks * kDaysPerWeek);
}

CalendarDateTime TcxCustomCalendarTable::ShiftRecordMonths(CalendarDateTime date,
                                                           int months) const {
  date.Month += months;
  while (date.Month > MonthCount(date.Year)) date.Month -= MonthCount(date.Year++);
  while (date.Month < 1) date.Month += MonthCount(--date.Year);
  return date;
}

TDateTime TcxCustomCalendarTable::ShiftMonths(CalendarDateTime date, int months) const {
  TDateTime rejected;
  if (RejectInvalid(date, rejected)) return rejected;
  return ComposeShifted(ShiftRecordMonths(date, months));
}

TDateTime TcxCustomCalendarTable::ShiftMonths(TDateTime date, int months) const {
  return ShiftMonths(Decompose(date), months);
}

TDateTime TcxCustomCalendarTable::ShiftYears(CalendarDateTime date, int years) const {
  TDateTime rejected;
  if (RejectInvalid(date, rejected)) return rejected;
  date.Year += years;
  date.Month = std::min(date.Month, MonthCount(date.Year));
  return ComposeShifted(date);
}

TDateTime TcxCustomCalendarTable::ShiftYears(TDateTime date, int years) const {
  return ShiftYears(Decompose(date), years);
}

bool TcxCustomCalendarTable::RejectInvalid(const CalendarDate& date, TDateTime& result) const {
  if (AcceptsDay(date)) return false;
  result = EarliestDate();
  return true;
}

TDateTime TcxCustomCalendarTable::ComposeShifted(CalendarDateTime date) const {
  date.Day = std::min(date.Day, MonthLength(date.Year, date.Month, date.Era));
  return ClampDate(Compose({NormalizeEraYear(date), date.Time}));
}

int TcxCustomCalendarTable::ParseDayText(std::wstring_view text) const {
  return StrToIntDef(text, 0);
}

int TcxCustomCalendarTable::ParseMonthText(int year, std::wstring_view text) const {
  for (int index = 0; index < kMonthsPerYear; ++index) {
    if (LocaleSameText(text, FormatSettings().LongMonthNames[index]) ||
        LocaleSameText(text, FormatSettings().ShortMonthNames[index])) {
      return index + 1;
    }
  }
  return StrToIntDef(text, 0);
}

int TcxCustomCalendarTable::ParseYearText(std::wstring_view text) const {
  int year = 0;
  if (!TryStrToInt(text, year) || text.size() > 2) return year;
  const int latest =
      StrToIntDef(CalendarInfo(CalendarId(), CAL_ITWODIGITYEARMAX), kYearsPerCentury - 1);
  const int centuries = latest / kYearsPerCentury - (latest % kYearsPerCentury < year ? 1 : 0);
  return centuries * kYearsPerCentury + year;
}

std::unique_ptr<TcxCustomCalendarTable> CalendarTableForId(CALID id) {
  switch (id) {
    case CAL_JAPAN:
      return std::make_unique<TcxJapaneseCalendarTable>();
    case CAL_TAIWAN:
      return std::make_unique<TcxTaiwanCalendarTable>();
    case CAL_KOREA:
      return std::make_unique<TcxKoreanCalendarTable>();
    case CAL_HIJRI:
      return std::make_unique<TcxHijriCalendarTable>();
    case CAL_THAI:
      return std::make_unique<TcxThaiCalendarTable>();
    case CAL_HEBREW:
      return std::make_unique<TcxHebrewCalendarTable>();
    default:
      const bool known = id >= CAL_GREGORIAN && id <= CAL_GREGORIAN_XLIT_FRENCH;
      return std::make_unique<TcxGregorianCalendarTable>(known ? id : CAL_GREGORIAN);
  }
}

std::unique_ptr<TcxCustomCalendarTable> CreateCurrentCalendarTable() {
  return CalendarTableForId(LocaleCalendarId());
}

bool IsGregorianCalendar(const TcxCustomCalendarTable* table) {
  const CALID id = table ? table->CalendarId() : LocaleCalendarId();
  return id < CAL_JAPAN || id > CAL_HEBREW;
}

}  // namespace trovana::ui
