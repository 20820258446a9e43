#include "trovana/ui/pagecontrol/painters/extra_flat_painter.h"

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxPCExtraFlatPainter)
TROVANA_DEFINE_CLASS(TcxPCUltraFlatPainter)
TROVANA_DEFINE_CLASS(TcxPCOffice11Painter)

namespace {

constexpr int kStripWidth = 2;

bool IsClosePair(TcxPCNavigatorButton button, TcxPCNavigatorButton next) {
  return button == nbClose || next == nbClose;
}

}  // namespace

// Measures.

int TcxPCExtraFlatPainter::GetTabImageAreaWidth(int index) const {
  if (!HasImages() || (index != -1 && !TabHasImage(index) && !Control().GetRotate())) return 0;
  return GetImageSize().cx + 2 * Control().GetImageBorder() + 4;
}

int TcxPCExtraFlatPainter::CalculateTabNormalWidth(TcxTab& tab) const {
  const int index = tab.GetVisibleIndex();
  int width = Control().GetTabWidth();
  if (width < 1) {
    const bool captioned = !tab.GetCaption().empty();
    width = GetTabImageAreaWidth(index) + (captioned ? GetCaptionWidth(tab) + 9 : 12);
  }
  return std::max(width, GetMinTabNormalWidth(index));
}

int TcxPCExtraFlatPainter::GetMinContentHeight() const {
  return Inherited::GetMinContentHeight() - 3;
}

int TcxPCExtraFlatPainter::CalculateTabNormalHeight() const {
  int height = std::max(GetMinContentHeight(), kMinRowHeight);
  const int image = GetImageSize().cy;
  if (Control().GetRotate() && image > 0 && (height - image) % 2 != 0) ++height;
  const int asked = Control().GetTabHeight() - 4;
  return asked >= kMinRowHeight ? std::max(height, asked) : height;
}

TRect TcxPCExtraFlatPainter::GetTabCorrection(int index) const {
  return IsMain(index) ? TRect(-1, -1, 1, 1) : TRect();
}

TcxPCDistance TcxPCExtraFlatPainter::GetTabsDistance() const {
  return TcxPCDistance{GetSeparatorWidth(), GetRowBottomIndent() + 3}.SwappedIf(
      Control().GetRotate());
}

TRect TcxPCExtraFlatPainter::GetTabImageOffsets(int index) const {
  return {IsMain(index) ? 3 : 2, 0, 0, 0};
}

TRect TcxPCExtraFlatPainter::GetTabTextOffsets(int index) const {
  const bool main = IsMain(index);
  TRect margins(main ? 6 : 5, 2, 3, 0);
  if (CaptionTopFacesPage(Tab(index).GetOrientation())) margins.Top = margins.Bottom = 0;
  if (HasImages()) margins.Left += main ? 1 : 2;
  return margins;
}

TcxPCDistance TcxPCExtraFlatPainter::GetTextDistances(int index) const {
  return index >= 0 && IsMain(index) ? TcxPCDistance{3, 3} : TcxPCDistance{2, 2};
}

TRect TcxPCExtraFlatPainter::GetFrameRectOffset() const {
  TRect margins = Inherited::GetFrameRectOffset();
  if (!Control().GetHideTabs() && Info().HasOppositeRows()) margins.Bottom += 3;
  return margins;
}

TRect TcxPCExtraFlatPainter::GetClientRectOffset() const {
  TRect margins = Inherited::GetClientRectOffset();
  if (Info().ShowsRows()) margins.Top += kStripWidth;
  AdjustClientOffset(margins);
  return margins;
}

void TcxPCExtraFlatPainter::AdjustClientOffset(TRect& margins) const {
  if (IsFrameVisible() && Info().ShowsRows()) --margins.Top;
}

TcxPCTabsArea TcxPCExtraFlatPainter::CalculateTabsArea(TcxPCNavigatorButtons buttons) {
  const int region = GetButtonsRegionWidth(buttons);
  TRect margins(6, 3, 6, 0);
  if (IsFrameAroundTabs()) {
    margins.Top += GetFrameWidth();
    margins.Bottom += GetFrameWidth();
  }
  TRect normal = ReduceTabRect(Info().GetBounds(), margins, Side());
  const bool atEnd = Info().IsNavigatorAtEnd();
  if (IsVertical()) {
    (atEnd ? normal.Bottom : normal.Top) += atEnd ? -region : region;
  } else {
    (atEnd ? normal.Right : normal.Left) += atEnd ? -region : region;
  }
  TcxPCTabsArea area;
  area.NormalRect = normal;
  area.RowWidth = (IsVertical() ? Control().GetHeight() : Control().GetWidth()) - region - 12;
  area.ExtendedRect = ReduceTabRect(normal, {-1, -1, -1, 0}, Side());
  if (IsNearSide(Side())) {
    area.NearBorderOffset = 1;
  } else {
    area.FarBorderOffset = -1;
  }
  area.MinDistanceBetweenAreas = GetTabsDistance().Second - 1;
  CalculateButtonPositions(buttons);
  return area;
}

