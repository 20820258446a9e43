#include "trovana/skin/manager/pixels/keyed_copies.h"

#include "trovana/skin/manager/pixels/fast_pixels.h"

namespace trovana::skin {
namespace {

// Calls `visit(targetPixel, sourcePixel, targetX, targetY)`.
template <class Visit>
void ForEachPair(TBitmap& target, const TBitmap& source, TPoint point, const TRect& sourceRect,
                 Visit visit) {
  const PixelView to(&target);
  const ConstPixelView from(&source);
  const PixelBlock block =
      PixelBlock::Clip(point, to.Size(), ClipInclusive(sourceRect, from.Size()), from.Size());
  const TPoint offset = block.Source - block.Target;
  to.ForEach(TRect::FromBounds(block.Target, block.Size), [&](uint8_t* pixel, int x, int y) {
    visit(pixel, from.At(x + offset.X, y + offset.Y), x, y);
  });
}

}  // namespace

void CopyNonKeyPixels(TBitmap& target, const TBitmap& source, TPoint point, TColor key) {
  CopyNonKeyRect(target, source, point, key, source.GetBounds());
}

void CopyNonKeyRect(TBitmap& target, const TBitmap& source, TPoint point, TColor key,
                    const TRect& sourceRect) {
  ForEachPair(target, source, point, sourceRect, [key](uint8_t* to, const uint8_t* from, int, int) {
    if (!HasColor(from, key)) PutColor(to, ColorAt(from));
  });
}

void CopyWithKeyColour(TBitmap& target, const TBitmap& source, TPoint point, bool useCache,
                       const TacParentCache& cache, TColor key, const TRect& sourceRect) {
  const bool showsParent =
      useCache && cache.Ready && cache.Bitmap != &target && SharedFast24.Bind(cache.Bitmap);
  const TColor fill = ResolveColor(cache.FillColor);
  ForEachPair(target, source, point, sourceRect,
              [&](uint8_t* to, const uint8_t* from, int x, int y) {
                if (!HasColor(from, key)) {
                  PutColor(to, ColorAt(from));
                } else if (!cache.Ready) {
                  PutColor(to, fill);
                } else if (showsParent &&
                           SharedFast24.Contains(int64_t{cache.X} + x, int64_t{cache.Y} + y)) {
                  PutColor(to, SharedFast24.ReadPixel(cache.X + x, cache.Y + y));
                }
              });
}

void BlendImageOver(TBitmap& target, TPoint point, TColor key, double factor,
                    const TRect& sourceRect, const TBitmap& source) {
  const bool hasKey = BitsOf(key) < BitsOf(clSystemColor);
  ForEachPair(target, source, point, sourceRect, [=](uint8_t* to, const uint8_t* from, int, int) {
    if (hasKey && HasColor(from, key)) return;
    for (int i = 0; i < kColorBytes; ++i) to[i] = RoundToByte(from[i] - factor * (from[i] - to[i]));
  });
}

}  // namespace trovana::skin
