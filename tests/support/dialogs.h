#pragma once

#include <functional>
#include <string>

#include "trovana/platform/core/win32.h"

// Answers to what blocks its caller. Declare one before the call that opens the dialog or menu;
// several are used in the order of their declaration. The test fails if an answer is never used,
// or if a message box appears that no answer is waiting for.
//
//   MessageBoxAnswer box(IDYES);
//   PressKey(VK_DELETE, {ssCtrl});
//   EXPECT_EQ(box.GetText(), L"Delete record?");

namespace trovana {
class TCustomForm;
}

namespace trovana::test {

bool IsSystemDialog(HWND window);

// Whether a menu's loop is taking this thread's input.
bool IsInMenuLoop();

// Whether the system's loop that moves or sizes a window, as its menu's Move and Size start it, is
// taking this thread's input.
bool IsInMoveSizeLoop();

// Runs an action, once, when a window that `wanted` accepts is showing. The action must close it.
class WindowAnswer {
 public:
  WindowAnswer(std::function<bool(HWND)> wanted, std::function<void(HWND)> action);
  ~WindowAnswer();
  WindowAnswer(const WindowAnswer&) = delete;
  WindowAnswer& operator=(const WindowAnswer&) = delete;

  // Looks for windows to answer from now until `StopWatching`. Done around every test.
  static void StartWatching();
  static void StopWatching();

 private:
  static BOOL CALLBACK Offer(HWND window, LPARAM);
  void Answer(HWND window);

  std::function<bool(HWND)> FWanted;
  std::function<void(HWND)> FAction;
};

// Answers every window that `wanted` accepts, each time it is offered, for as long as it lives; it
// may also never be used. It comes after the answers above, which are waited for. A window that
// stays open is offered again at the next look, so an answer may act on it a step at a time.
class StandingAnswer {
 public:
  StandingAnswer(std::function<bool(HWND)> wanted, std::function<void(HWND)> action);
  ~StandingAnswer();
  StandingAnswer(const StandingAnswer&) = delete;
  StandingAnswer& operator=(const StandingAnswer&) = delete;

 private:
  friend class WindowAnswer;

  std::function<bool(HWND)> FWanted;
  std::function<void(HWND)> FAction;
};

// A form shown with ShowModal that has not been given its result yet.
bool IsModalForm(HWND window);
bool IsMenuWindow(HWND window);
bool IsMessageBox(HWND window);

// Closes a modal form, a dialog of the system or a menu without choosing anything.
void Dismiss(HWND window);

// For a form shown with ShowModal.
class ModalFormAnswer : public WindowAnswer {
 public:
  explicit ModalFormAnswer(std::function<void(TCustomForm&)> action);
};

// For a form shown with ShowModal: the button of that name frees the form when it is clicked, and
// Enter presses it, so the button must be the form's default.
class FreeingButtonAnswer : public ModalFormAnswer {
 public:
  explicit FreeingButtonAnswer(std::wstring button);
};

// For a dialog of the system: a file or colour dialog, or a message box to be looked at.
class SystemDialogAnswer : public WindowAnswer {
 public:
  explicit SystemDialogAnswer(std::function<void(HWND)> action);
};

// For a popup or drop-down menu of the system. Only the menu's own loop can take its input, so keys
// and clicks take effect after the action returns; use a further answer to look at the result.
class MenuAnswer : public WindowAnswer {
 public:
  explicit MenuAnswer(std::function<void(HWND)> action);
};

// Closes a menu that is still open once the answers that wait for it are used. Where a key should
// have chosen an item and did not, the test then fails on what the item did, instead of waiting in
// the menu's loop for ever.
class LeftOpenMenuAnswer : public StandingAnswer {
 public:
  LeftOpenMenuAnswer();
};

// Presses a button of a message box, and remembers what the box said.
class MessageBoxAnswer : public WindowAnswer {
 public:
  explicit MessageBoxAnswer(int button = IDOK);

  const std::wstring& GetText() const { return FText; }
  const std::wstring& GetCaption() const { return FCaption; }

 private:
  std::wstring FText;
  std::wstring FCaption;
};

}  // namespace trovana::test
