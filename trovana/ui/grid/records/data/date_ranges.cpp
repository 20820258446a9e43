#include "trovana/ui/grid/records/data/date_ranges.h"

#include <algorithm>

#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors/formats/date_arithmetic.h"
#include "trovana/ui/grid/records/data/stock_date_ranges.h"

namespace trovana::ui {
namespace {

struct GroupingRange {
  TcxGridDateTimeGrouping Grouping;
  ClassRef<TcxCustomGridDateRange> RangeClass;
};

// Within one grouping the shorter periods come first, since the first that includes a date wins.
constexpr GroupingRange kGroupingRanges[] = {
    {dtgRelativeToToday, ClassOf<TcxGridYesterdayRange>()},
    {dtgRelativeToToday, ClassOf<TcxGridTodayRange>()},
    {dtgRelativeToToday, ClassOf<TcxGridTomorrowRange>()},
    {dtgRelativeToToday, ClassOf<TcxGridLastWeekRange>()},
    {dtgRelativeToToday, ClassOf<TcxGridThisWeekRange>()},
    {dtgRelativeToToday, ClassOf<TcxGridNextWeekRange>()},
    {dtgRelativeToToday, ClassOf<TcxGridLastMonthRange>()},
    {dtgRelativeToToday, ClassOf<TcxGridThisMonthRange>()},
    {dtgRelativeToToday, ClassOf<TcxGridNextMonthRange>()},
    {dtgRelativeToToday, ClassOf<TcxGridLastYearRange>()},
    {dtgRelativeToToday, ClassOf<TcxGridThisYearRange>()},
    {dtgRelativeToToday, ClassOf<TcxGridNextYearRange>()},
    {dtgByHour, ClassOf<TcxGridHourRange>()},
    {dtgByDate, ClassOf<TcxGridDayRange>()},
    {dtgByMonth, ClassOf<TcxGridMonthRange>()},
    {dtgByYear, ClassOf<TcxGridYearRange>()},
};

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomGridDateRange)

void TcxCustomGridDateRange::Destroy() {
  // Already on its way out, so the list's pointer has nothing left to free.
  if (FContainer) FContainer->Remove(this);
  Inherited::Destroy();
}

Variant TcxCustomGridDateRange::GetSortValue(TDateTime date) const {
  return SortsByTimeOfDay() ? Variant::Date(ExtractTimePart(date)) : GetGroupValue(date);
}

Variant TcxCustomGridDateRange::GetFilterValue(TDateTime date, bool) const {
  return GetGroupValue(date);
}

TROVANA_DEFINE_CLASS(TcxGridDateRanges)

void TcxGridDateRanges::Destroy() {
  Clear();
  Inherited::Destroy();
}

void TcxGridDateRanges::Setup(TcxCustomGridTableDateTimeHandling* handling) {
  FHandling = handling;
  RefreshReferenceValues();
  Clear();
}

void TcxGridDateRanges::RefreshReferenceValues() {
  FToday = Today();
  FTodayParts = DecodeDate(FToday);
  FStartOfThisWeek = StartDateOfWeek(FToday);
  FThisMonthIndex = DateToMonthIndex(FToday);
}

TcxCustomGridDateRange* TcxGridDateRanges::Add(Owned<TcxCustomGridDateRange> range) {
  range->FContainer = this;
  return FRanges.emplace_back(std::move(range)).get();
}

TcxCustomGridDateRange* TcxGridDateRanges::AddRange(ClassRef<TcxCustomGridDateRange> rangeClass) {
  return Add(rangeClass.New());
}

Owned<TcxCustomGridDateRange> TcxGridDateRanges::Remove(const TcxCustomGridDateRange* range) {
  const int index = IndexOfItem(FRanges, range);
  if (index < 0) return nullptr;
  FRanges[index]->FContainer = nullptr;
  return TakeItem(FRanges, index);
}

void TcxGridDateRanges::Clear() {
  while (!FRanges.empty()) Remove(FRanges.back().get());
}

TcxCustomGridDateRange* TcxGridDateRanges::GetRangeByDate(TDateTime date) const {
  for (const auto& range : FRanges) {
    if (range->IncludesDate(date)) return range.get();
  }
  return nullptr;
}

bool TcxGridDateRanges::AnySortsByTimeOfDay() const {
  return std::ranges::any_of(FRanges, &TcxCustomGridDateRange::SortsByTimeOfDay);
}

bool TcxGridDateRanges::AnyUsesTimeOfDay() const {
  return std::ranges::any_of(FRanges, &TcxCustomGridDateRange::UsesTimeOfDay);
}

TROVANA_DEFINE_CLASS(TcxGridFilteringDateRanges)

void TcxGridFilteringDateRanges::Setup(TcxCustomGridTableDateTimeHandling* handling,
                                       TcxGridDateTimeFilters filters) {
  Setup(handling);
  if (filters.Contains(dtfYears)) AddRange(ClassOf<TcxGridYearRange>());
  if (filters.Contains(dtfMonths)) AddRange(ClassOf<TcxGridMonthRange>());
}

TROVANA_DEFINE_CLASS(TcxGridGroupingDateRanges)

void TcxGridGroupingDateRanges::Setup(TcxCustomGridTableDateTimeHandling* handling,
                                      TcxGridDateTimeGrouping grouping) {
  Setup(handling);
  for (const GroupingRange& entry : kGroupingRanges) {
    if (entry.Grouping == grouping) AddRange(entry.RangeClass);
  }
}

}  // namespace trovana::ui
