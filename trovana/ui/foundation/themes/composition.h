#pragma once

#include "trovana/platform/core/win32.h"

#include <uxtheme.h>

#include "trovana/platform/core/geometry.h"

namespace trovana::ui {

// Whether the desktop window manager composes the desktop.
bool IsCompositionEnabled();

// Starts painting `rect` of the target through a 32-bit buffer, whose context comes back in
// `bufferDC`. Null when the system offers no buffer: paint the target directly then.
HPAINTBUFFER dxBeginBufferedPaint(HDC target, const TRect& rect, HDC& bufferDC);
// Sets the alpha of a rectangle of the buffer, or of all of it.
void dxBufferedPaintSetAlpha(HPAINTBUFFER buffer, const TRect* rect, BYTE alpha);
void dxEndBufferedPaint(HPAINTBUFFER buffer, bool updateTarget = true);

}  // namespace trovana::ui
