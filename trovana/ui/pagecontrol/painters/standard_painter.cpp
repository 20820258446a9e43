#include "trovana/ui/pagecontrol/painters/standard_painter.h"

#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/parent_background.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxPCStandardPainter)

namespace {

// By standard style kind: tabs, buttons, flat buttons; each for a tab that is not pressed and one
// that is.
struct KindMetrics {
  TRect ImageOffsets[2];
  TRect TextOffsets[2];
  TcxPCDistance TextDistances[2];
  TcxPCDistance CutTextDistances[2];
  TcxPCDistance TabsDistance;
  int MinTabNormalHeight;
};

constexpr KindMetrics kKindMetrics[] = {
    {{{6, 1, 0, 0}, {8, 1, 0, 3}},
     {{5, 1, 5, -1}, {5, 1, 5, 2}},
     {{2, 2}, {4, 4}},
     {{2, 2}, {4, 4}},
     {0, 0},
     18},
    {{{6, -1, 0, 1}, {7, -1, 0, 1}},
     {{6, 0, 4, 1}, {6, 0, 4, 1}},
     {{3, 3}, {3, 3}},
     {{3, 3}, {3, 3}},
     {3, 3},
     20},
    {{{6, -1, 0, 1}, {7, -1, 0, 1}},
     {{6, 0, 4, 1}, {6, 0, 4, 1}},
     {{2, 2}, {4, 2}},
     {{2, 2}, {3, 2}},
     {10, 3},
     20},
};

const KindMetrics& MetricsOf(TcxPCStandardStyle kind) {
  return kKindMetrics[static_cast<int>(kind)];
}

TColor gLightBtnFaceColor = clBtnFace;

}  // namespace

TColor cxPCLightBtnFaceColor() { return gLightBtnFaceColor; }

void UpdateLightBtnFaceColor() {
  constexpr int kLift = 20;
  const COLORREF face = ColorToRGB(clBtnFace);
  const auto lift = [](int channel) { return std::min(channel + kLift, 255); };
  gLightBtnFaceColor =
      ToColor(RGB(lift(GetRValue(face)), lift(GetGValue(face)), lift(GetBValue(face))));
}

