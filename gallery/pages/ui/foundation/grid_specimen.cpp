// The parts of a grid, put together by hand so that every kind of row shows at once.
#include "gallery/pages/ui/foundation/specimens.h"
#include "trovana/ui/foundation/drawing/image_list.h"

namespace trovana::gallery {

using namespace ui;

namespace {

constexpr int kIndicatorWidth = 15;
constexpr int kNumberWidth = 50;
constexpr int kRowHeight = 17;
constexpr int kHeaderHeight = 20;
constexpr int kPanelHeight = 26;
constexpr int kFooterHeight = 22;
constexpr int kBarSize = 17;
constexpr int kInset = 3;

enum class Marks { kNone, kAscending, kDescending, kFilter };

void DrawHeaderCell(TcxCanvas& canvas, const Painter& painter, TcxHeaderCell cell,
                    std::wstring_view text, Marks marks) {
  cell.Borders = painter.HeaderBorders(cell.Neighbors);
  cell.TextBounds = cell.Bounds.Inflated(-kInset, -kInset);
  TRect mark;
  if (marks != Marks::kNone) mark = TakeRight(cell.TextBounds, painter.ColumnFilterButtonSize().cx);
  painter.DrawHeader(canvas, cell, {.Text = text, .EndEllipsis = true});
  if (marks == Marks::kFilter) {
    painter.DrawColumnFilterButton(canvas, mark, cxbsNormal, true);
  } else if (marks != Marks::kNone) {
    painter.DrawSortingMark(canvas, mark, marks == Marks::kAscending);
  }
  if (cell.State == cxbsPressed) painter.DrawHeaderPressed(canvas, cell.Bounds);
}

void DrawGroupByBox(TcxCanvas& canvas, const TRect& rect, const Painter& painter) {
  constexpr int kItemWidth = 64;
  painter.DrawGroupByBox(canvas, rect, clDefault);
  TRect inside = rect.Inflated(-kInset, -kInset);
  DrawHeaderCell(canvas, painter, {.Bounds = TakeLeft(inside, kItemWidth), .InGroupByBox = true},
                 L"Kind", Marks::kAscending);
  DrawLabel(canvas, inside, L"Drag here", painter.DefaultGroupByBoxTextColor(), taCenter);
}

void DrawHeaderRow(TcxCanvas& canvas, TRect rect, const Painter& painter) {
  const TRect corner = TakeLeft(rect, kIndicatorWidth);
  painter.DrawHeader(canvas, {.Bounds = corner}, {});
  painter.DrawIndicatorCustomizationMark(canvas, corner, clDefault);
  DrawHeaderCell(canvas, painter, {.Bounds = TakeRight(rect, kNumberWidth), .Neighbors = nLeft},
                 L"MB", Marks::kDescending);
  DrawHeaderCell(canvas, painter, {.Bounds = rect, .Neighbors = {nLeft, nRight}}, L"Name",
                 Marks::kFilter);
}

void DrawGroupRow(TcxCanvas& canvas, TRect rect, const Painter& painter, std::wstring_view text,
                  bool expanded) {
  painter.DrawIndicatorItem(canvas, TakeLeft(rect, kIndicatorWidth), expanded ? ikArrow : ikNone,
                            clDefault);
  canvas.FillRectByColor(TakeBottom(rect, 1), painter.DefaultGridLineColor());
  canvas.FillRectByColor(rect, painter.DefaultGroupColor());
  const int size = painter.ExpandButtonSize();
  painter.DrawExpandButton(canvas, TakeLeft(rect, kRowHeight).Centered({size, size}), expanded);
  DrawLabel(canvas, rect, text, painter.DefaultGroupTextColor());
}

struct Row {
  TcxIndicatorKind Kind;
  const wchar_t* Name;
  const wchar_t* Size;
};

void DrawDataRow(TcxCanvas& canvas, TRect rect, const Painter& painter, const Row& row) {
  const bool selected = row.Kind == ikMultiDot || row.Kind == ikMultiArrow;
  const TColor ink =
      selected ? painter.DefaultSelectionTextColor() : painter.DefaultContentTextColor();
  painter.DrawIndicatorItem(canvas, TakeLeft(rect, kIndicatorWidth), row.Kind, clDefault);
  canvas.FillRectByColor(TakeBottom(rect, 1), painter.DefaultGridLineColor());
  canvas.FillRectByColor(
      rect, selected ? painter.DefaultSelectionColor() : painter.DefaultContentColor());
  DrawLabel(canvas, TakeRight(rect, kNumberWidth).Inflated(-kInset, 0), row.Size, ink,
            taRightJustify);
  canvas.FillRectByColor(TakeRight(rect, 1), painter.DefaultGridLineColor());
  DrawLabel(canvas, rect.Inflated(-kInset, 0), row.Name, ink);
}

void DrawFooter(TcxCanvas& canvas, TRect rect, const Painter& painter) {
  painter.DrawFooterContent(canvas, rect, {});
  painter.DrawFooterBorder(canvas, rect);
  const int inset = painter.FooterBorderSize() + painter.FooterCellMargin();
  painter.DrawFooterCell(canvas, TakeRight(rect, kNumberWidth + 1).Inflated(-inset, -inset),
                         {.Text = L"1,274", .AlignmentHorz = taRightJustify});
}

void DrawFilterBox(TcxCanvas& canvas, TRect rect, const Painter& painter) {
  painter.DrawFilterBoxPanel(canvas, rect, clDefault);
  rect.Inflate(-1, 0);
  const auto place = [&](auto take, TSize size) {
    return take(rect, size.cx + 2 * kInset).Centered(size);
  };
  painter.DrawFilterBoxCloseButton(canvas, place(TakeLeft, painter.FilterBoxCloseButtonSize()),
                                   cxbsNormal);
  painter.DrawFilterBoxCheckButton(canvas, place(TakeLeft, painter.FilterBoxCheckButtonSize()),
                                   cxbsNormal, true);
  painter.DrawFilterBoxDropDownButton(
      canvas, place(TakeRight, painter.FilterBoxDropDownButtonSize()), cxbsNormal);
  DrawLabel(canvas, rect.Inflated(-kInset, 0), L"MB > 50", painter.DefaultFilterBoxTextColor());
}

void DrawNavigator(TcxCanvas& canvas, const TRect& rect, const Painter& painter) {
  constexpr TSize kGlyphSize{12, 11};
  constexpr struct {
    int Image;
    TcxButtonState State;
  } kButtons[] = {{0, cxbsDisabled}, {2, cxbsDisabled}, {3, cxbsNormal},  {5, cxbsHot},
                  {6, cxbsNormal},   {9, cxbsPressed},  {12, cxbsNormal}, {15, cxbsNormal}};
  constexpr int kCount = std::size(kButtons);
  const Owned<TcxImageList> glyphs = New<TcxImageList>(nullptr);
  glyphs->SetSize(kGlyphSize.cx, kGlyphSize.cy);
  glyphs->AddFromResource(::GetModuleHandleW(nullptr), L"CXNAVIGATORBUTTONS", clOlive);
  for (int i = 0; i < kCount; ++i) {
    const auto [image, state] = kButtons[i];
    const TRect button = painter.AdjustGroupButtonDisplayRect(ColumnOf(rect, i, kCount), kCount, i);
    painter.DrawButtonInGroup(canvas, button, state, kCount, i, clWindow);
    painter.DrawNavigatorGlyph(canvas, glyphs.get(), image, i, button.Centered(kGlyphSize),
                               state != cxbsDisabled, false);
  }
  painter.DrawNavigatorBorder(canvas, rect, false, true);
}

}  // namespace

void DrawHeaders(TcxCanvas& canvas, const TRect& rect, const Painter& painter) {
  DrawHeaderCell(canvas, painter, {.Bounds = ColumnOf(rect, 0, 3), .Neighbors = nRight}, L"Normal",
                 Marks::kNone);
  DrawHeaderCell(canvas, painter,
                 {.Bounds = ColumnOf(rect, 1, 3), .Neighbors = {nLeft, nRight}, .State = cxbsHot},
                 L"Hot", Marks::kAscending);
  DrawHeaderCell(canvas, painter,
                 {.Bounds = ColumnOf(rect, 2, 3), .Neighbors = nLeft, .State = cxbsPressed},
                 L"Pressed", Marks::kNone);
}

void DrawGrid(TcxCanvas& canvas, const TRect& rect, const Painter& painter) {
  constexpr Row kRows[] = {{ikMultiDot, L"Harbour", L"412"},
                           {ikMultiArrow, L"Lighthouse at dawn", L"766"},
                           {ikEdit, L"Regatta", L"96"},
                           {ikInsert, L"", L""}};
  painter.DrawBorder(canvas, rect);
  TRect rest = rect.Inflated(-painter.BorderSize(), -painter.BorderSize());
  canvas.FillRectByColor(rest, painter.DefaultContentColor());

  TRect bottom = TakeBottom(rest, kBarSize);
  painter.PaintSizeGrip(canvas, TakeRight(bottom, kBarSize));
  canvas.FillRectByColor(bottom, clBtnFace);
  DrawNavigator(canvas, bottom, painter);
  DrawScrollBar(canvas, TakeRight(rest, kBarSize), painter, false, cxbsNormal);

  DrawGroupByBox(canvas, TakeTop(rest, kPanelHeight), painter);
  DrawHeaderRow(canvas, TakeTop(rest, kHeaderHeight), painter);
  DrawDataRow(canvas, TakeTop(rest, kRowHeight), painter, {ikFilter, L"", L""});
  DrawGroupRow(canvas, TakeTop(rest, kRowHeight), painter, L"Kind: Picture", false);
  DrawGroupRow(canvas, TakeTop(rest, kRowHeight), painter, L"Kind: Video", true);
  for (const Row& row : kRows) DrawDataRow(canvas, TakeTop(rest, kRowHeight), painter, row);
  DrawFooter(canvas, TakeTop(rest, kFooterHeight), painter);
  DrawFilterBox(canvas, rest, painter);
}

}  // namespace trovana::gallery
