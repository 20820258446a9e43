#include "trovana/ui/pagecontrol/painters/tabs_painter.h"

#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/parent_background.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/themes/themes.h"

#include <vssym32.h>

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxPCTabsPainter)
TROVANA_DEFINE_CLASS(TcxPCFlatPainter)

namespace {

constexpr int kThemedButtonSize = 17;

TcxLookAndFeelStyle TabLookStyle(const TcxLookAndFeel& look) {
  return look.SelectPainterForObjectTypes({totTab}).GetLookAndFeelStyle();
}

// Whether the orientation reads its caption against the usual run of the tab's side.
bool SwapsDistances(TcxTabOrientation orientation) {
  using enum TcxTabOrientation;
  return orientation == kTopDownwards || orientation == kLeft || orientation == kBottomUpwards;
}

void SetPixelRun(TcxCanvas& canvas, bool vertical, int fixed, int from, int to, TColor color) {
  for (int i = from; i < to; ++i) {
    if (vertical) {
      canvas.SetPixel(fixed, i, color);
    } else {
      canvas.SetPixel(i, fixed, color);
    }
  }
}

}  // namespace

// Class queries.

bool TcxPCTabsPainter::HasLookAndFeel(const TcxLookAndFeel& look) const {
  const TcxLookAndFeelStyle style = TabLookStyle(look);
  return style == lfsStandard || style == lfsNative;
}

bool TcxPCTabsPainter::IsDefaultForLookAndFeel(const TcxLookAndFeel& look) const {
  return look.GetNativeStyle();
}

bool TcxPCTabsPainter::IsNativePainting() const {
  const TcxCustomTabControl& control = Control();
  return !control.IsDestroying() && control.GetLookAndFeel()->GetNativeStyle() &&
         !dxThemesAvailable().IsEmpty() && dxOpenThemeForObjectType(totTab) != nullptr;
}

bool TcxPCFlatPainter::HasLookAndFeel(const TcxLookAndFeel& look) const {
  return TabLookStyle(look) == lfsFlat;
}

// Measures.

TRect TcxPCTabsPainter::GetTabCorrection(int index) const {
  if (!IsMain(index)) return {};
  constexpr TRect kCorrections[] = {{-2, -2, 2, 1}, {-2, -1, 2, 2}, {-2, -2, 1, 2}, {-1, -2, 2, 2}};
  return kCorrections[Ord(Tab(index).GetRealSide())];
}

TRect TcxPCTabsPainter::GetFrameRectOffset() const {
  TRect margins = Inherited::GetFrameRectOffset();
  if (Info().ShowsRows()) --margins.Top;
  return margins;
}

TRect TcxPCTabsPainter::GetClientRectOffset() const {
  TRect margins = Inherited::GetClientRectOffset();
  if (IsNativePainting()) {
    const TRect content = UnrotateTabMargins(GetNativeContentOffset(), Side());
    return {margins.Left - 2 + content.Left, margins.Top - 2 + content.Top,
            margins.Right - 2 + content.Right, margins.Bottom - 2 + content.Bottom};
  }
  if (Control().IsTabsOnlyContainer()) margins.Top += 3 - GetFrameWidth();
  return margins;
}

TcxPCTabsArea TcxPCTabsPainter::CalculateTabsArea(TcxPCNavigatorButtons buttons) {
  const TcxCustomTabControl& control = Control();
  const TRect bounds = Info().GetBounds();
  const int region = GetButtonsRegionWidth(buttons);
  const TRect container = control.IsTabsOnlyContainer() ? GetTabsContainerOffsets() : TRect();
  // Worked out for a horizontal row; `along` turns it for a vertical one.
  const auto along = [this](const TRect& rect) { return TransposedIf(IsVertical(), rect); };
  TRect extended = along(ReduceTabRect(bounds, {0, container.Top, 0, 0}, Side()));
  TRect outer = along(RotateTabMargins({0, container.Top + 2, 0, 0}, Side()));
  const TRect straight = along(bounds);
  if (control.GetMultiLine() || buttons.IsEmpty()) {
    extended.Left += container.Left;
    extended.Right -= container.Left;
    outer.Left = outer.Right = container.Left + 2;
  } else {
    const bool atEnd = Info().IsNavigatorAtEnd();
    extended.Left += atEnd ? container.Left : region;
    extended.Right -= atEnd ? region : container.Left;
    outer.Left = extended.Left - straight.Left + 2;
    outer.Right = straight.Right - extended.Right + 2;
  }
  TcxPCTabsArea area;
  area.ExtendedRect = along(extended);
  area.RowWidth = straight.Width() - outer.Left - outer.Right;
  area.NormalRect = along(straight.Inset(outer));
  if (IsNearSide(Side())) {
    area.NearBorderOffset = 1;
  } else {
    area.FarBorderOffset = -1;
  }
  CalculateButtonPositions(buttons);
  return area;
}

