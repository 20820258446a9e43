#include "trovana/skin/manager/painting/section_painting.h"

#include <algorithm>

#include "trovana/platform/controls/graphic_control.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/jpeg.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/painting/gradients.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/pixels/blends.h"
#include "trovana/skin/manager/pixels/effects.h"
#include "trovana/skin/manager/pixels/pixel_view.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr int kOpaque = 0;
constexpr int kInvisible = 100;
constexpr int kMaskedPatternMode = 10;

// The values of a section in one state, and what they lead to.
struct Layers {
  TColor Color = clWhite;
  int Transparency = 0;
  int GradientPercent = 0;
  int ImagePercent = 0;
  const TsGradArray* Gradient = nullptr;
  const TsMaskData* Image = nullptr;    // A texture of the image table,
  const TJPEGImage* Pattern = nullptr;  // or of the pattern table.
  bool ByIndexes = false;
};

TsSkinManager* Usable(TsSkinManager* manager, int sectionIndex) {
  if (!manager) manager = DefaultManager;
  return manager && manager->SectionIndexValid(sectionIndex) ? manager : nullptr;
}

int Weight(int percent, bool byIndexes) {
  if (byIndexes) return (percent * 256 / kPercent) & kMaxByte;
  return std::clamp(percent * kMaxByte / kPercent, 0, kMaxByte);
}

Layers ValuesOf(const TsGeneralData& section, int state, TColor customColor) {
  Layers layers;
  if (customColor != KeyColor) {
    layers.Color = customColor;
    return layers;
  }
  const bool hot = state != 0;
  layers.Color = hot ? section.HotColor : section.Color;
  layers.Transparency = hot ? section.HotTransparency : section.Transparency;
  if (layers.Transparency == kInvisible) return layers;
  layers.ImagePercent = hot ? section.HotImagePercent : section.ImagePercent;
  layers.GradientPercent = hot ? section.HotGradientPercent : section.GradientPercent;
  layers.Gradient = hot ? &section.HotGradientArray : &section.GradientArray;
  return layers;
}

void FillColor(TBitmap& bitmap, const TRect& rect, TColor color) {
  const TColor rgb = ResolveColor(color);
  PixelView(&bitmap).ForEach(rect, [rgb](uint8_t* pixel, int, int) { PutColor(pixel, rgb); });
}

void PaintGradientOrColor(TBitmap& bitmap, const TRect& rect, const Layers& layers) {
  if (layers.Gradient && !layers.Gradient->empty()) {
    PaintGradient(bitmap, rect, *layers.Gradient);
  } else {
    FillColor(bitmap, rect, layers.Color);
  }
}

// Texture, gradient and colour, mixed by their percentages, into `area` of the bitmap.
void PaintLayers(TBitmap& bitmap, const TRect& area, const Layers& layers,
                 const TacParentCache& cache) {
  bool textured = false;
  if (layers.ImagePercent > 0 && (layers.Image || layers.Pattern)) {
    TRect left = area;
    if (layers.Pattern) {
      // As an image's own picture is drawn: tiled over all of the area.
      if (!layers.Pattern->IsEmpty()) {
        TileImage(bitmap.GetCanvas(), left, layers.Pattern);
        left = kAllCovered;
      }
    } else if (layers.Image->MaskType != 0) {
      DrawMaskedSkinImage(bitmap, left, cache, layers.Image->DrawMode, *layers.Image);
    } else {
      DrawSkinImage(bitmap.GetCanvas(), left, layers.Image->Bitmap.get(), layers.Image->DrawMode,
                    *layers.Image);
    }
    if (left.Right != -1) FillColor(bitmap, left.Intersection(area), layers.Color);
    textured = true;
  }
  if (layers.GradientPercent > 0) {
    if (textured) {
      const Owned<TBitmap> gradient = CreateBitmap24(area.Width(), area.Height());
      PaintGradientOrColor(*gradient, gradient->GetBounds(), layers);
      BlendBitmapRect(bitmap, *gradient, Weight(layers.ImagePercent, layers.ByIndexes),
                      area.TopLeft(), gradient->GetBounds());
    } else {
      PaintGradientOrColor(bitmap, area, layers);
    }
  }
  const int shown = layers.ImagePercent + layers.GradientPercent;
  const bool fills = layers.ByIndexes ? shown == 0 || shown > kPercent : shown == 0;
  if (fills) {
    const bool parentColor = layers.ByIndexes ? !cache.Ready && layers.Transparency == kInvisible
                                              : !cache.Ready && layers.Transparency != kOpaque;
    FillColor(bitmap, area, parentColor ? cache.FillColor : layers.Color);
  } else if (shown < kPercent) {
    TintRect(bitmap, area, static_cast<uint8_t>(shown), layers.Color);
  }
}

