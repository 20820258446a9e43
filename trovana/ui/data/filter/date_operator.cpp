#include "trovana/ui/data/filter/date_operator.h"

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/filter/filter_criteria.h"
#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/data/support/data_utils.h"

namespace trovana::ui {
namespace {

// Past and coming days are counted so that today is or is not among them.
enum class Unit { kDays, kPastDays, kComingDays, kWeeks, kMonths, kYears };
using enum Unit;

constexpr std::optional<int> kOpen;

// Its two ends are counted in units from the start of the current one.
struct Period {
  const TResourceString& Caption;
  Unit CountedIn;
  std::optional<int> Start;
  std::optional<int> End;
};

// By operator kind, from okYesterday on.
constexpr Period kPeriods[] = {
    {cxSFilterOperatorYesterday, kDays, -1, 0},
    {cxSFilterOperatorToday, kDays, 0, 1},
    {cxSFilterOperatorTomorrow, kDays, 1, 2},
    {cxSFilterOperatorLast7Days, kPastDays, -7, 0},
    {cxSFilterOperatorLastWeek, kWeeks, -1, 0},
    {cxSFilterOperatorLast14Days, kPastDays, -14, 0},
    {cxSFilterOperatorLastTwoWeeks, kWeeks, -2, 0},
    {cxSFilterOperatorLast30Days, kPastDays, -30, 0},
    {cxSFilterOperatorLastMonth, kMonths, -1, 0},
    {cxSFilterOperatorLastYear, kYears, -1, 0},
    {cxSFilterOperatorPast, kDays, kOpen, 0},
    {cxSFilterOperatorThisWeek, kWeeks, 0, 1},
    {cxSFilterOperatorThisMonth, kMonths, 0, 1},
    {cxSFilterOperatorThisYear, kYears, 0, 1},
    {cxSFilterOperatorNext7Days, kComingDays, 0, 7},
    {cxSFilterOperatorNextWeek, kWeeks, 1, 2},
    {cxSFilterOperatorNext14Days, kComingDays, 0, 14},
    {cxSFilterOperatorNextTwoWeeks, kWeeks, 1, 3},
    {cxSFilterOperatorNext30Days, kComingDays, 0, 30},
    {cxSFilterOperatorNextMonth, kMonths, 1, 2},
    {cxSFilterOperatorNextYear, kYears, 1, 2},
    {cxSFilterOperatorFuture, kDays, 1, kOpen},
};
static_assert(CountOf(kPeriods) == kEnumCount<TcxFilterOperatorKind> - Ord(okYesterday));

const Period& PeriodOf(const TcxFilterCriteriaItem& condition) {
  return ItemAt(kPeriods, Ord(condition.GetTestKind()) - Ord(okYesterday));
}

TDateTime DateAfter(TDateTime today, int count, Unit unit) {
  const TDateParts date = DecodeDate(today);
  switch (unit) {
    case kPastDays:
      return today + count + (NDayRangesIncludeToday ? 1 : 0);
    case kComingDays:
      return today + count + (NDayRangesIncludeToday ? 0 : 1);
    case kWeeks:
      return StartDateOfWeek(today) + count * kDaysPerWeek;
    case kMonths:
      return IncMonth(EncodeDate(date.Year, date.Month, 1), count);
    case kYears:
      return EncodeDate(date.Year + count, 1, 1);
    case kDays:
      break;
  }
  return today + count;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxFilterDateOperator)

void TcxFilterDateOperator::PrepareForFiltering() {
  const Period& period = PeriodOf(GetCondition());
  const TDateTime today = Today();
  FRangeStart = period.Start ? DateAfter(today, *period.Start, period.CountedIn) : 0;
  FRangeEnd = period.End ? DateAfter(today, *period.End, period.CountedIn) : 0;
}

bool TcxFilterDateOperator::Matches(const Variant& value, const Variant&) const {
  if (GetCriteria().IsNullValue(value)) return false;
  if (FRangeStart != 0 && Variant::Date(FRangeStart) > value) return false;
  return FRangeEnd == 0 || value < Variant::Date(FRangeEnd);
}

std::wstring TcxFilterDateOperator::CaptionText() const {
  return DataResourceString(PeriodOf(GetCondition()).Caption);
}

std::wstring TcxFilterDateOperator::FormulaText(const Variant&) const {
  const std::wstring field = GetCondition().LinkName();
  std::vector<std::wstring> bounds;
  if (FRangeStart != 0) bounds.push_back(ComparisonText(field, L">=", Variant::Date(FRangeStart)));
  if (FRangeEnd != 0) bounds.push_back(ComparisonText(field, L"<", Variant::Date(FRangeEnd)));
  return Join(bounds, L" AND ");
}

}  // namespace trovana::ui
