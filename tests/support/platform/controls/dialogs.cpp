#include "tests/support/dialogs.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/support/input.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"

namespace trovana::test {
namespace {

constexpr UINT kWatchMilliseconds = 30;
constexpr int kMessageTextId = 0xFFFF;
constexpr ATOM kMenuClass = 0x8000;
constexpr ATOM kDialogClass = 0x8002;

std::vector<WindowAnswer*> waiting_answers;
std::vector<StandingAnswer*> standing_answers;
std::vector<HWND> windows_being_answered;
UINT_PTR watch_timer = 0;
HHOOK menu_loop_hook = nullptr;
// Set when a menu's loop has taken the watch timer's message, which it is about to dispatch.
bool menu_loop_dispatching = false;

std::wstring TextOf(HWND window) {
  std::wstring text(::GetWindowTextLengthW(window), L'\0');
  text.resize(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

TCustomForm* OpenModalForm(HWND window) {
  auto* form = dynamic_cast<TCustomForm*>(FindControl(window));
  const bool open =
      form && form->GetFormState().Contains(fsModal) && form->GetModalResult() == mrNone;
  return open ? form : nullptr;
}

// Shows, and then closes, a window that an answer was given.
void AnswerWith(const std::function<void(HWND)>& action, HWND window) {
  windows_being_answered.push_back(window);
  EXPECT_NO_THROW(action(window));
  windows_being_answered.pop_back();
  // An action that failed may not have got as far as closing the window.
  if (testing::Test::HasFailure()) Dismiss(window);
  // The window's loop may be asleep, and would not notice that it is to end.
  ::PostMessageW(nullptr, WM_NULL, 0, 0);
}

bool IsMenuTakingInput(HWND window) { return IsMenuWindow(window) && IsInMenuLoop(); }

}  // namespace

bool IsSystemDialog(HWND window) { return ::GetClassWord(window, GCW_ATOM) == kDialogClass; }

bool IsModalForm(HWND window) { return OpenModalForm(window); }

bool IsMenuWindow(HWND window) { return ::GetClassWord(window, GCW_ATOM) == kMenuClass; }

// Other dialogs have texts with that identifier too, but more than texts and buttons besides.
bool IsMessageBox(HWND window) {
  if (!IsSystemDialog(window) || !::GetDlgItem(window, kMessageTextId)) return false;
  for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!(::SendMessageW(child, WM_GETDLGCODE, 0, 0) & (DLGC_STATIC | DLGC_BUTTON))) return false;
  }
  return true;
}

void Dismiss(HWND window) {
  if (TCustomForm* form = OpenModalForm(window)) {
    form->SetModalResult(mrCancel);
  } else if (IsMenuWindow(window)) {
    ::EndMenu();
  } else if (IsSystemDialog(window)) {
    // As its Cancel button would: ended from outside, a file dialog would report a file chosen.
    ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    if (::IsWindow(window) && ::IsWindowVisible(window)) ::EndDialog(window, IDCANCEL);
  }
}

bool IsInMenuLoop() {
  GUITHREADINFO info{.cbSize = sizeof info};
  return ::GetGUIThreadInfo(::GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE);
}

bool IsInMoveSizeLoop() {
  GUITHREADINFO info{.cbSize = sizeof info};
  return ::GetGUIThreadInfo(::GetCurrentThreadId(), &info) && (info.flags & GUI_INMOVESIZE);
}

WindowAnswer::WindowAnswer(std::function<bool(HWND)> wanted, std::function<void(HWND)> action)
    : FWanted(std::move(wanted)), FAction(std::move(action)) {
  waiting_answers.push_back(this);
}

WindowAnswer::~WindowAnswer() {
  if (std::erase(waiting_answers, this)) ADD_FAILURE() << "An expected dialog or menu never came";
}

// A menu's loop passes each message that it takes to the message filter. A skinned menu may process
// pending messages while it paints as the loop opens it, and an answer run from there would end the
// menu too early: the loop would overwrite the request once the menu is open, and wait for ever.
// So while a menu's loop runs, answers are given only when the loop itself dispatches the timer.
LRESULT CALLBACK WatchMenuLoop(int code, WPARAM wParam, LPARAM lParam) {
  const auto& message = *reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_MENU && message.message == WM_TIMER && !message.hwnd &&
      message.wParam == watch_timer) {
    menu_loop_dispatching = true;
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void WindowAnswer::StartWatching() {
  menu_loop_hook =
      ::SetWindowsHookExW(WH_MSGFILTER, WatchMenuLoop, nullptr, ::GetCurrentThreadId());
  watch_timer = ::SetTimer(nullptr, 0, kWatchMilliseconds, [](HWND, UINT, UINT_PTR, DWORD) {
    const bool fromMenuLoop = std::exchange(menu_loop_dispatching, false);
    if (IsInMenuLoop() && !fromMenuLoop) return;
    if (!IsInputPending()) ::EnumThreadWindows(::GetCurrentThreadId(), Offer, 0);
  });
}

void WindowAnswer::StopWatching() {
  ::KillTimer(nullptr, watch_timer);
  ::UnhookWindowsHookEx(menu_loop_hook);
  menu_loop_dispatching = false;
}

BOOL WindowAnswer::Offer(HWND window, LPARAM) {
  if (!::IsWindowVisible(window) || HasItem(windows_being_answered, window)) return TRUE;
  if (!waiting_answers.empty() && waiting_answers.front()->FWanted(window)) {
    TakeItem(waiting_answers, 0)->Answer(window);
    return FALSE;
  }
  for (StandingAnswer* answer : standing_answers) {
    if (!answer->FWanted(window)) continue;
    AnswerWith(answer->FAction, window);
    return FALSE;
  }
  if (IsMessageBox(window)) {
    ADD_FAILURE() << "Unexpected message box: "
                  << WideToUtf8(TextOf(::GetDlgItem(window, kMessageTextId)));
    Dismiss(window);
  }
  return TRUE;
}

void WindowAnswer::Answer(HWND window) { AnswerWith(FAction, window); }

StandingAnswer::StandingAnswer(std::function<bool(HWND)> wanted, std::function<void(HWND)> action)
    : FWanted(std::move(wanted)), FAction(std::move(action)) {
  standing_answers.push_back(this);
}

// The list gives its memory back when it is empty, so that the first test to answer windows is not
// taken for one that leaks.
StandingAnswer::~StandingAnswer() {
  std::erase(standing_answers, this);
  if (standing_answers.empty()) standing_answers.shrink_to_fit();
}

ModalFormAnswer::ModalFormAnswer(std::function<void(TCustomForm&)> action)
    : WindowAnswer(OpenModalForm, [action](HWND window) { action(*OpenModalForm(window)); }) {}

FreeingButtonAnswer::FreeingButtonAnswer(std::wstring button)
    : ModalFormAnswer([button = std::move(button)](TCustomForm& form) {
        auto* pressed = dynamic_cast<TControl*>(form.FindComponent(button));
        ASSERT_TRUE(pressed) << "The form has no button " << WideToUtf8(button);
        pressed->OnClick = [&form](TObject*) { form.Free(); };
        PressKey(VK_RETURN);
      }) {}

// A system dialog may be shown before it takes the focus, and keys typed then would go elsewhere.
SystemDialogAnswer::SystemDialogAnswer(std::function<void(HWND)> action)
    : WindowAnswer(IsSystemDialog, [action = std::move(action)](HWND dialog) {
        const bool focused = WaitUntil([dialog] {
          const HWND focus = ::GetFocus();
          return focus == dialog || ::IsChild(dialog, focus);
        });
        EXPECT_TRUE(focused) << "The dialog never took the focus";
        action(dialog);
        // Left open, it would keep its loop running, and the test would hang there.
        const bool closed = WaitUntil([dialog] { return !::IsWindowVisible(dialog); });
        EXPECT_TRUE(closed) << "The dialog stayed open, the focus on \""
                            << WideToUtf8(TextOf(::GetFocus())) << "\"";
      }) {}

// A menu's window is shown, and may pump messages while it paints, before its loop takes the input;
// a click or key handled then would be lost to the loop, which would wait for it for ever.
MenuAnswer::MenuAnswer(std::function<void(HWND)> action)
    : WindowAnswer(IsMenuTakingInput, std::move(action)) {}

LeftOpenMenuAnswer::LeftOpenMenuAnswer() : StandingAnswer(IsMenuTakingInput, Dismiss) {}

MessageBoxAnswer::MessageBoxAnswer(int button)
    : WindowAnswer(IsMessageBox, [this, button](HWND box) {
        FText = TextOf(::GetDlgItem(box, kMessageTextId));
        FCaption = TextOf(box);
        const HWND pressed = ::GetDlgItem(box, button);
        EXPECT_TRUE(::IsWindowVisible(pressed)) << "The message box has no button " << button;
        ::SendMessageW(box, WM_COMMAND, button, reinterpret_cast<LPARAM>(pressed));
      }) {}

}  // namespace trovana::test