// The parent's picture, or its colour, under the rectangle.
void PutParentUnder(TBitmap& target, const TRect& rect, const TacParentCache& cache,
                    TPoint offset) {
  if (!cache.Ready) return FillColor(target, rect, cache.FillColor);
  if (!cache.Bitmap || cache.Bitmap == &target) return;
  const ConstPixelView parent(cache.Bitmap);
  const PixelView to(&target);
  const TPoint from(cache.X + offset.X, cache.Y + offset.Y);
  to.ForEach(rect, [&](uint8_t* pixel, int x, int y) {
    const int64_t parentX = int64_t{from.X} + x - rect.Left;
    const int64_t parentY = int64_t{from.Y} + y - rect.Top;
    if (parent.Contains(parentX, parentY)) {
      PutColor(pixel, ColorAt(parent.At(static_cast<int>(parentX), static_cast<int>(parentY))));
    }
  });
}

void PaintOverParent(TBitmap& target, const TRect& rect, const Layers& layers,
                     const TacParentCache& cache, TPoint offset) {
  const bool parentKnown =
      layers.ByIndexes ? cache.Ready : cache.Ready || cache.FillColor != KeyColor;
  if (!parentKnown || layers.Transparency == kOpaque) {
    return PaintLayers(target, rect, layers, cache);
  }
  if (layers.Transparency >= kInvisible) return PutParentUnder(target, rect, cache, offset);
  const Owned<TBitmap> own = CreateBitmap24(rect.Width(), rect.Height());
  PaintLayers(*own, own->GetBounds(), layers, cache);
  PutParentUnder(target, rect, cache, offset);
  BlendBitmapRect(target, *own, Weight(layers.Transparency, false), rect.TopLeft(),
                  own->GetBounds());
}

const TsMaskData* ImageAt(const TsSkinManager& manager, int index) {
  return manager.ImageIndexValid(index) ? &manager.GetImages()[index] : nullptr;
}

bool LiesIn(const TRect& rect, const TBitmap& bitmap) {
  return rect.Left >= 0 && rect.Top >= 0 && rect.Right <= bitmap.GetWidth() &&
         rect.Bottom <= bitmap.GetHeight();
}

// Calls `tile(x, y)` for the tiles of a grid of `size` from the rectangle's corner: whole tiles
// while one fits before the edge, then the cut ones. A tile of no size draws nothing.
template <class Tile>
void ForEachTile(const TRect& rect, TSize size, Tile tile) {
  if (size.cx <= 0 || size.cy <= 0) return;
  for (int y = rect.Top; y < rect.Bottom; y += size.cy) {
    for (int x = rect.Left; x < rect.Right; x += size.cx) tile(x, y);
  }
}

void CopyFromMaster(HDC dc, const TRect& clip, int x, int y, const TsMaskData& image, HDC master) {
  const TRect tile = TRect::FromBounds({x, y}, image.MR.Size()).Intersection(clip);
  if (tile.IsEmpty()) return;
  ::BitBlt(dc, tile.Left, tile.Top, tile.Width(), tile.Height(), master,
           image.MR.Left + tile.Left - x, image.MR.Top + tile.Top - y, SRCCOPY);
}

}  // namespace

