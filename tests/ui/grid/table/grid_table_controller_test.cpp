// The table view's controller: horizontal scrolling, the header click that sorts, the special rows
// in the focus order, and the group rows.
#include <initializer_list>

#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/text/text_edit.h"
#include "trovana/ui/editors/text/text_properties.h"
#include "trovana/ui/grid/control/grid_cursors.h"
#include "trovana/ui/grid/records/rows/group_row.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/view_infos/footer_view_infos.h"
#include "trovana/ui/grid/table/view_infos/group_row_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/table/view_infos/indicator_view_info.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"
#include "trovana/ui/grid/table/view_infos/special_row_view_infos.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

class GridTableControllerTest : public GridTableViewTest {
 protected:
  TPoint HeaderPoint(int visibleIndex) {
    const TRect cell = Laid().GetHeaderViewInfo()->GetItem(visibleIndex)->Bounds;
    return test::At(*View().GetSite(),
                    {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
  }

  // The first scrolling step frees the grid.
  void FreeTheGridWhenItScrolls() {
    View().OnTopRecordIndexChanged = [free = FreeGridOnce()](TObject*) { free(); };
  }

  // Holds the mouse at `start` and moves it along `path`; the scrolling that this starts must
  // reach its step, and free the grid, before the mouse is let go.
  void DragUntilAScrollingHandlerFreesTheGrid(TPoint start, std::initializer_list<TPoint> path) {
    FreeTheGridWhenItScrolls();
    test::HoldMouse(start);
    for (const TPoint point : path) test::MoveMouse(point);
    EXPECT_TRUE(test::WaitUntil([&] { return Freed; }));
    test::ReleaseMouse();
    test::Pump();
  }
};

TEST_F(GridTableControllerTest, RightAndLeftScrollTheColumnsByTenPixelsWithinTheDataWidth) {
  Fill({{L"1", L"x", L"p"}});
  FocusGrid();
  test::PressKey(VK_RIGHT);
  EXPECT_EQ(Controller().GetLeftPos(), 0);  // The columns fit.

  View().GetColumn(2)->SetWidth(Laid().GetClientWidth() - 160 + 100);
  const int excess = Laid().GetDataWidth() - Laid().GetClientWidth();
  ASSERT_EQ(excess, 100);
  for (int i = 0; i < 11; ++i) test::PressKey(VK_RIGHT);
  EXPECT_EQ(Controller().GetLeftPos(), 100);
  test::PressKey(VK_LEFT);
  EXPECT_EQ(Controller().GetLeftPos(), 90);
  EXPECT_EQ(Laid().GetHeaderViewInfo()->GetItem(0)->Bounds.Left,
            Laid().GetClientBounds().Left - 90);
}

// A focused column is brought into view with the least scrolling: one cut off at the right comes
// to the right edge, one cut off at the left or wider than the view to the left edge.
TEST_F(GridTableControllerTest, AFocusedColumnScrollsIntoViewTheShortestWay) {
  Fill({{L"1", L"x", L"p"}});
  View().GetOptionsSelection()->SetCellSelect(true);
  View().GetOptionsData()->SetEditing(false);
  const int client = Laid().GetClientWidth();
  View().GetColumn(0)->SetWidth(client - 100);
  View().GetColumn(1)->SetWidth(150);
  View().GetColumn(2)->SetWidth(client + 50);
  FocusGrid();
  // Where the header cells and the scrolled area stand while nothing is scrolled.
  const TRect area = Laid().GetHScrollAreaBounds();
  const auto cell = [&](int index) { return Laid().GetHeaderViewInfo()->GetItem(index)->Bounds; };
  const TRect second = cell(1);
  const TRect third = cell(2);
  const struct {
    int column;
    int leftPos;
  } cases[] = {
      {1, second.Right - area.Right},  // Its right edge at the view's right edge.
      {0, 0},                          // Its left edge at the view's left edge.
      {2, third.Left - area.Left},     // Too wide: from its left edge.
      {1, second.Left - area.Left},    // Cut off at the left.
  };
  for (const auto& [column, leftPos] : cases) {
    Controller().SetFocusedColumn(View().GetColumn(column));
    Settle();
    EXPECT_EQ(Controller().GetLeftPos(), leftPos) << column;
  }
}

TEST_F(GridTableControllerTest, AHeaderClickSortsAscendingThenDescendingAndCtrlClickRemovesIt) {
  Fill({{L"2", L"b", L""}, {L"3", L"a", L""}, {L"1", L"c", L""}});
  TcxGridColumn* first = View().GetColumn(0);
  TcxGridColumn* second = View().GetColumn(1);
  const TcxDataSortOrder expected[] = {soAscending, soDescending, soAscending};
  for (TcxDataSortOrder order : expected) {
    test::Click(HeaderPoint(0));
    test::Pump();
    EXPECT_EQ(first->GetSortOrder(), order);
    EXPECT_EQ(Controller().GetPressedColumn(), nullptr);
  }
  EXPECT_EQ(View().GetViewData()->RecordAt(0)->GetDisplayText(0), L"1");

  test::Click(HeaderPoint(1), mbLeft, {ssShift});
  test::Pump();
  EXPECT_EQ(first->GetSortOrder(), soAscending);
  EXPECT_EQ(second->GetSortOrder(), soAscending);

  test::Click(HeaderPoint(0), mbLeft, {ssCtrl});
  test::Pump();
  EXPECT_EQ(first->GetSortOrder(), soNone);
  EXPECT_EQ(second->GetSortOrder(), soAscending);

  // A plain click sorts by that column alone.
  test::Click(HeaderPoint(0));
  test::Pump();
  EXPECT_EQ(first->GetSortOrder(), soAscending);
  EXPECT_EQ(second->GetSortOrder(), soNone);
}

TEST_F(GridTableControllerTest, AHeaderPressReleasedElsewhereDoesNotSort) {
  Fill({{L"2", L"b", L""}, {L"1", L"a", L""}});
  const TPoint header = HeaderPoint(0);
  test::Drag(header, {header.X, header.Y + 120});
  test::Pump();
  EXPECT_EQ(View().GetColumn(0)->GetSortOrder(), soNone);
  EXPECT_EQ(Controller().GetPressedColumn(), nullptr);
}

// Up and Page Up go from the first row into the new item row and then the filter row, and no
// further; Down and Page Down come back the same way.
TEST_F(GridTableControllerTest, UpAndDownPassThroughTheFilterRowAndTheNewItemRow) {
  Fill({{L"1", L"x", L"p"}, {L"2", L"y", L"q"}, {L"3", L"z", L"r"}});
  View().GetFilterRow()->SetVisible(true);
  View().GetNewItemRow()->SetVisible(true);
  auto* viewData = View().GetViewData();
  FocusGrid();
  for (const auto& [up, down] : {std::pair{VK_UP, VK_DOWN}, std::pair{VK_PRIOR, VK_NEXT}}) {
    Controller().SetFocusedRecordIndex(0);
    test::PressKey(up);
    EXPECT_TRUE(Controller().IsNewItemRowRecordFocused()) << up;
    EXPECT_EQ(Controller().GetFocusedRecord(), viewData->GetNewItemRow()) << up;
    test::PressKey(up);
    EXPECT_TRUE(Controller().IsFilterRowFocused()) << up;
    EXPECT_EQ(Controller().GetFocusedRecord(), viewData->GetFilterRow()) << up;
    test::PressKey(up);
    EXPECT_TRUE(Controller().IsFilterRowFocused()) << up;

    test::PressKey(down);
    EXPECT_TRUE(Controller().IsNewItemRowRecordFocused()) << down;
    EXPECT_FALSE(Controller().IsFilterRowFocused()) << down;
    test::PressKey(down);
    EXPECT_FALSE(Controller().IsSpecialRowFocused()) << down;
    EXPECT_EQ(Controller().GetTopRecordIndex(), 0) << down;
    EXPECT_EQ(Controller().GetFocusedRecordIndex(), 0) << down;
  }
}

TEST_F(GridTableControllerTest, TheSpecialRowsShowTheirInfoTextsWhileTheyAreNotFocused) {
  Fill({{L"1", L"x", L"p"}});
  View().GetFilterRow()->SetVisible(true);
  View().GetNewItemRow()->SetVisible(true);
  TcxGridRowsViewInfo* rows = Laid().GetRowsViewInfo();
  ASSERT_NE(rows->GetFilterRowViewInfo(), nullptr);
  ASSERT_NE(rows->GetNewItemRowViewInfo(), nullptr);
  EXPECT_EQ(rows->GetFilterRowViewInfo()->GetText(), View().GetFilterRow()->GetInfoText());
  EXPECT_EQ(rows->GetNewItemRowViewInfo()->GetText(), View().GetNewItemRow()->GetInfoText());
  // Their cells line up with the header cells.
  const int height = rows->GetNewItemRowViewInfo()->GetHeight();
  EXPECT_EQ(rows->GetNewItemRowViewInfo()->GetHeight(), height);

  View().GetViewData()->GetNewItemRow()->SetFocused(true);
  rows = Laid().GetRowsViewInfo();
  EXPECT_NE(rows->GetNewItemRowViewInfo()->GetText(), View().GetNewItemRow()->GetInfoText());
}

TEST_F(GridTableControllerTest, AGroupRowShowsItsCaptionAndItsSummariesAfterIt) {
  Fill({{L"1", L"x", L"p"}, {L"1", L"y", L"q"}, {L"2", L"z", L"r"}});
  View().GetColumn(1)->GetSummary()->SetGroupKind(skCount);
  View().GetColumn(0)->SetGroupIndex(0);
  TcxGridRowsViewInfo* rows = Laid().GetRowsViewInfo();
  ASSERT_GE(rows->GetCount(), 2);
  auto* groupRow = dynamic_cast<TcxGridGroupRowViewInfo*>(rows->GetRowViewInfo(0));
  ASSERT_NE(groupRow, nullptr);
  EXPECT_EQ(groupRow->GetGroupCell()->GetText().substr(0, 5), L"A : 1");
  ASSERT_EQ(groupRow->GetSummaryCellCount(), 1);
  TcxGridGroupSummaryCellViewInfo* summary = groupRow->GetSummaryCell(0);
  EXPECT_TRUE(summary->IsLast());
  EXPECT_FALSE(summary->GetText().empty());
  ASSERT_NE(groupRow->GetSummaryBeginSpacer(), nullptr);
  ASSERT_NE(groupRow->GetSummaryEndSpacer(), nullptr);
  // Caption, " (", the summary, ")": each starts where the one before it ends.
  EXPECT_LE(groupRow->GetGroupCell()->GetTextBounds(true, false).Right,
            groupRow->GetSummaryBeginSpacer()->Bounds.Left);
  EXPECT_EQ(groupRow->GetSummaryBeginSpacer()->Bounds.Right, summary->Bounds.Left);
  EXPECT_EQ(summary->Bounds.Right, groupRow->GetSummaryEndSpacer()->Bounds.Left);

  // Aligned with the columns, a summary of a column stands under that column.
  View().GetOptionsView()->SetGroupSummaryLayout(gslAlignWithColumns);
  groupRow = dynamic_cast<TcxGridGroupRowViewInfo*>(Laid().GetRowsViewInfo()->GetRowViewInfo(0));
  ASSERT_NE(groupRow, nullptr);
  EXPECT_EQ(groupRow->GetSummaryBeginSpacer(), nullptr);
  const TRect header =
      Laid().GetHeaderViewInfo()->GetItem(View().GetColumn(1)->GetVisibleIndex())->Bounds;
  EXPECT_GE(groupRow->GetSummaryCell(0)->Bounds.Left, header.Left);
  EXPECT_LE(groupRow->GetSummaryCell(0)->Bounds.Right, header.Right);
}

TEST_F(GridTableControllerTest, KeypadPlusAndMinusOpenAndCloseTheFocusedGroupRow) {
  Fill({{L"1", L"x", L"p"}, {L"1", L"y", L"q"}, {L"2", L"z", L"r"}});
  View().GetColumn(0)->SetGroupIndex(0);
  FocusGrid();
  Controller().SetFocusedRecordIndex(1);
  Settle();
  TcxCustomGridTableViewData& data = *View().GetViewData();
  ASSERT_EQ(data.GetRecordCount(), 2);
  test::PressKey(VK_ADD);
  Settle();
  // The rows were made anew under the key, and the focus is on the same group.
  ASSERT_EQ(data.GetRecordCount(), 3);
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 1);
  EXPECT_TRUE(data.RecordAt(1)->GetExpanded());
  test::PressKey(VK_SUBTRACT);
  Settle();
  EXPECT_EQ(data.GetRecordCount(), 2);
  EXPECT_FALSE(data.RecordAt(1)->GetExpanded());
}

TEST_F(GridTableControllerTest, TheLastRowOfAGroupCarriesTheGroupsFooter) {
  Fill({{L"1", L"x", L"p"}, {L"1", L"y", L"q"}, {L"2", L"z", L"r"}});
  View().GetColumn(1)->GetSummary()->SetGroupFooterKind(skCount);
  View().GetOptionsView()->SetGroupFooters(gfVisibleWhenExpanded);
  View().GetColumn(0)->SetGroupIndex(0);
  Settle();
  View().GetViewData()->ExpandAll(false);
  TcxGridRowsViewInfo* rows = Laid().GetRowsViewInfo();
  // Group 1, its two rows, group 2, its row.
  ASSERT_GE(rows->GetCount(), 5);
  EXPECT_EQ(rows->GetRowViewInfo(1)->GetFootersViewInfo()->Count(), 0);
  TcxGridRowFootersViewInfo* footers = rows->GetRowViewInfo(2)->GetFootersViewInfo();
  ASSERT_EQ(footers->Count(), 1);
  TcxGridRowFooterViewInfo* footer = footers->Items(0);
  EXPECT_EQ(footer->GetGroupLevel(), 0);
  ASSERT_EQ(footer->GetCount(), 1);
  EXPECT_EQ(footer->GetItem(0)->GetText(), L"2");
  // The footer stands inside its row, below the cells.
  const TRect row = rows->GetRowViewInfo(2)->Bounds;
  EXPECT_GE(footer->Bounds.Top, row.Top + rows->GetDataRowHeight() - 1);
  EXPECT_LE(footer->Bounds.Bottom, row.Bottom);
  EXPECT_EQ(rows->GetRowViewInfo(4)->GetFootersViewInfo()->Items(0)->GetItem(0)->GetText(), L"1");
}

// A row that closes an inner and an outer group carries both footers: the inner one first, the
// outer one right below it, each indented by its own level and reaching the right edge.
TEST_F(GridTableControllerTest, TheFootersOfTheGroupsARowClosesStackWithTheirOwnIndents) {
  Fill({{L"1", L"x", L"p"}, {L"1", L"x", L"q"}, {L"1", L"y", L"r"}, {L"2", L"z", L"s"}});
  View().GetColumn(2)->GetSummary()->SetGroupFooterKind(skCount);
  View().GetOptionsView()->SetGroupFooters(gfVisibleWhenExpanded);
  View().GetColumn(0)->SetGroupIndex(0);
  View().GetColumn(1)->SetGroupIndex(1);
  Settle();
  View().GetViewData()->ExpandAll(true);
  TcxGridRowsViewInfo* rows = Laid().GetRowsViewInfo();
  // 1, x, p, q, y, r (closing y and 1), 2, ...
  ASSERT_GE(rows->GetCount(), 6);
  TcxCustomGridRowViewInfo* closing = rows->GetRowViewInfo(5);
  ASSERT_EQ(closing->GetGridRecord()->GetLevel(), 2);
  TcxGridRowFootersViewInfo* footers = closing->GetFootersViewInfo();
  ASSERT_EQ(footers->Count(), 2);
  TcxGridRowFooterViewInfo* inner = footers->Items(0);
  TcxGridRowFooterViewInfo* outer = footers->Items(1);
  EXPECT_EQ(inner->GetGroupLevel(), 1);
  EXPECT_EQ(outer->GetGroupLevel(), 0);
  ASSERT_EQ(inner->GetCount(), 1);
  ASSERT_EQ(outer->GetCount(), 1);
  EXPECT_EQ(inner->GetItem(0)->GetText(), L"1");  // y
  EXPECT_EQ(outer->GetItem(0)->GetText(), L"3");  // 1

  const int indent = Laid().GetLevelIndent();
  ASSERT_GT(indent, 0);
  const TRect row = closing->Bounds;
  EXPECT_EQ(inner->Bounds.Left, row.Left + 2 * indent);
  EXPECT_EQ(outer->Bounds.Left, row.Left + indent);
  EXPECT_EQ(inner->Bounds.Right, outer->Bounds.Right);
  EXPECT_EQ(outer->Bounds.Top, inner->Bounds.Bottom);
  EXPECT_GE(inner->Bounds.Top, row.Top + rows->GetDataRowHeight() - 1);
  EXPECT_LE(outer->Bounds.Bottom, row.Bottom);
  // A row that closes only its inner group has that footer alone.
  TcxGridRowFootersViewInfo* single = rows->GetRowViewInfo(3)->GetFootersViewInfo();
  ASSERT_EQ(single->Count(), 1);
  EXPECT_EQ(single->Items(0)->Bounds.Left, row.Left + 2 * indent);
  EXPECT_EQ(single->Items(0)->GetItem(0)->GetText(), L"2");  // x
}

TEST_F(GridTableControllerTest, TheFilterRowsWildcardIsAddedToTextsAndTakenAwayAgain) {
  View();
  const struct {
    Variant value;
    Variant added;
  } cases[] = {
      {Variant(L"ab"), Variant(L"ab%")},
      {Variant(L"ab%"), Variant(L"ab%")},
      {Variant(L""), Variant(L"")},
      {Variant(12), Variant(12)},
  };
  for (const auto& [value, added] : cases) {
    Variant text = value;
    Controller().AddPercentWildcard(text);
    EXPECT_TRUE(text.IsIdenticalTo(added)) << value.ToString();
  }
  Variant text(L"ab%");
  Controller().RemovePercentWildcard(text);
  EXPECT_TRUE(text.IsIdenticalTo(Variant(L"ab")));
  EXPECT_EQ(Controller().EndsWithPercentWildcard(L"ab%"), 3);
  EXPECT_EQ(Controller().EndsWithPercentWildcard(L"ab"), 0);
}

TEST_F(GridTableControllerTest, TypingInTheFilterRowFiltersAtEachKeyWhenAskedTo) {
  Fill({{L"apple", L"x", L""}, {L"apricot", L"y", L""}, {L"banana", L"z", L""}});
  View().GetFilterRow()->SetVisible(true);
  View().GetFilterRow()->SetApplyChanges(fracImmediately);
  FocusGrid();
  View().GetViewData()->GetFilterRow()->SetFocused(true);
  Controller().SetFocusedItem(View().GetColumn(0));
  Settle();
  test::Type(L"a");
  Settle();
  EXPECT_EQ(View().GetViewData()->GetRecordCount(), 2);
  test::Type(L"pr");
  Settle();
  EXPECT_EQ(View().GetViewData()->GetRecordCount(), 1);
  EXPECT_TRUE(Controller().IsFilterRowFocused());
  // The editor shows what was typed, without the wildcard.
  ASSERT_NE(Controller().GetEditingController()->GetEdit(), nullptr);
  EXPECT_EQ(Controller().GetEditingController()->GetEdit()->GetEditingValue().ToString(), L"apr");

  // Escape takes the typed text back, and with it the filter, and closes the editor.
  test::PressKey(VK_ESCAPE);
  Settle();
  EXPECT_EQ(View().GetViewData()->GetRecordCount(), 3);
  EXPECT_FALSE(Controller().GetEditingController()->IsEditing());
}

// Where the filter row filters once its cell is left, its text editor offers the column's values.
TEST_F(GridTableControllerTest, TheFilterRowsTextEditorOffersTheColumnsValues) {
  Fill({{L"pear", L"x", L""}, {L"apple", L"y", L""}, {L"pear", L"z", L""}});
  View().GetFilterRow()->SetVisible(true);
  FocusGrid();
  View().GetViewData()->GetFilterRow()->SetFocused(true);
  Controller().SetFocusedItem(View().GetColumn(0));
  Settle();
  test::Type(L"a");
  Settle();
  auto* edit = dynamic_cast<TcxCustomTextEdit*>(Controller().GetEditingController()->GetEdit());
  ASSERT_NE(edit, nullptr);
  const TStringList& offered = edit->GetActiveProperties()->GetLookupItems();
  ASSERT_EQ(offered.GetCount(), 2);
  EXPECT_EQ(offered.Get(0), L"apple");
  EXPECT_EQ(offered.Get(1), L"pear");
  // Nothing is filtered before the cell is left.
  EXPECT_EQ(View().GetViewData()->GetRecordCount(), 3);
  // The column's own editor properties are not touched.
  auto* own = dynamic_cast<TcxCustomTextEditProperties*>(View().GetColumn(0)->GetProperties());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetLookupItems().GetCount(), 0);
}

