// Arithmetic of layout.
#pragma once

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/geometry.h"

namespace trovana::ui {

TROVANA_ENUM(TcxDirection, dirNone, dirLeft, dirUp, dirRight, dirDown);

// The ceiling of the quotient, for positive operands.
constexpr int cxDivRoundUp(int dividend, int divisor) {
  return dividend / divisor + (dividend % divisor != 0 ? 1 : 0);
}

// Rounds down, also below zero.
constexpr int cxMidpoint(int a, int b) { return static_cast<int>((0LL + a + b) >> 1); }

// Zero counts as positive.
constexpr int cxSignOf(double number) { return number >= 0 ? 1 : -1; }

constexpr TRect cxCenteredRectOfSize(const TRect& bounds, int width, int height) {
  const int left = (bounds.Left + bounds.Right - width) / 2;
  const int top = (bounds.Top + bounds.Bottom - height) / 2;
  return {left, top, left + width, top + height};
}

// Each side moved outwards by its own amount.
[[nodiscard]] constexpr TRect cxInflateRectSides(const TRect& rect, int left, int top, int right,
                                                 int bottom) {
  return {rect.Left - left, rect.Top - top, rect.Right + right, rect.Bottom + bottom};
}

// Each side moved inwards by its margin.
[[nodiscard]] constexpr TRect cxReduceRect(const TRect& rect, const TRect& margins) {
  return rect.Inset(margins);
}

}  // namespace trovana::ui
