// The data controller's items, and which of them it sorts by.
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/controller/data_error.h"
#include "trovana/ui/data/details/relations.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/search/incremental_search.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/support/data_strings.h"

namespace trovana::ui {

TcxCustomDataField& TcxCustomDataController::GetItemField(int itemIndex) const {
  if (itemIndex < 0 || itemIndex >= FFields->GetItemCount()) {
    RaiseDataControllerError(cxSDataItemIndexError);
  }
  return *FFields->GetItem(itemIndex);
}

TcxCustomDataField* TcxCustomDataController::AddField() {
  return GetFieldClass().New(FFields.get()).release();
}

TcxCustomDataField* TcxCustomDataController::AddInternalField() {
  TcxCustomDataField* field = AddField();
  field->ChangeInternal(true);
  return field;
}

TcxCustomDataField* TcxCustomDataController::AddItem(TObject* item) {
  if (FFields->FindByItem(item)) RaiseDataControllerError(cxSDataItemExistError);
  TcxCustomDataField* field = AddField();
  field->SetItem(item);
  return field;
}

void TcxCustomDataController::RemoveItem(TObject* item) {
  TcxCustomDataField* field = FFields->FindByItem(item);
  if (!field) return;
  UpdateLock lock(*this);
  field->Free();
}

void TcxCustomDataController::FieldRemoved(TcxCustomDataField* field) {
  if (field == FRecordHandlesField) FRecordHandlesField = nullptr;
  if (FRelations) FRelations->RemoveField(field);
  if (FDestroying) return;
  UpdateLock lock(*this);
  FInfo->RemoveField(field);
  FFilterList->RemoveField(field);
  FFilter->RemoveField(field);
  FSummary->UnlinkField(field);
  if (field == FIncrementalFilterField) ResetIncrementalFilter();
  if (field == FSortingBySummaryField) SetSortingBySummaryItemIndex(-1);
  FSearch->RemoveField(field);
}

void TcxCustomDataController::UpdateItemIndexes() {
  for (int i = 0; i < GetItemCount(); ++i) {
    if (TcxCustomDataField* field = FFields->FindByItem(GetItem(i))) field->MoveTo(i);
  }
  Change(dccLayout);
}

std::wstring TcxCustomDataController::GetItemName(const TObject* item) const {
  const auto* component = dynamic_cast<const TComponent*>(item);
  return component ? component->GetName() : std::wstring();
}

TObject* TcxCustomDataController::FindItemByID(int id) const {
  if (id == -1) return nullptr;  // Items that have no id all answer -1.
  for (int i = 0; i < GetItemCount(); ++i) {
    if (GetItemID(GetItem(i)) == id) return GetItem(i);
  }
  return nullptr;
}

TObject* TcxCustomDataController::FindItemByName(std::wstring_view name) const {
  for (int i = 0; i < GetItemCount(); ++i) {
    if (SameText(GetItemName(GetItem(i)), name)) return GetItem(i);
  }
  return nullptr;
}

TObject* TcxCustomDataController::RefindItem(const TObject* item) const {
  return FindItemByID(GetItemID(item));
}

bool TcxCustomDataController::ItemDataChanged(int itemIndex) {
  if (itemIndex != -1 && GetItemSortOrder(itemIndex) == soNone) return false;
  Refresh();
  return true;
}

void TcxCustomDataController::ItemSettingChanged(bool redrawOnly) {
  if (FInfo && !FDestroying) FInfo->NoteItemChanged(redrawOnly);
}

TcxValueTypeClass TcxCustomDataController::GetItemValueTypeClass(int itemIndex) const {
  return GetItemField(itemIndex).ResolveValueTypeClass();
}

void TcxCustomDataController::ChangeValueTypeClass(int itemIndex, TcxValueTypeClass valueType) {
  if (valueType == GetItemValueTypeClass(itemIndex)) return;
  {
    UpdateLock lock(*this);
    TcxCustomDataField& field = GetItemField(itemIndex);
    field.ChangeValueTypeClass(valueType);
    if (IsProviderMode()) StructureChanged();
    FieldValuesDiscarded(field);
  }
  DoValueTypeClassChanged(itemIndex);
}

bool TcxCustomDataController::GetItemKeepsText(int itemIndex) const {
  return GetItemField(itemIndex).ResolveKeepsTexts();
}

bool TcxCustomDataController::GetItemKeepsTextForEditing(int itemIndex) const {
  return GetItemKeepsText(itemIndex);
}

void TcxCustomDataController::SetItemKeepsText(int itemIndex, bool value) {
  if (value == GetItemKeepsText(itemIndex)) return;
  UpdateLock lock(*this);
  TcxCustomDataField& field = GetItemField(itemIndex);
  field.SetKeepsTexts(value);
  FieldValuesDiscarded(field);
}

// The filter and the summaries must not go on showing what the lost values gave.
void TcxCustomDataController::FieldValuesDiscarded(TcxCustomDataField& field) {
  FInfo->FieldChanged(&field);
  if (GetRecordCount() == 0) return;
  FInfo->NoteChanges(dcicSummary);
  if (FFilter->FindConditionByLink(&field) || &field == FIncrementalFilterField) Refresh();
}

bool TcxCustomDataController::GetItemByText(int itemIndex) const {
  return GetItemField(itemIndex).GetByText();
}

void TcxCustomDataController::SetItemByText(int itemIndex, bool value) {
  TcxCustomDataField& field = GetItemField(itemIndex);
  if (value == GetItemByText(itemIndex)) return;
  field.SetByText(value);
  FInfo->FieldChanged(&field);
}

TcxDataSortOrder TcxCustomDataController::GetItemSortOrder(int itemIndex) const {
  const TcxCustomDataField* field = &GetItemField(itemIndex);
  const TcxDataSortOrder order = FInfo->GetSortingFieldList().GetFieldSortOrder(field);
  return order != soNone ? order : FInfo->GetGroupingFieldList().GetFieldSortOrder(field);
}

void TcxCustomDataController::SetItemSortOrder(int itemIndex, TcxDataSortOrder order) {
  TcxCustomDataField* field = &GetItemField(itemIndex);
  if (order == FInfo->GetSortingFieldList().GetFieldSortOrder(field)) return;
  // The post of the edit in progress may free the controller, or the item with its field.
  const TcxDataListenerLink alive(this);
  const Link<TcxCustomDataField> fieldAlive(field);
  NotifySortingChanging();
  if (alive && fieldAlive) FInfo->SetFieldSortOrder(field, order);
}

int TcxCustomDataController::GetItemSortingIndex(int itemIndex) const {
  return FInfo->GetSortingFieldList().FindField(&GetItemField(itemIndex));
}

void TcxCustomDataController::SetItemSortingIndex(int itemIndex, int position) {
  const int oldPosition = GetItemSortingIndex(itemIndex);
  if (position == oldPosition) return;
  UpdateLock lock(*this);
  TcxCustomDataField* field = &GetItemField(itemIndex);
  const TcxDataSortOrder order = GetItemSortOrder(itemIndex);
  const bool grouped = FInfo->GetGroupingFieldList().FindField(field) != -1;
  // No position means no sorting, except for a descending group, which would turn ascending.
  if (position < 0 && (!grouped || order == soAscending))
    return SetItemSortOrder(itemIndex, soNone);
  if (order == soNone) return;
  const TcxDataListenerLink alive(this);
  if (oldPosition == -1) SetItemSortOrder(itemIndex, order);
  if (alive) FInfo->MoveSortingEntry(field, position);
}

int TcxCustomDataController::GetSortingItemCount() const {
  return FInfo->GetSortingFieldList().GetCount();
}

int TcxCustomDataController::GetSortingItemIndex(int position) const {
  return FInfo->GetSortingFieldList().GetSortInfo(position).Field->GetIndex();
}

void TcxCustomDataController::ClearSorting(bool keepGroupedItems) {
  FInfo->RemoveSorting(keepGroupedItems);
}

int TcxCustomDataController::GetSortingBySummaryItemIndex() const {
  return FSortingBySummaryField ? FSortingBySummaryField->GetIndex() : -1;
}

void TcxCustomDataController::SetSortingBySummaryItemIndex(int itemIndex) {
  TcxCustomDataField* field = itemIndex == -1 ? nullptr : &GetItemField(itemIndex);
  if (field == FSortingBySummaryField) return;
  FSortingBySummaryField = field;
  NotifySortingBySummaryChanged();
}

}  // namespace trovana::ui