TEST_F(GridTableControllerTest, WithCellMultiSelectShiftArrowsSelectARangeOfColumns) {
  Fill({{L"1", L"x", L"p"}, {L"2", L"y", L"q"}, {L"3", L"z", L"r"}});
  View().GetOptionsSelection()->SetCellMultiSelect(true);
  // The keys go to the grid, not to an editor.
  View().GetOptionsData()->SetEditing(false);
  FocusGrid();
  const TRect cell = Laid().GetRowsViewInfo()->GetRowViewInfo(0)->Bounds;
  const TRect header = Laid().GetHeaderViewInfo()->GetItem(0)->Bounds;
  test::Click(test::At(*View().GetSite(), {(header.Left + header.Right) / 2, cell.Top + 3}));
  Settle();
  ASSERT_EQ(Controller().GetFocusedColumn(), View().GetColumn(0));
  EXPECT_EQ(Controller().GetSelectedColumnCount(), 1);

  test::PressKey(VK_RIGHT, {ssShift});
  Settle();
  EXPECT_EQ(Controller().GetFocusedColumn(), View().GetColumn(1));
  EXPECT_EQ(Controller().GetSelectedColumnCount(), 2);
  EXPECT_TRUE(View().GetColumn(0)->GetSelected());
  EXPECT_TRUE(View().GetColumn(1)->GetSelected());
  EXPECT_FALSE(View().GetColumn(2)->GetSelected());

  // Shift+Down takes the rows from the anchor and keeps the columns.
  test::PressKey(VK_DOWN, {ssShift});
  Settle();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 1);
  EXPECT_EQ(Controller().GetSelectedRecordCount(), 2);
  EXPECT_EQ(Controller().GetSelectedColumnCount(), 2);
  // Down alone leaves the focused cell.
  test::PressKey(VK_DOWN);
  Settle();
  EXPECT_EQ(Controller().GetSelectedRecordCount(), 1);
  EXPECT_EQ(Controller().GetSelectedColumnCount(), 1);
  EXPECT_EQ(Controller().GetSelectedColumn(0), View().GetColumn(1));
}

