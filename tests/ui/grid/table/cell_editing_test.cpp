// The in-place editor of a table view's cells, driven by the mouse and the keyboard: when a click
// opens it, and that what it wrote into a record stays through scrolling, sorting and leaving.
#include <chrono>
#include <thread>

#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

class CellEditingTest : public GridTableViewTest {
 protected:
  void SetUp() override {
    AppendRecords(40);
    Settle();
  }

  TcxGridEditingController& Editing() { return *Controller().GetEditingController(); }
  TPoint CellPoint(int row, int column) {
    const TRect cell = Row(row).GetCellViewInfoByItem(&Column(column))->Bounds;
    return ScreenPoint({cell.Left + 5, (cell.Top + cell.Bottom) / 2});
  }
  // The text of a record, wherever its row stands.
  std::wstring Text(int record, int column) { return Data().GetDisplayText(record, column); }
  // The text that the cell of the row at that place shows.
  std::wstring ShownText(int row, int column) {
    Settle();
    return Row(row).GetCellViewInfoByItem(&Column(column))->GetText();
  }
  void OpenEditorAndType(int row, int column, const wchar_t* text) {
    test::Click(CellPoint(row, column));
    test::Pump();
    test::Type(text);
    Settle();
    ASSERT_TRUE(Editing().IsEditing());
  }
  // Longer than the system's double-click time, so that two presses are two clicks.
  static void WaitPastDoubleClick() {
    std::this_thread::sleep_for(std::chrono::milliseconds(cxDoubleClickTime() + 100));
  }
};

// Without ImmediateEditor, a click on an unfocused cell only focuses it; a second, slow click
// opens the editor once the double-click time has passed; a double click opens none.
TEST_F(CellEditingTest, ASlowSecondClickOpensTheEditorAndADoubleClickDoesNot) {
  View().GetOptionsBehavior()->SetImmediateEditor(false);
  int doubleClicks = 0;
  View().OnCellDblClick = [&](TcxCustomGridTableView*, TcxGridTableDataCellViewInfo*, TMouseButton,
                              TShiftState, bool&) { ++doubleClicks; };
  test::Click(CellPoint(2, 1));
  test::Pump();
  ASSERT_EQ(Controller().GetFocusedRecordIndex(), 2);
  ASSERT_EQ(Controller().GetFocusedColumn(), &Column(1));
  WaitPastDoubleClick();
  test::Pump();
  EXPECT_FALSE(Editing().IsEditing()) << "the first click only focuses";

  test::Click(CellPoint(2, 1));
  ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  EXPECT_EQ(Editing().GetEditingItem(), &Column(1));
  ASSERT_NE(Editing().GetEdit(), nullptr);
  EXPECT_TRUE(Editing().GetEdit()->GetBoundsRect().Intersects(
      Row(2).GetCellViewInfoByItem(&Column(1))->Bounds));

  test::PressKey(VK_ESCAPE);
  test::Pump();
  ASSERT_FALSE(Editing().IsEditing());
  WaitPastDoubleClick();
  test::DoubleClick(CellPoint(2, 1));
  WaitPastDoubleClick();
  test::Pump();
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_FALSE(Editing().IsEditing()) << "neither release of a double click opens the editor";
}

// A value written by Enter waits in its record while the wheel scrolls the row out of sight and
// back, and is posted when the focus moves on.
TEST_F(CellEditingTest, AWrittenValueStaysThroughScrolling) {
  OpenEditorAndType(1, 0, L"kept");
  test::PressKey(VK_RETURN);
  test::Pump();
  ASSERT_FALSE(Editing().IsEditing());
  test::MoveMouse(CellPoint(3, 1));
  test::TurnWheel(-4);
  Settle();
  ASSERT_GT(Controller().GetTopRecordIndex(), 1);
  test::TurnWheel(4);
  Settle();
  ASSERT_EQ(Controller().GetTopRecordIndex(), 0);
  EXPECT_EQ(Text(1, 0), L"kept");
  EXPECT_EQ(ShownText(1, 0), L"kept");
  test::PressKey(VK_DOWN);
  Settle();
  EXPECT_FALSE(Data().IsEditing());
  EXPECT_EQ(Text(1, 0), L"kept");
}

