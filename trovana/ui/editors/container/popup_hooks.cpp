// The thread hooks that close popup windows and keep their owners' captions active.
#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/lists.h"
#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/container/custom_popup_window.h"
#include "trovana/ui/editors/container/shown_popups.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/editors/support/window_relations.h"
#include "trovana/ui/foundation/base/system.h"

namespace trovana::ui {
namespace {

using Popup = TcxCustomPopupWindow;

constinit HHOOK callWndProcHook = nullptr;
constinit HHOOK getMessageHook = nullptr;
constinit HHOOK mouseHook = nullptr;

// Null when the popup or its owner control is on its way out.
TWinControl* LiveOwnerOf(const Popup& popup) {
  TWinControl* owner = popup.GetOwnerControl();
  return owner && !owner->IsDestroying() && !popup.IsDestroying() ? owner : nullptr;
}

TCustomForm* OwnerFormOf(const Popup& popup) {
  return popup.GetOwnerControl() ? GetParentForm(popup.GetOwnerControl()) : nullptr;
}

template <class Test>
Popup* FindPopup(Test test) {
  const auto found =
      std::ranges::find_if(ShownPopups(), [&](Popup* popup) { return test(*popup); });
  return found == ShownPopups().end() ? nullptr : *found;
}

// Visits the popups from the oldest. One that closes changes the state of the others, so the round
// then starts again.
template <class Visit>
void VisitUntilNoneCloses(Visit visit) {
  for (size_t index = 0; index < ShownPopups().size();) {
    Popup* popup = ShownPopups()[index];
    const KeepAlive pin(popup);
    visit(*popup);
    index = IsPopupWindowShown(popup) ? index + 1 : 0;
  }
}

// A hook cannot stop a sent message, so the window gets another procedure until that arrives.
struct SwallowedMessage {
  HWND Window = nullptr;
  UINT Msg = 0;
  WNDPROC Procedure = nullptr;
};
constinit SwallowedMessage swallowed;

void RestoreSwallowingWindow() {
  const SwallowedMessage done = std::exchange(swallowed, {});
  if (done.Window) SetWindowProcedure(done.Window, done.Procedure);
}

LRESULT CALLBACK SwallowingProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != swallowed.Msg) {
    return ::CallWindowProcW(swallowed.Procedure, window, msg, wParam, lParam);
  }
  RestoreSwallowingWindow();
  return TRUE;
}

void SwallowNextMessage(HWND window, UINT msg) {
  RestoreSwallowingWindow();
  swallowed = {window, msg, SetWindowProcedure(window, SwallowingProc)};
}

void CloseDestroyedPopup(HWND window) {
  Popup* popup = FindPopup([&](const Popup& candidate) {
    return IsControlWindow(&candidate, window) && !candidate.IsDestroying();
  });
  if (popup) popup->ClosePopup();
}

// The close command of a popup that has the focus is meant for the window behind it too.
void CloseByOwnCommand(Popup& popup) {
  const KeepAlive pin(&popup);
  if (popup.CloseQuery()) popup.ClosePopup();
  const TWinControl* owner = LiveOwnerOf(popup);
  if (owner && popup.GetCapturesFocus() && !IsPopupWindowShown(&popup)) {
    ::SendMessageW(GetNonChildAncestorWindow(owner->GetWindowHandle()), WM_CLOSE, 0, 0);
  }
}

void ClosePopupsOnCloseCommand(HWND window) {
  for (Popup* popup : ShownPopups()) {
    if (popup->IsDestroying()) continue;
    if (IsControlWindow(popup, window)) return CloseByOwnCommand(*popup);
    if (popup->GetCapturesFocus() || !LiveOwnerOf(*popup)) continue;
    const TCustomForm* form = OwnerFormOf(*popup);
    if (!form || !form->HandleAllocated() || IsControlWindow(form, window)) {
      return popup->ClosePopup();
    }
  }
}

