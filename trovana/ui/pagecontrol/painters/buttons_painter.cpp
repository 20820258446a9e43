#include "trovana/ui/pagecontrol/painters/buttons_painter.h"

#include "trovana/ui/foundation/drawing/colors.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxPCButtonedPainter)
TROVANA_DEFINE_CLASS(TcxPCButtonsPainter)
TROVANA_DEFINE_CLASS(TcxPCFlatButtonsPainter)

// Both styles.

TRect TcxPCButtonedPainter::GetFrameRectOffset() const {
  TRect margins = Inherited::GetFrameRectOffset();
  if (Info().ShowsRows()) margins.Top += 2;
  return margins;
}

TColor TcxPCButtonedPainter::GetTabBodyColor(int index) const {
  if (Tab(index).GetHighlighted()) return clHighlight;
  return cxColorOr(GetTabColor(index), IsMain(index) ? clBtnHighlight : clBtnFace);
}

TcxPCDistance TcxPCButtonedPainter::GetTextDistances(int index) const {
  return HasImages() ? TcxPCDistance{3, 4} : TcxPCDistance{4, 4};
}

bool TcxPCButtonedPainter::IsTabDown(int index) const {
  const TcxTab& tab = Tab(index);
  return tab.IsPressed() || tab.GetSelected() || IsMain(index);
}

bool TcxPCButtonedPainter::IsTabPressed(int index) const {
  return !Tab(index).HasKeyboardFocus() && IsTabDown(index);
}

// Buttons.

bool TcxPCButtonsPainter::IsTabPressed(int index) const {
  return Tab(index).HasKeyboardFocus() || IsTabDown(index);
}

void TcxPCButtonsPainter::DrawTabBody(TcxTab& tab, int index) {
  const TRect rect = tab.GetFullRect();
  TcxCanvas& canvas = Canvas();
  if (IsTabPressed(index)) {
    canvas.DrawComplexFrame(rect, cl3DDkShadow, clBtnHighlight);
    canvas.DrawComplexFrame(rect.Inflated(-1, -1), clBtnShadow, cl3DLight);
  } else {
    canvas.DrawComplexFrame(rect, clBtnHighlight, cl3DDkShadow);
    canvas.DrawComplexFrame(rect.Inflated(-1, -1), cl3DLight, clBtnShadow);
  }
  canvas.FillRectByColor(rect.Inflated(-2, -2), GetTabBodyColor(index));
  DrawTabFocusRect(index, rect.Inflated(-1, -1));
}

// Flat buttons.

void TcxPCFlatButtonsPainter::DrawTabBody(TcxTab& tab, int index) {
  TRect rect = tab.GetFullRect();
  const auto [l, t, r, b] = rect;
  if (!tab.HasKeyboardFocus() && IsTabDown(index)) {
    DrawButtonFrame3D(rect, true, false);
    rect.Inflate(-2, -2);
  } else if (tab.IsHot() || tab.HasKeyboardFocus()) {
    DrawPolyline({{l, b - 2}, {l, t}, {r - 2, t}}, clBtnHighlight);
    DrawPolyline({{l, b - 1}, {r - 1, b - 1}, {r - 1, t}}, clBtnShadow);
    rect.Inflate(-1, -1);
  }
  Canvas().FillRectByColor(rect, GetTabBodyColor(index));
  DrawTabFocusRect(index, rect.Inflated(1, 1));
}

void TcxPCFlatButtonsPainter::PaintTab(int index) {
  Inherited::PaintTab(index);
  if (HasSeparatorAfter(index)) DrawSeparator(index);
}

bool TcxPCFlatButtonsPainter::HasSeparatorAfter(int index) const {
  const TcxCustomTabControl& control = Control();
  const int count = control.GetVisibleTabs().GetCount();
  const TcxTab& tab = Tab(index);
  if (!control.GetRotate()) {
    return index + 1 < count && control.GetShownTabRange().Contains(index + 1) &&
           Tab(index + 1).GetRow() == tab.GetRow();
  }
  if (control.GetRowCount() < 2 || tab.GetRow() >= control.GetRowCount() - 1) return false;
  const TRect own = tab.GetNormalRect();
  for (int i = 0; i < count; ++i) {
    const TcxTab& other = Tab(i);
    if (other.GetRow() != tab.GetRow() + 1) continue;
    const TRect rect = other.GetNormalRect();
    if (IsVertical() ? rect.Top == own.Top : rect.Left == own.Left) return true;
  }
  return false;
}

void TcxPCFlatButtonsPainter::DrawSeparator(int index) {
  const int gap = GetTabsDistance().First;
  const int indent = (gap - 2) / 2;
  const TcxCustomTabControl& control = Control();
  const TRect tab = Tab(index).GetFullRect();
  TcxCanvas& canvas = Canvas();
  TRect band;
  TRect dark;
  if (Info().IsTextVertical()) {
    const bool above =
        IsVertical() && !control.GetRotate() && !control.HasOption(pcoTopToBottomText);
    band = above ? TRect(tab.Left, tab.Top - gap, tab.Right, tab.Top)
                 : TRect(tab.Left, tab.Bottom, tab.Right, tab.Bottom + gap);
    dark = {tab.Left + 1, band.Top + indent, tab.Right - 1, band.Top + indent + 1};
  } else {
    band = {tab.Right, tab.Top, tab.Right + gap, tab.Bottom};
    dark = {band.Left + indent, tab.Top + 1, band.Left + indent + 1, tab.Bottom - 1};
  }
  if (!canvas.RectVisible(band)) return;
  {
    const ScopedClipRegion clip(canvas, band);
    const TRect light = Info().IsTextVertical() ? dark.Moved(0, 1) : dark.Moved(1, 0);
    canvas.FillRectByColor(dark, clBtnShadow);
    canvas.FillRectByColor(light, clBtnHighlight);
    canvas.ExcludeClipRect(dark.Union(light));
    canvas.FillRectByColor(band, control.GetColor());
  }
  canvas.ExcludeClipRect(band);
}

}  // namespace trovana::ui
