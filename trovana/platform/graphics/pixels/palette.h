#pragma once

#include <cstdint>
#include <span>

#include "trovana/platform/graphics/pixels/surface.h"

// Colour tables for indexed bitmaps. Pixels are given as 0x??RRGGBB.

namespace trovana {

// Black and white, the sixteen standard colours, or those with a colour cube and greys. Index 0 is
// black. Empty for a format that is not indexed.
ColorTable DefaultColorTable(TPixelFormat format);

// The table that suits the pixels: the grey ramp for grey ones at 8 bits, their own colours where
// they fit, and else the default.
ColorTable ColorTableFor(std::span<const uint32_t> pixels, TPixelFormat format);

unsigned NearestIndex(std::span<const RGBQUAD> colors, uint32_t pixel);

}  // namespace trovana