// Closes the newest popup that the window's control owns, and every one shown after it.
void ClosePopupsOfHiddenWindow(HWND window) {
  const std::vector<Popup*> newestFirst(ShownPopups().rbegin(), ShownPopups().rend());
  const auto owned = std::ranges::find_if(
      newestFirst, [&](Popup* popup) { return IsControlWindow(LiveOwnerOf(*popup), window); });
  if (owned == newestFirst.end()) return;
  for (auto popup = newestFirst.begin(); popup <= owned; ++popup) {
    if (IsPopupWindowShown(*popup)) (*popup)->ClosePopup();
  }
}

void ClosePopupsOfInactiveApplication() {
  VisitUntilNoneCloses([](Popup& popup) {
    const TCustomForm* form = OwnerFormOf(popup);
    if (form && form->HandleAllocated()) ::PostMessageW(form->GetHandle(), WM_NCACTIVATE, FALSE, 0);
    if (popup.GetCapturesFocus() && popup.GetActive()) return;
    if (!::IsWindowEnabled(popup.GetWindowHandle())) return;
    popup.ClosePopup();
    if (auto* container = dynamic_cast<TcxContainer*>(LiveOwnerOf(popup)))
      container->FocusChanged();
  });
}

void ClosePopupsOfVanishedOwner(HWND window) {
  VisitUntilNoneCloses([&](Popup& popup) {
    const TWinControl* owner = LiveOwnerOf(popup);
    if (!owner || !popup.HandleAllocated()) return;
    // Hiding any ancestor of the owner takes the owner off the screen.
    if (cxIsSameOrChildWindow(window, owner->GetWindowHandle()) && !popup.IsOwnerControlVisible()) {
      popup.ClosePopup();
    }
  });
}

bool KeepsActiveCaption(HWND window) {
  return PopupShowingFlag() ||
         FindPopup([&](const Popup& popup) { return IsControlWindow(OwnerFormOf(popup), window); });
}

void WatchSentMessage(const CWPSTRUCT& sent) {
  if ((sent.message == CM_ACTIVATE || sent.message == CM_DEACTIVATE) && IsPopupActivationLocked()) {
    return SwallowNextMessage(sent.hwnd, sent.message);
  }
  if (ShownPopups().empty()) return;
  switch (sent.message) {
    case WM_DESTROY:
      return CloseDestroyedPopup(sent.hwnd);
    case WM_CLOSE:
      return ClosePopupsOnCloseCommand(sent.hwnd);
    case WM_WINDOWPOSCHANGED:
      return ClosePopupsOfVanishedOwner(sent.hwnd);
    case WM_SHOWWINDOW:
      if (!sent.wParam) ClosePopupsOfHiddenWindow(sent.hwnd);
      return;
    case WM_ACTIVATEAPP:
      if (!sent.wParam) ClosePopupsOfInactiveApplication();
      return;
    case WM_NCACTIVATE:
      if (!sent.wParam && KeepsActiveCaption(sent.hwnd))
        SwallowNextMessage(sent.hwnd, sent.message);
      return;
  }
}

bool IsButtonPress(UINT msg) {
  constexpr UINT kPresses[] = {WM_NCLBUTTONDOWN,   WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDOWN,
                               WM_NCRBUTTONDBLCLK, WM_NCMBUTTONDOWN,   WM_NCMBUTTONDBLCLK,
                               WM_LBUTTONDOWN,     WM_LBUTTONDBLCLK,   WM_RBUTTONDOWN,
                               WM_RBUTTONDBLCLK,   WM_MBUTTONDOWN,     WM_MBUTTONDBLCLK};
  return HasItem(kPresses, msg);
}

bool IsWindowInOwnerMDIFrame(const Popup& popup, HWND window) {
  const TCustomForm* form = OwnerFormOf(popup);
  const TCustomForm* frame =
      form && form->GetFormStyle() == fsMDIChild ? form->GetMDIFrame() : nullptr;
  return frame && cxIsSameOrChildWindow(frame->GetWindowHandle(), window);
}

