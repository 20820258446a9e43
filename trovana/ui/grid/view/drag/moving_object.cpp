#include "trovana/ui/grid/view/drag/moving_object.h"

#include "trovana/ui/foundation/drag/drag_windows.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/grid_cursors.h"
#include "trovana/ui/grid/view/cells/cell_view_info.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridMovingObject)

ClassRef<TcxDragAndDropArrow> TcxCustomGridMovingObject::GetArrowClass() const {
  return ClassOf<TcxDragAndDropArrow>();
}

ClassRef<TcxDragImage> TcxCustomGridMovingObject::GetDragImageClass() const {
  return ClassOf<TcxDragImage>();
}

TRect TcxCustomGridMovingObject::GetArrowsClientRect() { return GetViewInfo()->GetClientBounds(); }

TcxArrowPlace TcxCustomGridMovingObject::GetArrowPlace(int index) {
  if (AreArrowsVertical()) return index == 0 ? apTop : apBottom;
  return index == 0 ? apLeft : apRight;
}

TCursor TcxCustomGridMovingObject::GetDragAndDropCursor(bool accepted) {
  if (accepted) return crArrow;
  return CanRemove() ? crGridRemove : crGridNoDrop;
}

void TcxCustomGridMovingObject::DirtyStateChanged() {
  Inherited::DirtyStateChanged();
  UpdateArrows(!GetDirty());
  UpdateDragImage(!GetDirty());
}

void TcxCustomGridMovingObject::DoBeginDragAndDrop() {
  FDragImageWindow = GetDragImageClass().New();
  InitDragImage();
  for (auto& arrow : FInsertArrows) arrow = GetArrowClass().New();
  if (TcxCustomGrid* grid = GetGridView()->GetControl()) grid->UpdateWithChildren();
  Inherited::DoBeginDragAndDrop();
}

void TcxCustomGridMovingObject::DoDragAndDrop(TPoint point, bool& accepted) {
  Inherited::DoDragAndDrop(point, accepted);
  UpdateDragImage(true);
}

void TcxCustomGridMovingObject::DoEndDragAndDrop(bool accepted) {
  Inherited::DoEndDragAndDrop(accepted);
  for (auto& arrow : FInsertArrows) arrow.reset();
  FDragImageWindow.reset();
}

void TcxCustomGridMovingObject::AfterScrolling() {
  UpdateArrows(true);
  Inherited::AfterScrolling();
}

void TcxCustomGridMovingObject::UpdateArrows(bool visible) {
  if (!AreArrowsVisible()) visible = false;
  for (int i = 0; i < CountOf(FInsertArrows); ++i) {
    TcxDragAndDropArrow* arrow = FInsertArrows[i].get();
    if (!arrow) continue;
    if (visible) {
      const TcxArrowPlace place = GetArrowPlace(i);
      arrow->Init(GetControl(), GetArrowsClientRect(), GetArrowAreaBounds(place), place);
    }
    arrow->SetVisible(visible);
  }
}

void TcxCustomGridMovingObject::UpdateDragImage(bool visible) {
  if (!FDragImageWindow) return;
  if (visible) FDragImageWindow->MoveTo(GetControl()->ClientToScreen(GetCurMousePos()));
  FDragImageWindow->SetVisible(visible);
}

TRect TcxCustomGridMovingObject::GetSourceItemBounds() {
  // An entry of the customization form is placed by the form's list box, once there is one.
  if (TcxCustomGridCellViewInfo* source = GetSourceItemViewInfo()) return source->Bounds;
  return {};
}

void TcxCustomGridMovingObject::InitDragImage() {
  const TRect bounds = GetSourceItemBounds();
  FDragImageWindow->Init(bounds, GetStartPoint());
  TcxCustomGridCellViewInfo* source = GetSourceItemViewInfo();
  if (!source || bounds.IsEmpty()) return;
  // The picture is the item as the view draws it.
  TcxCanvas& canvas = FDragImageWindow->GetCanvas();
  canvas.SetWindowOrg(bounds.TopLeft());
  source->Paint(&canvas);
  canvas.SetWindowOrg({});
}

}  // namespace trovana::ui
