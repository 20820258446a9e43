// Moving and sizing columns and rows with the real mouse, the header's height and clicks, and the
// views that repaint instead of moving pixels.
#include <cstdint>
#include <functional>
#include <vector>

#include "tests/support/input.h"
#include "tests/support/pixels.h"
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/view_infos/footer_view_infos.h"
#include "trovana/ui/grid/table/view_infos/group_by_box_view_info.h"
#include "trovana/ui/grid/table/view_infos/indicator_view_info.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

namespace {

int MiddleY(const TRect& bounds) { return (bounds.Top + bounds.Bottom) / 2; }

// The pixels of a site from one point to another along a row or a column, ends included.
std::vector<TColor> Strip(const test::Pixels& pixels, TPoint from, TPoint to) {
  std::vector<TColor> colors;
  const TPoint step{to.X > from.X ? 1 : 0, to.Y > from.Y ? 1 : 0};
  for (TPoint point = from;; point = {point.X + step.X, point.Y + step.Y}) {
    colors.push_back(pixels.At(point));
    if (point == to) break;
  }
  return colors;
}

std::vector<TColor> Inverted(std::vector<TColor> colors) {
  for (TColor& color : colors)
    color = static_cast<TColor>(static_cast<uint32_t>(color) ^ 0xFFFFFFu);
  return colors;
}

}  // namespace

// A header dropped on its own place or just right of itself stays and says nothing; dropped after
// the last header or before the first it takes the last or the first position.
TEST_F(GridTableViewTest, AHeaderDroppedBesideItselfStaysAndElsewhereMovesThere) {
  AppendRecords(2);
  std::vector<TcxGridColumn*> moved;
  View().OnColumnPosChanged = [&](TcxGridTableView*, TcxGridColumn* column) {
    moved.push_back(column);
  };
  const struct {
    int from;
    int toX;  // Where in the header the drop falls.
    int index;
  } cases[] = {
      {0, 20, 0},   // Its own place.
      {0, 60, 0},   // Just right of itself: still between its neighbours.
      {0, 230, 2},  // After the last one.
      {2, 20, 0},   // Before the first one.
      {1, 150, 1},  // Before its right neighbour, where it is.
  };
  for (const auto& [from, toX, index] : cases) {
    moved.clear();
    TcxGridColumn* column = View().GetVisibleColumn(from);
    const int before = column->GetIndex();
    const TRect cell = Header().GetItem(from)->Bounds;
    const int y = MiddleY(cell);
    test::Drag(ScreenPoint({cell.Center().X, y}), ScreenPoint({toX, y}));
    Settle();
    EXPECT_EQ(column->GetIndex(), index) << from << " to " << toX;
    if (index == before) {
      EXPECT_TRUE(moved.empty()) << from << " to " << toX;
    } else {
      EXPECT_EQ(moved, std::vector<TcxGridColumn*>{column}) << from << " to " << toX;
    }
    column->SetIndex(before);
    Settle();
  }
}

// Dropped outside the view, a header hides its column only where columns may be hidden.
TEST_F(GridTableViewTest, AHeaderDroppedOutsideTheViewHidesItsColumnOnlyWithColumnHiding) {
  AppendRecords(2);
  int moves = 0;
  View().OnColumnPosChanged = [&](TcxGridTableView*, TcxGridColumn*) { ++moves; };
  for (const bool hiding : {false, true}) {
    View().GetOptionsCustomize()->SetColumnHiding(hiding);
    Settle();
    moves = 0;
    const TRect cell = Header().GetItem(1)->Bounds;
    // Below the grid.
    test::Drag(ScreenPoint(cell.Center()), ScreenPoint({cell.Center().X, kGridHeight + 40}));
    Settle();
    EXPECT_EQ(Column(1).GetVisible(), !hiding) << hiding;
    EXPECT_EQ(moves, hiding ? 1 : 0) << hiding;
    Column(1).SetVisible(true);
    Settle();
  }
}

