#include "trovana/ui/grid/records/data/table_view_data.h"

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/editors/formats/date_arithmetic.h"
#include "trovana/ui/grid/records/data/date_ranges.h"
#include "trovana/ui/grid/records/data/filter_value_list.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/view_infos/table_view_info.h"

namespace trovana::ui {
namespace {

// The date whose range is looked up: with its time only where some range needs the time.
TDateTime RangeDate(const TcxCustomGridTableItem& item, const Variant& value) {
  const TDateTime date = value.ToDateTime();
  return item.GetGroupingDateRanges().AnyUsesTimeOfDay() ? date : ExtractDatePart(date);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomGridTableViewData)

TcxCustomGridTableView* TcxCustomGridTableViewData::GetGridView() const {
  return static_cast<TcxCustomGridTableView*>(Inherited::GetGridView());
}

TcxCustomGridTableController* TcxCustomGridTableViewData::GetController() const {
  return GetGridView()->GetController();
}

TcxCustomGridTableViewInfo* TcxCustomGridTableViewData::GetViewInfo() const {
  return GetGridView()->GetViewInfo();
}

void TcxCustomGridTableViewData::Destroy() {
  FNewItemRecord = nullptr;
  DestroyRecords();
  Inherited::Destroy();
}

// Records

TcxCustomGridRecord* TcxCustomGridTableViewData::RecordAt(int index) {
  if (!HasRecordAt(index)) return nullptr;
  if (auto found = FRecords.find(index); found != FRecords.end()) return found->second.get();
  return CreateRecord(index);
}

TcxCustomGridRecord* TcxCustomGridTableViewData::CreateRecord(int index) {
  const TcxDataRowInfo rowInfo = GetDataController()->GetRowInfo(index);
  Owned<TcxCustomGridRecord> record = GetRecordClass(rowInfo).New(this, index, rowInfo);
  TcxCustomGridRecord* result = record.get();
  FRecords[index] = std::move(record);
  return result;
}

void TcxCustomGridTableViewData::DestroyRecords() {
  // A record's destruction must not find itself in the list.
  auto records = std::move(FRecords);
  FRecords.clear();
  records.clear();
}

TcxCustomGridRecord* TcxCustomGridTableViewData::GetRecordByRecordIndex(int recordIndex) {
  TcxCustomDataController* dataController = GetDataController();
  if (FNewItemRecord && recordIndex == dataController->GetNewItemRecordIndex()) {
    return FNewItemRecord.get();
  }
  if (recordIndex < 0 || recordIndex >= dataController->GetRecordCount()) return nullptr;
  if (GetGridView()->IsUpdateLocked() || !dataController->IsRowInfoStable()) {
    for (const auto& [index, record] : FRecords) {
      if (record->GetRecordIndex() == recordIndex && record->IsData()) return record.get();
    }
  }
  return RecordAt(dataController->GetRowIndexByRecordIndex(recordIndex, false));
}

TcxCustomGridRecord* TcxCustomGridTableViewData::RecordOfKind(TcxGridRecordKind kind, int index) {
  switch (kind) {
    case rkData:
      return RecordAt(index);
    case rkNewItem:
      return FNewItemRecord.get();
    default:
      return nullptr;
  }
}

TcxGridRecordKind TcxCustomGridTableViewData::KindOfRecord(
    const TcxCustomGridRecord* record) const {
  return record && record == FNewItemRecord.get() ? rkNewItem : rkData;
}

void TcxCustomGridTableViewData::UpdateEditingRecord() {
  TcxCustomDataController* dataController = GetDataController();
  FEditingRecord = dataController->IsEditing()
                       ? GetRecordByRecordIndex(dataController->GetEditingRecordIndex())
                       : nullptr;
}

void TcxCustomGridTableViewData::CheckNewItemRecord() {
  if (!HasNewItemRecord()) {
    FNewItemRecord = nullptr;
    return;
  }
  if (FNewItemRecord) return;
  FNewItemRecord = GetNewItemRecordClass().New(this, -1, TcxDataRowInfo{});
  FNewItemRecord->RefreshRecordInfo();
}

void TcxCustomGridTableViewData::Refresh(int recordCount) {
  FNewItemRecord = nullptr;
  CheckNewItemRecord();
  DestroyRecords();
  FRecordCount = recordCount;
  UpdateEditingRecord();
  TcxCustomGridTableView* view = GetGridView();
  // A handler may make the records anew while the view is laid out, as a summary's text handler
  // that frees its item does: the rows laid out so far have lost theirs.
  if (TcxCustomGridViewInfo* viewInfo = view->GetViewInfo();
      viewInfo && viewInfo->IsCalculating()) {
    return viewInfo->RecalculateWhenDone();
  }
  view->SizeChanged(view->IsPattern(), false);
}

void TcxCustomGridTableViewData::RefreshRecords() {
  for (const auto& [index, record] : FRecords) record->RefreshRecordInfo();
  if (FNewItemRecord) FNewItemRecord->RefreshRecordInfo();
  UpdateEditingRecord();
}

// Expanding every record. The row list follows only when the lock ends, so the records keep
// standing for the rows that they had.

void TcxCustomGridTableViewData::CollapseAll(bool recurse) {
  const UpdateLock<TcxCustomGridView> lock(*GetGridView());
  for (int index = GetRecordCount() - 1; index >= 0; --index) {
    if (TcxCustomGridRecord* record = RecordAt(index)) record->CollapseRecord(recurse);
  }
}

void TcxCustomGridTableViewData::ExpandAll(bool recurse) {
  const UpdateLock<TcxCustomGridView> lock(*GetGridView());
  // A handler of a record's expanding may free the grid, and this view with it.
  const Link<TcxCustomGridTableViewData> alive(this);
  const int count = GetRecordCount();
  for (int index = 0; index < count && alive; ++index) {
    if (TcxCustomGridRecord* record = RecordAt(index)) record->ExpandRecord(recurse);
  }
}

// Filtering

TcxFilterCriteriaItem* TcxCustomGridTableViewData::AddItemFilterCondition(
    TcxFilterCriteriaItemList* parent, TcxCustomGridTableItem* item, TcxFilterOperatorKind kind,
    const Variant& value, std::wstring displayText, bool replace) {
  if (displayText.empty() && !value.IsNull() && !value.IsArray()) displayText = value.ToString();
  // The handler may free the grid; then there is no condition to add.
  const Link<TcxCustomGridTableViewData> alive(this);
  item->DoGetFilterDisplayText(value, displayText);
  if (!alive) return nullptr;
  TcxDataFilterCriteria& filter = GetDataController()->GetFilter();
  if (replace) filter.RemoveItemsByItemLink(item);
  if (!parent) parent = filter.GetRootList();
  return parent->AddCriteriaItem(item, kind, value, displayText);
}

ClassRef<TcxGridFilterValueList> TcxCustomGridTableViewData::GetFilterValueListClass() const {
  return ClassOf<TcxGridFilterValueList>();
}

Owned<TcxGridFilterValueList> TcxCustomGridTableViewData::CreateFilterValueList() const {
  return GetFilterValueListClass().New(&GetDataController()->GetFilter());
}

// Texts and date ranges

std::optional<std::wstring> TcxCustomGridTableViewData::GetPropertiesDisplayText(
    int recordIndex, int itemIndex, std::optional<TcxGridDataOperation> operation) const {
  TcxCustomGridTableItem* item = GetGridView()->GetItem(itemIndex);
  // The item's properties handler may free the item, or the view with these data.
  const TcxGridListenerLink alive(GetGridView());
  TcxCustomEditProperties* properties = item->GetPropertiesForRecordIndex(recordIndex);
  if (!alive || !properties) return std::nullopt;
  if (!operation && TcxCustomGridTableItem::ValueSourceOf(properties, false) != evsValue) {
    return std::nullopt;
  }
  Variant value = GetDataController()->GetValue(recordIndex, itemIndex);
  if (operation) value = GetDateRangeValue(*item, value, *operation);
  return properties->GetDisplayText(value);
}

bool TcxCustomGridTableViewData::IsDateRangeItem(const TcxCustomGridTableItem& item,
                                                 TcxGridDataOperation operation) const {
  switch (operation) {
    case TcxGridDataOperation::kGrouping:
      return item.UsesGroupingDateRanges(false);
    case TcxGridDataOperation::kFiltering:
      return item.IgnoresTimeForFiltering();
    default:
      return false;
  }
}

bool TcxCustomGridTableViewData::IsDateRangeComparison(const TcxCustomDataField& field,
                                                       TcxGridDataOperation operation) const {
  const auto* item = dynamic_cast<const TcxCustomGridTableItem*>(field.GetItem());
  if (!item || operation == TcxGridDataOperation::kFiltering) return false;
  if (!IsDateRangeItem(*item, TcxGridDataOperation::kGrouping)) return false;
  if (operation == TcxGridDataOperation::kGrouping) return true;
  const int groupIndex = item->GetGroupIndex();
  if (groupIndex == -1) return false;
  const bool isLastGrouped = groupIndex == GetGridView()->GetGroupedItemCount() - 1;
  return !isLastGrouped || item->GetGroupingDateRanges().AnySortsByTimeOfDay();
}

Variant TcxCustomGridTableViewData::GetDateRangeValue(const TcxCustomGridTableItem& item,
                                                      const Variant& value,
                                                      TcxGridDataOperation operation) const {
  if (value.IsNullOrEmpty()) return Variant::Null();
  if (operation == TcxGridDataOperation::kFiltering) {
    return Variant::Date(ExtractDatePart(value.ToDateTime()));
  }
  const TDateTime date = RangeDate(item, value);
  const TcxCustomGridDateRange* range = item.GetGroupingDateRanges().GetRangeByDate(date);
  if (!range) return Variant::Date(date);
  return operation == TcxGridDataOperation::kGrouping ? range->GetGroupValue(date)
                                                      : range->GetSortValue(date);
}

std::wstring TcxCustomGridTableViewData::GetDateRangeDisplayText(
    int recordIndex, int itemIndex, TcxGridDataOperation operation) const {
  std::wstring text;
  if (operation == TcxGridDataOperation::kGrouping) {
    const TcxCustomGridTableItem* item = GetGridView()->GetItem(itemIndex);
    const Variant value = GetDataController()->GetValue(recordIndex, itemIndex);
    if (!value.IsNullOrEmpty()) {
      const TDateTime date = RangeDate(*item, value);
      if (const auto* range = item->GetGroupingDateRanges().GetRangeByDate(date)) {
        text = range->GetDisplayText(date);
      }
    }
  }
  if (text.empty()) {
    if (auto made = GetPropertiesDisplayText(recordIndex, itemIndex, operation)) {
      text = std::move(*made);
    }
  }
  return text;
}

int TcxCustomGridTableViewData::CompareDateRangeValues(const TcxCustomDataField& field,
                                                       const Variant& value1, const Variant& value2,
                                                       TcxGridDataOperation operation) const {
  const auto& item = *static_cast<const TcxCustomGridTableItem*>(field.GetItem());
  return VarCompareWithArrays(GetDateRangeValue(item, value1, operation),
                              GetDateRangeValue(item, value2, operation));
}

}  // namespace trovana::ui
