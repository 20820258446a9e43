// The provider's edit state: editing, inserting, posting, cancelling and deleting.
#include <algorithm>

#include "trovana/platform/core/lists.h"
#include "trovana/ui/data/controller/complete_update_lock.h"
#include "trovana/ui/data/controller/data_error.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/storage/data_storage.h"
#include "trovana/ui/data/support/data_strings.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {

bool TcxCustomDataProvider::CanDelete() const {
  return FController->GetDataControllerInfo().GetRecordListCount() > 0;
}

void TcxCustomDataProvider::DoEdit() {
  // Starting again would overwrite the saved values.
  if (IsEditing()) return;
  if (FController->IsNewItemRowActive()) return Insert();
  const int recordIndex = FController->GetEditingRecordIndex();
  if (recordIndex == kNoRecordIndex) return;
  FController->VerifyEditingRecord(recordIndex);
  if (FSource) Source().RecordNotice(recordIndex);
  if (!IsKeepingEdit() || FController->NeedsSavedRecord()) FillSavedRecord(recordIndex);
  FEditingRecordIndex = recordIndex;
  RememberNeighbours();
  FController->Change(dccUpdateRecord);
}

// The neighbour is taken from the record list: the next row may be a group row that stands for the
// edited record itself or, where groups are ordered by summary, for one that sorts elsewhere.
void TcxCustomDataProvider::RememberNeighbours() {
  const TcxCustomDataControllerInfo& rows = FController->GetDataControllerInfo();
  const int position = rows.GetRecordListPosition(FEditingRecordIndex);
  if (position == -1) return;
  const bool isLast = position == rows.GetRecordListCount() - 1;
  const int neighbour = rows.GetRecordIndexAt(isLast ? std::max(position - 1, 0) : position + 1);
  if (neighbour >= FController->GetRecordCount()) return;
  (isLast ? FPrevNeighbour : FNextNeighbour) = neighbour;
}

void TcxCustomDataProvider::RecordInserted(int recordIndex) {
  for (int* index : {&FEditingRecordIndex, &FPrevNeighbour, &FNextNeighbour}) {
    if (*index >= recordIndex) ++*index;
  }
}

void TcxCustomDataProvider::RecordsDeleted(int firstRecordIndex, int count) {
  if (FEditingRecordIndex >= firstRecordIndex) return ResetEditing();
  for (int* index : {&FPrevNeighbour, &FNextNeighbour}) {
    if (*index < firstRecordIndex) continue;
    *index = *index >= firstRecordIndex + count ? *index - count : kNoRecordIndex;
  }
}

void TcxCustomDataProvider::DoInsert(bool append) {
  // Posting the edit in progress, the events, and the owner's hearing of the new record and of the
  // focus, may free the controller and this provider with it.
  const Link<TcxCustomDataProvider> alive(this);
  if (!IsKeepingEdit()) {
    const bool touched = IsChanging() || IsModified();
    if (IsInserting() && !touched) return;
    if (IsChanging()) UpdateDataAndReset();
    if (alive && IsEditing() && touched) Post(false);
    if (!alive) return;
  }
  FController->DoBeforeInsert();
  if (!alive) return;
  {
    UpdateLock lock(*FController);
    ResetEditing();
    const int templateIndex = GetInsertTemplate(append);
    const std::vector<Variant> groupValues = FController->GetGroupValues(templateIndex);
    StartInsert(append, templateIndex);
    if (!IsEditing()) return;
    // The record exists now: should a handler of the new record fail, the insert is still in
    // progress, and cancelling it takes the record away.
    ScopeExit markInserting([this, &alive] {
      if (!alive) return;
      ResetChanging();
      FInserting = true;
    });
    AssignNewRecordValues(FEditingRecordIndex, groupValues);
  }
  if (!alive) return;
  if (FEditingRecordIndex >= 0) FController->ChangeFocusedRecordIndex(FEditingRecordIndex);
  if (alive) FController->DoAfterInsert();
}

// The record whose groups the new one joins, or -1.
int TcxCustomDataProvider::GetInsertTemplate(bool append) const {
  const TcxCustomDataControllerInfo& rows = FController->GetDataControllerInfo();
  const int listed = rows.GetRecordListCount();
  if (listed == 0) return -1;
  const bool usesNewItemRow = FController->GetUseNewItemRowForEditing();
  int recordIndex = FController->GetFocusedRecordIndex();
  if (append && !usesNewItemRow) {
    recordIndex = rows.GetRecordIndexAt(listed - 1);
  } else if (recordIndex == -1) {
    recordIndex = usesNewItemRow ? rows.GetRowInfo(0).RecordIndex : 0;
  }
  return recordIndex < FController->GetRecordCount() ? recordIndex : -1;
}