void PaintSectionBackground(int sectionIndex, std::wstring_view sectionName,
                            const TacParentCache& cache, int state, const TRect& rect,
                            TPoint offset, TBitmap& target, TsSkinManager* manager,
                            int patternIndex, int hotPatternIndex, TColor customColor) {
  manager = Usable(manager, sectionIndex);
  if (!manager || rect.IsEmpty()) return;
  const TsGeneralData& section = manager->GetSections()[sectionIndex];
  Layers layers = ValuesOf(section, state, customColor);
  const bool hot = state != 0;
  if (layers.ImagePercent > 0) {
    const int given = hot ? hotPatternIndex : patternIndex;
    const std::wstring_view name = hot ? L"HOTPATTERN" : L"PATTERN";
    const int index = given >= 0 ? given : manager->FindImage(sectionIndex, sectionName, name);
    if (const TsMaskData* image = ImageAt(*manager, index);
        image && (given < 0 || image->MaskType == 0)) {
      layers.Image = image;
    } else if (const int pattern = manager->FindPattern(sectionIndex, sectionName, name);
               pattern >= 0) {
      layers.Pattern = manager->GetPatterns()[pattern].Image.get();
    }
  }
  PaintOverParent(target, rect, layers, cache, offset);
  if (hot) return;
  for (const int index : {patternIndex, hotPatternIndex}) {
    const TsMaskData* image = ImageAt(*manager, index);
    if (!image || image->MaskType == 0) continue;
    if (image->DrawMode == kMaskedPatternMode) {
      TRect area = rect;
      DrawMaskedSkinImage(target, area, cache.Moved(offset), kMaskedPatternMode, *image);
    }
    break;
  }
}

void PaintSectionBackgroundByIndexes(int sectionIndex, int patternIndex, int hotPatternIndex,
                                     TsSkinManager* manager, TBitmap& target, TPoint offset,
                                     const TRect& rect, int state, const TacParentCache& cache) {
  manager = Usable(manager, sectionIndex);
  if (!manager || rect.IsEmpty()) return;
  Layers layers = ValuesOf(manager->GetSections()[sectionIndex], state, KeyColor);
  layers.ByIndexes = true;
  if (layers.ImagePercent > 0)
    layers.Image = ImageAt(*manager, state ? hotPatternIndex : patternIndex);
  PaintOverParent(target, rect, layers, cache, offset);
}

void PaintCornerImages(int sectionIndex, std::wstring_view sectionName, TsSkinManager& manager,
                       TBitmap& target, const TRect& rect, int state) {
  const TacParentCache itself = MakeParentCache(&target, 0, 0);
  const struct {
    std::wstring_view Name;
    bool Right;
    bool Bottom;
  } corners[] = {{L"IMGTOPLEFT", false, false},
                 {L"IMGTOPRIGHT", true, false},
                 {L"IMGBTMLEFT", false, true},
                 {L"IMGBTMRIGHT", true, true}};
  for (const auto& [name, right, bottom] : corners) {
    const TsMaskData* image = ImageAt(manager, manager.FindImage(sectionIndex, sectionName, name));
    if (!image || image->ImageCount <= 0 || image->MaskType + 1 <= 0) continue;
    // One state of the image's rectangle, as the glyph is cut from it; a picture of the image's
    // own is not taken as three states here.
    const TSize size(image->MR.Width() / image->ImageCount,
                     image->MR.Height() / (image->MaskType + 1));
    const TPoint at(right ? rect.Right - size.cx : rect.Left,
                    bottom ? rect.Bottom - size.cy : rect.Top);
    PaintStateGlyph(target, at, state, itself, *image, TacGlyphMode::kNormal);
  }
}

void PaintSection(int sectionIndex, std::wstring_view sectionName, const TacParentCache& cache,
                  int hotPatternIndex, int patternIndex, TsSkinManager* manager, TBitmap& target,
                  TPoint offset, const TRect& rect, int state, bool paintCenter) {
  manager = Usable(manager, sectionIndex);
  if (!manager || rect.IsEmpty() || target.IsEmpty() || !LiesIn(rect, target)) return;
  PaintSectionBackground(sectionIndex, sectionName, cache, state, rect, offset, target, manager,
                         patternIndex, hotPatternIndex);
  PaintCornerImages(sectionIndex, sectionName, *manager, target, rect, state);
  if (const TsMaskData* border =
          ImageAt(*manager, manager->FindImage(sectionIndex, sectionName, L"BORDERSMASK"))) {
    PaintNineGrid(target, rect, {.PaintCenter = paintCenter, .UseCache = true}, state, *border,
                  cache.Moved(offset));
  }
}

