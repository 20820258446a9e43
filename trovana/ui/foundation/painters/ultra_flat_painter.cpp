#include "trovana/ui/foundation/painters/ultra_flat_painter.h"

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/drawing/colors.h"

namespace trovana::ui {
namespace {

// How much of the selection colour a face takes on.
constexpr int kHotTintPercent = 20;
constexpr int kPressedTintPercent = 42;

// How much of the shadow colour goes into the paler greys.
constexpr int kGridLineShadowPercent = 40;
constexpr int kPanelShadowPercent = 35;
constexpr int kDisabledShadowPercent = 50;

bool IsUnderMouse(TcxButtonState state) { return state == cxbsHot || state == cxbsPressed; }

TColor Tinted(TColor color, TcxButtonState state) {
  return dxMixColors(clHighlight, color,
                     state == cxbsPressed ? kPressedTintPercent : kHotTintPercent);
}

}  // namespace

const TcxUltraFlatLookAndFeelPainter& TcxUltraFlatLookAndFeelPainter::Instance() {
  static constexpr TcxUltraFlatLookAndFeelPainter kPainter;
  return kPainter;
}

TColor TcxUltraFlatLookAndFeelPainter::DefaultGridLineColor() const {
  return dxMixColors(clBtnShadow, clWindow, kGridLineShadowPercent);
}

TColor TcxUltraFlatLookAndFeelPainter::DefaultGroupByBoxColor() const {
  return dxMixColors(clBtnShadow, clBtnFace, kPanelShadowPercent);
}

TColor TcxUltraFlatLookAndFeelPainter::FrameColor(TcxButtonState state) const {
  if (state == cxbsDisabled) return dxMixColors(clBtnShadow, clBtnFace, kDisabledShadowPercent);
  return state == cxbsNormal ? clBtnShadow : clHighlight;
}

void TcxUltraFlatLookAndFeelPainter::DrawBorder(TcxCanvas& canvas, const TRect& rect) const {
  canvas.FrameRect(rect, FrameColor(cxbsNormal));
}

TColor TcxUltraFlatLookAndFeelPainter::ButtonColor(TcxButtonState state) const {
  return IsUnderMouse(state) ? Tinted(clWindow, state) : clBtnFace;
}

void TcxUltraFlatLookAndFeelPainter::DrawButtonBorder(TcxCanvas& canvas, const TRect& rect,
                                                      TcxButtonState state) const {
  canvas.FrameRect(rect, FrameColor(state));
}

void TcxUltraFlatLookAndFeelPainter::DrawSmallButton(TcxCanvas& canvas, const TRect& rect,
                                                     TcxButtonState state) const {
  canvas.FrameRect(rect, FrameColor(state));
  DrawButtonFace(canvas, rect.Inflated(-1, -1), state, clDefault);
}

// At rest the buttons form one strip, which DrawNavigatorBorder frames.
void TcxUltraFlatLookAndFeelPainter::DrawButtonInGroup(TcxCanvas& canvas, const TRect& rect,
                                                       TcxButtonState state, int buttonCount,
                                                       int buttonIndex, TColor) const {
  if (IsUnderMouse(state)) return DrawSmallButton(canvas, rect, state);
  DrawButtonFace(canvas, rect, cxbsNormal, clDefault);
  if (buttonIndex + 1 < buttonCount) canvas.FrameRect(rect, FrameColor(cxbsNormal), 1, bRight);
}

void TcxUltraFlatLookAndFeelPainter::DrawNavigatorBorder(TcxCanvas& canvas, const TRect& rect,
                                                         bool selected, bool embedded) const {
  // Inside a view the view's own border runs along the other two sides.
  const TcxBorders sides = embedded && !selected ? TcxBorders{bTop, bRight} : cxBordersAll;
  canvas.FrameRect(rect, FrameColor(selected ? cxbsHot : cxbsNormal), 1, sides);
}

TRect TcxUltraFlatLookAndFeelPainter::DrawCheckBorder(TcxCanvas& canvas, const TRect& rect,
                                                      TcxButtonState state) const {
  canvas.FrameRect(rect, FrameColor(state));
  return rect.Inflated(-1, -1);
}

void TcxUltraFlatLookAndFeelPainter::DrawCheckFace(TcxCanvas& canvas, const TRect& rect,
                                                   TcxButtonState state, TColor color) const {
  if (IsUnderMouse(state)) return DrawButtonFace(canvas, rect, state, clDefault);
  TcxCustomLookAndFeelPainter::DrawCheckFace(canvas, rect, state, color);
}

// Neighbours share one line.
TcxBorders TcxUltraFlatLookAndFeelPainter::HeaderBorders(TcxNeighbors neighbors) const {
  return neighbors.Contains(nLeft) ? cxBordersAll - bLeft : cxBordersAll;
}

void TcxUltraFlatLookAndFeelPainter::DrawHeaderBorder(TcxCanvas& canvas,
                                                      const TcxHeaderCell& cell) const {
  canvas.FrameRect(cell.Bounds, FrameColor(cxbsNormal), 1, cell.Borders);
}

void TcxUltraFlatLookAndFeelPainter::DrawHeaderFace(TcxCanvas& canvas, const TRect& rect,
                                                    TcxButtonState state, TColor color) const {
  canvas.FillRectByColor(rect, IsUnderMouse(state) ? Tinted(color, state) : color);
}

void TcxUltraFlatLookAndFeelPainter::DrawFooterBorder(TcxCanvas& canvas, const TRect& rect) const {
  canvas.FrameRect(rect, DefaultFooterColor());
}

void TcxUltraFlatLookAndFeelPainter::DrawFooterCellBorder(TcxCanvas& canvas,
                                                          const TRect& rect) const {
  canvas.FrameRect(rect, FrameColor(cxbsNormal));
}

}  // namespace trovana::ui
