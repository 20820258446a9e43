// A control as the source and as the target of a drag.
#include "trovana/platform/controls/drag/drag_session.h"
#include "trovana/platform/controls/input/mouse.h"
#include "trovana/platform/controls/win_control.h"

namespace trovana {
namespace {

TObject* SourceForEvents(TDragObject* object) {
  if (object->ClassType() != ClassOf<TDragControlObject>()) return object;
  return static_cast<TDragControlObject*>(object)->GetControl();
}

TDragState StateOf(TDragMessage what) {
  return what == dmDragEnter ? dsDragEnter : what == dmDragLeave ? dsDragLeave : dsDragMove;
}

}  // namespace

void TControl::BeginDrag(bool immediate, int threshold) {
  if (TDragSession::Current()) return;
  const KeepAlive pin(this);
  // The drag takes the mouse, so the control would never see the button come up.
  if (FControlState.Contains(csLButtonDown)) {
    Perform(WM_LBUTTONUP, 0, PointToLParam(ScreenToClient(Mouse().GetCursorPos())));
  }
  if (IsDestroying()) return;
  TDragSession::Begin(*this, immediate, threshold < 0 ? Mouse().DragThreshold : threshold);
}

void TControl::BeginAutoDrag() { BeginDrag(Mouse().DragImmediate); }

void TControl::EndDrag(bool drop) {
  if (Dragging()) TDragSession::End(drop);
}

bool TControl::Dragging() const {
  const TDragSession* session = TDragSession::Current();
  return session && session->GetControl() == this;
}

void TControl::DoStartDrag(Owned<TDragObject>& dragObject) { OnStartDrag(this, dragObject); }

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  accept = static_cast<bool>(OnDragOver);
  OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) { OnDragDrop(this, source, x, y); }

void TControl::DoEndDrag(TObject* target, int x, int y) { OnEndDrag(this, target, x, y); }

void TControl::HandleDrag(TMessage& message) {
  const auto what = static_cast<TDragMessage>(message.WParam);
  const TDragRec& drag = *message.LParamAs<TDragRec*>();
  const TPoint at = ScreenToClient(drag.Pos);
  auto* windowed = dynamic_cast<TWinControl*>(this);
  if (what == dmFindTarget) {
    TControl* child = windowed ? windowed->ControlAtPos(at, false) : nullptr;
    message.Result = ToLParam(child ? child : this);
  } else if (what == dmDragDrop) {
    DragDrop(SourceForEvents(drag.Source), at.X, at.Y);
  } else if (what != dmDragCancel) {
    bool accept = true;
    if (drag.Docking && windowed) {
      windowed->DockOver(As<TDragDockObject>(drag.Source), at.X, at.Y, StateOf(what), accept);
    } else {
      DragOver(SourceForEvents(drag.Source), at.X, at.Y, StateOf(what), accept);
    }
    message.Result = accept;
  }
}

}  // namespace trovana
