#pragma once

#include <functional>
#include <string_view>

#include "trovana/platform/controls/input/shift_state.h"
#include "trovana/platform/core/geometry.h"

// Real keys and mouse. Each function returns when the application has handled its input. Input
// that starts a loop of its own (a dialog, a menu, a dragged scroll box) returns when that loop has
// ended, so the same call must end it, as Drag does, or an answer from dialogs.h.

namespace trovana {
class TControl;
}

namespace trovana::test {

// Handles the waiting messages and does the application's idle work.
void Pump();

// Pumps until the condition holds; false if it still does not after a generous time.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

// Types each character; L'\n' is Enter, L'\t' Tab and L'\b' Backspace.
void Type(std::wstring_view text);

// Presses and releases a key: a VK_ code, a capital letter or a digit.
void PressKey(WORD key, TShiftState modifiers = {});
void HoldKey(WORD key);
void ReleaseKey(WORD key);

// Mouse positions are on the screen; these give them for a control's client area.
TPoint At(const TControl& control, TPoint point);
TPoint CenterOf(const TControl& control);

void MoveMouse(TPoint to);
void HoldMouse(TPoint at, TMouseButton button = mbLeft);
void ReleaseMouse(TMouseButton button = mbLeft);

// Two clicks never make a double click, and DoubleClick always does, however slow the machine.
void Click(TPoint at, TMouseButton button = mbLeft, TShiftState modifiers = {});
void Click(const TControl& control);
void DoubleClick(TPoint at);

// Holds the left button, moves in several steps, and releases it.
void Drag(TPoint from, TPoint to, TShiftState modifiers = {});

// Turns the wheel where the mouse is; positive notches scroll up.
void TurnWheel(int notches, TShiftState modifiers = {});

// Whether some events of a call that is still under way have not been sent yet.
bool IsInputPending();

// Releases every key and button, and moves the mouse out of the way. Done between tests.
void ResetInput();

}  // namespace trovana::test