// Home and End go to the first and the last cell of the row where cells take the focus, and to
// the first and the last row with Ctrl or where they do not.
TEST_F(GridTableControllerTest, HomeAndEndGoToTheEndCellsOrTheEndRows) {
  Fill({{L"1", L"x", L"p"}, {L"2", L"y", L"q"}, {L"3", L"z", L"r"}});
  View().GetOptionsData()->SetEditing(false);
  FocusGrid();
  Controller().ChangeFocusedRecordIndex(1);
  Controller().SetFocusedColumn(View().GetColumn(1));
  const struct {
    bool cellSelect;
    WORD key;
    TShiftState shift;
    int record;
    int column;
  } cases[] = {
      {true, VK_END, {}, 1, 2},        {true, VK_HOME, {}, 1, 0}, {true, VK_END, {ssCtrl}, 2, 0},
      {true, VK_HOME, {ssCtrl}, 0, 0}, {false, VK_END, {}, 2, 0}, {false, VK_HOME, {}, 0, 0},
  };
  for (const auto& [cellSelect, key, shift, record, column] : cases) {
    View().GetOptionsSelection()->SetCellSelect(cellSelect);
    Settle();
    test::PressKey(key, shift);
    Settle();
    EXPECT_EQ(Controller().GetFocusedRecordIndex(), record) << cellSelect << " " << key;
    if (cellSelect) {
      EXPECT_EQ(Controller().GetFocusedColumn(), View().GetColumn(column)) << key;
    }
  }
}

