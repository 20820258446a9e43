#include <gtest/gtest.h>

#include <functional>

#include "tests/support/dialogs.h"
#include "tests/ui/grid/records/layout_fixture.h"
#include "tests/ui/grid/records/selected_records.h"
#include "trovana/platform/controls/form.h"
#include "trovana/ui/editors/text/text_view_info.h"
#include "trovana/ui/grid/control/grid_cursors.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

class TableControllerTest : public RecordLayoutTest {
 protected:
  void SetUp() override {
    View().GetOptionsSelection()->SetCellSelect(false);
    AppendRecords(40);
    Settle();
  }

  TPoint RowPoint(int row) {
    return test::At(*View().GetSite(), Row(row).GetCell(0)->Bounds.Center());
  }
  std::vector<int> Selected() { return SelectedRecordIndexes(Controller()); }
};

TEST_F(TableControllerTest, APressOnASelectedRowKeepsTheSelectionUntilTheRelease) {
  View().GetOptionsSelection()->SetMultiSelect(true);
  test::Click(RowPoint(1));
  test::Click(RowPoint(3), mbLeft, {ssShift});
  test::Pump();
  ASSERT_EQ(Selected(), (std::vector<int>{1, 2, 3}));

  test::HoldMouse(RowPoint(2));
  test::Pump();
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3})) << "the selection could still be dragged";
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 2);
  test::ReleaseMouse();
  test::Pump();
  EXPECT_EQ(Selected(), (std::vector<int>{2}));

  // Ctrl adds and removes single rows; a selected one goes at the release.
  test::Click(RowPoint(5), mbLeft, {ssCtrl});
  test::Pump();
  EXPECT_EQ(Selected(), (std::vector<int>{2, 5}));
  test::Click(RowPoint(2), mbLeft, {ssCtrl});
  test::Pump();
  EXPECT_EQ(Selected(), (std::vector<int>{5}));
}

TEST_F(TableControllerTest, CtrlSpaceTogglesTheRowWithoutTypingASpace) {
  View().GetOptionsSelection()->SetMultiSelect(true);
  View().GetOptionsBehavior()->SetIncSearch(true);
  test::Click(RowPoint(4));
  test::Pump();
  ASSERT_EQ(Selected(), (std::vector<int>{4}));
  test::PressKey(VK_SPACE, {ssCtrl});
  test::Pump();
  EXPECT_EQ(Selected(), std::vector<int>{});
  EXPECT_FALSE(Controller().IsIncSearching());
  EXPECT_FALSE(Controller().GetEditingController()->IsEditing());
  EXPECT_EQ(Data().GetDisplayText(4, 0), L"r4c0");
  test::PressKey(VK_SPACE, {ssCtrl});
  test::Pump();
  EXPECT_EQ(Selected(), (std::vector<int>{4}));
}

TEST_F(TableControllerTest, PageDownGoesToTheLastRowShownAndThenScrolls) {
  test::Click(RowPoint(0));
  test::Pump();
  const int shown = ViewInfo().GetVisibleRecordCount();
  test::PressKey(VK_NEXT);
  test::Pump();
  const int last = Controller().GetFocusedRecordIndex();
  EXPECT_GE(last, shown - 2);
  EXPECT_EQ(Controller().GetTopRecordIndex(), 0);
  test::PressKey(VK_NEXT);
  test::Pump();
  EXPECT_GT(Controller().GetTopRecordIndex(), 0);
  EXPECT_GT(Controller().GetFocusedRecordIndex(), last);
  test::PressKey(VK_PRIOR);
  test::Pump();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), Controller().GetTopRecordIndex());
}