// A grouped column dragged out of the group-by box is ungrouped and shown again; a header held
// near the right edge of a view wider than the grid scrolls the columns along.
TEST_F(GridTableViewTest, AGroupDraggedOutOfTheBoxEndsAndAHeaderHeldAtTheEdgeScrolls) {
  View().GetOptionsView()->SetGroupByBox(true);
  AppendRecords(4);
  Column(1).GroupBy(0);
  Settle();
  ASSERT_FALSE(Column(1).GetVisible());
  const TRect grouped = ViewInfo().GetGroupByBoxViewInfo()->GetItem(0)->Bounds;
  test::Drag(ScreenPoint(grouped.Center()), ScreenPoint({grouped.Center().X, kGridHeight + 40}));
  Settle();
  EXPECT_EQ(Column(1).GetGroupIndex(), -1);
  EXPECT_TRUE(Column(1).GetVisible());

  Column(2).SetWidth(ViewInfo().GetClientWidth());
  Settle();
  ASSERT_GT(ViewInfo().GetDataWidth(), ViewInfo().GetClientWidth());
  const TRect cell = Header().GetItem(0)->Bounds;
  const TRect area = ViewInfo().GetHScrollAreaBounds();
  test::HoldMouse(ScreenPoint(cell.Center()));
  test::MoveMouse(ScreenPoint({cell.Center().X + 20, MiddleY(cell)}));
  test::MoveMouse(ScreenPoint({area.Right - 5, MiddleY(cell)}));
  EXPECT_TRUE(test::WaitUntil([&] { return Controller().GetLeftPos() > 0; }));
  test::PressKey(VK_ESCAPE);
  test::ReleaseMouse();
  Settle();
  EXPECT_EQ(Column(0).GetVisibleIndex(), 0);
}

// The edge of a grouped view's first header carries the indents of the groups: sizing it changes
// the column's own width by what the mouse moved, not by the indents as well.
TEST_F(GridTableViewTest, SizingTheFirstColumnOfAGroupedViewLeavesTheIndentOutOfItsWidth) {
  AppendRecords(4);
  Column(2).SetGroupIndex(0);
  Settle();
  ASSERT_GT(ViewInfo().GetLevelIndentsWidth(), 0);
  const int width = Column(0).GetWidth();
  const TRect cell = Header().GetItem(0)->Bounds;
  ASSERT_EQ(cell.Width(), width + ViewInfo().GetLevelIndentsWidth());
  const int y = MiddleY(cell);
  test::Drag(ScreenPoint({cell.Right - 1, y}), ScreenPoint({cell.Right + 29, y}));
  Settle();
  EXPECT_EQ(Column(0).GetWidth(), width + 30);
  EXPECT_EQ(Header().GetItem(0)->Bounds.Width(), width + 30 + ViewInfo().GetLevelIndentsWidth());
}

// A press on an edge that is let go where it was changes nothing; a drag tells of the new size
// once. With column auto width the columns to the left keep their widths and all still fill the
// client width.
TEST_F(GridTableViewTest, SizingAColumnTellsOfItOnceAndAutoWidthKeepsTheColumnsToTheLeft) {
  AppendRecords(2);
  int sized = 0;
  View().OnColumnSizeChanged = [&](TcxGridTableView*, TcxGridColumn*) { ++sized; };
  View().GetOptionsView()->SetColumnAutoWidth(true);
  Settle();
  const int left = Header().GetItem(0)->GetWidth();
  const int width = Header().GetItem(1)->GetWidth();
  const TRect cell = Header().GetItem(1)->Bounds;
  const int y = MiddleY(cell);
  test::Click(ScreenPoint({cell.Right - 1, y}));
  Settle();
  EXPECT_EQ(sized, 0);
  EXPECT_EQ(Header().GetItem(1)->GetWidth(), width);

  test::Drag(ScreenPoint({cell.Right - 1, y}), ScreenPoint({cell.Right + 29, y}));
  Settle();
  EXPECT_EQ(sized, 1);
  EXPECT_EQ(Header().GetItem(0)->GetWidth(), left);
  EXPECT_EQ(Header().GetItem(1)->GetWidth(), width + 30);
  int total = 0;
  for (int index = 0; index < Header().GetCount(); ++index) {
    total += Header().GetItem(index)->GetWidth();
  }
  EXPECT_EQ(total, ViewInfo().GetClientWidth());

  // Dragged far beyond the view, the first column stops where the others keep their minimums.
  const TRect first = Header().GetItem(0)->Bounds;
  test::Drag(ScreenPoint({first.Right - 1, y}), ScreenPoint({kGridWidth + 100, y}));
  Settle();
  EXPECT_EQ(Header().GetItem(0)->GetWidth(), ViewInfo().GetClientWidth() -
                                                 Header().GetItem(1)->GetMinWidth() -
                                                 Header().GetItem(2)->GetMinWidth());
  EXPECT_EQ(Header().GetItem(2)->GetWidth(), Header().GetItem(2)->GetMinWidth());
}