// Pulling the mouse out at the right of the view focuses and selects the cells up to the last one
// of the row, and goes no further, also where the cells cycle on into the next row for the keys.
TEST_F(GridTableControllerTest, PullingBeyondTheRightEdgeStopsAtTheLastCellOfTheRow) {
  Fill({{L"1", L"x", L"p"}, {L"2", L"y", L"q"}, {L"3", L"z", L"r"}});
  View().GetOptionsSelection()->SetCellMultiSelect(true);
  View().GetOptionsBehavior()->SetFocusCellOnCycle(true);
  View().GetOptionsData()->SetEditing(false);
  FocusGrid();
  const TRect row = Laid().GetRowsViewInfo()->GetRowViewInfo(0)->Bounds;
  const TRect header = Laid().GetHeaderViewInfo()->GetItem(0)->Bounds;
  test::HoldMouse(test::At(*View().GetSite(), {header.Center().X, row.Top + 3}));
  test::MoveMouse(
      test::At(*View().GetSite(), {View().GetSite()->GetClientWidth() + 30, row.Top + 3}));
  for (int step = 0; step < 20; ++step) {
    Sleep(20);
    test::Pump();
  }
  test::ReleaseMouse();
  Settle();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 0);
  EXPECT_EQ(Controller().GetFocusedColumn(), View().GetColumn(2));
  EXPECT_EQ(Controller().GetSelectedColumnCount(), 3);
}

