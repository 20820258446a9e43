// Pixel accessors that keep a bitmap's scan line 0 and the signed distance from one scan line to
// the next, so that a pixel's address is one multiplication and two additions away, for bitmaps
// stored bottom-up as well. Each is bound to its bitmap just before use, for as long as that keeps
// its size, format and handle. Binding fails for a bitmap under 2 x 2 and for one of another format
// than 24 or 32 bits. The callers keep to the bitmap; only the checked build tests that they do,
// and that the bitmap is still as it was bound.
#pragma once

#include <cstddef>
#include <cstdint>

#include "trovana/platform/core/assert.h"
#include "trovana/skin/manager/pixels/pixel_view.h"

namespace trovana::skin {

// Reads the colours of a 24-bit bitmap, or the colour bytes of a 32-bit one.
class TacFast24 {
 public:
  bool Bind(const TBitmap* bitmap);

  bool Contains(int64_t x, int64_t y) const { return x >= 0 && x < FCols && y >= 0 && y < FRows; }
  TColor ReadPixel(int x, int y) const {
    TROVANA_ASSERT(Contains(x, y) && IsStillBound());
    return ColorAt(FLine0 + y * FLineStep + x * FPixelBytes);
  }

 private:
  bool IsStillBound() const;

  const TBitmap* FImage = nullptr;
  int FCols = 0;  // 0 after a failed Bind.
  int FRows = 0;
  ptrdiff_t FLineStep = 0;  // Negative for a bitmap stored bottom-up.
  const uint8_t* FLine0 = nullptr;
  int FPixelBytes = kColorBytes;
};

// Reads and writes the pixels of a 32-bit bitmap as 0xAABBGGRR.
class TacFast32 {
 public:
  static constexpr int kAlphaShift = 24;
  static constexpr int kPixelBytes = sizeof(RGBQUAD);

  // Only a 32-bit bitmap binds.
  bool Bind(TBitmap& bitmap);

  bool Contains(int64_t x, int64_t y) const { return x >= 0 && x < FCols && y >= 0 && y < FRows; }
  uint32_t ReadPixel(int x, int y) const {
    const uint8_t* pixel = At(x, y);
    return BitsOf(ColorAt(pixel)) | uint32_t{pixel[kAlphaByte]} << kAlphaShift;
  }
  void WritePixel(int x, int y, uint32_t value) const {
    uint8_t* pixel = At(x, y);
    PutColor(pixel, ToColor(value));
    pixel[kAlphaByte] = static_cast<uint8_t>(value >> kAlphaShift);
  }

 private:
  uint8_t* At(int x, int y) const {
    TROVANA_ASSERT(Contains(x, y) && IsStillBound());
    return FLine0 + y * FLineStep + x * kPixelBytes;
  }
  bool IsStillBound() const;

  TBitmap* FImage = nullptr;
  int FCols = 0;  // 0 after a failed Bind.
  int FRows = 0;
  ptrdiff_t FLineStep = 0;  // Negative for a bitmap stored bottom-up.
  uint8_t* FLine0 = nullptr;
};

// Mixes a rectangle of one bitmap into a rectangle of another by a constant weight. Bind both
// bitmaps, set the weight and the two rectangles, then call MixRects:
//
//   if (!SharedFastSum24.Bind(source, destination)) return;
//   SharedFastSum24.SetAlpha(weight);
//   SharedFastSum24.SetDstRect(to);
//   SharedFastSum24.SetSrcRect(from);
//   SharedFastSum24.MixRects();
class TacFastSum24 {
 public:
  // Fails, and changes nothing, when either bitmap is unfit.
  bool Bind(const TBitmap& source, TBitmap& destination);

  // The weight of the destination's own bytes: 255 keeps them, but for the loss of dividing by
  // 256, and 0 gives the source's.
  void SetAlpha(uint8_t alpha) { FAlpha = alpha; }
  // Right and bottom are outside the rectangles.
  void SetDstRect(const TRect& rect) { FDstRect = rect; }
  // Of the source's rectangle only the left and bottom count: its rows are matched to the
  // destination's from the bottom up.
  void SetSrcRect(const TRect& rect) { FSrcRect = rect; }

  // Each destination byte d with its source byte s becomes (d * alpha + s * (255 - alpha) + 127)
  // shr 8. The caller has clipped both rectangles to both bitmaps.
  void MixRects() const;

 private:
  // Both rectangles lie in their bitmaps.
  bool AreRectsInside() const;

  const TBitmap* FSrc = nullptr;
  TBitmap* FDst = nullptr;
  int FCols = 0;  // The smaller width and height of the two.
  int FRows = 0;
  const uint8_t* FSrcLine0 = nullptr;
  uint8_t* FDstLine0 = nullptr;
  ptrdiff_t FSrcStep = 0;
  ptrdiff_t FDstStep = 0;
  int FSrcPixelBytes = kColorBytes;
  int FDstPixelBytes = kColorBytes;
  uint8_t FAlpha = 0;
  TRect FDstRect;
  TRect FSrcRect;
};

// Shared by the painting code, which binds one again before each use.
inline constinit TacFast24 SharedFast24;
inline constinit TacFastSum24 SharedFastSum24;
inline constinit TacFast32 SharedFast32;

}  // namespace trovana::skin
