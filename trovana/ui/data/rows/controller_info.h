#pragma once

#include <vector>

#include "trovana/platform/core/object.h"
#include "trovana/ui/data/controller/data_types.h"
#include "trovana/ui/data/rows/data_groups.h"
#include "trovana/ui/data/rows/expanding_infos.h"
#include "trovana/ui/data/rows/focusing_info.h"
#include "trovana/ui/data/rows/selection.h"
#include "trovana/ui/data/rows/sorting_field_list.h"

namespace trovana::ui {

class TcxCustomDataController;

// What the row list must redo, or report, at its next recalculation.
TROVANA_ENUM(TcxDataControllerInfoChange, dcicData, dcicGrouping, dcicSorting, dcicFocusedRow,
             dcicLayout, dcicExpanding, dcicFocusedRecord, dcicSelection, dcicSummary,
             dcicFocusing);
using TcxDataControllerInfoChanges = Set<TcxDataControllerInfoChange>;

// The row list: turns a controller's records into rows and keeps focus, selection and expansion.
// A request only notes what changed; the work is done once, when no update lock is held.
//
// The record list holds the records that pass the filter, in display order; a position is an index
// into it.
class TcxCustomDataControllerInfo {
 public:
  explicit TcxCustomDataControllerInfo(TcxCustomDataController& controller);

  TcxCustomDataController& GetDataController() const { return FController; }
  TcxDataGroups& GetDataGroups() { return FGroups; }
  TcxDataSelection& GetSelection() const { return *FSelection; }
  const TcxSortingFieldList& GetSortingFieldList() const { return FSorting; }
  const TcxGroupingFieldList& GetGroupingFieldList() const { return FGrouping; }
  // The grouped fields, then the other sorted ones, as of the last sort.
  const TcxSortingFieldList& GetTotalSortingFieldList() const { return FTotalSorting; }

  // Changes.
  int GetLockCount() const { return FLockCount; }
  bool IsCalculating() const { return FCalculating; }
  void LockUpdate() { ++FLockCount; }
  void UnlockUpdate();
  void CheckChanges() {
    if (FLockCount == 0 && !FCalculating && !FChanges.IsEmpty()) Recalculate();
  }
  void NoteChanges(TcxDataControllerInfoChanges changes);
  void NoteDataChanged();
  void NoteFocusedRecordChanged();
  void NoteItemChanged(bool redrawOnly);
  // These two leave it to the caller to check the changes.
  void NoteExpandingChanged();
  void NoteFocusingChanged(bool prevChanged);
  void RemoveField(TcxCustomDataField* field);
  void FieldChanged(TcxCustomDataField* field);

  // The record list.
  int GetRecordListCount() const { return static_cast<int>(FRecordList.size()); }
  int GetRecordIndexAt(int position) const;
  // -1 when the record is filtered out.
  int GetRecordListPosition(int recordIndex) const;
  // For a pass along the list, whose records lie scattered in memory: announces a field's value
  // some positions ahead, so that the pass need not wait for each record in turn.
  void ReadAhead(int position, const TcxCustomDataField* field) const;
  int CompareRecordsByTotalSortIndex(int recordIndex1, int recordIndex2, int sortIndex);
  // The record whose values place a record in a group, which for the edited one is not itself.
  int GetGroupingRecord(int recordIndex) const;

  // Rows.
  void CheckRowIndex(int rowIndex) const;
  int GetRowCount() const;
  TcxDataRowInfo GetRowInfo(int rowIndex) const;
  bool IsGroupRow(const TcxDataRowInfo& row) const { return row.Level < FGroups.GetLevelCount(); }
  int GetRowIndexByRecordIndex(int recordIndex, bool makeVisible);
  // The row to move to when this one disappears.
  int GetNeighbourRowIndex(int rowIndex) const;

  // Sorting and grouping.
  void SetFieldSortOrder(TcxCustomDataField* field, TcxDataSortOrder order);
  void MoveSortingEntry(TcxCustomDataField* field, int newIndex);
  void RemoveSorting(bool keepGrouped);
  void SetFieldGroupIndex(TcxCustomDataField* field, int groupIndex);
  void RemoveGrouping();
  bool IsSortingBySummary() const;

  // Expansion.
  bool IsGrouped() const { return FGroups.GetCount() > 0; }
  bool IsGroupsAlwaysExpanded() const;
  int FindDeepestGroupOfPosition(int position) const;
  void SetRowExpanded(int rowIndex, bool expanded, bool recursive);
  void CollapseAllGroups();
  void ExpandAllGroups();
  // Remembers the groups' states until the end of the next recalculation.
  void SaveStates(TcxDataGroupStates states);

