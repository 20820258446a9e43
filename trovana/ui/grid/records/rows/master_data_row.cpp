#include "trovana/ui/grid/records/rows/master_data_row.h"

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/details/relations.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/control/level_options.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/master_row_view_info.h"

namespace trovana::ui {
namespace {

// The detail table views that have been made for a record. The action may raise handlers that
// free the grid, and the master's data with it; then the rest are left alone.
template <class Action>
void ForEachCreatedDetail(TcxCustomDataController& data, int recordIndex, Action action) {
  const TcxDataListenerLink alive(&data);
  const int count = data.GetRelations().GetCount();
  for (int index = 0; index < count && alive; ++index) {
    if (!data.IsDetailLinkObjectCreated(recordIndex, index)) continue;
    if (auto* detail =
            dynamic_cast<TcxCustomGridTableView*>(data.GetDetailLinkObject(recordIndex, index))) {
      action(*detail);
    }
  }
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxGridMasterDataRow)

int TcxGridMasterDataRow::GetDetailCount() const {
  return GetDataController()->GetRelations().GetCount();
}

TcxCustomGridView* TcxGridMasterDataRow::GetDetailGridView(int index) const {
  return dynamic_cast<TcxCustomGridView*>(
      GetDataController()->GetDetailLinkObject(GetRecordIndex(), index));
}

bool TcxGridMasterDataRow::IsDetailCreated(int index) const {
  return GetDataController()->IsDetailLinkObjectCreated(GetRecordIndex(), index);
}

bool TcxGridMasterDataRow::HasDetailChildren(int index) const {
  return GetDataController()->GetDetailHasChildren(GetRecordIndex(), index);
}

bool TcxGridMasterDataRow::HasChildren() const {
  const TcxGridLevel* level = GetGridViewLevel();
  if (!level) return false;
  for (int index = 0; index < level->GetCount(); ++index) {
    if (HasDetailChildren(index)) return true;
  }
  return false;
}

bool TcxGridMasterDataRow::IsFilterEmpty() const {
  return GetDataController()->GetFilter().HasNoConditions();
}

// Details

int TcxGridMasterDataRow::GetStoredActiveDetailIndex() const {
  return GetDataController()->GetDetailActiveRelationIndex(GetRecordIndex());
}

// Another detail rebuilds the rows and may free this one: what the event needs is taken first.
void TcxGridMasterDataRow::SetActiveDetailIndex(int index) {
  if (index == GetStoredActiveDetailIndex()) return;
  const Link<TcxGridLevel> level(GetGridViewLevel());
  const Link<TcxCustomGrid> grid(GetGridView()->GetControl());
  GetDataController()->SetDetailActiveRelationIndex(GetRecordIndex(), index);
  if (grid && level) grid->DoActiveTabChanged(level->GetChild(index));
}

void TcxGridMasterDataRow::ActivateDetailLevel(TcxGridLevel* level) {
  if (level && level->GetParentLevel() == GetGridViewLevel()) {
    SetActiveDetailIndex(level->GetIndex());
  }
}

int TcxGridMasterDataRow::ChooseActiveDetailIndex(int storedIndex) const {
  const TcxGridLevel* level = GetGridViewLevel();
  const TcxGridLevel* detailLevel = level ? level->GetChild(storedIndex) : nullptr;
  if (!detailLevel) return -1;
  if (detailLevel->GetVisible()) {
    if (detailLevel->GetOptions()->GetTabsForEmptyDetails() || HasDetailChildren(storedIndex)) {
      return storedIndex;
    }
    for (int index = 0; index < level->GetCount(); ++index) {
      if (HasDetailChildren(index)) return index;
    }
    return -1;
  }
  const TcxGridLevel* firstVisible = level->GetFirstVisibleChild();
  return firstVisible ? firstVisible->GetIndex() : -1;
}

int TcxGridMasterDataRow::GetActiveDetailIndex() {
  const int stored = GetStoredActiveDetailIndex();
  TcxGridTableView* view = GetGridView();
  if (stored == -1 || view->IsDestroying()) return stored;
  const int chosen = ChooseActiveDetailIndex(stored);
  if (chosen == stored) return stored;
  // The rows stay as they are, so their objects are kept: the caller of this query, and whoever
  // holds this row, may go on with it.
  TcxGridViewData* viewData = GetViewData();
  const bool keeps = viewData->GetKeepsRecords();
  const TcxGridListenerLink alive(view);
  viewData->SetKeepsRecords(true);
  const ScopeExit restore([&] {
    if (alive) viewData->SetKeepsRecords(keeps);
  });
  const UpdateLock<TcxCustomGridView> lock(*view);
  SetActiveDetailIndex(chosen);
  return chosen;
}

TcxGridLevel* TcxGridMasterDataRow::GetActiveDetailLevel() {
  const int index = GetActiveDetailIndex();
  TcxGridLevel* level = GetGridViewLevel();
  return index == -1 || !level ? nullptr : level->GetChild(index);
}

TcxCustomGridView* TcxGridMasterDataRow::GetActiveDetailGridView() {
  const int index = GetActiveDetailIndex();
  return index == -1 ? nullptr : GetDetailGridView(index);
}

bool TcxGridMasterDataRow::IsActiveDetailCreated() {
  if (!IsValid()) return false;
  const int index = GetActiveDetailIndex();
  return index != -1 && IsDetailCreated(index);
}

TcxCustomGridTableView* TcxGridMasterDataRow::GetShownDetail() {
  return dynamic_cast<TcxCustomGridTableView*>(GetActiveDetailGridView());
}

// Expanding

bool TcxGridMasterDataRow::GetExpandable() const {
  return GetGridView()->GetOptionsView()->GetExpandButtonsForEmptyDetails() || HasChildren() ||
         GetExpanded();
}

bool TcxGridMasterDataRow::GetExpanded() const {
  return GetDataController()->GetDetailExpanded(GetRecordIndex());
}

bool TcxGridMasterDataRow::CanExpandOnDblClick() const {
  return GetExpandable() && GetGridView()->GetOptionsBehavior()->GetExpandMasterRowOnDblClick();
}

void TcxGridMasterDataRow::DoCollapse(bool recurse) {
  TcxCustomDataController& data = *GetDataController();
  const int recordIndex = GetRecordIndex();
  if (recurse && GetExpanded()) {
    ForEachCreatedDetail(data, recordIndex, [](TcxCustomGridTableView& detail) {
      detail.GetViewData()->CollapseAll(true);
    });
  }
  data.ChangeDetailExpanding(recordIndex, false);
}

// Expanding rebuilds the rows and may free this one: the record index is taken first, and the row
// that stands for the record afterwards is looked up again. The handler of the expanding may free
// the grid, and then its details are not opened.
void TcxGridMasterDataRow::DoExpand(bool recurse) {
  TcxCustomDataController& data = *GetDataController();
  const int recordIndex = GetRecordIndex();
  const TcxDataListenerLink alive(&data);
  if (!data.ChangeDetailExpanding(recordIndex, true) || !recurse || !alive) return;
  ForEachCreatedDetail(data, recordIndex, [](TcxCustomGridTableView& detail) {
    detail.GetViewData()->ExpandAll(true);
  });
}

void TcxGridMasterDataRow::ToggleExpanded() {
  TcxGridTableView* view = GetGridView();
  TcxCustomDataController& data = *GetDataController();
  const int recordIndex = GetRecordIndex();
  const bool wasCollapsed = !GetExpanded();
  const bool wasFocused = IsFocused();
  const Link<TcxCustomGridView> alive(view);
  Inherited::ToggleExpanded();
  if (!alive || !data.IsGridMode() || !wasCollapsed || wasFocused) return;
  TcxGridTableController* controller = view->GetController();
  if (data.GetFocusedRecordIndex() == recordIndex && controller->IsMultiSelectAllowed()) {
    controller->SetSelectionAnchorToFocused();
  }
}

TcxCustomGridRecord* TcxGridMasterDataRow::FirstFocusableDetailRecord() {
  if (!GetExpanded()) return nullptr;
  TcxCustomGridTableView* detail = GetShownDetail();
  if (!detail) return nullptr;
  TcxCustomGridTableViewData* data = detail->GetViewData();
  if (TcxCustomGridRecord* filterRow = data->RecordOfKind(rkFilterRow, 0)) return filterRow;
  if (TcxCustomGridRecord* newItem = data->GetNewItemRecord()) return newItem;
  // A focus handler may free the detail, or the grid with this row.
  const TcxGridListenerLink alive(detail);
  const int found = detail->GetController()->FindFocusableRecord(-1, true);
  return alive ? data->RecordAt(found) : nullptr;
}

TcxCustomGridRecord* TcxGridMasterDataRow::LastFocusableDetailRecord(bool recursive) {
  if (!GetExpanded()) return nullptr;
  TcxCustomGridTableView* detail = GetShownDetail();
  if (!detail) return nullptr;
  TcxCustomGridTableViewData* data = detail->GetViewData();
  // A focus handler may free the detail, or the grid with this row.
  const TcxGridListenerLink alive(detail);
  const int found = detail->GetController()->FindFocusableRecord(-1, false);
  if (!alive) return nullptr;
  if (TcxCustomGridRecord* last = data->RecordAt(found)) {
    if (recursive) {
      if (TcxCustomGridRecord* deeper = last->LastFocusableDetailRecord(true)) return deeper;
      if (!alive) return nullptr;
    }
    return last;
  }
  if (TcxCustomGridRecord* newItem = data->GetNewItemRecord()) return newItem;
  return data->RecordOfKind(rkFilterRow, 0);
}

ClassRef<TcxCustomGridRecordViewInfo> TcxGridMasterDataRow::GetViewInfoClass() const {
  return ClassOf<TcxGridMasterDataRowViewInfo>();
}

ClassRef<TcxCustomGridViewInfoCacheItem> TcxGridMasterDataRow::GetViewInfoCacheItemClass() const {
  return ClassOf<TcxGridMasterTableViewInfoCacheItem>();
}

}  // namespace trovana::ui