TColor LightenColor(TColor color, int percent) {
  const COLORREF rgb = ColorToRGB(color);
  const double red = GetRValue(rgb);
  const double green = GetGValue(rgb);
  const double blue = GetBValue(rgb);
  const double high = std::max({red, green, blue});
  const double low = std::min({red, green, blue});
  double brightness = high * 100 / 255;
  const double saturation = high == 0 ? 0 : 100 - low * 100 / high;
  double hue = 0;
  if (saturation != 0) {
    if (red == high) {
      hue = 60 * (green - blue) / (high - low);
    } else if (green == high) {
      hue = 60 * (blue - red) / (high - low) + 120;
    } else {
      hue = 60 * (red - green) / (high - low) + 240;
    }
    if (hue < 0) hue += 360;
  }
  brightness = std::min(brightness * (100 + percent) / 100, 100.0);
  if (brightness == 0) return ToColor(RGB(0, 0, 0));
  const double hi = brightness * 255 / 100;
  const double lo = hi * (100 - saturation) / 100;
  const double d = hi - lo;
  double r = hi;
  double g = lo;
  double b = lo;
  if (hue <= 60) {
    r = hi, g = lo + d * hue / 60, b = lo;
  } else if (hue <= 120) {
    r = hi - d * (hue - 60) / 60, g = hi, b = lo;
  } else if (hue <= 180) {
    r = lo, g = hi, b = lo + d * (hue - 120) / 60;
  } else if (hue <= 240) {
    r = lo, g = hi - d * (hue - 180) / 60, b = hi;
  } else if (hue <= 300) {
    r = lo + d * (hue - 240) / 60, g = lo, b = hi;
  } else {
    r = hi, g = lo, b = hi - d * (hue - 300) / 60;
  }
  return ToColor(RGB(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
}

// Measures.

TRect TcxPCStandardPainter::GetTabImageOffsets(int index) const {
  return MetricsOf(Kind()).ImageOffsets[IsTabPressed(index)];
}

TRect TcxPCStandardPainter::GetTabTextOffsets(int index) const {
  return MetricsOf(Kind()).TextOffsets[IsTabPressed(index)];
}

TcxPCDistance TcxPCStandardPainter::GetTextDistances(int index) const {
  return MetricsOf(Kind()).TextDistances[index >= 0 && IsTabPressed(index)];
}

TcxPCDistance TcxPCStandardPainter::GetCutTextDistances(int index) const {
  return MetricsOf(Kind()).CutTextDistances[index >= 0 && IsTabPressed(index)];
}

TcxPCDistance TcxPCStandardPainter::GetTabsDistance() const {
  return MetricsOf(Kind()).TabsDistance;
}

int TcxPCStandardPainter::GetMinTabNormalHeight() const {
  return MetricsOf(Kind()).MinTabNormalHeight;
}

int TcxPCStandardPainter::GetTabImageAreaWidth(int index) const {
  constexpr int kNoImageWidth = 12;
  constexpr int kImageRoom = 18;
  if (!HasImages() || (index != -1 && !TabHasImage(index) && !Control().GetRotate())) {
    return kNoImageWidth;
  }
  return GetImageSize().cx + 2 * Control().GetImageBorder() + kImageRoom;
}

int TcxPCStandardPainter::GetMinTabNormalWidth(int index) const {
  return std::max(GetTabImageAreaWidth(index), GetMinTabWidth());
}

int TcxPCStandardPainter::GetMinContentHeight() const {
  constexpr int kImageRoom = 6;
  constexpr int kCaptionRoom = 8;
  const int image =
      HasImages() ? GetImageSize().cy + 2 * Control().GetImageBorder() + kImageRoom : 0;
  return std::max(image, GetMaxCaptionHeight() + kCaptionRoom);
}

int TcxPCStandardPainter::CalculateTabNormalWidth(TcxTab& tab) const {
  if (Control().GetTabWidth() > 0) return Control().GetTabWidth();
  const int index = tab.GetVisibleIndex();
  return std::max(GetTabImageAreaWidth(index) + GetCaptionWidth(tab), GetMinTabNormalWidth(index));
}

int TcxPCStandardPainter::CalculateTabNormalHeight() const {
  int height = std::max(GetMinContentHeight(), GetMinTabNormalHeight());
  const int image = GetImageSize().cy;
  if (Control().GetRotate() && image > 0 && (height - image) % 2 != 0) ++height;
  return std::max(height, static_cast<int>(Control().GetTabHeight()));
}

TcxPCTabsArea TcxPCStandardPainter::CalculateTabsArea(TcxPCNavigatorButtons buttons) {
  const TcxCustomTabControl& control = Control();
  const int region = GetButtonsRegionWidth(buttons);
  const TRect container = control.IsTabsOnlyContainer() ? GetTabsContainerOffsets() : TRect();
  TRect extended = Info().GetBounds().Inset(GetTabsAreaExtension());
  if (buttons.IsEmpty()) {
    extended = ReduceTabRect(extended, container, Side());
  } else {
    const TRect turned = RotateTabMargins(container, Side());
    extended = ReduceTabRect(extended, {0, container.Top, 0, 0}, Side());
    const bool atEnd = Info().IsNavigatorAtEnd();
    if (IsVertical()) {
      extended.Top += atEnd ? turned.Top : region;
      extended.Bottom -= atEnd ? region : turned.Bottom;
    } else {
      extended.Left += atEnd ? turned.Left : region;
      extended.Right -= atEnd ? region : turned.Right;
    }
  }
  TcxPCTabsArea area;
  area.ExtendedRect = extended;
  area.NormalRect = extended;
  area.RowWidth = IsVertical() ? extended.Height() : extended.Width();
  area.MinDistanceBetweenAreas = GetTabsDistance().Second;
  CalculateButtonPositions(buttons);
  return area;
}

void TcxPCStandardPainter::SetTabImageAndTextRects(int index, const TRect& image,
                                                   const TRect& text) {
  FContent.ImageRect = image;
  FContent.TextRect = text;
}

// Painting.

void TcxPCStandardPainter::Paint() {
  PaintControl();
  FillControlBackground();
}

void TcxPCStandardPainter::FillControlBackground() {
  TcxCustomTabControl& control = Control();
  if (IsNativePainting() && control.GetParentBackground()) {
    cxDrawThemeParentBackground(control, Canvas(), Info().GetBounds());
  } else {
    Canvas().FillRectByColor(Info().GetBounds(), GetControlColor());
  }
}

void TcxPCStandardPainter::PaintTabs() {
  const TcxPCIndexRange range = Control().GetShownTabRange();
  for (int i = std::max(range.First, 0); i <= range.Last; ++i) PaintTab(i);
}

void TcxPCStandardPainter::PaintTab(int index) {
  TcxTab& tab = Tab(index);
  const TcxRegion region = GetTabClipRegion(index);
  bool drawnByHandler = false;
  {
    const ScopedClipRegion clip(Canvas());
    Canvas().SetClipRegion(region, GetTabClipOperation(index));
    drawnByHandler = IsOwnerDrawing() && DoDrawTab(index);
    if (!drawnByHandler) {
      const ScopeExit release([&tab] { tab.PaintBitmap.reset(); });
      tab.PaintBitmap = cxCreateBitmap(1, 1, pf32bit);
      if (IsNativePainting()) DrawNativeTab(tab, index);
      DrawTabImageAndText(tab, index);
      DrawTabBody(tab, index);
    }
  }
  if (drawnByHandler || !IsTabBackgroundShared(index)) {
    DoAfterPaintTab(index);
    Canvas().SetClipRegion(region, roSubtract);
  } else {
    ExcludeTabContent(index);
  }
}

void TcxPCStandardPainter::TabChanged(int index, TcxTabChange change) {
  if (Info().IsTextVertical()) Tab(index).VerticalTextBitmap.reset();
  InvalidateTab(index);
}

void TcxPCStandardPainter::DrawFrame() {
  const int size = GetMinFrameSize();
  DrawFrameBorder(WithMinimumSize(GetPageFrameRect(), {size, size}));
}

void TcxPCStandardPainter::DrawFrameBorder(const TRect& rect) {
  Canvas().DrawComplexFrame(rect, clBtnHighlight, cl3DDkShadow);
  Canvas().DrawComplexFrame(rect.Inflated(-1, -1), cl3DLight, clBtnShadow);
}

void TcxPCStandardPainter::DrawTabFocusRect(int index, const TRect& rect) {
  const TRect visible = Tab(index).GetVisibleRect();
  if (visible.IsEmpty()) return;
  if (!Tab(index).IsEnabled() || !IsMain(index) || !Control().Focused()) return;
  const ScopedClipRegion clip(Canvas(), visible);
  Canvas().GetFont().SetColor(clBtnText);
  Canvas().SetBrushColor(GetTabBodyColor(index));
  Canvas().DrawFocusRect(rect.Inflated(-1, -1));
}

}  // namespace trovana::ui
