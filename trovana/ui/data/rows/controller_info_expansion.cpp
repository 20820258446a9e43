// How the row list expands groups, and carries expansion and selection across a rebuild.
#include <set>

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/search/locate_object.h"
#include "trovana/ui/data/search/value_readers.h"

namespace trovana::ui {

bool TcxCustomDataControllerInfo::IsGroupsAlwaysExpanded() const {
  return FController.GetOptions().Contains(dcoGroupsAlwaysExpanded);
}

int TcxCustomDataControllerInfo::FindDeepestGroupOfPosition(int position) const {
  return FGroups.FindGroupOfPosition(position, FGroups.GetLevelCount() - 1);
}

void TcxCustomDataControllerInfo::SetRowExpanded(int rowIndex, bool expanded, bool recursive) {
  CheckRowIndex(rowIndex);
  if (!CanChangeExpansion()) return;
  if (!expanded && FFocus.RowIndex != -1 &&
      FController.GetGroups().IsRowInGroup(FFocus.RowIndex, rowIndex)) {
    FController.BeforeDetailChange();
  }
  FGroups.SetRowExpanded(rowIndex, expanded, recursive);
  ExpansionChanged(!expanded);
}

void TcxCustomDataControllerInfo::CollapseAllGroups() {
  if (!CanChangeExpansion()) return;
  FController.BeforeDetailChange();
  FGroups.SetAllExpanded(false);
  ExpansionChanged(true);
}

void TcxCustomDataControllerInfo::ExpandAllGroups() {
  if (!CanChangeExpansion()) return;
  FGroups.SetAllExpanded(true);
  ExpansionChanged(false);
}

void TcxCustomDataControllerInfo::ExpansionChanged(bool collapsed) {
  UpdateLock lock(FController);
  NoteExpandingChanged();
  if (collapsed) RefocusRecord();
}

void TcxCustomDataControllerInfo::ExpandPath(int groupIndex, bool includeGroup) {
  if (FGroups.ExpandPath(groupIndex, includeGroup)) NoteExpandingChanged();
}

TcxDataGroupStates TcxCustomDataControllerInfo::GetStatesToSave() const {
  const bool regrouping = FChanges.ContainsAny({dcicData, dcicGrouping});
  const bool rowsMove = regrouping || FChanges.ContainsAny({dcicSorting, dcicExpanding});
  return {.Expanded = regrouping && FController.GetOptions().Contains(dcoSaveExpanding),
          .Selected = rowsMove && GetSelectedCount() > 0};
}

void TcxCustomDataControllerInfo::SaveStates(TcxDataGroupStates states) {
  if (FSavedStates.GetSaveStates().Includes(states)) return;
  FSavedStates.Clear();
  FSavedStates.SetSaveStates(states);
  if (FGroups.GetLevelFields() != FGrouping.GetFields() || FGroupValuesStale) return;
  for (TcxCustomDataField* field : FGroups.GetLevelFields()) FSavedStates.AddField(field);
  SaveGroupStates(states);
}

void TcxCustomDataControllerInfo::SaveGroupStates(TcxDataGroupStates states) {
  std::set<int> selectedGroups;
  for (const TcxDataSelectionItem& item : FSelection->GetItems()) {
    if (states.Selected && item.IsGroup()) selectedGroups.insert(item.RecordIndex);
  }
  // An expanded group is also the path to a selected one below it.
  const bool savesExpanded = GetSelectedCount() > 0 || !IsGroupsAlwaysExpanded();
  int visibleDepth = 0;
  for (int i = 0; i < FGroups.GetCount(); ++i) {
    const TcxDataGroupInfo& group = *FGroups.GetItem(i);
    if (group.Level > visibleDepth) continue;
    visibleDepth = group.Level;
    const TcxDataGroupStates state = {.Expanded = group.Expanded && savesExpanded,
                                      .Selected = selectedGroups.contains(i)};
    if (!state.IsEmpty()) FSavedStates.AddItem(group.Level, group.Value, state);
    if (group.Expanded) ++visibleDepth;
  }
}

void TcxCustomDataControllerInfo::RestoreStates() {
  if (IsGroupsAlwaysExpanded() && FChanges.Contains(dcicGrouping)) FGroups.SetAllExpanded(true);
  const TcxDataGroupStates states = FSavedStates.GetSaveStates();
  if (states.IsEmpty()) return;
  if (FSavedStates.GetFields() != FGroups.GetLevelFields()) {
    if (states.Selected) FSelection->ClearRowsAndAnchor();
    return;
  }

  const int oldCount = GetSelectedCount();
  FSelection->DropGroupItems();
  FSelection->DeleteIf([this](const auto& item) { return item.Level != FGroups.GetLevelCount(); });
  {
    ScopeExit remap([this] { RecomputeSelectedRows(); });
    if (IsGrouped()) RestoreGroupStates(states);
  }
  if (GetSelectedCount() != oldCount) FSelection->OnChange();
  if (!FSelection->IsRowSelected(FSelection->GetAnchorRowIndex())) FSelection->ResetAnchor();
}

void TcxCustomDataControllerInfo::RestoreGroupStates(TcxDataGroupStates states) {
  ScopeExit renumber([this] { FGroups.RecalculateRowIndexes(); });
  TcxDataControllerGroupLocateObject locator(FController);
  TcxValueDefUnboundReader values;
  // Two saved groups can have become one.
  std::set<int> selectedGroups;
  for (int i = 0; i < FSavedStates.GetItemCount(); ++i) {
    const auto& [level, value, state] = FSavedStates.GetItem(i);
    if (const TcxValueDef* valueDef = FSavedStates.GetField(level)->ResolveValueDef()) {
      values.PutValue(*valueDef, value);
    }
    const bool expand = state.Expanded && states.Expanded;
    if (!expand && !state.Selected) continue;

    locator.SetLevel(level);
    locator.ReadValues(values);
    const int position = GetRecordListPosition(locator.FindRecordIndex());
    const int groupIndex = FGroups.FindGroupOfPosition(position, level);
    if (groupIndex == -1) continue;
    FGroups.GetItem(groupIndex)->Expanded |= expand;
    if (state.Selected && selectedGroups.insert(groupIndex).second) {
      FSelection->InsertItem(-1, 0, TcxDataSelectionItem::kGroupLevel, groupIndex);
    }
  }
}

// Rows that are no longer visible leave the selection.
void TcxCustomDataControllerInfo::RecomputeSelectedRows() {
  if (GetSelectedCount() == 0 || (FController.IsGridMode() && !IsGrouped())) return;
  FSelection->RenumberRows([this](const TcxDataSelectionItem& item) {
    const int index = item.RecordIndex;
    if (!item.IsGroup()) return FindVisibleRowOfRecord(index);
    const bool visible = index < FGroups.GetCount() && FGroups.IsGroupVisible(index);
    return visible ? FGroups.GetItem(index)->RowIndex : -1;
  });
  FSelection->DeleteIf([](const TcxDataSelectionItem& item) { return item.RowIndex == -1; });
}

}  // namespace trovana::ui
