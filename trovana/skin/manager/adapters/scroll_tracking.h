// How the skinned scroll bars answer the mouse: the timers they run on their window, and the
// scroll messages they send it, as the window would get them from its own bars.
#pragma once

#include <windows.h>

namespace trovana::skin {

// Watches whether the mouse is still over the hovered bar.
inline constexpr UINT_PTR kHoverTimer = 0xFFF2;
inline constexpr UINT kHoverInterval = 20;
// The wait after an arrow or track press before the press repeats.
inline constexpr UINT_PTR kRepeatDelayTimer = 0xFFFD;
inline constexpr UINT kRepeatDelay = 300;
// Sends the pressed part's scroll code again.
inline constexpr UINT_PTR kRepeatTimer = 0xFFFE;
inline constexpr UINT kRepeatInterval = 55;

// Sends `scrollMessage` (WM_HSCROLL or WM_VSCROLL) with the scroll code and position. A window
// that answers SKC_BEFORE_SCROLL with 1 sets the position itself and gets it as the second
// parameter; for any other the bar's position follows the thumb while it is tracked.
// SKC_AFTER_SCROLL closes the bracket.
void SendScroll(HWND handle, UINT scrollMessage, int code, int position);

}  // namespace trovana::skin
