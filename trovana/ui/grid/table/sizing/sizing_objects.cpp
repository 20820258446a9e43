#include "trovana/ui/grid/table/sizing/sizing_objects.h"

#include <algorithm>

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/grid_cursors.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridSizingObject)
TROVANA_DEFINE_CLASS(TcxCustomGridColumnSizingObject)
TROVANA_DEFINE_CLASS(TcxGridColumnHorzSizingObject)
TROVANA_DEFINE_CLASS(TcxGridRowSizingObject)

// TcxCustomGridSizingObject

TcxGridTableView* TcxCustomGridSizingObject::GetGridView() const {
  return As<TcxGridTableView>(Inherited::GetGridView());
}

TcxGridTableViewInfo* TcxCustomGridSizingObject::GetViewInfo() const {
  return As<TcxGridTableViewInfo>(Inherited::GetViewInfo());
}

int TcxCustomGridSizingObject::GetCurrentSize() { return FStartSize + GetDeltaSize(); }

int TcxCustomGridSizingObject::GetDeltaSize() {
  return IsHorizontalSizing() ? FSizingPointX - GetStartPoint().X
                              : FSizingPointY - GetStartPoint().Y;
}

TRect TcxCustomGridSizingObject::GetSizingLineBounds() {
  return IsHorizontalSizing() ? GetHorzSizingLineBounds() : GetVertSizingLineBounds();
}

// One pixel at the new right edge, from the top of the sized element down to the parts at the
// bottom of the view.
TRect TcxCustomGridSizingObject::GetHorzSizingLineBounds() {
  TRect element = GetSizedElementBounds();
  TcxGridTableViewInfo* viewInfo = GetViewInfo();
  TRect r;
  r.Right = element.Left + GetCurrentSize();
  r.Left = r.Right - GetSizingLineWidth();
  r.Top = element.Top;
  r.Bottom = viewInfo->GetBounds().Bottom - viewInfo->GetPartsBottomHeight();
  return r;
}

// One pixel at the new bottom edge, across the whole view.
TRect TcxCustomGridSizingObject::GetVertSizingLineBounds() {
  TRect element = GetSizedElementBounds();
  const TRect& bounds = GetViewInfo()->GetBounds();
  TRect r;
  r.Left = bounds.Left;
  r.Right = bounds.Right;
  r.Bottom = element.Top + GetCurrentSize();
  r.Top = r.Bottom - GetSizingLineWidth();
  return r;
}

void TcxCustomGridSizingObject::Init(TPoint point, TcxCustomGridHitTest* hitTest) {
  Inherited::Init(point, hitTest);
  FSizingPointX = point.X;
  FSizingPointY = point.Y;
}

// Called on every change of the dirty flag: the first inversion takes the line away from where
// it was, the next draws it where the sizing point now is. A drag that ends because the site is
// destroyed, with the view whose parts the line is measured from, draws nothing.
void TcxCustomGridSizingObject::DirtyStateChanged() {
  Inherited::DirtyStateChanged();
  if (GetControl()->IsDestroying()) return;
  GetCanvas().InvertRect(GetSizingLineBounds());
}

// The line shows while the object is not dirty.
void TcxCustomGridSizingObject::BeforePaint() {
  if (!GetDirty()) GetCanvas().InvertRect(GetSizingLineBounds());
}

void TcxCustomGridSizingObject::AfterPaint() {
  if (!GetDirty()) GetCanvas().InvertRect(GetSizingLineBounds());
}

TCursor TcxCustomGridSizingObject::GetDragAndDropCursor(bool) {
  return IsHorizontalSizing() ? crGridHorzSize : crGridVertSize;
}

void TcxCustomGridSizingObject::DoDragAndDrop(TPoint point, bool& accepted) {
  int& sizingPoint = IsHorizontalSizing() ? FSizingPointX : FSizingPointY;
  int value = IsHorizontalSizing() ? point.X : point.Y;
  if (sizingPoint != value) {
    // The line is taken away at its old place before the point moves.
    SetDirtyFlag(true);
    sizingPoint = value;
  }
  accepted = true;
  Inherited::DoDragAndDrop(point, accepted);
}

// TcxCustomGridColumnSizingObject

TcxGridColumnHeaderViewInfo* TcxCustomGridColumnSizingObject::GetSizedHeaderCell() const {
  TcxGridHeaderViewInfo* header = GetViewInfo()->GetHeaderViewInfo();
  if (!FSizedColumn || !header) return nullptr;
  int index = FSizedColumn->GetVisibleIndex();
  if (index < 0 || index >= header->GetCount()) return nullptr;
  return header->GetItem(index);
}

