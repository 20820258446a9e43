// The data controller's entry points for editing and deleting, and its new item row.
#include <algorithm>

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/storage/data_storage.h"

namespace trovana::ui {

TcxDataEditState TcxCustomDataController::GetEditState() const {
  if (!FProvider->IsEditing()) return {};
  TcxDataEditState state = FProvider->IsInserting() ? desInserting : desEditing;
  state.Put(desChanging, FProvider->IsChanging());
  state.Put(desModified, FProvider->IsModified());
  return state;
}

TcxDataEditOperations TcxCustomDataController::GetAllowedEditOperations() const {
  TcxDataEditOperations operations;
  operations.Put(deoAppend, FProvider->CanAppend());
  operations.Put(deoDelete, FProvider->CanDelete());
  operations.Put(deoEdit, FProvider->CanModify());
  operations.Put(deoInsert, FProvider->CanInsert());
  operations.Put(deoInplaceEdit, !FProvider->IsKeepingEdit() || FProvider->IsGridBuffered());
  return operations;
}

bool TcxCustomDataController::IsEditing() const {
  return GetEditState().ContainsAny({desInserting, desEditing}) &&
         FProvider->GetEditingRecordIndex() != kNoRecordIndex;
}

int TcxCustomDataController::GetEditingRecordIndex() const {
  const int recordIndex = FProvider->GetEditingRecordIndex();
  return recordIndex != kNoRecordIndex ? recordIndex : GetFocusedRecordForEditing();
}

int TcxCustomDataController::GetFocusedRecordForEditing() const {
  if (IsNewItemRowActive()) return GetNewItemRecordIndex();
  const int recordIndex = GetFocusedRecordIndex();
  return recordIndex != -1 ? recordIndex : kNoRecordIndex;
}

void TcxCustomDataController::VerifyEditingRecord(int recordIndex) {
  CheckRecordIndex(recordIndex);
}

void TcxCustomDataController::Append() {
  if (FProvider->CanAppend()) FProvider->Append();
}

void TcxCustomDataController::Insert() {
  if (FProvider->CanInsert()) FProvider->Insert();
}

void TcxCustomDataController::Edit() {
  if (FProvider->CanModify()) FProvider->Edit();
}

void TcxCustomDataController::Post(bool force) {
  const TcxDataListenerLink alive(this);
  FCheckFocusAfterFilter = true;
  if (FProvider->IsEditing()) FProvider->Post(force);
  if (alive) FProvider->FInsertedRecordIndex = -1;
}

void TcxCustomDataController::Cancel() {
  if (FInCancel) return;
  const KeepAlive pin(this);
  ScopedValue cancelling(FInCancel, true);
  const int rowIndex = GetFocusedRowIndex();
  if (FProvider->IsEditing()) FProvider->Cancel();
  if (FDestroying || FInfo->IsInCanFocusTest()) return;
  ChangeFocusedRow(std::min(rowIndex, GetRowCount() - 1));
}

void TcxCustomDataController::UpdateData() { FProvider->UpdateDataAndReset(); }

void TcxCustomDataController::PostEditInProgress() {
  if (IsEditing()) Post();
}

void TcxCustomDataController::CancelEditInProgress() {
  if (IsEditing()) Cancel();
}

void TcxCustomDataController::BeforeSorting() { PostEditInProgress(); }

bool TcxCustomDataController::BeforeFocusRecord(int recordIndex) {
  if (recordIndex != FProvider->GetEditingRecordIndex() && !FProvider->IsKeepingEdit()) {
    PostEditInProgress();
  }
  return true;
}

bool TcxCustomDataController::PrepareItemEdit(int itemIndex) {
  if (!GetItemField(itemIndex).HasStorage() || !FProvider->CanModify()) return false;
  return FProvider->BeginEditRecord(GetEditingRecordIndex());
}

Variant TcxCustomDataController::GetEditValue(int itemIndex,
                                              TcxDataEditValueSource /*source*/) const {
  const TcxCustomDataField& field = GetItemField(itemIndex);
  if (IsNewItemRowActive() && !IsEditing()) return Variant::Null();
  return FProvider->GetEditValue(GetEditingRecordIndex(), field);
}

bool TcxCustomDataController::SetEditValue(int itemIndex, const Variant& value,
                                           TcxDataEditValueSource source) {
  if (!PrepareItemEdit(itemIndex)) return false;
  // The owner hears of the new value, and may free this controller.
  const TcxDataListenerLink alive(this);
  if (!FProvider->SetEditValue(GetEditingRecordIndex(), GetItemField(itemIndex), source, value)) {
    return false;
  }
  if (alive && IsImmediatePost()) Post();
  return true;
}

void TcxCustomDataController::DeleteFocused() {
  const int rowIndex = GetFocusedRowIndex();
  if (rowIndex == -1 || !FProvider->CanDelete()) return;
  // A handler of the deletion may free this controller.
  const TcxDataListenerLink alive(this);
  RunDeletion([&] {
    if (!FInfo->IsGroupRow(GetRowInfo(rowIndex))) return DeleteFocusedRecord();
    std::vector<int> recordIndexes;
    FGroups->CollectRecordIndexesOfRow(recordIndexes, rowIndex);
    DeleteRecordList(std::move(recordIndexes));
  });
  if (alive) ClearSelection();
}

void TcxCustomDataController::DeleteSelection() {
  if (GetSelectedCount() == 0 || !FProvider->CanDelete()) return;
  RunDeletion([this] {
    if (IsSingleSelection()) return DeleteFocusedRecord();
    FProvider->DeleteSelection();
  });
}

void TcxCustomDataController::RunDeletion(const std::function<void()>& deletion) {
  FProvider->BeginDelete();
  const TcxDataListenerLink alive(this);
  ScopeExit end([this, &alive] {
    if (alive) FProvider->EndDelete();
  });
  deletion();
}

void TcxCustomDataController::DeleteFocusedRecord() {
  if (FNearestRecordIndex >= std::max(GetFocusedRecordIndex(), 0)) --FNearestRecordIndex;
  FProvider->DeleteFocused();
}

void TcxCustomDataController::DeleteRecordList(std::vector<int> recordIndexes) {
  std::ranges::sort(recordIndexes);
  recordIndexes.erase(std::unique(recordIndexes.begin(), recordIndexes.end()), recordIndexes.end());
  FNearestRecordIndex -= static_cast<int>(
      std::ranges::upper_bound(recordIndexes, FNearestRecordIndex) - recordIndexes.begin());
  FProvider->DeleteRecords(recordIndexes);
}

void TcxCustomDataController::FocusNearestRecord() {
  if (FNearestRecordIndex != -1) {
    if (FNearestRecordIndex < GetRecordCount()) ChangeFocusedRecordIndex(FNearestRecordIndex);
  } else if (GetFocusedRowIndex() == -1 && GetUpdateLockCount() == 0 && GetRowCount() > 0) {
    ChangeFocusedRecordIndex(GetRowInfo(GetRowCount() - 1).RecordIndex);
  }
}

int TcxCustomDataController::GetNewItemRecordIndex() const {
  if (FNewItemRecordIndex == 0) FNewItemRecordIndex = FStorage->AddInternalRecord();
  return FNewItemRecordIndex;
}

bool TcxCustomDataController::IsNewItemRowActive() const {
  return FNewItemRowFocused && FUseNewItemRowForEditing && GetFocusedRecordIndex() == -1;
}

void TcxCustomDataController::SetNewItemRowFocused(bool value) {
  if (value == FNewItemRowFocused) return;
  const TcxDataListenerLink alive(this);
  ChangeNewItemRowFocus(value);
  if (alive && FOptions.Contains(dcoInsertOnNewItemRowFocusing) && IsNewItemRowActive() &&
      !FProvider->IsInserting()) {
    Insert();
  }
}

// Leaving the row posts what was typed into it, and a handler of the post may free this controller.
void TcxCustomDataController::ChangeNewItemRowFocus(bool value) {
  if (value == FNewItemRowFocused) return;
  const TcxDataListenerLink alive(this);
  UpdateLock lock(*this);
  if (value) {
    ChangeFocusedRow(-1);
  } else if (!IsOwnerDestroying()) {
    PostEditInProgress();
  }
  if (!alive) return;
  FInfo->NoteFocusingChanged(true);
  FNewItemRowFocused = value;
}

void TcxCustomDataController::SetUseNewItemRowForEditing(bool value) {
  if (value == FUseNewItemRowForEditing) return;
  const TcxDataListenerLink alive(this);
  CancelEditInProgress();
  if (!alive) return;
  ClearSelection();
  FUseNewItemRowForEditing = value;
  Change(dccData);
}

}  // namespace trovana::ui
