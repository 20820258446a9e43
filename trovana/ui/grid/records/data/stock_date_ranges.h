// The stock date ranges: calendar periods, and periods relative to today.
#pragma once

#include "trovana/platform/core/text/resource_string.h"
#include "trovana/ui/grid/records/data/date_ranges.h"

namespace trovana::ui {

// One hour of the day, on whichever day.
class TcxGridHourRange : public TcxCustomGridDateRange {
  TROVANA_CLASS(TcxGridHourRange, TcxCustomGridDateRange)

 public:
  bool IncludesDate(TDateTime) const override { return true; }
  std::wstring GetDisplayText(TDateTime date) const override;
  Variant GetGroupValue(TDateTime date) const override;
  bool SortsByTimeOfDay() const override { return true; }
};

// One calendar day.
class TcxGridDayRange : public TcxCustomGridDateRange {
  TROVANA_CLASS(TcxGridDayRange, TcxCustomGridDateRange)

 public:
  bool IncludesDate(TDateTime) const override { return true; }
  std::wstring GetDisplayText(TDateTime date) const override;
  Variant GetGroupValue(TDateTime date) const override;
};

// One calendar month.
class TcxGridMonthRange : public TcxCustomGridDateRange {
  TROVANA_CLASS(TcxGridMonthRange, TcxCustomGridDateRange)

 public:
  bool IncludesDate(TDateTime) const override { return true; }
  std::wstring GetDisplayText(TDateTime date) const override;
  Variant GetGroupValue(TDateTime date) const override;
  Variant GetFilterValue(TDateTime date, bool ignoreTime) const override;
};

// One calendar year.
class TcxGridYearRange : public TcxCustomGridDateRange {
  TROVANA_CLASS(TcxGridYearRange, TcxCustomGridDateRange)

 public:
  bool IncludesDate(TDateTime) const override { return true; }
  std::wstring GetDisplayText(TDateTime date) const override;
  Variant GetGroupValue(TDateTime date) const override;
  Variant GetFilterValue(TDateTime date, bool ignoreTime) const override;
};

// The day, week, month or year that holds today, or one next to it.
class TcxGridRelativeDateRange : public TcxCustomGridDateRange {
  TROVANA_CLASS(TcxGridRelativeDateRange, TcxCustomGridDateRange)

 public:
  bool IncludesDate(TDateTime date) const override;
  std::wstring GetDisplayText(TDateTime date) const override;
  Variant GetGroupValue(TDateTime date) const override;

 protected:
  enum class Unit { kDay, kWeek, kMonth, kYear };

  struct Period {
    Unit Length;
    int Offset;  // In units from the present one.
    const TResourceString& Caption;
  };

  virtual Period GetPeriod() const = 0;
};

// Each of these is the period that its name says.

class TcxGridYesterdayRange : public TcxGridRelativeDateRange {
  TROVANA_CLASS(TcxGridYesterdayRange, TcxGridRelativeDateRange)
  Period GetPeriod() const override;
};

class TcxGridTodayRange : public TcxGridRelativeDateRange {
  TROVANA_CLASS(TcxGridTodayRange, TcxGridRelativeDateRange)
  Period GetPeriod() const override;
};

class TcxGridTomorrowRange : public TcxGridRelativeDateRange {
  TROVANA_CLASS(TcxGridTomorrowRange, TcxGridRelativeDateRange)
  Period GetPeriod() const override;
};

class TcxGridLastWeekRange : public TcxGridRelativeDateRange {
  TROVANA_CLASS(TcxGridLastWeekRange, TcxGridRelativeDateRange)
  Period GetPeriod() const override;
};

class TcxGridThisWeekRange : public TcxGridRelativeDateRange {
  TROVANA_CLASS(TcxGridThisWeekRange, TcxGridRelativeDateRange)
  Period GetPeriod() const override;
};

class TcxGridNextWeekRange : public TcxGridRelativeDateRange {
  TROVANA_CLASS(TcxGridNextWeekRange, TcxGridRelativeDateRange)
  Period GetPeriod() const override;
};

class TcxGridLastMonthRange : public TcxGridRelativeDateRange {
  TROVANA_CLASS(TcxGridLastMonthRange, TcxGridRelativeDateRange)
  Period GetPeriod() const override;
};

class TcxGridThisMonthRange : public TcxGridRelativeDateRange {
  TROVANA_CLASS(TcxGridThisMonthRange, TcxGridRelativeDateRange)
  Period GetPeriod() const override;
};

class TcxGridNextMonthRange : public TcxGridRelativeDateRange {
  TROVANA_CLASS(TcxGridNextMonthRange, TcxGridRelativeDateRange)
  Period GetPeriod() const override;
};

class TcxGridLastYearRange : public TcxGridRelativeDateRange {
  TROVANA_CLASS(TcxGridLastYearRange, TcxGridRelativeDateRange)
  Period GetPeriod() const override;
};

class TcxGridThisYearRange : public TcxGridRelativeDateRange {
  TROVANA_CLASS(TcxGridThisYearRange, TcxGridRelativeDateRange)
  Period GetPeriod() const override;
};

class TcxGridNextYearRange : public TcxGridRelativeDateRange {
  TROVANA_CLASS(TcxGridNextYearRange, TcxGridRelativeDateRange)
  Period GetPeriod() const override;
};

}  // namespace trovana::ui
