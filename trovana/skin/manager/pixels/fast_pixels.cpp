#include "trovana/skin/manager/pixels/fast_pixels.h"

namespace trovana::skin {
namespace {

constexpr int kSmallestSide = 2;

bool IsBindable(TSize size) { return size.cx >= kSmallestSide && size.cy >= kSmallestSide; }

}  // namespace

bool TacFast24::Bind(const TBitmap* bitmap) {
  FImage = ConstPixelView(bitmap);
  if (!IsBindable(FImage.Size())) FImage = {};
  return FImage.Width() > 0;
}

bool TacFast32::Bind(TBitmap& bitmap) {
  FImage = PixelView(&bitmap);
  if (!IsBindable(FImage.Size()) || !FImage.HasAlphaByte()) FImage = {};
  return FImage.Width() > 0;
}

bool TacFastSum24::Bind(const TBitmap& source, TBitmap& destination) {
  const ConstPixelView from(&source);
  const PixelView to(&destination);
  if (!IsBindable(from.Size()) || !IsBindable(to.Size())) return false;
  FSrc = from;
  FDst = to;
  return true;
}

void TacFastSum24::MixRects(const TRect& destinationRect, const TRect& sourceRect,
                            uint8_t alpha) const {
  const TPoint offset(sourceRect.Left - destinationRect.Left,
                      sourceRect.Bottom - destinationRect.Bottom);
  // Backwards, so that a bitmap can be mixed into itself further down and to the right.
  for (int y = destinationRect.Bottom - 1; y >= destinationRect.Top; --y) {
    for (int x = destinationRect.Right - 1; x >= destinationRect.Left; --x) {
      uint8_t* to = FDst.At(x, y);
      const uint8_t* from = FSrc.At(x + offset.X, y + offset.Y);
      for (int i = 0; i < kColorBytes; ++i) {
        const int sum = to[i] * alpha + from[i] * (kMaxByte - alpha) + kMaxByte / 2;
        to[i] = static_cast<uint8_t>(sum >> 8);
      }
    }
  }
}

}  // namespace trovana::skin
