#include "trovana/ui/foundation/painters/standard_painter.h"

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/drawing/colors.h"

namespace trovana::ui {
namespace {

constexpr int kBevelWidth = 2;
constexpr TSize kSortingMarkSize{8, 7};

void DrawRaisedBevel(TcxCanvas& canvas, const TRect& rect) {
  canvas.DrawComplexFrame(rect, clBtnHighlight, cl3DDkShadow);
  canvas.DrawComplexFrame(rect.Inflated(-1, -1), cl3DLight, clBtnShadow);
}

}  // namespace

const TcxStandardLookAndFeelPainter& TcxStandardLookAndFeelPainter::Instance() {
  static constexpr TcxStandardLookAndFeelPainter kPainter;
  return kPainter;
}

void TcxStandardLookAndFeelPainter::DrawBorder(TcxCanvas& canvas, const TRect& rect) const {
  canvas.DrawEdge(rect, true, true);
  canvas.DrawEdge(rect.Inflated(-1, -1), true, false);
}

int TcxStandardLookAndFeelPainter::ButtonBorderSize(TcxButtonState state) const {
  return state == cxbsDefault ? kBevelWidth + 1 : kBevelWidth;
}

void TcxStandardLookAndFeelPainter::DrawButtonBorder(TcxCanvas& canvas, const TRect& rect,
                                                     TcxButtonState state) const {
  if (state != cxbsDefault && state != cxbsPressed) return DrawRaisedBevel(canvas, rect);
  canvas.FrameRect(rect, cl3DDkShadow);
  if (state == cxbsPressed) {
    canvas.FrameRect(rect.Inflated(-1, -1), clBtnShadow);
  } else {
    DrawRaisedBevel(canvas, rect.Inflated(-1, -1));
  }
}

TRect TcxStandardLookAndFeelPainter::ButtonGroupBorderSizes(int, int) const {
  return {kBevelWidth, kBevelWidth, kBevelWidth, kBevelWidth};
}

void TcxStandardLookAndFeelPainter::DrawSmallButton(TcxCanvas& canvas, const TRect& rect,
                                                    TcxButtonState state) const {
  canvas.FillRectByColor(rect, clBtnFace);
  if (state == cxbsPressed) return canvas.FrameRect(rect, clBtnShadow);
  canvas.DrawEdge(rect, false, true);
  canvas.DrawEdge(rect.Inflated(-1, -1), false, false);
}

TRect TcxStandardLookAndFeelPainter::DrawCheckBorder(TcxCanvas& canvas, const TRect& rect,
                                                     TcxButtonState) const {
  TcxStandardLookAndFeelPainter::DrawBorder(canvas, rect);
  return rect.Inflated(-kBevelWidth, -kBevelWidth);
}

void TcxStandardLookAndFeelPainter::DrawHeaderBorder(TcxCanvas& canvas,
                                                     const TcxHeaderCell& cell) const {
  canvas.DrawComplexFrame(cell.Bounds, clBtnHighlight, cl3DDkShadow, cell.Borders);
}

TSize TcxStandardLookAndFeelPainter::SortingMarkSize() const { return kSortingMarkSize; }

// A triangle cut into the header, so that its left side is in shadow and its right side lit.
void TcxStandardLookAndFeelPainter::DrawSortingMark(TcxCanvas& canvas, const TRect& rect,
                                                    bool ascending) const {
  // Where the face is nearly white, only a darker floor makes the lit side show.
  constexpr int kFloorShadowPercent = 60;
  const TColor floor = dxMixColors(clBtnShadow, clBtnFace, kFloorShadowPercent);
  const TRect mark = rect.Centered(kSortingMarkSize);
  const int middle = mark.Left + mark.Width() / 2;
  for (int row = 0; row < mark.Height(); ++row) {
    const int y = ascending ? mark.Top + row : mark.Bottom - 1 - row;
    const int reach = (row + 1) / 2 + 1;
    const int thickness = 1 + row % 2;
    if (row + 1 == mark.Height()) {
      canvas.FillRectByColor({mark.Left, y, mark.Right, y + 1},
                             ascending ? clBtnHighlight : clBtnShadow);
    } else {
      canvas.FillRectByColor({middle - reach, y, middle + reach, y + 1}, floor);
      canvas.FillRectByColor(TRect::FromBounds(middle - reach, y, thickness, 1), clBtnShadow);
      canvas.FillRectByColor(TRect::FromBounds(middle + reach - thickness, y, thickness, 1),
                             clBtnHighlight);
    }
  }
}

void TcxStandardLookAndFeelPainter::DrawColumnFilterButton(TcxCanvas& canvas, const TRect& rect,
                                                           TcxButtonState state,
                                                           bool active) const {
  TcxCustomLookAndFeelPainter::DrawColumnFilterButton(canvas, rect, state, active);
  if (state == cxbsPressed) canvas.DrawEdge(rect, true, true);
}

void TcxStandardLookAndFeelPainter::DrawExpandButton(TcxCanvas& canvas, const TRect& rect,
                                                     bool expanded, TColor color) const {
  canvas.FillRectByColor(rect, cxColorOr(color, clBtnFace));
  DrawHeaderBorder(canvas, {.Bounds = rect});
  DrawExpandSign(canvas, rect, expanded);
}

void TcxStandardLookAndFeelPainter::DrawFooterBorder(TcxCanvas& canvas, const TRect& rect) const {
  canvas.DrawEdge(rect, false, false);
}

void TcxStandardLookAndFeelPainter::DrawFooterCellBorder(TcxCanvas& canvas,
                                                         const TRect& rect) const {
  canvas.DrawEdge(rect, true, true);
}

void TcxStandardLookAndFeelPainter::DrawSizeGripMark(TcxCanvas& canvas, const TRect& rect) const {
  constexpr int kRidges = 3, kPitch = 4;
  constexpr TColor kRidgeColors[] = {clBtnHighlight, clBtnShadow, clBtnShadow};
  for (int ridge = 1; ridge <= kRidges; ++ridge) {
    int length = ridge * kPitch;
    for (TColor color : kRidgeColors) {
      for (int i = 0; i < length; ++i) {
        canvas.SetPixel(rect.Right - 1 - length + i, rect.Bottom - 2 - i, color);
      }
      --length;
    }
  }
}

}  // namespace trovana::ui
