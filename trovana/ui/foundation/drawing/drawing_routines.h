#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/win32.h"
#include "trovana/platform/graphics/color.h"

namespace trovana {
class TBitmap;
class TCanvas;
class TCustomImageList;
}  // namespace trovana

namespace trovana::ui {

// clNone fills nothing.
void dxFillRectWithColor(HDC dc, const TRect& rect, TColor color);

// From `color1` at the left (or top) to `color2` at the right (or bottom).
void dxGradientFillRect(HDC dc, const TRect& rect, TColor color1, bool horizontal, TColor color2);

void cxBitBltRect(HDC target, HDC source, const TRect& targetRect, DWORD rop = SRCCOPY,
                  const TPoint& sourceOrigin = {});
void cxDrawBitmapToDC(HDC dc, const TBitmap& bitmap, const TRect& rect, DWORD rop = SRCCOPY,
                      const TPoint& sourceOrigin = {});

// Draws the glyph or, without one, the image of the list at the top-left corner of `glyphRect`,
// clipped to `drawRect`, and greyed when not enabled. A glyph that has no alpha channel is
// transparent where it has `transparentColor` (clDefault: its own transparent colour; clNone:
// nowhere).
void cxDrawImage(HDC dc, const TRect& glyphRect, const TRect& drawRect, const TBitmap* glyph,
                 TCustomImageList* images, int imageIndex, bool enabled = true,
                 TColor transparentColor = clDefault);

// Makes of a glyph the picture (32 bits with alpha) and the mask that an image list takes.
void cxDrawGlyphWithEffect(const TBitmap& glyph, TBitmap& image, TBitmap& mask,
                           bool enabled = true);

}  // namespace trovana::ui
