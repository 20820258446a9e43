#include "tests/support/input.h"
#include "tests/support/pixels.h"
#include "trovana/platform/controls/control.h"
#include "trovana/platform/graphics/gdi.h"

namespace trovana::test {

Pixels Pixels::OfScreen(const TRect& area) {
  Pump();
  // Copying from the screen gives nothing at all where the area runs off it, so only the part on it
  // is copied; the rest stays black.
  const TRect screen = TRect::FromBounds(
      ::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN),
      ::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
  return {ScreenDC(), area, area.Intersection(screen)};
}

Pixels Pixels::OfWindow(HWND window) {
  TRect bounds;
  ::GetWindowRect(window, bounds.Native());
  return OfScreen(bounds);
}

Pixels Pixels::Of(const TControl& control) {
  return OfScreen(control.GetClientRect().Moved(control.GetClientOrigin()));
}

}  // namespace trovana::test
