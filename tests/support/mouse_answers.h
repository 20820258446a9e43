#pragma once

#include <functional>
#include <string_view>

#include "tests/support/input.h"
#include "trovana/platform/controls/control.h"

// The mouse events that every control raises, answered one at a time, for a test that plays real
// input over a control and wants to know what happens when a handler of one of them acts.

namespace trovana::test {

inline constexpr std::string_view kMouseEvents[] = {"OnMouseEnter", "OnMouseMove", "OnMouseDown",
                                                    "OnMouseUp", "OnMouseLeave"};

// Puts the answer on the control's mouse event of that name.
inline void AnswerMouseEvent(TControl& control, std::string_view event,
                             const std::function<void()>& answer) {
  if (event == "OnMouseEnter") control.OnMouseEnter = [answer](TObject*) { answer(); };
  if (event == "OnMouseLeave") control.OnMouseLeave = [answer](TObject*) { answer(); };
  if (event == "OnMouseMove") {
    control.OnMouseMove = [answer](TObject*, TShiftState, int, int) { answer(); };
  }
  if (event == "OnMouseDown") {
    control.OnMouseDown = [answer](TObject*, TMouseButton, TShiftState, int, int) { answer(); };
  }
  if (event == "OnMouseUp") {
    control.OnMouseUp = [answer](TObject*, TMouseButton, TShiftState, int, int) { answer(); };
  }
}

// Moves the pointer from outside onto the point, clicks there and goes out again, which raises each
// of the mouse events, and stops once `answered` holds. A little time follows, so that whatever
// polls the mouse, such as the tracking of a hot state, has had its turn.
inline void CrossAndClick(TPoint inside, TPoint outside, const std::function<bool()>& answered) {
  constexpr DWORD kSettleMilliseconds = 100;
  const std::function<void()> steps[] = {[&] { MoveMouse(inside); }, [&] { HoldMouse(inside); },
                                         [&] { ReleaseMouse(); }, [&] { MoveMouse(outside); }};
  for (const auto& step : steps) {
    if (answered()) break;
    step();
  }
  const DWORD until = ::GetTickCount() + kSettleMilliseconds;
  (void)WaitUntil([&] { return ::GetTickCount() >= until; });
}

}  // namespace trovana::test
