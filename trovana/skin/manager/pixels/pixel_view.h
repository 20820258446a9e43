#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "trovana/platform/graphics/bitmap.h"

namespace trovana::skin {

// Where the channels lie in a pixel of 24 or 32 bits.
inline constexpr int kBlueByte = 0;
inline constexpr int kGreenByte = 1;
inline constexpr int kRedByte = 2;
inline constexpr int kAlphaByte = 3;
inline constexpr int kColorBytes = 3;

inline constexpr int kMaxByte = 255;
inline constexpr int kPercent = 100;

constexpr uint8_t ClampByte(int value) {
  return static_cast<uint8_t>(std::clamp(value, 0, kMaxByte));
}

// To the nearest integer, ties to even, and then into 0..255.
inline uint8_t RoundToByte(double value) {
  return static_cast<uint8_t>(std::lrint(std::clamp<double>(value, 0, kMaxByte)));
}

inline TColor ColorAt(const uint8_t* pixel) {
  return RGBColor(pixel[kRedByte], pixel[kGreenByte], pixel[kBlueByte]);
}

// Leaves a fourth byte as it is.
inline void PutColor(uint8_t* pixel, TColor color) {
  pixel[kBlueByte] = BlueOf(color);
  pixel[kGreenByte] = GreenOf(color);
  pixel[kRedByte] = RedOf(color);
}

// Compares the three colour bytes only.
inline bool HasColor(const uint8_t* pixel, TColor color) {
  return pixel[kBlueByte] == BlueOf(color) && pixel[kGreenByte] == GreenOf(color) &&
         pixel[kRedByte] == RedOf(color);
}

inline uint8_t GreyLevel(const uint8_t* pixel) {
  return static_cast<uint8_t>((pixel[kBlueByte] + pixel[kGreenByte] + pixel[kRedByte]) / 3);
}

// The pixels of a 24-bit or 32-bit bitmap by address, for as long as the bitmap keeps its size,
// format and handle. The view of no bitmap, or of one with fewer bits, is 0 x 0.
template <class Byte>
class BasicPixelView {
 public:
  using Bitmap = std::conditional_t<std::is_const_v<Byte>, const TBitmap, TBitmap>;

  constexpr BasicPixelView() = default;
  explicit BasicPixelView(Bitmap* bitmap) {
    if (!bitmap || bitmap->IsEmpty()) return;
    FLine0 = bitmap->GetScanLine(0);
    const TPixelFormat format = bitmap->GetPixelFormat();
    if (format != pf24bit && format != pf32bit) return;
    FPixelBytes = format == pf32bit ? sizeof(RGBQUAD) : sizeof(RGBTRIPLE);
    FLineStep = bitmap->GetScanLineStep();
    FCols = bitmap->GetWidth();
    FRows = bitmap->GetHeight();
  }

  int Width() const { return FCols; }
  int Height() const { return FRows; }
  TSize Size() const { return {FCols, FRows}; }
  TRect Bounds() const { return {0, 0, FCols, FRows}; }
  int PixelBytes() const { return FPixelBytes; }
  bool HasAlphaByte() const { return FPixelBytes > kColorBytes; }
  bool Contains(int64_t x, int64_t y) const { return x >= 0 && x < FCols && y >= 0 && y < FRows; }

  // Unchecked.
  Byte* At(int x, int y) const { return FLine0 + y * FLineStep + x * FPixelBytes; }

  // Calls `visit(pixel, x, y)` for the part of the rectangle that lies in the bitmap.
  template <class Visit>
  void ForEach(const TRect& rect, Visit visit) const {
    const TRect area = rect.Intersection(Bounds());
    for (int y = area.Top; y < area.Bottom; ++y) {
      Byte* pixel = At(area.Left, y);
      for (int x = area.Left; x < area.Right; ++x, pixel += FPixelBytes) visit(pixel, x, y);
    }
  }

 private:
  Byte* FLine0 = nullptr;
  ptrdiff_t FLineStep = 0;
  int FPixelBytes = 0;
  int FCols = 0;
  int FRows = 0;
};

using PixelView = BasicPixelView<uint8_t>;
using ConstPixelView = BasicPixelView<const uint8_t>;

// The part of a copy that lies inside both bitmaps.
struct PixelBlock {
  // The rectangles' corners correspond; the smaller rectangle gives the size.
  static PixelBlock Clip(const TRect& targetRect, TSize targetSize, const TRect& sourceRect,
                         TSize sourceSize);
  static PixelBlock Clip(TPoint target, TSize targetSize, const TRect& sourceRect,
                         TSize sourceSize);

  TPoint Target;
  TPoint Source;
  TSize Size;
};

// The pixels of a bitmap in a rectangle that includes its right and bottom edges.
TRect ClipInclusive(const TRect& rect, TSize size);

}  // namespace trovana::skin
