// The Gregorian calendar, and those that differ from it only in how they number the years.
#pragma once

#include "trovana/ui/editors/formats/calendar_table.h"

namespace trovana::ui {

class TcxGregorianCalendarTable : public TcxCustomCalendarTable {
 public:
  explicit TcxGregorianCalendarTable(CALID id = CAL_GREGORIAN);

  CalendarDateTime Decompose(TDateTime date) const override;
  int MonthLength(int year, int month, int era = kDefaultEra) const override;
  bool IsIntercalaryYear(int year, int era = kDefaultEra) const override;
  int WeeksInYear(int year) const override;
  int WeekNumberOf(TDateTime date, int firstWeekday, TcxFirstWeekOfYear rule) const override;

 protected:
  // The range runs from the first era's start to the last era's last year.
  TcxGregorianCalendarTable(CALID id, const TcxEras& eras);

  TDateTime YearStart(int year, int era) const override;
};

class TcxJapaneseCalendarTable : public TcxGregorianCalendarTable {
 public:
  TcxJapaneseCalendarTable();
};

class TcxTaiwanCalendarTable : public TcxGregorianCalendarTable {
 public:
  TcxTaiwanCalendarTable();
};

class TcxKoreanCalendarTable : public TcxGregorianCalendarTable {
 public:
  TcxKoreanCalendarTable();
};

class TcxThaiCalendarTable : public TcxGregorianCalendarTable {
 public:
  TcxThaiCalendarTable();
};

}  // namespace trovana::ui
