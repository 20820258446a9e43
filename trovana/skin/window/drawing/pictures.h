// Preparing skin pictures. Each routine that changes a picture leaves it with 24 bits.
#pragma once

#include <cstdint>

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

// How far above the key's each channel of a pixel may lie for the pixel still to count as the key.
struct KeyTolerance {
  uint8_t Blue = 0;
  uint8_t Green = 0;
  uint8_t Red = 0;
};

// The region of the pixels that are not the key colour, moved by the offset.
UniqueRegion RegionFromBitmap(TBitmap& bitmap, TPoint offset = {}, KeyTolerance tolerance = {},
                              TColor key = kKeyColor);

// A copy at the small-icon size of the window's small icon, else of its large one; none when the
// window has no icon.
UniqueIcon CopySmallIcon(HWND window);

}  // namespace trovana::winskin
