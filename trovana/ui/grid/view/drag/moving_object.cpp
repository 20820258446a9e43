#include "trovana/ui/grid/view/drag/moving_object.h"

#include "trovana/ui/foundation/drag/drag_windows.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/grid_cursors.h"
#include "trovana/ui/grid/customization/items_list_box.h"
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
  if (TcxCustomGridCellViewInfo* source = GetSourceItemViewInfo()) return source->Bounds;
  TcxCustomGridItemsListBox* listBox =
      IsSourceCustomizationForm() ? GetCustomizationFormListBox() : nullptr;
  if (!listBox) return {};
  // The entry's rectangle, in the site's coordinates.
  const TRect entry = listBox->ItemRect(listBox->IndexOfItem(FMovedItem));
  return entry.MovedTo(GetControl()->ScreenToClient(listBox->ClientToScreen(entry.TopLeft())));
}

void TcxCustomGridMovingObject::InitDragImage() {
  TRect bounds = GetSourceItemBounds();
  FDragImageWindow->Init(bounds, GetStartPoint());
  if (bounds.IsEmpty()) return;
  TcxCanvas& canvas = FDragImageWindow->GetCanvas();
  if (TcxCustomGridCellViewInfo* source = GetSourceItemViewInfo()) {
    // The picture is the item as the view draws it.
    canvas.SetWindowOrg(bounds.TopLeft());
    source->Paint(&canvas);
    canvas.SetWindowOrg({});
  } else if (IsSourceCustomizationForm()) {
    PaintCustomizationFormItem(canvas, bounds.MovedTo({}), FMovedItem);
  }
}

void TcxCustomGridMovingObject::PaintCustomizationFormItem(TcxCanvas& canvas, const TRect& rect,
                                                           TObject* item) {
  TcxCustomGridItemsListBox* listBox = GetCustomizationFormListBox();
  if (!listBox) return;
  canvas.SetBrushColor(listBox->GetColor());
  canvas.SetFont(listBox->GetFont());
  listBox->DrawEntry(canvas, rect, false, listBox->IndexOfItem(item));
}

}  // namespace trovana::ui
