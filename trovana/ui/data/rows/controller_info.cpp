// The row list's recalculation, and its answers about records and rows.
#include "trovana/ui/data/rows/controller_info.h"

#include <algorithm>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/controller/data_error.h"
#include "trovana/ui/data/storage/data_storage.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/summary/sorting_by_summary_engine.h"
#include "trovana/ui/data/support/data_strings.h"

namespace trovana::ui {
namespace {

constexpr TcxDataControllerInfoChanges kRegrouping = {dcicGrouping, dcicSorting, dcicSummary};

// What the controller is told when any of some changes was pending.
constexpr struct {
  TcxDataControllerInfoChanges Pending;
  TcxDataControllerChange Reported;
} kReports[] = {
    {{dcicSorting, dcicLayout}, dccLayout},
    {{dcicData, dcicGrouping, dcicExpanding}, dccData},
    {{dcicFocusedRow, dcicFocusedRecord, dcicFocusing}, dccFocus},
    {dcicSelection, dccSelection},
    {dcicSummary, dccSummary},
};

}  // namespace

TcxCustomDataControllerInfo::TcxCustomDataControllerInfo(TcxCustomDataController& controller)
    : FController(controller),
      FSorting([this] { FChanges += dcicSorting; }),
      FGrouping([this] { FChanges += kRegrouping; }),
      FSelection(controller.GetSelectionClass().New(&controller)) {
  FSelection->OnChange = [this] {
    FChanges += dcicSelection;
    if (FController.GetSummary().DependsOnSelection()) FChanges += dcicSummary;
  };
}

void TcxCustomDataControllerInfo::UnlockUpdate() {
  --FLockCount;
  CheckChanges();
}

void TcxCustomDataControllerInfo::NoteChanges(TcxDataControllerInfoChanges changes) {
  FChanges += changes;
  CheckChanges();
}

void TcxCustomDataControllerInfo::NoteDataChanged() {
  if (!FChanges.ContainsAll({dcicData, dcicSummary})) AddDataChanges();
  CheckChanges();
}

void TcxCustomDataControllerInfo::AddDataChanges() {
  FChanges += dcicData;
  if (!FController.IsGridModeStructureChanged()) FChanges += dcicSummary;
  if (FSorting.GetCount() > 0) FChanges += dcicSorting;
  if (FGrouping.GetCount() > 0) FChanges += dcicGrouping;
}

void TcxCustomDataControllerInfo::NoteFocusedRecordChanged() {
  FFocus.ReadFocusedRecord(FController.GetNavigationRecord());
  NoteChanges(dcicFocusedRecord);
}

void TcxCustomDataControllerInfo::NoteItemChanged(bool redrawOnly) {
  if (IsSortingBySummary()) return NoteChanges({dcicSummary, dcicGrouping});
  NoteChanges(redrawOnly ? dcicLayout : dcicSummary);
}

void TcxCustomDataControllerInfo::NoteExpandingChanged() {
  FChanges += dcicExpanding;
  FExpansionChanged = true;
}

void TcxCustomDataControllerInfo::NoteFocusingChanged(bool prevChanged) {
  FChanges += dcicFocusing;
  FPrevFocus.Changed |= prevChanged;
}

void TcxCustomDataControllerInfo::RemoveField(TcxCustomDataField* field) {
  // Only a field that the rows are ordered by cuts their rebuilding short; others may go meanwhile.
  const bool ordered = FSorting.FindField(field) != -1 || FGrouping.FindField(field) != -1 ||
                       FTotalSorting.FindField(field) != -1;
  if (FCalculating && ordered) FFieldRemovedInRebuild = true;
  FSorting.RemoveField(field);
  if (FGrouping.FindField(field) != -1) FSelection->ClearRowsAndAnchor();
  FGrouping.RemoveField(field);
  FGrouping.SyncSortOrders(FSorting);
  FTotalSorting.RemoveField(field);
  FSavedStates.ClearIfContains(field);
  CheckChanges();
}

void TcxCustomDataControllerInfo::FieldChanged(TcxCustomDataField* field) {
  FSorting.NotifyIfContains(field);
  if (FGrouping.FindField(field) != -1) {
    FSelection->ClearRowsAndAnchor();
    FGroupValuesStale = true;
  }
  FGrouping.NotifyIfContains(field);
  FSavedStates.ClearIfContains(field);
  NoteChanges(dcicLayout);
}

// A handler that the rebuilding reaches may free the controller, and these rows with it.
void TcxCustomDataControllerInfo::Recalculate() {
  const KeepAlive pin(&FController);
  FCalculating = true;
  ScopeExit finish([this] { FinishRecalculation(); });
  FController.CheckGridMode();
  AddImpliedChanges();
  FExpansionChanged = false;
  SaveStates(GetStatesToSave());
  // A handler of the comparisons may free a field that the rows are ordered by: the rows are then
  // built again by the fields that are left.
  do {
    FFieldRemovedInRebuild = false;
    Rebuild();
  } while (FFieldRemovedInRebuild && !FController.FDestroying);
}

bool TcxCustomDataControllerInfo::IsRebuildCutShort() const {
  return FController.FDestroying || FFieldRemovedInRebuild;
}

void TcxCustomDataControllerInfo::AddImpliedChanges() {
  if (FController.FMarkers.SortingBySummaryChanged) {
    FChanges += IsSortingBySummary() ? TcxDataControllerInfoChanges(dcicSorting) : kRegrouping;
  }
  // The last recalculation may have failed, or a handler changed the records in the midst of it.
  if (FListedRecordCount != FController.GetRecordCount()) AddDataChanges();
  if (FGroups.GetLevelFields() != FGrouping.GetFields()) FChanges += kRegrouping;
}

void TcxCustomDataControllerInfo::Rebuild() {
  TcxDataSummary& summary = FController.GetSummary();
  const bool summarize = FChanges.Contains(dcicSummary) && !FController.IsOwnerReading() &&
                         !FController.IsOwnerDestroying();
  const bool reorder = FChanges.ContainsAny({dcicGrouping, dcicSorting});
  const bool regroup = FChanges.Contains(dcicGrouping);

  // The owner's handlers of the filtering, the sorting and the coming grouping may free the
  // controller, and the summary and the records with it.
  if (FChanges.Contains(dcicData)) {
    RebuildRecordList();
    FilterRecordList();
    if (FController.FDestroying) return;
  }
  // Unsorted, the records are read in the order in which they lie in memory.
  const bool summaryStarted = summarize && !summary.WorksOnSelectedRecords();
  if (summaryStarted) summary.StartCalculation();
  if (reorder) SortRecordList();
  if (IsRebuildCutShort()) return;
  if (regroup) {
    FController.NotifyGroupingChanging();
    if (IsRebuildCutShort()) return;
    BuildGroups();
    if (IsRebuildCutShort()) return;
  }
  if (reorder) FocusTopRowAfterSorting();
  RestoreRowStates();
  if (summaryStarted && !summary.WorksOnSelectedRecords()) {
    summary.FinishCalculation();
  } else if (summarize) {
    summary.CalculateAll();
  }
  // The owner's handler of the finished summary may have freed the controller.
  if (FController.FDestroying) return;
  if ((summarize || reorder) && IsSortingBySummary()) SortGroupsBySummary();
}

void TcxCustomDataControllerInfo::RestoreRowStates() {
  RestoreStates();
  FController.CheckFocus();
  FController.CheckBookmark();
}

void TcxCustomDataControllerInfo::SortGroupsBySummary() {
  const ClassRef<TcxSortingBySummaryEngine> engine = FController.GetSortingBySummaryEngineClass();
  if (!engine) return;
  engine.New(this)->Sort();
  RestoreRowStates();
}

bool TcxCustomDataControllerInfo::IsSortingBySummary() const {
  const TcxDataSummary& summary = FController.GetSummary();
  if (summary.WorksOnSelectedRecords()) return false;
  for (int level = 0; level < FGrouping.GetCount(); ++level) {
    if (summary.GetGroupSummaryItemsForLevel(level)->GetSortingSummaryItem()) return true;
  }
  return false;
}

void TcxCustomDataControllerInfo::FinishRecalculation() {
  ClearSavedStates();
  if (FExpansionChanged) RecomputeSelectedRows();
  if (FChanges.ContainsAny({dcicSorting, dcicExpanding})) FController.RefreshDeliveredSelection();
  FCalculating = false;
  ReportChanges();
}

// The handlers that this reaches may free the controller, and the row list with it.
void TcxCustomDataControllerInfo::ReportChanges() {
  const TcxDataControllerInfoChanges pending = std::exchange(FChanges, {});
  const auto markers = std::exchange(FController.FMarkers, {});
  TcxDataControllerChanges changes;
  for (const auto& report : kReports) {
    if (pending.ContainsAny(report.Pending)) changes += report.Reported;
  }
  changes.Put(dccSorting, markers.SortingChanged);
  changes.Put(dccGrouping, markers.GroupingChanged);
  FController.FStorageLoaded = false;
  FController.Change(changes);
}

int TcxCustomDataControllerInfo::GetRecordIndexAt(int position) const {
  return ItemAt(FRecordList, position);
}

int TcxCustomDataControllerInfo::GetRecordListPosition(int recordIndex) const {
  if (recordIndex < 0 || recordIndex >= FListedRecordCount) return -1;
  if (HasIndex(FRecordList, recordIndex) && FRecordList[recordIndex] == recordIndex) {
    return recordIndex;
  }
  if (FPositions.empty()) {
    FPositions.assign(FListedRecordCount, -1);
    for (int i = 0; i < GetRecordListCount(); ++i) FPositions[FRecordList[i]] = i;
  }
  return FPositions[recordIndex];
}

void TcxCustomDataControllerInfo::ReadAhead(int position, const TcxCustomDataField* field) const {
  constexpr int kDistance = 16;
  const TcxValueDef* valueDef = field ? field->ResolveValueDef() : nullptr;
  if (!valueDef || position + kDistance >= GetRecordListCount()) return;
  FController.GetDataStorage().Prefetch(FRecordList[position + kDistance], *valueDef);
}

void TcxCustomDataControllerInfo::CheckRowIndex(int rowIndex) const {
  if (rowIndex < 0 || rowIndex >= GetRowCount()) RaiseDataControllerError(cxSDataRowIndexError);
}

int TcxCustomDataControllerInfo::GetRowCount() const {
  return IsGrouped() ? FGroups.GetRowCount() : GetRecordListCount();
}

TcxDataRowInfo TcxCustomDataControllerInfo::GetRowInfo(int rowIndex) const {
  CheckRowIndex(rowIndex);
  return FindRowInfo(rowIndex);
}

TcxDataRowInfo TcxCustomDataControllerInfo::FindRowInfo(int rowIndex) const {
  if (rowIndex < 0 || rowIndex >= GetRowCount()) return {false, -1, -1};
  if (!IsGrouped()) return {false, 0, FRecordList[rowIndex]};
  const auto [expanded, level, position] = FGroups.GetRowInfo(rowIndex);
  // During a recalculation the groups may still describe a longer record list.
  return {expanded, level, HasIndex(FRecordList, position) ? FRecordList[position] : -1};
}

int TcxCustomDataControllerInfo::GetRowIndexByRecordIndex(int recordIndex, bool makeVisible) {
  if (makeVisible && IsGrouped()) {
    const int groupIndex = FindDeepestGroupOfPosition(GetRecordListPosition(recordIndex));
    if (groupIndex != -1) ExpandPath(groupIndex, true);
    CheckChanges();
  }
  return FindVisibleRowOfRecord(recordIndex);
}

int TcxCustomDataControllerInfo::FindVisibleRowOfRecord(int recordIndex) const {
  const int position = GetRecordListPosition(recordIndex);
  if (!IsGrouped()) return position;
  const int groupIndex = FindDeepestGroupOfPosition(position);
  const bool visible = groupIndex != -1 && FGroups.GetItem(groupIndex)->Expanded &&
                       FGroups.IsGroupVisible(groupIndex);
  return visible ? GetDataRowIndex(groupIndex, position) : -1;
}

int TcxCustomDataControllerInfo::GetDataRowIndex(int groupIndex, int position) const {
  const TcxDataGroupInfo& group = *FGroups.GetItem(groupIndex);
  return group.RowIndex + 1 + position - group.FirstIndex;
}

int TcxCustomDataControllerInfo::GetNeighbourRowIndex(int rowIndex) const {
  const int level = GetRowInfo(rowIndex).Level;
  if (FindRowInfo(rowIndex + 1).Level == level) return rowIndex + 1;
  if (!IsGrouped() || FindRowInfo(rowIndex - 1).Level == level) return rowIndex - 1;
  return rowIndex + 1 < GetRowCount() ? rowIndex + 1 : std::max(rowIndex - 1, 0);
}

void TcxCustomDataControllerInfo::SetFieldSortOrder(TcxCustomDataField* field,
                                                    TcxDataSortOrder order) {
  FSorting.ApplySortOrder(field, order);
  FGrouping.SyncSortOrders(FSorting);
  CheckChanges();
}

void TcxCustomDataControllerInfo::MoveSortingEntry(TcxCustomDataField* field, int newIndex) {
  const int index = FSorting.FindField(field);
  if (index == -1) return;
  newIndex = std::clamp(newIndex, 0, FSorting.GetCount() - 1);
  if (newIndex == index) return;
  UpdateLock lock(FController);
  FSorting.MoveEntry(index, newIndex);
  FController.NotifySortingChanging();
}

void TcxCustomDataControllerInfo::RemoveSorting(bool keepGrouped) {
  UpdateLock lock(FController);
  const int oldCount = FSorting.GetCount();
  for (int i = oldCount - 1; i >= 0; --i) {
    const bool keep = keepGrouped && FGrouping.FindField(FSorting.GetSortInfo(i).Field) != -1;
    if (!keep) FSorting.DeleteEntry(i);
  }
  FGrouping.SyncSortOrders(FSorting);
  if (FSorting.GetCount() != oldCount) FController.NotifySortingChanging();
}

void TcxCustomDataControllerInfo::SetFieldGroupIndex(TcxCustomDataField* field, int groupIndex) {
  FGrouping.SetFieldGroupIndex(field, groupIndex);
  FGrouping.SyncSortOrders(FSorting);
  CheckChanges();
}

void TcxCustomDataControllerInfo::RemoveGrouping() {
  FGrouping.ClearEntries();
  CheckChanges();
}

}  // namespace trovana::ui
