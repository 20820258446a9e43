#include "trovana/ui/foundation/drag/drag_and_drop_object.h"

#include "trovana/platform/controls/screen.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/control.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxDragAndDropObject)

void TcxDragAndDropObject::Create(TcxControl* control) { FControl = control; }

void TcxDragAndDropObject::Destroy() {
  RestoreCursor();
  Inherited::Destroy();
}

TcxCanvas& TcxDragAndDropObject::GetCanvas() const { return FControl->GetCanvas(); }

void TcxDragAndDropObject::SetDirtyFlag(bool value) {
  if (std::exchange(FDirty, value) != value) DirtyStateChanged();
}

void TcxDragAndDropObject::DoBeginDragAndDrop() { DirtyStateChanged(); }

void TcxDragAndDropObject::DoDragAndDrop(TPoint point, bool& accepted) {
  SetDirtyFlag(false);
  if (FCursorBeforeDrag) Screen().SetCursor(GetDragAndDropCursor(accepted));
}

void TcxDragAndDropObject::DoEndDragAndDrop(bool accepted) { SetDirtyFlag(true); }

void TcxDragAndDropObject::Begin() {
  FCursorBeforeDrag = Screen().GetCursor();
  FCurMousePos = FPrevMousePos = FControl->ScreenToClient(cxCursorPosition());
  DoBeginDragAndDrop();
}

void TcxDragAndDropObject::Move(TPoint point, bool& accepted) {
  FPrevMousePos = std::exchange(FCurMousePos, point);
  DoDragAndDrop(point, accepted);
}

void TcxDragAndDropObject::End(bool accepted) {
  RestoreCursor();
  DoEndDragAndDrop(accepted);
  if (!FControl->IsDestroying()) AfterDragAndDrop(accepted);
}

void TcxDragAndDropObject::RestoreCursor() {
  if (FCursorBeforeDrag) Screen().SetCursor(*std::exchange(FCursorBeforeDrag, std::nullopt));
}

}  // namespace trovana::ui