bool IsClickBesidePopup(const Popup& popup, HWND window) {
  if (popup.GetCapturesFocus() && !popup.GetActive()) return false;
  if (IsControlRelatedWindow(&popup, window)) return false;
  const auto* ownerPopup = dynamic_cast<Popup*>(OwnerFormOf(popup));
  return IsWindowInControlForm(popup.GetOwnerControl(), window) ||
         (ownerPopup && !IsPopupWindowShown(ownerPopup)) || IsWindowInOwnerMDIFrame(popup, window);
}

bool IsClickOnOwner(const Popup& popup, UINT msg, const MOUSEHOOKSTRUCT& click) {
  return (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) &&
         IsControlRelatedWindow(popup.GetOwnerControl(), click.hwnd) &&
         popup.GetOwnerScreenBounds().Contains(TPoint(click.pt));
}

// False when the click is to be discarded.
bool ClosePopupsOnMouseClick(UINT msg, const MOUSEHOOKSTRUCT& click) {
  bool passes = true;
  VisitUntilNoneCloses([&](Popup& popup) {
    if (!IsClickBesidePopup(popup, click.hwnd)) return;
    const bool onOwner = IsClickOnOwner(popup, msg, click);
    const ScopedValue showing(PopupShowingFlag(), true);
    popup.LockDeactivate(true);
    const ScopeExit unlock([&] { popup.LockDeactivate(false); });
    if (!onOwner && passes) {
      passes = !popup.SwallowsClosingClick(click.hwnd, msg, click.pt, GetCurrentShiftState());
    }
    popup.ClosePopup();
    const TWinControl* owner = popup.GetOwnerControl();
    if (onOwner && (!owner || owner->IsDestroying() || !owner->GetVisible())) passes = false;
  });
  return passes;
}

LRESULT CALLBACK PopupCallWndProcHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    CallGuarded(nullptr, [&] { WatchSentMessage(*reinterpret_cast<CWPSTRUCT*>(lParam)); });
  }
  return ::CallNextHookEx(callWndProcHook, code, wParam, lParam);
}

// The Alt shortcuts of the owner's form must not fire behind a popup that has no loop of its own.
LRESULT CALLBACK PopupGetMessageHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && (wParam & PM_REMOVE) && !ShownPopups().empty()) {
    MSG& message = *reinterpret_cast<MSG*>(lParam);
    const Popup& newest = *ShownPopups().back();
    if (message.message == WM_SYSKEYDOWN && !(newest.GetCapturesFocus() && newest.GetModal()) &&
        !newest.IsSysKeyAccepted(LOWORD(message.wParam))) {
      message.message = WM_NULL;
    }
  }
  return ::CallNextHookEx(getMessageHook, code, wParam, lParam);
}

LRESULT CALLBACK PopupMouseHook(int code, WPARAM wParam, LPARAM lParam) {
  const auto msg = static_cast<UINT>(wParam);
  bool passes = true;
  if (code == HC_ACTION && !ShownPopups().empty() && IsButtonPress(msg)) {
    CallGuarded(nullptr, [&] {
      passes = ClosePopupsOnMouseClick(msg, *reinterpret_cast<MOUSEHOOKSTRUCT*>(lParam));
    });
  }
  return passes ? ::CallNextHookEx(mouseHook, code, wParam, lParam) : TRUE;
}

}  // namespace

void InstallPopupHooks() {
  cxInstallThreadHook(callWndProcHook, WH_CALLWNDPROC, PopupCallWndProcHook);
  cxInstallThreadHook(getMessageHook, WH_GETMESSAGE, PopupGetMessageHook);
  cxInstallThreadHook(mouseHook, WH_MOUSE, PopupMouseHook);
}

void RemovePopupHooks() {
  for (HHOOK* hook : {&mouseHook, &getMessageHook, &callWndProcHook}) cxRemoveThreadHook(*hook);
}

}  // namespace trovana::ui