// Sorting by a header click posts the written value and puts its row where the value sorts; an
// editor still open when the header is clicked writes its value first.
TEST_F(CellEditingTest, AWrittenValueStaysThroughSorting) {
  const TRect header = Header().GetItem(0)->Bounds;
  const TPoint headerPoint = ScreenPoint(header.Center());
  OpenEditorAndType(5, 0, L"a first");
  test::PressKey(VK_RETURN);
  test::Pump();
  test::Click(headerPoint);
  Settle();
  ASSERT_EQ(Column(0).GetSortOrder(), soAscending);
  EXPECT_FALSE(Data().IsEditing());
  EXPECT_EQ(Text(5, 0), L"a first");
  EXPECT_EQ(ShownText(0, 0), L"a first");

  OpenEditorAndType(3, 0, L"zz last");
  const int record = Data().GetRowInfo(3).RecordIndex;
  test::Click(headerPoint);
  Settle();
  ASSERT_EQ(Column(0).GetSortOrder(), soDescending);
  EXPECT_FALSE(Editing().IsEditing());
  EXPECT_EQ(Text(record, 0), L"zz last");
  EXPECT_EQ(ShownText(0, 0), L"zz last");
}

// Clicking another control of the form closes the editor; its value reaches the record and stays
// there when the focus comes back and moves on.
TEST_F(CellEditingTest, ATypedValueStaysWhenTheFocusLeavesTheGrid) {
  auto& other = Add<TEdit>({440, 10, 520, 30});
  OpenEditorAndType(2, 1, L"left behind");
  test::Click(test::CenterOf(other));
  test::Pump();
  EXPECT_FALSE(Editing().IsEditing());
  EXPECT_TRUE(other.Focused());
  EXPECT_EQ(Text(2, 1), L"left behind");

  test::Click(CellPoint(6, 0));
  Settle();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 6);
  EXPECT_EQ(Text(2, 1), L"left behind");
  EXPECT_EQ(ShownText(2, 1), L"left behind");
}

// Accessibility and automation tools set a value with WM_SETTEXT on the window that has the focus:
// on the open editor's inner edit, nothing typed, the text is the user's input. The record goes
// into editing, the text is written when the cell is left, and the change is heard once. A text
// that the program sets on the editor's own window is the editor's value, and is not written.
TEST_F(CellEditingTest, ATextSetFromOutsideOnTheOpenEditorIsWrittenWhenTheCellIsLeft) {
  Column(1).SetPropertiesClassName(L"TcxMemoProperties");
  View().GetOptionsBehavior()->SetFocusCellOnTab(true);
  const struct {
    const char* what;
    int column;
    bool onInnerEdit;
    bool byClick;  // Else by Tab.
  } cases[] = {
      {"text edit, Tab", 0, true, false},   {"text edit, click", 0, true, true},
      {"memo, Tab", 1, true, false},        {"memo, click", 1, true, true},
      {"editor's window", 0, false, false},
  };
  int row = 0;
  for (const auto& [what, column, onInnerEdit, byClick] : cases) {
    ++row;
    const int record = Data().GetRowInfo(row).RecordIndex;
    const std::wstring old = Text(record, column);
    int changes = 0;
    int valueChanges = 0;
    View().OnEditChanged = [&](TcxCustomGridTableView*, TcxCustomGridTableItem*) { ++changes; };
    View().OnEditValueChanged = [&](TcxCustomGridTableView*, TcxCustomGridTableItem*) {
      ++valueChanges;
    };
    test::Click(CellPoint(row, column));
    ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); })) << what;
    TcxCustomEdit& edit = *Editing().GetEdit();
    ASSERT_EQ(::GetFocus(), edit.GetInnerControl()->GetHandle()) << what;
    ASSERT_FALSE(Data().IsEditing()) << what;

    const HWND target = onInnerEdit ? ::GetFocus() : edit.GetHandle();
    EXPECT_TRUE(::SendMessageW(target, WM_SETTEXT, 0, ToLParam(L"from outside"))) << what;
    EXPECT_EQ(edit.GetEditValue().ToString(), L"from outside") << what;
    EXPECT_EQ(Data().IsEditing(), onInnerEdit) << what;
    EXPECT_EQ(edit.GetEditModified(), onInnerEdit) << what;

    byClick ? test::Click(CellPoint(row + 1, column)) : test::PressKey(VK_TAB);
    Settle();
    ASSERT_TRUE(Controller().GetFocusedRecordIndex() != row ||
                Controller().GetFocusedItem() != &Column(column))
        << what;
    EXPECT_EQ(Text(record, column), onInnerEdit ? L"from outside" : old) << what;
    EXPECT_EQ(changes, 1) << what;
    EXPECT_EQ(valueChanges, 1) << what;

    // Posted with its record.
    Controller().SetFocusedRecordIndex(row + 2);
    Settle();
    EXPECT_FALSE(Data().IsEditing()) << what;
    EXPECT_EQ(Text(record, column), onInnerEdit ? L"from outside" : old) << what;
    EXPECT_EQ(ShownText(row, column), onInnerEdit ? L"from outside" : old) << what;
  }
}

}  // namespace
}  // namespace trovana::ui
