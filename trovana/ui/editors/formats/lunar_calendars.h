// The calendars whose months follow the moon.
#pragma once

#include "trovana/ui/editors/formats/calendar_table.h"

namespace trovana::ui {

// What the two share: they find a date by counting from the start of its year, and their months
// have names of their own.
class TcxLunarCalendarTable : public TcxCustomCalendarTable {
 public:
  // A date outside the range gives the nearest one inside.
  CalendarDateTime Decompose(TDateTime date) const override;
  int ParseMonthText(int year, std::wstring_view text) const override;

 protected:
  using TcxCustomCalendarTable::TcxCustomCalendarTable;
  // The month of the year whose name is the text; 0 for none.
  int MonthOfName(int year, std::wstring_view text) const;
};

// The tabular Islamic calendar, with eleven leap years in thirty.
class TcxHijriCalendarTable : public TcxLunarCalendarTable {
 public:
  TcxHijriCalendarTable();

  int MonthLength(int year, int month, int era = kDefaultEra) const override;
  bool IsIntercalaryYear(int year, int era = kDefaultEra) const override;

 protected:
  TDateTime YearStart(int year, int era) const override;
};

// Months count from Tishrei, and a leap year has thirteen. Numbers may be written in letters.
class TcxHebrewCalendarTable : public TcxLunarCalendarTable {
 public:
  TcxHebrewCalendarTable();

  // Counts from the year's first day, so that dates outside the range come to its ends.
  CalendarDateTime Decompose(TDateTime date) const override;
  int MonthCount(int year) const override;
  int MonthLength(int year, int month, int era = kDefaultEra) const override;
  bool IsIntercalaryYear(int year, int era = kDefaultEra) const override;
  int ParseDayText(std::wstring_view text) const override;
  int ParseMonthText(int year, std::wstring_view text) const override;
  int ParseYearText(std::wstring_view text) const override;
  // Deficient 1, regular 2 or complete 3, whether the year is common or leap; 0 outside the range.
  int HebrewYearKind(int year) const;

 protected:
  TDateTime YearStart(int year, int era) const override;

 private:
  struct MonthAndDay {
    int Month, Day;
  };
  // The Hebrew month and day of 1 January of a Gregorian year of the range.
  static MonthAndDay HebrewDateOfJanuaryFirst(int gregorianYear);
  // The days from one date of the year to another; negative when the other comes first.
  int HebrewDayDistance(int year, int fromMonth, int fromDay, int toMonth, int toDay) const;
};

// The sum of the values of the Hebrew letters in the text.
int HebrewLetterValue(std::wstring_view text);

}  // namespace trovana::ui
