// The life of a control's window: creating, showing and destroying it.
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

// The control whose window is being created and has not had its first message yet.
TWinControl* gAwaitingWindow = nullptr;
// How many window procedures of controls are running.
int gMessageDepth = 0;

// A procedure of the system's that is running for a control's window; the innermost is first.
struct NativeCall {
  HWND Window;
  NativeCall* Outer;
  // Set once the window has been let go of: it goes when its outermost call returns.
  bool DestroyOnReturn = false;
};
NativeCall* gNativeCalls = nullptr;
// The window whose control hears of its end while the system's procedure still runs for it.
HWND gWindowLetGo = nullptr;

NativeCall& OutermostCallOf(HWND window) {
  NativeCall* outermost = nullptr;
  for (NativeCall* call = gNativeCalls; call; call = call->Outer) {
    if (call->Window == window) outermost = call;
  }
  return *outermost;
}

// The atom that names the window property under which each window carries its control.
ATOM ControlAtom() {
  static const ATOM atom = [] {
    const auto module = static_cast<DWORD>(ToWParam(::GetModuleHandleW(nullptr)));
    return ::GlobalAddAtomW(Format(L"ControlOfs%.8X%.8X", module, ::GetCurrentThreadId()).c_str());
  }();
  return atom;
}

DWORD BiDiStyles(const TControl& control) {
  return (control.UseRightToLeftReading() ? WS_EX_RTLREADING : 0) |
         (control.UseRightToLeftScrollBar() ? WS_EX_LEFTSCROLLBAR : 0);
}

}  // namespace

HWND TWinControl::GetHandle() const {
  const_cast<TWinControl*>(this)->HandleNeeded();
  return FHandle;
}

void TWinControl::HandleNeeded() {
  if (FHandle || IsDestroying()) return;
  if (GetParent() && !GetParent()->GetHandle()) return;
  if (!FHandle) CreateHandle();
}

void TWinControl::CreateHandle() {
  if (FHandle) return;
  const KeepAlive pin(this);
  const TSize outerEstimate = GetBoundsRect().Size();
  const TSize clientEstimate = GetClientRect().Size();
  const AlignLock lock(*this);
  {
    FControlState.Include(csCreating);
    const ScopeExit created([this] { FControlState.Exclude(csCreating); });
    CreateWnd();
  }
  RestackWindow();
  CorrectAnchorOrigins(outerEstimate, clientEstimate);
  Realign();
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = FText;
  params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  params.ExStyle = BiDiStyles(*this);
  if (FControlStyle.Contains(csAcceptsControls)) {
    params.Style |= WS_CLIPCHILDREN;
    params.ExStyle |= WS_EX_CONTROLPARENT;
  }
  if (!GetEnabled() && !IsDesigning()) params.Style |= WS_DISABLED;
  if (FTabStop) params.Style |= WS_TABSTOP;
  params.X = GetLeft();
  params.Y = GetTop();
  params.Width = GetWidth();
  params.Height = GetHeight();
  params.WndParent = GetParent() ? GetParent()->GetHandle() : FParentWindow;
  params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  params.WindowClass.lpfnWndProc = ::DefWindowProcW;
  params.WindowClass.hInstance = ::GetModuleHandleW(nullptr);
  params.WindowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  params.WinClassName = ClassName();
}

void TWinControl::CreateSubClass(TCreateParams& params, const wchar_t* systemClassName) {
  constexpr UINT kNotInherited = CS_OWNDC | CS_CLASSDC | CS_PARENTDC | CS_GLOBALCLASS;
  WNDCLASSW& windowClass = params.WindowClass;
  HINSTANCE module = windowClass.hInstance;
  if (!::GetClassInfoW(nullptr, systemClassName, &windowClass) &&
      !::GetClassInfoW(module, systemClassName, &windowClass)) {
    throw EOSError();
  }
  windowClass.hInstance = module;
  windowClass.style = (windowClass.style & ~kNotInherited) | CS_VREDRAW | CS_HREDRAW;
}