void PaintSectionPart(int sectionIndex, int borderIndex, int patternIndex, TsSkinManager* manager,
                      TBitmap& target, TPoint offset, const TRect& rect, int state,
                      bool paintCenter, const TacParentCache& cache, int hotPatternIndex) {
  manager = Usable(manager, sectionIndex);
  if (!manager || rect.IsEmpty() || !LiesIn(rect, target)) return;
  PaintSectionBackgroundByIndexes(sectionIndex, patternIndex, hotPatternIndex, manager, target,
                                  offset, rect, state, cache);
  if (const TsMaskData* border = ImageAt(*manager, borderIndex)) {
    PaintNineGrid(target, rect, {.PaintCenter = paintCenter, .UseCache = true}, state, *border,
                  cache.Moved(offset));
  }
}

void PaintSectionToDC(int sectionIndex, std::wstring_view sectionName, const TacParentCache& cache,
                      TsSkinManager* manager, HDC dc, TPoint offset, const TRect& rect, int state,
                      bool paintCenter) {
  manager = Usable(manager, sectionIndex);
  if (!manager || rect.Left < 0 || rect.Top < 0 || rect.Width() < 1 || rect.Height() < 1) return;
  const ScopedDCState saved(dc);
  const Owned<TBitmap> bitmap = CreateBitmap24(rect.Width(), rect.Height());
  PaintSection(sectionIndex, sectionName, cache, -1, -1, manager, *bitmap, offset,
               bitmap->GetBounds(), state, paintCenter);
  ::BitBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(),
           bitmap->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
}

bool GetWindowBackground(TacBackgroundInfo& info, HWND window, bool paintNow) {
  info.Kind = TacBackgroundKind::kNoAnswer;
  info.PaintNow = paintNow;
  SendSkinCommand(window, SKC_GET_BG_INFO, reinterpret_cast<LPARAM>(&info));
  return info.Kind != TacBackgroundKind::kNoAnswer;
}

bool GetParentBackground(TacBackgroundInfo& info, TControl& control, bool paintNow) {
  info.Kind = TacBackgroundKind::kNoAnswer;
  info.PaintNow = paintNow;
  const auto lParam = reinterpret_cast<LPARAM>(&info);
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  if (windowed && windowed->HandleAllocated()) {
    ::SendMessageW(windowed->GetHandle(), SkinCommandMessage, MakeSkinCommand(SKC_GET_BG_INFO),
                   lParam);
  } else {
    control.Perform(SkinCommandMessage, MakeSkinCommand(SKC_GET_BG_INFO), lParam);
  }
  if (info.Kind != TacBackgroundKind::kNoAnswer) return true;
  info.Kind = TacBackgroundKind::kColor;
  const LRESULT answer = control.Perform(SkinCommandMessage, MakeSkinCommand(SKC_GET_BG_COLOR), 0);
  info.Color = answer ? ToColor(static_cast<uint32_t>(answer)) : ResolveColor(control.GetColor());
  if (info.PaintNow && info.Bitmap && info.DC) FillRectOnDC(info.DC, info.Rect, info.Color);
  return false;
}

void BackgroundToParentCache(const TacBackgroundInfo& info, TacParentCache& cache) {
  if (info.Kind == TacBackgroundKind::kPicture) {
    cache = MakeParentCache(info.Bitmap, info.Offset.X, info.Offset.Y);
    return;
  }
  cache.Ready = false;
  cache.FillColor = ResolveColor(info.Color);
  cache.Bitmap = nullptr;
}