TEST_F(TableControllerTest, TypingSearchesAndCtrlDownOrUpFindsTheNextOrPreviousMatch) {
  View().GetOptionsBehavior()->SetIncSearch(true);
  test::Click(RowPoint(0));
  test::Pump();
  test::Type(L"r1");
  test::Pump();
  EXPECT_TRUE(Controller().IsIncSearching());
  EXPECT_EQ(Controller().GetIncSearchText(), L"r1");
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 1);
  Settle();
  const auto highlighted = [this](int row) {
    auto* text = dynamic_cast<TcxCustomTextEditViewInfo*>(Row(row).GetCell(0)->GetEditViewInfo());
    return text ? text->HighlightLength : -1;
  };
  EXPECT_EQ(highlighted(1), 2) << "the matched start of the text is highlighted";
  EXPECT_EQ(highlighted(0), 0);
  test::PressKey(VK_DOWN, {ssCtrl});
  test::Pump();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 10);
  test::PressKey(VK_UP, {ssCtrl});
  test::Pump();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 1) << "Ctrl+Up finds the match before";
  test::PressKey(VK_UP, {ssCtrl});
  test::Pump();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 1) << "and does not wrap";
  test::PressKey(VK_BACK);
  test::Pump();
  EXPECT_EQ(Controller().GetIncSearchText(), L"r");
  test::PressKey(VK_ESCAPE);
  test::Pump();
  EXPECT_FALSE(Controller().IsIncSearching());
}

// Handlers that free the grid while the controller is still at work.
TEST_F(TableControllerTest, AFocusOrKeyHandlerMayFreeTheGrid) {
  test::Click(RowPoint(1));
  test::Pump();
  bool freed = false;
  View().OnFocusedRecordChanged = [&](TcxCustomGridTableView*, TcxCustomGridRecord*,
                                      TcxCustomGridRecord*, bool) {
    freed = true;
    Grid().Free();
  };
  test::PressKey(VK_NEXT);
  test::Pump();
  EXPECT_TRUE(freed);
}

// The input changes the selection or the focus, and the handler of that change frees the grid
// while the controller is still at work on the input.
class FreeingHandlerTest : public TableControllerTest {
 protected:
  enum class Change { kSelection, kFocus };

  // From now on the first such change frees the grid; Freed tells whether it has.
  void FreeTheGridOn(Change change) {
    const auto freeGrid = [this] {
      if (Freed) return;
      Freed = true;
      Grid().Free();
    };
    if (change == Change::kSelection) {
      View().OnSelectionChanged = [freeGrid](TcxCustomGridTableView*) { freeGrid(); };
    } else {
      View().OnFocusedRecordChanged = [freeGrid](TcxCustomGridTableView*, TcxCustomGridRecord*,
                                                 TcxCustomGridRecord*, bool) { freeGrid(); };
    }
  }

  void ExpectInputSurvivesFreeing(Change change, const std::function<void()>& input) {
    View().GetOptionsSelection()->SetMultiSelect(true);
    View().GetOptionsBehavior()->SetIncSearch(true);
    test::Click(RowPoint(1));
    test::Pump();
    FreeTheGridOn(change);
    input();
    test::Pump();
    EXPECT_TRUE(Freed);
  }

  bool Freed = false;
};

TEST_F(FreeingHandlerTest, CtrlSpace) {
  ExpectInputSurvivesFreeing(Change::kSelection, [] { test::PressKey(VK_SPACE, {ssCtrl}); });
}

TEST_F(FreeingHandlerTest, CtrlA) {
  ExpectInputSurvivesFreeing(Change::kSelection, [] { test::PressKey('A', {ssCtrl}); });
}

TEST_F(FreeingHandlerTest, ShiftPageDown) {
  ExpectInputSurvivesFreeing(Change::kSelection, [] { test::PressKey(VK_NEXT, {ssShift}); });
}

TEST_F(FreeingHandlerTest, CtrlClick) {
  ExpectInputSurvivesFreeing(Change::kSelection,
                             [this] { test::Click(RowPoint(4), mbLeft, {ssCtrl}); });
}

TEST_F(FreeingHandlerTest, ReleaseOfAPressOnASelectedRow) {
  View().GetOptionsSelection()->SetMultiSelect(true);
  test::Click(RowPoint(1));
  test::Click(RowPoint(3), mbLeft, {ssShift});
  test::Pump();
  ExpectInputSurvivesFreeing(Change::kSelection, [this] { test::Click(RowPoint(2)); });
}

