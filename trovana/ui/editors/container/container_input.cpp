// TcxContainer's window messages, focus, keys and mouse.
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/base/messages.h"

namespace trovana::ui {
namespace {

constexpr TPoint kInvokedByKeyboard(-1, -1);

bool IsForwardedKeyMessage(UINT msg) {
  return msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_CHAR || msg == CN_KEYDOWN ||
         msg == CN_KEYUP || msg == CN_CHAR;
}

}  // namespace

void TcxContainer::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

// The system cuts a long text that is given as the caption of a new window.
void TcxContainer::CreateWindowHandle(const TCreateParams& params) {
  TCreateParams untitled = params;
  untitled.Caption.clear();
  Inherited::CreateWindowHandle(untitled);
  if (!HandleAllocated()) return;
  ::CallWindowProcW(GetDefWndProc(), GetHandle(), WM_SETTEXT, 0, ToLParam(params.Caption.c_str()));
}

void TcxContainer::CreateHandle() {
  Inherited::CreateHandle();
  ::PostMessageW(GetHandle(), CXM_CONTAINERREFRESH, 0, 0);
}

void TcxContainer::WndProc(TMessage& message) {
  if (message.Msg == WM_SETFOCUS && !GetVisible()) return;
  if (IsForwardedKeyMessage(message.Msg) && GetInnerWindow()) {
    message.Result = ::SendMessageW(GetInnerWindow(), message.Msg, message.WParam, message.LParam);
    return;
  }
  const bool pressed = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK;
  if (pressed && GetDragMode() == dmAutomatic && !IsDesigning()) return BeginAutoDrag();
  Inherited::WndProc(message);
}

void TcxContainer::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_KILLFOCUS:
      if (GetInnerWindow() && message.WParamAs<HWND>() == GetInnerWindow()) return;
      break;
    case WM_NCPAINT:
      return;
    case WM_SETCURSOR:
      if (ShowFrameCursor(message)) return;
      break;
    case WM_SETFOCUS:
      return HandleSetFocus(message);
    case WM_WINDOWPOSCHANGING:
      return HandlePosChanging(message);
    case CM_FONTCHANGED:
      return HandleFontChanged(message);
    case CM_PARENTCOLORCHANGED:
      return HandleParentColorChanged(message);
    case CM_PARENTFONTCHANGED:
      return HandleParentFontChanged(message);
    case CXM_UPDATESCROLLBARS:
      return UpdateInnerScrollBars();
  }
  Inherited::Dispatch(message);
  if (IsDestroying()) return;
  switch (message.Msg) {
    case WM_WINDOWPOSCHANGED:
      if (IsTransparentBackground()) RefreshContainerAtCursor(false);
      break;
    case CM_CTL3DCHANGED:
    case CM_SYSCOLORCHANGE:
    case CXM_CONTAINERREFRESH:
      RefreshContainerAtCursor(false);
      break;
    case CM_ENABLEDCHANGED:
      EnabledChanged();
      break;
  }
}

bool TcxContainer::HandleInnerControlMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_CONTEXTMENU:
      message.Result = Perform(message.Msg, message.WParam, message.LParam);
      return message.Result != 0;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
      if (!HandlePopupMenuKey(message)) return false;
      message.Result = TRUE;
      return true;
    default:
      return false;
  }
}

bool TcxContainer::TryInnerControlDefaultHandler(TMessage& message) {
  return FInnerControl && !IsDestroying() && InnerControlDefaultHandler(message);
}

bool TcxContainer::InnerControlDefaultHandler(TMessage& message) {
  return message.Msg == WM_CONTEXTMENU && TcxContainer::HandleInnerControlMessage(message);
}

void TcxContainer::DoContextPopup(TPoint mousePos, bool& handled) {
  if (mousePos == kInvokedByKeyboard || CanShowContextPopupAt(mousePos)) {
    Inherited::DoContextPopup(mousePos, handled);
  } else {
    handled = true;
  }
}

// The frame shows the arrow, whatever cursor the inner control has.
bool TcxContainer::ShowFrameCursor(TMessage& message) const {
  if (!FInnerControl || message.WParamAs<HWND>() != GetWindowHandle()) return false;
  if (message.LParamLo() != HTCLIENT || Screen().GetCursor() != crDefault) return false;
  if (FViewInfo->ClientRect.Contains(ScreenToClient(GetCursorPosition()))) return false;
  ::SetCursor(Screen().GetCursorHandle(crArrow));
  message.Result = TRUE;
  return true;
}

bool TcxContainer::InnerControlHasFocus() const {
  return FInnerControl && FInnerControl->Focused();
}

