// Weeks, months and years of the Gregorian calendar. Weekdays count from 0 for Sunday.
#pragma once

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/values/date_time.h"

namespace trovana::ui {

// Which week is the first of a year.
TROVANA_ENUM(TcxFirstWeekOfYear, fwySystem, fwyJan1, fwyFirstFullWeek, fwyFirstFourDays);

inline constexpr int kMinSupportedYear = 100;
inline constexpr TDateTime kMaxSupportedDate = 2958465.99999;

TDateTime GetMinSupportedDate();
// NullDate counts as inside.
bool IsDateInSupportedRange(TDateTime date);

// The whole days and the fraction of the day, to the millisecond. Unlike that of TimePartOf, the
// fraction is never negative.
TDateTime ExtractDatePart(TDateTime date);
TDateTime ExtractTimePart(TDateTime date);

// Keeps the time of day, also across the change of sign.
TDateTime AddDays(TDateTime date, int days);

// The months since the start of the year 1; its January is 1.
int DateToMonthIndex(TDateTime date);

TDateTime GetFirstDayOfMonth(TDateTime date);
TDateTime GetYearStartDate(TDateTime date);
// At the last millisecond of the day unless `dateOnly`.
TDateTime GetLastDayOfMonth(TDateTime date, bool dateOnly);
TDateTime GetYearEndDate(TDateTime date, bool dateOnly);

// The weekday's place, from 0, in the week of the format controller.
int GetDayOfWeekIndex(TDateTime date);
TDateTime StartOfWeekFor(TDateTime date, int firstDayOfWeek);

// Days before the first week count as week 1.
int WeekOfYear(TDateTime date, int firstDayOfWeek, TcxFirstWeekOfYear rule);
// The same in any calendar, for the year that runs from one day up to the other.
int WeekOfYear(TDateTime date, TDateTime yearStart, TDateTime nextYearStart, int firstDayOfWeek,
               TcxFirstWeekOfYear rule);

}  // namespace trovana::ui
