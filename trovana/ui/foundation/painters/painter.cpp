// What all looks share in drawing arrows, buttons, check boxes and radio buttons.
#include "trovana/ui/foundation/painters/painter.h"

#include <algorithm>

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"
#include "trovana/ui/foundation/drawing/image_list.h"
#include "trovana/ui/foundation/painters/radio_images.h"
#include "trovana/ui/foundation/painters/symbols.h"

namespace trovana::ui {
namespace {

constexpr int kUsualArrowSize = 4;
constexpr int kRoomPerArrowRow = 4;
constexpr int kButtonTextOffset = 2;
constexpr int kFocusRectInset = 4;
constexpr TSize kCheckSize{13, 13};
constexpr TSize kGrayedMarkSize{5, 5};
constexpr int kGrayedInkPercent = 35;

bool IsVertical(TcxArrowDirection direction) { return direction == adUp || direction == adDown; }

}  // namespace

std::array<TPoint, 3> TcxCustomLookAndFeelPainter::CalculateArrowPoints(const TRect& rect,
                                                                        TcxArrowDirection direction,
                                                                        bool proportional,
                                                                        int size) {
  const bool vertical = IsVertical(direction);
  const int breadth = vertical ? rect.Width() : rect.Height();
  const int depth = vertical ? rect.Height() : rect.Width();
  if (size <= 0) {
    size = std::max(kUsualArrowSize, std::min(breadth, depth) / kRoomPerArrowRow);
    size = std::max(std::min({size, (breadth + 1) / 2, depth}), 1);
  }
  // An odd base gives a tip of one pixel.
  const int base = proportional ? 2 * size - 1 : std::max((breadth - 1) | 1, 1);
  const TRect box = rect.Centered(vertical ? TSize(base, size) : TSize(size, base));
  const int right = box.Right - 1;
  const int bottom = box.Bottom - 1;
  const TPoint middle{box.Left + base / 2, box.Top + base / 2};
  switch (direction) {
    case adUp:
      return {{{box.Left, bottom}, {right, bottom}, {middle.X, box.Top}}};
    case adLeft:
      return {{{right, box.Top}, {right, bottom}, {box.Left, middle.Y}}};
    case adRight:
      return {{{box.Left, box.Top}, {box.Left, bottom}, {right, middle.Y}}};
    case adDown:
      break;
  }
  return {{{box.Left, box.Top}, {right, box.Top}, {middle.X, bottom}}};
}

void TcxCustomLookAndFeelPainter::DrawArrow(TcxCanvas& canvas, const TRect& rect, TColor color,
                                            TcxArrowDirection direction, int size) const {
  if (rect.IsEmpty()) return;
  constexpr TPoint kForward[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  const auto [first, last, tip] = CalculateArrowPoints(rect, direction, true, size);
  const TPoint narrowing = IsVertical(direction) ? TPoint(-1, 0) : TPoint(0, -1);
  const HDC dc = canvas.GetBareHandle();
  for (TRect row = TRect::FromCorners(first, last + TPoint(1, 1)); !row.IsEmpty();
       row = row.Inflated(narrowing.X, narrowing.Y).Moved(kForward[Ord(direction)])) {
    dxFillRectWithColor(dc, row, color);
  }
}

void TcxCustomLookAndFeelPainter::DrawArrowByType(TcxCanvas& canvas, const TRect& rect,
                                                  TcxArrowDirection direction,
                                                  TcxButtonState state) const {
  DrawSymbol(rect, state, clDefault,
             [&](const TRect& place, TColor color) { DrawArrow(canvas, place, color, direction); });
}

void TcxCustomLookAndFeelPainter::DrawSymbol(
    const TRect& rect, TcxButtonState state, TColor color,
    const std::function<void(const TRect&, TColor)>& draw) const {
  if (state == cxbsDisabled && EngravesDisabled()) {
    draw(rect.Moved(1, 1), clBtnHighlight);
    draw(rect, clBtnShadow);
    return;
  }
  const int shift = state == cxbsPressed ? ButtonTextShift() : 0;
  draw(rect.Moved(shift, shift), ButtonSymbolColor(state, color));
}

TColor TcxCustomLookAndFeelPainter::ButtonColor(TcxButtonState) const { return clBtnFace; }

TRect TcxCustomLookAndFeelPainter::ButtonFocusRect(TcxCanvas&, const TRect& rect) const {
  return rect.Inflated(-kFocusRectInset, -kFocusRectInset);
}

TColor TcxCustomLookAndFeelPainter::ButtonSymbolColor(TcxButtonState state,
                                                      TColor defaultColor) const {
  return state == cxbsDisabled ? clBtnShadow : cxColorOr(defaultColor, clBtnText);
}

int TcxCustomLookAndFeelPainter::ButtonTextOffset() const { return kButtonTextOffset; }

void TcxCustomLookAndFeelPainter::DrawButton(TcxCanvas& canvas, const TRect& rect,
                                             std::wstring_view caption, TcxButtonState state,
                                             bool drawBorder, TColor color, TColor textColor,
                                             bool wordWrap) const {
  const int border = drawBorder ? ButtonBorderSize(state) : 0;
  const TRect face = rect.Inflated(-border, -border);
  if (drawBorder) DrawButtonBorder(canvas, rect, state);
  DrawButtonFace(canvas, face, state, color);
  DrawButtonCaption(canvas, face, caption, state, textColor, wordWrap);
}

void TcxCustomLookAndFeelPainter::DrawButtonFace(TcxCanvas& canvas, const TRect& rect,
                                                 TcxButtonState state, TColor color) const {
  canvas.FillRectByColor(rect, cxColorOr(color, ButtonColor(state)));
}

void TcxCustomLookAndFeelPainter::DrawButtonCaption(TcxCanvas& canvas, const TRect& rect,
                                                    std::wstring_view caption, TcxButtonState state,
                                                    TColor textColor, bool wordWrap) const {
  if (caption.empty()) return;
  const ScopedState saved(canvas);
  canvas.IntersectClipRect(rect);
  canvas.GetBrush().SetStyle(bsClear);
  DrawSymbol(rect, state, textColor, [&](const TRect& place, TColor color) {
    canvas.GetFont().SetColor(color);
    canvas.DrawText(
        caption, place,
        {cxAlignHCenter, cxAlignVCenter, cxShowPrefix, wordWrap ? cxWordBreak : cxSingleLine});
  });
}

TRect TcxCustomLookAndFeelPainter::AdjustGroupButtonDisplayRect(const TRect& rect, int, int) const {
  return rect;
}

TRect TcxCustomLookAndFeelPainter::ButtonGroupBorderSizes(int, int) const { return {1, 1, 1, 1}; }

void TcxCustomLookAndFeelPainter::DrawButtonInGroup(TcxCanvas& canvas, const TRect& rect,
                                                    TcxButtonState state, int, int, TColor) const {
  DrawSmallButton(canvas, rect, state);
}

void TcxCustomLookAndFeelPainter::DrawNavigatorBorder(TcxCanvas&, const TRect&, bool, bool) const {}

void TcxCustomLookAndFeelPainter::DrawNavigatorGlyph(TcxCanvas& canvas, TCustomImageList* images,
                                                     int imageIndex, int, const TRect& rect,
                                                     bool enabled, bool) const {
  if (images) images->Draw(canvas.GetCanvas(), rect.Left, rect.Top, imageIndex, enabled);
}

TSize TcxCustomLookAndFeelPainter::CheckButtonSize() const { return kCheckSize; }

void TcxCustomLookAndFeelPainter::DrawCheck(TcxCanvas& canvas, const TRect& rect,
                                            TcxButtonState state, TcxCheckBoxState checkState,
                                            TColor color) const {
  const TRect face = DrawCheckBorder(canvas, rect, state);
  DrawCheckFace(canvas, face, state, color);
  const TColor ink = state == cxbsDisabled ? clBtnShadow : clWindowText;
  if (checkState == cbsChecked) {
    cxDrawSymbol(canvas.GetBareHandle(), face, TcxSymbol::kCheck, ink);
  } else if (checkState == cbsGrayed) {
    canvas.FillRectByColor(face.Centered(kGrayedMarkSize).Intersection(face),
                           dxMixColors(ink, clBtnShadow, kGrayedInkPercent));
  }
}

void TcxCustomLookAndFeelPainter::DrawCheckFace(TcxCanvas& canvas, const TRect& rect,
                                                TcxButtonState state, TColor color) const {
  const bool dimmed = state == cxbsPressed || state == cxbsDisabled;
  canvas.FillRectByColor(rect, dimmed ? clBtnFace : cxColorOr(color, clWindow));
}

TSize TcxCustomLookAndFeelPainter::RadioButtonSize() const {
  return {kRadioGlyphSize, kRadioGlyphSize};
}

void TcxCustomLookAndFeelPainter::DrawRadioButton(TcxCanvas& canvas, int left, int top,
                                                  TcxButtonState state, bool checked, bool focused,
                                                  TColor backgroundColor, bool designing) const {
  if (backgroundColor != clDefault) {
    canvas.FillRectByColor(TRect::FromBounds({left, top}, RadioButtonSize()), backgroundColor);
  }
  if (state == cxbsNormal && (focused || designing)) state = cxbsDefault;
  cxRadioButtonImageList().Draw(canvas.GetCanvas(), left, top,
                                cxRadioButtonImageIndex(GetLookAndFeelStyle(), state, checked));
}

}  // namespace trovana::ui
