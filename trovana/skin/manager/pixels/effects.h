// Changes to the pixels of one bitmap of 24 or 32 bits.
#pragma once

#include <cstdint>

#include "trovana/platform/core/geometry.h"
#include "trovana/skin/manager/pixels/parent_cache.h"

namespace trovana::skin {

// Mixes a colour into a rectangle that includes its right and bottom edges.
void TintRect(TBitmap& bitmap, const TRect& rect, uint8_t keepPercent, TColor tintColor);

// Mixes a colour into every pixel that is not `key`; `factor` is the pixel's own share.
void FadeTowardsColor(TBitmap& bitmap, TColor color, TColor key, double factor);

void MakeGrey(TBitmap& bitmap);

// Lays a rounded shadow over a rectangle. It deepens over `depth` pixels from the edge to a core
// in which `strength` percent of the picture survive.
void PaintRoundShadow(TBitmap& bitmap, const TRect& rect, int strength, int radius, int depth,
                      TColor color);

// Copies byte number `channel` (0 to 3) of each pixel of a 32-bit bitmap into an 8-bit bitmap, or
// back. Nothing happens for other formats.
void CopyChannelBytes(const TBitmap& trueColor, int channel, TBitmap& bytes);
void CopyChannelBytes(const TBitmap& bytes, TBitmap& trueColor, int channel);

}  // namespace trovana::skin
