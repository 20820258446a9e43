#include "trovana/skin/manager/pixels/blends.h"

#include <cstring>

#include "trovana/skin/manager/pixels/fast_pixels.h"

namespace trovana::skin {
namespace {

// From `from` at weight 0 to very nearly `to` at weight 255.
constexpr uint8_t Mix(int from, int to, int weight) {
  return static_cast<uint8_t>((from * 256 + (to - from) * weight) >> 8);
}

void MixByMask(uint8_t* target, const uint8_t* source, const uint8_t* mask) {
  for (int i = 0; i < kColorBytes; ++i) target[i] = Mix(source[i], target[i], mask[i]);
}

void MixByAlpha(uint8_t* target, const uint8_t* source, int alpha) {
  for (int i = 0; i < kColorBytes; ++i) target[i] = Mix(target[i], source[i], alpha);
}

// What becomes of the source's key-colour pixels.
enum class Holes { kBlend, kSkip, kFill, kShowParent };

Holes HolesOfPicture(bool useCache, const TacParentCache& cache) {
  if (!cache.Ready) return Holes::kBlend;
  return useCache ? Holes::kShowParent : Holes::kSkip;
}

Holes HolesOfSkinImage(bool useCache, const TacParentCache& cache) {
  if (cache.Ready) return useCache ? Holes::kShowParent : Holes::kBlend;
  return useCache ? Holes::kFill : Holes::kSkip;
}

// Blends a block of a source with holes into a target.
class HoleBlender {
 public:
  HoleBlender(const TRect& targetRect, const TRect& sourceRect, TBitmap& target,
              const TBitmap& source, const TacParentCache& cache, Holes holes)
      : FTarget(&target),
        FSource(&source),
        FParent(holes == Holes::kShowParent ? cache.Bitmap : nullptr),
        FCache(cache),
        FHoles(holes),
        FBlock(PixelBlock::Clip(targetRect, FTarget.Size(), sourceRect, FSource.Size())) {}

  bool SourceHasAlpha() const { return FSource.HasAlphaByte(); }
  TRect SourceArea() const { return TRect::FromBounds(FBlock.Source, FBlock.Size); }

  // Each pixel's mask lies `maskOffset` rows below it; rows without one are left out.
  void BlendByMask(int64_t maskOffset) const {
    for (int row = 0; row < FBlock.Size.cy; ++row) {
      const int64_t maskY = FBlock.Source.Y + row + maskOffset;
      if (!FSource.Contains(0, maskY)) continue;
      const ptrdiff_t toMask =
          FSource.At(0, static_cast<int>(maskY)) - FSource.At(0, FBlock.Source.Y + row);
      BlendRow(row, [=](uint8_t* to, const uint8_t* from) { MixByMask(to, from, from + toMask); });
    }
  }

  void BlendByAlpha(int transparency) const {
    const int64_t opacity = int64_t{kPercent} - transparency;
    for (int row = 0; row < FBlock.Size.cy; ++row) {
      BlendRow(row, [=](uint8_t* to, const uint8_t* from) {
        MixByAlpha(to, from, static_cast<uint8_t>(opacity * from[kAlphaByte] / kPercent));
      });
    }
  }

 private:
  template <class Blend>
  void BlendRow(int row, Blend blend) const {
    const int y = FBlock.Target.Y + row;
    for (int column = 0; column < FBlock.Size.cx; ++column) {
      const int x = FBlock.Target.X + column;
      const uint8_t* from = FSource.At(FBlock.Source.X + column, FBlock.Source.Y + row);
      if (FHoles == Holes::kBlend || !HasColor(from, KeyColor)) {
        blend(FTarget.At(x, y), from);
      } else if (!FillHole(x, y)) {
        return;
      }
    }
  }

  // False when the hole lies to the right of the parent's picture, which ends the row.
  bool FillHole(int x, int y) const {
    if (FHoles == Holes::kFill) PutColor(FTarget.At(x, y), ResolveColor(FCache.FillColor));
    const int64_t parentX = int64_t{FCache.X} + x;
    const int64_t parentY = int64_t{FCache.Y} + y;
    if (!FParent.Contains(0, parentY) || parentX < 0) return true;
    if (parentX >= FParent.Width()) return false;
    std::copy_n(FParent.At(static_cast<int>(parentX), static_cast<int>(parentY)), kColorBytes,
                FTarget.At(x, y));
    return true;
  }