// Colours.

TColor TcxPCExtraFlatPainter::GetTabsBackgroundColor() const {
  return Control().IsTabsOnlyContainer() ? Control().GetColor() : cxPCLightBtnFaceColor();
}

TColor TcxPCExtraFlatPainter::GetTabBodyColor(int index) const {
  if (Tab(index).GetHighlighted()) return clHighlight;
  const TColor color = GetTabColor(index);
  if (color != clDefault) return color;
  if (IsMain(index)) return clBtnFace;
  return Control().IsTabsOnlyContainer() ? Control().GetColor() : cxPCLightBtnFaceColor();
}

TColor TcxPCExtraFlatPainter::GetMainTabColor() const {
  const int main = Info()->GetMainTabVisibleIndex();
  if (main < 0 || main >= Control().GetVisibleTabs().GetCount()) return clBtnFace;
  return cxColorOr(GetTabColor(main), clBtnFace);
}

TColor TcxPCExtraFlatPainter::GetDefaultClientColor() const {
  return Control().GetColorSourcePage() ? Control().GetColor() : GetControlColor();
}

// Rows.

TRect TcxPCExtraFlatPainter::GetTabRowRect(int index, bool wholeRow) const {
  const TcxTab& tab = Tab(index);
  if (wholeRow || !IsMain(index)) {
    return ReduceTabRect(tab.GetNormalRect(), {0, -3, 0, -GetRowBottomIndent()}, tab.GetRealSide());
  }
  return ReduceTabRect(tab.GetFullRect(), {1, 1, 1, 0}, tab.GetRealSide());
}

TRect TcxPCExtraFlatPainter::GetRowBoundsRect(int row) const {
  const TcxPCLineIndexBoundsArray rows = Control().GetRowBounds();
  if (!HasIndex(rows, row) || rows[row].First < 0) return {};
  TRect rect = GetTabRowRect(rows[row].First, true);
  const int inset = IsFrameAroundTabs() ? 1 : 0;
  if (IsVertical()) {
    rect.Top = inset;
    rect.Bottom = Control().GetHeight() - inset;
  } else {
    rect.Left = inset;
    rect.Right = Control().GetWidth() - inset;
  }
  return rect;
}

int TcxPCExtraFlatPainter::GetMainRow() const {
  if (const TcxTab* main = Control().GetMainTab()) return main->GetVisibleRow();
  return IsNearSide(Side()) ? Control().GetRowCount() - 1 : 0;
}

TRect TcxPCExtraFlatPainter::GetTabsBackgroundRect() const {
  if (!Info().ShowsRows()) return {};
  return BandBeyond(GetPageClientRect(), OuterEdgeOf(Side()), kStripWidth);
}

void TcxPCExtraFlatPainter::FillTabsBackground() {
  if (!Info().ShowsRows()) return;
  FillAndExclude(GetTabsBackgroundRect(), GetMainTabColor());
}

// Painting.

void TcxPCExtraFlatPainter::PaintControl() {
  PaintFrameAndClient();
  if (Control().GetHideTabs()) return;
  PaintNavigatorButtons();
  PaintTabs();
}

void TcxPCExtraFlatPainter::PaintFrameAndClient() {
  FillTabsBackground();
  Inherited::PaintFrameAndClient();
}

void TcxPCExtraFlatPainter::DrawFrame() {
  TRect rect = GetPageFrameRect();
  const auto [leftTop, rightBottom] = GetFrameColors();
  TcxCanvas& canvas = Canvas();
  if (!Info().ShowsRows()) {
    canvas.DrawComplexFrame(rect, leftTop, rightBottom);
    canvas.ExcludeClipRect(rect);
    return;
  }
  const auto line = [&](TcxBorder edge, TColor color) {
    FillAndExclude(CutEdge(rect, edge), color);
  };
  switch (Side()) {
    case tpTop:
      line(bRight, rightBottom), line(bBottom, rightBottom), line(bLeft, leftTop);
      break;
    case tpBottom:
      line(bRight, rightBottom), line(bTop, leftTop), line(bLeft, leftTop);
      break;
    case tpLeft:
      line(bBottom, rightBottom), line(bRight, rightBottom), line(bTop, leftTop);
      break;
    case tpRight:
      line(bBottom, rightBottom), line(bLeft, leftTop), line(bTop, leftTop);
      break;
  }
}

