#include "trovana/ui/foundation/drawing/canvas.h"

#include <algorithm>

#include "trovana/platform/core/assert.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"

namespace trovana::ui {
namespace {

constexpr TRect kUnclipped{0, 0, 30000, 30000};
constexpr int kTenthsPerDegree = 10;

TPoint DeviceOrigin(HDC dc) {
  POINT origin{};
  ::LPtoDP(dc, &origin, 1);
  return origin;
}

// Null when nothing is clipped.
UniqueRegion CopyClip(HDC dc) {
  UniqueRegion clip(GdiCheck(::CreateRectRgn(0, 0, 0, 0)));
  if (::GetClipRgn(dc, clip.get()) != 1) clip.reset();
  return clip;
}

TRect SideOf(TRect rect, TcxBorder side, int width) {
  switch (side) {
    case bLeft:
      rect.Right = std::min(rect.Right, rect.Left + width);
      break;
    case bTop:
      rect.Bottom = std::min(rect.Bottom, rect.Top + width);
      break;
    case bRight:
      rect.Left = std::max(rect.Left, rect.Right - width);
      break;
    case bBottom:
      rect.Top = std::max(rect.Top, rect.Bottom - width);
      break;
  }
  return rect;
}

void Tile(HDC dc, const TRect& rect, const TBitmap& bitmap) {
  const TSize tile = bitmap.GetSize();
  for (int y = rect.Top; y < rect.Bottom; y += tile.cy) {
    for (int x = rect.Left; x < rect.Right; x += tile.cx) {
      cxDrawBitmapToDC(
          dc, bitmap,
          {x, y, std::min(x + tile.cx, rect.Right), std::min(y + tile.cy, rect.Bottom)});
    }
  }
}

}  // namespace

struct TcxCanvas::SavedTools {
  Owned<TFont> Font = New<TFont>();
  Owned<TPen> Pen = New<TPen>();
  Owned<TBrush> Brush = New<TBrush>();
};

TcxCanvas::TcxCanvas(TCanvas* canvas) : FCanvas(canvas) {}

TcxCanvas::TcxCanvas(HDC dc) : FOwnCanvas(New<TCanvas>()), FCanvas(FOwnCanvas.get()) {
  FCanvas->SetHandle(dc);
}

TcxCanvas::~TcxCanvas() {
  while (!FSavedDCs.empty()) RestoreDC();
  if (FOwnCanvas) FOwnCanvas->SetHandle(nullptr);
}

void TcxCanvas::SetFontAngle(int degrees) { GetFont().SetOrientation(degrees * kTenthsPerDegree); }

TcxPaintParams TcxCanvas::GetParams() const {
  return {.Color = GetBrush().GetColor(), .Font = &GetFont(), .TextColor = GetFont().GetColor()};
}

void TcxCanvas::SetParams(const TcxPaintParams& params) {
  UseColor(params.Color);
  if (params.Font) SetFont(*params.Font);
  if (params.TextColor != clDefault) GetFont().SetColor(params.TextColor);
}

TPoint TcxCanvas::GetWindowOrg() const {
  POINT origin{};
  ::GetWindowOrgEx(GetBareHandle(), &origin);
  return origin;
}

void TcxCanvas::SetWindowOrg(const TPoint& origin) {
  ::SetWindowOrgEx(GetBareHandle(), origin.X, origin.Y, nullptr);
}

void TcxCanvas::SaveDC() { FSavedDCs.push_back(std::make_unique<ScopedCanvasState>(*FCanvas)); }

void TcxCanvas::RestoreDC() {
  TROVANA_ASSERT(!FSavedDCs.empty());
  FSavedDCs.pop_back();
}

void TcxCanvas::SaveState() {
  auto tools = std::make_unique<SavedTools>();
  tools->Font->Assign(&GetFont());
  tools->Pen->Assign(&GetPen());
  tools->Brush->Assign(&GetBrush());
  SaveDC();
  FSavedTools.push_back(std::move(tools));
}

void TcxCanvas::RestoreState() {
  TROVANA_ASSERT(!FSavedTools.empty());
  RestoreDC();
  const SavedTools& tools = *FSavedTools.back();
  FCanvas->SetFont(*tools.Font);
  FCanvas->SetPen(*tools.Pen);
  FCanvas->SetBrush(*tools.Brush);
  FSavedTools.pop_back();
}

void TcxCanvas::SaveClipRegion() { FSavedClips.push_back(CopyClip(GetBareHandle())); }

void TcxCanvas::RestoreClipRegion() {
  TROVANA_ASSERT(!FSavedClips.empty());
  ::SelectClipRgn(GetBareHandle(), FSavedClips.back().get());
  FSavedClips.pop_back();
}

TcxRegion TcxCanvas::GetClipRegion(bool relativeToOrigin) const {
  const HDC dc = GetBareHandle();
  UniqueRegion clip = CopyClip(dc);
  TcxRegion region =
      clip ? TcxRegion::CreateFromHandle(clip.release()) : TcxRegion::CreateFromRect(kUnclipped);
  if (relativeToOrigin) {
    const TPoint origin = DeviceOrigin(dc);
    region.Offset(-origin.X, -origin.Y);
  }
  return region;
}

void TcxCanvas::SetClipRegion(const TcxRegion& region, TcxRegionOperation operation,
                              bool relativeToOrigin) {
  const HDC dc = GetBareHandle();
  TcxRegion placed = region;
  if (relativeToOrigin) {
    const TPoint origin = DeviceOrigin(dc);
    placed.Offset(origin.X, origin.Y);
  }
  ::ExtSelectClipRgn(dc, placed.GetHandle(), cxRegionCombineMode(operation));
}

void TcxCanvas::ExcludeClipRect(const TRect& rect) {
  if (rect.IsEmpty()) return;
  ::ExcludeClipRect(GetBareHandle(), rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void TcxCanvas::IntersectClipRect(const TRect& rect) {
  const TRect limit = rect.IsEmpty() ? TRect{} : rect;
  ::IntersectClipRect(GetBareHandle(), limit.Left, limit.Top, limit.Right, limit.Bottom);
}

bool TcxCanvas::RectVisible(const TRect& rect) const {
  return !rect.IsEmpty() && ::RectVisible(GetBareHandle(), rect.Native());
}

bool TcxCanvas::UseColor(TColor color) {
  if (color == clNone) return false;
  if (color != clDefault) SetBrushColor(color);
  return true;
}

void TcxCanvas::FillRect(const TRect& rect, const TBitmap* bitmap, bool exclude) {
  if (rect.IsEmpty()) return;
  if (cxIsBitmapAssigned(bitmap)) {
    Tile(GetBareHandle(), rect, *bitmap);
  } else {
    FCanvas->FillRect(rect);
  }
  if (exclude) ExcludeClipRect(rect);
}

void TcxCanvas::FillRectByColor(const TRect& rect, TColor color) {
  if (UseColor(color)) FillRect(rect);
}

void TcxCanvas::FrameRect(const TRect& rect, TColor color, int lineWidth, TcxBorders sides,
                          bool exclude) {
  if (rect.IsEmpty() || !UseColor(color)) return;
  for (TcxBorder side : sides) FillRect(SideOf(rect, side, lineWidth), nullptr, exclude);
}

void TcxCanvas::FrameRegion(const TcxRegion& region, TColor fillColor, int frameWidth,
                            int frameHeight, TColor frameColor) {
  if (UseColor(fillColor)) ::FillRgn(GetBareHandle(), region.GetHandle(), GetBrush().GetHandle());
  if (UseColor(frameColor)) {
    ::FrameRgn(GetBareHandle(), region.GetHandle(), GetBrush().GetHandle(), frameWidth,
               frameHeight);
  }
}

void TcxCanvas::DrawComplexFrame(const TRect& rect, TColor leftTop, TColor rightBottom,
                                 TcxBorders sides, int width) {
  const HDC dc = GetBareHandle();
  for (int ring = 0; ring < width; ++ring) {
    const TRect outline = cxInsideBorders(rect, sides, ring);
    for (TcxBorder side : sides) {
      const bool lit = side == bLeft || side == bTop;
      dxFillRectWithColor(dc, SideOf(outline, side, 1), lit ? leftTop : rightBottom);
    }
  }
}

void TcxCanvas::DrawEdge(const TRect& rect, bool sunken, bool outer, TcxBorders sides) {
  if (sunken) {
    DrawComplexFrame(rect, outer ? clBtnShadow : cl3DDkShadow, outer ? clBtnHighlight : cl3DLight,
                     sides);
  } else {
    DrawComplexFrame(rect, outer ? cl3DLight : clBtnHighlight, outer ? cl3DDkShadow : clBtnShadow,
                     sides);
  }
}

void TcxCanvas::DrawFocusRect(const TRect& rect) {
  if (rect.IsEmpty()) return;
  // The dots are made of these two colours, which must be the same when they are removed.
  const HDC dc = GetBareHandle();
  const COLORREF textColor = ::SetTextColor(dc, ColorToRGB(clBlack));
  const COLORREF backColor = ::SetBkColor(dc, ColorToRGB(clWhite));
  ::DrawFocusRect(dc, rect.Native());
  ::SetBkColor(dc, backColor);
  ::SetTextColor(dc, textColor);
}

void TcxCanvas::DrawThickFocusRect(const TRect& rect, int width) {
  for (int ring = 0; ring < width; ++ring) DrawFocusRect(rect.Inflated(-ring, -ring));
}

void TcxCanvas::InvertRect(const TRect& rect) {
  if (!rect.IsEmpty()) ::InvertRect(GetBareHandle(), rect.Native());
}

void TcxCanvas::DrawGlyph(int x, int y, const TBitmap& glyph, bool enabled, TColor background) {
  const TRect bounds = glyph.GetBounds().Moved(x, y);
  FillRectByColor(bounds, background);
  cxDrawImage(GetBareHandle(), bounds, bounds, &glyph, nullptr, 0, enabled);
}

TcxScreenCanvas& cxScreenCanvas() {
  static TcxScreenCanvas canvas;
  return canvas;
}

}  // namespace trovana::ui
