#include "trovana/ui/foundation/painters/office11_painter.h"

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"
#include "trovana/ui/foundation/drawing/parent_background.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"

namespace trovana::ui {
namespace {

constexpr int kHalf = 50;

struct Gradient {
  TColor First;
  TColor Second;
};

Gradient GradientOf(TcxButtonState state) {
  switch (state) {
    case cxbsHot:
      return {Office11SchemeHotColor1(), Office11SchemeHotColor2()};
    case cxbsPressed:
      return {Office11SchemePressedColor1(), Office11SchemePressedColor2()};
    case cxbsDisabled:
      return {clBtnFace, clBtnFace};
    default:
      return {Office11SchemeBackgroundColor1(), Office11SchemeBackgroundColor2()};
  }
}

void FillFace(TcxCanvas& canvas, const TRect& rect, TcxButtonState state, bool horizontal) {
  const auto [first, second] = GradientOf(state);
  dxGradientFillRect(canvas.GetBareHandle(), rect, first, horizontal, second);
}

}  // namespace

const TcxOffice11LookAndFeelPainter& TcxOffice11LookAndFeelPainter::Instance() {
  static constexpr TcxOffice11LookAndFeelPainter kPainter;
  return kPainter;
}

TColor TcxOffice11LookAndFeelPainter::DefaultDateNavigatorHeaderColor() const {
  return Office11SchemeBackgroundColor2();
}

TColor TcxOffice11LookAndFeelPainter::DefaultDateNavigatorSelectionColor() const {
  return Office11SchemeHotColor2();
}

TColor TcxOffice11LookAndFeelPainter::DefaultDateNavigatorSelectionTextColor() const {
  return Office11SchemeTextColor();
}

TColor TcxOffice11LookAndFeelPainter::DefaultGridLineColor() const {
  return dxMixColors(Office11SchemeSeparatorDarkColor(), clWindow, kHalf);
}

TColor TcxOffice11LookAndFeelPainter::DefaultGroupByBoxColor() const {
  return Office11SchemePanelColor();
}

TColor TcxOffice11LookAndFeelPainter::DefaultGroupColor() const {
  return Office11SchemeGroupRowColor();
}

TColor TcxOffice11LookAndFeelPainter::DefaultHeaderColor() const {
  return Office11SchemeButtonColor();
}

TColor TcxOffice11LookAndFeelPainter::ClockAccentColor() const {
  return Office11SchemePressedColor1();
}

TColor TcxOffice11LookAndFeelPainter::FrameColor(TcxButtonState state) const {
  if (state == cxbsDisabled) return TcxUltraFlatLookAndFeelPainter::FrameColor(state);
  return state == cxbsNormal ? Office11SchemeFrameColor() : Office11SchemeBorderColor();
}

TColor TcxOffice11LookAndFeelPainter::ButtonColor(TcxButtonState state) const {
  const auto [first, second] = GradientOf(state);
  return dxMixColors(first, second, kHalf);
}

void TcxOffice11LookAndFeelPainter::DrawButtonFace(TcxCanvas& canvas, const TRect& rect,
                                                   TcxButtonState state, TColor color) const {
  if (color != clDefault) return canvas.FillRectByColor(rect, color);
  FillFace(canvas, rect, state, false);
}

// A header keeps a colour of its own, except under the mouse.
void TcxOffice11LookAndFeelPainter::DrawHeaderFace(TcxCanvas& canvas, const TRect& rect,
                                                   TcxButtonState state, TColor color) const {
  const bool ownColor = color != DefaultHeaderColor() && state != cxbsHot && state != cxbsPressed;
  DrawButtonFace(canvas, rect, state, ownColor ? color : clDefault);
}

void TcxOffice11LookAndFeelPainter::DrawScrollBarThumb(TcxCanvas& canvas, const TRect& rect,
                                                       bool horizontal,
                                                       TcxButtonState state) const {
  constexpr int kRidgeLength = 7, kRidgePitch = 2, kShortestRidgedThumb = 14;
  canvas.FrameRect(rect, FrameColor(state));
  FillFace(canvas, rect.Inflated(-1, -1), state, !horizontal);
  if ((horizontal ? rect.Width() : rect.Height()) < kShortestRidgedThumb) return;
  const TRect middle = rect.Centered(horizontal ? TSize(1, kRidgeLength) : TSize(kRidgeLength, 1));
  for (int offset : {-kRidgePitch, 0, kRidgePitch}) {
    canvas.FillRectByColor(horizontal ? middle.Moved(offset, 0) : middle.Moved(0, offset),
                           FrameColor(state));
  }
}

TColor TcxOffice11LookAndFeelPainter::ScrollBarTrackColor(TcxButtonState state) const {
  return state == cxbsPressed ? Office11SchemeBackgroundColor2() : Office11SchemeBackgroundColor1();
}

void TcxOffice11LookAndFeelPainter::PaintPanelBackground(TcxCanvas& canvas, TControl& control,
                                                         const TRect& rect, TColor color,
                                                         TColor gradientEnd) const {
  if (color == clDefault) return cxDrawTransparentControlBackground(control, canvas, rect);
  dxGradientFillRect(canvas.GetBareHandle(), rect, color, false, cxColorOr(gradientEnd, color));
}

}  // namespace trovana::ui