void TcxPCExtraFlatPainter::PaintTabs() {
  TcxCanvas& canvas = Canvas();
  const TcxPCLineIndexBoundsArray rows = Control().GetRowBounds();
  const TcxPCIndexRange shown = Control().GetShownTabRange();
  const int main = Info()->GetMainTabVisibleIndex();
  const bool reversed = Control().IsTabsOrderReversed();
  const auto [from, to] = GetSeparatorIndents();
  for (int row = 0; row < CountOf(rows); ++row) {
    const auto [first, last] = rows[row];
    if (first < 0) continue;
    std::vector<std::pair<int, TcxPCTabContent>> shared;
    const TRect bounds = GetRowBoundsRect(row);
    {
      const ScopedClipRegion clip(canvas);
      for (int i = first; i <= last; ++i) {
        PaintTab(i);
        if (IsTabBackgroundShared(i)) shared.emplace_back(i, FContent);
        const bool separated = i != main && i != shown.Last && i + 1 <= last && i + 1 != main;
        if (!separated) continue;
        const TRect tab = Tab(i).GetFullRect();
        const int width = GetSeparatorWidth();
        TRect separator = IsVertical() ? TRect(tab.Left + from, 0, tab.Right - to, width)
                                       : TRect(0, tab.Top + from, width, tab.Bottom - to);
        const int along = IsVertical() ? (reversed ? tab.Top - width : tab.Bottom)
                                       : (reversed ? tab.Left - width : tab.Right);
        separator = IsVertical() ? separator.Moved(0, along) : separator.Moved(along, 0);
        DrawSeparator(separator);
      }
      TRect rest = bounds;
      DrawRowEdge(rest, Tab(first).GetVisibleRow());
      FillTabBackground(canvas, rest, -1);
    }
    for (const auto& [index, content] : shared) {
      FContent = content;
      DoAfterPaintTab(index);
    }
    canvas.ExcludeClipRect(bounds);
  }
}

void TcxPCExtraFlatPainter::DrawSeparator(const TRect& rect) { FillAndExclude(rect, clBtnShadow); }

TcxTabPosition TcxPCExtraFlatPainter::GetRowSide(int row) const {
  const bool nearRow = row < Control().GetNearRowCount();
  if (IsVertical()) return nearRow ? tpLeft : tpRight;
  return nearRow ? tpTop : tpBottom;
}

void TcxPCExtraFlatPainter::DrawRowEdge(TRect rect, int row) {
  const TcxTabPosition side = GetRowSide(row);
  const TColor last = IsNearSide(side) ? clWhite : clBlack;
  for (TColor color : {clBtnFace, clBtnFace, last}) {
    FillAndExclude(CutEdge(rect, PageEdgeOf(side)), color);
  }
}

void TcxPCExtraFlatPainter::FillTabBackground(TcxCanvas& canvas, TRect rect, int index) {
  if (index >= 0 && !IsMain(index)) {
    canvas.FrameRect(rect, GetTabsBackgroundColor());
    rect.Inflate(-1, -1);
  }
  canvas.FillRectByColor(rect, index >= 0 ? GetTabBodyColor(index) : GetTabsBackgroundColor());
}

void TcxPCExtraFlatPainter::DrawMainTabBorder(TRect& rect) {
  const auto [first, second] = GetMainTabEdgeColors();
  const auto line = [&](TcxBorder edge, TColor color) {
    FillAndExclude(CutEdge(rect, edge), color);
  };
  const int main = Info()->GetMainTabVisibleIndex();
  switch (Tab(main).GetRealSide()) {
    case tpTop:
      line(bLeft, first), line(bTop, first), line(bRight, second);
      break;
    case tpBottom:
      line(bLeft, first), line(bBottom, second), line(bRight, second);
      Canvas().SetPixel(rect.Left - 1, rect.Top, second);
      break;
    case tpLeft:
      line(bTop, first), line(bLeft, first), line(bBottom, second);
      break;
    case tpRight:
      line(bTop, first), line(bRight, second), line(bBottom, second);
      Canvas().SetPixel(rect.Left, rect.Top - 1, second);
      break;
  }
}

