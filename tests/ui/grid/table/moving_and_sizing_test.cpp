// Moving and sizing columns, and sizing rows, with the real mouse.
#include <vector>

#include "tests/support/input.h"
#include "tests/support/pixels.h"
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/ui/grid/table/sizing/sizing_objects.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

namespace {

int MiddleY(const TRect& bounds) { return (bounds.Top + bounds.Bottom) / 2; }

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
}

}  // namespace trovana::ui