bool TcxContainer::Focused() const {
  if (IsDesigning() || GetControlState().Contains(csDestroyingHandle)) return false;
  return Inherited::Focused() || InnerControlHasFocus();
}

bool TcxContainer::MayFocus() const { return !InnerControlHasFocus(); }

bool TcxContainer::CanFocusOnClick() const {
  return Inherited::CanFocusOnClick() && !InnerControlHasFocus() && !FInnerControlPressed;
}

void TcxContainer::SetFocus() {
  if (IsDesigning() || IsContainerFocused()) return;
  const KeepAlive pin(this);
  Inherited::SetFocus();
  if (!IsDestroying() && GetInnerWindow() && Inherited::Focused() && FInnerControl->CanFocus()) {
    FocusInnerControl();
  }
}

void TcxContainer::FocusInnerControl() { FInnerControl->SetFocus(); }

void TcxContainer::HandleSetFocus(TMessage& message) {
  if (IsDestroying() || !GetInnerWindow()) return Inherited::Dispatch(message);
  if (message.WParamAs<HWND>() == GetInnerWindow()) return;
  Inherited::Dispatch(message);
  if (!IsDestroying() && FInnerControl && FInnerControl->CanFocus()) FocusInnerControl();
}

void TcxContainer::HandlePosChanging(TMessage& message) {
  if (IsDestroying()) return;
  Inherited::Dispatch(message);
  if (!Inherited::Focused() || GetControlState().Contains(csFocusing)) return;
  if (FInnerControl && FInnerControl->CanFocus()) FInnerControl->SetFocus();
}

void TcxContainer::FocusChanged() {
  const KeepAlive pin(this);
  Inherited::FocusChanged();
  RefreshContainerAtCursor(false);
}

// The inner control stands in for the container while it has the focus, so that Shift+Tab does not
// stop at the container on its way out.
void TcxContainer::GetTabOrderList(std::vector<TWinControl*>& list) {
  if (IsGroupContainer()) return Inherited::GetTabOrderList(list);
  const TCustomForm* form = GetParentForm(this);
  if (!FInnerControl || !form || form->GetActiveControl() != FInnerControl || !CanFocus()) return;
  list.push_back(FInnerControl);
  std::erase(list, this);
}

void TcxContainer::KeyDown(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  Inherited::KeyDown(key, shift);
  if (key != VK_TAB || IsDestroying() || shift.ContainsAny({ssCtrl, ssAlt})) return;
  TCustomForm* form = GetParentForm(this);
  if (!form || !Focused() || !HandlesTabKey()) return;
  key = 0;
  form->SelectNext(form->GetActiveControl(), !shift.Contains(ssShift), true);
  if (!IsDestroying() && Inherited::Focused() && FInnerControl && FInnerControl->CanFocus()) {
    FocusInnerControl();
  }
}

TShiftState& TcxContainer::LastShiftState() {
  static constinit TShiftState state;
  return state;
}

bool TcxContainer::IsMouseTracking() const { return cxIsTrackingMouse(this); }

void TcxContainer::StartMouseTracking() {
  if (HandleAllocated() && !IsDestroying()) cxStartMouseTracking(this, GetTrackingBounds(), this);
}

void TcxContainer::MouseTrackingLeave() {
  const KeepAlive pin(this);
  MouseLeave(nullptr);
  cxStopMouseTracking(this);
}

void TcxContainer::InnerControlMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const ScopedValue pressed(FInnerControlPressed, true, this);
  MouseDown(button, shift, x, y);
}

void TcxContainer::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseDown(button, shift, x, y);
  if (IsDestroying() || !IsMouseTracking()) return;
  LastShiftState() = shift;
  DoRefreshContainer({x, y}, MouseButtonToContainerButton(button), shift, true);
}

void TcxContainer::MouseMove(TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseMove(shift, x, y);
  if (IsDestroying()) return;
  DoRefreshContainer({x, y}, cmbNone, shift, true);
  StartMouseTracking();
}

void TcxContainer::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseUp(button, shift, x, y);
  if (IsDestroying()) return;
  LastShiftState() = shift;
  DoRefreshContainer({x, y}, MouseButtonToContainerButton(button), shift, true);
}

void TcxContainer::MouseEnter(TControl* control) {
  const KeepAlive pin(this);
  Inherited::MouseEnter(control);
  RefreshContainerAtCursor(true);
  StartMouseTracking();
}

void TcxContainer::MouseLeave(TControl* control) {
  const KeepAlive pin(this);
  Inherited::MouseLeave(control);
  LastShiftState() = {};
  RefreshContainerAtCursor(true);
  cxStopMouseTracking(this);
}

}  // namespace trovana::ui
