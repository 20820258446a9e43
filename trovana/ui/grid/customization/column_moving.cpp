#include "trovana/ui/grid/customization/column_moving.h"

#include "trovana/platform/core/scope.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/records/options/table_options.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/group_by_box_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridColumnHeaderMovingObject)

namespace {

// The arrows in the group-by box stand left of a cell; the cells of deeper levels stand lower.
constexpr int kGroupByBoxArrowOffset = 2;
constexpr int kEmptyGroupByBoxArrowLeft = 6;
constexpr int kEmptyGroupByBoxArrowInset = 8;

}  // namespace

TcxGridColumn* TcxGridColumnHeaderMovingObject::GetColumn() const {
  return dynamic_cast<TcxGridColumn*>(GetMovedItem());
}

TcxGridTableView* TcxGridColumnHeaderMovingObject::GetTableView() const {
  return As<TcxGridTableView>(GetGridView());
}

TcxGridTableViewInfo* TcxGridColumnHeaderMovingObject::GetTableViewInfo() const {
  return As<TcxGridTableViewInfo>(GetViewInfo());
}

int TcxGridColumnHeaderMovingObject::GetZoneIndex() const {
  return GetTargetZone() ? GetTargetZone()->GetInsertIndex() : -1;
}

void TcxGridColumnHeaderMovingObject::Init(TPoint point, TcxCustomGridHitTest* hitTest) {
  Inherited::Init(point, hitTest);
  if (auto* header = dynamic_cast<TcxCustomGridColumnHitTest*>(hitTest)) {
    SetMovedItem(header->Column);
    SetOriginContainerKind(header->ColumnContainerKind);
  }
}

bool TcxGridColumnHeaderMovingObject::CanRemove() {
  TcxGridColumn* column = GetColumn();
  if (!column || !column->GetVisibleForCustomization()) return false;
  switch (GetOriginContainerKind()) {
    case ickGroupByBox:
      return column->CanGroup();
    case ickHeader:
      return column->CanBeMoved() &&
             (GetCustomizationForm() || GetTableView()->GetOptionsCustomize()->GetColumnHiding());
    default:
      return false;
  }
}

void TcxGridColumnHeaderMovingObject::CalculateTarget(TcxCustomGridHitTest* hitTest,
                                                      TcxGridItemContainerKind& containerKind,
                                                      Owned<TcxGridItemContainerZone>& zone) {
  Inherited::CalculateTarget(hitTest, containerKind, zone);
  if (containerKind != ickNone || !hitTest) return;
  const TPoint point = hitTest->Pos;
  TcxGridTableViewInfo* viewInfo = GetTableViewInfo();
  if (TcxGridGroupByBoxViewInfo* box = viewInfo->GetGroupByBoxViewInfo()) {
    zone = box->GetItemContainerZone(point);
    if (zone) {
      containerKind = ickGroupByBox;
      return;
    }
  }
  if (TcxGridHeaderViewInfo* header = viewInfo->GetHeaderViewInfo()) {
    zone = header->GetItemContainerZone(point);
    if (zone) containerKind = ickHeader;
  }
}

void TcxGridColumnHeaderMovingObject::CheckTargetContainerKind(
    TcxGridItemContainerKind& containerKind) {
  if (containerKind == ickGroupByBox && !(GetColumn() && GetColumn()->CanGroup())) {
    containerKind = ickNone;
  }
  Inherited::CheckTargetContainerKind(containerKind);
}

bool TcxGridColumnHeaderMovingObject::IsDestPositionChanged() {
  TcxGridColumn* column = GetColumn();
  const int index = GetZoneIndex();
  switch (GetTargetContainerKind()) {
    case ickHeader:
      if (GetOriginContainerKind() == ickGroupByBox) return true;
      return index != column->GetVisibleIndex() && index != column->GetVisibleIndex() + 1;
    case ickGroupByBox:
      return index != column->GetGroupIndex() && index != column->GetGroupIndex() + 1;
    default:
      return false;
  }
}

bool TcxGridColumnHeaderMovingObject::AreArrowsVisible() {
  TcxGridColumn* column = GetColumn();
  if (!column) return false;
  switch (GetTargetContainerKind()) {
    case ickHeader:
      return !column->GetVisible() || IsDestPositionChanged();
    case ickGroupByBox:
      return column->GetGroupIndex() == -1 || IsDestPositionChanged();
    default:
      return false;
  }
}

TRect TcxGridColumnHeaderMovingObject::GetHeaderArrowAreaBounds(TcxArrowPlace) {
  TcxGridHeaderViewInfo* header = GetTableViewInfo()->GetHeaderViewInfo();
  const int index = GetZoneIndex();
  if (index >= header->GetCount()) {
    if (header->GetCount() == 0) return header->Bounds;
    TRect r = header->GetItem(header->GetCount() - 1)->Bounds;
    r.Left = r.Right;
    return r;
  }
  return header->GetItem(std::max(index, 0))->Bounds;
}

