// Pixel accessors that are bound to a bitmap just before each use. Binding fails for a bitmap
// under 2 x 2 and for one with too few bits to the pixel; nothing after that is checked.
#pragma once

#include "trovana/skin/manager/pixels/pixel_view.h"

namespace trovana::skin {

// Reads the colours of a 24-bit bitmap.
class TacFast24 {
 public:
  bool Bind(const TBitmap* bitmap);

  bool Contains(int64_t x, int64_t y) const { return FImage.Contains(x, y); }
  TColor ReadPixel(int x, int y) const { return ColorAt(FImage.At(x, y)); }

 private:
  ConstPixelView FImage;
};

// Reads and writes the pixels of a 32-bit bitmap as 0xAABBGGRR.
class TacFast32 {
 public:
  static constexpr int kAlphaShift = 24;

  bool Bind(TBitmap& bitmap);

  uint32_t ReadPixel(int x, int y) const {
    const uint8_t* pixel = FImage.At(x, y);
    return BitsOf(ColorAt(pixel)) | uint32_t{pixel[kAlphaByte]} << kAlphaShift;
  }
  void WritePixel(int x, int y, uint32_t value) const {
    uint8_t* pixel = FImage.At(x, y);
    PutColor(pixel, ToColor(value));
    pixel[kAlphaByte] = static_cast<uint8_t>(value >> kAlphaShift);
  }

 private:
  PixelView FImage;
};

// Mixes one 24-bit bitmap into another by a constant weight.
class TacFastSum24 {
 public:
  bool Bind(const TBitmap& source, TBitmap& destination);

  // `alpha` is the weight of the destination's own bytes. Of the source's rectangle only the left
  // and bottom count. The caller has clipped both rectangles.
  void MixRects(const TRect& destinationRect, const TRect& sourceRect, uint8_t alpha) const;

 private:
  ConstPixelView FSrc;
  PixelView FDst;
};

inline constinit TacFast24 SharedFast24;
inline constinit TacFastSum24 SharedFastSum24;
inline constinit TacFast32 SharedFast32;

}  // namespace trovana::skin
