// Paints a control from its skin state: its section's background, border and corner images into
// its cache, its border ring onto a device context, the corners that show what lies behind it,
// and the copy of the cache to the screen around the children that paint themselves.
#pragma once

#include <windows.h>

#include <cstdint>

#include "trovana/platform/core/geometry.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/pixels/parent_cache.h"

namespace trovana {
class TBitmap;
class TControl;
}  // namespace trovana

namespace trovana::skin {

class TsCommonData;
class TsSkinManager;

// The section's background. With CustomColor the owner's own colour fills the rectangle.
void PaintControlBackground(const TsCommonData& data, const TacParentCache& cache, int state,
                            TBitmap& target, TPoint offset, const TRect& rect);
// The background, the border image (in the normal state only where the image draws one) as
// `options` say, and the corner images.
void PaintControlSection(const TsCommonData& data, const TacParentCache& cache,
                         TacNineGridOptions options, TBitmap& target, TPoint offset,
                         const TRect& rect, int state);
// The border image in the cache, and a band of `extraBorder` inside it in the background colour;
// the ring is then copied to `dc`. `client` becomes what lies inside; without a border image it
// is left as it was.
void PaintControlBorder(HDC dc, const TRect& rect, int extraBorder, TRect& client, int state,
                        TsCommonData& data);

// Corner bits.
inline constexpr uint8_t kCornerTopLeft = 1;
inline constexpr uint8_t kCornerBottomLeft = 2;
inline constexpr uint8_t kCornerTopRight = 4;
inline constexpr uint8_t kCornerBottomRight = 8;
inline constexpr uint8_t kAllCorners = 15;

// The key-colour pixels of the border image's corners take, in `target` of `size`, the pixels of
// `behind` at `behindOffset` further on, or `fill` without a picture. Nothing happens for an
// image without states, a window of 1 pixel or less either way, or a fill of the key colour.
void MergeKeyedCorners(const TsSkinManager& manager, int borderIndex, TBitmap& target, TSize size,
                       const TBitmap* behind, TPoint behindOffset, TColor fill, int state,
                       uint8_t corners);
// The key-colour pixels of the border image's corners, in the cache, take what lies behind.
void MergeCornersWithParent(TsCommonData& data, int state, uint8_t corners);
inline void MergeAllCorners(TsCommonData& data, int state) {
  MergeCornersWithParent(data, state, kAllCorners);
}

// Copies the cache to `destination`, leaving out the children that paint themselves there (moved
// by the offsets). With `updateCorners` the corners are merged first.
void PaintCacheExcludingControls(TControl& control, TsCommonData& data, const TRect& source,
                                 const TRect& destination, HDC dc, bool updateCorners,
                                 int xOffset = 0, int yOffset = 0);
// The same for a window that is not a control of the class library: its child windows are left
// out, and of a group box only its frame.
void PaintCacheExcludingWindows(HWND window, TsCommonData& data, const TRect& source,
                                const TRect& destination, HDC dc, bool updateCorners,
                                int xOffset = 0, int yOffset = 0);

}  // namespace trovana::skin
