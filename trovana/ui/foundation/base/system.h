// Plain questions to the system about the mouse, the screen and windows by their handles.
#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/win32.h"

namespace trovana::ui {

// On the screen; (-1, -1) when the system cannot tell.
TPoint cxCursorPosition();

// In milliseconds.
int cxDoubleClickTime();

// The width of a vertical scroll bar and the height of a horizontal one.
TSize cxGetSystemScrollBarSize();

// The work area of the monitor nearest to the point.
TRect cxWorkAreaAtPoint(TPoint point);

// The rectangle shifted into that work area; if it is too large, its left and top edges show.
[[nodiscard]] TRect cxFitRectIntoWorkArea(const TRect& rect, TPoint point);

bool cxHasChildStyle(HWND window);
bool cxIsSameOrChildWindow(HWND parent, HWND window);

// On the screen; empty when there is no such window.
TRect cxSafeGetWindowRect(HWND window);

// From the client coordinates of one window to those of another; null stands for the screen.
[[nodiscard]] TRect cxMapRectBetweenWindows(HWND from, HWND to, const TRect& rect);

void cxInvalidateRect(HWND window, const TRect& rect, bool erase);

// Hooks of the current thread. The handle must be null to install one, and removing clears it.
void cxInstallThreadHook(HHOOK& hook, int type, HOOKPROC procedure);
void cxRemoveThreadHook(HHOOK& hook);

}  // namespace trovana::ui
