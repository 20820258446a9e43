// The rows of the table view: group rows opened and closed by keys, and where their separator and
// expand button are drawn; the filter row's conditions; a drag that rests on an expand button.
#include <chrono>
#include <functional>
#include <thread>

#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/ui/data/filter/criteria_items.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/foundation/styles/style.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/rows/group_row.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/view_infos/group_row_view_info.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

class GridRowsTest : public GridTableViewTest {
 protected:
  TcxGridViewData& ViewData() { return *View().GetViewData(); }
  // The row classes from the top, as the view data makes them.
  std::vector<std::wstring> Kinds() {
    std::vector<std::wstring> kinds;
    for (int index = 0; index < ViewData().GetRecordCount(); ++index) {
      kinds.emplace_back(ViewData().RecordAt(index)->ClassName());
    }
    return kinds;
  }
  // A point of the row's expand button in site coordinates; (-1, -1) without one.
  TPoint ExpandButton(int row) {
    const TRect bounds = Rows().GetRowViewInfo(row)->Bounds;
    for (int y = bounds.Top; y < bounds.Bottom; ++y) {
      for (int x = bounds.Left; x < bounds.Right; ++x) {
        if (ViewInfo().GetHitTest(x, y)->GetHitTestCode() == htExpandButton) return {x, y};
      }
    }
    return {-1, -1};
  }
  using FreeGrid = std::function<void()>;
  void ExpectFilterRowValueSurvivesFreeing(
      const std::function<void(TcxGridColumn&, const FreeGrid&)>& arm) {
    Fill({{L"apple"}, {L"banana"}});
    View().GetFilterRow()->SetVisible(true);
    Settle();
    Link<TcxGrid> grid(&Grid());
    arm(Column(0), [this, &grid] {
      if (grid) Grid().Free();
    });
    ViewData().GetFilterRow()->SetValue(0, Variant(L"apple"));
    EXPECT_FALSE(grid) << "the handler ran";
    test::Pump();
  }
  TcxFilterCriteriaItem* ConditionOf(int column) {
    return Column(column).GetDataBinding()->GetFilterCriteriaItem();
  }
};

TEST_F(GridRowsTest, ArrowKeysOpenAndCloseAGroupUnlessGroupsAreAlwaysOpen) {
  Fill({{L"1", L"x"}, {L"1", L"y"}, {L"2", L"z"}});
  Column(0).SetGroupIndex(0);
  Settle();
  ASSERT_EQ(Kinds(), (std::vector<std::wstring>{L"TcxGridGroupRow", L"TcxGridGroupRow"}));
  FocusGrid();
  Controller().FocusRecordIndex(0, false);
  test::PressKey(VK_RIGHT);
  test::Pump();
  EXPECT_EQ(Kinds(), (std::vector<std::wstring>{L"TcxGridGroupRow", L"TcxGridDataRow",
                                                L"TcxGridDataRow", L"TcxGridGroupRow"}));
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 0) << "the key opened the row, it moved nothing";
  test::PressKey(VK_LEFT);
  test::Pump();
  EXPECT_EQ(ViewData().GetRecordCount(), 2);

  TcxDataControllerOptions options = Data().GetOptions();
  options.Include(dcoGroupsAlwaysExpanded);
  Data().SetOptions(options);
  Settle();
  ASSERT_EQ(ViewData().GetRecordCount(), 5);
  Controller().FocusRecordIndex(0, false);
  EXPECT_FALSE(ViewData().RecordAt(0)->GetExpandable());
  test::PressKey(VK_LEFT);
  test::Pump();
  EXPECT_EQ(ViewData().GetRecordCount(), 5);
}

TEST_F(GridRowsTest, ClicksOnTheExpandButtonOpenAndCloseAGroup) {
  Fill({{L"1", L"x"}, {L"1", L"y"}, {L"2", L"z"}});
  Column(0).SetGroupIndex(0);
  Settle();
  ASSERT_EQ(ViewData().GetRecordCount(), 2);
  const TPoint button = ExpandButton(0);
  ASSERT_NE(button.X, -1);
  test::Click(ScreenPoint(button));
  Settle();
  EXPECT_EQ(ViewData().GetRecordCount(), 4);
  test::Click(ScreenPoint(ExpandButton(0)));
  Settle();
  EXPECT_EQ(ViewData().GetRecordCount(), 2);
}

TEST_F(GridRowsTest, TheKeypadsMultiplyOpensAGroupWithAllItsSubgroups) {
  Fill({{L"1", L"x"}, {L"1", L"y"}, {L"2", L"z"}});
  Column(0).SetGroupIndex(0);
  Column(1).SetGroupIndex(1);
  Settle();
  ASSERT_EQ(ViewData().GetRecordCount(), 2);
  FocusGrid();
  Controller().FocusRecordIndex(0, false);
  test::PressKey(VK_MULTIPLY);
  test::Pump();
  // "1", then "x" with its record and "y" with its record, then the closed "2".
  EXPECT_EQ(Kinds(),
            (std::vector<std::wstring>{L"TcxGridGroupRow", L"TcxGridGroupRow", L"TcxGridDataRow",
                                       L"TcxGridGroupRow", L"TcxGridDataRow", L"TcxGridGroupRow"}));
}

