// A form's window: its frame, its owner, its size, and how it appears.
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/graphics/icon.h"

namespace trovana {
namespace {

// Indexed by TFormBorderStyle.
constexpr std::pair<DWORD, DWORD> kFrameStyles[] = {
    {WS_POPUP, 0},
    {WS_CAPTION, 0},
    {WS_CAPTION | WS_THICKFRAME, 0},
    {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE},
    {WS_CAPTION, WS_EX_TOOLWINDOW},
    {WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW},
};

// Indexed by TWindowState.
constexpr int kShowCommands[] = {SW_SHOWNORMAL, SW_MINIMIZE, SW_SHOWMAXIMIZED};
// A system command's four lowest bits are the system's own, such as where the mouse took hold.
constexpr WPARAM kSystemCommandMask = 0xFFF0;

void SetOwnerWindow(HWND window, HWND owner) {
  ::SetWindowLongPtrW(window, GWLP_HWNDPARENT, ToLParam(owner));
}

bool IsOwnedBy(HWND window, HWND owner) {
  while (window && window != owner) window = ::GetWindow(window, GW_OWNER);
  return window != nullptr;
}

BOOL CALLBACK ReleaseIfOwned(HWND window, LPARAM owner) {
  if (ToLParam(::GetWindow(window, GW_OWNER)) == owner && FindControl(window)) {
    SetOwnerWindow(window, nullptr);
  }
  return TRUE;
}

}  // namespace

TCustomForm::TFrameStyle TCustomForm::FrameStyle() const {
  const TFormBorderStyle border = GetHostDockSite() ? bsNone : FBorderStyle;
  auto [style, exStyle] = kFrameStyles[Ord(border)];
  if (!IsTopLevel() || FFormStyle == fsMDIChild) style = (style & ~WS_POPUP) | WS_CHILD;
  if (border == bsNone) return {style, exStyle};
  if (FBorderIcons.Contains(biSystemMenu)) style |= WS_SYSMENU;
  if (FBorderIcons.Contains(biHelp)) exStyle |= WS_EX_CONTEXTHELP;
  if (border == bsSingle || border == bsSizeable) {
    if (FBorderIcons.Contains(biMinimize)) style |= WS_MINIMIZEBOX;
    if (FBorderIcons.Contains(biMaximize)) style |= WS_MAXIMIZEBOX;
  }
  return {style, exStyle};
}

TSize TCustomForm::FrameSize() const {
  const auto [style, exStyle] = FrameStyle();
  const bool hasBar = !(style & WS_CHILD) && FMenu && !FMenu->GetTopItems().empty();
  TRect frame;
  ::AdjustWindowRectEx(frame.Native(), style, hasBar, exStyle);
  const TRect insets = BorderInsets();
  return {frame.Width() + insets.Left + insets.Right, frame.Height() + insets.Top + insets.Bottom};
}

void TCustomForm::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  const auto [style, exStyle] = FrameStyle();
  params.Style = (params.Style & ~(WS_CHILD | WS_TABSTOP)) | style;
  params.ExStyle |= exStyle;
  params.WindowClass.style = CS_DBLCLKS;
  if (!IsTopLevel()) return;
  if (FFormStyle == fsMDIChild) {
    params.WndParent = ChooseMDIFrame().GetClientHandle();
    params.WindowClass.lpfnWndProc = ::DefMDIChildProcW;
  } else {
    params.WndParent = ChooseOwnerWindow();
  }
  if (FFormStyle == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
  // The system has no default place for a pop-up window.
  if (FPositioned || (style & WS_POPUP)) return;
  if (FPosition == poDefault || FPosition == poDefaultPosOnly) params.X = params.Y = CW_USEDEFAULT;
  if (FPosition == poDefault || FPosition == poDefaultSizeOnly) {
    params.Width = params.Height = CW_USEDEFAULT;
    FRequestedClientSize.reset();
  }
}

void TCustomForm::CreateWindowHandle(const TCreateParams& params) {
  if (FFormStyle == fsMDIChild && IsTopLevel()) return CreateMDIChildWindow(params);
  Inherited::CreateWindowHandle(params);
}

void TCustomForm::CreateWnd() {
  Inherited::CreateWnd();
  if (FFormStyle == fsMDIForm) CreateMDIClient();
  AttachMenu();
  ApplyRequestedClientSize();
  UpdateIcon();
  UpdateLayering();
}

void TCustomForm::DestroyWindowHandle() {
  DestroyMDIChildWindows();
  ReleaseOwnedWindows();
  DetachMenu();
  if (FMDIFrame) {
    FControlState.Include(csDestroyingHandle);
    SpareRunningWindows(GetWindowHandle());
    FMDIFrame->SendToMDIClient(WM_MDIDESTROY, ToWParam(GetWindowHandle()), 0);
    FMDIFrame = nullptr;
    FFormState.Exclude(fsCreatedMDIChild);
  }
  Inherited::DestroyWindowHandle();
  FClientHandle = nullptr;
  FActive = false;
}

HWND TCustomForm::ChooseOwnerWindow() const {
  const TCustomForm* main = Application().GetMainForm();
  HWND owner = main ? main->GetWindowHandle() : nullptr;
  if (FPopupParent) {
    owner = FPopupParent->GetHandle();
  } else if (FPopupMode == pmAuto || FFormState.Contains(fsModal)) {
    if (::IsWindowVisible(::GetActiveWindow())) owner = ::GetActiveWindow();
  }
  if (owner) owner = ::GetAncestor(owner, GA_ROOT);
  return IsOwnedBy(owner, GetWindowHandle()) ? nullptr : owner;
}

void TCustomForm::UpdateOwnerWindow() {
  if (HandleAllocated() && !(::GetWindowLongW(GetHandle(), GWL_STYLE) & WS_CHILD)) {
    SetOwnerWindow(GetHandle(), ChooseOwnerWindow());
  }
}

void TCustomForm::ReleaseOwnedWindows() {
  // The system would destroy them behind the backs of their controls.
  ::EnumThreadWindows(::GetCurrentThreadId(), &ReleaseIfOwned, ToLParam(GetWindowHandle()));
}

void TCustomForm::SetPopupParent(TCustomForm* value) {
  if (value == FPopupParent || value == this) return;
  FPopupParent = value;
  if (value) FPopupMode = pmExplicit;
  UpdateOwnerWindow();
}

void TCustomForm::SetPopupMode(TPopupMode value) {
  if (std::exchange(FPopupMode, value) == value) return;
  if (value != pmExplicit) FPopupParent = nullptr;
  UpdateOwnerWindow();
}

void TCustomForm::SetParent(TWinControl* parent) {
  if (parent == GetParent()) return;
  Inherited::SetParent(parent);
  if (!parent && !IsDestroying()) UpdateControlState();
}

TRect TCustomForm::GetClientRect() const {
  if (HandleAllocated() && !::IsIconic(GetWindowHandle())) return Inherited::GetClientRect();
  if (FRequestedClientSize) return TRect::FromBounds({}, *FRequestedClientSize);
  const TSize frame = FrameSize();
  return {0, 0, std::max(GetWidth() - frame.cx, 0), std::max(GetHeight() - frame.cy, 0)};
}

void TCustomForm::SetClientSize(TSize size) {
  if (HandleAllocated()) return Inherited::SetClientSize(size);
  // The real frame is known only with the window; the size is applied again then.
  const TSize frame = FrameSize();
  SetBounds(GetLeft(), GetTop(), size.cx + frame.cx, size.cy + frame.cy);
  FRequestedClientSize = size;
}

void TCustomForm::SetBounds(int left, int top, int width, int height) {
  if (width != GetWidth() || height != GetHeight()) FRequestedClientSize.reset();
  Inherited::SetBounds(left, top, width, height);
}

void TCustomForm::ApplyRequestedClientSize() {
  if (const auto size = std::exchange(FRequestedClientSize, std::nullopt)) SetClientSize(*size);
}

void TCustomForm::ChangeScale(int multiplier, int divisor) {
  const AlignLock lock(*this);
  const TSize client = GetClientRect().Size();
  GetConstraints().Scale(multiplier, divisor);
  SetClientSize(
      {::MulDiv(client.cx, multiplier, divisor), ::MulDiv(client.cy, multiplier, divisor)});
  ScaleControls(multiplier, divisor);
  if (GetScalingFlags().Contains(sfFont) && !(GetParent() && GetParentFont())) {
    GetFont().SetHeight(::MulDiv(GetFont().GetHeight(), multiplier, divisor));
  }
}

void TCustomForm::LimitTracking(MINMAXINFO& info) const {
  const TSizeConstraints& limits = GetConstraints();
  if (limits.GetMinWidth()) info.ptMinTrackSize.x = limits.GetMinWidth();
  if (limits.GetMinHeight()) info.ptMinTrackSize.y = limits.GetMinHeight();
  if (limits.GetMaxWidth()) info.ptMaxTrackSize.x = limits.GetMaxWidth();
  if (limits.GetMaxHeight()) info.ptMaxTrackSize.y = limits.GetMaxHeight();
}

void TCustomForm::RecreateForChange() {
  if (!HandleAllocated()) return;
  if (FWindowState == wsNormal) FRequestedClientSize = GetClientRect().Size();
  RecreateWnd();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (std::exchange(FBorderStyle, value) != value) RecreateForChange();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (std::exchange(FBorderIcons, value) != value) RecreateForChange();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
  const Set<TFormStyle> styles{std::exchange(FFormStyle, value), value};
  if (styles.Count() == 1) return;
  if (value == fsMDIChild && FPosition == poDesigned && !IsLoading()) FPosition = poDefaultPosOnly;
  if (styles.ContainsAny({fsMDIChild, fsMDIForm})) return RecreateForChange();
  if (!HandleAllocated() || !IsTopLevel()) return;
  ::SetWindowPos(GetHandle(), value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TCustomForm::SetWindowState(TWindowState value) {
  if (std::exchange(FWindowState, value) != value && GetShowing()) {
    ::ShowWindow(GetHandle(), kShowCommands[Ord(value)]);
  }
}

void TCustomForm::HandleSizeState(const TMessage& message) {
  // A window that is not shown yet has still to take the state that was asked for.
  if (!GetShowing() || FFormState.Contains(fsShowing)) return;
  if (message.WParam == SIZE_RESTORED) FWindowState = wsNormal;
  if (message.WParam == SIZE_MINIMIZED) FWindowState = wsMinimized;
  if (message.WParam == SIZE_MAXIMIZED) FWindowState = wsMaximized;
}

void TCustomForm::RunSystemCommand(TMessage& message) {
  const WPARAM command = message.WParam & kSystemCommandMask;
  if (command != SC_MOVE && command != SC_SIZE) return Inherited::Dispatch(message);
  // The system moves or sizes the window in a loop of its own, which ends only on a key or button
  // that the window, or another of the program's, takes. A handler that runs meanwhile may free
  // the form, or the frame of an MDI child: they go once the loop is over, so that the loop keeps
  // its window.
  const DeferFree frameHold(FMDIFrame);
  const DeferFree hold(this);
  Inherited::Dispatch(message);
}

void TCustomForm::SetPosition(TPosition value) {
  if (std::exchange(FPosition, value) != value) FPositioned = false;
}

void TCustomForm::SetIcon(const TIcon& value) { FIcon->Assign(&value); }

void TCustomForm::UpdateIcon() {
  if (!HandleAllocated() || (FBorderStyle == bsDialog && FIcon->IsEmpty())) return;
  HICON icon = FIcon->IsEmpty() ? Application().GetIconHandle() : FIcon->GetHandle();
  ::SendMessageW(GetHandle(), WM_SETICON, ICON_BIG, ToLParam(icon));
}

TMonitor TCustomForm::GetMonitor() const {
  if (HandleAllocated()) return Screen().MonitorFromWindow(GetWindowHandle());
  return Screen().MonitorFromRect(GetBoundsRect());
}

void TCustomForm::SetAlphaBlend(bool value) {
  FAlphaBlend = value;
  UpdateLayering();
}

void TCustomForm::SetAlphaBlendValue(BYTE value) {
  FAlphaBlendValue = value;
  UpdateLayering();
}

void TCustomForm::SetTransparentColor(bool value) {
  FTransparentColor = value;
  UpdateLayering();
}

void TCustomForm::SetTransparentColorValue(TColor value) {
  FTransparentColorValue = value;
  UpdateLayering();
}

void TCustomForm::UpdateLayering() {
  HWND window = GetWindowHandle();
  if (!window || IsDesigning()) return;
  const DWORD flags = (FAlphaBlend ? LWA_ALPHA : 0) | (FTransparentColor ? LWA_COLORKEY : 0);
  const LONG style = ::GetWindowLongW(window, GWL_EXSTYLE);
  if (flags) {
    ::SetWindowLongW(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(window, ColorToRGB(FTransparentColorValue), FAlphaBlendValue,
                                 flags);
  } else if ((style & WS_EX_LAYERED) && !FControlState.Contains(csCreating)) {
    ::SetWindowLongW(window, GWL_EXSTYLE, style & ~WS_EX_LAYERED);
    ::RedrawWindow(window, nullptr, nullptr,
                   RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

bool TCustomForm::IsReadyToShow() const {
  return Inherited::IsReadyToShow() && !IsLoading() && !FFormState.Contains(fsCreating);
}

void TCustomForm::Show() {
  const KeepAlive pin(this);
  Inherited::Show();
  if (FMDIFrame) return ActivateMDIChild();
  BringToFront();
}

void TCustomForm::HandleFormShowingChanged() {
  FFormState.Include(fsShowing);
  const ScopeExit done([this] { FFormState.Exclude(fsShowing); });
  const bool showing = GetShowing();
  if (!FControlState.Contains(csRecreating)) {
    CallGuarded(this, [&] { showing ? DoShow() : DoHide(); });
  }
  // The handler may have changed its mind, and then all is done already.
  if (!HandleAllocated() || GetShowing() != showing) return;
  if (!IsTopLevel()) return HandleShowingChanged();
  showing ? ShowFormWindow() : HideFormWindow();
}

void TCustomForm::MoveToPosition() {
  if (std::exchange(FPositioned, true) || FPosition < poScreenCenter) return;
  const TSize size = GetBoundsRect().Size();
  if (FMDIFrame) {
    TRect client;
    ::GetClientRect(FMDIFrame->FClientHandle, client.Native());
    return SetBoundsRect(client.Centered(size));
  }
  const TCustomForm* other =
      FPosition == poOwnerFormCenter ? GetParentForm(dynamic_cast<TControl*>(GetOwner())) : nullptr;
  if (!other) other = Application().GetMainForm();
  if (other && !other->GetShowing()) other = nullptr;
  const TMonitor monitor = other ? other->GetMonitor() : GetMonitor();
  TRect area = FPosition == poDesktopCenter ? Screen().GetDesktopRect() : monitor.GetWorkareaRect();
  if (FPosition >= poMainFormCenter && other && other != this) {
    ::GetWindowRect(other->GetHandle(), area.Native());
  }
  const TRect bounds = area.Centered(size);
  SetBoundsRect(Screen().MonitorFromRect(bounds).FitIntoWorkarea(bounds));
}

void TCustomForm::ShowFormWindow() {
  if (FPopupMode == pmAuto || FFormState.Contains(fsModal)) UpdateOwnerWindow();
  MoveToPosition();
  if (FMDIFrame && FMDIFrame->GetActiveMDIChild() &&
      FMDIFrame->GetActiveMDIChild()->FWindowState == wsMaximized) {
    FWindowState = wsMaximized;
  }
  ::ShowWindow(GetHandle(), kShowCommands[Ord(FWindowState)]);
  if (FMDIFrame) ActivateMDIChild();
}

void TCustomForm::HideFormWindow() {
  // A hidden window would stay in the frame's list of children and could be the active one.
  if (FMDIFrame) return DestroyHandle();
  ::ShowWindow(GetHandle(), SW_HIDE);
  if (Screen().GetActiveForm() == this) Screen().SetActive(nullptr, nullptr);
}

}  // namespace trovana
