#include "trovana/platform/graphics/gdi.h"

#include "trovana/platform/core/exceptions.h"

namespace trovana {

void RaiseOutOfResources() { throw EOutOfResources(L"Out of system resources"); }

int ScreenPixelsPerInch() {
  static const int kPixelsPerInch = ::GetDeviceCaps(ScreenDC(), LOGPIXELSY);
  return kPixelsPerInch;
}

}  // namespace trovana
