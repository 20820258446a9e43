#include "trovana/ui/editors-extra/progress/progress_glass.h"

#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"

namespace trovana::ui {
namespace {

constexpr int kHighlightThickness = 6;

// Lets one routine draw both orientations: in its coordinates x runs along the bar and y across.
class BarCanvas {
 public:
  BarCanvas(TcxCanvas& canvas, bool vertical) : FCanvas(canvas), FVertical(vertical) {}

  // From the canvas's coordinates to these, and back.
  TRect Turn(const TRect& rect) const {
    return FVertical ? TRect(rect.Top, rect.Left, rect.Bottom, rect.Right) : rect;
  }

  void Fill(const TRect& rect, TColor color) const {
    dxFillRectWithColor(FCanvas.GetBareHandle(), Turn(rect), color);
  }
  void ShadeAlong(const TRect& rect, TColor from, TColor to) const {
    dxGradientFillRect(FCanvas.GetBareHandle(), Turn(rect), from, !FVertical, to);
  }
  void ShadeAcross(const TRect& rect, TColor from, TColor to) const {
    dxGradientFillRect(FCanvas.GetBareHandle(), Turn(rect), from, FVertical, to);
  }

  // Nothing for a pixel that is clipped away.
  std::optional<TColor> PixelAt(int x, int y) const {
    if (FVertical) std::swap(x, y);
    const COLORREF pixel = ::GetPixel(FCanvas.GetBareHandle(), x, y);
    if (pixel == CLR_INVALID) return std::nullopt;
    return TColor(pixel);
  }

 private:
  TcxCanvas& FCanvas;
  const bool FVertical;
};

}  // namespace

void DrawGlass(TcxCanvas& canvas, const TRect& rect, bool vertical, TColor color,
               GlassProfile profile) {
  const BarCanvas bar(canvas, vertical);
  const TRect all = bar.Turn(rect);
  if (all.IsEmpty()) return;

  const bool isBar = profile == GlassProfile::kBar;
  int edge = isBar ? 4 : 1;
  int fade = isBar ? 20 : 8;
  const int roomWanted = 3 * (edge + fade);
  if ((isBar || vertical) && all.Width() < roomWanted) {
    edge = edge * all.Width() / roomWanted;
    fade = fade * all.Width() / roomWanted;
  }

  const TColor dim = dxScaleColor(color, 90);
  const TColor dark = dxScaleColor(color, 80);
  const auto shade = [&](int left, int width, TColor from, TColor to) {
    bar.ShadeAlong({left, all.Top, left + width, all.Bottom}, from, to);
  };
  bar.Fill(all, color);
  shade(all.Left, edge, dim, dark);
  shade(all.Right - edge, edge, dark, dim);
  shade(all.Left + edge, fade, dark, color);
  shade(all.Right - edge - fade, fade, color, dark);
  bar.ShadeAcross({all.Left, all.Top, all.Right, all.Top + kHighlightThickness},
                  dxLightenColor(color, 40), dxLightenColor(color, 80));
}

void DrawGlare(TcxCanvas& canvas, const TRect& filled, const TRect& block, bool vertical) {
  constexpr int kBrightest = 60;
  constexpr int kUnchanged = 100;
  constexpr int kCoreHalfWidth = 5;

  const BarCanvas bar(canvas, vertical);
  const TRect glare = bar.Turn(block);
  const int half = glare.Width() / 2;
  const int coreLeft = glare.Left + half - kCoreHalfWidth;
  const int coreRight = glare.Left + half + kCoreHalfWidth;

  // The highlight's rows take their colours from where the bar starts.
  const int barStart = vertical ? filled.Bottom - 2 : filled.Left + 1;
  const int bodyTop = glare.Top + kHighlightThickness;
  for (int y = glare.Top; y < bodyTop; ++y) {
    const std::optional<TColor> base = bar.PixelAt(barStart, y);
    if (!base) continue;
    const TColor bright = dxLightenColor(*base, kBrightest);
    bar.ShadeAlong({glare.Left - half, y, coreLeft, y + 1}, *base, bright);
    bar.Fill({coreLeft, y, coreRight, y + 1}, bright);
    bar.ShadeAlong({coreRight, y, glare.Right + half, y + 1}, bright, *base);
  }

  const int fade = std::max(half - kCoreHalfWidth, 1);
  for (int x = glare.Left; x < glare.Right; ++x) {
    const std::optional<TColor> base = bar.PixelAt(x, bodyTop);
    if (!base) continue;
    const int fromCore = std::max({coreLeft - x, x - coreRight, 0});
    bar.Fill({x, bodyTop, x + 1, glare.Bottom},
             dxLightenColor(*base, kBrightest + fromCore * (kUnchanged - kBrightest) / fade));
  }
}

}  // namespace trovana::ui