  PixelView FTarget;
  ConstPixelView FSource;
  ConstPixelView FParent;
  const TacParentCache& FCache;
  Holes FHoles;
  PixelBlock FBlock;
};

void TintShades(TBitmap& bitmap, const TRect& area, TColor tint) {
  PixelView(&bitmap).ForEach(area, [tint](uint8_t* pixel, int, int) {
    if (HasColor(pixel, KeyColor)) return;
    const double level = GreyLevel(pixel);
    const auto shade = [level](int channel) { return RoundToByte(level * channel / kMaxByte); };
    PutColor(pixel, RGBColor(shade(RedOf(tint)), shade(GreenOf(tint)), shade(BlueOf(tint))));
  });
}

}  // namespace

void BlendBitmapRect(TBitmap& target, const TBitmap& source, int weight, TPoint point,
                     const TRect& sourceRect) {
  if (!SharedFastSum24.Bind(source, target)) return;
  const PixelBlock block = PixelBlock::Clip(point, target.GetSize(), sourceRect, source.GetSize());
  SharedFastSum24.SetAlpha(static_cast<uint8_t>(weight));
  SharedFastSum24.SetDstRect(TRect::FromBounds(block.Target, block.Size));
  SharedFastSum24.SetSrcRect(TRect::FromBounds(block.Source, block.Size));
  SharedFastSum24.MixRects();
}

void DrawMaskedPicture(const TRect& targetRect, const TRect& sourceRect, TBitmap& target,
                       bool useCache, const TacParentCache& cache, const TBitmap& source) {
  const HoleBlender blender(targetRect, sourceRect, target, source, cache,
                            HolesOfPicture(useCache, cache));
  if (blender.SourceHasAlpha()) return blender.BlendByAlpha(0);
  blender.BlendByMask(source.GetHeight() / 2);
}

void AlphaBlendBitmap(const TRect& targetRect, const TRect& sourceRect, TBitmap& target,
                      int transparency, TColor tint, bool useCache, const TacParentCache& cache,
                      TBitmap& source) {
  source.SetPixelFormat(pf32bit);
  const HoleBlender blender(targetRect, sourceRect, target, source, cache,
                            HolesOfPicture(useCache, cache));
  if (tint != clNone) TintShades(source, blender.SourceArea(), ResolveColor(tint));
  blender.BlendByAlpha(transparency);
}

void MaskedCopy(const TRect& targetRect, const TRect& sourceRect, TBitmap& target,
                const TRect& imageRect, bool useCache, const TacParentCache& cache,
                const TBitmap& source) {
  const Holes holes = HolesOfSkinImage(useCache, cache);
  if (holes == Holes::kShowParent && !SharedFast24.Bind(cache.Bitmap)) return;
  HoleBlender(targetRect, sourceRect, target, source, cache, holes)
      .BlendByMask((int64_t{imageRect.Bottom} - imageRect.Top) / 2);
}

void BlendRowByAlpha(uint32_t* target, const uint32_t* source, int count) {
  // Four pixels at a time, as pairs of 16-bit lanes: blue with red, and green with the fourth byte.
  using Pixels = uint32_t __attribute__((vector_size(16)));
  using Lanes = uint16_t __attribute__((vector_size(16)));
  constexpr int kGroup = sizeof(Pixels) / sizeof(uint32_t);
  int x = 0;
  for (; x + kGroup <= count; x += kGroup) {
    Lanes to;
    Lanes from;
    std::memcpy(&to, target + x, sizeof to);
    std::memcpy(&from, source + x, sizeof from);
    const Pixels alpha = reinterpret_cast<Pixels>(from) >> TacFast32::kAlphaShift;
    const auto firstLane = reinterpret_cast<Lanes>(alpha);
    const auto bothLanes = reinterpret_cast<Lanes>(alpha | alpha << 16);
    const Lanes blueAndRed = (to << 8) + ((from & kMaxByte) - (to & kMaxByte)) * bothLanes;
    const Lanes green = (to >> 8 << 8) + ((from >> 8) - (to >> 8)) * firstLane;
    to = blueAndRed >> 8 | green >> 8 << 8;
    std::memcpy(target + x, &to, sizeof to);
  }
  for (; x < count; ++x) {
    const auto* from = reinterpret_cast<const uint8_t*>(source + x);
    MixByAlpha(reinterpret_cast<uint8_t*>(target + x), from, from[kAlphaByte]);
  }
}

void CrossFadeStep(TBitmap& frame, const TBitmap& oldPicture, const TBitmap& newPicture, int weight,
                   const TBitmap* mask) {
  const ConstPixelView before(&oldPicture);
  const ConstPixelView after(&newPicture);
  const ConstPixelView weights(mask);
  if (before.Size() != after.Size()) return;
  const TRect area = mask ? after.Bounds().Intersection(weights.Bounds()) : after.Bounds();
  PixelView(&frame).ForEach(area, [&](uint8_t* pixel, int x, int y) {
    for (int i = 0; i < kColorBytes; ++i) {
      const int share = mask ? weights.At(x, y)[i] : static_cast<uint16_t>(weight);
      pixel[i] = Mix(after.At(x, y)[i], before.At(x, y)[i], share);
    }
  });
}

void ColorizeByMask(TBitmap& bitmap, const TBitmap& mask, TColor color) {
  const PixelView pixels(&bitmap);
  const ConstPixelView weights(&mask);
  if (pixels.Size() != weights.Size()) return;
  uint8_t shown[kColorBytes];
  PutColor(shown, ResolveColor(color));
  pixels.ForEach(pixels.Bounds(),
                 [&](uint8_t* pixel, int x, int y) { MixByMask(pixel, shown, weights.At(x, y)); });
}

}  // namespace trovana::skin
