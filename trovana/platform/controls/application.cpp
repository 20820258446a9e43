#include "trovana/platform/controls/application.h"

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/hints/hint_controller.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/platform/graphics/icon.h"

namespace trovana {
namespace {

// The object in whose message or event the exception now being reported was raised.
constinit Link<TObject> gFaultySender;

std::wstring ProgramName() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(::GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  const std::wstring file = path.substr(path.find_last_of(L"\\/") + 1);
  return file.substr(0, file.rfind(L'.'));
}

std::vector<Link<TCustomForm>> LinkForms() {
  return {Screen().GetForms().begin(), Screen().GetForms().end()};
}

BOOL CALLBACK CollectUsableWindow(HWND window, LPARAM list) {
  if (::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  }
  return TRUE;
}

}  // namespace

TROVANA_DEFINE_CLASS(TApplication)

void TApplication::Create(TComponent* owner) {
  Inherited::Create(owner);
  FOuterReporter = SetExceptionReporter(&Report);
  FIcon = New<TIcon>();
  FIcon->OnChange = [this](TObject*) { NotifyForms(CM_ICONCHANGED); };
  FHints = New<THintController>();
  FWindow = std::make_unique<THiddenWindow>(TWndMethod(this, &Self::WndProc), L"TApplication");
  SetTitle(ProgramName());
}

void TApplication::Destroy() {
  if (FHints) FHints->Cancel();
  DestroyComponents();
  FWindow.reset();
  FHints.reset();
  SetExceptionReporter(FOuterReporter);
  Inherited::Destroy();
}

void TApplication::SetMainForm(TCustomForm* form) {
  FMainForm = form;
  FTerminated = false;
}

void TApplication::Run() {
  if (!FMainForm) return;
  FMainForm->Show();
  while (!FTerminated && FMainForm) CallGuarded(this, [this] { HandleMessage(); });
  FTerminated = false;
}

void TApplication::Terminate() {
  FTerminated = true;
  ::PostMessageW(GetHandle(), WM_NULL, 0, 0);  // Ends the wait for a message.
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
}

void TApplication::HandleMessage() {
  if (ProcessMessage() || !DoIdle()) return;
  ::MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

bool TApplication::ProcessMessage() {
  MSG message;
  if (!::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  if (message.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  bool handled = false;
  OnMessage(message, handled);
  if (!handled && !IsMDIMessage(message) && !IsKeyTaken(message)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  TControlCanvas::FreeDeviceContexts();
  return true;
}

bool TApplication::IsMDIMessage(MSG& message) const {
  if (!IsKeyMessage(message.message)) return false;
  const TCustomForm* active = Screen().GetActiveForm();
  const TCustomForm* frame = active ? active->GetMDIFrame() : nullptr;
  return frame && ::TranslateMDISysAccel(frame->GetClientHandle(), &message);
}

bool TApplication::IsKeyTaken(const MSG& message) const {
  if (!IsKeyMessage(message.message)) return false;
  FHints->Hide();
  HWND window = ::GetCapture();
  if (!window) {
    const TWinControl* control = FindOwningControl(message.hwnd);
    window = control ? control->GetWindowHandle() : nullptr;
  }
  return window &&
         ::SendMessageW(window, CN_BASE + message.message, message.wParam, message.lParam) != 0;
}

bool TApplication::DoIdle() {
  bool done = true;
  CallGuarded(this, [&] {
    OnIdle(this, done);
    if (!done) return;
    for (const Link<TCustomForm>& form : LinkForms()) {
      if (form && form->GetShowing() && ::IsWindowEnabled(form->GetHandle())) form->UpdateActions();
    }
  });
  return done;
}

void TApplication::HandleException(TObject* sender) noexcept {
  gFaultySender = sender;
  ReportCurrentException();
  gFaultySender = nullptr;
}

void TApplication::Report(const Exception& error) {
  TObject* sender = gFaultySender;
  gFaultySender = nullptr;
  const KeepAlive pin(sender);
  if (HWND capture = ::GetCapture()) ::SendMessageW(capture, WM_CANCELMODE, 0, 0);
  TApplication& application = Application();
  if (!application.OnException) return application.ShowException(error);
  application.OnException(sender ? sender : &application, error);
}

void TApplication::ShowException(const Exception& error) {
  ShowMessageBox(error.Message(), FTitle, MB_OK | MB_ICONSTOP);
}

int TApplication::ShowMessageBox(std::wstring_view text, std::wstring_view caption, UINT flags) {
  CancelHint();
  HWND active = ::GetActiveWindow();
  // The system disables the box's owner by itself.
  const TaskWindowsLock lock(active);
  return ::MessageBoxW(active, std::wstring(text).c_str(), std::wstring(caption).c_str(), flags);
}

void TApplication::HookMainWindow(const TWindowHook& hook) { InsertItem(FHooks, 0, hook); }

void TApplication::UnhookMainWindow(const TWindowHook& hook) { RemoveItemFrom(FHooks, hook); }

bool TApplication::RunHooks(TMessage& message) {
  bool handled = false;
  for (const TWindowHook& hook : std::vector(FHooks)) {
    if (!handled && HasItem(FHooks, hook)) hook(message, handled);
  }
  return handled;
}

void TApplication::WndProc(TMessage& message) {
  if (RunHooks(message)) return;
  switch (message.Msg) {
    case WM_ACTIVATEAPP:
      SetActive(message.WParam != FALSE);
      break;
    case WM_SETTINGCHANGE:
      if (UpdateFormatSettings) ReloadFormatSettings();
      Screen().ReadSystemFonts();
      NotifyForms(CM_WININICHANGE, message.WParam, message.LParam);
      break;
    case WM_GETICON:
      message.Result = ToLParam(GetIconHandle());
      return;
    case WM_CLOSE:
      if (FMainForm) FMainForm->Close();
      return;
  }
  if (FWindow) FWindow->DefaultHandler(message);
}

void TApplication::SetActive(bool value) {
  if (std::exchange(FActive, value) == value) return;
  if (!value) CancelHint();
  (value ? OnActivate : OnDeactivate)(this);
}

void TApplication::NotifyForms(UINT msg, WPARAM wParam, LPARAM lParam) {
  for (const Link<TCustomForm>& form : LinkForms()) {
    if (form && !form->GetParent()) form->Perform(msg, wParam, lParam);
  }
}

void TApplication::SetTitle(std::wstring_view value) {
  FTitle = value;
  ::DefWindowProcW(GetHandle(), WM_SETTEXT, 0, ToLParam(FTitle.c_str()));
}

void TApplication::SetIcon(const TIcon& value) { FIcon->Assign(&value); }

HICON TApplication::GetIconHandle() const {
  if (!FIcon->IsEmpty()) return FIcon->GetHandle();
  HICON own = ::LoadIconW(::GetModuleHandleW(nullptr), L"MAINICON");
  return own ? own : ::LoadIconW(nullptr, IDI_APPLICATION);
}

void TApplication::Minimize() {
  if (FMainForm) FMainForm->SetWindowState(wsMinimized);
}

void TApplication::Restore() {
  if (IsMinimized()) ::ShowWindow(FMainForm->GetHandle(), SW_RESTORE);
}

bool TApplication::IsMinimized() const {
  return FMainForm && ::IsIconic(FMainForm->GetWindowHandle());
}

bool TApplication::OfferAction(TBasicAction* action, bool (TComponent::*offer)(TBasicAction*)) {
  TCustomForm* form = Screen().GetActiveForm();
  const Link<TComponent> targets[] = {form ? form->GetActiveControl() : nullptr, form,
                                      form == FMainForm ? nullptr : FMainForm.get()};
  return std::ranges::any_of(
      targets, [&](const Link<TComponent>& target) { return target && (target->*offer)(action); });
}

bool TApplication::ExecuteAction(TBasicAction* action) {
  return OfferAction(action, &TComponent::ExecuteAction);
}

bool TApplication::UpdateAction(TBasicAction* action) {
  return OfferAction(action, &TComponent::UpdateAction);
}

bool TApplication::IsShortCut(TMessage& message) {
  return FMainForm && ::IsWindowEnabled(FMainForm->GetWindowHandle()) &&
         FMainForm->IsShortCut(message);
}

void TApplication::SetHint(std::wstring_view value) {
  if (value == FHint) return;
  FHint = value;
  OnHint(this);
}

ClassRef<THintWindow> TApplication::GetHintWindowClass() const { return FHints->WindowClass; }

void TApplication::SetHintWindowClass(ClassRef<THintWindow> value) { FHints->WindowClass = value; }

void TApplication::ActivateHint(TPoint cursorPos) { FHints->Activate(cursorPos); }

void TApplication::HideHint() { FHints->Hide(); }

void TApplication::CancelHint() { FHints->Cancel(); }

void TApplication::HintMouseMessage(TControl* control, const TMessage& message) {
  FHints->MouseMessage(*control, message);
}

TaskWindowsLock::TaskWindowsLock(HWND except) {
  ::EnumThreadWindows(::GetCurrentThreadId(), &CollectUsableWindow, ToLParam(&FDisabled));
  std::erase(FDisabled, except);
  for (HWND window : FDisabled) ::EnableWindow(window, FALSE);
}

TaskWindowsLock::~TaskWindowsLock() {
  for (HWND window : FDisabled) ::EnableWindow(window, TRUE);
}

}  // namespace trovana
