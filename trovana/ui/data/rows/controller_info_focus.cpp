// The row list's focus and selection.
#include <algorithm>

#include "trovana/ui/data/controller/complete_update_lock.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/summary/data_summary.h"

namespace trovana::ui {
namespace {

// A level below the groups is a data row's, also one left from before a grouping level went.
bool IsDataRowLevel(int level, const TcxDataGroups& groups) {
  return level >= groups.GetLevelCount();
}

}  // namespace

bool TcxCustomDataControllerInfo::IsRowSelected(int rowIndex) const {
  CheckRowIndex(rowIndex);
  return FSelection->IsRowSelected(rowIndex);
}

void TcxCustomDataControllerInfo::SetRowSelected(int rowIndex, bool select) {
  if (IsRowSelected(rowIndex) == select) return;
  if (select && !FController.CanSelectRow(rowIndex)) return;
  int position = 0;
  if (FSelection->FindRow(rowIndex, position)) {
    if (!select) FSelection->Delete(position);
  } else if (const TcxDataRowInfo row = GetRowInfo(rowIndex); IsGroupRow(row)) {
    FSelection->AddRow(position, rowIndex, TcxDataSelectionItem::kGroupLevel,
                       FGroups.FindByRowIndex(rowIndex));
  } else {
    FSelection->AddRow(position, rowIndex, row.Level, row.RecordIndex);
  }
  CheckChanges();
}

void TcxCustomDataControllerInfo::DeselectAll() {
  FSelection->ClearRows();
  CheckChanges();
}

void TcxCustomDataControllerInfo::CheckSelectionRecordCount() {
  if (GetSelectedCount() == 0) return;
  const int recordCount = FController.GetRecordCount();
  const bool clearedLater = FController.FInDeleteSelection && !FController.FInLoadStorage;
  const bool keptByKeys = FController.ProviderHasRecordIds() &&
                          (FController.FStateSaved ||
                           (!FController.NeedsSavedRecord() && !FController.IsProviderMode()));
  if (recordCount == 0) {
    FSelection->ClearRowsAndAnchor();
  } else if (!clearedLater && !keptByKeys) {
    FSelection->DeleteIf(
        [=](const auto& item) { return !item.IsGroup() && item.RecordIndex >= recordCount; });
  }
  CheckChanges();
}

void TcxCustomDataControllerInfo::ChangeFocusedRow(int rowIndex, bool force) {
  rowIndex = std::clamp(rowIndex, -1, GetRowCount() - 1);
  if (rowIndex == FFocus.RowIndex) return;
  const KeepAlive pin(&FController);
  {
    ScopedValue focusing(FFocusing, true);
    if (!FChanges.Contains(dcicFocusedRow)) {
      const bool newItemRowChanged = FPrevFocus.Changed;
      FPrevFocus.Assign(FFocus);
      FPrevFocus.Changed = newItemRowChanged;
    }
    bool moved = false;
    ScopeExit settle([&] {
      if (!pin.IsFreed()) SettleFocus(moved);
    });
    if ((force || CanFocusRow(rowIndex)) && !pin.IsFreed()) {
      FController.FocusedRowChanging(rowIndex);
      // Leaving an untouched new record has just removed its row.
      FFocus.RowIndex = std::min(rowIndex, GetRowCount() - 1);
      moved = true;
    }
  }
  CheckChanges();
}

bool TcxCustomDataControllerInfo::CanFocusRow(int rowIndex) {
  ScopedValue testing(FInCanFocusTest, true);
  return FController.BeforeFocusRecord(FindRowInfo(rowIndex).RecordIndex);
}

void TcxCustomDataControllerInfo::SettleFocus(bool moved) {
  for (TcxDataFocusingInfo* focus : {&FFocus, &FPrevFocus}) {
    if (focus->RowIndex >= GetRowCount()) focus->RowIndex = -1;
  }
  if (moved || FPrevFocus.RowIndex != -1) {
    UpdateFocusFromRow();
    // In grid mode the controller knows the focused record better than the row does.
    if (GetFocusedRecordIndex() != FFocus.RecordIndex) FFocus.RowIndex = FindFocusedRow(false);
  }
  if (!FFocus.IsSameFocus(FPrevFocus, FChanges.Contains(dcicSorting))) NoteFocusMoved();
}

void TcxCustomDataControllerInfo::UpdateFocusFromRow() {
  const int level = FindRowInfo(FFocus.RowIndex).Level;
  FFocus.UpdateFromRow(level, level == -1 ? -1 : FController.GetFocusedRecordIndex());
}

void TcxCustomDataControllerInfo::NoteFocusMoved() {
  FChanges += {dcicFocusedRow, dcicFocusing};
  if (FController.IsSingleSelection()) {
    FController.FFocusedSelected = true;
    FChanges += dcicSelection;
    if (FController.GetSummary().GetOptions().Contains(soSelectedRecords)) FChanges += dcicSummary;
  }
  FPrevFocus.Changed |= std::exchange(FController.FNewItemRowFocused, false);
  FController.DataHook();
}

void TcxCustomDataControllerInfo::ChangeFocusedRowLocked(int rowIndex) {
  CompleteUpdateLock lock(FController);
  ChangeFocusedRow(rowIndex, false);
}

void TcxCustomDataControllerInfo::ResetAndFocusRow(int rowIndex) {
  if (FFocus.RowIndex != -1) FChanges += dcicFocusing;
  FFocus.Reset();
  ChangeFocusedRow(rowIndex, false);
}

int TcxCustomDataControllerInfo::FindFocusedRow(bool afterCollapsing) {
  const int position = GetRecordListPosition(FFocus.RecordIndex);
  if (position == -1 || !IsGrouped()) return position;
  int groupIndex = FindDeepestGroupOfPosition(position);
  if (groupIndex == -1) return -1;
  if (afterCollapsing) return FindRowAfterCollapsing(groupIndex, position);

  if (IsDataRowLevel(FFocus.Level, FGroups) ||
      position != FGroups.GetItem(groupIndex)->FirstIndex) {
    ExpandPath(groupIndex, true);
    return GetDataRowIndex(groupIndex, position);
  }
  // A first child follows its parent directly, and shares its first record.
  while (FGroups.GetGroupLevel(groupIndex) > std::max(FFocus.Level, 0) &&
         FGroups.GetParentIndex(groupIndex) == groupIndex - 1) {
    --groupIndex;
  }
  ExpandPath(groupIndex, false);
  return FGroups.GetItem(groupIndex)->RowIndex;
}

int TcxCustomDataControllerInfo::FindRowAfterCollapsing(int groupIndex, int position) const {
  if (IsDataRowLevel(FFocus.Level, FGroups) && FGroups.GetItem(groupIndex)->Expanded &&
      FGroups.IsGroupVisible(groupIndex)) {
    return GetDataRowIndex(groupIndex, position);
  }
  if (FFocus.Level >= 0) groupIndex = FGroups.GetAncestorIndex(groupIndex, FFocus.Level);
  return FGroups.GetItem(groupIndex)->RowIndex;
}

void TcxCustomDataControllerInfo::RefocusRecord() {
  const int rowIndex = FindFocusedRow(true);
  if (rowIndex == FFocus.RowIndex) return;
  if (FController.NeedsSavedRecord()) return ResetAndFocusRow(rowIndex);
  ChangeFocusedRow(rowIndex, false);
}

void TcxCustomDataControllerInfo::CheckFocus() {
  const int rowIndex = FindFocusedRow(false);
  // A group row shows the same record as its first data row, so the level counts too.
  const TcxDataRowInfo shown = FindRowInfo(FFocus.RowIndex);
  const bool stillShown = shown.Level != -1 && shown.RecordIndex == FFocus.RecordIndex &&
                          (FFocus.Level == -1 || shown.Level == FFocus.Level);
  if (rowIndex == FFocus.RowIndex || stillShown) {
    UpdateFocusFromRow();
  } else {
    ChangeFocusedRow(rowIndex, true);
  }
  if (FChanges.Contains(dcicFocusedRow) && FPrevFocus.RowIndex >= GetRowCount()) {
    FPrevFocus.RowIndex = -1;
  }
  if (FController.FMarkers.FilterChanged && FFocus.RowIndex == -1 &&
      !FController.IsNewItemRowActive()) {
    FController.FMarkers.FilterChanged = false;
    if (!FController.GetProvider().IsLocating()) ResetAndFocusRow(0);
  }
}

void TcxCustomDataControllerInfo::FocusTopRowAfterSorting() {
  if (FController.FInNotify || !FController.GetOptions().Contains(dcoFocusTopRowAfterSorting)) {
    return;
  }
  const bool loaded = std::exchange(FController.FStorageLoaded, false);
  if (!loaded && !FController.FMarkers.GroupingChanged && !FController.FMarkers.SortingChanged) {
    return;
  }
  ResetAndFocusRow(0);
  FSelection->ClearRowsAndAnchor();
  FSavedStates.ForgetSelection();
}

}  // namespace trovana::ui
