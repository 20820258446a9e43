#include "trovana/ui/foundation/themes/composition.h"

#include <dwmapi.h>

namespace trovana::ui {

bool IsCompositionEnabled() {
  BOOL enabled = FALSE;
  return SUCCEEDED(::DwmIsCompositionEnabled(&enabled)) && enabled;
}

HPAINTBUFFER dxBeginBufferedPaint(HDC target, const TRect& rect, HDC& bufferDC) {
  bufferDC = nullptr;
  return ::BeginBufferedPaint(target, rect.Native(), BPBF_TOPDOWNDIB, nullptr, &bufferDC);
}

void dxBufferedPaintSetAlpha(HPAINTBUFFER buffer, const TRect* rect, BYTE alpha) {
  if (buffer) ::BufferedPaintSetAlpha(buffer, rect ? rect->Native() : nullptr, alpha);
}

void dxEndBufferedPaint(HPAINTBUFFER buffer, bool updateTarget) {
  if (buffer) ::EndBufferedPaint(buffer, updateTarget);
}

}  // namespace trovana::ui
