#pragma once

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/bitmap.h"

namespace trovana::test {

// 16 x 16 in `ground`, with a square of `mark` from (4, 4) to (12, 12).
inline Owned<TBitmap> MarkedBitmap(TColor ground, TColor mark, TPixelFormat format = pf24bit) {
  auto bitmap = New<TBitmap>(16, 16, pf24bit);
  FillSolidRect(bitmap->GetCanvas().GetBareHandle(), bitmap->GetBounds(), ground);
  FillSolidRect(bitmap->GetCanvas().GetBareHandle(), {4, 4, 12, 12}, mark);
  bitmap->SetPixelFormat(format);
  return bitmap;
}

// A picture of that size in one colour.
inline Owned<TBitmap> SolidBitmap(int width, int height, TColor color) {
  auto bitmap = New<TBitmap>(width, height, pf24bit);
  FillSolidRect(bitmap->GetCanvas().GetBareHandle(), bitmap->GetBounds(), color);
  return bitmap;
}

inline TColor PixelOf(const TBitmap& bitmap, int x, int y) {
  return bitmap.GetCanvas().GetPixel(x, y);
}

// What the graphic looks like on a plain ground.
inline Owned<TBitmap> DrawnOn(TColor ground, const TGraphic& graphic) {
  Owned<TBitmap> result = MarkedBitmap(ground, ground);
  result->GetCanvas().Draw(0, 0, &graphic);
  return result;
}

inline TBytes FileOf(const TGraphic& graphic) {
  TMemoryStream stream;
  graphic.SaveToStream(stream);
  return {stream.GetBytes().begin(), stream.GetBytes().end()};
}

template <class Graphic>
Owned<Graphic> Loaded(std::span<const uint8_t> file) {
  auto graphic = New<Graphic>();
  TViewStream stream(file);
  graphic->LoadFromStream(stream);
  return graphic;
}

}  // namespace trovana::test
