#include "trovana/ui/editors/formats/lunar_calendars.h"

#include <algorithm>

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

constexpr int kHeshvan = 2;
constexpr int kKislev = 3;
constexpr int kAdar = 6;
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

int TcxHebrewCalendarTable::MonthCount(int year) const {
  return AcceptsYear(year) ? hebrew::MonthsBefore(year + 1) - hebrew::MonthsBefore(year)
                           : kMonthsPerYear;
}

int TcxHebrewCalendarTable::MonthLength(int year, int month, int era) const {
  if (!AcceptsMonth(year, month)) return 0;
  const bool leap = IsIntercalaryYear(year);
  // A year has a day more or less than the regular length; its second or third month takes it up.
  const int surplus = hebrew::NewYearDay(year + 1) - hebrew::NewYearDay(year) - kCommonLunarYear -
                      (leap ? kFullMonth : 0);
  if (month == hebrew::kHeshvan && surplus > 0) return kFullMonth;
  if (month == hebrew::kKislev && surplus < 0) return kShortMonth;
  return AlternatingLength(leap && month >= hebrew::kAdar ? month - 1 : month);
}

bool TcxHebrewCalendarTable::IsIntercalaryYear(int year, int era) const {
  return MonthCount(year) > kMonthsPerYear;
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
  return hebrew::kEpoch + hebrew::NewYearDay(year);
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
