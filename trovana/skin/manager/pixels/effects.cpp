#include "trovana/skin/manager/pixels/effects.h"

#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/pixels/blends.h"
#include "trovana/skin/manager/pixels/colors.h"
#include "trovana/skin/manager/pixels/pixel_view.h"

namespace trovana::skin {
namespace {

Owned<TBitmap> CreateShadowMask(TSize size, int strength, int radius, int depth) {
  const int limit = MinOf(size.cx, size.cy) / 2;
  depth = std::clamp(depth, 0, limit);
  radius = MinOf(radius, limit);
  const int core = std::clamp(strength, 0, kPercent) * kMaxByte / kPercent;

  Owned<TBitmap> mask = CreateBitmap24(size.cx, size.cy);
  TCanvas& canvas = mask->GetCanvas();
  canvas.GetPen().SetStyle(psClear);
  const auto paint = [&](int inset, int level, int corner) {
    canvas.GetBrush().SetColor(RGBColor(level, level, level));
    canvas.RoundRect(mask->GetBounds().Inflated(-inset, -inset), corner, corner);
  };
  const double step = static_cast<double>(kMaxByte - core) / (depth + 1);
  for (int inset = 0; inset <= depth; ++inset) {
    paint(inset, core + RoundToByte(step * (depth - inset + 1)), radius);
  }
  paint(depth, core, depth);
  return mask;
}

// The pixels that a 32-bit and an 8-bit bitmap have in common.
TRect ChannelArea(const TBitmap& trueColor, const TBitmap& bytes, int channel) {
  const bool fits = trueColor.GetPixelFormat() == pf32bit && bytes.GetPixelFormat() == pf8bit &&
                    InRange(channel, 0, kAlphaByte);
  return fits ? trueColor.GetBounds().Intersection(bytes.GetBounds()) : TRect();
}

}  // namespace

void TintRect(TBitmap& bitmap, const TRect& rect, uint8_t keepPercent, TColor tintColor) {
  const PixelView pixels(&bitmap);
  const TColor tint = ResolveColor(tintColor);
  const double kept = static_cast<double>(keepPercent) / kPercent;
  pixels.ForEach(ClipInclusive(rect, pixels.Size()), [=](uint8_t* pixel, int, int) {
    PutColor(pixel, BlendColors(ColorAt(pixel), tint, kept));
  });
}

void FadeTowardsColor(TBitmap& bitmap, TColor color, TColor key, double factor) {
  uint8_t goal[kColorBytes];
  PutColor(goal, ResolveColor(color));
  PixelView(&bitmap).ForEach(bitmap.GetBounds(), [&](uint8_t* pixel, int, int) {
    if (HasColor(pixel, key)) return;
    for (int i = 0; i < kColorBytes; ++i) {
      pixel[i] = RoundToByte(factor * (pixel[i] - goal[i]) + goal[i]);
    }
  });
}

void MakeGrey(TBitmap& bitmap) {
  PixelView(&bitmap).ForEach(bitmap.GetBounds(), [](uint8_t* pixel, int, int) {
    std::fill_n(pixel, kColorBytes, GreyLevel(pixel));
  });
}

void PaintRoundShadow(TBitmap& bitmap, const TRect& rect, int strength, int radius, int depth,
                      TColor color) {
  if (rect.IsEmpty() || bitmap.IsEmpty()) return;
  const Owned<TBitmap> copy = CreateBitmap24(rect.Width(), rect.Height());
  copy->GetCanvas().CopyRect(copy->GetBounds(), bitmap.GetCanvas(), rect);
  ColorizeByMask(*copy, *CreateShadowMask(rect.Size(), strength, radius, depth), color);
  bitmap.GetCanvas().Draw(rect.Left, rect.Top, copy.get());
}

void CopyChannelBytes(const TBitmap& trueColor, int channel, TBitmap& bytes) {
  const TRect area = ChannelArea(trueColor, bytes, channel);
  for (int y = 0; y < area.Bottom; ++y) {
    const uint8_t* from = trueColor.GetScanLine(y) + channel;
    uint8_t* to = bytes.GetScanLine(y);
    for (int x = 0; x < area.Right; ++x) to[x] = from[x * sizeof(RGBQUAD)];
  }
}

void CopyChannelBytes(const TBitmap& bytes, TBitmap& trueColor, int channel) {
  const TRect area = ChannelArea(trueColor, bytes, channel);
  for (int y = 0; y < area.Bottom; ++y) {
    const uint8_t* from = bytes.GetScanLine(y);
    uint8_t* to = trueColor.GetScanLine(y) + channel;
    for (int x = 0; x < area.Right; ++x) to[x * sizeof(RGBQUAD)] = from[x];
  }
}

}  // namespace trovana::skin