TEST_F(FreeingHandlerTest, ADropThatFocusesTheRowUnderIt) {
  View().SetDragMode(dmAutomatic);
  View().GetOptionsBehavior()->SetDragFocusing(dfDragDrop);
  View().SetOnDragOver(
      [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; });
  test::HoldMouse(RowPoint(2));
  test::MoveMouse(RowPoint(3));
  test::MoveMouse(RowPoint(5));
  test::Pump();
  ASSERT_EQ(Controller().GetFocusedRecordIndex(), 2);
  FreeTheGridOn(Change::kFocus);
  test::ReleaseMouse();
  test::Pump();
  EXPECT_TRUE(Freed);
}

// The handler empties the data instead: every record object goes at once.
TEST_F(FreeingHandlerTest, AClickWhoseFocusHandlerDeletesEveryRecord) {
  View().GetOptionsSelection()->SetMultiSelect(true);
  View().GetOptionsBehavior()->SetPullFocusing(true);
  test::Click(RowPoint(1));
  test::Pump();
  bool emptied = false;
  View().OnFocusedRecordChanged = [&](TcxCustomGridTableView*, TcxCustomGridRecord*,
                                      TcxCustomGridRecord*, bool) {
    if (emptied) return;
    emptied = true;
    Data().SetRecordCount(0);
  };
  const TPoint pressed = RowPoint(3);
  const TPoint pulled = RowPoint(4);
  test::HoldMouse(pressed);
  test::MoveMouse(pulled);
  test::ReleaseMouse();
  test::Pump();
  EXPECT_TRUE(emptied);
  EXPECT_EQ(Data().GetRecordCount(), 0);
  EXPECT_EQ(Rows().GetCount(), 0);
}

TEST_F(FreeingHandlerTest, InsInsertingARecord) {
  ExpectInputSurvivesFreeing(Change::kFocus, [] { test::PressKey(VK_INSERT); });
}

TEST_F(FreeingHandlerTest, EscCancellingAnInsertedRecord) {
  View().GetOptionsSelection()->SetMultiSelect(true);
  test::Click(RowPoint(1));
  test::PressKey(VK_INSERT);
  test::Pump();
  ASSERT_TRUE(Data().IsEditing());
  ExpectInputSurvivesFreeing(Change::kFocus, [] { test::PressKey(VK_ESCAPE); });
}

TEST_F(FreeingHandlerTest, DelDeletingTheSelectedRecords) {
  test::ModalFormAnswer ok([](TCustomForm& form) { form.SetModalResult(mrOk); });
  ExpectInputSurvivesFreeing(Change::kFocus, [] { test::PressKey(VK_DELETE); });
}

TEST_F(FreeingHandlerTest, DelDeletingSeveralSelectedRecords) {
  View().GetOptionsSelection()->SetMultiSelect(true);
  test::Click(RowPoint(1));
  test::Click(RowPoint(3), mbLeft, {ssShift});
  test::Pump();
  ASSERT_EQ(Controller().GetSelectedRecordCount(), 3);
  test::ModalFormAnswer ok([](TCustomForm& form) { form.SetModalResult(mrOk); });
  FreeTheGridOn(Change::kFocus);
  test::PressKey(VK_DELETE);
  test::Pump();
  EXPECT_TRUE(Freed);
}

TEST_F(FreeingHandlerTest, ASearchedLetter) {
  ExpectInputSurvivesFreeing(Change::kFocus, [] { test::Type(L"r3"); });
}

TEST_F(FreeingHandlerTest, TheNextMatch) {
  ExpectInputSurvivesFreeing(Change::kFocus, [] {
    test::Type(L"r");
    test::PressKey(VK_DOWN, {ssCtrl});
  });
}

TEST_F(TableControllerTest, ATopRecordHandlerMayFreeTheGridWhileItScrolls) {
  bool freed = false;
  View().OnTopRecordIndexChanged = [&](TObject*) {
    freed = true;
    Grid().Free();
  };
  Controller().ScrollRecords(true, 3);
  test::Pump();
  EXPECT_TRUE(freed);
}

TEST_F(TableControllerTest, AnOnKeyDownHandlerThatFreesTheGridStopsTheKey) {
  test::Click(RowPoint(1));
  test::Pump();
  bool freed = false;
  View().GetOptionsBehavior()->SetIncSearch(true);
  View().SetOnKeyDown([&](TObject*, WORD&, TShiftState) {
    freed = true;
    Grid().Free();
  });
  test::Type(L"r2");
  test::PressKey(VK_DOWN);
  test::Pump();
  EXPECT_TRUE(freed);
}

