#include "trovana/ui/grid/view/changes/record_changes.h"

#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/data/record.h"
#include "trovana/ui/grid/records/data/table_view_data.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/records/items/table_item.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/view_infos/record_view_infos.h"
#include "trovana/ui/grid/records/view_infos/table_view_info.h"
#include "trovana/ui/grid/view/changes/change.h"

namespace trovana::ui {
namespace {

TcxCustomGridTableView* TableViewOf(const TcxCustomGridViewChange& change) {
  return dynamic_cast<TcxCustomGridTableView*>(change.GetGridView());
}

}  // namespace

// TcxGridDataChange

void TcxGridDataChange::Execute(TcxCustomGrid* /*grid*/) {
  if (TcxCustomGridTableView* view = TableViewOf(*this)) view->RecordCountChanged();
}

// TcxGridRecordChange

TcxGridRecordChange::TcxGridRecordChange(TcxCustomGridView* gridView, TcxCustomGridTableItem* item,
                                         int recordIndex, TcxCustomGridRecord* record)
    : TcxCustomGridViewChange(gridView),
      FItem(item),
      FRecordIndex(recordIndex),
      FRecord(record),
      FNamesItem(item != nullptr) {}

void TcxGridRecordChange::Execute(TcxCustomGrid* /*grid*/) {
  TcxCustomGridTableView* view = TableViewOf(*this);
  TcxCustomGridRecord* record = FRecord;
  if (!view || !record || !view->GetViewInfo()) return;
  TcxCustomGridRecordsViewInfo* records = view->GetViewInfo()->GetRecordsViewInfo();
  TcxCustomGridRecordViewInfo* recordViewInfo =
      records ? records->GetRecordViewInfo(record) : nullptr;
  if (!recordViewInfo) return;
  TcxCustomGridTableItem* item = FItem;
  if (item && (item->GetVisibleIndex() == -1 || !item->GetVisible())) return;
  if (!view->CanProcessChanges()) return;
  // The cells' texts may come from handlers that free the grid.
  const TcxGridListenerLink alive(view);
  const Link<TcxCustomGridRecordViewInfo> recordAlive(recordViewInfo);
  recordViewInfo->Recalculate();
  if (!alive || !recordAlive) return;
  view->ViewChangedRect(recordViewInfo->GetBoundsForItem(item));
}

bool TcxGridRecordChange::IsSameChange(const TcxCustomGridChange& other) const {
  if (!TcxCustomGridViewChange::IsSameChange(other)) return false;
  const auto& change = static_cast<const TcxGridRecordChange&>(other);
  return change.FRecord == FRecord && change.FRecordIndex == FRecordIndex && change.FItem == FItem;
}

bool TcxGridRecordChange::IsCoveredBy(const TcxCustomGridChange& other) const {
  return TcxCustomGridViewChange::IsCoveredBy(other) ||
         (GetGridView() &&
          IsOfSameView<TcxGridLayoutChange, TcxGridSizeChange, TcxGridDataChange>(other));
}

// A record goes whenever the rows are rebuilt; its change then has nothing left to show.
bool TcxGridRecordChange::IsObsolete() const {
  return TcxCustomGridViewChange::IsObsolete() || !FRecord || (FNamesItem && !FItem);
}

// TcxGridFocusedRecordChange

void TcxGridFocusedRecordChange::Execute(TcxCustomGrid* /*grid*/) {
  TcxCustomGridTableView* view = TableViewOf(*this);
  if (!view) return;
  TcxGridListenerLink alive(view);
  TcxCustomGridTableController* controller = view->GetController();
  if (view->GetDataController()->IsGridMode()) controller->UpdateScrollBars(false);
  if (!alive) return;
  const bool newItemChanged = FNewItemRecordFocusingChanged;
  if (FFocusedRecordIndex != FPrevFocusedRecordIndex || newItemChanged) {
    controller->MakeFocusedRecordVisible();
    if (!alive) return;
  }
  if (view->IsFocusedRecordHeightDependent()) {
    view->SizeChanged(false, false);
  } else {
    InvalidateRecords();
  }
  if (!alive) return;
  controller->RefreshEditor();
  if (!alive) return;
  if (TcxGridEditingController* editing = view->GetEditingController();
      editing && editing->IsEditing()) {
    editing->InitEditValue();
    if (!alive) return;
  }
  view->DoFocusedRecordChanged(FPrevFocusedRecordIndex, FFocusedRecordIndex, newItemChanged);
}

void TcxGridFocusedRecordChange::InvalidateRecords() const {
  TcxCustomGridTableView* view = TableViewOf(*this);
  TcxCustomGridTableViewData* data = view->GetViewData();
  if (!data) return;
  // A record shown anew raises the handlers of its cells, which may free the view.
  const TcxGridListenerLink alive(view);
  for (const int index : {FPrevFocusedRecordIndex, FFocusedRecordIndex}) {
    if (index < 0 || index >= data->GetRecordCount()) continue;
    if (TcxCustomGridRecord* record = data->RecordAt(index)) record->Invalidate();
    if (!alive) return;
  }
  if (FNewItemRecordFocusingChanged && data->HasNewItemRecord() && data->GetNewItemRecord()) {
    data->GetNewItemRecord()->Invalidate();
  }
}

// Each move of the focus is told to the handlers, so only one that says the same is dropped.
bool TcxGridFocusedRecordChange::IsSameChange(const TcxCustomGridChange& other) const {
  if (!TcxCustomGridViewChange::IsSameChange(other)) return false;
  const auto& change = static_cast<const TcxGridFocusedRecordChange&>(other);
  return change.FFocusedRecordIndex == FFocusedRecordIndex &&
         change.FPrevFocusedRecordIndex == FPrevFocusedRecordIndex &&
         change.FNewItemRecordFocusingChanged == FNewItemRecordFocusingChanged;
}

}  // namespace trovana::ui