TRect TcxPCTabsPainter::GetTabImageOffsets(int index) const {
  TRect margins = Inherited::GetTabImageOffsets(index);
  if (CaptionTopFacesPage(Tab(index).GetOrientation())) ++margins.Bottom;
  return margins;
}

TRect TcxPCTabsPainter::GetTabTextOffsets(int index) const {
  TRect margins = Inherited::GetTabTextOffsets(index);
  if (CaptionTopFacesPage(Tab(index).GetOrientation())) ++margins.Bottom;
  if (IsMain(index) && !HasImages()) margins.Left += 2;
  return margins;
}

TcxPCDistance TcxPCTabsPainter::GetImageOnlyTabOffsets(int index) const {
  if (!IsMain(index) || !Control().GetRotate()) return {};
  return SwapsDistances(Tab(index).GetOrientation()) ? TcxPCDistance{2, 1} : TcxPCDistance{1, 2};
}

TcxPCDistance TcxPCTabsPainter::GetTextDistances(int index) const {
  TcxPCDistance distances{3, 3};
  if (index >= 0 && IsTabPressed(index)) {
    distances = Control().GetRotate() ? TcxPCDistance{4, 5} : TcxPCDistance{5, 5};
  }
  return distances.SwappedIf(index >= 0 && SwapsDistances(Tab(index).GetOrientation()));
}

int TcxPCTabsPainter::GetMinFrameSize() const {
  return Control().IsTabsOnlyContainer() ? GetFrameWidth() + 3 : 2 * GetFrameWidth();
}

int TcxPCTabsPainter::GetMinContentHeight() const {
  return Inherited::GetMinContentHeight() - 3 - (Control().GetRotate() ? 2 : 0);
}

// Colours and clipping.

TColor TcxPCTabsPainter::GetTabBodyColor(int index) const {
  if (Tab(index).GetHighlighted()) return clHighlight;
  return cxColorOr(GetTabColor(index), clBtnFace);
}

TColor TcxPCTabsPainter::GetOutlineBodyColor(int index) const {
  return Control().IsTabsOnlyContainer() ? clBtnFace : GetTabBodyColor(index);
}

TRect TcxPCTabsPainter::GetTabRectWithJoin(int index) const {
  TRect rect = Tab(index).GetVisibleRect();
  if (IsMain(index) && !rect.IsEmpty()) {
    rect = ReduceTabRect(rect, {0, 0, 0, -1}, Tab(index).GetRealSide());
  }
  return rect;
}

TcxRegion TcxPCTabsPainter::GetTabClipRegion(int index) const {
  return TcxRegion::CreateFromRect(GetTabRectWithJoin(index));
}

TcxRegionOperation TcxPCTabsPainter::GetTabClipOperation(int index) const {
  return IsMain(index) ? roSet : roIntersect;
}

void TcxPCTabsPainter::InvalidateTab(int index) { InvalidateRect(GetTabRectWithJoin(index)); }

void TcxPCTabsPainter::TabChanged(int index, TcxTabChange change) {
  if (change == TcxTabChange::kMainTab && !IsMain(index)) return InvalidateTabArea(index);
  Inherited::TabChanged(index, change);
}

