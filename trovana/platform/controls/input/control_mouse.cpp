// How mouse messages find their control and become its events.
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/input/mouse.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/controls/win_control.h"

namespace trovana {
namespace {

constexpr TPoint kNowhere(-1, -1);

// The control that was last sent CM_MOUSEENTER and is owed CM_MOUSELEAVE.
constinit Link<TControl> gHovered;

// True while the system passes up a wheel message that the controls have already declined.
bool gWheelDeclined = false;

bool IsDoubleClick(UINT msg) {
  return msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

bool HasClientPosition(UINT msg) {
  return IsMouseMessage(msg) && msg != WM_MOUSEWHEEL && msg != WM_MOUSEHWHEEL;
}

void SetHovered(TControl* control) {
  if (control == gHovered) return;
  const Link<TControl> left = gHovered;
  gHovered = control;
  if (left) left->Perform(CM_MOUSELEAVE);
  if (control && gHovered == control) control->Perform(CM_MOUSEENTER);
}

}  // namespace

bool TControl::GetMouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool value) {
  if (value != GetMouseCapture()) SetCaptureControl(value ? this : nullptr);
}

bool TControl::PreprocessMouseMessage(TMessage& message) {
  if (IsDesigning() && !FControlStyle.Contains(csDesignInteractive) &&
      !Perform(CM_DESIGNHITTEST, message.WParam, message.LParam)) {
    return false;
  }
  if (IsDoubleClick(message.Msg) && !FControlStyle.Contains(csDoubleClicks)) {
    message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
  }
  Application().HintMouseMessage(this, message);
  if (message.Msg == WM_LBUTTONUP) FControlState.Exclude(csLButtonDown);
  if (message.Msg != WM_LBUTTONDOWN && message.Msg != WM_LBUTTONDBLCLK) return true;
  if (FDragMode == dmAutomatic) {
    // An override that starts no drag gets the press as any other control does.
    BeginAutoDrag();
    if (Dragging() || IsDestroying()) return false;
  }
  FControlState.Include(csLButtonDown);
  return true;
}

void TControl::HandleLeftButtonDown(TMessage& message) {
  SendCancelMode(this);
  DefaultHandler(message);
  if (IsDestroying()) return;
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
  if (FControlStyle.Contains(csClickEvents)) {
    if (message.Msg == WM_LBUTTONDBLCLK) {
      DblClick();
    } else {
      FControlState.Include(csClicked);
    }
  }
  RaiseMouseDown(message, mbLeft);
}

void TControl::HandleLeftButtonUp(TMessage& message) {
  DefaultHandler(message);
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
  if (FControlState.Contains(csClicked)) {
    FControlState.Exclude(csClicked);
    if (!IsDestroying() && GetClientRect().Contains(message.Pos())) Click();
  }
  RaiseMouseUp(message, mbLeft);
}

void TControl::RaiseMouseDown(const TMessage& message, TMouseButton button) {
  if (FControlStyle.Contains(csNoStdEvents) || IsDestroying()) return;
  TShiftState shift = KeysToShiftState(message.WParam);
  shift.Put(ssDouble, IsDoubleClick(message.Msg));
  MouseDown(button, shift, message.Pos().X, message.Pos().Y);
}

void TControl::RaiseMouseUp(const TMessage& message, TMouseButton button) {
  if (FControlStyle.Contains(csNoStdEvents) || IsDestroying()) return;
  MouseUp(button, KeysToShiftState(message.WParam), message.Pos().X, message.Pos().Y);
}

void TControl::DblClick() { OnDblClick(this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseUp(this, button, shift, x, y);
}

void TControl::SendCancelMode(TControl* sender) {
  TControl* root = this;
  while (root->FParent) root = root->FParent;
  root->Perform(CM_CANCELMODE, 0, ToLParam(sender));
}

void TControl::HandleCancelMode(TMessage& message) {
  TControl* capture = GetCaptureControl();
  if (capture && capture->FParent == this && !Is<TWinControl>(capture)) {
    capture->Perform(WM_CANCELMODE);
  }
  const bool pressed = capture == this && FControlState.Contains(csLButtonDown);
  DefaultHandler(message);
  SetMouseCapture(false);
  FControlState.Exclude(csLButtonDown);
  if (pressed) Perform(WM_LBUTTONUP, 0, PointToLParam(kNowhere));
}

void TControl::PointerEntered() { OnMouseEnter(this); }

void TControl::PointerLeft() { OnMouseLeave(this); }

void TControl::HandleMouseCrossing(TMessage& message) {
  if (FParent) FParent->Perform(message.Msg, 0, ToLParam(this));
  if (message.LParam || IsDestroying()) return;
  if (message.Msg == CM_MOUSEENTER) return PointerEntered();
  Application().HintMouseMessage(this, message);
  PointerLeft();
}

void TControl::HandleMouseWheel(TMessage& message) {
  if (message.Msg == WM_MOUSEWHEEL) {
    if (!gWheelDeclined && Perform(CM_MOUSEWHEEL, message.WParam, message.LParam)) return;
    const ScopedValue declined(gWheelDeclined, true);
    return DefaultHandler(message);
  }
  message.Result = DoMouseWheel(KeysToShiftState(message.WParamLo()),
                                GET_WHEEL_DELTA_WPARAM(message.WParam), message.Pos());
  if (!message.Result && FParent) {
    message.Result = FParent->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
  }
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  const KeepAlive pin(this);
  bool handled = false;
  OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
  if (handled) return true;
  FWheelRemainder += wheelDelta;
  while (std::abs(FWheelRemainder) >= WHEEL_DELTA && !IsDestroying()) {
    const bool up = FWheelRemainder > 0;
    FWheelRemainder += up ? -WHEEL_DELTA : WHEEL_DELTA;
    handled = up ? DoMouseWheelUp(shift, mousePos) : DoMouseWheelDown(shift, mousePos);
  }
  return handled;
}

bool TControl::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
  bool handled = false;
  OnMouseWheelDown(this, shift, mousePos, handled);
  return handled;
}

bool TControl::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
  bool handled = false;
  OnMouseWheelUp(this, shift, mousePos, handled);
  return handled;
}