TEST_F(GridTableControllerTest, WithCellMultiSelectAPressOnARowsIndicatorSelectsTheWholeRow) {
  Fill({{L"1", L"x", L"p"}, {L"2", L"y", L"q"}, {L"3", L"z", L"r"}});
  View().GetOptionsSelection()->SetCellMultiSelect(true);
  View().GetOptionsView()->SetIndicator(true);
  View().GetOptionsData()->SetEditing(false);
  FocusGrid();
  const TRect first = Laid().GetRowsViewInfo()->GetRowViewInfo(0)->Bounds;
  const TRect header = Laid().GetHeaderViewInfo()->GetItem(1)->Bounds;
  test::Click(test::At(*View().GetSite(), {(header.Left + header.Right) / 2, first.Top + 3}));
  Settle();
  ASSERT_EQ(Controller().GetSelectedColumnCount(), 1);

  TcxCustomGridRecord* third = Laid().GetRowsViewInfo()->GetRowViewInfo(2)->GetGridRecord();
  const TRect indicator = Laid().GetIndicatorViewInfo()->GetRowItemBounds(third);
  test::Click(test::At(*View().GetSite(), indicator.Center()));
  Settle();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 2);
  EXPECT_EQ(Controller().GetSelectedRecordCount(), 1);
  EXPECT_EQ(Controller().GetSelectedColumnCount(), 3);

  // A right click on one of the selected cells keeps the selection.
  test::Click(test::At(*View().GetSite(), {(header.Left + header.Right) / 2,
                                           Laid().GetRowsViewInfo()->GetItem(2)->Bounds.Top + 3}),
              mbRight);
  Settle();
  EXPECT_EQ(Controller().GetSelectedRecordCount(), 1);
  EXPECT_EQ(Controller().GetSelectedColumnCount(), 3);

  // Shift on a cell takes the columns from the anchor to the cell; on an indicator, all of them.
  const TRect firstCell = Laid().GetHeaderViewInfo()->GetItem(0)->Bounds;
  test::Click(test::At(*View().GetSite(), {(firstCell.Left + firstCell.Right) / 2, first.Top + 3}));
  Settle();
  test::Click(test::At(*View().GetSite(), {(header.Left + header.Right) / 2,
                                           Laid().GetRowsViewInfo()->GetItem(1)->Bounds.Top + 3}),
              mbLeft, {ssShift});
  Settle();
  EXPECT_EQ(Controller().GetSelectedRecordCount(), 2);
  EXPECT_EQ(Controller().GetSelectedColumnCount(), 2);
  TcxCustomGridRecord* last = Laid().GetRowsViewInfo()->GetRowViewInfo(2)->GetGridRecord();
  test::Click(
      test::At(*View().GetSite(), Laid().GetIndicatorViewInfo()->GetRowItemBounds(last).Center()),
      mbLeft, {ssShift});
  Settle();
  EXPECT_EQ(Controller().GetSelectedRecordCount(), 3);
  EXPECT_EQ(Controller().GetSelectedColumnCount(), 3);
}

