// The data controller's update locks, and how it merges and delivers changes.
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/search/incremental_search.h"
#include "trovana/ui/data/summary/data_summary.h"

namespace trovana::ui {
namespace {

bool IsWithinRecord(TcxDataChangeKind kind) { return kind == dckField || kind == dckRecord; }

}  // namespace

void TcxCustomDataController::BeginUpdate() { FInfo->LockUpdate(); }

void TcxCustomDataController::EndUpdate() {
  const TcxDataListenerLink alive(this);
  {
    ScopeExit unlock([this] { FInfo->UnlockUpdate(); });
    // Records are reloaded before the rows are rebuilt from them.
    if (GetUpdateLockCount() == 1) ApplyStructureChange();
  }
  if (alive) CheckChanges();
}

void TcxCustomDataController::BeginCompleteUpdate() { BeginUpdate(); }

void TcxCustomDataController::EndCompleteUpdate() { EndUpdate(); }

int TcxCustomDataController::GetUpdateLockCount() const { return FInfo->GetLockCount(); }

bool TcxCustomDataController::IsRowInfoStable() const { return !FInfo->IsCalculating(); }

bool TcxCustomDataController::IsDataChangedLocked() const {
  return FProvider->IsDataChangedLocked();
}

void TcxCustomDataController::Refresh() { DoRefresh(); }

void TcxCustomDataController::DoRefresh() {
  MergeDataChange(dckTotal, -1, -1);
  UpdateLock lock(*this);
  FInfo->NoteDataChanged();
  FInfo->NoteChanges({dcicSorting, dcicGrouping});
}

void TcxCustomDataController::Loaded() {
  if (FDataChangedDeferred) DoDataChanged(TcxDataChangedInfo());
  if (FAfterSummaryDeferred) FSummary->DoAfterSummary();
}

void TcxCustomDataController::AddDataChangedListener(const void* key,
                                                     TDataChangedListener listener) {
  FDataChangedListeners.emplace_back(key, std::move(listener));
}

void TcxCustomDataController::RemoveDataChangedListener(const void* key) {
  std::erase_if(FDataChangedListeners, [key](const auto& entry) { return entry.first == key; });
}

void TcxCustomDataController::DataChanged(TcxDataChangeKind kind, int itemIndex, int recordIndex) {
  MergeDataChange(kind, itemIndex, recordIndex);
  if (FMasterRelation) NotifyMasterOfDataChange();
  if (kind == dckTotal) {
    UpdateLock lock(*this);
    StructureChanged();
    FInfo->NoteDataChanged();
    return;
  }
  if (!IsWithinRecord(kind)) FInfo->NoteFocusingChanged(false);
  FInfo->NoteDataChanged();
}

// A pending change only widens: from a field to its record, and from anything to a total change.
void TcxCustomDataController::MergeDataChange(TcxDataChangeKind kind, int itemIndex,
                                              int recordIndex) {
  if (!FDataChange) {
    FDataChange.emplace(kind, itemIndex, recordIndex);
    return;
  }
  TcxDataChangedInfo& pending = *FDataChange;
  const bool sameRecord = pending.RecordIndex == recordIndex;
  if (sameRecord && pending.Kind == kind && pending.ItemIndex == itemIndex) return;
  if (sameRecord && IsWithinRecord(pending.Kind) && IsWithinRecord(kind)) {
    pending = TcxDataChangedInfo(dckRecord, -1, recordIndex);
  } else {
    pending = TcxDataChangedInfo();
  }
}

void TcxCustomDataController::Change(TcxDataControllerChanges changes) {
  FChanges += changes;
  CheckChanges();
}

void TcxCustomDataController::CheckChanges() {
  if (GetUpdateLockCount() != 0 || !IsRowInfoStable()) return;
  BeforeDeliver();
  if (FChanges.IsEmpty()) return;
  ApplyStructureChange();
  Deliver();
}

// Any handler may free the controller, as a master does with its details.
void TcxCustomDataController::Deliver() {
  const TcxDataControllerChanges changes = std::exchange(FChanges, {});
  const KeepAlive pin(this);
  const auto isDue = [&](TcxDataControllerChange change) {
    return changes.Contains(change) && !FDestroying;
  };
  DeliverContent(changes);
  if (isDue(dccFocus)) DeliverFocus();
  if (isDue(dccSelection)) DeliverSelection();
  if (isDue(dccSearch)) Send(TcxSearchChangedInfo());
  if (isDue(dccBookmark)) Send(TcxBookmarkChangedInfo());
  if (isDue(dccGrouping) && !IsOwnerReading()) OnGroupingChanged(this);
  if (isDue(dccSorting) && !IsOwnerReading() && !FInSortingChanged) {
    ScopedValue running(FInSortingChanged, true);
    OnSortingChanged(this);
  }
  if (isDue(dccDetailData) && IsDetailClone()) {
    if (auto* pattern = GetTemplateDataController()) pattern->CheckFocusAfterLoad();
  }
}

void TcxCustomDataController::DeliverContent(TcxDataControllerChanges changes) {
  if (changes.Contains(dccData)) {
    DeliverData();
  } else if (changes.ContainsAny({dccLayout, dccDetailLayout, dccSummary})) {
    Send(TcxLayoutChangedInfo());
  } else if (changes.Contains(dccUpdateRecord)) {
    TcxUpdateRecordInfo info;
    info.RecordIndex = GetFocusedRecordIndex();
    Send(info);
    if (!FDestroying) FSearch->Cancel();
  }
}

void TcxCustomDataController::DeliverData() {
  TcxDataChangedInfo change = std::exchange(FDataChange, {}).value_or(TcxDataChangedInfo());
  if (change.Kind == dckField && change.ItemIndex == -1) change.Kind = dckRecord;
  if (IsWithinRecord(change.Kind) && change.RecordIndex == -1 && !IsNewItemRecord(-1)) {
    change = TcxDataChangedInfo();
  }
  Send(change);
  if (!FDestroying) DoDataChanged(change);
}

void TcxCustomDataController::DeliverFocus() {
  TcxFocusedRecordChangedInfo record;
  record.FocusedRecordIndex = GetFocusedRecordIndex();
  record.PrevFocusedRecordIndex = FInfo->GetPrevFocusedRecordIndex();
  record.FocusedRowIndex = GetFocusedRowIndex();
  record.PrevFocusedRowIndex = FInfo->GetPrevFocusedRowIndex();
  record.NewItemRowFocusingChanged = FInfo->GetPrevFocusedChanged();
  FInfo->FocusDelivered();

  if (record.PrevFocusedRowIndex != record.FocusedRowIndex) {
    TcxFocusedRowChangedInfo row;
    row.FocusedRowIndex = record.FocusedRowIndex;
    row.PrevFocusedRowIndex = record.PrevFocusedRowIndex;
    Send(row);
  }
  if (record.PrevFocusedRecordIndex >= 0 || record.FocusedRecordIndex >= 0 ||
      record.NewItemRowFocusingChanged) {
    Send(record);
    if (!FDestroying) FSearch->Cancel();
  }
}

void TcxCustomDataController::DeliverSelection() {
  const int count = GetSelectedCount();
  const DeliveredSelection current{count, count == 1 ? GetSelectedRowIndex(0) : -1};
  const DeliveredSelection previous = std::exchange(FDeliveredSelection, current);
  if (previous.Count > 1 || current.Count > 1) {
    Send(TcxSelectionChangedInfo());
  } else {
    Send(TcxSelectionChangedInfo(previous.RowIndex, current.RowIndex));
  }
}

void TcxCustomDataController::Send(const TcxUpdateControlInfo& info) {
  if (FDestroying) return;
  ScopedValue notifying(FInNotify, true, this);
  UpdateControl(info);
}

void TcxCustomDataController::UpdateControl(const TcxUpdateControlInfo& info) {
  OnUpdateControl(info);
}

void TcxCustomDataController::DoDataChanged(const TcxDataChangedInfo& change) {
  const bool heard = OnDataChanged || OnRecordChanged || !FDataChangedListeners.empty();
  if (!heard || IsOwnerDestroying()) return;
  FDataChangedDeferred = IsOwnerLoading();
  if (FDataChangedDeferred) return;

  const KeepAlive pin(this);
  if (!IsDetailTemplate()) {
    if (IsWithinRecord(change.Kind)) OnRecordChanged(this, change.RecordIndex, change.ItemIndex);
    if (!FDestroying) OnDataChanged(this);
  }
  if (FDestroying || (IsGridMode() && FProvider->IsLocating())) return;
  for (size_t i = 0; i < FDataChangedListeners.size() && !FDestroying; ++i) {
    const TDataChangedListener listener = FDataChangedListeners[i].second;
    listener(*this);
  }
}

void TcxCustomDataController::NotifyGroupingChanging() { Send(TcxGroupingChangingInfo()); }

// The edit in progress is posted first, and a handler of the post may free this controller.
void TcxCustomDataController::NotifySortingChanging() {
  const TcxDataListenerLink alive(this);
  BeforeSorting();
  if (alive) FMarkers.SortingChanged = true;
}

void TcxCustomDataController::NotifySortingBySummaryChanged() {
  if (FDestroying || IsOwnerDestroying()) return;
  UpdateLock lock(*this);
  FMarkers.SortingBySummaryChanged = true;
  FInfo->NoteChanges(dcicSorting);
  Change(dccSorting);
}

}  // namespace trovana::ui
