// The operators that pass the dates of a period around today: a day, a number of days, a week, a
// month or a year before, at or after the current one.
#pragma once

#include "trovana/ui/data/filter/filter_operator.h"

namespace trovana::ui {

// Whether the ranges of the last and the next 7, 14 and 30 days include today.
inline bool NDayRangesIncludeToday = true;

// The dates from Start, included, up to End, excluded; 0 leaves that side open.
struct TcxDateRange {
  TDateTime Start = 0;
  TDateTime End = 0;
};

// The base of the date operators: each names its period, which is fixed when the operator is
// prepared. The operand is not used.
class TcxFilterDateOperator : public TcxFilterOperator {
  TROVANA_CLASS(TcxFilterDateOperator, TcxFilterOperator)

 public:
  TDateTime GetRangeStart() const { return FRange.Start; }
  TDateTime GetRangeEnd() const { return FRange.End; }

  // TcxFilterOperator:
  void PrepareForFiltering() override;
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return CaptionText(); }
  std::wstring CaptionText() const override = 0;
  void AdjustDisplayValue(std::wstring& text) const override { text.clear(); }
  bool WritesAsFormula() const override { return true; }
  std::wstring FormulaText(const Variant& operand) const override;

 protected:
  // The period as it stands on the day `today` (midnight).
  virtual TcxDateRange RangeAround(TDateTime today) const = 0;

 private:
  TcxDateRange FRange;
};

// Passes the last few days, which end with today unless NDayRangesIncludeToday is off.
class TcxFilterLastNDaysOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterLastNDaysOperator, TcxFilterDateOperator)

 public:
  virtual int DaysInRange() const = 0;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes the next few days, which start with today unless NDayRangesIncludeToday is off.
class TcxFilterNextNDaysOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterNextNDaysOperator, TcxFilterDateOperator)

 public:
  virtual int DaysInRange() const = 0;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes yesterday.
class TcxFilterYesterdayOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterYesterdayOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes today.
class TcxFilterTodayOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterTodayOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes tomorrow.
class TcxFilterTomorrowOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterTomorrowOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes the last 7 days.
class TcxFilterLast7DaysOperator : public TcxFilterLastNDaysOperator {
  TROVANA_CLASS(TcxFilterLast7DaysOperator, TcxFilterLastNDaysOperator)

 public:
  std::wstring CaptionText() const override;
  int DaysInRange() const override { return 7; }
};

// Passes the week before this one.
class TcxFilterLastWeekOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterLastWeekOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes the last 14 days.
class TcxFilterLast14DaysOperator : public TcxFilterLastNDaysOperator {
  TROVANA_CLASS(TcxFilterLast14DaysOperator, TcxFilterLastNDaysOperator)

 public:
  std::wstring CaptionText() const override;
  int DaysInRange() const override { return 14; }
};

// Passes the two weeks before this one.
class TcxFilterLastTwoWeeksOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterLastTwoWeeksOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes the last 30 days.
class TcxFilterLast30DaysOperator : public TcxFilterLastNDaysOperator {
  TROVANA_CLASS(TcxFilterLast30DaysOperator, TcxFilterLastNDaysOperator)

 public:
  std::wstring CaptionText() const override;
  int DaysInRange() const override { return 30; }
};

// Passes the month before this one.
class TcxFilterLastMonthOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterLastMonthOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes the year before this one.
class TcxFilterLastYearOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterLastYearOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes every day before today.
class TcxFilterInPastOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterInPastOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes the days of this week.
class TcxFilterThisWeekOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterThisWeekOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes the days of this month.
class TcxFilterThisMonthOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterThisMonthOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes the days of this year.
class TcxFilterThisYearOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterThisYearOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes the next 7 days.
class TcxFilterNext7DaysOperator : public TcxFilterNextNDaysOperator {
  TROVANA_CLASS(TcxFilterNext7DaysOperator, TcxFilterNextNDaysOperator)

 public:
  std::wstring CaptionText() const override;
  int DaysInRange() const override { return 7; }
};

// Passes the week after this one.
class TcxFilterNextWeekOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterNextWeekOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes the next 14 days.
class TcxFilterNext14DaysOperator : public TcxFilterNextNDaysOperator {
  TROVANA_CLASS(TcxFilterNext14DaysOperator, TcxFilterNextNDaysOperator)

 public:
  std::wstring CaptionText() const override;
  int DaysInRange() const override { return 14; }
};

// Passes the two weeks after this one.
class TcxFilterNextTwoWeeksOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterNextTwoWeeksOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes the next 30 days.
class TcxFilterNext30DaysOperator : public TcxFilterNextNDaysOperator {
  TROVANA_CLASS(TcxFilterNext30DaysOperator, TcxFilterNextNDaysOperator)

 public:
  std::wstring CaptionText() const override;
  int DaysInRange() const override { return 30; }
};

// Passes the month after this one.
class TcxFilterNextMonthOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterNextMonthOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes the year after this one.
class TcxFilterNextYearOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterNextYearOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

// Passes every day after today.
class TcxFilterInFutureOperator : public TcxFilterDateOperator {
  TROVANA_CLASS(TcxFilterInFutureOperator, TcxFilterDateOperator)

 public:
  std::wstring CaptionText() const override;

 protected:
  TcxDateRange RangeAround(TDateTime today) const override;
};

}  // namespace trovana::ui