// A double click on a header's edge makes the column as wide as its widest text, and keeps the
// width through the next layout.
TEST_F(GridTableViewTest, ADoubleClickOnAHeaderEdgeFitsTheColumnToItsTexts) {
  const std::wstring text = L"a text rather longer than the column";
  AppendRecord(text);
  const TRect cell = Header().GetItem(0)->Bounds;
  test::DoubleClick(ScreenPoint({cell.Right - 1, MiddleY(cell)}));
  Settle();
  const TcxPaintParams params = Row(0).ExistingCell(0)->Params;
  ASSERT_NE(params.Font, nullptr);
  ViewInfo().GetCanvas().SetFont(*params.Font);
  const int textWidth = ViewInfo().GetCanvas().TextWidth(text);
  EXPECT_GE(Column(0).GetWidth(), textWidth);
  EXPECT_LE(Column(0).GetWidth(), textWidth + 16);
  View().LayoutChanged();
  Settle();
  EXPECT_GE(Row(0).ExistingCell(0)->Bounds.Width(), textWidth);
}

// While an edge is dragged, the new edge shows as an inverted line: a column's from the header down
// to the footer, a row's across the whole view. A repaint under the line while the mouse is held
// (a timer setting values) leaves no second line behind when the mouse moves on.
TEST_F(GridTableViewTest, TheSizingLineIsInvertedOverTheViewAndSurvivesARepaint) {
  View().GetOptionsView()->SetFooter(true);
  View().GetOptionsView()->SetIndicator(true);
  View().GetOptionsCustomize()->SetDataRowSizing(true);
  AppendRecords(3);
  TcxGridSite& site = *View().GetSite();
  const TRect footer = ViewInfo().GetFooterViewInfo()->Bounds;
  const TRect cell = Header().GetItem(0)->Bounds;
  const int lineBottom = ViewInfo().GetBounds().Bottom - ViewInfo().GetPartsBottomHeight();
  ASSERT_EQ(lineBottom, footer.Top);
  const auto columnAt = [&](const test::Pixels& pixels, int x) {
    return Strip(pixels, {x, cell.Top}, {x, lineBottom - 1});
  };
  const test::Pixels before = test::Pixels::Of(site);
  const int y = MiddleY(cell);
  test::HoldMouse(ScreenPoint({cell.Right - 1, y}));
  test::MoveMouse(ScreenPoint({cell.Right + 19, y}));
  test::Pump();
  const int first = cell.Right + 20 - 1;
  test::Pixels during = test::Pixels::Of(site);
  EXPECT_EQ(columnAt(during, first), Inverted(columnAt(before, first)));
  EXPECT_EQ(during.At({first, lineBottom}), before.At({first, lineBottom}));

  site.Invalidate();
  site.Update();
  test::MoveMouse(ScreenPoint({cell.Right + 39, y}));
  test::Pump();
  const int second = cell.Right + 40 - 1;
  during = test::Pixels::Of(site);
  EXPECT_EQ(columnAt(during, first), columnAt(before, first));
  EXPECT_EQ(columnAt(during, second), Inverted(columnAt(before, second)));
  // A repaint of one row only, as a changed value makes.
  const TRect row0 = Row(0).Bounds;
  site.InvalidateRect(row0, false);
  site.Update();
  test::MoveMouse(ScreenPoint({cell.Right + 29, y}));
  test::Pump();
  const int third = cell.Right + 30 - 1;
  during = test::Pixels::Of(site);
  EXPECT_EQ(columnAt(during, second), columnAt(before, second));
  EXPECT_EQ(columnAt(during, third), Inverted(columnAt(before, third)));
  test::ReleaseMouse();
  Settle();
  EXPECT_EQ(Column(0).GetWidth(), 110);

  // A row's bottom edge, sized at the indicator.
  const TRect row = Row(1).Bounds;
  const TRect view = ViewInfo().GetBounds();
  const test::Pixels unsized = test::Pixels::Of(site);
  const int x = ViewInfo().GetIndicatorViewInfo()->Bounds.Center().X;
  test::HoldMouse(ScreenPoint({x, row.Bottom - 1}));
  test::MoveMouse(ScreenPoint({x, row.Bottom + 9}));
  test::Pump();
  const int lineY = row.Bottom + 10 - 1;
  EXPECT_EQ(Strip(test::Pixels::Of(site), {view.Left, lineY}, {view.Right - 1, lineY}),
            Inverted(Strip(unsized, {view.Left, lineY}, {view.Right - 1, lineY})));
  test::ReleaseMouse();
  Settle();
  EXPECT_EQ(Row(1).Bounds.Height(), row.Height() + 10);
}