void TcxCustomDataProvider::StartInsert(bool append, int templateIndex) {
  if (FController->GetUseNewItemRowForEditing()) {
    FController->ChangeNewItemRowFocus(true);
    FEditingRecordIndex = FController->GetNewItemRecordIndex();
    FController->Change(dccUpdateRecord);
    return;
  }
  if (!append) FController->ClearSelection();
  const int recordIndex =
      append ? FController->AppendRecord() : FController->InsertRecord(std::max(templateIndex, 0));
  if (recordIndex == -1) return;
  FEditingRecordIndex = recordIndex;
  if (templateIndex == -1) return;
  if (templateIndex >= recordIndex) ++templateIndex;
  (append ? FPrevNeighbour : FNextNeighbour) = templateIndex;
}

void TcxCustomDataProvider::AssignNewRecordValues(int recordIndex,
                                                  const std::vector<Variant>& groupValues) {
  if (FController->GetOptions().Contains(dcoAssignGroupingValues)) {
    const TcxGroupingFieldList& grouping =
        FController->GetDataControllerInfo().GetGroupingFieldList();
    for (int level = 0; level < CountOf(groupValues); ++level) {
      SetValue(recordIndex, *grouping.GetSortInfo(level).Field, groupValues[level]);
    }
  }
  FController->DoNewRecord(recordIndex);
}

bool TcxCustomDataProvider::BeginEditRecord(int recordIndex) {
  FController->VerifyEditingRecord(recordIndex);
  // The owner hears that the record is being edited, and may free the controller.
  const Link alive(this);
  if (!IsEditing()) EditFocused();
  if (!alive || !IsEditing()) return false;
  SetChanging();
  return true;
}

Variant TcxCustomDataProvider::GetEditValue(int recordIndex,
                                            const TcxCustomDataField& field) const {
  if (recordIndex == kNoRecordIndex) RaiseDataControllerError(cxSDataRecordIndexError);
  return FController->GetValue(recordIndex, field.GetIndex());
}

bool TcxCustomDataProvider::SetEditValue(int recordIndex, const TcxCustomDataField& field,
                                         TcxDataEditValueSource source, const Variant& value) {
  // Those who hear of the new value find the record modified.
  UpdateLock lock(*FController);
  const bool blank = source == evsText && (value.IsEmpty() || VarIsNullOrEmptyText(value));
  SetValue(recordIndex, field, blank ? Variant::Null() : value);
  SetModifiedFlag();
  return true;
}

void TcxCustomDataProvider::SetValue(int recordIndex, const TcxCustomDataField& field,
                                     const Variant& value) {
  FController->SetValue(recordIndex, field.GetIndex(), value);
}

void TcxCustomDataProvider::UpdateData() {
  if (FInUpdateData || !IsChanging()) return;
  ScopedValue updating(FInUpdateData, true, this);
  FController->UpdateEditorValue();
}

void TcxCustomDataProvider::UpdateDataAndReset() {
  // Taking the editor's value raises its owner's handlers, which may free the controller.
  const Link alive(this);
  UpdateData();
  if (alive) ResetChanging();
}

void TcxCustomDataProvider::Post(bool force) {
  const Link alive(this);
  CompleteUpdateLock lock(*FController);
  UpdateData();
  if (!alive || !IsEditing()) return;
  if (IsInserting() && !IsModified() && !force) {
    FController->DataChanged(dckRecord, -1, -1);
    return Cancel();
  }
  FController->DoBeforePost();
  if (!alive || !IsEditing()) return;
  FController->DataChanged(dckRecord, -1, CommitEdit());
  FController->DoAfterPost();
}

// Answers the record that now holds the values.
int TcxCustomDataProvider::CommitEdit() {
  int recordIndex = FEditingRecordIndex;
  if (FController->IsNewItemRecord(recordIndex)) {
    recordIndex = FInsertedRecordIndex = FController->AppendRecord();
    if (recordIndex != -1) FController->CopyRecordValues(FEditingRecordIndex, recordIndex);
  }
  ResetEditing();
  return recordIndex;
}

