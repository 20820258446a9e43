#include "trovana/ui/data/filter/date_operators.h"

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/filter/filter_criteria.h"
#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/data/support/data_utils.h"

namespace trovana::ui {
namespace {

constexpr TDateTime kOpen = 0;

// The ranges count whole days, weeks, months or years from the start of the current one.
TcxDateRange DaysFrom(TDateTime today, int start, int end) { return {today + start, today + end}; }

TcxDateRange WeeksFrom(TDateTime today, int start, int end) {
  const TDateTime week = StartDateOfWeek(today);
  return {week + start * kDaysPerWeek, week + end * kDaysPerWeek};
}

TcxDateRange MonthsFrom(TDateTime today, int start, int end) {
  const TDateParts date = DecodeDate(today);
  const TDateTime month = EncodeDate(date.Year, date.Month, 1);
  return {IncMonth(month, start), IncMonth(month, end)};
}

TcxDateRange YearsFrom(TDateTime today, int start, int end) {
  const int year = DecodeDate(today).Year;
  return {EncodeDate(year + start, 1, 1), EncodeDate(year + end, 1, 1)};
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxFilterDateOperator)
TROVANA_DEFINE_CLASS(TcxFilterLastNDaysOperator)
TROVANA_DEFINE_CLASS(TcxFilterNextNDaysOperator)
TROVANA_DEFINE_CLASS(TcxFilterYesterdayOperator)
TROVANA_DEFINE_CLASS(TcxFilterTodayOperator)
TROVANA_DEFINE_CLASS(TcxFilterTomorrowOperator)
TROVANA_DEFINE_CLASS(TcxFilterLast7DaysOperator)
TROVANA_DEFINE_CLASS(TcxFilterLastWeekOperator)
TROVANA_DEFINE_CLASS(TcxFilterLast14DaysOperator)
TROVANA_DEFINE_CLASS(TcxFilterLastTwoWeeksOperator)
TROVANA_DEFINE_CLASS(TcxFilterLast30DaysOperator)
TROVANA_DEFINE_CLASS(TcxFilterLastMonthOperator)
TROVANA_DEFINE_CLASS(TcxFilterLastYearOperator)
TROVANA_DEFINE_CLASS(TcxFilterInPastOperator)
TROVANA_DEFINE_CLASS(TcxFilterThisWeekOperator)
TROVANA_DEFINE_CLASS(TcxFilterThisMonthOperator)
TROVANA_DEFINE_CLASS(TcxFilterThisYearOperator)
TROVANA_DEFINE_CLASS(TcxFilterNext7DaysOperator)
TROVANA_DEFINE_CLASS(TcxFilterNextWeekOperator)
TROVANA_DEFINE_CLASS(TcxFilterNext14DaysOperator)
TROVANA_DEFINE_CLASS(TcxFilterNextTwoWeeksOperator)
TROVANA_DEFINE_CLASS(TcxFilterNext30DaysOperator)
TROVANA_DEFINE_CLASS(TcxFilterNextMonthOperator)
TROVANA_DEFINE_CLASS(TcxFilterNextYearOperator)
TROVANA_DEFINE_CLASS(TcxFilterInFutureOperator)

void TcxFilterDateOperator::PrepareForFiltering() { FRange = RangeAround(Today()); }

bool TcxFilterDateOperator::Matches(const Variant& value, const Variant&) const {
  if (GetCriteria().IsNullValue(value)) return false;
  if (FRange.Start != kOpen && Variant::Date(FRange.Start) > value) return false;
  return FRange.End == kOpen || value < Variant::Date(FRange.End);
}

std::wstring TcxFilterDateOperator::FormulaText(const Variant&) const {
  const std::wstring field = GetCondition().LinkName();
  std::vector<std::wstring> bounds;
  if (FRange.Start != kOpen)
    bounds.push_back(ComparisonText(field, L">=", Variant::Date(FRange.Start)));
  if (FRange.End != kOpen) bounds.push_back(ComparisonText(field, L"<", Variant::Date(FRange.End)));
  return Join(bounds, L" AND ");
}

TcxDateRange TcxFilterLastNDaysOperator::RangeAround(TDateTime today) const {
  const TDateTime end = NDayRangesIncludeToday ? today + 1 : today;
  return {end - DaysInRange(), end};
}

TcxDateRange TcxFilterNextNDaysOperator::RangeAround(TDateTime today) const {
  const TDateTime start = NDayRangesIncludeToday ? today : today + 1;
  return {start, start + DaysInRange()};
}

std::wstring TcxFilterYesterdayOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorYesterday);
}