TRect TcxPCExtraFlatPainter::GetMainTabOutline() const {
  const int main = Info()->GetMainTabVisibleIndex();
  constexpr TRect kCorrections[] = {{0, 0, -1, 1}, {1, -1, -1, -1}, {0, 0, 1, -1}, {-1, 1, -1, -1}};
  const TRect by = kCorrections[Ord(Side())];
  return cxInflateRectSides(Tab(main).GetFullRect(), -by.Left, -by.Top, by.Right, by.Bottom);
}

void TcxPCExtraFlatPainter::DrawTabBody(TcxTab& tab, int index) {
  TRect rect = tab.GetFullRect();
  if (IsMain(index)) DrawMainTabBorder(rect);
  if (!IsTabBackgroundShared(index)) FillTabBackground(Canvas(), rect, index);
  if (IsMain(index)) DrawTabFocusRect(index, GetMainTabOutline());
}

void TcxPCExtraFlatPainter::TabChanged(int index, TcxTabChange change) {
  if (Info().IsTextVertical()) Tab(index).VerticalTextBitmap.reset();
  if (change == TcxTabChange::kMainTab && !IsMain(index)) {
    InvalidateTabArea(index);
  } else {
    InvalidateTab(index);
  }
  if (IsMain(index)) InvalidateRect(GetTabsBackgroundRect());
}

// Navigator buttons.

int TcxPCExtraFlatPainter::GetButtonsDistance(TcxPCNavigatorButton button,
                                              TcxPCNavigatorButton next) const {
  const bool go = button == nbGoDialog || next == nbGoDialog;
  return go && !IsClosePair(button, next) ? 0 : 3;
}

int TcxPCExtraFlatPainter::GetButtonsEndIndent() const {
  return IsFrameAroundTabs() ? GetFrameWidth() + 1 : 1;
}

void TcxPCExtraFlatPainter::DrawButtonBorder(TRect& rect, TcxPCButtonState state) {
  if (state != TcxPCButtonState::kPressed && state != TcxPCButtonState::kHot) return;
  DrawButtonFrame3D(rect, state == TcxPCButtonState::kPressed, true);
  rect.Inflate(-1, -1);
}

TColor TcxPCExtraFlatPainter::GetButtonFaceColor(TcxPCButtonState state) const {
  const bool raised = state == TcxPCButtonState::kPressed || state == TcxPCButtonState::kHot;
  return raised ? clBtnFace : GetTabsBackgroundColor();
}

TColor TcxPCExtraFlatPainter::GetButtonGlyphColor(TcxPCButtonState state) const {
  if (!Control().GetEnabled() || state == TcxPCButtonState::kDisabled) return clBtnShadow;
  return state == TcxPCButtonState::kPressed ? clBtnHighlight : clBtnText;
}

TcxPCStandardPainter::GlyphInfo TcxPCExtraFlatPainter::GetButtonGlyphInfo(
    TcxPCNavigatorButton button) const {
  const TcxPCButtonState state = ButtonState(button);
  const TColor color = GetButtonGlyphColor(state);
  const bool hollow =
      button == nbClose || !Control().GetEnabled() || state == TcxPCButtonState::kDisabled;
  return {hollow ? cxPCLightBtnFaceColor() : color, color, true, true};
}

TPoint TcxPCExtraFlatPainter::GetButtonGlyphOffset(TcxPCNavigatorButton button) const {
  if (button == nbGoDialog) {
    return {3, ButtonState(button) == TcxPCButtonState::kPressed ? 5 : 4};
  }
  if (button == nbClose) return IsVertical() ? TPoint(3, 2) : TPoint(2, 3);
  constexpr TPoint kArrowOffsets[] = {{2, 5}, {2, 3}, {5, 2}, {3, 2}};
  return kArrowOffsets[static_cast<int>(GetNavigatorArrowDirection(button))];
}

// UltraFlat.

bool TcxPCUltraFlatPainter::HasLookAndFeel(const TcxLookAndFeel& look) const {
  return look.SelectPainterForObjectTypes({totTab}).GetLookAndFeelStyle() == lfsUltraFlat;
}

int TcxPCUltraFlatPainter::GetButtonsDistance(TcxPCNavigatorButton button,
                                              TcxPCNavigatorButton next) const {
  return IsClosePair(button, next) ? 3 : 1;
}

int TcxPCUltraFlatPainter::GetButtonWidth(TcxPCNavigatorButton button) const {
  constexpr int kWidths[] = {15, 15, 11, 14};
  return kWidths[Ord(button)];
}