void MaskCornerRects(TAOR& rects, int targetWidth, const TsMaskData& image, bool bottom,
                     int targetTop) {
  if (!image.Manager || image.ImageCount <= 0 || image.MaskType + 1 <= 0) return;
  const ConstPixelView picture(image.Source());
  const int rows = bottom ? image.WB : image.WT;
  const int firstRow =
      image.MR.Top + (bottom ? image.MR.Height() / (image.MaskType + 1) - image.WB : 0);
  if (rows <= 0 || !picture.Contains(0, firstRow) ||
      !picture.Contains(0, int64_t{firstRow} + rows - 1)) {
    return;
  }
  const int stateWidth = image.MR.Width() / image.ImageCount;
  // Runs of key-colour pixels in the columns [from, to) of each row, moved by `shift`.
  const auto collect = [&](int from, int to, int shift) {
    for (int row = 0; row < rows; ++row) {
      const int y = targetTop + row;
      int start = -1;
      for (int column = from; column <= to; ++column) {
        const int x = image.MR.Left + column;
        const bool key = column < to && picture.Contains(x, firstRow + row) &&
                         HasColor(picture.At(x, firstRow + row), KeyColor);
        if (key && start < 0) start = column;
        if (!key && start >= 0) {
          rects.push_back({start + shift, y, column + shift, y + 1});
          start = -1;
        }
      }
    }
  };
  collect(0, image.WL, 0);
  collect(stateWidth - image.WR, stateWidth, targetWidth - stateWidth);
}

void FillRectOnDC(HDC dc, const TRect& rect, TColor color) {
  const ScopedDCState saved(dc);
  const UniqueBrush brush(::CreateSolidBrush(BitsOf(ResolveColor(color))));
  const RECT area = rect;
  ::FillRect(dc, &area, brush.get());
}

void FillBorderBand(HDC dc, const TRect& rect, int left, int top, int right, int bottom,
                    TColor color) {
  FillRectOnDC(dc, {rect.Left, rect.Top, rect.Right, rect.Top + top}, color);
  FillRectOnDC(dc, {rect.Left, rect.Top + top, rect.Left + left, rect.Bottom}, color);
  FillRectOnDC(dc, {rect.Left + left, rect.Bottom - bottom, rect.Right, rect.Bottom}, color);
  FillRectOnDC(dc, {rect.Right - right, rect.Top + top, rect.Right, rect.Bottom - bottom}, color);
}

void CopyBorderRing(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                    int sourceY, int border) {
  const int dx = sourceX - x;
  const int dy = sourceY - y;
  const auto copy = [&](int left, int top, int w, int h) {
    ::BitBlt(target, left, top, w, h, source, left + dx, top + dy, SRCCOPY);
  };
  copy(x, y, border, height);
  copy(x + border, y, width, border);
  copy(x + width - border, y + border, width, height);
  copy(x + border, y + height - border, width - border, height);
}

void ExcludeGraphicControls(HDC dc, const TWinControl& parent, int yOffset, int xOffset) {
  for (const TControl* child : parent.GetControls()) {
    if (!child->GetVisible() || !dynamic_cast<const TGraphicControl*>(child)) continue;
    const TRect bounds = child->GetBoundsRect().Moved(xOffset, yOffset);
    ::ExcludeClipRect(dc, bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
  }
}

void TileImage(TCanvas& canvas, const TRect& rect, const TGraphic* graphic) {
  if (!graphic || graphic->GetWidth() <= 0 || graphic->GetHeight() <= 0) return;
  const TSize size(graphic->GetWidth(), graphic->GetHeight());
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(graphic)) {
    HDC source = bitmap->GetCanvas().GetBareHandle();
    ForEachTile(rect, size, [&](int x, int y) {
      const TRect tile = TRect::FromBounds({x, y}, size).Intersection(rect);
      ::BitBlt(canvas.GetBareHandle(), tile.Left, tile.Top, tile.Width(), tile.Height(), source, 0,
               0, SRCCOPY);
    });
  } else if (dynamic_cast<const TJPEGImage*>(graphic)) {
    // The clip is the tiles' own; what is drawn on the canvas afterwards is not cut by it.
    const ScopedDCState saved(canvas.GetBareHandle());
    ::IntersectClipRect(canvas.GetBareHandle(), rect.Left, rect.Top, rect.Right, rect.Bottom);
    ForEachTile(rect, size, [&](int x, int y) { canvas.Draw(x, y, graphic); });
  }
  ::GdiFlush();
}

