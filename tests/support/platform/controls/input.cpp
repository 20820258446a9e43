#include "tests/support/input.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "tests/support/dialogs.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/control.h"
#include "trovana/platform/graphics/gdi.h"

namespace trovana::test {
namespace {

constexpr ULONGLONG kWaitMilliseconds = 20'000;
constexpr DWORD kPollMilliseconds = 5;
constexpr int kDragSteps = 4;
constexpr int kAbsoluteRange = 0x10000;

constexpr std::pair<TShiftKey, WORD> kModifierKeys[] = {
    {ssShift, VK_SHIFT}, {ssCtrl, VK_CONTROL}, {ssAlt, VK_MENU}};
constexpr WORD kExtendedKeys[] = {VK_LEFT,  VK_UP,   VK_RIGHT,  VK_DOWN,   VK_HOME,   VK_END,
                                  VK_PRIOR, VK_NEXT, VK_INSERT, VK_DELETE, VK_DIVIDE, VK_APPS};

struct ButtonFlags {
  DWORD Down;
  DWORD Up;
};

// In the order of TMouseButton.
constexpr ButtonFlags kButtons[] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                    {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                    {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};

// The events not yet sent. These lists give their memory back whenever they are empty, so that the
// first test to play input is not taken for one that leaks.
std::vector<INPUT> script;
UINT_PTR script_timer = 0;
std::vector<WORD> held_keys;
// The presses already sent of the modifiers that are still down.
std::map<WORD, INPUT> pressed_modifiers;
Set<TMouseButton> held_buttons;
DWORD last_press_time = 0;

// Whenever a window gets the focus or the mouse, the display server reports its own keyboard, on
// which nothing is held, and Wine lets go of our modifiers.
void PressLostModifiers() {
  if (pressed_modifiers.empty()) return;
  ::GetPixel(ScreenDC(), 0, 0);  // Waits for the server, so that its reports are in.
  for (auto& [key, press] : pressed_modifiers) {
    if (::GetAsyncKeyState(key) >= 0) ::SendInput(1, &press, sizeof press);
  }
}

void NoteModifier(const INPUT& input) {
  if (input.type != INPUT_KEYBOARD) return;
  for (const auto& [modifier, key] : kModifierKeys) {
    if (key != input.ki.wVk) continue;
    pressed_modifiers.erase(key);
    if (!(input.ki.dwFlags & KEYEVENTF_KEYUP)) pressed_modifiers.emplace(key, input);
  }
}

void SendNext() {
  if (script.empty()) return;
  INPUT input = script.front();
  script.erase(script.begin());
  if (script.empty()) {
    script.shrink_to_fit();
    ::KillTimer(nullptr, std::exchange(script_timer, 0));
  }
  // A second press of Alt would close the menu that the stroke has just opened.
  if (input.type != INPUT_KEYBOARD || !(input.ki.dwFlags & KEYEVENTF_KEYUP)) PressLostModifiers();
  NoteModifier(input);
  ::SendInput(1, &input, sizeof input);
}

// Sends the events one by one, each when the one before has been handled. Where another message
// loop must take them, a handler's, a menu's or that of moving a window, the timer goes on in our
// place.
void Play() {
  script_timer = ::SetTimer(nullptr, script_timer, USER_TIMER_MINIMUM,
                            [](HWND, UINT, UINT_PTR, DWORD) { SendNext(); });
  while (!script.empty() && !IsInMenuLoop() && !IsInMoveSizeLoop()) {
    SendNext();
    Pump();
  }
}

// Inside a dialog of the system, its keys must be handled as its own loop would: Enter reaches
// the default button only through the dialog's message handling. Returns whether one was active.
bool PumpSystemDialog() {
  const HWND dialog = ::GetActiveWindow();
  if (!IsSystemDialog(dialog)) return false;
  for (MSG message; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    if (::IsDialogMessageW(dialog, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return true;
}

void AddKey(WORD key, bool down) {
  DWORD flags = down ? 0 : KEYEVENTF_KEYUP;
  if (std::ranges::count(kExtendedKeys, key)) flags |= KEYEVENTF_EXTENDEDKEY;
  const auto scan = static_cast<WORD>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  script.push_back({.type = INPUT_KEYBOARD, .ki = {.wVk = key, .wScan = scan, .dwFlags = flags}});
  std::erase(held_keys, key);
  if (down) held_keys.push_back(key);
  if (held_keys.empty()) held_keys.shrink_to_fit();
}

void AddModifiers(TShiftState modifiers, bool down) {
  for (const auto& [modifier, key] : kModifierKeys) {
    if (modifiers.Contains(modifier)) AddKey(key, down);
  }
}

void AddStroke(WORD key, TShiftState modifiers) {
  AddModifiers(modifiers, true);
  AddKey(key, true);
  AddKey(key, false);
  AddModifiers(modifiers, false);
}

void AddCharacter(wchar_t character) {
  const SHORT stroke = ::VkKeyScanW(character == L'\n' ? L'\r' : character);
  enum ShiftCode { kPlain, kShifted };
  if (HIBYTE(stroke) == kPlain || HIBYTE(stroke) == kShifted) {
    AddStroke(LOBYTE(stroke), HIBYTE(stroke) == kShifted ? TShiftState{ssShift} : TShiftState{});
    return;
  }
  for (const DWORD flags : {KEYEVENTF_UNICODE, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}) {
    script.push_back({.type = INPUT_KEYBOARD, .ki = {.wScan = character, .dwFlags = flags}});
  }
}

void AddMouse(const MOUSEINPUT& event) { script.push_back({.type = INPUT_MOUSE, .mi = event}); }

void AddMove(TPoint to) {
  const auto scale = [](int position, int metric) {
    const int size = ::GetSystemMetrics(metric);
    return (position * kAbsoluteRange + size - 1) / size;
  };
  AddMouse({.dx = scale(to.X, SM_CXSCREEN),
            .dy = scale(to.Y, SM_CYSCREEN),
            .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE});
}

// The system pairs a press with the one before by their times, and never with a later one.
void AddPress(TMouseButton button, bool second_of_pair = false) {
  if (!second_of_pair) {
    const DWORD now = ::GetTickCount();
    last_press_time = now - last_press_time > ::GetDoubleClickTime() ? now : last_press_time - 1;
  }
  AddMouse({.dwFlags = kButtons[static_cast<int>(button)].Down, .time = last_press_time});
  held_buttons.Include(button);
}

void AddRelease(TMouseButton button) {
  AddMouse({.dwFlags = kButtons[static_cast<int>(button)].Up});
  held_buttons.Exclude(button);
}

}  // namespace

bool IsInputPending() { return !script.empty(); }

// A key sent may come in only after the dialog's messages have been looked at. Were the
// application's loop to take it then, an Enter typed into the dialog would be lost.
void Pump() {
  if (!PumpSystemDialog()) Application().ProcessMessages();
  Application().DoIdle();
  if (!PumpSystemDialog()) Application().ProcessMessages();
}

bool WaitUntil(const std::function<bool()>& condition) {
  const ULONGLONG deadline = ::GetTickCount64() + kWaitMilliseconds;
  for (Pump(); !condition(); Pump()) {
    if (::GetTickCount64() > deadline) return false;
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMilliseconds, QS_ALLINPUT);
  }
  return true;
}

void Type(std::wstring_view text) {
  for (const wchar_t character : text) AddCharacter(character);
  Play();
}

void PressKey(WORD key, TShiftState modifiers) {
  AddStroke(key, modifiers);
  Play();
}

void HoldKey(WORD key) {
  AddKey(key, true);
  Play();
}

void ReleaseKey(WORD key) {
  AddKey(key, false);
  Play();
}

TPoint At(const TControl& control, TPoint point) { return control.ClientToScreen(point); }

TPoint CenterOf(const TControl& control) { return At(control, control.GetClientRect().Center()); }

void MoveMouse(TPoint to) {
  AddMove(to);
  Play();
}

void HoldMouse(TPoint at, TMouseButton button) {
  AddMove(at);
  AddPress(button);
  Play();
}

void ReleaseMouse(TMouseButton button) {
  AddRelease(button);
  Play();
}

void Click(TPoint at, TMouseButton button, TShiftState modifiers) {
  AddModifiers(modifiers, true);
  AddMove(at);
  AddPress(button);
  AddRelease(button);
  AddModifiers(modifiers, false);
  Play();
}

void Click(const TControl& control) { Click(CenterOf(control)); }

void DoubleClick(TPoint at) {
  AddMove(at);
  for (const bool second : {false, true}) {
    AddPress(mbLeft, second);
    AddRelease(mbLeft);
  }
  Play();
}

void Drag(TPoint from, TPoint to, TShiftState modifiers) {
  AddModifiers(modifiers, true);
  AddMove(from);
  AddPress(mbLeft);
  const TPoint way = to - from;
  for (int step = 1; step <= kDragSteps; ++step) {
    AddMove(from + TPoint(way.X * step / kDragSteps, way.Y * step / kDragSteps));
  }
  AddRelease(mbLeft);
  AddModifiers(modifiers, false);
  Play();
}

void TurnWheel(int notches, TShiftState modifiers) {
  AddModifiers(modifiers, true);
  const auto delta = static_cast<DWORD>(notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
  for (int i = 0; i < std::abs(notches); ++i) {
    AddMouse({.mouseData = delta, .dwFlags = MOUSEEVENTF_WHEEL});
  }
  AddModifiers(modifiers, false);
  Play();
}

void ResetInput() {
  while (!held_keys.empty()) AddKey(held_keys.back(), false);
  for (const TMouseButton button : {mbLeft, mbRight, mbMiddle}) {
    if (held_buttons.Contains(button)) AddRelease(button);
  }
  AddMove({::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1});
  Play();
}

}  // namespace trovana::test
