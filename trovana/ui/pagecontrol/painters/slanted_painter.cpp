#include "trovana/ui/pagecontrol/painters/slanted_painter.h"

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxPCSlantedPainter)
TROVANA_DEFINE_CLASS(TcxPCOneNotePainter)

namespace {

using enum TcxPCSlantedPainter::TLinePosition;
using TLinePosition = TcxPCSlantedPainter::TLinePosition;

constexpr int kCutCorner = 6;

int SlantCount(TcxTabSlantPositions positions) {
  return (positions.Contains(spLeft) ? 1 : 0) + (positions.Contains(spRight) ? 1 : 0);
}

TLinePosition TurnPosition(TLinePosition position, TcxTabPosition side) {
  switch (side) {
    case tpBottom:
      if (position == lpLT) return lpLB;
      if (position == lpT) return lpB;
      if (position == lpRT) return lpRB;
      return position;
    case tpLeft:
      if (position == lpL) return lpB;
      if (position == lpLT) return lpLB;
      if (position == lpT) return lpL;
      if (position == lpRT) return lpLT;
      if (position == lpR) return lpT;
      return position;
    case tpRight:
      if (position == lpL) return lpB;
      if (position == lpLT) return lpRB;
      if (position == lpT) return lpR;
      if (position == lpR) return lpT;
      return position;
    default:
      return position;
  }
}

// One pixel in the direction that a segment on that position runs.
TPoint StepOf(TLinePosition position) {
  constexpr TPoint kSteps[] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                               {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
  return kSteps[static_cast<int>(position)];
}

// Moves the outline's left and top pixels out of the region, or its right and bottom ones in.
void MoveSegment(TPoint& a, TPoint& b, TLinePosition position, bool interior,
                 const std::vector<TLinePosition>& all) {
  const auto has = [&](TLinePosition p) { return std::ranges::find(all, p) != all.end(); };
  if (interior) {
    switch (position) {
      case lpL:
        ++a.X, ++b.X;
        if (has(lpLB)) ++a.Y;
        if (has(lpLT)) --b.Y;
        break;
      case lpLT:
        has(lpL) ? ++a.Y : ++a.X;
        has(lpT) ? ++b.X : ++b.Y;
        break;
      case lpT:
        ++a.Y, ++b.Y;
        if (has(lpLT)) --a.X;
        if (has(lpRT)) ++b.X;
        break;
      case lpLB:
        has(lpB) ? ++a.X : --a.Y;
        has(lpL) ? --b.Y : ++b.X;
        break;
      default:
        break;
    }
    return;
  }
  switch (position) {
    case lpRT:
      has(lpT) ? ++a.X : --a.Y;
      has(lpR) ? --b.Y : ++b.X;
      break;
    case lpR:
      ++a.X, ++b.X;
      if (has(lpRT)) ++a.Y;
      if (has(lpRB)) --b.Y;
      break;
    case lpRB:
      has(lpR) ? ++a.Y : ++a.X;
      has(lpB) ? ++b.X : ++b.Y;
      break;
    case lpB:
      ++a.Y, ++b.Y;
      if (has(lpRB)) --a.X;
      if (has(lpLB)) ++b.X;
      break;
    default:
      break;
  }
}

}  // namespace

// The OneNote colours.

TcxPCOneNoteColorSet OneNoteColorSet() {
  switch (dxGetActiveOffice11Scheme()) {
    case oscBlue:
      return {RGBColor(59, 97, 156), RGBColor(0, 53, 154), RGBColor(0, 0, 128),
              RGBColor(117, 166, 241)};
    case oscOlive:
      return {RGBColor(96, 128, 88), RGBColor(96, 119, 107), RGBColor(63, 93, 56),
              RGBColor(176, 194, 140)};
    case oscSilver:
      return {RGBColor(124, 124, 148), RGBColor(118, 116, 146), RGBColor(75, 75, 111),
              RGBColor(186, 185, 206)};
    default:
      return {clBtnShadow, clBtnShadow, RGBColor(10, 36, 106), clBtnFace};
  }
}

// Measures.

int TcxPCSlantedPainter::GetCutValue() const {
  const TcxTabSlants& slants = *Control().GetTabSlants();
  return slants.GetKind() == skSlant ? CalculateTabNormalHeight() - 1 : kCutCorner;
}

TcxTabSlantPositions TcxPCSlantedPainter::GetSlantPositions() const {
  const TcxTabSlants& slants = *Control().GetTabSlants();
  if (slants.GetKind() != skSlant || Control().GetRotate()) return {};
  return slants.GetPositions();
}

TSize TcxPCSlantedPainter::GetImageBlockSize() const {
  const TSize size = GetImageSize();
  const int border = 2 * Control().GetImageBorder();
  return {size.cx > 0 ? size.cx + border : 0, size.cy > 0 ? size.cy + border : 0};
}

int TcxPCSlantedPainter::GetMinTabContentWidth() const {
  const TcxTabSlants& slants = *Control().GetTabSlants();
  if (Control().GetRotate()) return 0;
  const int n = SlantCount(slants.GetPositions());
  if (n == 0) return 8;
  if (slants.GetKind() == skSlant) return FCutValue * n - 2 * n + 8;
  return FCutValue * n + kFrameWidth * (2 - n) + 4;
}

int TcxPCSlantedPainter::GetTabImageAreaWidth(int index) const {
  int width = GetTextDistances(index).Sum();
  if (HasImages() && (index == -1 || TabHasImage(index) || Control().GetRotate())) {
    width += GetImageBlockSize().cx;
  }
  return std::max(width, GetMinTabContentWidth());
}

int TcxPCSlantedPainter::CalculateTabNormalWidth(TcxTab& tab) const {
  if (!tab.GetVisible()) return 0;
  const int index = tab.GetVisibleIndex();
  int width = Control().GetTabWidth();
  if (width < 1) {
    width = GetTabImageAreaWidth(index);
    if (!tab.GetCaption().empty()) {
      width += GetCaptionWidth(tab);
      if (TabHasImage(index) || (HasImages() && Control().GetRotate())) {
        width += GetImageTextDistance(index);
      }
    }
  }
  return std::max(width, GetMinTabNormalWidth(index));
}

TcxPCDistance TcxPCSlantedPainter::GetTextDistances(int index) const {
  const TcxTabSlants& slants = *Control().GetTabSlants();
  const bool downwards = Control().GetTextDirection() == TcxTabTextDirection::kTopToBottom;
  if (!Control().GetRotate()) {
    const int cut = slants.GetKind() == skSlant ? FCutValue : kCutCorner;
    TcxPCDistance distances{kFrameWidth + 2, kFrameWidth + 2};
    if (slants.GetPositions().Contains(spLeft)) distances.First = cut;
    if (slants.GetPositions().Contains(spRight)) distances.Second = cut;
    return distances.SwappedIf(index >= 0 && downwards);
  }
  TcxPCDistance distances{2, kFrameWidth + 5};
  if (slants.GetKind() == skCutCorner && !slants.GetPositions().IsEmpty()) ++distances.Second;
  if (index < 0) return distances;
  const TcxTabPosition side = Tab(index).GetRealSide();
  const TcxTabTextDirection direction = Control().GetTextDirection();
  const bool swap = (side == tpTop && direction == TcxTabTextDirection::kTopToBottom) ||
                    (side == tpBottom && direction == TcxTabTextDirection::kBottomToTop) ||
                    side == tpLeft;
  return distances.SwappedIf(swap);
}

TRect TcxPCSlantedPainter::GetTabImageOffsets(int index) const {
  if (!Control().GetRotate()) return {0, kFrameWidth + 3, 0, 1};
  const TcxTabSlants& slants = *Control().GetTabSlants();
  const bool cut = slants.GetKind() == skCutCorner && !slants.GetPositions().IsEmpty();
  const int margin = kFrameWidth + (cut ? 2 : 1);
  return {0, margin, 0, margin};
}

TRect TcxPCSlantedPainter::GetTabTextOffsets(int index) const {
  if (!Control().GetRotate()) return {0, kFrameWidth + 4, 0, 1};
  return {0, kFrameWidth + 3, 0, kFrameWidth + 1};
}

int TcxPCSlantedPainter::GetMinContentHeight() const {
  const TRect text = Control().GetVisibleTabs().GetCount() > 0 ? GetTabTextOffsets(0) : TRect();
  const TRect image = Control().GetVisibleTabs().GetCount() > 0 ? GetTabImageOffsets(0) : TRect();
  const int captions = GetMaxCaptionHeight() + text.Top + text.Bottom;
  const int images = HasImages() ? GetImageBlockSize().cy + image.Top + image.Bottom : 0;
  return std::max(captions, images);
}

TcxPCDistance TcxPCSlantedPainter::GetTabsDistance() const {
  const int slanted = SlantCount(GetSlantPositions());
  const TcxPCDistance distance =
      slanted == 0 ? TcxPCDistance{1, -3} : TcxPCDistance{-(FCutValue / 2) * slanted, -3};
  return distance.SwappedIf(Control().GetRotate());
}

TRect TcxPCSlantedPainter::GetTabsAreaExtension() const {
  const TcxTabSlantPositions slanted = GetSlantPositions();
  const int start = slanted.Contains(spLeft) ? 1 : 0;
  const int end = slanted.Contains(spRight) ? 1 : 0;
  return IsVertical() ? TRect(0, end, 0, start) : TRect(start, 0, end, 0);
}

TRect TcxPCSlantedPainter::GetTabsContainerOffsets() const {
  if (!Control().IsTabsOnlyContainer()) return {};
  const TcxTabSlantPositions slanted = GetSlantPositions();
  int left = slanted.Contains(spLeft) ? 1 : 2;
  int right = slanted.Contains(spRight) ? 1 : 2;
  if (!IsNearSide(Side())) std::swap(left, right);
  return {left, 2, right, 0};
}

TRect TcxPCSlantedPainter::GetClientRectOffset() const {
  TRect margins = Inherited::GetClientRectOffset();
  const bool rows = Info().ShowsRows();
  if (Control().IsTabsOnlyContainer() && rows) margins.Top += 2;
  if (!IsFrameVisible() && rows) {
    ++margins.Top;
    if (Info().HasOppositeRows()) ++margins.Bottom;
  }
  return margins;
}

// Colours.

TColor TcxPCSlantedPainter::GetTabBodyColor(int index) const {
  if (Tab(index).GetHighlighted()) return clHighlight;
  return cxColorOr(GetTabColor(index),
                   Control().IsTabsOnlyContainer() ? clBtnFace : Control().GetColor());
}

TColor TcxPCSlantedPainter::GetPageClientColor() const {
  const int main = Info()->GetMainTabVisibleIndex();
  if (Control().IsTabsOnlyContainer() && main >= 0 &&
      main < Control().GetVisibleTabs().GetCount()) {
    return cxColorOr(GetTabColor(main), clBtnFace);
  }
  return Inherited::GetPageClientColor();
}

std::pair<TColor, TColor> TcxPCSlantedPainter::GetTabGradientColors(int index) const {
  const TColor body = GetTabBodyColor(index);
  if (Tab(index).IsHot()) return {LightenColor(body, 20), body};
  return {LightenColor(body, 13), dxScaleColor(body, 90)};
}

bool TcxPCSlantedPainter::IsGradientTab(int index) const {
  return !IsMain(index) || (HotMainTabGradient() && Tab(index).IsHot());
}

// The page.

namespace {

TRect GrownOnTabSide(const TRect& rect, TcxTabPosition side, int by) {
  return ReduceTabRect(rect, {0, -by, 0, 0}, side);
}

}  // namespace

void TcxPCSlantedPainter::DrawPageClientBackground() {
  TRect rect = GetPageClientRect();
  if (Control().IsTabsOnlyContainer()) rect = GrownOnTabSide(rect, Side(), 2);
  Canvas().FillRectByColor(rect, GetPageClientColor());
}

void TcxPCSlantedPainter::DrawFrame() {
  TRect rect = GetPageClientRect().Inflated(1, 1);
  if (Control().IsTabsOnlyContainer()) rect = GrownOnTabSide(rect, Side(), 2);
  Canvas().FrameRect(rect, GetBorderColor());
  Canvas().ExcludeClipRect(rect);
}

// Figures and regions.

TSize TcxPCSlantedPainter::GetOrientedSize(const TRect& rect) const {
  return IsVertical() ? TSize(rect.Height(), rect.Width()) : rect.Size();
}

TcxPCSlantedPainter::TabFigure TcxPCSlantedPainter::BuildTabFigure(const TRect& rect, int w,
                                                                   int h) const {
  const TcxTabSlants& slants = *Control().GetTabSlants();
  const TcxTabSlantPositions positions = slants.GetPositions();
  const bool cutCorner = slants.GetKind() == skCutCorner;
  const bool unslanted = Control().GetRotate() && slants.GetKind() == skSlant;
  const int l = rect.Left;
  const int b = rect.Bottom;
  TabFigure figure;
  const auto add = [&](std::initializer_list<TPoint> points,
                       std::initializer_list<TLinePosition> lines) {
    figure.Points.insert(figure.Points.end(), points);
    figure.Positions.insert(figure.Positions.end(), lines);
  };
  if (!positions.Contains(spLeft) || unslanted) {
    if (cutCorner && !positions.IsEmpty()) {
      add({{l, b - 1}, {l, b - h}}, {lpL});
    } else {
      add({{l, b - 1}, {l, b + 2 - h}, {l + 2, b - h}}, {lpL, lpLT});
    }
  } else if (!cutCorner) {
    add({{l, b - 1}, {l + h - 1, b - h}}, {lpLT});
  } else {
    add({{l, b - 1}, {l, b + 6 - h}, {l + 6, b - h}}, {lpL, lpLT});
  }
  if (!positions.Contains(spRight) || unslanted) {
    if (cutCorner && !positions.IsEmpty()) {
      add({{l + w - 1, b - h}, {l + w - 1, b - 1}}, {lpT, lpR});
    } else {
      add({{l + w - 3, b - h}, {l + w - 1, b + 2 - h}, {l + w - 1, b - 1}}, {lpT, lpRT, lpR});
    }
  } else if (!cutCorner) {
    add({{l + w - h, b - h}, {l + w - 1, b - 1}}, {lpT, lpRT});
  } else {
    add({{l + w - 7, b - h}, {l + w - 1, b + 6 - h}, {l + w - 1, b - 1}}, {lpT, lpRT, lpR});
  }
  return figure;
}

TcxRegion TcxPCSlantedPainter::GetTabRegion(int index, bool interior) const {
  const TcxTab& tab = Tab(index);
  const TRect rect = tab.GetFullRect();
  const TSize size = GetOrientedSize(rect);
  TabFigure figure = BuildTabFigure(rect, size.cx, size.cy);
  const TcxTabPosition side = tab.GetRealSide();
  std::vector<TPoint>& points = figure.Points;
  std::vector<TLinePosition>& lines = figure.Positions;
  points = MapPolylineToTabPosition(rect, std::move(points), side);
  if (side == tpBottom || side == tpRight) {
    std::ranges::reverse(points);
    std::ranges::reverse(lines);
  }
  for (TLinePosition& line : lines) line = TurnPosition(line, side);
  points.back() += StepOf(lines.back());
  if (side == tpLeft && lines.front() == lpLB) points.front() += TPoint(1, 1);
  for (size_t i = 0; i < lines.size(); ++i) {
    MoveSegment(points[i], points[i + 1], lines[i], interior, lines);
  }
  return TcxRegion::CreatePolygon(points);
}

TRect TcxPCSlantedPainter::GetExtensionStrip(int index) const {
  const TcxTab& tab = Tab(index);
  return BandBeyond(tab.GetVisibleRect(), PageEdgeOf(tab.GetRealSide()));
}

TcxRegion TcxPCSlantedPainter::GetTabClipRegion(int index) const {
  const TRect visible = Tab(index).GetVisibleRect();
  if (visible.IsEmpty()) return TcxRegion::CreateEmpty();
  TcxRegion region = GetTabRegion(index, false);
  region.Combine(visible, roIntersect);
  if (IsMain(index)) region.Combine(GetExtensionStrip(index), roAdd);
  return region;
}

bool TcxPCSlantedPainter::IsTabHit(int index, int x, int y) const {
  if (!GetTabClipRegion(index).PtInRegion({x, y})) return false;
  const int next = index + 1;
  return !(IsMain(next) && GetTabClipRegion(next).PtInRegion({x, y}));
}

// Painting.

void TcxPCSlantedPainter::DrawTabFigure(int index, const TRect& rect) {
  const TcxTab& tab = Tab(index);
  const TSize size = GetOrientedSize(rect);
  DrawTabPolyline(rect, BuildTabFigure(rect, size.cx, size.cy).Points, GetBorderColor(),
                  tab.GetRealSide());
}

void TcxPCSlantedPainter::DrawHighlightBar(int index) {
  const TcxTab& tab = Tab(index);
  if (!tab.IsHot() && !IsMain(index)) return;
  TRect rect = tab.GetFullRect();
  FillAndExclude(CutEdge(rect, OuterEdgeOf(tab.GetRealSide()), kFrameWidth + 3), clHighlight);
}

void TcxPCSlantedPainter::FillTabBody(TcxCanvas& canvas, const TRect& rect, bool swap,
                                      bool horizontal, int index) {
  const TColor body = GetTabBodyColor(index);
  if (!IsGradientTab(index)) return canvas.FillRectByColor(rect, body);
  auto [first, second] =
      Control().HasOption(pcoGradient) ? GetTabGradientColors(index) : std::pair{body, body};
  if (HotMainTabGradient() && IsMain(index) && !IsNearSide(Tab(index).GetRealSide())) {
    std::swap(first, second);
  }
  if (swap) std::swap(first, second);
  dxGradientFillRect(canvas.GetHandle(), rect, first, horizontal, second);
}

void TcxPCSlantedPainter::DrawTabExtension(int index) {
  const TcxTab& tab = Tab(index);
  FillAndExclude(GetExtensionStrip(index), GetTabBodyColor(index));
  const TRect rect = tab.GetFullRect();
  const TSize size = GetOrientedSize(rect);
  const TcxTabSlantPositions slanted = GetSlantPositions();
  const auto corner = [&](int x) {
    const TPoint point = MapPointToTabPosition(rect, {x, rect.Bottom}, tab.GetRealSide());
    Canvas().SetPixel(point.X, point.Y, GetBorderColor());
  };
  if (!slanted.Contains(spLeft)) corner(rect.Left);
  if (!slanted.Contains(spRight)) corner(rect.Left + size.cx - 1);
}

void TcxPCSlantedPainter::DrawTabBody(TcxTab& tab, int index) {
  const TRect rect = tab.GetFullRect();
  {
    const ScopedClipRegion clip(Canvas());
    DrawTabFigure(index, rect);
    Canvas().SetClipRegion(GetTabRegion(index, true), roIntersect);
    DrawHighlightBar(index);
    FillTabBody(Canvas(), rect, false, IsVertical(), index);
  }
  if (IsMain(index)) DrawTabExtension(index);
  TRect caption = FContent.TextRect;
  if (caption.IsEmpty()) return;
  caption = Info().IsTextVertical() ? caption.Inflated(2, 3) : caption.Inflated(3, 2);
  DrawTabFocusRect(index, caption);
}

void TcxPCSlantedPainter::FillTabBitmapBackground(TBitmap& bitmap, const TRect& rect, int index) {
  if (index < 0 || !IsGradientTab(index)) return;
  const TRect tab = Tab(index).GetFullRect();
  PaintUnderContent(bitmap, rect, [&](TcxCanvas& canvas) {
    FillTabBody(canvas, tab, false, IsVertical(), index);
  });
}

void TcxPCSlantedPainter::PaintTabs() {
  const TcxCustomTabControl& control = Control();
  const TcxPCIndexRange shown = control.GetShownTabRange();
  const int main = Info()->GetMainTabVisibleIndex();
  if (shown.Contains(main)) PaintTab(main);
  const TcxPCLineIndexBoundsArray rows = control.GetRowBounds();
  std::vector<int> order;
  for (int row = control.GetNearRowCount() - 1; row >= 0; --row) order.push_back(row);
  for (int row = control.GetNearRowCount(); row < CountOf(rows); ++row) order.push_back(row);
  for (int row : order) {
    if (!HasIndex(rows, row) || rows[row].First < 0) continue;
    for (int i = rows[row].First; i <= rows[row].Last; ++i) {
      if (i != main) PaintTab(i);
    }
    PaintRowLine(row, rows[row]);
  }
}

void TcxPCSlantedPainter::PaintRowLine(int row, TcxPCIndexRange tabs) {
  const TcxCustomTabControl& control = Control();
  const TcxTab& first = Tab(tabs.First);
  const TcxTabSlantPositions slanted = GetSlantPositions();
  const int nearRows = control.GetNearRowCount();
  const bool nearestPage = row == nearRows - 1 || row == nearRows;
  const bool outermost =
      (row == 0 && nearRows > 0) || (row == control.GetRowCount() - 1 && row >= nearRows);
  TRect rect = first.GetVisibleRect().Union(Tab(tabs.Last).GetVisibleRect());
  const bool toStart = slanted.Contains(spLeft) || nearestPage;
  const bool toEnd = slanted.Contains(spRight) || nearestPage;
  if (IsVertical()) {
    if (toStart) rect.Bottom = control.GetHeight();
    if (toEnd) rect.Top = 0;
  } else {
    if (toStart) rect.Left = 0;
    if (toEnd) rect.Right = control.GetWidth();
  }
  const TcxTabPosition side = first.GetRealSide();
  rect = ReduceTabRect(rect, {0, -GetTabsDistance().Second, 0, -1}, side);
  const auto line = [&](TcxBorder edge) { FillAndExclude(CutEdge(rect, edge), GetBorderColor()); };
  if (!outermost) {
    if (slanted.Contains(spLeft)) line(IsVertical() ? bBottom : bLeft);
    if (slanted.Contains(spRight)) line(IsVertical() ? bTop : bRight);
  }
  line(PageEdgeOf(side));
}

// Navigator buttons.

int TcxPCSlantedPainter::GetButtonsDistance(TcxPCNavigatorButton button,
                                            TcxPCNavigatorButton next) const {
  return button == nbClose || next == nbClose ? 3 : 1;
}

int TcxPCSlantedPainter::GetButtonWidth(TcxPCNavigatorButton button) const {
  constexpr int kWidths[] = {17, 17, 13, 16};
  return kWidths[Ord(button)];
}

void TcxPCSlantedPainter::DrawButtonBorder(TRect& rect, TcxPCButtonState state) {
  const bool dark = state == TcxPCButtonState::kPressed || state == TcxPCButtonState::kHot;
  Canvas().FrameRect(rect, dark ? clBlack : clBtnShadow);
  rect.Inflate(-1, -1);
}

TColor TcxPCSlantedPainter::GetButtonFaceColor(TcxPCButtonState state) const {
  if (state == TcxPCButtonState::kHot) return dxMixColors(clBtnFace, clWhite, 35);
  if (state == TcxPCButtonState::kPressed) return dxMixColors(clBtnFace, clBlack, 90);
  return clBtnFace;
}

TColor TcxPCSlantedPainter::GetButtonGlyphColor(TcxPCButtonState state) const {
  if (!Control().GetEnabled() || state == TcxPCButtonState::kDisabled) return clBtnShadow;
  if (state == TcxPCButtonState::kPressed) return dxMixColors(Control().GetColor(), clWhite, 10);
  return clBtnText;
}

TcxPCStandardPainter::GlyphInfo TcxPCSlantedPainter::GetButtonGlyphInfo(
    TcxPCNavigatorButton button) const {
  GlyphInfo info = Inherited::GetButtonGlyphInfo(button);
  info.EnabledLook = true;
  info.ThinCross = true;
  return info;
}

// OneNote.

TColor TcxPCOneNotePainter::GetBorderColor() const { return OneNoteColorSet().Border; }

int TcxPCOneNotePainter::GetCutValue() const { return CalculateTabNormalHeight() + 2; }

TcxPCDistance TcxPCOneNotePainter::GetTextDistances(int index) const {
  const bool downwards = Control().GetTextDirection() == TcxTabTextDirection::kTopToBottom;
  return TcxPCDistance{GetCutValueCached(), 4}.SwappedIf(index >= 0 && downwards);
}

TcxPCDistance TcxPCOneNotePainter::GetTabsDistance() const {
  return TcxPCDistance{5 - GetCutValueCached(), -3}.SwappedIf(Control().GetRotate());
}

TRect TcxPCOneNotePainter::GetTabsContainerOffsets() const {
  return Control().IsTabsOnlyContainer() ? TRect(0, 2, 0, 0) : TRect();
}

TRect TcxPCOneNotePainter::GetTabsAreaExtension() const {
  return IsVertical() ? TRect(0, 4, 0, 4) : TRect(4, 0, 4, 0);
}

TcxRegion TcxPCOneNotePainter::GetTabRegion(int index, bool interior) const {
  const TcxTab& tab = Tab(index);
  const TcxTabPosition side = tab.GetRealSide();
  std::vector<TPoint> points;
  TRect rect = tab.GetFullRect();
  if (!interior) {
    rect.Inflate(1, 1);
    const TSize size = GetOrientedSize(rect);
    const int l = rect.Left;
    const int b = rect.Bottom;
    const int w = size.cx;
    const int h = size.cy;
    if (side == tpRight) {
      points = {{l - 1, b - 1},         {l - 1, b - 3},     {l + 2, b - 3},
                {l + h - 2, b - h + 2}, {l + h + 2, b - h}, {l + w - 4, b - h},
                {l + w - 1, b - h + 3}, {l + w - 1, b - 1}};
    } else if (side == tpLeft) {
      points = {{l, b - 2},         {l + 1, b - 2},     {l + h - 3, b - h + 3},
                {l + h + 2, b - h}, {l + w - 5, b - h}, {l + w - 1, b - h + 4},
                {l + w - 1, b - 1}};
    } else {
      points = {{l, b - 2},         {l + 1, b - 2},     {l + h - 3, b - h + 3},
                {l + h + 2, b - h}, {l + w - 4, b - h}, {l + w - 1, b - h + 3},
                {l + w - 1, b - 1}};
    }
  } else {
    // Where the short slant starts and ends, by side.
    struct SlantShift {
      int Start, Lift, End;
    };
    constexpr SlantShift kShifts[] = {{-2, 0, 0}, {-3, 1, 0}, {-2, 0, 0}, {-1, 0, 1}};
    const SlantShift shift = kShifts[Ord(side)];
    switch (side) {
      case tpTop:
        ++rect.Top, ++rect.Bottom;
        break;
      case tpBottom:
        ++rect.Left;
        break;
      case tpLeft:
        ++rect.Top, ++rect.Left, ++rect.Right;
        break;
      case tpRight:
        ++rect.Top;
        break;
    }
    const TSize size = GetOrientedSize(rect);
    const int l = rect.Left;
    const int b = rect.Bottom;
    const int w = size.cx;
    const int h = size.cy;
    points = {{l + 2, b - 1},
              {l + h + shift.Start, b - h + 3 + shift.Lift},
              {l + h + 2 + shift.End, b - h + 1},
              {l + w - 2, b - h + 1},
              {l + w - 2, b - 1}};
  }
  points = MapPolylineToTabPosition(rect, std::move(points), side);
  // Any device context serves to turn a path into a region.
  TcxCanvas& canvas = cxScreenCanvas();
  const HDC dc = canvas.GetHandle();
  canvas.BeginPath();
  const std::vector<POINT> corners(points.begin(), points.end());
  ::Polyline(dc, corners.data(), static_cast<int>(corners.size()));
  canvas.EndPath();
  return TcxRegion::CreateFromHandle(::PathToRegion(dc));
}

TColor TcxPCOneNotePainter::GetColorUnder(TPoint point) const {
  const int index = Control().GetTabIndexAtPoint(point.X, point.Y);
  return index == -1 ? Control().GetColor() : GetTabBodyColor(index);
}

void TcxPCOneNotePainter::DrawTabFigure(int index, const TRect& rect) {
  const TcxTab& tab = Tab(index);
  const TcxTabPosition side = tab.GetRealSide();
  const TcxPCOneNoteColorSet colors = OneNoteColorSet();
  const TColor body = GetTabBodyColor(index);
  TColor c1 = colors.NormalOutline;
  TColor c2 = dxMixColors(dxMixColors(clWhite, colors.InnerTint, 50), body, 50);
  TColor c3 = dxMixColors(colors.InnerTint, body, 50);
  if (tab.IsHot()) {
    c1 = c2 = c3 = colors.HotOutline;
  } else if (IsMain(index)) {
    c1 = GetBorderColor();
    c2 = dxMixColors(clWhite, body, 60);
    c3 = dxMixColors(c2, body, 70);
  }
  const TSize size = GetOrientedSize(rect);
  const int l = rect.Left;
  const int b = rect.Bottom;
  const int w = size.cx;
  const int h = size.cy;
  const auto turned = [&](TPoint point) { return MapPointToTabPosition(rect, point, side); };
  const auto pixel = [&](TPoint at, TPoint under, int percent) {
    const TPoint point = turned(at);
    Canvas().SetPixel(point.X, point.Y, dxMixColors(c1, GetColorUnder(turned(under)), percent));
  };
  pixel({l, b - 1}, {l - 1, b - 1}, 25);
  DrawTabPolyline(rect,
                  {{l + 1, b - 1},
                   {l + 1, b - 1},
                   {l + h - 3, b - h + 3},
                   {l + h + 2, b - h},
                   {l + w - 3, b - h},
                   {l + w - 1, b - h + 2},
                   {l + w - 1, b - 1}},
                  c1, side);
  pixel({l + h + 2, b - h}, {l + h + 1, b - h}, 60);
  DrawTabPolyline(
      rect,
      {{l + 2, b - 1}, {l + h - 3, b - h + 4}, {l + h + 2, b - h + 1}, {l + w - 4, b - h + 1}}, c2,
      side);
  DrawTabPolyline(rect, {{l + w - 3, b - h + 1}, {l + w - 2, b - h + 2}, {l + w - 2, b - 1}}, c3,
                  side);
}

void TcxPCOneNotePainter::DrawTabExtension(int index) {
  const TcxTab& tab = Tab(index);
  const TRect rect = tab.GetFullRect();
  const TSize size = GetOrientedSize(rect);
  const TcxTabPosition side = tab.GetRealSide();
  const TColor body = GetTabBodyColor(index);
  const TPoint corner = MapPointToTabPosition(rect, {rect.Left, rect.Bottom}, side);
  Canvas().SetPixel(corner.X, corner.Y, dxMixColors(GetBorderColor(), body, 50));
  DrawTabPolyline(rect, {{rect.Left + 1, rect.Bottom}, {rect.Left + size.cx - 1, rect.Bottom}},
                  body, side);
  Canvas().ExcludeClipRect(GetExtensionStrip(index));
}

}  // namespace trovana::ui
