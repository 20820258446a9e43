// Preparing skin pictures. Each routine that changes a picture leaves it with 24 bits.
#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/color.h"
#include "trovana/platform/graphics/gdi.h"

namespace trovana {
class TBitmap;
}

namespace trovana::winskin {

// Pixels of this colour in a skin picture are holes.
inline constexpr TColor kKeyColor = clFuchsia;

// The colour is used as it is: resolve a system colour first.
void ReplaceFuchsia(TBitmap& bitmap, TColor color);

// Left to right, top to bottom, and a quarter turn each way.
void MirrorBitmap(TBitmap& bitmap);
void FlipBitmap(TBitmap& bitmap);
void RotateBitmapLeft(TBitmap& bitmap);
void RotateBitmapRight(TBitmap& bitmap);

// The region of the pixels that are not the key colour, moved by the offset. A channel may lie up
// to the tolerance above the key's and still match.
UniqueRegion RegionFromBitmap(TBitmap& bitmap, TPoint offset = {}, int tolerance = 0,
                              TColor key = kKeyColor);

// A copy at the small-icon size of the window's small icon, else of its large one; none when the
// window has no icon.
UniqueIcon CopySmallIcon(HWND window);

}  // namespace trovana::winskin