void TcxPCTabsPainter::SetTabImageAndTextRects(int index, const TRect& image, const TRect& text) {
  if (IsNativePainting() && IsMain(index) && CaptionTopFacesPage(Tab(index).GetOrientation())) {
    return Inherited::SetTabImageAndTextRects(index, image.Moved(0, 1), text.Moved(0, 1));
  }
  Inherited::SetTabImageAndTextRects(index, image, text);
}

// Painting.

void TcxPCTabsPainter::PaintTabs() {
  const TcxPCIndexRange range = Control().GetShownTabRange();
  const int main = Info()->GetMainTabVisibleIndex();
  if (range.Contains(main) && !Tab(main).GetVisibleRect().IsEmpty()) PaintTab(main);
  for (int i = std::max(range.First, 0); i <= range.Last; ++i) {
    if (i != main) PaintTab(i);
  }
}

void TcxPCTabsPainter::PaintFrameAndClient() {
  if (!IsNativePainting()) return Inherited::PaintFrameAndClient();
  DrawThemedFrame(Canvas());
}

void TcxPCTabsPainter::DrawFrame() {
  Inherited::DrawFrame();
  if (Control().IsTabsOnlyContainer()) {
    const int width = GetFrameWidth();
    Canvas().FillRectByColor(GetPageFrameRect().Inflated(-width, -width), clBtnFace);
  }
}

void TcxPCTabsPainter::DrawThemedFrame(TcxCanvas& canvas) {
  TRect rect = GetPageFrameRect();
  if (rect.IsEmpty()) return;
  HTHEME theme = dxOpenThemeForObjectType(totTab);
  const TRect pane = GetNativeContentOffset();
  rect = WithMinimumSize(rect, {pane.Left + pane.Right, pane.Top + pane.Bottom});
  const bool ownCanvas = &canvas == &Canvas();
  if (ownCanvas && Control().GetParentBackground() &&
      dxIsThemeBackgroundPartiallyTransparent(theme, TABP_PANE, 0)) {
    cxDrawThemeParentBackgroundOnCanvas(Control(), canvas.GetCanvas(), rect);
  } else {
    canvas.FillRectByColor(rect, Control().GetColor());
  }
  dxDrawThemeBackground(theme, canvas.GetHandle(), TABP_PANE, 0, rect);
  if (ownCanvas) canvas.ExcludeClipRect(rect);
}

void TcxPCTabsPainter::DrawNativeTabsBackground(HDC dc, const TControl& sheet) {
  const TRect rect = GetPageFrameRect().Inflated(2, 2).Moved(-sheet.GetLeft(), -sheet.GetTop());
  dxDrawThemeBackground(dxOpenThemeForObjectType(totTab), dc, TABP_PANE, 0, rect);
}

void TcxPCTabsPainter::DrawTabBody(TcxTab& tab, int index) {
  if (IsNativePainting()) return DrawThemedTabBody(tab, index);
  const TcxTabPosition side = tab.GetRealSide();
  const TRect body = ReduceTabRect(tab.GetFullRect().Inflated(-2, -2), {0, 0, 0, -2}, side);
  Canvas().FillRectByColor(body, GetTabBodyColor(index));
  if (IsMain(index)) {
    DrawTabFocusRect(index, ReduceTabRect(body, {0, 0, 0, 1}, side));
  } else {
    Canvas().FillRectByColor(BandBeyond(body, PageEdgeOf(side), 2), Control().GetColor());
  }
  DrawTabBorder(index);
}

