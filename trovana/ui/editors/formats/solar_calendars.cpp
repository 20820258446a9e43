#include "trovana/ui/editors/formats/solar_calendars.h"

namespace trovana::ui {
namespace {

constexpr int kFebruary = 2;
constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kSaturday = 6;

int FirstWeekdayOf(CALID id) {
  if (id == CAL_GREGORIAN_ARABIC) return kSaturday;
  return id >= CAL_GREGORIAN_ME_FRENCH ? kMonday : kSunday;
}

}  // namespace

TcxGregorianCalendarTable::TcxGregorianCalendarTable(CALID id)
    : TcxCustomCalendarTable({id, catSolar, GetMinSupportedDate(), kMaxSupportedDate,
                              kMinSupportedYear, kMaxYear, FirstWeekdayOf(id), kFebruary}) {}

TcxGregorianCalendarTable::TcxGregorianCalendarTable(CALID id, const TcxEras& eras)
    : TcxCustomCalendarTable({id, catSolar, eras.front().StartDate,
                              static_cast<int>(kMaxSupportedDate), eras.back().FirstEraYear,
                              eras.back().LastEraYear, kSunday, kFebruary, eras}) {}

CalendarDateTime TcxGregorianCalendarTable::Decompose(TDateTime date) const {
  const auto [year, month, day] = DecodeDate(date);
  const int era = EraOf(year, month, day);
  return {{era, year - ToGregorianYear(0, era), month, day}, DecodeTime(date)};
}

int TcxGregorianCalendarTable::MonthLength(int year, int month, int era) const {
  return month >= 1 && month <= kMonthsPerYear ? DaysInMonth(ToGregorianYear(year, era), month) : 0;
}

bool TcxGregorianCalendarTable::IsIntercalaryYear(int year, int era) const {
  return IsLeapYear(ToGregorianYear(year, era));
}

// One more when the days beyond the whole weeks reach into the last day of a week.
int TcxGregorianCalendarTable::WeeksInYear(int year) const {
  const TDateTime start = Compose(year, 1, 1);
  return (static_cast<int>(start - WeekStartOf(start)) + YearLength(year)) / kDaysPerWeek;
}

int TcxGregorianCalendarTable::WeekNumberOf(TDateTime date, int firstWeekday,
                                            TcxFirstWeekOfYear rule) const {
  return WeekOfYear(date, firstWeekday, rule);
}

TDateTime TcxGregorianCalendarTable::YearStart(int year, int era) const {
  return TryEncodeDate(ToGregorianYear(year, era), 1, 1).value_or(EarliestDate());
}

TcxJapaneseCalendarTable::TcxJapaneseCalendarTable()
    : TcxGregorianCalendarTable(CAL_JAPAN, {{1, 45, 1, 1867, EncodeDate(1868, 9, 8)},
                                            {2, 15, 1, 1911, EncodeDate(1912, 7, 30)},
                                            {3, 64, 1, 1925, EncodeDate(1926, 12, 25)},
                                            {4, 8011, 1, 1988, EncodeDate(1989, 1, 8)}}) {}

TcxTaiwanCalendarTable::TcxTaiwanCalendarTable()
    : TcxGregorianCalendarTable(CAL_TAIWAN, {{1, 8088, 1, 1911, EncodeDate(1912, 1, 1)}}) {}

TcxKoreanCalendarTable::TcxKoreanCalendarTable()
    : TcxGregorianCalendarTable(CAL_KOREA, {{0, 12332, 2334, -2333, EncodeDate(1, 1, 1)}}) {}

TcxThaiCalendarTable::TcxThaiCalendarTable()
    : TcxGregorianCalendarTable(CAL_THAI, {{0, 10542, 544, -543, EncodeDate(1, 1, 1)}}) {}

}  // namespace trovana::ui
