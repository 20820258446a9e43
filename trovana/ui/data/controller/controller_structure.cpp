// How the data controller rebuilds its fields and loads its records from the provider.
#include <algorithm>

#include "trovana/ui/data/controller/complete_update_lock.h"
#include "trovana/ui/data/details/saved_keys.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/storage/data_storage.h"
#include "trovana/ui/data/storage/value_types.h"

namespace trovana::ui {

void TcxCustomDataController::SetActive(bool value) {
  FActive = value;
  StructureChanged();
  NotifyMasterOfDataChange();
}

void TcxCustomDataController::StructureChanged() { UpdateItems(FProvider->HasRecordSource()); }

void TcxCustomDataController::UpdateItems(bool providerActive) {
  if (FInUpdateItems || FDestroying) return;
  if (GetUpdateLockCount() != 0 && !FApplyingStructure) FStructureChanged = true;
  if (IsStructureReloadNeeded()) UpdateStructure(providerActive);
}

void TcxCustomDataController::UpdateStructure(bool providerActive) {
  CompleteUpdateLock lock(*this);
  ScopedValue updating(FInUpdateItems, true);
  if (providerActive || FProvider->IsFieldsFromSource()) UpdateFields();
  if (!FStructureChanged) {
    FStructureRecreated = false;
    ReloadStorage();
  }
  FInfo->NoteDataChanged();
}

void TcxCustomDataController::ApplyStructureChange() {
  if (!std::exchange(FStructureChanged, false)) return;
  ScopedValue applying(FApplyingStructure, true, this);
  StructureChanged();
}

// Updating one field may free or add others.
void TcxCustomDataController::UpdateFields() {
  std::vector<Link<TcxCustomDataField>> updated;
  const auto findNext = [&]() -> TcxCustomDataField* {
    for (int i = 0; i < FFields->GetCount(); ++i) {
      TcxCustomDataField* field = FFields->GetItem(i);
      if (std::ranges::count(updated, field, &Link<TcxCustomDataField>::get) == 0) return field;
    }
    return nullptr;
  };
  while (TcxCustomDataField* field = findNext()) {
    updated.emplace_back(field);
    UpdateField(*field);
  }
}

void TcxCustomDataController::RecreateStructure() {
  CompleteUpdateLock lock(*this);
  FProvider->ResetEditing();
  if (!IsUnbound() || FInSetRecordSource) ClearStorage(false);
  ClearBookmark();
  FInfo->CheckSelectionRecordCount();
  FStorage->SetInRecordValuesOnly(IsProviderMode() || IsGridMode());
  FStorage->SetUsesRecordIds(UsesRecordIds());
  UpdateRecordHandlesField();
  FStructureRecreated = true;
  StructureChanged();
}

void TcxCustomDataController::UpdateRecordHandlesField() {
  if (!FProvider->GetRecordSource()) {
    if (FRecordHandlesField) FRecordHandlesField->Free();
  } else if (!FRecordHandlesField) {
    FRecordHandlesField = AddInternalField();
    FRecordHandlesField->ChangeValueTypeClass(ValueTypeOf<TcxLargeIntValueType>());
  }
}

void TcxCustomDataController::CheckGridMode() {
  const bool wasGridMode = IsGridMode();
  FProvider->SetGrouped(FGroups->GetGroupedItemCount() > 0);
  if (IsGridMode() != wasGridMode) RecreateStructure();
}

// Without a source there is nothing to load the records from again, so they stay.
void TcxCustomDataController::ReloadStorage() {
  if (FProvider->HasRecordSource()) {
    if (!IsLoadingOnDemand()) ClearStorage(IsDataChangedLocked());
    if (!IsLoadOnDemand()) {
      if (!IsDetailTemplate()) LoadAllRecords();
      ScopedValue loading(FInLoadStorage, true);
      FInfo->CheckSelectionRecordCount();
      CheckFocusAfterLoad();
    }
  }
  Change(dccData);
  AfterStorageLoaded();
}

void TcxCustomDataController::ClearStorage(bool keepInternalRecords) {
  FreeAllDetailLinkObjects();
  FStorage->Clear(keepInternalRecords);
}

void TcxCustomDataController::LoadAllRecords() {
  // A reload that merely follows the controller's own editing leaves the focus where it is.
  FStorageLoaded = !IsDataChangedLocked();
  if (IsGridMode()) return FProvider->GridLoadBuffer();

  FProvider->LockDataChanges();
  ScopeExit unlock([this] { FProvider->UnlockDataChanges(); });
  FProvider->GridBeginLoad();
  FProvider->GridFirst();
  if (FProvider->GetRecreatedFields() || FProvider->NeedsFieldRecreation()) UpdateFields();
  if (IsProviderMode()) {
    FProvider->StoreRecordHandles();
  } else {
    ReadProviderRecords();
  }
  FProvider->GridEndLoad();
}

void TcxCustomDataController::ReadProviderRecords() {
  const std::unique_ptr<TcxValueDefReader> reader = FProvider->CreateValueDefReader();
  for (; !FProvider->IsGridEof(); FProvider->GridNext()) AddRecordFromReader(*reader);
}

void TcxCustomDataController::AfterStorageLoaded() {
  DoAfterLoad();
  if (IsDetailClone()) Change(dccDetailData);
}

void TcxCustomDataController::CheckFocusAfterLoad() { FInfo->NoteFocusedRecordChanged(); }

void TcxCustomDataController::InternalRecordsCleared() {
  FNewItemRecordIndex = 0;
  if (FProvider) FProvider->FSavedRecordIndex = 0;
}

void TcxCustomDataController::BeginFullUpdate() {
  FProvider->LockDataChanges();
  FProvider->GridBeginLoad();
}

void TcxCustomDataController::EndFullUpdate() {
  FProvider->GridEndLoad();
  FProvider->UnlockDataChanges();
  UpdateLock lock(*this);
  CheckFocusAfterLoad();
  FInfo->NoteDataChanged();
}

int TcxCustomDataController::AddRecordFromReader(TcxValueDefReader& reader) {
  if (IsProviderMode()) {
    const int recordIndex = FProvider->AppendSourceRecord();
    FStorage->ReadRecordThrough(recordIndex, [&](const TcxValueDef& valueDef) {
      WriteValueThroughProvider(recordIndex, valueDef, reader);
    });
    return recordIndex;
  }
  const int recordIndex = FStorage->AppendRecord();
  FStorage->ReadRecordFromReader(recordIndex, reader);
  RecordLoaded(recordIndex);
  return recordIndex;
}

void TcxCustomDataController::RecordLoaded(int recordIndex) {
  FProvider->RecordAppended(recordIndex);
}

int TcxCustomDataController::LoadOnDemandAppend() {
  const int recordIndex = FStorage->AppendRecord();
  RecordLoaded(recordIndex);
  DataChanged(dckNewRecord, -1, -1);
  return recordIndex;
}

void TcxCustomDataController::LoadTimeDelete(int recordIndex) {
  if (recordIndex < 0) return DeleteInternalRecord(recordIndex);
  FStorage->DeleteRecord(recordIndex);
  FProvider->RecordsDeleted(recordIndex, 1);
}

void TcxCustomDataController::WithSavedState(const std::function<void()>& operation) {
  // The operation may run handlers that free this controller; nothing of it is touched then.
  const TcxDataListenerLink alive(this);
  if (FStateSaved) {
    operation();
    if (alive) ApplyStructureChange();
    return;
  }
  CompleteUpdateLock lock(*this);
  TcxSaveObject state;
  state.Save(*this);
  ScopeExit restore([&] {
    if (alive) state.Restore(*this);
  });
  ScopedValue saved(FStateSaved, true, this);
  operation();
  if (alive) ApplyStructureChange();
}

}  // namespace trovana::ui
