// Off-screen bitmaps. A new one is black.
#pragma once

#include "trovana/platform/graphics/bitmap.h"

namespace trovana::skin {

inline Owned<TBitmap> CreateBitmap24(int width, int height) {
  return New<TBitmap>(width, height, pf24bit);
}

inline Owned<TBitmap> CreateBitmap32(int width, int height) {
  return New<TBitmap>(width, height, pf32bit);
}

// Of the other's size and pixel format.
inline Owned<TBitmap> CreateBitmapLike(const TBitmap& other) {
  return New<TBitmap>(other.GetWidth(), other.GetHeight(), other.GetPixelFormat());
}

}  // namespace trovana::skin
