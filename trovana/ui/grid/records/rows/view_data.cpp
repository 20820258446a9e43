#include "trovana/ui/grid/records/rows/view_data.h"

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/records/rows/group_row.h"
#include "trovana/ui/grid/records/rows/master_data_row.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/options/special_row_options.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridViewData)

TcxGridTableView* TcxGridViewData::GetGridView() const {
  return static_cast<TcxGridTableView*>(Inherited::GetGridView());
}

void TcxGridViewData::Destroy() {
  DestroyFilterRow();
  Inherited::Destroy();
}

void TcxGridViewData::DestroyFilterRow() { FFilterRow = nullptr; }

bool TcxGridViewData::HasFilterRow() const { return GetGridView()->GetFilterRow()->GetVisible(); }

bool TcxGridViewData::HasNewItemRecord() const {
  return GetGridView()->GetNewItemRow()->GetVisible();
}

void TcxGridViewData::CheckFilterRow() {
  if (!HasFilterRow()) {
    DestroyFilterRow();
    return;
  }
  if (FFilterRow) return;
  FFilterRow = GetFilterRowClass().New(this, -1, TcxDataRowInfo{});
  FFilterRow->RefreshRecordInfo();
}

ClassRef<TcxGridFilterRow> TcxGridViewData::GetFilterRowClass() const {
  return ClassOf<TcxGridFilterRow>();
}

ClassRef<TcxCustomGridRecord> TcxGridViewData::GetRecordClass(const TcxDataRowInfo& rowInfo) const {
  if (rowInfo.Level < GetDataController()->GetGroups().GetGroupedItemCount()) {
    return ClassOf<TcxGridGroupRow>();
  }
  if (GetGridView()->IsMaster()) return ClassOf<TcxGridMasterDataRow>();
  return ClassOf<TcxGridDataRow>();
}

ClassRef<TcxCustomGridRecord> TcxGridViewData::GetNewItemRecordClass() const {
  return ClassOf<TcxGridNewItemRow>();
}

TcxCustomGridRecord* TcxGridViewData::RecordOfKind(TcxGridRecordKind kind, int index) {
  if (kind == rkFilterRow) return FFilterRow.get();
  return Inherited::RecordOfKind(kind, index);
}

TcxGridRecordKind TcxGridViewData::KindOfRecord(const TcxCustomGridRecord* record) const {
  if (record && record == FFilterRow.get()) return rkFilterRow;
  return Inherited::KindOfRecord(record);
}

void TcxGridViewData::CollapseAll(bool recurse) {
  if (!recurse) {
    Inherited::CollapseAll(false);
    return;
  }
  const UpdateLock<TcxCustomGridView> lock(*GetGridView());
  TcxCustomDataController* data = GetDataController();
  data->GetGroups().FullCollapse();
  data->CollapseAllDetails();
}

void TcxGridViewData::ExpandAll(bool recurse) {
  GetDataController()->GetGroups().FullExpand();
  Inherited::ExpandAll(recurse);
}

// A master row on screen whose details are open; failing that, the first master row from the
// top, which is opened. Expanding rebuilds the rows, so each row is looked up by index again.
TcxGridMasterDataRow* TcxGridViewData::FindMasterRowForDetail() {
  TcxGridTableView* view = GetGridView();
  if (GetRecordCount() == 0 || !view->IsMaster()) return nullptr;
  const int top = std::max(view->GetController()->GetTopRecordIndex(), 0);
  const int visible = view->GetViewInfo()->GetVisibleRecordCount();
  for (int index = top; index < top + visible && index < GetRecordCount(); ++index) {
    auto* row = dynamic_cast<TcxGridMasterDataRow*>(RecordAt(index));
    if (row && row->GetExpanded()) return row;
  }
  int index = top;
  if (auto* group = dynamic_cast<TcxGridGroupRow*>(RecordAt(index))) {
    group->ExpandRecord(true);
  }
  for (; index < GetRecordCount(); ++index) {
    if (dynamic_cast<TcxGridMasterDataRow*>(RecordAt(index))) break;
  }
  if (index >= GetRecordCount()) return nullptr;
  const int recordIndex = RecordAt(index)->GetRecordIndex();
  RecordAt(index)->ExpandRecord(false);
  return As<TcxGridMasterDataRow>(GetRecordByRecordIndex(recordIndex));
}

TcxCustomGridView* TcxGridViewData::MakeDetailVisible(TcxGridLevel* level) {
  TcxGridMasterDataRow* row = FindMasterRowForDetail();
  if (!row) return Inherited::MakeDetailVisible(level);
  const int recordIndex = row->GetRecordIndex();
  row->ActivateDetailLevel(level);
  row = As<TcxGridMasterDataRow>(GetRecordByRecordIndex(recordIndex));
  if (!row) return nullptr;
  TcxCustomGridView* detail =
      row->GetActiveDetailLevel() == level ? row->GetActiveDetailGridView() : nullptr;
  row->MakeVisible();
  return detail;
}

}  // namespace trovana::ui
