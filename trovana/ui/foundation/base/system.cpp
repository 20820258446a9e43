#include "trovana/ui/foundation/base/system.h"

#include <utility>

#include "trovana/platform/core/assert.h"

namespace trovana::ui {

TPoint cxCursorPosition() {
  TPoint position;
  return ::GetCursorPos(position.Native()) ? position : TPoint(-1, -1);
}

int cxDoubleClickTime() { return static_cast<int>(::GetDoubleClickTime()); }

TSize cxGetSystemScrollBarSize() {
  return {::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL)};
}

TRect cxWorkAreaAtPoint(TPoint point) {
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  if (!::GetMonitorInfoW(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor)) {
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
  }
  return monitor.rcWork;
}

TRect cxFitRectIntoWorkArea(const TRect& rect, TPoint point) {
  const TRect area = cxWorkAreaAtPoint(point);
  return rect.MovedTo({std::max(std::min(rect.Left, area.Right - rect.Width()), area.Left),
                       std::max(std::min(rect.Top, area.Bottom - rect.Height()), area.Top)});
}

bool cxHasChildStyle(HWND window) { return (::GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0; }

bool cxIsSameOrChildWindow(HWND parent, HWND window) {
  return window && (window == parent || ::IsChild(parent, window));
}

TRect cxSafeGetWindowRect(HWND window) {
  TRect rect;
  return ::GetWindowRect(window, rect.Native()) ? rect : TRect();
}

TRect cxMapRectBetweenWindows(HWND from, HWND to, const TRect& rect) {
  POINT corners[] = {rect.TopLeft(), rect.BottomRight()};
  ::MapWindowPoints(from, to, corners, std::size(corners));
  return TRect::FromCorners(corners[0], corners[1]);
}

void cxInvalidateRect(HWND window, const TRect& rect, bool erase) {
  // Given no window, the system would repaint the whole screen.
  if (window) ::InvalidateRect(window, rect.Native(), erase);
}

void cxInstallThreadHook(HHOOK& hook, int type, HOOKPROC procedure) {
  TROVANA_ASSERT(!hook);
  hook = ::SetWindowsHookExW(type, procedure, nullptr, ::GetCurrentThreadId());
}

void cxRemoveThreadHook(HHOOK& hook) {
  if (hook) ::UnhookWindowsHookEx(std::exchange(hook, nullptr));
}

}  // namespace trovana::ui
