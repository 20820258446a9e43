// TcxControl's two kinds of drag: the one within the control, and the one to other controls.
#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/foundation/drag/drag_and_drop_object.h"
#include "trovana/ui/foundation/drawing/bitmap.h"

namespace trovana::ui {

void TcxControl::PrepareDrag(TShiftState shift, TPoint point) {
  // A handler that showed a dialog or a popup has taken the mouse, and the press is over.
  if (shift.Contains(ssDouble) || !GetMouseCapture() || FDragAndDropState != ddsNone) return;
  if (StartDragAndDrop(point)) {
    FDragAndDropState = ddsStarting;
    if (ObtainDragAndDropObject()->GetImmediateStart()) BeginDragAndDrop();
    return;
  }
  FAutoDragPending = GetDragMode() == dmAutomatic && CanDrag(point.X, point.Y) &&
                     (!IsDesigning() || CanAutoDragAtDesignTime(point.X, point.Y, shift));
}

void TcxControl::SetDragAndDropObjectClass(ClassRef<TcxDragAndDropObject> value) {
  FDragAndDropClass = value;
  if (FDragAndDropState == ddsNone) FDragAndDropObject.reset();
}

TcxDragAndDropObject* TcxControl::ObtainDragAndDropObject() {
  if (!FDragAndDropObject) {
    FDragAndDropObject =
        (FDragAndDropClass ? FDragAndDropClass : ClassOf<TcxDragAndDropObject>()).New(this);
  }
  return FDragAndDropObject.get();
}

void TcxControl::BeginDragAndDrop() {
  TcxDragAndDropObject* object = ObtainDragAndDropObject();
  const KeepAlive pin(object);
  SetMouseCapture(true);
  FDragAndDropState = ddsInProcess;
  object->Begin();
}

void TcxControl::DragAndDrop(TPoint point, bool& accepted) {
  if (FDragAndDropState != ddsInProcess) return;
  const KeepAlive pin(FDragAndDropObject.get());
  FDragAndDropObject->Move(point, accepted);
}

void TcxControl::EndDragAndDrop(bool accepted) {
  FDragAndDropState = ddsNone;
  SetMouseCapture(false);
  if (!FDragAndDropObject) return;
  const KeepAlive pin(FDragAndDropObject.get());
  FDragAndDropObject->End(accepted);
}

void TcxControl::FinishDragAndDrop(bool accepted) {
  if (FFinishingDragAndDrop) return;
  const KeepAlive pin(this);
  FFinishingDragAndDrop = true;
  const ScopeExit finish([this] {
    FDragAndDropState = ddsNone;
    FDragAndDropObject.reset();
    FFinishingDragAndDrop = false;
  });
  if (FDragAndDropState == ddsInProcess) EndDragAndDrop(accepted);
}

TDragImageList* TcxControl::GetDragImages() {
  if (FDragImages || !HasDragImages()) return FDragImages.get();
  const TSize size = GetDragImagesSize();
  if (size.IsEmpty()) return nullptr;

  const auto picture = New<TcxBitmap>(size.cx, size.cy);
  DrawDragImage(picture->GetcxCanvas(), picture->GetClientRect());
  FDragImages = New<TDragImageList>(nullptr);
  FDragImages->SetSize(size.cx, size.cy);
  FDragImages->SetDragImage(FDragImages->Add(picture.get(), nullptr), 0, 0);
  return FDragImages.get();
}

void TcxControl::DoEndDrag(TObject* target, int x, int y) {
  const KeepAlive pin(this);
  Inherited::DoEndDrag(target, x, y);
  FDragImages.reset();
}

}  // namespace trovana::ui