TcxDateRange TcxFilterYesterdayOperator::RangeAround(TDateTime today) const {
  return DaysFrom(today, -1, 0);
}

std::wstring TcxFilterTodayOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorToday);
}

TcxDateRange TcxFilterTodayOperator::RangeAround(TDateTime today) const {
  return DaysFrom(today, 0, 1);
}

std::wstring TcxFilterTomorrowOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorTomorrow);
}

TcxDateRange TcxFilterTomorrowOperator::RangeAround(TDateTime today) const {
  return DaysFrom(today, 1, 2);
}

std::wstring TcxFilterLast7DaysOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorLast7Days);
}

std::wstring TcxFilterLastWeekOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorLastWeek);
}

TcxDateRange TcxFilterLastWeekOperator::RangeAround(TDateTime today) const {
  return WeeksFrom(today, -1, 0);
}

std::wstring TcxFilterLast14DaysOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorLast14Days);
}

std::wstring TcxFilterLastTwoWeeksOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorLastTwoWeeks);
}

TcxDateRange TcxFilterLastTwoWeeksOperator::RangeAround(TDateTime today) const {
  return WeeksFrom(today, -2, 0);
}

std::wstring TcxFilterLast30DaysOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorLast30Days);
}

std::wstring TcxFilterLastMonthOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorLastMonth);
}

TcxDateRange TcxFilterLastMonthOperator::RangeAround(TDateTime today) const {
  return MonthsFrom(today, -1, 0);
}

std::wstring TcxFilterLastYearOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorLastYear);
}

TcxDateRange TcxFilterLastYearOperator::RangeAround(TDateTime today) const {
  return YearsFrom(today, -1, 0);
}

std::wstring TcxFilterInPastOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorPast);
}

TcxDateRange TcxFilterInPastOperator::RangeAround(TDateTime today) const { return {kOpen, today}; }

std::wstring TcxFilterThisWeekOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorThisWeek);
}

TcxDateRange TcxFilterThisWeekOperator::RangeAround(TDateTime today) const {
  return WeeksFrom(today, 0, 1);
}

std::wstring TcxFilterThisMonthOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorThisMonth);
}

TcxDateRange TcxFilterThisMonthOperator::RangeAround(TDateTime today) const {
  return MonthsFrom(today, 0, 1);
}

std::wstring TcxFilterThisYearOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorThisYear);
}

TcxDateRange TcxFilterThisYearOperator::RangeAround(TDateTime today) const {
  return YearsFrom(today, 0, 1);
}

std::wstring TcxFilterNext7DaysOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorNext7Days);
}

std::wstring TcxFilterNextWeekOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorNextWeek);
}

TcxDateRange TcxFilterNextWeekOperator::RangeAround(TDateTime today) const {
  return WeeksFrom(today, 1, 2);
}

std::wstring TcxFilterNext14DaysOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorNext14Days);
}

std::wstring TcxFilterNextTwoWeeksOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorNextTwoWeeks);
}

TcxDateRange TcxFilterNextTwoWeeksOperator::RangeAround(TDateTime today) const {
  return WeeksFrom(today, 1, 3);
}

std::wstring TcxFilterNext30DaysOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorNext30Days);
}

std::wstring TcxFilterNextMonthOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorNextMonth);
}

TcxDateRange TcxFilterNextMonthOperator::RangeAround(TDateTime today) const {
  return MonthsFrom(today, 1, 2);
}

std::wstring TcxFilterNextYearOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorNextYear);
}

TcxDateRange TcxFilterNextYearOperator::RangeAround(TDateTime today) const {
  return YearsFrom(today, 1, 2);
}

std::wstring TcxFilterInFutureOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorFuture);
}

TcxDateRange TcxFilterInFutureOperator::RangeAround(TDateTime today) const {
  return {today + 1, kOpen};
}

}  // namespace trovana::ui