void TcxPCTabsPainter::DrawTabBorder(int index) {
  const TcxTab& tab = Tab(index);
  const TcxTabPosition side = tab.GetRealSide();
  const auto [l, t, r, b] = tab.GetFullRect();
  using Points = std::vector<TPoint>;
  struct Outline {
    Points Highlight, Light, Dark, Shadow;
  };
  const Outline outlines[] = {
      {{{l, b - 1}, {l, t + 2}, {l + 2, t}, {r - 3, t}},
       {{l + 1, b - 1}, {l + 1, t + 2}, {l + 2, t + 1}, {r - 3, t + 1}},
       {{r - 1, b - 1}, {r - 1, t + 2}, {r - 2, t + 1}},
       {{r - 2, b - 1}, {r - 2, t + 2}}},
      {{{l, t}, {l, b - 3}, {l + 1, b - 2}},
       {{l + 1, t}, {l + 1, b - 3}},
       {{l + 2, b - 1}, {r - 3, b - 1}, {r - 1, b - 3}, {r - 1, t}},
       {{l + 2, b - 2}, {r - 3, b - 2}, {r - 2, b - 3}, {r - 2, t}}},
      {{{l, b - 3}, {l, t + 2}, {l + 2, t}, {r - 1, t}},
       {{l + 1, b - 3}, {l + 1, t + 2}, {l + 2, t + 1}, {r - 1, t + 1}},
       {{l + 2, b - 2}, {l + 3, b - 1}, {r - 1, b - 1}},
       {{l + 1, b - 2}, {l + 2, b - 1}, {l + 3, b - 2}, {r - 1, b - 2}}},
      {{{l, t}, {r - 3, t}, {r - 2, t + 1}},
       {{l, t + 1}, {r - 3, t + 1}},
       {{l, b - 1}, {r - 3, b - 1}, {r - 1, b - 3}, {r - 1, t + 2}},
       {{l, b - 2}, {r - 3, b - 2}, {r - 2, b - 3}, {r - 2, t + 2}}},
  };
  const Outline& outline = outlines[Ord(side)];
  DrawPolyline(outline.Highlight, clBtnHighlight);
  DrawPolyline(outline.Light, cl3DLight);
  DrawPolyline(outline.Dark, cl3DDkShadow);
  DrawPolyline(outline.Shadow, clBtnShadow);

  if (IsMain(index)) {
    // The line that joins the main tab to the page, in place of the page frame's edge.
    const TColor body = GetOutlineBodyColor(index);
    const bool vertical = IsVerticalSide(side);
    const int fixed = side == tpTop ? b : side == tpBottom ? t - 1 : side == tpLeft ? r : l - 1;
    const int start = vertical ? t : l;
    const int end = vertical ? b : r;
    const int farEdge = vertical ? Control().GetHeight() : Control().GetWidth();
    const bool nearSide = IsNearSide(side);
    TcxCanvas& canvas = Canvas();
    SetPixelRun(canvas, vertical, fixed, start, end, body);
    if (start == 0) {
      SetPixelRun(canvas, vertical, fixed, start, start + 1, clBtnHighlight);
      SetPixelRun(canvas, vertical, fixed, start + 1, start + 2, cl3DLight);
    } else if (nearSide) {
      SetPixelRun(canvas, vertical, fixed, start, start + 2, cl3DLight);
    }
    if (end == farEdge) {
      SetPixelRun(canvas, vertical, fixed, end - 2, end - 1, clBtnShadow);
      SetPixelRun(canvas, vertical, fixed, end - 1, end, cl3DDkShadow);
    } else if (!nearSide) {
      SetPixelRun(canvas, vertical, fixed, end - 2, end, clBtnShadow);
    }
  }
  DrawEdgeJoins(index);
}

void TcxPCTabsPainter::GetEdgeJoinColors(int index, TColor& first, TColor& second) const {
  const TcxTab& tab = Tab(index);
  const TcxCustomTabControl& control = Control();
  const int row = tab.GetVisibleRow();
  const int nearRows = control.GetNearRowCount();
  const bool outermost = (row == 0 && nearRows > 0) ||
                         (row == control.GetRowCount() - 1 && nearRows != control.GetRowCount());
  if (outermost) {
    first = second = control.GetColor();
    return;
  }
  first = second = clBtnFace;
  if (!IsMain(index) || control.GetRotate()) return;
  const TcxPCLineIndexBoundsArray rows = control.GetRowBounds();
  if (!HasIndex(rows, row)) return;
  if (rows[row].First == index) first = control.GetColor();
  if (rows[row].Last == index) second = control.GetColor();
}