TRect TcxGridColumnHeaderMovingObject::GetArrowAreaBounds(TcxArrowPlace place) {
  if (GetTargetContainerKind() != ickGroupByBox) return GetHeaderArrowAreaBounds(place);
  TcxGridGroupByBoxViewInfo* box = GetTableViewInfo()->GetGroupByBoxViewInfo();
  const int count = box->GetCount();
  const int index = GetZoneIndex();
  if (count == 0) {
    TRect r = box->Bounds;
    r.Left += kEmptyGroupByBoxArrowLeft;
    r.Top += kEmptyGroupByBoxArrowInset;
    r.Bottom -= kEmptyGroupByBoxArrowInset;
    return r;
  }
  if (index >= count) {
    TRect r = box->GetItem(count - 1)->Bounds;
    r.Left = r.Right + kGroupByBoxArrowOffset;
    return r;
  }
  TRect r = box->GetItem(index)->Bounds;
  r.Left -= kGroupByBoxArrowOffset;
  if (index > 0) r = r.Moved(0, -((box->GetItemHeight() / 2) / 2));
  return r;
}

// The header and the group-by box lie above the rows' client bounds: arrows kept inside those
// would point below the place a header goes to. They are kept inside the whole view.
TRect TcxGridColumnHeaderMovingObject::GetArrowsClientRect() { return GetViewInfo()->GetBounds(); }

TcxCustomGridCellViewInfo* TcxGridColumnHeaderMovingObject::GetSourceItemViewInfo() {
  TcxGridColumn* column = GetColumn();
  if (!column) return nullptr;
  TcxGridTableViewInfo* viewInfo = GetTableViewInfo();
  if (GetOriginContainerKind() == ickHeader) {
    TcxGridHeaderViewInfo* header = viewInfo->GetHeaderViewInfo();
    const int index = column->GetVisibleIndex();
    return index >= 0 && index < header->GetCount() ? header->GetItem(index) : nullptr;
  }
  if (GetOriginContainerKind() == ickGroupByBox) {
    TcxGridGroupByBoxViewInfo* box = viewInfo->GetGroupByBoxViewInfo();
    const int index = column->GetGroupIndex();
    return index >= 0 && index < box->GetCount() ? box->GetItem(index) : nullptr;
  }
  return Inherited::GetSourceItemViewInfo();
}

// The column is taken out before it is inserted.
void TcxGridColumnHeaderMovingObject::ApplyHeaderPosition() {
  TcxGridColumn* column = GetColumn();
  TcxGridTableView* view = GetTableView();
  const int index = GetZoneIndex();
  if (index >= view->GetVisibleColumnCount()) {
    column->SetIndex(view->GetColumnCount() - 1);
    return;
  }
  int target = view->GetVisibleColumn(index)->GetIndex();
  if (column->GetIndex() < target) --target;
  column->SetIndex(target);
}

bool TcxGridColumnHeaderMovingObject::DropOnHeader() {
  if (!AreArrowsVisible()) return false;
  TcxGridColumn* column = GetColumn();
  const bool fromGroupByBox = GetOriginContainerKind() == ickGroupByBox;
  // Moving the column and ungrouping it rebuild the rows, whose handlers may free the column with
  // its form.
  const Link<TcxGridColumn> alive(column);
  ApplyHeaderPosition();
  if (alive && fromGroupByBox && column->CanGroup()) column->SetGroupIndex(-1);
  if (!alive) return false;
  column->SetVisible(true);
  return true;
}

bool TcxGridColumnHeaderMovingObject::DropOnGroupByBox() {
  if (!AreArrowsVisible()) return false;
  TcxGridColumn* column = GetColumn();
  int index = GetZoneIndex();
  const int groupIndex = column->GetGroupIndex();
  if (groupIndex != -1 && groupIndex < index) --index;
  const Link<TcxGridColumn> alive(column);
  column->GroupBy(index);
  return alive && column->CanGroup();
}

bool TcxGridColumnHeaderMovingObject::DropOutside() {
  if (!CanRemove()) return false;
  TcxGridColumn* column = GetColumn();
  if (GetOriginContainerKind() == ickHeader) {
    if (!column->CanBeMoved()) return false;
    column->SetVisible(false);
    return true;
  }
  if (GetOriginContainerKind() == ickGroupByBox) {
    const bool hide =
        GetTargetContainerKind() == ickCustomizationForm ||
        (GetTableView()->GetOptionsCustomize()->GetColumnHiding() && column->CanBeMoved()) ||
        GetCustomizationForm();
    const Link<TcxGridColumn> alive(column);
    column->GroupBy(-1, !hide);
    return alive && column->CanGroup();
  }
  return false;
}

void TcxGridColumnHeaderMovingObject::DoEndDragAndDrop(bool accepted) {
  Inherited::DoEndDragAndDrop(accepted);
  const Link<TcxGridColumn> column(GetColumn());
  if (!accepted || !column) return;
  TcxGridTableView* view = GetTableView();
  // The drop regroups the rows, whose handlers may free the view, the grid or the form.
  const TcxGridListenerLink viewAlive(view);
  const int groupIndex = column->GetGroupIndex();
  bool changed = false;
  {
    const UpdateLock<TcxCustomGrid> lock(*view->GetControl());
    switch (GetTargetContainerKind()) {
      case ickHeader:
        changed = DropOnHeader();
        break;
      case ickGroupByBox:
        changed = DropOnGroupByBox();
        break;
      default:
        changed = DropOutside();
        break;
    }
  }
  if (!column || !viewAlive) return;
  if (column->GetGroupIndex() != groupIndex) view->GetController()->MakeFocusedRecordVisible();
  if (changed) view->DoColumnPosChanged(column);
}

}  // namespace trovana::ui