void TControl::DoContextPopup(TPoint mousePos, bool& handled) {
  OnContextPopup(this, mousePos, handled);
}

void TControl::HandleContextMenu(TMessage& message) {
  const bool byKey = message.Pos() == kNowhere;
  const TPoint position = byKey ? kNowhere : ScreenToClient(message.Pos());
  if (!byKey && !GetClientRect().Contains(position)) return DefaultHandler(message);
  bool handled = false;
  DoContextPopup(position, handled);
  message.Result = TRUE;
  if (handled || IsDestroying()) return;
  if (!FPopupMenu || !FPopupMenu->GetAutoPopup()) {
    message.Result = FALSE;
    return DefaultHandler(message);
  }
  SendCancelMode(nullptr);
  const TPoint at = byKey ? GetClientOrigin() : message.Pos();
  FPopupMenu->SetPopupComponent(this);
  FPopupMenu->Popup(at.X, at.Y);
}

TControl* TWinControl::MouseTarget(TPoint position) const {
  if (!FHandle || ::GetCapture() != FHandle) return ControlAtPos(position, false);
  TControl* capture = GetCaptureControl();
  return capture == this ? nullptr : capture;
}

bool TWinControl::IsControlMouseMsg(TMessage& message) {
  TControl* target = HasClientPosition(message.Msg) ? MouseTarget(message.Pos()) : nullptr;
  if (!target) return false;
  const TPoint position = message.Pos() - target->GetBoundsRect().TopLeft();
  message.Result = target->Perform(message.Msg, message.WParam, PointToLParam(position));
  // The system makes its context-menu message out of this one.
  if (message.Msg == WM_RBUTTONUP) DefaultHandler(message);
  return true;
}

void TWinControl::TrackPointer(TPoint position) {
  if (!FHandle) return;
  TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, FHandle};
  ::TrackMouseEvent(&request);
  TControl* child = MouseTarget(position);
  const bool inside = (child ? child->GetBoundsRect() : GetClientRect()).Contains(position);
  SetHovered(!inside ? nullptr : child ? child : this);
}

void TWinControl::HandlePointerGone() {
  if (!gHovered) return;
  if (gHovered == this || (gHovered->GetParent() == this && !Is<TWinControl>(gHovered.get()))) {
    SetHovered(nullptr);
  }
}

void TWinControl::HandleHitTest(TMessage& message) {
  DefaultHandler(message);
  if (message.Result == HTTRANSPARENT && ControlAtPos(ScreenToClient(message.Pos()), false)) {
    message.Result = HTCLIENT;
  }
}

bool TWinControl::HandleSetCursor(TMessage& message) {
  if (message.WParamAs<HWND>() != FHandle || message.LParamLo() != HTCLIENT) return false;
  TCursor cursor = Screen().GetCursor();
  if (cursor == crDefault) {
    const TControl* child = ControlAtPos(ScreenToClient(Mouse().GetCursorPos()), false);
    cursor = child && child->GetCursor() != crDefault ? child->GetCursor() : GetCursor();
  }
  if (cursor == crDefault) return false;
  ::SetCursor(Screen().GetCursorHandle(cursor));
  message.Result = TRUE;
  return true;
}

bool TWinControl::ForwardContextMenu(TMessage& message) {
  if (message.Pos() == kNowhere || message.WParamAs<HWND>() != FHandle) return false;
  TControl* child = ControlAtPos(ScreenToClient(message.Pos()), false);
  message.Result = child ? child->Perform(WM_CONTEXTMENU, 0, message.LParam) : 0;
  return message.Result != 0 || IsDestroying();
}

TControl* FindDragTarget(TPoint screenPos, bool allowDisabled) {
  TWinControl* window = FindControlAtPoint(screenPos);
  if (!window) return nullptr;
  TControl* child = window->ControlAtPos(window->ScreenToClient(screenPos), allowDisabled);
  return child ? child : window;
}

}  // namespace trovana