void TcxPCTabsPainter::DrawEdgeJoins(int index) {
  const TcxTab& tab = Tab(index);
  TColor first = clBtnFace;
  TColor second = clBtnFace;
  GetEdgeJoinColors(index, first, second);
  const TcxTabPosition side = tab.GetRealSide();
  if (IsVerticalSide(side) && Control().GetTextDirection() != TcxTabTextDirection::kTopToBottom) {
    std::swap(first, second);
  }
  const auto [l, t, r, b] = tab.GetFullRect();
  using Points = std::vector<TPoint>;
  const std::pair<Points, Points> corners[] = {
      {{{l, t + 1}, {l, t}, {l + 1, t}}, {{r - 2, t}, {r - 1, t}, {r - 1, t + 1}}},
      {{{l, b - 2}, {l, b - 1}, {l + 1, b - 1}}, {{r - 2, b - 1}, {r - 1, b - 1}, {r - 1, b - 2}}},
      {{{l, t + 1}, {l, t}, {l + 1, t}}, {{l, b - 2}, {l, b - 1}, {l + 1, b - 1}}},
      {{{r - 2, t}, {r - 1, t}, {r - 1, t + 1}}, {{r - 2, b - 1}, {r - 1, b - 1}, {r - 1, b - 2}}},
  };
  DrawPolyline(corners[Ord(side)].first, first);
  DrawPolyline(corners[Ord(side)].second, second);
}

// Themed tabs.

TcxPCCustomPainter::ThemePart TcxPCTabsPainter::GetNativeTabPartAndState(int index) const {
  const TcxCustomTabControl& control = Control();
  const bool multiLine = control.GetMultiLine() && !control.GetRaggedRight();
  int position = 1;
  if (!control.IsTabsOnlyContainer()) {
    const TcxPCLineIndexBoundsArray rows = control.GetRowBounds();
    const int row = Tab(index).GetVisibleRow();
    const TcxPCIndexRange bounds = HasIndex(rows, row) ? rows[row] : TcxPCIndexRange{};
    if (multiLine) {
      position = bounds.Last == index ? 2 : bounds.First == index ? 0 : 1;
    } else {
      position = bounds.First == index                              ? 0
                 : index == control.GetVisibleTabs().GetCount() - 1 ? 2
                                                                    : 1;
    }
  }
  if (!multiLine && IsMain(index) && position == 2) position = 1;
  constexpr int kParts[] = {TABP_TABITEMLEFTEDGE, TABP_TABITEM, TABP_TABITEMRIGHTEDGE};
  constexpr int kMainParts[] = {TABP_TOPTABITEMLEFTEDGE, TABP_TOPTABITEM, TABP_TOPTABITEMRIGHTEDGE};
  return {IsMain(index) ? kMainParts[position] : kParts[position], GetNativeTabState(index)};
}

void TcxPCTabsPainter::DrawNativeTab(TcxTab& tab, int index) {
  using enum TcxTabOrientation;
  const TcxTabPosition side = tab.GetRealSide();
  const TRect rect = ReduceTabRect(tab.GetFullRect(), {0, 0, 0, IsMain(index) ? -1 : 0}, side);
  TBitmap& bitmap = *tab.PaintBitmap;
  const TSize size = IsVerticalSide(side) ? TSize(rect.Height(), rect.Width()) : rect.Size();
  bitmap.SetSize(size.cx, size.cy);
  TcxCanvas canvas(bitmap.GetCanvas());
  canvas.FillRectByColor(bitmap.GetBounds(), GetControlColor());
  if (Control().GetParentBackground() && side == tpTop) {
    canvas.SetWindowOrg(rect.TopLeft());
    cxDrawTransparentControlBackgroundOnCanvas(Control(), bitmap.GetCanvas(), rect);
    canvas.SetWindowOrg({0, 0});
  }
  const ThemePart part = GetNativeTabPartAndState(index);
  dxDrawThemeBackground(dxOpenThemeForObjectType(totTab), canvas.GetHandle(), part.Part, part.State,
                        bitmap.GetBounds());
  switch (tab.GetOrientation()) {
    case kTopUpwards:
    case kRight:
      cxRotateBitmap(bitmap, raMinus90);
      break;
    case kTopDownwards:
      cxRotateBitmap(bitmap, raPlus90);
      break;
    case kLeftUpwards:
      cxRotateBitmap(bitmap, ra180, true);
      break;
    case kLeftDownwards:
    case kBottom:
      cxRotateBitmap(bitmap, ra0, true);
      break;
    case kLeft:
    case kBottomUpwards:
      cxRotateBitmap(bitmap, raPlus90, true);
      break;
    case kRightUpwards:
      cxRotateBitmap(bitmap, ra180);
      break;
    case kBottomDownwards:
      cxRotateBitmap(bitmap, raMinus90, true);
      break;
    default:
      break;
  }
}

