#include "trovana/skin/manager/pixels/fast_pixels.h"

#include "trovana/skin/manager/common/utilities.h"

namespace trovana::skin {
namespace {

// Scan line 1 must exist to give the distance between scan lines.
constexpr int kSmallestSide = 2;

// The bytes of one pixel of a bitmap that an accessor can bind, or 0.
int PixelBytesOf(const TBitmap* bitmap) {
  if (!bitmap || bitmap->GetWidth() < kSmallestSide || bitmap->GetHeight() < kSmallestSide) {
    return 0;
  }
  switch (bitmap->GetPixelFormat()) {
    case pf24bit:
      return sizeof(RGBTRIPLE);
    case pf32bit:
      return sizeof(RGBQUAD);
    default:
      return 0;
  }
}

// Whether the bitmap still has the size and pixel size that a Bind found.
bool IsAsBound(const TBitmap* bitmap, int cols, int rows, int pixelBytes) {
  return bitmap && bitmap->GetWidth() == cols && bitmap->GetHeight() == rows &&
         PixelBytesOf(bitmap) == pixelBytes;
}

}  // namespace

bool TacFast24::Bind(const TBitmap* bitmap) {
  FPixelBytes = PixelBytesOf(bitmap);
  if (FPixelBytes == 0) {
    FCols = 0;
    return false;
  }
  FImage = bitmap;
  FCols = bitmap->GetWidth();
  FRows = bitmap->GetHeight();
  FLine0 = bitmap->GetScanLine(0);
  FLineStep = bitmap->GetScanLineStep();
  return true;
}

bool TacFast24::IsStillBound() const { return IsAsBound(FImage, FCols, FRows, FPixelBytes); }

bool TacFast32::Bind(TBitmap& bitmap) {
  if (PixelBytesOf(&bitmap) != kPixelBytes) {
    FCols = 0;
    return false;
  }
  FImage = &bitmap;
  FCols = bitmap.GetWidth();
  FRows = bitmap.GetHeight();
  FLine0 = bitmap.GetScanLine(0);
  FLineStep = bitmap.GetScanLineStep();
  return true;
}

bool TacFast32::IsStillBound() const { return IsAsBound(FImage, FCols, FRows, kPixelBytes); }

bool TacFastSum24::Bind(const TBitmap& source, TBitmap& destination) {
  const int sourceBytes = PixelBytesOf(&source);
  const int destinationBytes = PixelBytesOf(&destination);
  if (sourceBytes == 0 || destinationBytes == 0) return false;
  FSrc = &source;
  FDst = &destination;
  FCols = MinOf(source.GetWidth(), destination.GetWidth());
  FRows = MinOf(source.GetHeight(), destination.GetHeight());
  FSrcLine0 = source.GetScanLine(0);
  FDstLine0 = destination.GetScanLine(0);
  FSrcStep = source.GetScanLineStep();
  FDstStep = destination.GetScanLineStep();
  FSrcPixelBytes = sourceBytes;
  FDstPixelBytes = destinationBytes;
  return true;
}

bool TacFastSum24::AreRectsInside() const {
  if (FDstRect.IsEmpty()) return true;
  const TSize size = FDstRect.Size();
  const TRect source = TRect::FromBounds({FSrcRect.Left, FSrcRect.Bottom - size.cy}, size);
  // The block is no larger than the smaller bitmap.
  return size.cx <= FCols && size.cy <= FRows && FDst->GetBounds().Contains(FDstRect) &&
         FSrc->GetBounds().Contains(source);
}

void TacFastSum24::MixRects() const {
  TROVANA_ASSERT(AreRectsInside());
  const int sourceShift = FSrcRect.Left - FDstRect.Left;
  // Backwards, so that a bitmap can be mixed into itself further down and to the right.
  for (int y = FDstRect.Bottom - 1; y >= FDstRect.Top; --y) {
    const int sourceY = FSrcRect.Bottom - (FDstRect.Bottom - y);
    uint8_t* const destinationRow = FDstLine0 + y * FDstStep;
    const uint8_t* const sourceRow = FSrcLine0 + sourceY * FSrcStep;
    for (int x = FDstRect.Right - 1; x >= FDstRect.Left; --x) {
      uint8_t* to = destinationRow + x * FDstPixelBytes;
      const uint8_t* from = sourceRow + (x + sourceShift) * FSrcPixelBytes;
      for (int i = kColorBytes - 1; i >= 0; --i) {
        const unsigned sum =
            to[i] * unsigned{FAlpha} + from[i] * (kMaxByte - unsigned{FAlpha}) + kMaxByte / 2;
        to[i] = static_cast<uint8_t>(sum >> 8);
      }
    }
  }
}

}  // namespace trovana::skin