TColor TcxPCUltraFlatPainter::GetButtonFaceColor(TcxPCButtonState state) const {
  if (state == TcxPCButtonState::kHot) return clBtnFace;
  if (state == TcxPCButtonState::kPressed) return clBtnShadow;
  return cxPCLightBtnFaceColor();
}

TcxPCStandardPainter::GlyphInfo TcxPCUltraFlatPainter::GetButtonGlyphInfo(
    TcxPCNavigatorButton button) const {
  const TColor color = GetButtonGlyphColor(ButtonState(button));
  return {color, color, Control().GetEnabled(), true};
}

void TcxPCUltraFlatPainter::DrawButtonBorder(TRect& rect, TcxPCButtonState state) {
  const bool dark = state == TcxPCButtonState::kPressed || state == TcxPCButtonState::kHot;
  Canvas().FrameRect(rect, dark ? clBlack : clBtnShadow);
  rect.Inflate(-1, -1);
}

TRect TcxPCUltraFlatPainter::GetMainTabOutline() const {
  const TcxTab& main = Tab(Info()->GetMainTabVisibleIndex());
  return ReduceTabRect(main.GetFullRect(), {1, 1, 1, 0}, main.GetRealSide());
}

void TcxPCUltraFlatPainter::DrawRowEdge(TRect rect, int row) {
  const TcxBorder edge = PageEdgeOf(GetRowSide(row));
  const bool mainRow = row == GetMainRow();
  const TColor colors[] = {clBtnFace, mainRow ? clBtnFace : clBlack, mainRow ? clBlack : clBtnFace};
  for (TColor color : colors) FillAndExclude(CutEdge(rect, edge), color);
}

// Office11.

bool TcxPCOffice11Painter::HasLookAndFeel(const TcxLookAndFeel& look) const {
  return !look.GetSkinPainter() &&
         look.SelectPainterForObjectTypes({totTab}).GetLookAndFeelStyle() == lfsOffice11;
}

TColor TcxPCOffice11Painter::GetBorderColor() const { return Office11SchemeBorderColor(); }

bool TcxPCOffice11Painter::NeedsRedrawOnResize() const {
  return Control().HasOption(pcoGradient) && Control().HasOption(pcoGradientClientArea);
}

std::pair<TColor, TColor> TcxPCOffice11Painter::GetGradient(TColor first, TColor second) const {
  if (Control().HasOption(pcoGradient)) return {first, second};
  const TColor mixed = dxMixColors(first, second, 50);
  return {mixed, mixed};
}

TColor TcxPCOffice11Painter::GetTabBodyColor(int index) const {
  if (Tab(index).GetHighlighted()) return clHighlight;
  return GetTabColor(index);
}

bool TcxPCOffice11Painter::IsTabBackgroundShared(int index) const {
  return !IsMain(index) && GetTabBodyColor(index) == clDefault;
}

TColor TcxPCOffice11Painter::GetMainTabColor() const {
  const int main = Info()->GetMainTabVisibleIndex();
  if (main >= 0 && main < Control().GetVisibleTabs().GetCount() && GetTabColor(main) != clDefault) {
    return GetTabColor(main);
  }
  if (!Control().HasOption(pcoGradient)) {
    return dxMixColors(Office11SchemeHotColor1(), Office11SchemeHotColor2(), 50);
  }
  return IsNearSide(Side()) ? Office11SchemeHotColor2() : Office11SchemeHotColor1();
}

TcxPCDistance TcxPCOffice11Painter::GetSeparatorIndents() const {
  return IsNearSide(Side()) ? TcxPCDistance{0, 2} : TcxPCDistance{3, -1};
}

TRect TcxPCOffice11Painter::GetTabsBackgroundRect() const {
  if (!Info().ShowsRows()) return {};
  TRect frame = GetPageFrameRect();
  return CutEdge(frame, OuterEdgeOf(Side()), kStripWidth);
}

bool TcxPCOffice11Painter::HasRowGapLine() const {
  return !IsFrameVisible() && Info().ShowsRows() && Info().HasOppositeRows();
}

void TcxPCOffice11Painter::AdjustClientOffset(TRect& margins) const {
  if (HasRowGapLine()) ++margins.Bottom;
}

void TcxPCOffice11Painter::PaintFrameAndClient() {
  if (HasRowGapLine()) {
    FillAndExclude(BandBeyond(GetPageClientRect(), PageEdgeOf(Side())), GetBorderColor());
  }
  Inherited::PaintFrameAndClient();
}