void TcxPCTabsPainter::DrawThemedTabBody(TcxTab& tab, int index) {
  using enum TcxTabOrientation;
  const TRect rect =
      ReduceTabRect(tab.GetFullRect(), {0, 0, 0, IsMain(index) ? -1 : 0}, tab.GetRealSide());
  TBitmap& bitmap = *tab.PaintBitmap;
  const TcxTabOrientation orientation = tab.GetOrientation();
  const TSize before(bitmap.GetWidth(), bitmap.GetHeight());
  TRect& text = FContent.TextRect;
  TRect& image = FContent.ImageRect;
  const auto turn = [&](TRect& r, bool clockwise) {
    if (r.IsEmpty()) return;
    r = clockwise ? TRect(before.cy - r.Bottom, r.Left, before.cy - r.Top, r.Right)
                  : TRect(r.Top, before.cx - r.Right, r.Bottom, before.cx - r.Left);
  };
  if (orientation == kTopUpwards || orientation == kLeftUpwards || orientation == kRightUpwards ||
      orientation == kBottomUpwards) {
    cxRotateBitmap(bitmap, raPlus90);
    turn(text, false);
    turn(image, false);
  } else if (orientation == kTopDownwards || orientation == kLeftDownwards ||
             orientation == kRightDownwards || orientation == kBottomDownwards) {
    cxRotateBitmap(bitmap, raMinus90);
    turn(text, true);
    turn(image, true);
  }
  text.Offset(rect.TopLeft());
  image.Offset(rect.TopLeft());
  Canvas().Draw(rect.Left, rect.Top, &bitmap);
  DrawTabFocusRect(index, rect.Inflated(-2, -2));
}

// Navigator buttons.

int TcxPCTabsPainter::GetButtonHeight() const {
  return IsNativePainting() ? kThemedButtonSize : Inherited::GetButtonHeight();
}

int TcxPCTabsPainter::GetButtonWidth(TcxPCNavigatorButton button) const {
  if (!IsNativePainting()) return Inherited::GetButtonWidth(button);
  if (button == nbGoDialog) {
    const auto size = dxGetThemePartSize(dxOpenThemeForObjectType(totSpin),
                                         cxScreenCanvas().GetHandle(), SPNP_DOWN, 1);
    if (size && size->cx > 0) return size->cx;
  }
  return kThemedButtonSize;
}

TPoint TcxPCTabsPainter::GetButtonGlyphOffset(TcxPCNavigatorButton button) const {
  return GetFixedGlyphOffset(button);
}

void TcxPCTabsPainter::DrawNavigatorButton(TcxPCNavigatorButton button, const TRect& rect) {
  if (!IsNativePainting()) return Inherited::DrawNavigatorButton(button, rect);
  constexpr int kStates[] = {1, 3, 2, 4};  // normal, pressed, hot, disabled
  const int state = kStates[static_cast<int>(ButtonState(button))];
  HTHEME theme = nullptr;
  int part = 0;
  if (button == nbClose) {
    theme = dxOpenThemeForObjectType(totWindow);
    part = WP_SMALLCLOSEBUTTON;
  } else {
    theme = dxOpenThemeForObjectType(totSpin);
    constexpr int kArrowParts[] = {SPNP_UP, SPNP_DOWN, SPNP_DOWNHORZ, SPNP_UPHORZ};
    part = kArrowParts[static_cast<int>(GetNavigatorArrowDirection(button))];
  }
  if (dxIsThemeBackgroundPartiallyTransparent(theme, part, state) &&
      Control().GetParentBackground()) {
    cxDrawThemeParentBackground(Control(), Canvas(), rect);
  } else {
    Canvas().FillRectByColor(rect, Control().GetColor());
  }
  dxDrawThemeBackground(theme, Canvas().GetHandle(), part, state, rect);
}

