#include "trovana/ui/editors/formats/lunar_calendars.h"

#include <algorithm>
#include <array>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors/formats/date_texts.h"

namespace trovana::ui {
namespace {

constexpr int kShortMonth = 29;
constexpr int kFullMonth = 30;
constexpr int kCommonLunarYear = 354;

int AlternatingLength(int month) { return month % 2 == 1 ? kFullMonth : kShortMonth; }

namespace hijri {

constexpr int kCycleYears = 30;
constexpr int kLeapYears[] = {2, 5, 7, 10, 13, 15, 18, 21, 24, 26, 29};
constexpr TDateTime kEpoch = 227014 - kDateDelta;
constexpr int kSaturday = 6;
// 3 Rabi' al-Thani 9666, the Gregorian 31 December 9999.
constexpr TDateTime kLastDay = static_cast<int>(kMaxSupportedDate);

}  // namespace hijri

namespace hebrew {

constexpr int kKislev = 3;
constexpr int kAddedMonth = 7;
constexpr int kLeapYearMonths = 13;
constexpr int kOmittedMillennia = 5000;
constexpr TDateTime kEpoch = -1373427 - kDateDelta;

// Nineteen years have 235 months; a month is 29 days and 13,753 of a day's 25,920 parts.
constexpr int kCycleYears = 19;
constexpr int kCycleMonths = 235;
constexpr int kPartsPerDay = 25920;
constexpr int64_t kPartsBeyondShortMonth = 13753;
constexpr int kPartsOfFirstNewMoon = 12084;

int MonthsBefore(int year) { return (kCycleMonths * (year - 1) + 1) / kCycleYears; }

// The day of the year's new moon, put off when it is a Sunday, Wednesday or Friday.
int NewMoonDay(int year) {
  const int months = MonthsBefore(year);
  const int day =
      kShortMonth * months +
      static_cast<int>((kPartsOfFirstNewMoon + kPartsBeyondShortMonth * months) / kPartsPerDay);
  constexpr int kBarredWeekdays[] = {0, 3, 5};
  return HasItem(kBarredWeekdays, (day + 1) % kDaysPerWeek) ? day + 1 : day;
}

// The new year is put off further where a year would get a length that none may have.
int NewYearDay(int year) {
  constexpr int kTooLongCommonYear = 356;
  constexpr int kTooShortLeapYear = 382;
  const int day = NewMoonDay(year);
  if (NewMoonDay(year + 1) - day == kTooLongCommonYear) return day + 2;
  return day - NewMoonDay(year - 1) == kTooShortLeapYear ? day + 1 : day;
}

// 1 January of a Gregorian year falls in the Hebrew year that is this much higher.
constexpr int kYearsAhead = 3760;
constexpr int kFirstTableYear = 1583;
constexpr int kLastTableYear = 2239;
constexpr int kTevet = 4;
constexpr int kShevat = 5;

// A year is common or leap, and deficient, regular or complete. Its kind counts these from 1, the
// leap ones after the common ones; its row of month lengths is the kind's.
constexpr int kLeapKinds = 3;
constexpr int kMonthLengths[][kLeapYearMonths] = {
    {30, 29, 29, 29, 30, 29, 30, 29, 30, 29, 30, 29},
    {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29},
    {30, 30, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29},
    {30, 29, 29, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29},
    {30, 29, 30, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29},
    {30, 30, 30, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29},
};

int LengthOfMonth(int kind, int month) { return kMonthLengths[kind - 1][month - 1]; }

// What the table holds of a Gregorian year: the Hebrew day of its 1 January, and the kind of the
// Hebrew year that this day falls in. The day is one of Kislev 29 or 30, of Tevet, or of Shevat 1
// to 3, and is coded in one number: a day of Tevet as itself, Kislev 30 as 30, Kislev 29 as 33,
// and Shevat 1, 2 and 3 as 0, 31 and 32.
struct YearEntry {
  int JanuaryFirst;
  int Kind;
};

int CodeOfJanuaryFirst(int month, int day) {
  if (month == kTevet) return day;
  if (month == kKislev) return day == kFullMonth ? kFullMonth : kFullMonth + 3;
  return day == 1 ? 0 : kFullMonth + day - 1;
}

int KindOfYear(int year) {
  const int length = NewYearDay(year + 1) - NewYearDay(year);
  const int addedMonth = length > kCommonLunarYear + 1 ? kFullMonth : 0;
  const int daysBeyondRegular = length - kCommonLunarYear - addedMonth;  // -1, 0 or 1
  return daysBeyondRegular + 2 + (addedMonth != 0 ? kLeapKinds : 0);
}

// Worked out once from the rules of the calendar.
const YearEntry& YearTableEntry(int gregorianYear) {
  static const auto table = [] {
    std::array<YearEntry, kLastTableYear - kFirstTableYear + 1> entries{};
    for (int gregorian = kFirstTableYear; gregorian <= kLastTableYear; ++gregorian) {
      const int year = gregorian + kYearsAhead;
      const int kind = KindOfYear(year);
      int day = static_cast<int>(EncodeDate(gregorian, 1, 1) - kEpoch) - NewYearDay(year) + 1;
      int month = 1;
      for (; day > LengthOfMonth(kind, month); ++month) day -= LengthOfMonth(kind, month);
      entries[gregorian - kFirstTableYear] = {CodeOfJanuaryFirst(month, day), kind};
    }
    return entries;
  }();
  return table[gregorianYear - kFirstTableYear];
}

bool InTable(int year) {
  return year >= kFirstTableYear + kYearsAhead && year <= kLastTableYear + kYearsAhead;
}

}  // namespace hebrew

}  // namespace

CalendarDateTime TcxLunarCalendarTable::Decompose(TDateTime date) const {
  date = ClampDate(date);
  const TDateTime day = DatePartOf(date);
  const TDateTime origin = YearStart(FirstYear(), kDefaultEra);
  const double meanYear =
      (YearStart(LastYear(), kDefaultEra) - origin) / (LastYear() - FirstYear());
  int year = FirstYear() + static_cast<int>((day - origin) / meanYear) + 1;
  while (YearStart(year, kDefaultEra) > day) --year;

  CalendarDate result{kDefaultEra, year, 1,
                      static_cast<int>(day - YearStart(year, kDefaultEra)) + 1};
  while (result.Day > MonthLength(year, result.Month))
    result.Day -= MonthLength(year, result.Month++);
  return {result, DecodeTime(date)};
}

int TcxLunarCalendarTable::ParseMonthText(int year, std::wstring_view text) const {
  const int month = MonthOfName(year, text);
  return month != 0 ? month : TcxCustomCalendarTable::ParseMonthText(year, text);
}

int TcxLunarCalendarTable::MonthOfName(int year, std::wstring_view text) const {
  for (int month = 1; AcceptsMonth(year, month); ++month) {
    if (LocaleSameText(text, CalendarMonthText(year, month, *this))) return month;
  }
  return 0;
}

TcxHijriCalendarTable::TcxHijriCalendarTable()
    : TcxLunarCalendarTable({CAL_HIJRI, catLunar, hijri::kEpoch, hijri::kLastDay, 1, 9666,
                             hijri::kSaturday, kMonthsPerYear}) {}

int TcxHijriCalendarTable::MonthLength(int year, int month, int era) const {
  return IsIntercalaryMonth(year, month) ? kFullMonth : AlternatingLength(month);
}

bool TcxHijriCalendarTable::IsIntercalaryYear(int year, int era) const {
  return HasItem(hijri::kLeapYears, year % hijri::kCycleYears);
}

TDateTime TcxHijriCalendarTable::YearStart(int year, int era) const {
  const int past = year - 1;
  const auto leapsOfThisCycle = std::ranges::count_if(
      hijri::kLeapYears, [past](int leap) { return leap <= past % hijri::kCycleYears; });
  const int wholeCycles = past / hijri::kCycleYears;
  return hijri::kEpoch + past * kCommonLunarYear + wholeCycles * CountOf(hijri::kLeapYears) +
         leapsOfThisCycle;
}

TcxHebrewCalendarTable::TcxHebrewCalendarTable()
    : TcxLunarCalendarTable({CAL_HEBREW, catLunisolar, EncodeDate(1583, 1, 1),
                             GetLastDayOfMonth(EncodeDate(2239, 9, 1), false) - 1, 5343, 5999, 0,
                             hebrew::kAddedMonth}) {}

CalendarDateTime TcxHebrewCalendarTable::Decompose(TDateTime date) const {
  date = ClampDate(date);
  const TDateTime day = DatePartOf(date);
  // The year of 1 January has begun before the day; the day may lie in the next one.
  CalendarDate result{kDefaultEra, DecodeDate(day).Year + hebrew::kYearsAhead, 1, 0};
  const auto dayOfMonth = [&] {
    return static_cast<int>(day - Compose(result.Year, result.Month, 1)) + 1;
  };
  for (result.Day = dayOfMonth(); result.Day > MonthLength(result.Year, result.Month);
       result.Day = dayOfMonth()) {
    if (++result.Month > MonthCount(result.Year)) result = {kDefaultEra, result.Year + 1, 1, 0};
  }
  return {result, DecodeTime(date)};
}

int TcxHebrewCalendarTable::MonthCount(int year) const {
  return IsIntercalaryYear(year) ? hebrew::kLeapYearMonths : kMonthsPerYear;
}

int TcxHebrewCalendarTable::MonthLength(int year, int month, int era) const {
  if (!AcceptsMonth(year, month)) return 0;
  return hebrew::LengthOfMonth(
      HebrewYearKind(year) + (IsIntercalaryYear(year) ? hebrew::kLeapKinds : 0), month);
}

bool TcxHebrewCalendarTable::IsIntercalaryYear(int year, int era) const {
  return hebrew::InTable(year) &&
         hebrew::YearTableEntry(year - hebrew::kYearsAhead).Kind > hebrew::kLeapKinds;
}

int TcxHebrewCalendarTable::ParseDayText(std::wstring_view text) const {
  const int value = HebrewLetterValue(text);
  return value != 0 ? value : TcxLunarCalendarTable::ParseDayText(text);
}

int TcxHebrewCalendarTable::ParseMonthText(int year, std::wstring_view text) const {
  const int value = HebrewLetterValue(text);
  if (AcceptsMonth(year, value)) return value;
  if (const int month = MonthOfName(year, text)) return month;
  for (int day = 1; day <= hebrew::kLeapYearMonths; ++day) {
    if (LocaleSameText(text, DayNumberText(day, *this))) return day;
  }
  return TcxCustomCalendarTable::ParseMonthText(year, text);
}

int TcxHebrewCalendarTable::ParseYearText(std::wstring_view text) const {
  const int value = HebrewLetterValue(text);
  return value != 0 ? hebrew::kOmittedMillennia + value
                    : TcxLunarCalendarTable::ParseYearText(text);
}

TDateTime TcxHebrewCalendarTable::YearStart(int year, int era) const {
  const int gregorianYear = year - hebrew::kYearsAhead;
  const auto [month, day] = HebrewDateOfJanuaryFirst(gregorianYear);
  return EncodeDate(gregorianYear, 1, 1) + HebrewDayDistance(year, month, day, 1, 1);
}

int TcxHebrewCalendarTable::HebrewYearKind(int year) const {
  if (!hebrew::InTable(year)) return 0;
  const int kind = hebrew::YearTableEntry(year - hebrew::kYearsAhead).Kind;
  return kind > hebrew::kLeapKinds ? kind - hebrew::kLeapKinds : kind;
}

TcxHebrewCalendarTable::MonthAndDay TcxHebrewCalendarTable::HebrewDateOfJanuaryFirst(
    int gregorianYear) {
  const int code = hebrew::YearTableEntry(gregorianYear).JanuaryFirst;
  if (code == 0) return {hebrew::kShevat, 1};
  if (code < kFullMonth) return {hebrew::kTevet, code};
  if (code == kFullMonth) return {hebrew::kKislev, kFullMonth};
  if (code == kFullMonth + 3) return {hebrew::kKislev, kShortMonth};
  return {hebrew::kShevat, code - kFullMonth + 1};
}

int TcxHebrewCalendarTable::HebrewDayDistance(int year, int fromMonth, int fromDay, int toMonth,
                                              int toDay) const {
  if (fromMonth == toMonth) return toDay - fromDay;
  if (fromMonth > toMonth) return -HebrewDayDistance(year, toMonth, toDay, fromMonth, fromDay);
  int days = toDay - fromDay;
  for (int month = fromMonth; month < toMonth; ++month) days += MonthLength(year, month);
  return days;
}

int HebrewLetterValue(std::wstring_view text) {
  constexpr wchar_t kAlef = 0x05D0;
  // A final form comes just before its letter and has the same value.
  constexpr int kValues[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  20,  20,  30, 40,
                             40, 50, 50, 60, 70, 80, 80, 90, 90, 100, 200, 300, 400};
  int sum = 0;
  for (wchar_t letter : text) {
    if (HasIndex(kValues, letter - kAlef)) sum += kValues[letter - kAlef];
  }
  return sum;
}

}  // namespace trovana::ui
