#include "trovana/platform/controls/drag/drag_session.h"

#include "trovana/platform/controls/input/mouse.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/image_list.h"

namespace trovana {
namespace {

constexpr int kOutlineWidth = 4;

// Code that calls a handler holds a copy, since the handler may end the drag.
constinit std::shared_ptr<TDragSession> gSession;

TRect ScreenBoundsOf(const TControl& control) {
  const TWinControl* parent = control.GetParent();
  return control.GetBoundsRect().Moved(parent ? parent->GetClientOrigin() : TPoint());
}

}  // namespace

TDragSession* TDragSession::Current() { return gSession.get(); }

void TDragSession::Begin(TControl& control, bool immediate, int threshold) {
  if (gSession) return;
  const auto session = gSession = std::make_shared<TDragSession>();
  session->FControl = &control;
  session->FStart = Mouse().GetCursorPos();
  session->FThreshold = immediate ? 0 : threshold;
  try {
    session->CreateDragObject();
    if (!session->IsCurrent()) return;
    session->FCapture =
        std::make_unique<THiddenWindow>(TWndMethod(session.get(), &TDragSession::WndProc));
  } catch (...) {
    if (session->IsCurrent()) gSession.reset();
    throw;
  }
  ::SetCapture(session->FCapture->GetHandle());
  session->MoveTo(session->FStart);
}

void TDragSession::CreateDragObject() {
  const KeepAlive pin(FControl);
  TControl* control = FControl;
  if (control->GetDragKind() == dkDrag) {
    Owned<TDragObject> object;
    control->DoStartDrag(object);
    FObject = object ? std::move(object) : New<TDragControlObject>(control);
    return;
  }
  FFloatBounds = ScreenBoundsOf(*control).Moved(-FStart);
  if (control->GetHostDockSite()) FFloatBounds = TRect::FromBounds({}, control->GetUndockSize());
  Owned<TDragDockObject> object;
  control->DoStartDock(object);
  FObject = object ? std::move(object) : New<TDragDockObject>(control);
}

void TDragSession::End(bool drop) {
  if (const auto session = std::exchange(gSession, nullptr)) session->Finish(drop);
}

void TDragSession::WndProc(TMessage& message) {
  if (!IsCurrent()) return;
  const auto keep = gSession;
  switch (message.Msg) {
    case WM_MOUSEMOVE: {
      TPoint position = message.Pos();
      ::ClientToScreen(FCapture->GetHandle(), position.Native());
      return MoveTo(position);
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      return End(true);
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
      return End(false);
    case CN_KEYDOWN:
    case CN_KEYUP:
      // A modifier key may change what the target answers.
      message.Result = TRUE;
      return message.WParam == VK_ESCAPE ? End(false) : MoveTo(Mouse().GetCursorPos());
    default:
      FCapture->DefaultHandler(message);
  }
}

LRESULT TDragSession::Tell(TControl* target, TDragMessage what) {
  if (!target) return 0;
  TDragRec record{FObject->DragPos, FObject.get(), target, Docking() != nullptr};
  return target->Perform(CM_DRAG, Ord(what), ToLParam(&record));
}

TControl* TDragSession::FindTarget(TPoint position) {
  TWinControl* window = Docking() ? FindDockSite(position) : FindControlAtPoint(position);
  FObject->DragHandle = window ? window->GetWindowHandle() : nullptr;
  return Docking() ? window : reinterpret_cast<TControl*>(Tell(window, dmFindTarget));
}

TWinControl* TDragSession::FindDockSite(TPoint position) const {
  const auto* dragged = dynamic_cast<TWinControl*>(FControl.get());
  for (TWinControl* site = FindControlAtPoint(position); site; site = site->GetParent()) {
    if (!site->GetDockSite() || (dragged && dragged->ContainsControl(site))) continue;
    TRect influence;
    bool canDock = true;
    site->GetSiteInfo(FControl, influence, position, canDock);
    if (canDock && influence.Contains(position)) return site;
  }
  return nullptr;
}

void TDragSession::MoveTo(TPoint position) {
  const TPoint distance = position - FStart;
  if (!FMoving && std::max(std::abs(distance.X), std::abs(distance.Y)) < FThreshold) return;
  FMoving = true;
  FObject->DragPos = position;
  const Link<TControl> target = FindTarget(position);
  if (target != FObject->DragTarget) {
    Tell(FObject->DragTarget, dmDragLeave);
    FObject->DragTarget = target;
    if (IsCurrent()) Tell(target, dmDragEnter);
  }
  if (!IsCurrent()) return;
  if (target) FObject->DragTargetPos = target->ScreenToClient(position);
  if (Docking()) Docking()->DockRect = FFloatBounds.Moved(position);
  FAccepted = Tell(target, dmDragMove) != 0;
  if (!IsCurrent()) return;
  if (Docking() && !FAccepted) Docking()->DockRect = FFloatBounds.Moved(position);
  ::SetCursor(Screen().GetCursorHandle(FObject->GetDragCursor(FAccepted, position.X, position.Y)));
  Docking() ? ShowOutline() : ShowImage();
}

void TDragSession::ShowImage() {
  const TControl* target = FObject->DragTarget;
  const bool wanted = !target || target->GetControlStyle().Contains(csDisplayDragImage);
  FImages = FObject->GetDragImages();
  if (!FImages) return;
  const TPoint at = FObject->DragPos;
  if (!wanted) return FImages->EndDrag();
  if (FImages->IsDragging()) return FImages->DragMove(at.X, at.Y);
  FImages->BeginDrag(nullptr, at.X, at.Y);
}

void TDragSession::ShowOutline() {
  if (!FOutline) {
    FOutline = std::make_unique<THiddenWindow>([this](TMessage& message) {
      if (message.Msg == WM_NCHITTEST) {
        message.Result = HTTRANSPARENT;
      } else if (message.Msg == WM_ERASEBKGND) {
        FillSolidRect(message.WParamAs<HDC>(), Docking()->DockRect.MovedTo({}), clHighlight);
        message.Result = TRUE;
      } else {
        FOutline->DefaultHandler(message);
      }
    });
  }
  const TRect bounds = Docking()->DockRect;
  const TRect area = bounds.MovedTo({});
  UniqueRegion frame(GdiCheck(::CreateRectRgnIndirect(area.Native())));
  const UniqueRegion hole(
      GdiCheck(::CreateRectRgnIndirect(area.Inflated(-kOutlineWidth, -kOutlineWidth).Native())));
  ::CombineRgn(frame.get(), frame.get(), hole.get(), RGN_DIFF);
  HWND window = FOutline->GetHandle();
  ::SetWindowRgn(window, frame.release(), TRUE);
  ::SetWindowPos(window, HWND_TOPMOST, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TDragSession::Finish(bool drop) {
  // Cancelled by the start event, before anything had begun.
  if (!FCapture) return;
  if (::GetCapture() == FCapture->GetHandle()) ::ReleaseCapture();
  FOutline.reset();
  if (FImages) FImages->EndDrag();
  RefreshCursor();

  const KeepAlive pin(FControl);
  drop = drop && FMoving;
  FObject->Cancelling = !drop;
  Tell(FObject->DragTarget, dmDragLeave);
  const Link<TControl> target = drop && FAccepted ? FObject->DragTarget.get() : nullptr;
  bool accepted = target != nullptr;
  // The source hears of the end also when the target's handler raises.
  const ScopeExit end([&] {
    const TPoint at = target ? FObject->DragTargetPos : TPoint();
    FObject->Finished(accepted ? target.get() : nullptr, at.X, at.Y, accepted);
    if (!FControl || FControl->IsDestroying()) return;
    if (!accepted) FControl->DragCanceled();
    (FControl->*(Docking() ? &TControl::DoEndDock : &TControl::DoEndDrag))(
        accepted ? target.get() : nullptr, at.X, at.Y);
  });
  if (!Docking()) {
    Tell(FObject->DragTarget, accepted ? dmDragDrop : dmDragCancel);
  } else if (drop && FControl) {
    accepted = FControl->DockAsDropped(static_cast<TWinControl*>(target.get()), *Docking());
  }
}

}  // namespace trovana
