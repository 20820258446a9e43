// TcxControl's focus, keys, mouse and popup menu.
#include <cstdlib>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/input/mouse.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/foundation/controls/control_routines.h"
#include "trovana/ui/foundation/controls/popup_menus.h"

namespace trovana::ui {
namespace {

constexpr TPoint kInvokedByKeyboard(-1, -1);

LRESULT DialogCode(TcxWantedKeys keys) {
  // Ctrl+Tab stays with the form, so that there is always a way out of the control.
  if (KeyboardStateToShiftState().Contains(ssCtrl)) keys.Exclude(wkTab);
  return (keys.Contains(wkAll) ? DLGC_WANTALLKEYS : 0) |
         (keys.Contains(wkArrows) ? DLGC_WANTARROWS : 0) |
         (keys.Contains(wkChars) ? DLGC_WANTCHARS : 0) | (keys.Contains(wkTab) ? DLGC_WANTTAB : 0);
}

}  // namespace

// True when the message needs no further handling.
bool TcxControl::DispatchInput(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      message.Result = DialogCode(FWantedKeys);
      return true;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
      if (HandlePopupMenuKey(message)) {
        message.Result = TRUE;
      } else if (FDragAndDropState != ddsNone && message.WParam == VK_ESCAPE) {
        // The form's cancel button must not get the key that ends the drag.
        Perform(WM_KEYDOWN, message.WParam, message.LParam);
        message.Result = TRUE;
      }
      return message.Result != 0;
    case WM_SETCURSOR:
      message.Result = ShowOwnCursor(message);
      return message.Result != 0;
    case CM_DESIGNHITTEST:
      message.Result =
          GetDesignHitTest(message.Pos().X, message.Pos().Y, KeysToShiftState(message.WParam));
      return true;
    case WM_LBUTTONUP: {
      // The capture goes before MouseUp is called; that is no cancellation.
      const ScopedValue releasing(FReleasingButton, true, this);
      Inherited::Dispatch(message);
      return true;
    }
    default:
      return false;
  }
}

bool TcxControl::CanTakeFocus() const {
  const TCustomForm* form = GetParentForm(this);
  return CanFocus() && (!form || (form->CanFocus() && form->GetEnabled() && form->GetVisible()));
}

bool TcxControl::CanFocusOnClick() const {
  return !IsDesigning() && FFocusOnClick && MayFocus() && CanFocus();
}

void TcxControl::FocusChanged() { OnFocusChanged(this); }

void TcxControl::KeyDown(WORD& key, TShiftState shift) {
  if (key == VK_ESCAPE && FDragAndDropState == ddsInProcess) FinishDragAndDrop(false);
  Inherited::KeyDown(key, shift);
}

void TcxControl::SetPopupMenu(TComponent* menu) {
  FPopupMenu = cxIsPopupMenu(menu) ? menu : nullptr;
}

bool TcxControl::HandlePopupMenuKey(TMessage& message) {
  if (IsDesigning()) return false;
  for (TControl* control = this; control; control = control->GetParent()) {
    const auto* own = dynamic_cast<TcxControl*>(control);
    if (cxIsPopupMenuShortCut(own ? own->GetPopupMenu() : control->GetPopupMenu(), message)) {
      return true;
    }
  }
  return false;
}

void TcxControl::DoContextPopup(TPoint mousePos, bool& handled) {
  Inherited::DoContextPopup(mousePos, handled);
  if (handled || IsDestroying()) return;
  const TPoint place = ClientToScreen(mousePos == kInvokedByKeyboard ? TPoint() : mousePos);
  handled = cxShowPopupMenu(this, FPopupMenu, place.X, place.Y);
}

bool TcxControl::ShowOwnCursor(const TMessage& message) {
  if (message.WParamAs<HWND>() != GetWindowHandle() || message.LParamLo() != HTCLIENT) return false;
  if (Screen().GetCursor() != crDefault) return false;
  const TPoint point = ScreenToClient(cxCursorPosition());
  const TCursor cursor = GetCursor(point.X, point.Y);
  if (cursor == crDefault) return false;
  ::SetCursor(Screen().GetCursorHandle(cursor));
  return true;
}

bool TcxControl::IsMouseInPressedArea(int x, int y) const {
  return std::abs(x - FMouseDownPos.X) <= ::GetSystemMetrics(SM_CXDRAG) &&
         std::abs(y - FMouseDownPos.Y) <= ::GetSystemMetrics(SM_CYDRAG);
}

