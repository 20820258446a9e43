#include "trovana/ui/grid/records/data/filter_value_list.h"

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/records/data/date_ranges.h"
#include "trovana/ui/grid/records/table_view.h"

namespace trovana::ui {
namespace {

struct RelativeDateFilter {
  TcxGridDateTimeFilter Group;
  TcxFilterOperatorKind Operator;
  const TResourceString& Caption;
};

constexpr RelativeDateFilter kRelativeDateFilters[] = {
    {dtfRelativeDays, okYesterday, scxGridYesterday},
    {dtfRelativeDays, okToday, scxGridToday},
    {dtfRelativeDays, okTomorrow, scxGridTomorrow},
    {dtfRelativeDayPeriods, okLast30Days, scxGridLast30Days},
    {dtfRelativeDayPeriods, okLast14Days, scxGridLast14Days},
    {dtfRelativeDayPeriods, okLast7Days, scxGridLast7Days},
    {dtfRelativeDayPeriods, okNext7Days, scxGridNext7Days},
    {dtfRelativeDayPeriods, okNext14Days, scxGridNext14Days},
    {dtfRelativeDayPeriods, okNext30Days, scxGridNext30Days},
    {dtfRelativeWeeks, okLastTwoWeeks, scxGridLastTwoWeeks},
    {dtfRelativeWeeks, okLastWeek, scxGridLastWeek},
    {dtfRelativeWeeks, okThisWeek, scxGridThisWeek},
    {dtfRelativeWeeks, okNextWeek, scxGridNextWeek},
    {dtfRelativeWeeks, okNextTwoWeeks, scxGridNextTwoWeeks},
    {dtfRelativeMonths, okLastMonth, scxGridLastMonth},
    {dtfRelativeMonths, okThisMonth, scxGridThisMonth},
    {dtfRelativeMonths, okNextMonth, scxGridNextMonth},
    {dtfRelativeYears, okLastYear, scxGridLastYear},
    {dtfRelativeYears, okThisYear, scxGridThisYear},
    {dtfRelativeYears, okNextYear, scxGridNextYear},
    {dtfPastFuture, okInPast, scxGridPast},
    {dtfPastFuture, okInFuture, scxGridFuture},
};

}  // namespace

TROVANA_DEFINE_CLASS(TcxGridFilterValueList)

void TcxGridFilterValueList::Load(TcxCustomGridTableItem* item, bool sortByDisplayText,
                                  bool filteredRecordsOnly) {
  // The criteria's value-list handler may free the grid.
  const Link<TcxCustomGridTableItem> alive(item);
  Load(item->GetIndex(), sortByDisplayText, filteredRecordsOnly);
  if (!alive) return;
  if (item->ShowsDateTimeFilters(true)) AddRelativeDateFilters(item);
  if (item->ShowsDateTimeFilters(false)) AddFilteringDateRanges(item);
}

Set<TcxFilterOperatorKind> TcxGridFilterValueList::GetDateOperators() const {
  return Set<TcxFilterOperatorKind>::Range(okYesterday, okInFuture);
}

void TcxGridFilterValueList::AddRelativeDateFilters(TcxCustomGridTableItem* item) {
  const TcxGridDateTimeFilters groups = item->GetDateTimeFilters();
  for (const auto& [group, kind, caption] : kRelativeDateFilters) {
    if (!groups.Contains(group)) continue;
    AddValueItem(vkDateFilter, Ord(kind), false, cxGetLocalizedResString(caption));
  }
  AddValueItem(vkSeparator, Variant::Null(), false, {});
}

void TcxGridFilterValueList::AddFilteringDateRanges(TcxCustomGridTableItem* item) {
  item->InitFilteringDateRanges();
  const TcxGridDateRanges& ranges = item->GetFilteringDateRanges();
  for (int i = 0; i < ranges.GetCount(); ++i) {
    AddDateRangeEntries(*ranges.GetItem(i), item->IgnoresTimeForFiltering());
  }
}

void TcxGridFilterValueList::AddDateRangeEntries(const TcxCustomGridDateRange& range,
                                                 bool ignoreTime) {
  Variant lastPeriod;
  for (int i = GetValuesStartIndex(); i < GetCount(); ++i) {
    const TDateTime date = GetItem(i).ItemValue.ToDateTime();
    if (!range.IncludesDate(date)) continue;
    const Variant period = range.GetFilterValue(date, ignoreTime);
    // Neighbouring dates mostly share their period, which spares a search of the whole list.
    if (VarIsEqual(period, std::exchange(lastPeriod, period))) continue;
    if (FindItemByKindAndValue(vkDateFilter, period) != -1) continue;
    AddValueItem(vkDateFilter, period, false, range.GetDisplayText(date));
    ++i;  // The new entry has pushed the values down.
  }
}

int TcxGridFilterValueList::IndexOfCriteriaItem(const TcxFilterCriteriaItem* condition) const {
  int index = -1;
  if (condition && GetDateOperators().Contains(condition->GetTestKind())) {
    index = FindItemByKindAndValue(vkDateFilter, Ord(condition->GetTestKind()));
  } else if (condition && condition->GetTestKind() == okBetween) {
    index = FindItemByKindAndValue(vkDateFilter, condition->GetOperand());
  }
  return index != -1 ? index : Inherited::IndexOfCriteriaItem(condition);
}

void TcxGridFilterValueList::ApplyFilterValue(TcxCustomGridTableItem* item, int index,
                                              bool addToMRU, bool replace,
                                              TcxFilterCriteriaItemList* parent) {
  const auto [kind, value, text] = GetItem(index);
  TcxGridItemDataBinding& binding = *item->GetDataBinding();
  const Link filter(&GetDataFilter());
  if (kind == vkCustom) {
    // Outside the lock, so that the dialog's Apply button filters at once.
    item->GetGridView()->GetFiltering()->ShowFilterDialog(item);
    return;
  }
  UpdateLock lock(*filter);
  if (kind == vkAll) {
    binding.SetFiltered(false);
    return;
  }
  if (kind == vkBlanks || kind == vkNonBlanks) {
    binding.AddFilterCondition(parent, kind == vkBlanks ? okEqual : okNotEqual, value,
                               cxGetLocalizedResString(cxSFilterBlankCaption), replace);
  } else if (kind == vkValue || kind == vkTop) {
    if (addToMRU) binding.GetFilterMRUValueItems().AddValue(value, text);
    binding.AddFilterCondition(parent, okEqual, value, text, replace);
  } else if (kind == vkUser) {
    item->DoUserFiltering(value, text);
  } else if (kind == vkDateFilter) {
    ApplyDateFilter(item, value, replace, parent);
  }
  if (filter) filter->SetActive(true);
}

void TcxGridFilterValueList::ApplyDateFilter(TcxCustomGridTableItem* item, const Variant& value,
                                             bool replace, TcxFilterCriteriaItemList* parent) {
  TcxGridItemDataBinding& binding = *item->GetDataBinding();
  if (value.IsArray()) {
    binding.AddFilterCondition(parent, okBetween, value, FormatBetweenText(value, item), replace);
    return;
  }
  for (const TcxFilterOperatorKind kind : GetDateOperators()) {
    if (!VarIsEqual(value, Ord(kind))) continue;
    binding.AddFilterCondition(parent, kind, Variant::Null(), {}, replace);
    return;
  }
}

std::wstring TcxGridFilterValueList::FormatBetweenText(const Variant& bounds,
                                                       TcxCustomGridTableItem* item) {
  const TcxCustomEditProperties* properties = item->GetProperties();
  return properties->GetDisplayText(bounds[bounds.LowBound()]) + L';' +
         properties->GetDisplayText(bounds[bounds.HighBound()]);
}

bool TcxGridFilterMRUValueItem::Equals(const TcxMRUItem& other) const {
  return VarIsEqual(Value, static_cast<const TcxGridFilterMRUValueItem&>(other).Value);
}

TROVANA_DEFINE_CLASS(TcxGridFilterMRUValueItems)

TcxGridFilterMRUValueItem& TcxGridFilterMRUValueItems::GetItem(int index) const {
  return static_cast<TcxGridFilterMRUValueItem&>(TcxMRUItems::GetItem(index));
}

void TcxGridFilterMRUValueItems::AddValue(const Variant& value, const std::wstring& displayText) {
  AddOrPromote(std::make_unique<TcxGridFilterMRUValueItem>(value, displayText));
}

void TcxGridFilterMRUValueItems::AddToValueList(TcxFilterValueList& valueList) const {
  for (int i = 0; i < GetCount(); ++i) {
    valueList.AddValueItem(vkTop, GetItem(i).Value, false, GetItem(i).DisplayText);
  }
}

}  // namespace trovana::ui