void TcxCustomDataProvider::Cancel() {
  const Link alive(this);
  FController->DoBeforeCancel();
  if (!alive) return;
  {
    UpdateLock lock(*FController);
    if (IsEditing() && FEditingRecordIndex < FController->GetRecordCount()) RevertEdit();
    ResetEditing();
  }
  if (alive) FController->DoAfterCancel();
}

void TcxCustomDataProvider::RevertEdit() {
  if (!IsInserting()) {
    if (FSavedRecordIndex != 0)
      FController->CopyRecordValues(FSavedRecordIndex, FEditingRecordIndex);
    return;
  }
  const int focused = FController->GetFocusedRecordIndex();
  FController->DeleteRecord(FEditingRecordIndex);
  const int count = FController->GetRecordCount();
  if (!FController->FInCancel && focused >= count && count > 0) {
    FController->ChangeFocusedRecordIndex(count - 1);
  }
}

void TcxCustomDataProvider::ResetEditing() {
  if (FController->IsNewItemRecord(FEditingRecordIndex)) FController->DropNewItemRecord();
  FEditingRecordIndex = FPrevNeighbour = FNextNeighbour = kNoRecordIndex;
  FInserting = false;
  ResetChanging();
  ResetModified();
  DropSavedRecord();
}

void TcxCustomDataProvider::FillSavedRecord(int recordIndex) {
  if (FSavedRecordIndex == 0) FSavedRecordIndex = FController->GetDataStorage().AddInternalRecord();
  FController->CopyRecordValues(recordIndex, FSavedRecordIndex);
}

void TcxCustomDataProvider::DropSavedRecord() {
  if (FSavedRecordIndex == 0) return;
  FController->GetDataStorage().DeleteRecord(std::exchange(FSavedRecordIndex, 0));
}

void TcxCustomDataProvider::BeginDelete() {
  const int rowIndex = FController->GetFocusedRowIndex();
  if (IsGridMode() || rowIndex == -1) return;
  const bool focusedRowGoes = !FController->GetMultiSelect() ||
                              FController->IsRowSelected(rowIndex) ||
                              FController->GetSelectedCount() == 0;
  if (!focusedRowGoes) return;
  const int neighbour = FController->GetDataControllerInfo().GetNeighbourRowIndex(rowIndex);
  if (neighbour == -1) return;
  FController->FNearestRecordIndex = FController->GetRowInfo(neighbour).RecordIndex;
}

void TcxCustomDataProvider::EndDelete() { FController->FNearestRecordIndex = -1; }

int TcxCustomDataProvider::DeleteFocused() {
  const int recordIndex = FController->GetFocusedRecordIndex();
  if (recordIndex == -1) return -1;
  // The owner hears of the deletion and of the focus moving on, and may free the controller and
  // this provider with it.
  const Link<TcxCustomDataProvider> alive(this);
  FController->DoBeforeDelete(recordIndex);
  if (alive) FController->DeleteRecord(recordIndex);
  if (alive) FController->FocusNearestRecord();
  if (alive) FController->DoAfterDelete();
  return recordIndex;
}

void TcxCustomDataProvider::DeleteRecords(const std::vector<int>& recordIndexes) {
  // The owner hears of each deletion, and of all of them when the state is restored, and may free
  // the controller and this provider with it; the deletion then ends there.
  const Link<TcxCustomDataProvider> alive(this);
  FController->WithSavedState([&] {
    for (auto record = recordIndexes.rbegin(); record != recordIndexes.rend(); ++record) {
      FController->DoBeforeDelete(*record);
      if (!alive) return;
      FController->DeleteRecord(*record);
      if (!alive) return;
      FController->DoAfterDelete();
      if (!alive) return;
    }
    if (FController->FInDeleteSelection) FController->ClearSelection();
  });
  if (alive) FController->FocusNearestRecord();
}

void TcxCustomDataProvider::DeleteSelection() {
  const TcxCustomDataControllerInfo& rows = FController->GetDataControllerInfo();
  std::vector<int> recordIndexes;
  for (const TcxDataSelectionItem& item : rows.GetSelection().GetItems()) {
    if (item.IsGroup()) {
      FController->GetGroups().CollectRecordIndexes(recordIndexes, item.RecordIndex);
    } else {
      recordIndexes.push_back(item.RecordIndex);
    }
  }
  ScopedValue deleting(FController->FInDeleteSelection, true, FController);
  FController->DeleteRecordList(std::move(recordIndexes));
}

}  // namespace trovana::ui