void TcxControl::AssignMouseCaptureObject(TObject* object) {
  if (object == FMouseCaptureObject) return;
  auto* previous = dynamic_cast<IcxMouseCaptureObject*>(FMouseCaptureObject.get());
  FMouseCaptureObject = object;
  if (previous) previous->CancelMode();
  if (!IsDestroying()) SetMouseCapture(FMouseCaptureObject != nullptr);
}

void TcxControl::PostMouseMove() {
  if (!HandleAllocated()) return;
  const TPoint cursor = cxCursorPosition();
  if (!GetMouseCapture() && ::WindowFromPoint(cursor) != GetHandle()) return;
  ::PostMessageW(GetHandle(), WM_MOUSEMOVE, cxShiftStateToMouseKeys(KeyboardStateToShiftState()),
                 PointToLParam(ScreenToClient(cursor)));
}

void TcxControl::CancelMouseOperations() {
  FMouseButtonPressed = false;
  FAutoDragPending = false;
  AssignMouseCaptureObject(nullptr);
}

void TcxControl::HandleCaptureLost() {
  if (FReleasingButton) return;
  FinishDragAndDrop(false);
  if (!IsDestroying()) CancelMouseOperations();
}

void TcxControl::MouseEnter(TControl* control) { OnMouseEnter(this); }

void TcxControl::MouseLeave(TControl* control) { OnMouseLeave(this); }

bool TcxControl::GetDesignHitTest(int x, int y, TShiftState shift) {
  return FDragAndDropState != ddsNone || FMouseButtonPressed;
}

// False when the click is to go no further. Focusing may scroll the control under the mouse.
bool TcxControl::TakeFocusOnClick(TPoint& point) {
  if (!CanFocusOnClickAt(point.X, point.Y)) return true;
  const TPoint onScreen = ClientToScreen(point);
  SetFocus();
  if (IsDestroying()) return false;
  if (!IsFocused() && !AllowMouseDownWithoutFocus()) {
    SetMouseCapture(false);
    return false;
  }
  FMouseDownPos = point = ScreenToClient(onScreen);
  return true;
}

void TcxControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  TPoint point(x, y);
  FMouseDownPos = point;
  FinishDragAndDrop(false);
  if (!shift.Contains(ssDouble) && !TakeFocusOnClick(point)) return;
  if (button == mbLeft) FMouseButtonPressed = true;
  BeforeMouseDown(button, shift, point.X, point.Y);
  if (IsDestroying()) return;
  Inherited::MouseDown(button, shift, point.X, point.Y);
  if (!IsDestroying() && button == mbLeft) PrepareDrag(shift, point);
}

void TcxControl::MouseMove(TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseMove(shift, x, y);
  if (IsDestroying()) return;
  if (!IsMouseInPressedArea(x, y)) {
    if (std::exchange(FAutoDragPending, false)) return BeginDrag(true);
    if (FDragAndDropState == ddsStarting) BeginDragAndDrop();
  }
  if (FDragAndDropState == ddsInProcess) {
    bool accepted = false;
    DragAndDrop({x, y}, accepted);
  }
}

void TcxControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  FinishDragAndDrop(button == mbLeft);
  if (IsDestroying()) return;
  CancelMouseOperations();
  Inherited::MouseUp(button, shift, x, y);
}

bool TcxControl::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
  return Inherited::DoMouseWheelDown(shift, mousePos) || ScrollByWheel(true);
}

bool TcxControl::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
  return Inherited::DoMouseWheelUp(shift, mousePos) || ScrollByWheel(false);
}

bool TcxControl::ScrollByWheel(bool down) {
  if (IsDestroying()) return true;
  const TcxMouseWheelScrollingKind kind = GetMouseWheelScrollingKind();
  if (kind == mwskNone) return false;
  const bool horizontal = kind == mwskHorizontal;
  const int lines = Mouse().GetWheelScrollLines();
  if (lines == static_cast<int>(WHEEL_PAGESCROLL)) {
    ScrollStep(horizontal ? sbHorizontal : sbVertical, down ? scPageDown : scPageUp);
    return true;
  }
  const TcxDirection direction =
      horizontal ? (down ? dirRight : dirLeft) : (down ? dirDown : dirUp);
  for (int line = 0; line < lines && !IsDestroying(); ++line) ScrollContent(direction);
  return true;
}

}  // namespace trovana::ui
