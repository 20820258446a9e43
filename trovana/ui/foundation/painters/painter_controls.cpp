// What all looks share in drawing scroll bars and the parts of editors.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "trovana/platform/graphics/alpha.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/smooth_picture.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/painters/symbols.h"

namespace trovana::ui {
namespace {

constexpr int kMinimalThumbSize = 10;
constexpr int kSpinArrowSize = 3;

// An analogue clock that fills a square. Lengths are shares of the dial's radius.
class Clock {
 public:
  explicit Clock(int diameter) : FPicture({diameter, diameter}), FRadius(diameter / 2.0) {}

  void DrawDial(TColor rim) {
    constexpr double kRimWidth = 1.5;
    constexpr double kMarkEnd = 0.87, kHourMarkStart = 0.77, kHourMarkWidth = 0.03;
    constexpr double kMinuteDotWidth = 0.022;
    constexpr int kMinutesPerMark = 5;
    FPicture.AddDisc(Center(), FRadius, rim);
    FPicture.AddDisc(Center(), FRadius - kRimWidth, clWindow);
    for (int minute = 0; minute < kMinutesPerHour; ++minute) {
      const double turns = static_cast<double>(minute) / kMinutesPerHour;
      if (minute % kMinutesPerMark == 0) {
        Stroke(turns, kHourMarkStart, kMarkEnd, kHourMarkWidth, Ink());
      } else {
        Stroke(turns, kMarkEnd, kMarkEnd, kMinuteDotWidth, clBtnShadow);
      }
    }
  }

  void DrawHands(double time, TColor accent) {
    constexpr int kSecondsPerDay = 86400;
    constexpr struct {
      double SecondsPerTurn, Tail, Length, Width;
    } kHands[] = {{43200, 0, 0.46, 0.085}, {3600, 0, 0.68, 0.055}, {60, -0.18, 0.76, 0.02}};
    constexpr double kHubRadius = 0.06;
    const double seconds = std::round(std::fmod(std::abs(time), 1.0) * kSecondsPerDay);
    for (const auto& hand : kHands) {
      Stroke(seconds / hand.SecondsPerTurn, hand.Tail, hand.Length, hand.Width,
             &hand + 1 == std::end(kHands) ? accent : Ink());
    }
    FPicture.AddDisc(Center(), kHubRadius * FRadius, accent);
  }

  const TBitmap& GetBitmap() const { return FPicture.GetBitmap(); }

 private:
  static constexpr int kMinutesPerHour = 60;

  static TColor Ink() {
    constexpr int kInkPercent = 80;
    return dxMixColors(clWindowText, clWindow, kInkPercent);
  }

  SmoothPicture::Point Center() const { return {FRadius, FRadius}; }

  void Stroke(double turns, double from, double to, double width, TColor color) {
    const double angle = 2 * std::numbers::pi * turns;
    const auto at = [&](double share) {
      return SmoothPicture::Point{FRadius * (1 + share * std::sin(angle)),
                                  FRadius * (1 - share * std::cos(angle))};
    };
    FPicture.AddLine(at(from), at(to), std::max(width * FRadius, 1.0), color);
  }