TEST_F(GridRowsTest, TheFilterRowMakesOneConditionForEachColumn) {
  Fill({{L"apple"}, {L"apricot"}, {L"banana"}});
  View().GetFilterRow()->SetVisible(true);
  Settle();
  TcxGridFilterRow* row = ViewData().GetFilterRow();
  ASSERT_NE(row, nullptr);

  // A column without a condition has no text to change.
  row->SetDisplayText(0, L"shown");
  EXPECT_EQ(ConditionOf(0), nullptr);
  EXPECT_EQ(row->GetDisplayText(0), L"");

  const struct {
    const wchar_t* typed;
    TcxFilterOperatorKind kind;
    int shown;
  } cases[] = {
      {L"ap%", okLike, 2},
      {L"banana", okEqual, 1},
      {L"b_nana", okLike, 1},
  };
  for (const auto& [typed, kind, shown] : cases) {
    row->SetValue(0, Variant(typed));
    Settle();
    ASSERT_NE(ConditionOf(0), nullptr) << typed;
    EXPECT_EQ(ConditionOf(0)->GetTestKind(), kind) << typed;
    EXPECT_EQ(row->GetValue(0).ToString(), typed);
    EXPECT_EQ(ViewData().GetRecordCount(), shown) << typed;
  }
  row->SetDisplayText(0, L"shown");
  EXPECT_EQ(row->GetDisplayText(0), L"shown");

  row->SetValue(0, Variant(L""));
  Settle();
  EXPECT_EQ(ConditionOf(0), nullptr) << "an empty cell removes the condition";
  EXPECT_EQ(ViewData().GetRecordCount(), 3);
}

// A handler of the column that the filter row asks frees the grid.
TEST_F(GridRowsTest, AFilterValuesHandlerMayFreeTheGridWhileTheFilterRowSetsAValue) {
  ExpectFilterRowValueSurvivesFreeing([](TcxGridColumn& column, const FreeGrid& free) {
    column.OnGetFilterValues = [free](TcxCustomGridTableItem*, TcxDataFilterValueList*) { free(); };
  });
}

TEST_F(GridRowsTest, AFilterTextHandlerMayFreeTheGridWhileTheFilterRowSetsAValue) {
  ExpectFilterRowValueSurvivesFreeing([](TcxGridColumn& column, const FreeGrid& free) {
    column.OnGetFilterDisplayText = [free](TcxCustomGridTableItem*, const Variant&, std::wstring&) {
      free();
    };
  });
}

TEST_F(GridRowsTest, EscapeLeavesTheFilterRowAndKeepsTheFilter) {
  Fill({{L"apple"}, {L"apricot"}, {L"banana"}});
  View().GetFilterRow()->SetVisible(true);
  Settle();
  ViewData().GetFilterRow()->SetValue(0, Variant(L"ap%"));
  FocusGrid();
  ViewData().GetFilterRow()->SetFocused(true);
  Settle();
  ASSERT_TRUE(Controller().IsFilterRowFocused());
  test::PressKey(VK_ESCAPE);
  test::Pump();
  EXPECT_FALSE(Controller().IsFilterRowFocused());
  ASSERT_NE(ConditionOf(0), nullptr);
  EXPECT_EQ(ViewData().GetRecordCount(), 2);
}

TEST_F(GridRowsTest, ADragRestingOnAnExpandButtonOpensTheRowUnlessTheRowsWereRebuilt) {
  Fill({{L"1", L"x"}, {L"1", L"y"}, {L"2", L"z"}});
  Column(0).SetGroupIndex(0);
  Grid().SetDragOpeningWaitTime(50);
  Settle();
  const TPoint second = ExpandButton(1);
  ASSERT_NE(second.X, -1);
  bool accept = false;
  Controller().DragOver(nullptr, second.X, second.Y, dsDragMove, accept);
  ASSERT_TRUE(test::WaitUntil([&] { return ViewData().GetRecordCount() == 3; }));
  EXPECT_TRUE(ViewData().RecordAt(1)->GetExpanded());

  // The rows are made again while the drag rests on the first button: its row opens no more.
  const TPoint first = ExpandButton(0);
  ASSERT_NE(first.X, -1);
  Controller().DragOver(nullptr, first.X, first.Y, dsDragMove, accept);
  Data().Refresh();
  Settle();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  test::Pump();
  EXPECT_FALSE(ViewData().RecordAt(0)->GetExpanded());
  Controller().DragOver(nullptr, first.X, first.Y, dsDragLeave, accept);
}

