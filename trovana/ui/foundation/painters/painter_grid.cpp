// What all looks share in drawing the parts of a grid.
#include <algorithm>

#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/painters/symbols.h"
#include "trovana/ui/foundation/text/text_rows.h"

namespace trovana::ui {
namespace {

constexpr int kCellTextOffset = 2;
constexpr TSize kSortingMarkSize{9, 5};
constexpr int kSortingMarkAreaWidth = 16;
constexpr int kSortingMarkInkPercent = 55;
constexpr int kColumnFilterButtonWidth = 15;
constexpr int kExpandButtonSize = 11;
constexpr int kExpandSignInset = 3;
constexpr TSize kFilterBoxButtonSize{16, 14};

void FillBackground(TcxCanvas& canvas, const TRect& rect, TColor color, const TBitmap* bitmap) {
  if (cxIsBitmapAssigned(bitmap)) {
    canvas.FillRect(rect, bitmap);
  } else {
    canvas.FillRectByColor(rect, color);
  }
}

TcxTextOutFlags TextFlagsOf(const TcxCellContent& content) {
  TcxTextOutFlags flags{content.MultiLine ? cxtoWordBreak : cxtoSingleLine, cxtoPreventLeftExceed,
                        cxtoPreventTopExceed};
  flags.Put(cxtoCenterHorz, content.AlignmentHorz == taCenter);
  flags.Put(cxtoRight, content.AlignmentHorz == taRightJustify);
  flags.Put(cxtoCenterVert, content.AlignmentVert == vaCenter);
  flags.Put(cxtoBottom, content.AlignmentVert == vaBottom);
  flags.Put(cxtoEndEllipsis, content.EndEllipsis);
  return flags;
}

}  // namespace

void TcxCustomLookAndFeelPainter::DrawCellText(TcxCanvas& canvas, const TRect& rect,
                                               const TcxCellContent& content,
                                               TColor defaultTextColor) {
  if (content.Text.empty()) return;
  if (content.Font) canvas.SetFont(*content.Font);
  cxDrawFormattedText(canvas.GetHandle(), content.Text, rect, TextFlagsOf(content),
                      {.TextColor = cxColorOr(content.TextColor, defaultTextColor)});
}

TcxBorders TcxCustomLookAndFeelPainter::HeaderBorders(TcxNeighbors) const { return cxBordersAll; }

int TcxCustomLookAndFeelPainter::HeaderCellHeight(int textHeight) const {
  return textHeight + 2 * (kCellTextOffset + HeaderBorderSize());
}

void TcxCustomLookAndFeelPainter::DrawHeader(TcxCanvas& canvas, const TcxHeaderCell& cell,
                                             const TcxCellContent& content) const {
  DrawHeaderBorder(canvas, cell);
  const TRect face = cxInsideBorders(cell.Bounds, cell.Borders, HeaderBorderSize());
  if (!content.OnDrawBackground || !content.OnDrawBackground(canvas, face)) {
    DrawHeaderFace(canvas, face, cell.State, cxColorOr(content.Color, DefaultHeaderColor()));
  }
  DrawCellText(canvas, cell.TextBounds, content, DefaultHeaderTextColor());
}

void TcxCustomLookAndFeelPainter::DrawHeaderFace(TcxCanvas& canvas, const TRect& rect,
                                                 TcxButtonState, TColor color) const {
  canvas.FillRectByColor(rect, color);
}

void TcxCustomLookAndFeelPainter::DrawHeaderPressed(TcxCanvas& canvas, const TRect& rect) const {
  canvas.InvertRect(rect);
}

void TcxCustomLookAndFeelPainter::DrawHeaderSelection(TcxCanvas& canvas, const TRect& rect) const {
  canvas.InvertRect(rect);
}

TSize TcxCustomLookAndFeelPainter::SortingMarkSize() const { return kSortingMarkSize; }

TSize TcxCustomLookAndFeelPainter::SortingMarkAreaSize() const {
  return {kSortingMarkAreaWidth, SortingMarkSize().cy};
}

void TcxCustomLookAndFeelPainter::DrawSortingMark(TcxCanvas& canvas, const TRect& rect,
                                                  bool ascending) const {
  DrawArrow(canvas, rect,
            dxMixColors(DefaultHeaderTextColor(), DefaultHeaderColor(), kSortingMarkInkPercent),
            ascending ? adUp : adDown, kSortingMarkSize.cy);
}

TSize TcxCustomLookAndFeelPainter::ColumnFilterButtonSize() const {
  return {kColumnFilterButtonWidth, 0};
}

void TcxCustomLookAndFeelPainter::DrawColumnFilterButton(TcxCanvas& canvas, const TRect& rect,
                                                         TcxButtonState state, bool active) const {
  DrawSmallButton(canvas, rect, state);
  DrawSymbol(rect, state, active ? clBlue : clDefault,
             [&](const TRect& place, TColor color) { DrawArrow(canvas, place, color, adDown); });
}

void TcxCustomLookAndFeelPainter::DrawGroupByBox(TcxCanvas& canvas, const TRect& rect, TColor color,
                                                 TBitmap* bitmap) const {
  FillBackground(canvas, rect, cxColorOr(color, DefaultGroupByBoxColor()), bitmap);
}

int TcxCustomLookAndFeelPainter::ExpandButtonSize() const { return kExpandButtonSize; }

void TcxCustomLookAndFeelPainter::DrawExpandButton(TcxCanvas& canvas, const TRect& rect,
                                                   bool expanded, TColor color) const {
  DrawSmallButton(canvas, rect, cxbsNormal);
  if (color != clDefault) canvas.FillRectByColor(rect.Inflated(-1, -1), color);
  DrawExpandSign(canvas, rect, expanded);
}

void TcxCustomLookAndFeelPainter::DrawExpandSign(TcxCanvas& canvas, const TRect& rect,
                                                 bool expanded) {
  const int length = (std::min(rect.Width(), rect.Height()) - 2 * kExpandSignInset) | 1;
  canvas.FillRectByColor(rect.Centered({length, 1}), clBtnText);
  if (!expanded) canvas.FillRectByColor(rect.Centered({1, length}), clBtnText);
}

void TcxCustomLookAndFeelPainter::DrawFooterCell(TcxCanvas& canvas, const TRect& bounds,
                                                 const TcxCellContent& content) const {
  DrawFooterCellBorder(canvas, bounds);
  const TRect face = cxInsideBorders(bounds, cxBordersAll, FooterCellBorderWidth());
  if (!content.OnDrawBackground || !content.OnDrawBackground(canvas, face)) {
    canvas.FillRectByColor(face, cxColorOr(content.Color, DefaultFooterColor()));
  }
  DrawCellText(canvas, face.Inflated(-kCellTextOffset, -kCellTextOffset), content,
               DefaultFooterTextColor());
}

void TcxCustomLookAndFeelPainter::DrawFooterContent(TcxCanvas& canvas, const TRect& rect,
                                                    const TcxPaintParams& params) const {
  FillBackground(canvas, rect, cxColorOr(params.Color, DefaultFooterColor()), params.Bitmap);
}

void TcxCustomLookAndFeelPainter::DrawFooterSeparator(TcxCanvas& canvas, const TRect& rect) const {
  canvas.FillRectByColor(rect, FooterSeparatorColor());
}

void TcxCustomLookAndFeelPainter::DrawIndicatorCustomizationMark(TcxCanvas& canvas,
                                                                 const TRect& rect,
                                                                 TColor color) const {
  cxDrawSymbol(canvas.GetBareHandle(), rect, TcxSymbol::kColumnList,
               cxColorOr(color, DefaultHeaderTextColor()));
}

void TcxCustomLookAndFeelPainter::DrawIndicatorItem(
    TcxCanvas& canvas, const TRect& rect, TcxIndicatorKind kind, TColor color,
    const TcxDrawBackgroundEvent& onDrawBackground) const {
  using enum TcxSymbol;
  constexpr TcxSymbol kSymbols[] = {kCurrentRow,  kEditedRow,          kNewRow,
                                    kSelectedRow, kCurrentSelectedRow, kFilterRow};
  DrawHeader(canvas, {.Bounds = rect, .Borders = IndicatorBorders()},
             {.Color = color, .OnDrawBackground = onDrawBackground});
  if (kind == ikNone) return;
  cxDrawSymbol(canvas.GetBareHandle(), rect, kSymbols[Ord(kind) - Ord(ikArrow)],
               DefaultHeaderTextColor());
}

TSize TcxCustomLookAndFeelPainter::FilterBoxCloseButtonSize() const { return kFilterBoxButtonSize; }

void TcxCustomLookAndFeelPainter::DrawFilterBoxCheckButton(TcxCanvas& canvas, const TRect& rect,
                                                           TcxButtonState state,
                                                           bool checked) const {
  DrawCheck(canvas, rect, state, checked ? cbsChecked : cbsUnchecked);
}

void TcxCustomLookAndFeelPainter::DrawFilterBoxCloseButton(TcxCanvas& canvas, const TRect& rect,
                                                           TcxButtonState state) const {
  PaintCloseButton(canvas, rect, state);
}

void TcxCustomLookAndFeelPainter::DrawFilterBoxDropDownButton(TcxCanvas& canvas, const TRect& rect,
                                                              TcxButtonState state) const {
  DrawColumnFilterButton(canvas, rect, state, false);
}

void TcxCustomLookAndFeelPainter::DrawFilterBoxPanel(TcxCanvas& canvas, const TRect& rect,
                                                     TColor color, TBitmap* bitmap) const {
  FillBackground(canvas, rect, cxColorOr(color, DefaultFilterBoxColor()), bitmap);
}

}  // namespace trovana::ui
