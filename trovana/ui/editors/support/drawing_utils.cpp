#include "trovana/ui/editors/support/drawing_utils.h"

#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/editors/support/solid_brushes.h"
#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"
#include "trovana/ui/foundation/painters/themed_painter.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

constexpr std::pair<TcxTextOutFlag, TcxDrawTextFlag> kTextFlagPairs[] = {
    {cxtoCenterHorz, cxAlignHCenter}, {cxtoRight, cxAlignRight},
    {cxtoCenterVert, cxAlignVCenter}, {cxtoBottom, cxAlignBottom},
    {cxtoSingleLine, cxSingleLine},   {cxtoWordBreak, cxWordBreak}};

bool IsSideways(TcxArrowDirection direction) { return direction == adLeft || direction == adRight; }

// Runs `draw` with the device context and the rectangle that a picture is to go to.
template <class Draw>
void DrawOverBackground(TCanvas& canvas, const TRect& bounds, TColor color, TBitmap* background,
                        Draw draw) {
  if (background) {
    draw(background->GetCanvas().GetBareHandle(), bounds.MovedTo({}));
    return canvas.Draw(bounds.Left, bounds.Top, background);
  }
  dxFillRectWithColor(canvas.GetBareHandle(), bounds, color);
  draw(canvas.GetBareHandle(), bounds);
}

}  // namespace

TSize CalculateArrowSize(TSize contentSize, TcxArrowDirection direction) {
  const int base = ((std::min(contentSize.cx, contentSize.cy) - 1) / 2) | 1;
  const int depth = base / 2 + 1;
  return IsSideways(direction) ? TSize(depth, base) : TSize(base, depth);
}

void PaintArrowGlyph(TcxCanvas& canvas, int arrowSize, const TRect& content, TColor color,
                     bool offsetContent, bool doubleArrow, TcxArrowDirection direction) {
  const int base = 2 * arrowSize - 1;
  const int depth = doubleArrow ? 2 * arrowSize : arrowSize;
  const bool sideways = IsSideways(direction);
  TRect box = content.Centered(sideways ? TSize(depth, base) : TSize(base, depth));
  if (offsetContent) box.Offset(1, 1);
  const bool tipFirst = direction == adUp || direction == adLeft;
  for (int row = 0; row < depth; ++row) {
    const int inset = tipFirst ? arrowSize - 1 - row % arrowSize : row % arrowSize;
    const int length = base - 2 * inset;
    FillRectSolid(canvas,
                  sideways ? TRect::FromBounds(box.Left + row, box.Top + inset, 1, length)
                           : TRect::FromBounds(box.Left + inset, box.Top + row, length, 1),
                  color);
  }
}

void DrawButtonEdges(TcxCanvas& canvas, TRect& rect, TcxBorders borders, TColor color) {
  canvas.DrawComplexFrame(rect, color, color, borders);
  rect = cxInsideBorders(rect, borders, 1);
}

void DrawPolyLineSegments(TcxCanvas& canvas, std::span<const TPoint> points, bool asRectangles,
                          TColor color) {
  if (points.empty()) return;
  if (!asRectangles) {
    canvas.GetPen().SetColor(color);
    canvas.Polyline(points);
    return canvas.SetPixel(points.back().X, points.back().Y, color);
  }
  const auto pixel = [](TPoint point) { return TRect::FromBounds(point, {1, 1}); };
  TPoint previous = points.front();
  for (TPoint point : points) {
    FillRectSolid(canvas, pixel(std::exchange(previous, point)).Union(pixel(point)), color);
  }
}

void DrawBitmapGlyph(TCanvas& canvas, int x, int y, const TBitmap& glyph, TColor backgroundColor,
                     bool enabled, TBitmap* backgroundBitmap) {
  DrawOverBackground(canvas, glyph.GetBounds().Moved(x, y), backgroundColor, backgroundBitmap,
                     [&](HDC dc, const TRect& place) {
                       cxDrawImage(dc, place, place, &glyph, nullptr, 0, enabled);
                     });
}

void DrawCanvasGlyph(TcxCanvas& canvas, int x, int y, const TBitmap& glyph, TColor backgroundColor,
                     bool enabled, TBitmap* backgroundBitmap) {
  DrawBitmapGlyph(canvas.GetCanvas(), x, y, glyph, backgroundColor, enabled, backgroundBitmap);
}

void DrawImageListImage(TcxCanvas& canvas, TCustomImageList& images, int imageIndex,
                        TBitmap* backgroundBitmap, bool enabled, TColor backgroundColor,
                        const TRect& rect) {
  const TRect bounds = TRect::FromBounds(rect.TopLeft(), {images.GetWidth(), images.GetHeight()});
  DrawOverBackground(canvas.GetCanvas(), bounds, backgroundColor, backgroundBitmap,
                     [&](HDC dc, const TRect& place) {
                       cxDrawImage(dc, place, place, nullptr, &images, imageIndex, enabled);
                     });
}

bool IsGlyphAssigned(const TBitmap* glyph) { return cxIsBitmapAssigned(glyph); }

bool IsImageListAssigned(const TCustomImageList* images) {
  return images && images->GetWidth() > 0 && images->GetHeight() > 0;
}

const TcxCustomLookAndFeelPainter& GetLookAndFeelPainterClass(bool nativeStyle,
                                                              TcxLookAndFeelKind kind) {
  if (nativeStyle && dxThemeAvailableFor(totButton)) return TcxWinXPLookAndFeelPainter::Instance();
  return cxPainterOfKind(kind);
}

TColor GetHotLightColor() { return ResolveColor(SystemColor(COLOR_HOTLIGHT)); }

TColor GetEditHotBorderColor(bool office11Style) {
  return office11Style ? Office11SchemeBorderColor() : clHighlight;
}

TColor GetEditButtonHighlightColor(bool pressed, bool office11Style) {
  return cxPainterOfKind(office11Style ? lfOffice11 : lfUltraFlat)
      .ButtonColor(pressed ? cxbsPressed : cxbsHot);
}

TcxDrawTextFlags ConvertTextOutToDrawTextFlags(TcxTextOutFlags flags) {
  TcxDrawTextFlags result;
  for (const auto& [layoutFlag, drawFlag] : kTextFlagPairs) {
    result.Put(drawFlag, flags.Contains(layoutFlag));
  }
  return result;
}

TcxTextOutFlags ConvertDrawTextToTextOutFlags(TcxDrawTextFlags flags) {
  TcxTextOutFlags result;
  for (const auto& [layoutFlag, drawFlag] : kTextFlagPairs) {
    result.Put(layoutFlag, flags.Contains(drawFlag));
  }
  return result;
}

void SetCanvasFontFromLogFont(TcxCanvas& canvas, const LOGFONTW& logFont) {
  canvas.GetFont().SetLogFont(logFont);
}

bool GetCanvasLogFont(TcxCanvas& canvas, LOGFONTW& logFont) {
  logFont = canvas.GetFont().GetLogFont();
  return true;
}

}  // namespace trovana::ui