void DrawSkinImage(TCanvas& canvas, TRect& rect, const TGraphic* own, int mode,
                   const TsMaskData& image) {
  if (own && !own->IsEmpty()) {
    TileImage(canvas, rect, own);
    rect = kAllCovered;
    return;
  }
  if (!image.Manager || !image.Manager->GetMasterBitmap()) return;
  HDC dc = canvas.GetBareHandle();
  HDC master = image.Manager->GetMasterBitmap()->GetCanvas().GetBareHandle();
  const int width = image.MR.Width();
  const int height = image.MR.Height();
  const TSize size(width, height);
  const auto tile = [&](const TRect& area) {
    ForEachTile(area, size, [&](int x, int y) { CopyFromMaster(dc, area, x, y, image, master); });
  };
  const auto stretch = [&](const TRect& area) {
    ::SetStretchBltMode(dc, HALFTONE);
    ::StretchBlt(dc, area.Left, area.Top, area.Width(), area.Height(), master, image.MR.Left,
                 image.MR.Top, width, height, SRCCOPY);
  };
  const TRect r = rect;
  switch (mode) {
    case 0:
      tile(r);
      rect = kAllCovered;
      break;
    case 1:
      stretch(r);
      rect = kAllCovered;
      break;
    case 2:
      tile({r.Left, r.Top, r.Right, MinOf(r.Bottom, r.Top + height)});
      rect.Top += height;
      break;
    case 3:
      tile({r.Left, r.Top, MinOf(r.Right, r.Left + width), r.Bottom});
      rect.Left += width;
      break;
    case 4:
      stretch({r.Left, r.Top, r.Right, r.Top + height});
      rect.Top += height;
      break;
    case 5:
      stretch({r.Left, r.Top, r.Left + width, r.Bottom});
      rect.Left += width;
      break;
    case 6:
      tile({r.Left, MaxOf(r.Top, r.Bottom - height), r.Right, r.Bottom});
      rect.Bottom -= height;
      break;
    case 7:
      tile(r);
      rect.Right -= width;
      break;
    case kMaskedPatternMode:
      if (width <= 0 || height <= 0) break;
      for (int y = r.Top; y < r.Bottom - height; y += height) {
        int x = r.Left;
        for (; x < r.Right - width; x += width) CopyFromMaster(dc, r, x, y, image, master);
        CopyFromMaster(dc, {r.Left, y, r.Right, y + height}, x, y, image, master);
      }
      rect = kAllCovered;
      break;
    default:
      tile(r);
      rect = {r.Right - width, r.Top, r.Right, r.Bottom};
      break;
  }
  ::GdiFlush();
}

void DrawMaskedSkinImage(TBitmap& target, TRect& rect, const TacParentCache& cache, int mode,
                         const TsMaskData& image) {
  if (!image.Manager || image.ImageCount <= 0 || (mode != 0 && mode != kMaskedPatternMode)) return;
  const int width = image.MR.Width() / image.ImageCount;
  const int height = image.MR.Height() / 2;
  if (width <= 0 || height <= 0) return;
  const TRect r = rect;
  rect = kAllCovered;
  const TRect source = TRect::FromBounds(image.MR.TopLeft(), {width, height});
  int x = r.Left;
  int bottom = r.Top;  // Below the last row of tiles.
  const auto column = [&](int left, int columnWidth) {
    int y = r.Top;
    for (; y < r.Bottom - height; y += height) {
      CopyMaskedPiece({left, y, left + columnWidth, y + height}, source, target, image, cache);
    }
    bottom = y;
  };
  for (; x < r.Right - width; x += width) column(x, width);
  if (mode == 0) return column(x, r.Right - x);
  // The parent's picture at the same places.
  const auto showParent = [&](const TRect& area) {
    PutParentUnder(target, area, cache, area.TopLeft());
  };
  showParent({r.Left, bottom, r.Right, r.Bottom});
  showParent({x, r.Top, r.Right, r.Bottom});
}

}  // namespace trovana::skin