// Under an open group's expand button the row separator gives way to the indent of the group's
// rows, in the colour of the group's level, as the line above it does.
TEST_F(GridRowsTest, AnOpenGroupsSeparatorContinuesTheIndentOfItsRows) {
  Fill({{L"1", L"x"}, {L"1", L"y"}});
  View().GetOptionsView()->SetRowSeparatorWidth(6);
  auto* levelStyle = NewIn<TcxStyle>(&Form());
  levelStyle->SetColor(clRed);
  View().GetStyles()->OnGetGroupStyle = [&](TcxGridTableView*, TcxCustomGridRecord*, int level,
                                            TcxStyle*& style) {
    if (level == 0) style = levelStyle;
  };
  Column(0).SetGroupIndex(0);
  ViewData().RecordAt(0)->ChangeExpanded(true);
  Settle();
  auto* group = dynamic_cast<TcxGridGroupRowViewInfo*>(Rows().GetRowViewInfo(0));
  ASSERT_NE(group, nullptr);
  ASSERT_TRUE(group->GetExpanded());
  const TRect part = group->GetSeparatorIndentBounds();
  ASSERT_FALSE(part.IsEmpty());
  const test::Pixels pixels = test::Pixels::Of(*View().GetSite());
  EXPECT_EQ(pixels.At({part.Left + 2, part.Top + 2}), clRed);
  // The indent of the group's first row, right below, has the same colour.
  const TRect child = Rows().GetRowViewInfo(1)->Bounds;
  EXPECT_EQ(pixels.At({part.Left + 2, child.Top + 2}), clRed);
}

// In the gradient look a group's caption stands at the bottom of its row, and so does the
// expand button, in the caption's line.
TEST_F(GridRowsTest, AGradientLookGroupRowHasItsExpandButtonInTheCaptionsLine) {
  Fill({{L"1", L"x"}, {L"2", L"y"}});
  Column(0).SetGroupIndex(0);
  View().GetOptionsView()->SetGroupRowStyle(grsOffice11);
  Settle();
  auto* group = dynamic_cast<TcxGridGroupRowViewInfo*>(Rows().GetRowViewInfo(0));
  ASSERT_NE(group, nullptr);
  TcxGridGroupCellViewInfo* caption = group->GetGroupCell();
  const TRect line = caption->GetTextBounds(true, true);
  const TRect button = group->GetExpandButtonBounds();
  ASSERT_FALSE(button.IsEmpty());
  EXPECT_GT(line.Top, caption->ContentBounds().Center().Y) << "the caption sits low";
  EXPECT_GE(button.Top, caption->ContentBounds().Bottom - (caption->TextHeight() + 4));
  EXPECT_LE(button.Bottom, caption->ContentBounds().Bottom);
}

// Rows of a fixed height fill the rows area: those that fit wholly are visible, one more is
// partly visible, and a single row taller than the area still counts as visible.
TEST_F(GridRowsTest, TheRowsThatFitAreVisibleAndOneMoreIsPartlyVisible) {
  View().GetOptionsView()->SetDataRowHeight(24);
  Settle();
  EXPECT_EQ(Rows().GetCount(), 0);
  EXPECT_EQ(Rows().GetVisibleCount(), 0);
  AppendRecords(20);
  struct Case {
    int contentHeight, visible, partVisible;
    bool firstFullyVisible;
  };
  for (const Case& c : {Case{155, 6, 7, true}, Case{144, 6, 6, true}, Case{10, 1, 1, false}}) {
    Grid().SetHeight(Grid().GetHeight() + c.contentHeight - Rows().GetContentBounds().Height());
    Settle();
    ASSERT_EQ(Rows().GetContentBounds().Height(), c.contentHeight);
    EXPECT_EQ(Rows().GetVisibleCount(), c.visible) << c.contentHeight;
    EXPECT_EQ(Rows().GetPartVisibleCount(), c.partVisible) << c.contentHeight;
    EXPECT_EQ(Rows().IsFirstRowFullyVisible(), c.firstFullyVisible) << c.contentHeight;
    EXPECT_EQ(Row(0).Bounds.Height(), 24);
  }
}

// A computed row height has room for the horizontal grid line only where one is drawn; a row
// separator adds to the height by which rows scroll.
TEST_F(GridRowsTest, RowHeightsAllowForTheGridLinesAndTheSeparator) {
  AppendRecords(3);
  const int withLine = Rows().GetDataRowHeight();
  View().GetOptionsView()->SetGridLines(glNone);
  Settle();
  EXPECT_EQ(Rows().GetDataRowHeight(), withLine - 1);
  View().GetOptionsView()->SetGridLines(glBoth);
  View().GetOptionsView()->SetDataRowHeight(24);
  View().GetOptionsView()->SetRowSeparatorWidth(2);
  Settle();
  EXPECT_EQ(Rows().GetRowScrollHeight(), 26);
}

}  // namespace
}  // namespace trovana::ui