TEST_F(TableControllerTest, DraggingSelectedRowsTakesThemAllWithTheMultiDragCursor) {
  View().GetOptionsSelection()->SetMultiSelect(true);
  View().SetDragMode(dmAutomatic);
  test::Click(RowPoint(1));
  test::Click(RowPoint(3), mbLeft, {ssShift});
  test::Pump();
  ASSERT_EQ(Selected(), (std::vector<int>{1, 2, 3}));
  int drops = 0;
  View().SetOnDragOver(
      [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; });
  View().SetOnDragDrop([&](TObject*, TObject*, int, int) { ++drops; });
  test::Drag(RowPoint(2), RowPoint(6));
  test::Pump();
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(View().GetSite()->GetDragCursor(), crGridMultiDrag);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3})) << "a drag keeps the selection";
  EXPECT_EQ(Controller().GetDragHighlightedRecord(), nullptr) << "the highlight ends with the drag";
}

TEST_F(TableControllerTest, PullFocusingFollowsTheMouseAndScrollsBeyondTheView) {
  View().GetOptionsSelection()->SetMultiSelect(true);
  View().GetOptionsBehavior()->SetPullFocusing(true);
  test::HoldMouse(RowPoint(1));
  test::MoveMouse(RowPoint(2));
  test::MoveMouse(RowPoint(4));
  test::Pump();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 4);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4}));

  // Below the records the focus goes on by itself, and the view scrolls.
  const TPoint below = test::At(*View().GetSite(), {20, Rows().GetBounds().Bottom + 2});
  test::MoveMouse(below);
  const int shown = ViewInfo().GetVisibleRecordCount();
  EXPECT_TRUE(test::WaitUntil([&] { return Controller().GetFocusedRecordIndex() >= shown + 1; }));
  EXPECT_GT(Controller().GetTopRecordIndex(), 0);
  test::ReleaseMouse();
  test::Pump();
  const int focused = Controller().GetFocusedRecordIndex();
  test::Pump();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), focused) << "it stops with the release";
  EXPECT_EQ(Selected().front(), 1);
  EXPECT_EQ(Selected().back(), focused);
}

class CellKeysTest : public RecordLayoutTest {
 protected:
  void SetUp() override {
    View().GetOptionsData()->SetEditing(false);
    AppendRecords(5);
    Settle();
    test::Click(test::At(*View().GetSite(), Row(1).GetCell(0)->Bounds.Center()));
    test::Pump();
  }
  int FocusedItem() { return Controller().GetFocusedItemIndex(); }
};

TEST_F(CellKeysTest, TabAndEnterMoveThroughTheCellsOnlyWithTheirOptions) {
  auto* behavior = View().GetOptionsBehavior();
  ASSERT_EQ(FocusedItem(), 0);
  test::PressKey(VK_RETURN);
  test::Pump();
  EXPECT_EQ(FocusedItem(), 0) << "Enter does nothing without GoToNextCellOnEnter";

  behavior->SetGoToNextCellOnEnter(true);
  test::PressKey(VK_RETURN);
  test::Pump();
  EXPECT_EQ(FocusedItem(), 1);
  test::PressKey(VK_RETURN, {ssShift});
  test::Pump();
  EXPECT_EQ(FocusedItem(), 0);

  behavior->SetFocusCellOnTab(true);
  test::PressKey(VK_TAB);
  test::Pump();
  EXPECT_EQ(FocusedItem(), 1);
  // At the last cell, with FocusCellOnCycle, Tab goes on to the next record's first cell.
  behavior->SetFocusCellOnCycle(true);
  test::PressKey(VK_TAB);
  test::Pump();
  EXPECT_EQ(FocusedItem(), 0);
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 2);
}

TEST_F(CellKeysTest, CtrlASelectsEveryRecord) {
  View().GetOptionsSelection()->SetMultiSelect(true);
  test::PressKey('A', {ssCtrl});
  test::Pump();
  EXPECT_EQ(Controller().GetSelectedRecordCount(), 5);
}

}  // namespace
}  // namespace trovana::ui
