#include "trovana/ui/foundation/painters/flat_painter.h"

#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::ui {

const TcxFlatLookAndFeelPainter& TcxFlatLookAndFeelPainter::Instance() {
  static constexpr TcxFlatLookAndFeelPainter kPainter;
  return kPainter;
}

void TcxFlatLookAndFeelPainter::DrawBorder(TcxCanvas& canvas, const TRect& rect) const {
  canvas.DrawEdge(rect, true, true);
}

int TcxFlatLookAndFeelPainter::ButtonBorderSize(TcxButtonState state) const {
  return state == cxbsDefault || state == cxbsHot ? 2 : 1;
}

void TcxFlatLookAndFeelPainter::DrawButtonBorder(TcxCanvas& canvas, const TRect& rect,
                                                 TcxButtonState state) const {
  if (state == cxbsHot) {
    TcxStandardLookAndFeelPainter::DrawButtonBorder(canvas, rect, state);
  } else if (state == cxbsDefault) {
    canvas.FrameRect(rect, cl3DDkShadow);
    canvas.DrawEdge(rect.Inflated(-1, -1), false, false);
  } else {
    const bool sunken = state == cxbsPressed;
    canvas.DrawEdge(rect, sunken, sunken);
  }
}

TRect TcxFlatLookAndFeelPainter::ButtonGroupBorderSizes(int, int) const { return {1, 1, 1, 1}; }

void TcxFlatLookAndFeelPainter::DrawSmallButton(TcxCanvas& canvas, const TRect& rect,
                                                TcxButtonState state) const {
  DrawButton(canvas, rect, {}, state == cxbsDefault ? cxbsNormal : state);
}

TRect TcxFlatLookAndFeelPainter::DrawCheckBorder(TcxCanvas& canvas, const TRect& rect,
                                                 TcxButtonState state) const {
  if (state != cxbsNormal && state != cxbsDisabled) {
    return TcxStandardLookAndFeelPainter::DrawCheckBorder(canvas, rect, state);
  }
  DrawBorder(canvas, rect);
  return rect.Inflated(-1, -1);
}

void TcxFlatLookAndFeelPainter::DrawHeaderBorder(TcxCanvas& canvas,
                                                 const TcxHeaderCell& cell) const {
  canvas.DrawEdge(cell.Bounds, false, false, cell.Borders);
}

void TcxFlatLookAndFeelPainter::DrawHeaderPressed(TcxCanvas& canvas, const TRect& rect) const {
  canvas.DrawEdge(rect, true, false);
}

void TcxFlatLookAndFeelPainter::DrawSortingMark(TcxCanvas& canvas, const TRect& rect,
                                                bool ascending) const {
  DrawArrow(canvas, rect, cl3DDkShadow, ascending ? adUp : adDown);
}

}  // namespace trovana::ui
