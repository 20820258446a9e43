// The navigator buttons of the styles: their order, places, hit tests and drawing.
#include "trovana/ui/pagecontrol/painters/standard_painter.h"

namespace trovana::ui {

namespace {

constexpr int kArrowGlyphSize = 5;
constexpr int kGoGlyphSize = 4;
constexpr int kGoButtonWidth = 12;

bool IsAtRowStart(TcxTabPosition side, TcxPCNavigatorPosition position) {
  if (IsVerticalSide(side)) return position == npLeftTop || position == npRightTop;
  return position == npLeftTop || position == npLeftBottom;
}

int GlyphSizeOf(TcxPCNavigatorButton button) {
  return button == nbGoDialog ? kGoGlyphSize : kArrowGlyphSize;
}

}  // namespace

std::vector<TcxPCStandardPainter::ButtonPosition> TcxPCStandardPainter::GetOrderedNavigatorButtons(
    TcxPCNavigatorButtons buttons) const {
  const bool atStart = IsAtRowStart(Side(), Control().GetNavigatorPosition());
  const TcxPCNavigatorButton order[] = {atStart ? nbClose : nbGoDialog, nbTopLeft, nbBottomRight,
                                        atStart ? nbGoDialog : nbClose};
  std::vector<ButtonPosition> positions;
  for (TcxPCNavigatorButton button : order) {
    if (buttons.Contains(button)) positions.push_back({button, {}});
  }
  return positions;
}

int TcxPCStandardPainter::GetButtonWidth(TcxPCNavigatorButton button) const {
  if (button != nbGoDialog) return kButtonSize;
  return IsVertical() ? kGoButtonWidth + 1 : kGoButtonWidth;
}

int TcxPCStandardPainter::GetGroupLength(const std::vector<ButtonPosition>& buttons) const {
  int length = 0;
  for (size_t i = 0; i < buttons.size(); ++i) {
    length += GetButtonWidth(buttons[i].Button);
    if (i + 1 < buttons.size())
      length += GetButtonsDistance(buttons[i].Button, buttons[i + 1].Button);
  }
  return length;
}

int TcxPCStandardPainter::GetButtonsRegionWidth(TcxPCNavigatorButtons buttons) const {
  const int length = GetGroupLength(GetOrderedNavigatorButtons(buttons));
  if (length <= 0) return 0;
  return length + GetButtonsEndIndent() + GetButtonsToTabsDistance();
}

void TcxPCStandardPainter::CalculateButtonPositions(TcxPCNavigatorButtons buttons) {
  FButtons = GetOrderedNavigatorButtons(buttons);
  FButtonsRect = {};
  if (FButtons.empty()) return;
  const TcxCustomTabControl& control = Control();
  const int length = GetGroupLength(FButtons);
  const int height = GetButtonHeight();
  const int side = GetButtonsSideIndent();
  const int end = GetButtonsEndIndent();
  const TcxPCNavigatorPosition position = control.GetNavigatorPosition();
  if (IsVertical()) {
    const int left = Side() == tpLeft ? side : control.GetWidth() - height - side;
    const bool bottom = position == npLeftBottom || position == npRightBottom;
    const int top = bottom ? control.GetHeight() - length - end : end;
    FButtonsRect = TRect::FromBounds(left, top, height, length);
  } else {
    const bool right = position == npRightTop || position == npRightBottom;
    const int left = right ? control.GetWidth() - length - end : end;
    const int top = Side() == tpTop ? side : control.GetHeight() - height - side;
    FButtonsRect = TRect::FromBounds(left, top, length, height);
  }
  TPoint origin = FButtonsRect.TopLeft();
  for (size_t i = 0; i < FButtons.size(); ++i) {
    const TcxPCNavigatorButton button = FButtons[i].Button;
    const int width = GetButtonWidth(button);
    const int gap =
        i + 1 < FButtons.size() ? GetButtonsDistance(button, FButtons[i + 1].Button) : 0;
    if (IsVertical()) {
      FButtons[i].Bounds = TRect::FromBounds(origin.X, origin.Y, height, width);
      origin.Y += width + gap;
    } else {
      FButtons[i].Bounds = TRect::FromBounds(origin.X, origin.Y, width, height);
      origin.X += width + gap;
    }
  }
}

std::optional<TcxPCNavigatorButton> TcxPCStandardPainter::GetNavigatorButtonAt(int x, int y) const {
  for (const ButtonPosition& position : FButtons) {
    if (position.Bounds.Contains({x, y})) return position.Button;
  }
  return std::nullopt;
}

TRect TcxPCStandardPainter::GetGoDialogButtonBounds() const {
  for (const ButtonPosition& position : FButtons) {
    if (position.Button == nbGoDialog) return position.Bounds;
  }
  return {};
}

std::optional<TPoint> TcxPCStandardPainter::GetGoDialogPosition(TSize menuSize) const {
  const TRect button = GetGoDialogButtonBounds();
  if (button.IsEmpty()) return std::nullopt;
  const TcxPCNavigatorPosition position = Control().GetNavigatorPosition();
  bool left = false;
  bool top = false;
  switch (Side()) {
    case tpTop:
    case tpBottom:
      left = position == npLeftTop || position == npLeftBottom;
      top = Side() == tpTop;
      break;
    case tpLeft:
    case tpRight:
      left = Side() == tpLeft;
      top = position == npLeftTop || position == npRightTop;
      break;
  }
  return TPoint(left ? button.Left : button.Right - menuSize.cx,
                top ? button.Bottom : button.Top - menuSize.cy);
}

void TcxPCStandardPainter::InvalidateNavigatorButton(TcxPCNavigatorButton button,
                                                     TcxPCButtonState previous) {
  for (const ButtonPosition& position : FButtons) {
    if (position.Button == button) InvalidateRect(position.Bounds);
  }
}

void TcxPCStandardPainter::InvalidateNavigatorButtons() {
  if (!Control().GetNavigatorButtons().IsEmpty()) InvalidateRect(FButtonsRect);
}

// Drawing.

void TcxPCStandardPainter::PaintNavigatorButtons() {
  if (Control().GetNavigatorButtons().IsEmpty()) return;
  TcxCanvas& canvas = Canvas();
  for (const ButtonPosition& position : FButtons) {
    if (!canvas.RectVisible(position.Bounds)) continue;
    {
      const ScopedClipRegion clip(canvas, position.Bounds);
      DrawNavigatorButton(position.Button, position.Bounds);
    }
    canvas.ExcludeClipRect(position.Bounds);
  }
}

void TcxPCStandardPainter::DrawNavigatorButton(TcxPCNavigatorButton button, const TRect& rect) {
  const TcxPCButtonState state = ButtonState(button);
  TRect face = rect;
  DrawButtonBorder(face, state);
  DrawButtonFace(face, state);
  DrawGlyph(button, rect.TopLeft() + GetButtonGlyphOffset(button), GetButtonGlyphInfo(button));
}

void TcxPCStandardPainter::DrawButtonBorder(TRect& rect, TcxPCButtonState state) {
  DrawButtonFrame3D(rect, state == TcxPCButtonState::kPressed, false);
  rect.Inflate(-2, -2);
}

void TcxPCStandardPainter::DrawButtonFace(const TRect& rect, TcxPCButtonState state) {
  Canvas().FillRectByColor(rect, GetButtonFaceColor(state));
}

TColor TcxPCStandardPainter::GetButtonGlyphColor(TcxPCButtonState state) const {
  return state == TcxPCButtonState::kHot ? GetHotTextColor() : clBtnText;
}

TcxPCStandardPainter::GlyphInfo TcxPCStandardPainter::GetButtonGlyphInfo(
    TcxPCNavigatorButton button) const {
  const TcxPCButtonState state = ButtonState(button);
  const TColor color = GetButtonGlyphColor(state);
  return {color, color, Control().GetEnabled() && state != TcxPCButtonState::kDisabled, false};
}

TcxPCStandardPainter::ArrowDirection TcxPCStandardPainter::GetNavigatorArrowDirection(
    TcxPCNavigatorButton button) const {
  if (button == nbGoDialog) return ArrowDirection::kDown;
  if (button == nbTopLeft) return IsVertical() ? ArrowDirection::kUp : ArrowDirection::kLeft;
  return IsVertical() ? ArrowDirection::kDown : ArrowDirection::kRight;
}

TPoint TcxPCStandardPainter::GetButtonGlyphOffset(TcxPCNavigatorButton button) const {
  return GetCentredGlyphOffset(button);
}

TPoint TcxPCStandardPainter::GetCentredGlyphOffset(TcxPCNavigatorButton button) const {
  const int n = GlyphSizeOf(button);
  TSize content;
  switch (button) {
    case nbClose:
      content = IsVertical() ? TSize(7, 8) : TSize(8, 7);
      break;
    case nbGoDialog:
      content = {2 * n - 1, n};
      break;
    default:
      content = IsVertical() ? TSize(2 * n - 1, n) : TSize(n, 2 * n - 1);
      break;
  }
  const TSize size = IsVertical() ? TSize(GetButtonHeight(), GetButtonWidth(button))
                                  : TSize(GetButtonWidth(button), GetButtonHeight());
  TPoint offset((size.cx - content.cx) / 2, (size.cy - content.cy) / 2);
  if (button == nbGoDialog) ++offset.Y;
  if (ButtonState(button) == TcxPCButtonState::kPressed) {
    if (button != nbGoDialog) ++offset.X;
    ++offset.Y;
  }
  return offset;
}

TPoint TcxPCStandardPainter::GetFixedGlyphOffset(TcxPCNavigatorButton button) const {
  TPoint offset;
  if (button == nbGoDialog) {
    offset = IsVertical() ? TPoint(6, 4) : TPoint(2, 8);
  } else if (button == nbClose) {
    offset = {5, 5};
  } else {
    constexpr TPoint kArrowOffsets[] = {{5, 7}, {5, 7}, {6, 5}, {8, 5}};
    offset = kArrowOffsets[static_cast<int>(GetNavigatorArrowDirection(button))];
  }
  if (ButtonState(button) == TcxPCButtonState::kPressed) offset += {1, 1};
  return offset;
}

void TcxPCStandardPainter::DrawButtonFrame3D(const TRect& rect, bool pressed, bool flat) {
  const auto [l, t, r, b] = rect;
  const std::vector<TPoint> outerTopLeft{{l, b - 2}, {l, t}, {r - 2, t}};
  const std::vector<TPoint> outerBottomRight{{l, b - 1}, {r - 1, b - 1}, {r - 1, t}};
  if (flat) {
    DrawPolyline(outerTopLeft, pressed ? cl3DDkShadow : cl3DLight);
    DrawPolyline(outerBottomRight, pressed ? cl3DLight : cl3DDkShadow);
    return;
  }
  const std::vector<TPoint> innerTopLeft{{l + 1, b - 3}, {l + 1, t + 1}, {r - 3, t + 1}};
  const std::vector<TPoint> innerBottomRight{{l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t + 1}};
  DrawPolyline(outerTopLeft, pressed ? clBtnShadow : cl3DLight);
  DrawPolyline(innerTopLeft, pressed ? cl3DDkShadow : clBtnHighlight);
  DrawPolyline(outerBottomRight, pressed ? clBtnHighlight : cl3DDkShadow);
  DrawPolyline(innerBottomRight, pressed ? cl3DLight : clBtnShadow);
}

void TcxPCStandardPainter::DrawGlyph(TcxPCNavigatorButton button, TPoint origin,
                                     const GlyphInfo& info) {
  TcxCanvas& canvas = Canvas();
  const auto paintWith = [&](TColor brush, TColor pen, TPoint at) {
    canvas.SetBrushColor(brush);
    canvas.GetBrush().SetStyle(bsSolid);
    canvas.GetPen().SetColor(pen);
    DrawGlyphShape(button, at, info.ThinCross);
  };
  if (info.EnabledLook) {
    paintWith(info.BrushColor, info.PenColor, origin);
    return;
  }
  paintWith(clBtnHighlight, clBtnHighlight, origin + TPoint(1, 1));
  paintWith(clBtnShadow, clBtnShadow, origin);
}

void TcxPCStandardPainter::DrawGlyphShape(TcxPCNavigatorButton button, TPoint origin,
                                          bool thinCross) {
  TcxCanvas& canvas = Canvas();
  const TColor pen = canvas.GetPen().GetColor();
  if (button == nbClose) {
    const auto [x, y] = origin;
    using Line = std::pair<TPoint, TPoint>;
    std::vector<Line> lines;
    if (!thinCross) {
      lines = {{{x + 1, y}, {x + 8, y + 7}}, {{x, y}, {x + 8, y + 8}},
               {{x, y + 1}, {x + 7, y + 8}}, {{x, y + 7}, {x + 7, y}},
               {{x, y + 8}, {x + 8, y}},     {{x + 1, y + 8}, {x + 8, y + 1}}};
    } else if (IsVertical()) {
      lines = {{{x, y}, {x + 6, y + 6}},
               {{x, y + 1}, {x + 6, y + 7}},
               {{x, y + 6}, {x + 6, y}},
               {{x, y + 7}, {x + 6, y + 1}}};
    } else {
      lines = {{{x + 1, y}, {x + 7, y + 6}},
               {{x, y}, {x + 6, y + 6}},
               {{x, y + 6}, {x + 6, y}},
               {{x + 1, y + 6}, {x + 7, y}}};
    }
    for (const auto& [from, to] : lines) {
      canvas.MoveTo(from.X, from.Y);
      canvas.LineTo(to.X, to.Y);
      canvas.SetPixel(to.X, to.Y, pen);
    }
    return;
  }
  constexpr TPoint kUnits[][3] = {{{0, 1}, {1, 0}, {2, 1}},
                                  {{0, 0}, {2, 0}, {1, 1}},
                                  {{1, 0}, {1, 2}, {0, 1}},
                                  {{0, 0}, {1, 1}, {0, 2}}};
  const int scale = GlyphSizeOf(button) - 1;
  std::vector<TPoint> points;
  for (TPoint unit : kUnits[static_cast<int>(GetNavigatorArrowDirection(button))]) {
    points.push_back(origin + TPoint(unit.X * scale, unit.Y * scale));
  }
  canvas.Polygon(points);
}

}  // namespace trovana::ui