  SmoothPicture FPicture;
  double FRadius;
};

}  // namespace

int TcxCustomLookAndFeelPainter::ScrollBarMinimalThumbSize() const { return kMinimalThumbSize; }

void TcxCustomLookAndFeelPainter::DrawScrollBarPart(TcxCanvas& canvas, const TRect& rect,
                                                    bool horizontal, TcxScrollBarPart part,
                                                    TcxButtonState state) const {
  if (rect.IsEmpty() || part == sbpNone) return;
  if (part == sbpLineUp || part == sbpLineDown) {
    const TcxArrowDirection back = horizontal ? adLeft : adUp;
    const TcxArrowDirection forward = horizontal ? adRight : adDown;
    DrawSmallButton(canvas, rect, state);
    DrawArrowByType(canvas, rect, part == sbpLineUp ? back : forward, state);
  } else if (part == sbpThumb && state != cxbsDisabled) {
    DrawScrollBarThumb(canvas, rect, horizontal, state);
  } else {
    canvas.FillRectByColor(rect, ScrollBarTrackColor(state));
  }
}

void TcxCustomLookAndFeelPainter::DrawScrollBarThumb(TcxCanvas& canvas, const TRect& rect, bool,
                                                     TcxButtonState state) const {
  // A bevelled thumb stays raised while it is dragged.
  const bool bevelled = ButtonTextShift() != 0;
  DrawSmallButton(canvas, rect, bevelled && state == cxbsPressed ? cxbsHot : state);
}

TColor TcxCustomLookAndFeelPainter::ScrollBarTrackColor(TcxButtonState state) const {
  constexpr int kShadowPercent = 20, kPressedShadowPercent = 70;
  return dxMixColors(clBtnShadow, clBtnFace,
                     state == cxbsPressed ? kPressedShadowPercent : kShadowPercent);
}

void TcxCustomLookAndFeelPainter::PaintSizeGrip(TcxCanvas& canvas, const TRect& rect,
                                                TColor color) const {
  canvas.FillRectByColor(rect, cxColorOr(color, SizeGripColor()));
  const ScopedClipRegion clip(canvas, rect);
  DrawSizeGripMark(canvas, rect);
}

void TcxCustomLookAndFeelPainter::DrawSizeGripMark(TcxCanvas& canvas, const TRect& rect) const {
  constexpr int kDotsPerSide = 3, kPitch = 4, kDotSize = 2;
  for (int row = 1; row <= kDotsPerSide; ++row) {
    for (int column = 1; column + row <= kDotsPerSide + 1; ++column) {
      const TRect dot = TRect::FromBounds(rect.Right - column * kPitch, rect.Bottom - row * kPitch,
                                          kDotSize, kDotSize);
      canvas.FillRectByColor(dot.Moved(1, 1), clBtnHighlight);
      canvas.FillRectByColor(dot, DefaultFixedSeparatorColor());
    }
  }
}

void TcxCustomLookAndFeelPainter::PaintClockFace(TcxCanvas& canvas, const TRect& rect, double time,
                                                 TColor backgroundColor) const {
  constexpr int kMargin = 2;
  canvas.FillRectByColor(rect, cxColorOr(backgroundColor, clWindow));
  const int diameter = std::min(rect.Width(), rect.Height()) - 2 * kMargin;
  if (diameter <= 0) return;
  Clock clock(diameter);
  clock.DrawDial(DefaultFixedSeparatorColor());
  if (std::isfinite(time)) clock.DrawHands(time, ClockAccentColor());
  DrawWithAlpha(canvas.GetBareHandle(), rect.Centered({diameter, diameter}), clock.GetBitmap());
}

void TcxCustomLookAndFeelPainter::PaintCloseButton(TcxCanvas& canvas, const TRect& rect,
                                                   TcxButtonState state) const {
  PaintEditorButton(canvas, rect, state, ebkClose);
}

void TcxCustomLookAndFeelPainter::PaintEditorButton(TcxCanvas& canvas, const TRect& rect,
                                                    TcxButtonState state,
                                                    TcxEditorButtonKind kind) const {
  DrawSmallButton(canvas, rect, state);
  DrawSymbol(rect, state, EditorButtonTextColor(), [&](const TRect& place, TColor color) {
    const HDC dc = canvas.GetBareHandle();
    switch (kind) {
      case ebkClose:
        return cxDrawSymbol(dc, place, TcxSymbol::kClose, color);
      case ebkEllipsis:
        return cxDrawSymbol(dc, place, TcxSymbol::kEllipsis, color);
      case ebkDropDown:
        return DrawArrow(canvas, place, color, adDown);
      case ebkSpinUp:
        return DrawArrow(canvas, place, color, adUp, kSpinArrowSize);
      case ebkSpinDown:
        return DrawArrow(canvas, place, color, adDown, kSpinArrowSize);
      case ebkSpinLeft:
        return DrawArrow(canvas, place, color, adLeft, kSpinArrowSize);
      case ebkSpinRight:
        return DrawArrow(canvas, place, color, adRight, kSpinArrowSize);
      case ebkPlain:
        return;
    }
  });
}

void TcxCustomLookAndFeelPainter::PaintPanelBackground(TcxCanvas& canvas, TControl&,
                                                       const TRect& rect, TColor, TColor) const {
  DrawGroupBoxBackground(canvas, rect, rect);
}

void TcxCustomLookAndFeelPainter::PaintWindowBackground(TcxCanvas& canvas,
                                                        const TRect& rect) const {
  canvas.FillRectByColor(rect, clBtnFace);
}

TColor TcxCustomLookAndFeelPainter::DefaultEditorTextColorByState(bool disabled) const {
  return DefaultEditorTextColor(disabled ? esckDisabled : esckFocused);
}

void TcxCustomLookAndFeelPainter::DrawPanelContent(TcxCanvas& canvas, const TRect& rect,
                                                   bool) const {
  canvas.FillRectByColor(rect, clBtnFace);
}

}  // namespace trovana::ui