  // Selection.
  int GetSelectedCount() const { return FSelection->GetItemCount(); }
  int GetSelectedRowIndex(int n) const { return FSelection->GetItem(n).RowIndex; }
  bool IsRowSelected(int rowIndex) const;
  void SetRowSelected(int rowIndex, bool select);
  void DeselectAll();
  void ResetSelectionAnchor() { FSelection->ResetAnchor(); }
  void CheckSelectionRecordCount();

  // Focus. "Prev" is the focus as it was before the change that is yet to be delivered.
  int GetFocusedRowIndex() const { return FFocus.RowIndex; }
  int GetFocusedRecordIndex() const { return FindRowInfo(FFocus.RowIndex).RecordIndex; }
  int GetPrevFocusedRowIndex() const { return FPrevFocus.RowIndex; }
  int GetPrevFocusedRecordIndex() const { return FPrevFocus.PrevRecordIndex; }
  bool GetPrevFocusedChanged() const { return FPrevFocus.Changed; }
  void FocusDelivered() { FPrevFocus.Assign(FFocus); }
  bool IsFocusing() const { return FFocusing; }
  bool IsInCanFocusTest() const { return FInCanFocusTest; }
  void ChangeFocusedRow(int rowIndex, bool force);
  void ChangeFocusedRowLocked(int rowIndex);
  void ResetAndFocusRow(int rowIndex);
  void CheckFocus();

 private:
  void Recalculate();
  void AddDataChanges();
  void AddImpliedChanges();
  void Rebuild();
  void FinishRecalculation();
  void ReportChanges();
  void RestoreRowStates();
  void SortGroupsBySummary();

  void RebuildRecordList();
  void FilterRecordList();
  void SortRecordList();
  bool SortByKeys();
  void SortPositions(int first, int last);
  void BuildGroups();
  void SplitIntoGroups(TcxDataGroups& groups);
  int CompareRecordsForSorting(int recordIndex1, int recordIndex2);
  // Whether a handler of the rebuilding has freed the controller, or a field that it orders by.
  bool IsRebuildCutShort() const;

  // Level and record are -1 for a row that does not exist.
  TcxDataRowInfo FindRowInfo(int rowIndex) const;
  int FindVisibleRowOfRecord(int recordIndex) const;
  int GetDataRowIndex(int groupIndex, int position) const;
  void ExpandPath(int groupIndex, bool includeGroup);

  bool CanChangeExpansion() const { return IsGrouped() && !IsGroupsAlwaysExpanded(); }
  void ExpansionChanged(bool collapsed);
  TcxDataGroupStates GetStatesToSave() const;
  void SaveGroupStates(TcxDataGroupStates states);
  void RestoreStates();
  void RestoreGroupStates(TcxDataGroupStates states);
  void ClearSavedStates() { FSavedStates.Clear(); }
  void RecomputeSelectedRows();

  bool CanFocusRow(int rowIndex);
  void SettleFocus(bool moved);
  void UpdateFocusFromRow();
  void NoteFocusMoved();
  // After collapsing the focus goes to what is visible; otherwise groups are opened for it.
  int FindFocusedRow(bool afterCollapsing);
  int FindRowAfterCollapsing(int groupIndex, int position) const;
  void RefocusRecord();
  void FocusTopRowAfterSorting();

  TcxCustomDataController& FController;
  TcxDataControllerInfoChanges FChanges;
  int FLockCount = 0;
  bool FCalculating = false;
  // A field that the rows are ordered by went while they were rebuilt: the sorting and grouping
  // lists no longer hold it.
  bool FFieldRemovedInRebuild = false;

  std::vector<int> FRecordList;
  // Whether the record list holds every record in storage order, as it was last rebuilt.
  bool FRecordListInStorageOrder = true;
  // The inverse of the record list; emptied when that changes and refilled on demand.
  mutable std::vector<int> FPositions;
  int FListedRecordCount = 0;
  TcxSortingFieldList FSorting;
  TcxGroupingFieldList FGrouping;
  TcxSortingFieldList FTotalSorting;

  TcxDataGroups FGroups;
  // A grouped field now compares otherwise than when the groups took their values.
  bool FGroupValuesStale = false;
  TcxDataExpandingInfos FSavedStates;
  bool FExpansionChanged = false;

  Owned<TcxDataSelection> FSelection;
  TcxDataFocusingInfo FFocus;
  TcxDataFocusingInfo FPrevFocus;
  bool FFocusing = false;
  bool FInCanFocusTest = false;
};

}  // namespace trovana::ui
