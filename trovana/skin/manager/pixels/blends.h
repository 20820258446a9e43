// Blends of one bitmap into another. All work on bitmaps of 24 or 32 bits, clip to both, and do
// nothing with any other format. They divide by 256, so opaque white over black gives 254.
#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/skin/manager/pixels/parent_cache.h"

namespace trovana::skin {

// By a constant weight, whose low byte is the target's share. Bitmaps under 2 x 2 are left alone.
void BlendBitmapRect(TBitmap& target, const TBitmap& source, int weight, TPoint point,
                     const TRect& sourceRect);

// In the three blends that follow, a key-colour pixel of the source shows the parent's picture if
// the cache is ready and `useCache` is set.

// A 24-bit source has its mask in its lower half (black shows the source); a 32-bit one has alpha.
void DrawMaskedPicture(const TRect& targetRect, const TRect& sourceRect, TBitmap& target,
                       bool useCache, const TacParentCache& cache, const TBitmap& source);

// By the source's alpha, weakened by `transparency` percent. It changes the source: that becomes
// a 32-bit bitmap and, unless `tint` is clNone, the blended part takes on shades of the tint.
void AlphaBlendBitmap(const TRect& targetRect, const TRect& sourceRect, TBitmap& target,
                      int transparency, TColor tint, bool useCache, const TacParentCache& cache,
                      TBitmap& source);

// A piece of a skin image, whose mask is the lower half of `imageRect`. With `useCache` and no
// parent picture, key-colour pixels get the cache's fill colour.
void MaskedCopy(const TRect& targetRect, const TRect& sourceRect, TBitmap& target,
                const TRect& imageRect, bool useCache, const TacParentCache& cache,
                const TBitmap& source);

// A row of 32-bit pixels by their alpha alone; the target keeps its fourth bytes.
void BlendRowByAlpha(uint32_t* target, const uint32_t* source, int count);

// One frame of a fade between two pictures of one size. `weight` (0 to 256) is the old picture's
// share; a mask, if there is one, gives each byte its own weight instead.
void CrossFadeStep(TBitmap& frame, const TBitmap& oldPicture, const TBitmap& newPicture, int weight,
                   const TBitmap* mask = nullptr);

// Shows the colour where a mask of the bitmap's size is dark.
void ColorizeByMask(TBitmap& bitmap, const TBitmap& mask, TColor color);

}  // namespace trovana::skin
