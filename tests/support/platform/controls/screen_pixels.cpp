#include "tests/support/input.h"
#include "tests/support/pixels.h"
#include "trovana/platform/controls/control.h"
#include "trovana/platform/graphics/gdi.h"

namespace trovana::test {

Pixels Pixels::OfScreen(const TRect& area) {
  Pump();
  return {ScreenDC(), area};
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
