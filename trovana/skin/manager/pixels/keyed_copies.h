// Copies that treat one colour of the source as transparent. They work on bitmaps of 24 or 32
// bits. A source rectangle includes its right and bottom edges and is clipped to the source; what
// is left of it goes to `point`, and pixels outside the target are skipped.
#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/skin/manager/pixels/parent_cache.h"

namespace trovana::skin {

// The key with which BlendImageOver leaves no pixel out.
inline constexpr TColor kNoKeyColor = ToColor(0xFFFFFFFF);

void CopyNonKeyPixels(TBitmap& target, const TBitmap& source, TPoint point, TColor key);
void CopyNonKeyRect(TBitmap& target, const TBitmap& source, TPoint point, TColor key,
                    const TRect& sourceRect);

// Key pixels get the cache's fill colour when it is not ready. When it is, they show its picture
// if `useCache` is set, and else are skipped.
void CopyWithKeyColour(TBitmap& target, const TBitmap& source, TPoint point, bool useCache,
                       const TacParentCache& cache, TColor key, const TRect& sourceRect);

// Mixes instead of copying; `factor` is the target's share.
void BlendImageOver(TBitmap& target, TPoint point, TColor key, double factor,
                    const TRect& sourceRect, const TBitmap& source);

}  // namespace trovana::skin