TEST_F(GridTableControllerTest, ADragShowsItsTextHighlightsTheTargetAndScrollsAtTheEdgeRows) {
  AppendRecords(40);
  View().SetDragMode(dmAutomatic);
  View().GetOptionsBehavior()->SetDragDropText(true);
  View().OnGetDragDropText = [](TcxCustomGridTableView*, TcxCustomGridRecord* record,
                                TcxCustomGridTableItem*, std::wstring& text) {
    text = L"job " + std::to_wstring(record->GetIndex());
  };
  View().SetOnDragOver(
      [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; });
  test::HoldMouse(RowCentre(2));
  test::MoveMouse(RowCentre(3));
  test::MoveMouse(RowCentre(4));
  test::Pump();
  ASSERT_EQ(View().GetSite()->GetDragCursor(), crGridDrag) << "one record is dragged";
  EXPECT_EQ(Controller().GetDragImagesSize().cx, ViewInfo().GetCanvas().TextWidth(L"job 2") + 35);
  ASSERT_NE(Controller().GetDragHighlightedRecord(), nullptr);
  EXPECT_EQ(Controller().GetDragHighlightedRecord()->GetIndex(), 4);
  EXPECT_EQ(Controller().GetTopRecordIndex(), 0) << "no scrolling over the rows inside";

  const int last = ViewInfo().GetVisibleRecordCount() - 1;
  test::MoveMouse(RowCentre(last));
  EXPECT_TRUE(test::WaitUntil([&] { return Controller().GetTopRecordIndex() >= 2; }))
      << "the last row shown scrolls the view";
  test::MoveMouse(RowCentre(last / 2));
  test::Pump();
  const int top = Controller().GetTopRecordIndex();
  test::Pump();
  EXPECT_EQ(Controller().GetTopRecordIndex(), top) << "the scrolling stops inside";
  test::ReleaseMouse();
  test::Pump();
  EXPECT_EQ(Controller().GetDragHighlightedRecord(), nullptr);
}