void TcxPCOffice11Painter::DrawFrame() {
  const TRect rect = GetPageClientRect().Inflated(1, 1);
  Canvas().FrameRect(rect, GetBorderColor());
  Canvas().ExcludeClipRect(rect);
}

void TcxPCOffice11Painter::DrawPageClientBackground() {
  const TWinControl* page = Control().GetColorSourcePage();
  const TRect rect = GetPageClientRect();
  if (page && !page->GetParentColor()) return Canvas().FillRectByColor(rect, page->GetColor());
  const bool gradient =
      Control().HasOption(pcoGradient) && Control().HasOption(pcoGradientClientArea);
  const TColor first = Office11SchemeBackgroundColor1();
  const TColor second = Office11SchemeBackgroundColor2();
  if (!gradient) return Canvas().FillRectByColor(rect, dxMixColors(first, second, 50));
  dxGradientFillRect(Canvas().GetHandle(), rect, first, IsVertical(), second);
}

void TcxPCOffice11Painter::FillTabBackground(TcxCanvas& canvas, TRect rect, int index) {
  const bool gradient = index < 0 || GetTabBodyColor(index) == clDefault;
  const auto [first, second] =
      index >= 0 && IsMain(index)
          ? GetGradient(Office11SchemeHotColor1(), Office11SchemeHotColor2())
          : GetGradient(Office11SchemeBackgroundColor1(), Office11SchemeBackgroundColor2());
  if (gradient) {
    dxGradientFillRect(canvas.GetHandle(), rect, first, IsVertical(), second);
    return;
  }
  if (!IsMain(index)) {
    const TcxTabPosition side = Tab(index).GetRealSide();
    const TColor line = side == tpTop || side == tpLeft ? second : first;
    canvas.FillRectByColor(CutEdge(rect, PageEdgeOf(side)), line);
  }
  canvas.FillRectByColor(rect, GetTabBodyColor(index));
}

void TcxPCOffice11Painter::FillTabBitmapBackground(TBitmap& bitmap, const TRect& rect, int index) {
  if (index < 0 || GetTabBodyColor(index) != clDefault) return;
  const TRect row = ReduceTabRect(GetTabRowRect(index, false), {0, 0, 0, GetRowBottomIndent()},
                                  Tab(index).GetRealSide());
  PaintUnderContent(bitmap, rect,
                    [&](TcxCanvas& canvas) { FillTabBackground(canvas, row, index); });
}

void TcxPCOffice11Painter::DrawSeparator(const TRect& rect) {
  const TRect dark(rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1);
  FillAndExclude(dark, Office11SchemeSeparatorDarkColor());
  FillAndExclude(dark.Moved(1, 1), Office11SchemeSeparatorLightColor());
}

void TcxPCOffice11Painter::DrawRowEdge(TRect rect, int row) {
  const TcxBorder edge = PageEdgeOf(GetRowSide(row));
  FillAndExclude(CutEdge(rect, edge), GetBorderColor());
}

TColor TcxPCOffice11Painter::GetButtonGlyphColor(TcxPCButtonState state) const {
  return state == TcxPCButtonState::kDisabled ? Office11SchemeDisabledTextColor()
                                              : Office11SchemeTextColor();
}

void TcxPCOffice11Painter::DrawButtonBorder(TRect& rect, TcxPCButtonState state) {
  const bool disabled = !Control().GetEnabled() || state == TcxPCButtonState::kDisabled;
  Canvas().FrameRect(rect, disabled ? Office11SchemeDisabledTextColor() : GetBorderColor());
  rect.Inflate(-1, -1);
}

void TcxPCOffice11Painter::DrawButtonFace(const TRect& rect, TcxPCButtonState state) {
  TcxCanvas& canvas = Canvas();
  if (!canvas.RectVisible(rect)) return;
  const ScopedClipRegion clip(canvas, rect);
  TRect row = GetRowBoundsRect(0);
  if (row.IsEmpty()) row = rect;
  if (state == TcxPCButtonState::kPressed || state == TcxPCButtonState::kHot) {
    const auto [first, second] =
        state == TcxPCButtonState::kPressed
            ? GetGradient(Office11SchemePressedColor1(), Office11SchemePressedColor2())
            : GetGradient(Office11SchemeHotColor1(), Office11SchemeHotColor2());
    dxGradientFillRect(canvas.GetHandle(), row, first, IsVertical(), second);
  } else {
    FillTabBackground(canvas, row, -1);
  }
}

}  // namespace trovana::ui
