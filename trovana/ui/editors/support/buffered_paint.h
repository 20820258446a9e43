// Has a native window paint itself opaquely through a buffer, as it must on glass.
#pragma once

#include "trovana/platform/core/geometry.h"

namespace trovana::ui {

void BufferedPaintWindow(HDC dc, const TRect& rect, HWND window);
// The whole client area, at once.
void RepaintWindowBuffered(HWND window);
// The answer to WM_PAINT.
void PaintWindowBuffered(HWND window);

}  // namespace trovana::ui