// Flat.

TcxRegion TcxPCFlatPainter::GetTabClipRegion(int index) const {
  return TcxRegion::CreateFromRect(Tab(index).GetVisibleRect());
}

void TcxPCFlatPainter::DrawFrameBorder(const TRect& rect) {
  Canvas().DrawComplexFrame(rect, clBtnHighlight, clBtnShadow);
}

int TcxPCFlatPainter::GetButtonWidth(TcxPCNavigatorButton button) const {
  return TcxPCStandardPainter::GetButtonWidth(button) - 2;
}

TPoint TcxPCFlatPainter::GetButtonGlyphOffset(TcxPCNavigatorButton button) const {
  return GetFixedGlyphOffset(button) - TPoint(1, 1);
}

void TcxPCFlatPainter::DrawButtonBorder(TRect& rect, TcxPCButtonState state) {
  const bool pressed = state == TcxPCButtonState::kPressed;
  Canvas().DrawComplexFrame(rect, pressed ? clBtnShadow : clBtnHighlight,
                            pressed ? clBtnHighlight : clBtnShadow);
  rect.Inflate(-1, -1);
}

void TcxPCFlatPainter::DrawTabBorder(int index) {
  const TcxTab& tab = Tab(index);
  const auto [l, t, r, b] = tab.GetFullRect();
  const TColor light = LightenColor(GetOutlineBodyColor(index), 85);
  using Points = std::vector<TPoint>;
  struct Outline {
    Points Highlight, Shadow, Light, Face;
  };
  const Outline outlines[] = {
      {{{l, b - 1}, {l, t + 2}, {l + 2, t}, {r - 3, t}, {r - 2, t + 1}},
       {{r - 1, t + 2}, {r - 1, b - 1}},
       {{l + 1, b - 1},
        {l + 1, t + 2},
        {l + 2, t + 1},
        {r - 3, t + 1},
        {r - 2, t + 2},
        {r - 2, b - 1}},
       {}},
      {{{l, t}, {l, b - 3}, {l + 1, b - 2}},
       {{l + 2, b - 1}, {r - 3, b - 1}, {r - 1, b - 3}, {r - 1, t}},
       {{l + 1, t}, {l + 1, b - 3}},
       {{l + 2, b - 2}, {r - 3, b - 2}, {r - 2, b - 3}, {r - 2, t}}},
      {{{l + 1, b - 2}, {l, b - 3}, {l, t + 2}, {l + 2, t}, {r - 1, t}},
       {{r - 1, b - 1}, {l + 2, b - 1}},
       {{r - 1, b - 2},
        {l + 2, b - 2},
        {l + 1, b - 3},
        {l + 1, t + 2},
        {l + 2, t + 1},
        {r - 1, t + 1}},
       {}},
      {{{l, t}, {r - 3, t}, {r - 2, t + 1}},
       {{r - 1, t + 2}, {r - 1, b - 3}, {r - 3, b - 1}, {l, b - 1}},
       {{l, t + 1}, {r - 3, t + 1}},
       {{r - 2, t + 2}, {r - 2, b - 3}, {r - 3, b - 2}, {l, b - 2}}},
  };
  const Outline& outline = outlines[Ord(tab.GetRealSide())];
  DrawPolyline(outline.Highlight, clBtnHighlight);
  DrawPolyline(outline.Shadow, clBtnShadow);
  DrawPolyline(outline.Light, light);
  DrawPolyline(outline.Face, clBtnFace);
  DrawEdgeJoins(index);
}

}  // namespace trovana::ui