TRect TcxCustomGridColumnSizingObject::GetSizedElementBounds() {
  TcxGridColumnHeaderViewInfo* cell = GetSizedHeaderCell();
  return cell ? cell->Bounds : TRect();
}

void TcxCustomGridColumnSizingObject::Init(TPoint point, TcxCustomGridHitTest* hitTest) {
  Inherited::Init(point, hitTest);
  if (auto* columnHitTest = dynamic_cast<TcxCustomGridColumnHitTest*>(hitTest))
    FSizedColumn = columnHitTest->Column;
}

// TcxGridColumnHorzSizingObject

int TcxGridColumnHorzSizingObject::GetCurrentSize() {
  int size = Inherited::GetCurrentSize();
  TcxGridColumnHeaderViewInfo* cell = GetSizedHeaderCell();
  return cell ? cell->CheckWidth(size) : size;
}

void TcxGridColumnHorzSizingObject::DoBeginDragAndDrop() {
  if (TcxGridColumnHeaderViewInfo* cell = GetSizedHeaderCell()) SetStartSize(cell->GetWidth());
  Inherited::DoBeginDragAndDrop();
}

// A drag that ends because the site is destroyed sizes nothing: the view and its columns are going.
void TcxGridColumnHorzSizingObject::DoEndDragAndDrop(bool accepted) {
  Inherited::DoEndDragAndDrop(accepted);
  if (!accepted || GetControl()->IsDestroying() || !GetSizedColumn()) return;
  int size = GetCurrentSize();
  if (size == GetStartSize()) return;
  TcxGridColumn* column = GetSizedColumn();
  // The first column's cell also carries the indents of the groups; the column's own width does
  // not. (The cell's width already leaves out the pixel it takes over from its left neighbour.)
  if (TcxGridColumnHeaderViewInfo* cell = GetSizedHeaderCell()) {
    size -= cell->GetContainer()->GetColumnIndent(column);
  }
  TcxGridTableView* view = GetGridView();
  const TcxGridListenerLink viewAlive(view);
  const Link<TcxGridColumn> columnAlive(column);
  {
    // The new width lays out and paints the view, whose handlers may free it, the grid or the
    // form; that waits until the width is applied.
    const DeferViewFreeing deferral(view);
    column->ForceWidth(size);
  }
  if (viewAlive && columnAlive) view->DoColumnSizeChanged(column);
}

// TcxGridRowSizingObject

TcxCustomGridRowViewInfo* TcxGridRowSizingObject::GetSizedRow() const {
  if (!FSizedRecord) return nullptr;
  TcxCustomGridRecordsViewInfo* records = GetViewInfo()->GetRecordsViewInfo();
  return records ? dynamic_cast<TcxCustomGridRowViewInfo*>(records->GetRecordViewInfo(FSizedRecord))
                 : nullptr;
}

int TcxGridRowSizingObject::GetCurrentSize() {
  int size = Inherited::GetCurrentSize();
  if (TcxCustomGridRowViewInfo* row = GetSizedRow()) row->CheckHeight(size);
  return size;
}

TRect TcxGridRowSizingObject::GetSizedElementBounds() {
  TcxCustomGridRowViewInfo* row = GetSizedRow();
  return row ? row->Bounds : TRect();
}

void TcxGridRowSizingObject::Init(TPoint point, TcxCustomGridHitTest* hitTest) {
  Inherited::Init(point, hitTest);
  if (auto* recordHitTest = dynamic_cast<TcxGridRecordHitTest*>(hitTest))
    FSizedRecord = recordHitTest->GetGridRecord();
}

void TcxGridRowSizingObject::DoBeginDragAndDrop() {
  if (TcxCustomGridRowViewInfo* row = GetSizedRow()) SetStartSize(row->GetCurrentHeight());
  Inherited::DoBeginDragAndDrop();
}

// Applied also when the height is the same: the row may be a group row of another height. A drag
// that ends because the site is destroyed sizes nothing.
void TcxGridRowSizingObject::DoEndDragAndDrop(bool accepted) {
  Inherited::DoEndDragAndDrop(accepted);
  if (!accepted || GetControl()->IsDestroying()) return;
  if (TcxCustomGridRowViewInfo* row = GetSizedRow()) row->ApplyHeight(GetCurrentSize());
}

}  // namespace trovana::ui
