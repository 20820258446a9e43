// Closing a form, and showing it modally.
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/drag/drag_object.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/screen.h"

namespace trovana {

void TCustomForm::DoClose(TCloseAction& action) { OnClose(this, action); }

bool TCustomForm::CloseQuery() {
  const KeepAlive pin(this);
  const std::vector<TCustomForm*> children = GetMDIChildren();
  for (const auto& child : std::vector<Link<TCustomForm>>(children.begin(), children.end())) {
    if (child && !child->CloseQuery()) return false;
  }
  bool canClose = true;
  OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  if (FFormState.Contains(fsModal)) return SetModalResult(mrCancel);
  const KeepAlive pin(this);
  if (!CloseQuery() || pin.IsFreed()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone || pin.IsFreed()) return;
  if (action == caMinimize) return SetWindowState(wsMinimized);
  if (Application().GetMainForm() == this) return Application().Terminate();
  if (action == caFree) return Release();
  Hide();
}

void TCustomForm::Release() { ::PostMessageW(GetHandle(), CM_RELEASE, 0, 0); }

void TCustomForm::SetModalResult(TModalResult value) {
  FModalResult = value;
  // The modal loop may be waiting for a message.
  if (value != mrNone && FFormState.Contains(fsModal)) ::PostMessageW(nullptr, WM_NULL, 0, 0);
}

TModalResult TCustomForm::ShowModal() {
  if (GetVisible() || !GetEnabled() || FFormState.Contains(fsModal) || FFormStyle == fsMDIChild) {
    throw EInvalidOperation(L"Cannot make a visible window modal");
  }
  CancelDrag();
  Application().CancelHint();
  if (HWND capture = ::GetCapture()) ::SendMessageW(capture, WM_CANCELMODE, 0, 0);
  ::ReleaseCapture();

  // The form below is not told that it is deactivated, and a move of its focus that brought this
  // form up goes on afterwards as if nothing had happened.
  const KeepAlive pin(this);
  TScreen& screen = Screen();
  HWND previous = ::GetActiveWindow();
  const Link<TCustomForm> below = std::exchange(screen.FFocusedForm, this);
  const unsigned focusMoves = screen.FFocusMoves;
  const TCursor cursor = screen.GetCursor();
  const ScopedValue level(Application().FModalLevel, Application().FModalLevel + 1);
  screen.SetCursor(crDefault);
  FFormState.Include(fsModal);
  const ScopeExit leave([&] {
    FFormState.Exclude(fsModal);
    screen.FFocusedForm = below;
    if (FActive && ::IsWindowVisible(previous)) ::SetActiveWindow(previous);
    if (!pin.IsFreed()) Hide();
    screen.FFocusMoves = focusMoves;
    screen.SetCursor(cursor);
  });
  RunModalLoop();
  return FModalResult;
}

void TCustomForm::RunModalLoop() {
  const TaskWindowsLock lock;
  FModalResult = mrNone;
  Show();
  ::SendMessageW(GetWindowHandle(), CM_ACTIVATE, 0, 0);
  while (!IsDestroying() && GetVisible() && !Application().GetTerminated()) {
    if (FModalResult != mrNone) CloseModal();
    if (FModalResult != mrNone) break;
    Application().HandleMessage();
  }
  if (FModalResult == mrNone) FModalResult = mrCancel;
  ::SendMessageW(GetWindowHandle(), CM_DEACTIVATE, 0, 0);
}

void TCustomForm::CloseModal() {
  TCloseAction action = caNone;
  CallGuarded(this, [&] {
    if (!CloseQuery() || IsDestroying()) return;
    TCloseAction chosen = caHide;
    DoClose(chosen);
    action = chosen;
  });
  if (IsDestroying()) return;
  if (action == caNone) FModalResult = mrNone;
  if (action == caFree) Release();
}

}  // namespace trovana
