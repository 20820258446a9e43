#pragma once

#include <memory>
#include <string>
#include <vector>

#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/graphics/color.h"

namespace trovana {

class TControl;
class TCustomForm;
class THintController;
class THintWindow;
class TIcon;

using TExceptionEvent = Event<void(TObject* sender, const Exception& error)>;
using TIdleEvent = Event<void(TObject* sender, bool& done)>;
using TMessageEvent = Event<void(MSG& message, bool& handled)>;
using TWindowHook = Event<void(TMessage& message, bool& handled)>;

// The program as a whole: its message loop, main form, hints and handler of last resort.
class TApplication : public TComponent {
  TROVANA_CLASS(TApplication, TComponent)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  // Creates a form that the application owns; the first becomes the main form.
  template <class Form>
  Form* CreateForm() {
    Form* form = NewIn<Form>(this);
    if (!GetMainForm()) SetMainForm(form);
    return form;
  }
  // Closing the main form ends the program.
  TCustomForm* GetMainForm() const { return FMainForm.get(); }
  void SetMainForm(TCustomForm* form);

  // The message loop. `Run` shows the main form and returns after `Terminate`.
  void Run();
  void Terminate();
  bool GetTerminated() const { return FTerminated; }
  // Handles the messages that are waiting.
  void ProcessMessages();
  // Handles one message; when there is none, does the idle work and waits for one.
  void HandleMessage();
  // The idle work without the wait: actions and OnIdle. False when OnIdle has more to do.
  bool DoIdle();
  // How many forms are being shown modally.
  int GetModalLevel() const { return FModalLevel; }

  // For use inside a `catch`: passes the exception to OnException, or shows it. EAbort is dropped.
  static void HandleException(TObject* sender) noexcept;
  void ShowException(const Exception& error);
  // Shows the system's message box, with MB_ flags, and answers the ID of the button chosen.
  int ShowMessageBox(std::wstring_view text, std::wstring_view caption, UINT flags = MB_OK);

  // The application's own window, which is never shown.
  HWND GetHandle() const { return FWindow ? FWindow->GetHandle() : nullptr; }
  // Hooks see the messages of that window first, the latest hook before the others.
  void HookMainWindow(const TWindowHook& hook);
  void UnhookMainWindow(const TWindowHook& hook);

  // Whether a window of this program is the active one.
  bool GetActive() const { return FActive; }
  const std::wstring& GetTitle() const { return FTitle; }
  void SetTitle(std::wstring_view value);
  TIcon& GetIcon() const { return *FIcon; }
  void SetIcon(const TIcon& value);
  // The icon for forms that have none of their own.
  HICON GetIconHandle() const;
  void Minimize();
  void Restore();
  bool IsMinimized() const;

  // Offer an action that has no handler to the active control, its form and the main form.
  bool ExecuteAction(TBasicAction* action) override;
  bool UpdateAction(TBasicAction* action) override;
  // Runs the main form's shortcut for a key that the active form did not want.
  bool IsShortCut(TMessage& message);

  // Hints. The long hint of the control or menu item under the mouse is for a status bar.
  const std::wstring& GetHint() const { return FHint; }
  void SetHint(std::wstring_view value);
  ClassRef<THintWindow> GetHintWindowClass() const;
  void SetHintWindowClass(ClassRef<THintWindow> value);
  // Shows at once the hint of the control at the screen point.
  void ActivateHint(TPoint cursorPos);
  // `HideHint` takes the window away; `CancelHint` also forgets the control it was for.
  void HideHint();
  void CancelHint();
  // Told by each control of the mouse messages that it gets.
  void HintMouseMessage(TControl* control, const TMessage& message);

  bool ShowHint = true;
  TColor HintColor = clInfoBk;
  int HintPause = kDefaultHintPause;
  int HintHidePause = kDefaultHintHidePause;
  // Whether the format settings are read again when the system's change.
  bool UpdateFormatSettings = true;
  // Whether the common dialogs may use the system's newer look.
  bool UseLatestCommonDialogs = true;

  TExceptionEvent OnException;
  TIdleEvent OnIdle;
  TMessageEvent OnMessage;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnHint;

 private:
  friend class TCustomForm;

  static constexpr int kDefaultHintPause = 500;
  static constexpr int kDefaultHintHidePause = 2500;

  bool ProcessMessage();
  bool IsMDIMessage(MSG& message) const;
  bool IsKeyTaken(const MSG& message) const;
  void WndProc(TMessage& message);
  bool RunHooks(TMessage& message);
  void SetActive(bool value);
  void NotifyForms(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  static void Report(const Exception& error);
  bool OfferAction(TBasicAction* action, bool (TComponent::*offer)(TBasicAction*));

  std::unique_ptr<THiddenWindow> FWindow;
  Owned<THintController> FHints;
  Owned<TIcon> FIcon;
  std::vector<TWindowHook> FHooks;
  std::wstring FTitle;
  std::wstring FHint;
  Link<TCustomForm> FMainForm;
  ExceptionReporter FOuterReporter = nullptr;
  int FModalLevel = 0;
  bool FActive = false;
  bool FTerminated = false;
};

// The one application object; it lives from the library's start-up to its shut-down.
TApplication& Application();

// Runs `work` where no exception may pass: in a hook or another callback of the system.
template <class Work>
void CallGuarded(TObject* sender, Work&& work) noexcept {
  try {
    work();
  } catch (...) {
    TApplication::HandleException(sender);
  }
}

// Disables the thread's other top-level windows until the end of the scope, as a modal dialog must.
class TaskWindowsLock {
 public:
  explicit TaskWindowsLock(HWND except = nullptr);
  ~TaskWindowsLock();
  TaskWindowsLock(const TaskWindowsLock&) = delete;
  TaskWindowsLock& operator=(const TaskWindowsLock&) = delete;

 private:
  std::vector<HWND> FDisabled;
};

}  // namespace trovana