void TWinControl::RegisterWindowClass(const TCreateParams& params) {
  WNDCLASSW wanted = params.WindowClass;
  wanted.lpfnWndProc = &FirstWndProc;
  wanted.lpszClassName = params.WinClassName.c_str();
  WNDCLASSW existing{};
  if (::GetClassInfoW(wanted.hInstance, wanted.lpszClassName, &existing)) {
    if (existing.style == wanted.style && existing.cbWndExtra == wanted.cbWndExtra) return;
    // While the class has windows it stays as it is.
    if (!::UnregisterClassW(wanted.lpszClassName, wanted.hInstance)) return;
  }
  if (!::RegisterClassW(&wanted)) throw EOSError();
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if (!params.WndParent && (params.Style & WS_CHILD)) {
    throw EInvalidOperation(L"Control '" + GetName() + L"' has no parent window");
  }
  FDefWndProc = params.WindowClass.lpfnWndProc;
  RegisterWindowClass(params);
  const KeepAlive pin(this);
  {
    const ScopedValue awaiting(gAwaitingWindow, this);
    // A refusal by a hook, by a handler of the creation messages or by the system's limit on
    // nested messages leaves no code, and one left by an earlier call would mislead.
    ::SetLastError(ERROR_SUCCESS);
    CreateWindowHandle(params);
  }
  // A handler of the creation messages may have freed the control, or its parent or form, whose
  // window took the new one with it: then there is no window to make.
  if (pin.IsFreed() || (!FHandle && params.WndParent && !::IsWindow(params.WndParent))) return;
  if (!FHandle) throw EOSError();
  ReadWindowBounds();
  Perform(WM_SETFONT, ToWParam(GetFont().GetHandle()));
  if (GetAutoSize()) AdjustSize();
}

void TWinControl::CreateWindowHandle(const TCreateParams& params) {
  FHandle =
      ::CreateWindowExW(params.ExStyle, params.WinClassName.c_str(), params.Caption.c_str(),
                        params.Style, params.X, params.Y, params.Width, params.Height,
                        params.WndParent, nullptr, params.WindowClass.hInstance, params.Param);
}

LRESULT CALLBACK TWinControl::FirstWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = FindControl(window);
  if (!control && gAwaitingWindow) {
    control = std::exchange(gAwaitingWindow, nullptr);
    control->FHandle = window;
    ::SetPropW(window, MAKEINTATOM(ControlAtom()), control);
    if ((::GetWindowLongW(window, GWL_STYLE) & WS_CHILD) && !::GetWindowLongPtrW(window, GWLP_ID)) {
      ::SetWindowLongPtrW(window, GWLP_ID, ToLParam(window));
    }
    // A hook may have subclassed the window already; then messages keep coming through here.
    if (::GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&FirstWndProc)) {
      control->FThunk.Install(window);
    }
  }
  return (control ? control->FThunk.Get() : ::DefWindowProcW)(window, msg, wParam, lParam);
}

void TWinControl::MainWndProc(TMessage& message) {
  const KeepAlive pin(this);
  const UINT msg = message.Msg;
  ++gMessageDepth;
  try {
    WindowProc(message);
  } catch (...) {
    // Both must come before the error is shown, which lets further messages in.
    if (msg == WM_PAINT && FHandle) ::ValidateRect(FHandle, nullptr);
    if (TCustomForm* form = msg == CM_EXIT ? GetParentForm(this) : nullptr) {
      CallGuarded(this, [&] { form->KeepFocusAfterFailedExit(this); });
    }
    TApplication::HandleException(this);
  }
  if (--gMessageDepth == 0) TControlCanvas::FreeDeviceContexts();
}

void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  const KeepAlive pin(this);
  for (const Link<TControl>& child : LinkChildren()) {
    if (auto* windowed = dynamic_cast<TWinControl*>(child.get())) windowed->DestroyHandle();
  }
  if (FHandle) DestroyWnd();
}

void TWinControl::DestroyWnd() { DestroyWindowHandle(); }

void TWinControl::DestroyWindowHandle() {
  FControlState.Include(csDestroyingHandle);
  SpareRunningWindows(FHandle);
  if (FHandle) ::DestroyWindow(FHandle);
  FControlState.Exclude(csDestroyingHandle);
  FHandle = nullptr;
  FShowing = false;
}

void TWinControl::HandleWindowGone(TMessage& message) {
  if (message.Msg == WM_DESTROY) {
    FText = GetText();
    TControlCanvas::FreeDeviceContextsOf(FHandle);
    return DefaultHandler(message);
  }
  DefaultHandler(message);
  ::RemovePropW(std::exchange(FHandle, nullptr), MAKEINTATOM(ControlAtom()));
  FShowing = false;
}

void TWinControl::CallNativeProcedure(TMessage& message) {
  // The procedure hears of the end of a window that was let go of once it has returned.
  const bool ending = message.Msg == WM_DESTROY || message.Msg == WM_NCDESTROY;
  if (ending && FHandle == gWindowLetGo) return;
  NativeCall call{FHandle, gNativeCalls};
  {
    const ScopedValue running(gNativeCalls, &call);
    CallWindowProcedure(FDefWndProc, call.Window, message);
  }
  // Only the outermost call of a window is marked.
  if (call.DestroyOnReturn) ::DestroyWindow(call.Window);
}

