// Selecting rows of a table view with the mouse and the keyboard, and dragging the selected rows.
#include <vector>

#include "tests/ui/grid/records/selected_records.h"
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/ui/grid/control/grid_cursors.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

class RowSelectionTest : public GridTableViewTest {
 protected:
  void SetUp() override {
    View().GetOptionsSelection()->SetMultiSelect(true);
    AppendRecords(12);
    Settle();
  }

  TPoint RowPoint(int row) {
    return ScreenPoint(Row(row).GetCellViewInfoByItem(&Column(0))->Bounds.Center());
  }
  std::vector<int> Selected() { return SelectedRecordIndexes(Controller()); }
  void SelectRows(int first, int last) {
    test::Click(RowPoint(first));
    test::Click(RowPoint(last), mbLeft, {ssShift});
    test::Pump();
    ASSERT_EQ(Controller().GetSelectedRecordCount(), last - first + 1);
  }
};

// A press on one of several selected rows keeps them all, so that they can still be dragged; only
// the release narrows the selection to the pressed row. A Ctrl+click on a selected row unselects
// it at the release.
TEST_F(RowSelectionTest, APressOnASelectedRowKeepsTheSelectionUntilTheRelease) {
  SelectRows(2, 5);
  test::HoldMouse(RowPoint(4));
  test::Pump();
  EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 4);
  test::ReleaseMouse();
  test::Pump();
  EXPECT_EQ(Selected(), (std::vector<int>{4}));

  test::Click(RowPoint(6), mbLeft, {ssCtrl});
  test::Pump();
  EXPECT_EQ(Selected(), (std::vector<int>{4, 6}));
  test::Click(RowPoint(4), mbLeft, {ssCtrl});
  test::Pump();
  EXPECT_EQ(Selected(), (std::vector<int>{6}));
}

// With searching and editing by typing both on, Ctrl+Space only toggles the focused row.
TEST_F(RowSelectionTest, CtrlSpaceTogglesTheFocusedRowWithoutTypingASpace) {
  View().GetOptionsBehavior()->SetIncSearch(true);
  View().GetOptionsBehavior()->SetImmediateEditor(false);
  test::Click(RowPoint(3));
  test::Pump();
  ASSERT_EQ(Selected(), (std::vector<int>{3}));
  for (const auto& selected : {std::vector<int>{}, std::vector<int>{3}}) {
    test::PressKey(VK_SPACE, {ssCtrl});
    test::Pump();
    EXPECT_EQ(Selected(), selected);
    EXPECT_FALSE(Controller().IsIncSearching());
    EXPECT_FALSE(Controller().GetEditingController()->IsEditing());
    EXPECT_EQ(View().GetDataController()->GetDisplayText(3, 0), L"r3c0");
  }
}

// While several selected rows of a read-only list are dragged the mouse shows the multi-drag
// cursor, and a single row the plain drag cursor; either drag keeps the selection.
TEST_F(RowSelectionTest, DraggingSeveralSelectedRowsShowsTheMultiDragCursor) {
  View().GetOptionsData()->SetEditing(false);
  View().SetDragMode(dmAutomatic);
  View().SetOnDragOver(
      [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; });
  int drops = 0;
  View().SetOnDragDrop([&](TObject*, TObject*, int, int) { ++drops; });
  const struct {
    int first;
    int last;
    TCursor cursor;
  } cases[] = {{1, 3, crGridMultiDrag}, {5, 5, crGridDrag}};
  for (const auto& [first, last, cursor] : cases) {
    SelectRows(first, last);
    const TPoint below = RowPoint(last + 1);
    test::HoldMouse(RowPoint(last));
    test::MoveMouse(below);
    test::MoveMouse({below.X + 20, below.Y});
    test::Pump();
    ASSERT_NE(Screen().GetCursorHandle(cursor), nullptr);
    EXPECT_EQ(::GetCursor(), Screen().GetCursorHandle(cursor)) << first << "-" << last;
    test::ReleaseMouse();
    test::Pump();
    EXPECT_EQ(Controller().GetSelectedRecordCount(), last - first + 1) << first << "-" << last;
  }
  EXPECT_EQ(drops, 2);
}

}  // namespace
}  // namespace trovana::ui
