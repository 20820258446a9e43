#pragma once

#include <cstdint>
#include <functional>

#include "trovana/platform/graphics/bitmap.h"

// Bitmaps of 32 bits whose fourth byte is a straight (not premultiplied) alpha.

namespace trovana {

inline constexpr uint8_t kOpaqueAlpha = 255;

// True for a 32-bit bitmap in which some pixel's fourth byte is not zero.
bool HasAlpha(const TBitmap& bitmap);

// Blends a 32-bit bitmap onto a device context, stretched to the rectangle.
void DrawWithAlpha(HDC dc, const TRect& rect, const TBitmap& bitmap,
                   uint8_t opacity = kOpaqueAlpha);

// Finds the colours and alpha of whatever `paint` draws, by having it draw on black and on white.
Owned<TBitmap> CaptureWithAlpha(TSize size, const std::function<void(TCanvas&)>& paint);

// The monochrome mask of a 32-bit bitmap: white where it is wholly transparent.
Owned<TBitmap> MaskFromAlpha(const TBitmap& bitmap);

}  // namespace trovana
