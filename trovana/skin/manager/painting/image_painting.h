// Paints pieces of skin images into 24-bit bitmaps: a bordered image over a rectangle, a piece of
// the master bitmap through its mask, and one state of a glyph. Images whose counts a skin left at
// 0 paint nothing, and no pixel is read outside the bitmaps.
#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/skin/manager/pixels/parent_cache.h"
#include "trovana/skin/manager/skins/skin_data.h"

namespace trovana::skin {

// What PaintNineGrid paints of a bordered image besides its sides and its corners' own pixels.
struct TacNineGridOptions {
  bool PaintCenter = false;  // The centre as well, where the image's DrawMode has its centre flag.
  bool UseCache = false;     // The corners' key-colour pixels show the parent cache.
};

// How a state glyph is laid over what lies below it.
enum class TacGlyphMode {
  kNormal,  // Through its mask as it stands.
  kFaint,   // Through its mask made fainter.
};

// Corners at the rectangle's corners, sides tiled or, with the stretch flag of the image's
// DrawMode, stretched, and the centre as `options` say. A rectangle too small for the borders
// shrinks them, the right and bottom ones by a pixel more when its size is odd. A state past the
// image's last paints the last one, and state 0 paints nothing where the DrawMode says so.
void PaintNineGrid(TBitmap& target, const TRect& rect, TacNineGridOptions options, int state,
                   const TsMaskData& image, const TacParentCache& cache);

// A piece of the master bitmap, whose mask lies half the image's height below it.
void CopyMaskedPiece(const TRect& targetRect, const TRect& sourceRect, TBitmap& target,
                     const TsMaskData& image, const TacParentCache& cache);

// One state image of a glyph with its top-left corner at `point`; what lies left of or above the
// bitmap is cut off. A glyph of the master bitmap without a mask is copied in the normal mode, its
// key-colour pixels showing the parent cache, and laid over the background at half strength in
// the faint one.
void PaintStateGlyph(TBitmap& target, TPoint point, int state, const TacParentCache& cache,
                     const TsMaskData& image, TacGlyphMode glyphMode);

// Through the mask that lies a band below the source; an image without a mask is copied, in
// either mode, without its key-colour pixels. Both rectangles include their right and bottom
// edges.
void CopyGlyphByMask(const TRect& targetRect, const TRect& sourceRect, TBitmap& target,
                     const TsMaskData& image, TacGlyphMode glyphMode, const TBitmap& source);

}  // namespace trovana::skin