void TWinControl::SpareRunningWindows(HWND doomed) {
  if (!gNativeCalls || !doomed) return;
  for (NativeCall* call = gNativeCalls; call; call = call->Outer) {
    const HWND window = call->Window;
    if (window != doomed && !::IsChild(doomed, window)) continue;
    TWinControl* control = FindControl(window);
    NativeCall& outermost = OutermostCallOf(window);
    // A form's window stays where it is: an MDI client keeps the list of its children.
    if (outermost.DestroyOnReturn || !control || Is<TCustomForm>(control)) continue;
    outermost.DestroyOnReturn = true;
    control->LetGoOfWindow();
    // Out of the parent's way, and out of sight and reach of input, until it goes.
    ::SetParent(window, HWND_MESSAGE);
  }
}

void TWinControl::LetGoOfWindow() {
  const HWND window = FHandle;
  {
    // The control, and whatever hooks its messages, hear that the window has gone.
    const ScopedValue ending(gWindowLetGo, window);
    Perform(WM_DESTROY);
    Perform(WM_NCDESTROY);
  }
  // Also where a hook kept them to itself: no notice of the window's reaches the control now.
  ::RemovePropW(window, MAKEINTATOM(ControlAtom()));
  FHandle = nullptr;
  FShowing = false;
  // The window's messages, its last ones among them, go straight to the system's procedure.
  FThunk.Uninstall(window, FDefWndProc);
  FThunk.Bind({this, &Self::MainWndProc});
}

void TWinControl::RecreateWnd() {
  if (FHandle) Perform(CM_RECREATEWND);
}

void TWinControl::HandleRecreate() {
  Link focused(FindOwningControl(::GetFocus()));
  if (!ContainsControl(focused)) focused = nullptr;
  {
    FControlState.Include(csRecreating);
    const ScopeExit done([this] { FControlState.Exclude(csRecreating); });
    DestroyHandle();
    UpdateControlState();
  }
  if (focused && focused->FHandle) ::SetFocus(focused->FHandle);
}

void TWinControl::SetParentWindow(HWND value) {
  if (GetParent() || value == FParentWindow) return;
  if (FHandle && FParentWindow && value) {
    ::SetParent(FHandle, value);
  } else {
    DestroyHandle();
  }
  FParentWindow = value;
  UpdateControlState();
}

bool TWinControl::IsReadyToShow() const { return !FControlState.Contains(csReadingState); }

void TWinControl::UpdateControlState() {
  const TWinControl* root = this;
  while (root->GetParent()) {
    root = root->GetParent();
    if (root->FShowing) continue;
    // Hiding never waits for the parents: they must not bring the window back with them.
    if (!FShowing || IsShownOnParent()) return;
  }
  if (FShowing || root->FParentWindow || Is<TCustomForm>(root)) UpdateShowing();
}

void TWinControl::UpdateShowing() {
  const KeepAlive pin(this);
  const auto wanted = [this] { return IsShownOnParent() && IsReadyToShow(); };
  if (wanted()) {
    HandleNeeded();
    for (const Link<TControl>& child : LinkChildren()) {
      auto* windowed = dynamic_cast<TWinControl*>(child.get());
      if (windowed && windowed->GetParent() == this) windowed->UpdateShowing();
    }
  }
  if (!FHandle || FShowing == wanted()) return;
  FShowing = !FShowing;
  Perform(CM_SHOWINGCHANGED);
}

void TWinControl::HandleShowingChanged() {
  if (!FHandle) return;
  ::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (FShowing ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TWinControl::RestackWindow() {
  if (!FHandle || !GetParent()) return;
  const std::vector<TControl*>& siblings = GetParent()->FControls;
  HWND above = HWND_TOP;
  for (int index = IndexOfItem(siblings, this) + 1; index < CountOf(siblings) && !above; ++index) {
    above = static_cast<TWinControl*>(siblings[index])->FHandle;
  }
  ::SetWindowPos(FHandle, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::ChangeWindowStyle(DWORD flags, bool set) {
  if (!FHandle) return;
  const DWORD style = ::GetWindowLongW(FHandle, GWL_STYLE);
  ::SetWindowLongW(FHandle, GWL_STYLE, set ? style | flags : style & ~flags);
}

TWinControl* FindControl(HWND window) {
  // The property's name is this thread's own, so a window of another process has none.
  return window ? static_cast<TWinControl*>(::GetPropW(window, MAKEINTATOM(ControlAtom())))
                : nullptr;
}

TWinControl* FindOwningControl(HWND window) {
  for (; window; window = ::GetAncestor(window, GA_PARENT)) {
    if (TWinControl* control = FindControl(window)) return control;
  }
  return nullptr;
}

TWinControl* FindControlAtPoint(TPoint screenPos) {
  return FindOwningControl(::WindowFromPoint(screenPos));
}

}  // namespace trovana