// Without a set height the header is as high as its font's text and the cells' borders and
// margins, also when no column is shown; a set height wins. Hidden, it still sizes the columns.
TEST_F(GridTableViewTest, TheHeaderTakesItsHeightFromItsFontUnlessOneIsSet) {
  AppendRecords(2);
  const TcxPaintParams params = View().GetStyles()->GetHeaderParams(nullptr);
  ASSERT_NE(params.Font, nullptr);
  const int natural = ViewInfo().GetCanvas().FontHeight(*params.Font) + 6;
  EXPECT_EQ(Header().Bounds.Height(), natural);
  for (int index = 0; index < 3; ++index) Column(index).SetVisible(false);
  Settle();
  EXPECT_EQ(Header().Bounds.Height(), natural);
  for (int index = 0; index < 3; ++index) Column(index).SetVisible(true);
  View().GetOptionsView()->SetHeaderHeight(40);
  Settle();
  EXPECT_EQ(Header().Bounds.Height(), 40);

  View().GetOptionsView()->SetHeader(false);
  Column(1).SetWidth(50);
  Settle();
  EXPECT_TRUE(Header().Bounds.IsEmpty());
  EXPECT_EQ(Row(0).ExistingCell(1)->Bounds.Width(), 50);
}

// A press on a header tells of the click at once, before the button is let go; a press on its
// sizing edge does not.
TEST_F(GridTableViewTest, AHeaderPressIsAClickAtOnceButNotOnItsSizingEdge) {
  AppendRecords(2);
  int clicks = 0;
  View().OnColumnHeaderClick = [&](TcxGridTableView*, TcxGridColumn* column) {
    EXPECT_EQ(column, &Column(1));
    ++clicks;
  };
  const TRect cell = Header().GetItem(1)->Bounds;
  test::HoldMouse(ScreenPoint({cell.Left + 10, MiddleY(cell)}));
  EXPECT_EQ(clicks, 1);
  test::ReleaseMouse();
  Settle();
  test::Click(ScreenPoint({cell.Right - 1, MiddleY(cell)}));
  Settle();
  EXPECT_EQ(clicks, 1);
}

// Where moved pixels would not be what a repaint draws, the view repaints as it scrolls: a special
// row's info text (centred in the visible part) across, merged cells (whose text is centred in
// what is shown of them) down.
TEST_F(GridTableViewTest, ScrollingRepaintsWhereMovedPixelsWouldBeWrong) {
  View(6);
  for (int index = 0; index < 6; ++index) Column(index).SetWidth(100);
  TcxGridDataController* data = View().GetDataController();
  View().BeginUpdate();
  for (int record = 0; record < 30; ++record) {
    data->AppendRecord();
    data->SetValue(record, 0, Variant(std::wstring(record < 20 ? L"same" : L"other")));
    for (int column = 1; column < 6; ++column) {
      data->SetValue(record, column, Variant(L"r" + std::to_wstring(record)));
    }
  }
  View().EndUpdate();
  const struct {
    const char* name;
    std::function<void(bool)> set;
    bool across;
  } cases[] = {
      {"filter row info text", [&](bool on) { View().GetFilterRow()->SetVisible(on); }, true},
      {"merged cells", [&](bool on) { Column(0).GetOptions()->SetCellMerging(on); }, false},
  };
  TcxGridSite& site = *View().GetSite();
  for (const auto& [name, set, across] : cases) {
    set(true);
    Controller().SetLeftPos(0);
    Controller().SetTopRecordIndex(0);
    Settle();
    for (const int step : {1, 2, 3}) {
      if (across) {
        Controller().SetLeftPos(step * 37);
      } else {
        Controller().ScrollRecords(true, 1);
      }
      Settle();
      const test::Pixels scrolled = test::Pixels::Of(site);
      site.Invalidate();
      Settle();
      EXPECT_TRUE(scrolled == test::Pixels::Of(site)) << name << " " << step;
    }
    set(false);
  }
}

}  // namespace trovana::ui
