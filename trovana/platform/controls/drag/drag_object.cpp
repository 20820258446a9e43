#include "trovana/platform/controls/drag/drag_object.h"

#include "trovana/platform/controls/drag/drag_session.h"
#include "trovana/platform/graphics/image_list.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TDragObject)

TCursor TDragObject::GetDragCursor(bool accepted, int, int) { return accepted ? crDrag : crNoDrop; }

void TDragObject::HideDragImage() {
  if (TDragImageList* images = GetDragImages()) images->HideDragImage();
}

void TDragObject::ShowDragImage() {
  if (TDragImageList* images = GetDragImages()) images->ShowDragImage();
}

void TDragObject::Finished(TObject*, int, int, bool) {}

TROVANA_DEFINE_CLASS(TDragControlObject)

void TDragControlObject::Create(TControl* control) { FControl = control; }

TCursor TDragControlObject::GetDragCursor(bool accepted, int, int) {
  return accepted && FControl ? FControl->GetDragCursor() : crNoDrop;
}

TDragImageList* TDragControlObject::GetDragImages() {
  return FControl ? FControl->GetDragImages() : nullptr;
}

TROVANA_DEFINE_CLASS(TDragDockObject)

TCursor TDragDockObject::GetDragCursor(bool, int, int) { return crArrow; }

TDragObject* GetActiveDragObject() {
  const TDragSession* session = TDragSession::Current();
  return session ? session->GetDragObject() : nullptr;
}

void CancelDrag() { TDragSession::End(false); }

}  // namespace trovana
