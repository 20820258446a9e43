#include "trovana/ui/grid/records/data/data_controller.h"

#include <cstdint>
#include <utility>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/ui/data/details/relations.h"
#include "trovana/ui/data/rows/sorting_field_list.h"
#include "trovana/ui/data/summary/summary_item.h"
#include "trovana/ui/foundation/base/streams.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/data/sorting_by_summary_engine.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/view/default_values_provider.h"

namespace trovana::ui {
namespace {

// "Data" begins with the length of the records' stream, as a 32-bit signed integer.
constexpr int kDataLengthSize = 4;

TcxGridDataOperation OperationOf(TcxDataComparePurpose purpose) {
  return purpose == dcpGrouping ? TcxGridDataOperation::kGrouping : TcxGridDataOperation::kSorting;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxGridDataController)

void TcxGridDataController::Publish(PropertyTable<Self>& table) {
  table.Expose({"Filter",
                "Options",
                "Summary",
                "OnAfterCancel",
                "OnAfterDelete",
                "OnAfterInsert",
                "OnAfterPost",
                "OnBeforeCancel",
                "OnBeforeDelete",
                "OnBeforeInsert",
                "OnBeforePost",
                "OnNewRecord",
                "OnCompare",
                "OnDataChanged",
                "OnDetailCollapsing",
                "OnDetailCollapsed",
                "OnDetailExpanding",
                "OnDetailExpanded",
                "OnFilterRecord",
                "OnGroupingChanged",
                "OnRecordChanged",
                "OnSortingChanged"});
}

TcxCustomGridTableView* TcxGridDataController::GetGridView() const {
  return dynamic_cast<TcxCustomGridTableView*>(GetOwner());
}

// A grid frees the views that it stores when it goes, so from its first step on they are on their
// way out too, and nothing is rebuilt, sorted or reported for them. A view that another grid
// stores goes back to that grid, and stays.
bool TcxGridDataController::IsOwnerDestroying() const {
  if (Inherited::IsOwnerDestroying()) return true;
  const TcxCustomGridTableView* view = GetGridView();
  const TcxCustomGrid* grid = view ? view->GetControl() : nullptr;
  if (!grid || !grid->IsDestroying()) return false;
  const TcxCustomGrid* storage = view->GetStorageControl();
  return !storage || storage == grid;
}

void TcxGridDataController::AssignData(const TcxCustomDataController& source) {
  TMemoryStream stream;
  source.SaveToStream(stream);
  stream.SetPosition(0);
  LoadFromStream(stream);
}

// IcxGridItemServices

ClassRef<TcxGridItemDataBinding> TcxGridDataController::GetItemDataBindingClass() const {
  return ClassOf<TcxGridItemDataBinding>();
}

ClassRef<TcxCustomEditDefaultValuesProvider> TcxGridDataController::GetDefaultValuesProviderClass()
    const {
  return ClassOf<TcxGridDefaultValuesProvider>();
}

bool TcxGridDataController::IsFocusOnFirstRecord() {
  return GetGridView()->GetController()->IsFirstRecordFocused();
}

bool TcxGridDataController::IsFocusOnLastRecord() {
  return GetGridView()->GetController()->IsLastRecordFocused();
}

// The records in the form

void TcxGridDataController::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  if (IsProviderMode()) return;
  filer.DefineBinaryProperty(
      L"Data", [this](TStream& stream) { ReadData(stream); },
      [this](TStream& stream) { WriteData(stream); }, HasData(filer.GetAncestor()));
}

bool TcxGridDataController::HasData(const TPersistent* ancestor) const {
  if (!ancestor) return GetRecordCount() != 0;
  const auto* other = As<TcxCustomDataController>(ancestor);
  TMemoryStream mine;
  TMemoryStream theirs;
  SaveToStream(mine);
  other->SaveToStream(theirs);
  return !cxMemoryStreamsEqual(mine, theirs);
}

void TcxGridDataController::WriteData(TStream& stream) const {
  TMemoryStream records;
  SaveToStream(records);
  const auto size = static_cast<int32_t>(records.GetSize());
  stream.WriteBuffer(&size, kDataLengthSize);
  records.SetPosition(0);
  stream.CopyFrom(records, size);
}

void TcxGridDataController::ReadData(TStream& stream) {
  int32_t size = 0;
  stream.ReadBuffer(&size, kDataLengthSize);
  // A length that the stream cannot hold is refused before anything is made of it.
  if (size < 0 || size > stream.GetSize() - stream.GetPosition()) {
    throw EReadError(L"Invalid stream format");
  }
  if (FLoadedData) {
    FLoadedData->Clear();
  } else {
    FLoadedData = std::make_unique<TMemoryStream>();
  }
  if (size > 0) FLoadedData->CopyFrom(stream, size);
  FLoadedData->SetPosition(0);
}

void TcxGridDataController::Loaded() {
  Inherited::Loaded();
  if (!FLoadedData) return;
  const std::unique_ptr<TMemoryStream> data = std::move(FLoadedData);
  LoadFromStream(*data);
}

// What the view decides

void TcxGridDataController::BeginCompleteUpdate() {
  GetGridView()->BeginUpdate();
  Inherited::BeginCompleteUpdate();
}

void TcxGridDataController::EndCompleteUpdate() {
  Inherited::EndCompleteUpdate();
  GetGridView()->EndUpdate();
}

TObject* TcxGridDataController::GetItem(int itemIndex) const {
  return GetGridView()->GetItem(itemIndex);
}

int TcxGridDataController::GetItemID(const TObject* item) const {
  const auto* tableItem = dynamic_cast<const TcxCustomGridTableItem*>(item);
  return tableItem ? tableItem->GetID() : -1;
}

bool TcxGridDataController::FocusItem(int itemIndex) {
  Inherited::FocusItem(itemIndex);
  return GetGridView()->FocusItemEditor(itemIndex);
}

bool TcxGridDataController::GetItemSortByDisplayText(int itemIndex, bool byDefault) const {
  return GetGridView()->GetItem(itemIndex)->IsSortByDisplayText(byDefault);
}

// This answers which form of the value an editor works on, text or value; it is no permission.
TcxDataEditValueSource TcxGridDataController::GetItemValueSource(int itemIndex) const {
  const TcxCustomGridTableItem* item = GetGridView()->GetItem(itemIndex);
  return TcxCustomGridTableItem::ValueSourceOf(item->GetProperties(), true);
}

void TcxGridDataController::UpdateEditorValue() {
  Inherited::UpdateEditorValue();
  GetGridView()->UpdateEditingValue();
}

std::wstring TcxGridDataController::GetDisplayText(int recordIndex, int itemIndex) const {
  std::wstring text;
  TcxCustomGridTableView* view = GetGridView();
  const TcxCustomGridTableViewData* viewData = view->GetViewData();
  // The item's properties handler may free the item, or the view with this controller; the text
  // of what has gone is empty.
  const TcxGridListenerLink alive(view);
  const Link<TcxCustomGridTableItem> item(view->GetItem(itemIndex));
  auto made = viewData ? viewData->GetPropertiesDisplayText(recordIndex, itemIndex) : std::nullopt;
  if (!alive || !item) return text;
  if (made) {
    text = std::move(*made);
  } else {
    text = Inherited::GetDisplayText(recordIndex, itemIndex);
  }
  item->DoGetDataText(recordIndex, text);
  return text;
}

int TcxGridDataController::CompareByField(int recordIndex1, int recordIndex2,
                                          const TcxCustomDataField& field,
                                          TcxDataComparePurpose purpose) {
  const TcxGridDataOperation operation = OperationOf(purpose);
  const TcxCustomGridTableViewData* viewData = nullptr;
  if (purpose != dcpLocating && ComparesDateRanges(field, operation)) {
    viewData = GetGridView()->GetViewData();
  }
  if (!viewData) return Inherited::CompareByField(recordIndex1, recordIndex2, field, purpose);
  // A display text's handler may free the field, or the view with its controller and fields.
  const KeepAlive fieldKept(&field);
  const Variant value1 = GetComparisonValue(recordIndex1, field);
  if (fieldKept.IsFreed()) return 0;
  const Variant value2 = GetComparisonValue(recordIndex2, field);
  if (fieldKept.IsFreed()) return 0;
  return viewData->CompareDateRangeValues(field, value1, value2, operation);
}

bool TcxGridDataController::ComparesDateRanges(const TcxCustomDataField& field,
                                               TcxGridDataOperation operation) const {
  for (const DateRangeComparison& decided : FPassDateRanges) {
    if (decided.Field != &field) continue;
    return operation == TcxGridDataOperation::kGrouping ? decided.WhenGrouping
                                                        : decided.WhenSorting;
  }
  const TcxCustomGridTableViewData* viewData = GetGridView()->GetViewData();
  return viewData && viewData->IsDateRangeComparison(field, operation);
}

// Asking the view data costs more than many a comparison, and its answer holds for the whole pass.
void TcxGridDataController::BeginComparisonPass(const TcxSortingFieldList& fields) {
  std::vector<DateRangeComparison> decided;
  for (const TcxSortingFieldInfo& entry : fields) {
    decided.push_back({entry.Field,
                       ComparesDateRanges(*entry.Field, TcxGridDataOperation::kSorting),
                       ComparesDateRanges(*entry.Field, TcxGridDataOperation::kGrouping)});
  }
  // A pass within a pass leaves the outer one to ask afresh.
  FPassDateRanges = std::move(decided);
}

void TcxGridDataController::EndComparisonPass() noexcept { FPassDateRanges.clear(); }

Variant TcxGridDataController::GetFilterDataValue(int recordIndex,
                                                  const TcxCustomDataField& field) const {
  Variant value = Inherited::GetFilterDataValue(recordIndex, field);
  const auto* item = dynamic_cast<const TcxCustomGridTableItem*>(field.GetItem());
  const TcxCustomGridTableViewData* viewData = GetGridView()->GetViewData();
  if (!item || !viewData || !item->IgnoresTimeForFiltering()) return value;
  return viewData->GetDateRangeValue(*item, value, TcxGridDataOperation::kFiltering);
}

std::wstring TcxGridDataController::GetFilterDisplayText(int recordIndex, int itemIndex) const {
  const TcxCustomGridTableView* view = GetGridView();
  if (!view->GetViewData() || !view->GetItem(itemIndex)->IgnoresTimeForFiltering()) {
    return Inherited::GetFilterDisplayText(recordIndex, itemIndex);
  }
  return view->GetViewData()->GetDateRangeDisplayText(recordIndex, itemIndex,
                                                      TcxGridDataOperation::kFiltering);
}

std::wstring TcxGridDataController::GetItemFilterCaption(const TObject* item) const {
  const auto* tableItem = dynamic_cast<const TcxCustomGridTableItem*>(item);
  return tableItem ? tableItem->GetFilterCaption() : std::wstring();
}

TcxCustomDataController* TcxGridDataController::GetDetailDataControllerByLinkObject(
    TObject* linkObject) const {
  auto* view = dynamic_cast<TcxCustomGridView*>(linkObject);
  return view ? view->GetDataController() : nullptr;
}

ClassRef<TcxSortingBySummaryEngine> TcxGridDataController::GetSortingBySummaryEngineClass() const {
  const TcxCustomGridTableView* view = GetGridView();
  const TcxCustomGridTableViewData* viewData = view ? view->GetViewData() : nullptr;
  return viewData ? viewData->GetSortingBySummaryEngineClass()
                  : Inherited::GetSortingBySummaryEngineClass();
}

ClassRef<TcxDataSummaryGroupItemLink> TcxGridDataController::GetSummaryGroupItemLinkClass() const {
  const TcxCustomGridTableView* view = GetGridView();
  ClassRef<TcxDataSummaryGroupItemLink> named;
  if (view) named = view->GetSummaryGroupItemLinkClass();
  return named ? named : Inherited::GetSummaryGroupItemLinkClass();
}

ClassRef<TcxDataSummaryItem> TcxGridDataController::GetSummaryItemClass() const {
  const TcxCustomGridTableView* view = GetGridView();
  ClassRef<TcxDataSummaryItem> named;
  if (view) named = view->GetSummaryItemClass();
  return named ? named : Inherited::GetSummaryItemClass();
}

bool TcxGridDataController::CanSelectRow(int rowIndex) {
  return GetGridView()->DoCanSelectRecord(rowIndex);
}

void TcxGridDataController::DoValueTypeClassChanged(int itemIndex) {
  Inherited::DoValueTypeClassChanged(itemIndex);
  GetGridView()->ItemValueTypeClassChanged(itemIndex);
}

void TcxGridDataController::FilterChanged() {
  // Refiltering moves the focus, and a handler of that may free the view and this with it.
  const Link<TcxGridDataController> alive(this);
  Inherited::FilterChanged();
  if (!alive) return;
  if (TcxCustomGridTableView* view = GetGridView()) view->FilterChanged();
}

Owned<TObject> TcxGridDataController::CreateDetailLinkObject(TcxCustomDataRelation* relation,
                                                             int masterRecordIndex) {
  auto* level = dynamic_cast<TcxGridLevel*>(relation->GetItem());
  if (!level) return nullptr;
  return level->CreateDetailView(relation, masterRecordIndex);
}

int TcxGridDataController::GetDefaultActiveRelationIndex() const {
  return GetGridView()->GetInitialDetailIndex();
}

}  // namespace trovana::ui