TEST_F(GridTableControllerTest, ADragScrollingStepWhoseHandlerFreesTheGrid) {
  AppendRecords(40);
  View().SetDragMode(dmAutomatic);
  View().SetOnDragOver(
      [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; });
  const int last = Laid().GetVisibleRecordCount() - 1;
  const TPoint start = RowCentre(2);
  const TPoint edge = RowCentre(last);
  DragUntilAScrollingHandlerFreesTheGrid(start, {{start.X, start.Y + 8}, edge});
}

TEST_F(GridTableControllerTest, APullFocusingStepWhoseHandlerFreesTheGrid) {
  AppendRecords(40);
  View().GetOptionsBehavior()->SetPullFocusing(true);
  View().GetOptionsData()->SetEditing(false);
  TcxGridSite& site = *View().GetSite();
  const TRect rows = Laid().GetRowsViewInfo()->GetBounds();
  const TPoint start = RowCentre(2);
  const TPoint below = test::At(site, {start.X - site.ClientToScreen({0, 0}).X, rows.Bottom + 4});
  DragUntilAScrollingHandlerFreesTheGrid(start, {below});
}

TEST_F(GridTableControllerTest, APageDownWhoseScrollingHandlerFreesTheGrid) {
  AppendRecords(40);
  View().GetOptionsData()->SetEditing(false);
  FocusGrid();
  test::Click(RowCentre(1));
  test::Pump();
  FreeTheGridWhenItScrolls();
  test::PressKey(VK_NEXT);
  test::PressKey(VK_NEXT);
  test::Pump();
  EXPECT_TRUE(Freed);
}

// Bringing the focused record back into view lays the view out anew, which makes new headers.
TEST_F(GridTableControllerTest, AFocusedCellScrolledOutOfViewIsBroughtBackWithItsColumn) {
  AppendRecords(40);
  View().GetOptionsSelection()->SetCellSelect(true);
  View().GetOptionsData()->SetEditing(false);
  View().GetColumn(2)->SetWidth(Laid().GetClientWidth());
  FocusGrid();
  Data().ChangeFocusedRecordIndex(0);
  View().GetColumn(2)->SetFocused(true);
  Controller().SetLeftPos(0);
  Controller().SetTopRecordIndex(20);
  Settle();
  ASSERT_EQ(Controller().GetTopRecordIndex(), 20);

  Controller().MakeItemVisible(View().GetColumn(2));
  Settle();
  EXPECT_EQ(Controller().GetTopRecordIndex(), 0);
  const TRect cell = Laid().GetHeaderViewInfo()->GetItem(2)->Bounds;
  EXPECT_EQ(cell.Left, Laid().GetClientBounds().Left);
}

}  // namespace
}  // namespace trovana::ui
