// Paints the look of a skin section into a 24-bit bitmap: its colour, gradient and texture, its
// transparency against what lies behind, its corner images and its border image. Also the ways in
// which a control learns what lies behind it, and small routines on device contexts.
#pragma once

#include <windows.h>

#include <vector>

#include "trovana/platform/core/geometry.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/pixels/parent_cache.h"
#include "trovana/skin/manager/skins/skin_data.h"

namespace trovana {
class TCanvas;
class TControl;
class TGraphic;
class TWinControl;
}  // namespace trovana

namespace trovana::skin {

class TsSkinManager;

// A state of 0 is the normal look, any other the hot one. A null manager is the default one.
// `offset` is where the bitmap lies in the parent's picture. A custom colour other than the key
// colour fills the rectangle and nothing else. Pattern indexes of -1 are looked up by name.
void PaintSectionBackground(int sectionIndex, std::wstring_view sectionName,
                            const TacParentCache& cache, int state, const TRect& rect,
                            TPoint offset, TBitmap& target, TsSkinManager* manager,
                            int patternIndex, int hotPatternIndex, TColor customColor = KeyColor);

// For scroll-bar parts and the like: the pattern indexes are taken as given, the pattern table is
// not used, and the parent shows only through a ready cache.
void PaintSectionBackgroundByIndexes(int sectionIndex, int patternIndex, int hotPatternIndex,
                                     TsSkinManager* manager, TBitmap& target, TPoint offset,
                                     const TRect& rect, int state, const TacParentCache& cache);

// The background, the corner images and the border image, in a rectangle inside the bitmap.
void PaintSection(int sectionIndex, std::wstring_view sectionName, const TacParentCache& cache,
                  int hotPatternIndex, int patternIndex, TsSkinManager* manager, TBitmap& target,
                  TPoint offset, const TRect& rect, int state, bool paintCenter);

// The section's corner images, "IMGTOPLEFT" and the others, each at its corner of the rectangle.
void PaintCornerImages(int sectionIndex, std::wstring_view sectionName, TsSkinManager& manager,
                       TBitmap& target, const TRect& rect, int state);

// The background by indexes, then the border image of the given index.
void PaintSectionPart(int sectionIndex, int borderIndex, int patternIndex, TsSkinManager* manager,
                      TBitmap& target, TPoint offset, const TRect& rect, int state,
                      bool paintCenter, const TacParentCache& cache, int hotPatternIndex);

// PaintSection into a bitmap of its own, which is then copied to the rectangle of `dc`.
void PaintSectionToDC(int sectionIndex, std::wstring_view sectionName, const TacParentCache& cache,
                      TsSkinManager* manager, HDC dc, TPoint offset, const TRect& rect, int state,
                      bool paintCenter);

// Ask a window, or a control's parent chain, for the background; true for an answer. A control
// whose parent gives none learns the colour it should use, or its own.
bool GetWindowBackground(TacBackgroundInfo& info, HWND window, bool paintNow);
bool GetParentBackground(TacBackgroundInfo& info, TControl& control, bool paintNow);
// A colour answer leaves the cache's X and Y as they were.
void BackgroundToParentCache(const TacBackgroundInfo& info, TacParentCache& cache);

using TAOR = std::vector<TRect>;

// Appends the one-row rectangles of key-colour pixels in the top corners of a border image (the
// bottom corners with `bottom`), placed for a target of that width whose top is at `targetTop`.
void MaskCornerRects(TAOR& rects, int targetWidth, const TsMaskData& image, bool bottom,
                     int targetTop);

void FillRectOnDC(HDC dc, const TRect& rect, TColor color);
// The band inside the rectangle, each side as wide as given.
void FillBorderBand(HDC dc, const TRect& rect, int left, int top, int right, int bottom,
                    TColor color);
// The ring of width `border` round a width x height area, copied from the same place of `source`.
void CopyBorderRing(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                    int sourceY, int border);
// Cuts the parent's visible graphic controls out of the clip region, moved by the offsets.
void ExcludeGraphicControls(HDC dc, const TWinControl& parent, int yOffset, int xOffset);

// A bitmap or JPEG picture tiled from the rectangle's top-left corner.
void TileImage(TCanvas& canvas, const TRect& rect, const TGraphic* graphic);

// Draws a texture into the rectangle by its draw mode, and leaves in `rect` what the caller is to
// fill with the section's colour; a right edge of -1 means nothing.
void DrawSkinImage(TCanvas& canvas, TRect& rect, const TGraphic* own, int mode,
                   const TsMaskData& image);
// A texture with a mask: mode 0 tiles it, mode 10 tiles whole pieces and shows the parent in the
// rest. Other modes draw nothing.
void DrawMaskedSkinImage(TBitmap& target, TRect& rect, const TacParentCache& cache, int mode,
                         const TsMaskData& image);

inline constexpr TRect kAllCovered{-1, -1, -1, -1};

}  // namespace trovana::skin
