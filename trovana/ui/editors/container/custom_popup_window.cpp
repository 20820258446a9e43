#include "trovana/ui/editors/container/custom_popup_window.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/lists.h"
#include "trovana/ui/editors/container/shown_popups.h"
#include "trovana/ui/editors/support/window_relations.h"
#include "trovana/ui/foundation/base/messages.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/control_routines.h"

namespace trovana::ui {
namespace {

// These would open the window menu of the owner's form behind a modal popup.
void DropMenuKey() {
  MSG message;
  if (!::PeekMessageW(&message, nullptr, WM_SYSKEYDOWN, WM_SYSKEYDOWN, PM_NOREMOVE)) return;
  if (message.message != WM_SYSKEYDOWN) return;
  if (message.wParam == VK_RETURN || message.wParam == VK_MENU || message.wParam == VK_SPACE) {
    ::PeekMessageW(&message, nullptr, WM_SYSKEYDOWN, WM_SYSKEYDOWN, PM_REMOVE);
  }
}

bool IsMissingOrTopMost(const TCustomForm* form) {
  return !form || (::GetWindowLongW(form->GetHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

}  // namespace

bool IsPopupWindowShown(const TcxCustomPopupWindow* popup) { return HasItem(ShownPopups(), popup); }

void PostPopupCloseRequest(TcxCustomPopupWindow* popup) {
  if (popup->HandleAllocated()) ::PostMessageW(popup->GetHandle(), CXM_POPUPCLOSEREQUEST, 0, 0);
}

TROVANA_DEFINE_CLASS(TcxCustomPopupWindow)

void TcxCustomPopupWindow::Create(TWinControl* ownerControl) {
  FOwnerControl = ownerControl;
  FStyle = GetStyleClass().New(this, false, nullptr, cstNormal);
  FViewInfo = GetViewInfoClass().New();
  Inherited::Create(nullptr);
  SetFormStyle(fsNormal);
  SetVisible(false);
  SetKeyPreview(true);
  FStyle->OnChanged = {this, &Self::StyleChanged};
}

void TcxCustomPopupWindow::Destroy() {
  if (IsPopupWindowShown(this)) UnregisterShownPopup(this);
  if (FStyle) FStyle->OnChanged = nullptr;
  Inherited::Destroy();
}

ClassRef<TcxContainerStyle> TcxCustomPopupWindow::GetStyleClass() const {
  return ClassOf<TcxContainerStyle>();
}

ClassRef<TcxContainerViewInfo> TcxCustomPopupWindow::GetViewInfoClass() const {
  return ClassOf<TcxContainerViewInfo>();
}

TCustomForm* TcxCustomPopupWindow::GetOwnerForm() const {
  return FOwnerControl ? GetParentForm(FOwnerControl) : nullptr;
}

bool TcxCustomPopupWindow::IsOwnerControlVisible() const {
  return IsControlVisibleOnScreen(FOwnerControl);
}

TRect TcxCustomPopupWindow::GetOwnerScreenBounds() const {
  const bool isChild = FOwnerControl && cxHasChildStyle(FOwnerControl->GetWindowHandle());
  return isChild ? Inherited::GetOwnerScreenBounds() : OwnerBounds;
}

void TcxCustomPopupWindow::SetCapturesFocus(bool value) {
  if (std::exchange(FCapturesFocus, value) != value) RecreatePopupWindow();
}

void TcxCustomPopupWindow::SetTopMostMode(bool value) {
  if (std::exchange(FTopMostMode, value) != value) RecreatePopupWindow();
}

void TcxCustomPopupWindow::RecreatePopupWindow() {
  const KeepAlive pin(this);
  const bool wasShown = IsPopupWindowShown(this);
  if (wasShown) ClosePopup();
  if (IsDestroying()) return;
  if (HandleAllocated()) RecreateWnd();
  if (wasShown) Popup(FControlToFocus);
}

void TcxCustomPopupWindow::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (FCapturesFocus) {
    const TCustomForm* form = GetOwnerForm();
    if (form) params.WndParent = form->GetHandle();
    params.Style = (params.Style & ~WS_CHILD) | WS_POPUP;
    if (FTopMostMode && IsMissingOrTopMost(form)) params.ExStyle |= WS_EX_TOPMOST;
  } else {
    params.Style = WS_CHILD;
    params.ExStyle |= WS_EX_TOOLWINDOW;
    if (!params.WndParent) params.WndParent = cxSharedMessageWindow();
  }
  params.Style |= WS_CLIPCHILDREN;
}

void TcxCustomPopupWindow::CreateWnd() {
  SetPopupParent(FCapturesFocus ? GetOwnerForm() : nullptr);
  Inherited::CreateWnd();
  // A child of the desktop floats like a top-level window, but is never activated.
  if (!FCapturesFocus) ::SetParent(GetHandle(), nullptr);
}

// Counting as shown keeps the owner's caption active while the window is made.
void TcxCustomPopupWindow::CreateHandle() {
  if (IsPopupWindowShown(this)) return Inherited::CreateHandle();
  RegisterShownPopup(this);
  const ScopeExit unregister([this] {
    if (IsPopupWindowShown(this)) UnregisterShownPopup(this);
  });
  Inherited::CreateHandle();
}

void TcxCustomPopupWindow::Popup(TWinControl* controlToFocus) {
  if (IsPopupWindowShown(this) || !IsOwnerControlVisible()) return;
  const KeepAlive pin(this);
  InheritOwnerFont();
  CalculateSize();
  TPoint position = CalculatePosition();
  FitToWorkArea(position);
  ShowAt(position, controlToFocus);
  if (!IsPopupWindowShown(this)) return;
  SetModalResult(mrNone);
  DoShowed();
  if (FCapturesFocus && FModal) RunModalLoop();
}

void TcxCustomPopupWindow::FitToWorkArea(TPoint& position) {
  if (!FitsInWorkArea()) return;
  const TRect area = cxWorkAreaAtPoint(position);
  const TRect fitted = GetBoundsRect().MovedTo(position).Intersection(area);
  if (fitted.IsEmpty()) return;
  position = fitted.TopLeft();
  SetWidth(fitted.Width());
  SetHeight(fitted.Height());
  // A popup above its owner keeps its bottom edge when it takes another height.
  if (position.Y == area.Top) position.Y += fitted.Height() - GetHeight();
}

// Any step may run a handler that closes or frees the popup.
void TcxCustomPopupWindow::ShowAt(TPoint position, TWinControl* controlToFocus) {
  const ScopedValue showing(PopupShowingFlag(), true);
  FControlToFocus = controlToFocus;
  RegisterShownPopup(this);
  DoShowing();
  if (!IsPopupWindowShown(this)) return;
  const TRect bounds = GetBoundsRect().MovedTo(position);
  SetBoundsRect(bounds);
  Show();
  if (!IsPopupWindowShown(this)) return;
  SetBoundsRect(bounds);
  if (FCapturesFocus) FControlToFocus = GetPopupFocusTarget(FControlToFocus);
  if (FControlToFocus && FControlToFocus->CanFocus()) FControlToFocus->SetFocus();
  if (!IsPopupWindowShown(this)) return;
  const bool topMost = !FCapturesFocus || IsMissingOrTopMost(GetOwnerForm());
  ::SetWindowPos(GetHandle(), topMost ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

TWinControl* TcxCustomPopupWindow::GetPopupFocusTarget(TWinControl* wanted) {
  if (wanted && wanted->CanFocus() && wanted->GetTabStop()) return wanted;
  TWinControl* first = FindNextControl(nullptr, true, true, false);
  return first ? first : this;
}

void TcxCustomPopupWindow::RunModalLoop() {
  while (!IsDestroying() && GetVisible() && !Application().GetTerminated()) {
    DropMenuKey();
    if (GetModalResult() != mrNone) {
      if (CloseQuery()) {
        ModalCloseUp();
      } else {
        SetModalResult(mrNone);
      }
    }
    if (!IsDestroying() && GetVisible()) Application().HandleMessage();
  }
}

void TcxCustomPopupWindow::ClosePopup() {
  if (!IsPopupWindowShown(this)) return;
  const KeepAlive pin(this);
  const Link<TCustomForm> form = GetOwnerForm();
  {
    const PopupActivationLock lock;
    UnregisterShownPopup(this);
    DoClosing();
    if (HandleAllocated()) ::ShowWindow(GetHandle(), SW_HIDE);
    if (!IsDestroying()) Hide();
    if (!IsDestroying()) DoClosed();
    if (IsControlRelatedWindow(this, ::GetCapture())) ::ReleaseCapture();
  }
  if (ShownPopups().empty() && form && form->HandleAllocated() &&
      form->GetFormStyle() != fsMDIForm && !form->GetActive()) {
    ::SendMessageW(form->GetHandle(), WM_NCACTIVATE, FALSE, 0);
  }
}

void TcxCustomPopupWindow::HandleCloseRequest() {
  {
    const ScopedValue locked(FDeactivateLockCount, FDeactivateLockCount + 1);
    ClosePopup();
  }
  if (FOwnerControl && FOwnerControl->HandleAllocated()) {
    ::SendMessageW(FOwnerControl->GetHandle(), WM_SETFOCUS, 0, 0);
  }
}

void TcxCustomPopupWindow::LockDeactivate(bool lock) {
  FDeactivateLockCount = std::max(FDeactivateLockCount + (lock ? 1 : -1), 0);
}

void TcxCustomPopupWindow::Deactivate() {
  if (IsDeactivateLocked()) return;
  const HWND active = ::GetActiveWindow();
  const std::vector<TcxCustomPopupWindow*> newestFirst(ShownPopups().rbegin(),
                                                       ShownPopups().rend());
  for (TcxCustomPopupWindow* popup : newestFirst) {
    if (!IsPopupWindowShown(popup)) continue;
    if (IsControlWindow(popup, active)) return;
    if (::IsWindowEnabled(popup->GetWindowHandle()) && !popup->IsDeactivateLocked()) {
      popup->ClosePopup();
    }
  }
  if (IsPopupWindowShown(this)) ClosePopup();
}

void TcxCustomPopupWindow::VisibleChanged() {
  Inherited::VisibleChanged();
  if (GetVisible() || !FCapturesFocus || !HandleAllocated()) return;
  const TCustomForm* form = GetOwnerForm();
  if (IsControlWindow(form, ::GetFocus()) && !form->IsDesigning() && FOwnerControl->CanFocus()) {
    FOwnerControl->SetFocus();
  }
}

bool TcxCustomPopupWindow::SetFocusedControl(TWinControl* control) {
  const PopupActivationLock lock;
  return Inherited::SetFocusedControl(control);
}

bool TcxCustomPopupWindow::Focused() const {
  return FCapturesFocus && IsPopupWindowShown(this) && IsControlRelatedWindow(this, ::GetFocus());
}

bool TcxCustomPopupWindow::HasMouseCapture() const { return IsControlWindow(this, ::GetCapture()); }

void TcxCustomPopupWindow::KeyDown(WORD& key, TShiftState shift) {
  if (key != VK_ESCAPE || !IsPopupWindowShown(this) || !HasMouseCapture()) {
    return Inherited::KeyDown(key, shift);
  }
  key = 0;
  ::ReleaseCapture();
}

bool TcxCustomPopupWindow::IsShortCut(TMessage& message) {
  return Inherited::IsShortCut(message) || (GetOwnerForm() && GetOwnerForm()->IsShortCut(message));
}

bool TcxCustomPopupWindow::IsSysKeyAccepted(WORD key) const {
  return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_F4;
}

void TcxCustomPopupWindow::AdjustClientRect(TRect& rect) { rect = FViewInfo->ClientRect; }

void TcxCustomPopupWindow::Paint() {
  TcxCanvas canvas(GetCanvas());
  const ScopedClipRegion clip(canvas);
  FViewInfo->Paint(canvas);
}

void TcxCustomPopupWindow::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ACTIVATEAPP:
      return;  // The hooks see to it.
    case WM_ERASEBKGND:
      if (NeedsEraseBackground()) break;
      message.Result = TRUE;
      return;
    case CXM_POPUPCLOSEREQUEST:
      return HandleCloseRequest();
    case CXM_POPUPSHOWREQUEST:
      return Popup(FControlToFocus);
  }
  Inherited::Dispatch(message);
  if (IsDestroying()) return;
  if (message.Msg == CM_MOUSEENTER)
    MouseEnter(message.LParam ? message.LParamAs<TControl*>() : this);
  if (message.Msg == CM_MOUSELEAVE)
    MouseLeave(message.LParam ? message.LParamAs<TControl*>() : this);
}

}  // namespace trovana::ui
