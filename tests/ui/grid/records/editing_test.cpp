#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/dialogs.h"
#include "tests/ui/grid/records/layout_fixture.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/standard/dialogs/message_dialog.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/ui/editors/dropdown/combo/combo_properties.h"
#include "trovana/ui/editors/dropdown/dropdown_edit.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/editors/edit/view/view_info.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

class GridEditingTest : public RecordLayoutTest {
 protected:
  void SetUp() override {
    AppendRecords(6);
    Settle();
  }

  TcxGridEditingController& Editing() { return *Controller().GetEditingController(); }
  TPoint CellPoint(int row, int item) {
    return test::At(*View().GetSite(), Row(row).GetCell(item)->Bounds.Center());
  }
  std::wstring Text(int record, int item) { return Data().GetDisplayText(record, item); }
  // Longer than the system's double-click time, so that two presses are two clicks.
  static void WaitPastDoubleClick() {
    std::this_thread::sleep_for(std::chrono::milliseconds(cxDoubleClickTime() + 100));
  }
};

TEST_F(GridEditingTest, ASlowSecondClickOpensTheEditorAndADoubleClickDoesNot) {
  View().GetOptionsBehavior()->SetImmediateEditor(false);
  test::Click(CellPoint(2, 1));
  test::Pump();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 2);
  EXPECT_EQ(Controller().GetFocusedItem(), View().GetVisibleItem(1));
  EXPECT_FALSE(Editing().IsEditing()) << "the first click only focuses";

  WaitPastDoubleClick();
  test::Click(CellPoint(2, 1));
  ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  EXPECT_EQ(Editing().GetEditingItem(), View().GetVisibleItem(1));
  ASSERT_NE(Editing().GetEdit(), nullptr);
  EXPECT_TRUE(Editing().GetEdit()->GetBoundsRect().Intersects(Row(2).GetCell(1)->Bounds));

  // Escape closes it; a double click on the focused cell opens none through the delay, neither
  // from its first release nor from its second.
  test::PressKey(VK_ESCAPE);
  test::Pump();
  ASSERT_FALSE(Editing().IsEditing());
  WaitPastDoubleClick();
  int doubleClicks = 0;
  View().OnCellDblClick = [&](TcxCustomGridTableView*, TcxGridTableDataCellViewInfo*, TMouseButton,
                              TShiftState, bool&) { ++doubleClicks; };
  test::DoubleClick(CellPoint(2, 1));
  WaitPastDoubleClick();
  test::Pump();
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_FALSE(Editing().IsEditing());
}

TEST_F(GridEditingTest, EnterWritesTheValueAndEscapeDropsIt) {
  test::Click(CellPoint(1, 0));
  ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }))
      << "with ImmediateEditor the first click opens the editor";
  test::Type(L"changed");
  test::PressKey(VK_RETURN);
  test::Pump();
  EXPECT_FALSE(Editing().IsEditing());
  EXPECT_EQ(Text(1, 0), L"changed");

  test::Click(CellPoint(1, 1));
  ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  test::Type(L"dropped");
  test::PressKey(VK_ESCAPE);
  test::Pump();
  EXPECT_FALSE(Editing().IsEditing());
  EXPECT_EQ(Text(1, 1), L"r1c1");
}

TEST_F(GridEditingTest, TheEditorFollowsItsCellWhenTheViewScrolls) {
  AppendRecords(60);
  Settle();
  test::Click(CellPoint(3, 0));
  ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  TcxCustomEdit* edit = Editing().GetEdit();
  const int top = edit->GetTop();
  Controller().SetTopRecordIndex(1);
  Settle();
  EXPECT_EQ(edit->GetTop(), top - Row(0).Bounds.Height());
  // Scrolled out of sight, it is parked.
  Controller().SetTopRecordIndex(20);
  Settle();
  ASSERT_TRUE(Editing().IsEditing());
  EXPECT_EQ(edit->GetLeft(), kGridParkingLeft);
  // Back in sight, it is over its cell again.
  Controller().SetTopRecordIndex(0);
  Settle();
  EXPECT_EQ(edit->GetTop(), top);
  EXPECT_NE(edit->GetLeft(), kGridParkingLeft);
}

TEST_F(GridEditingTest, AnInvalidValueKeepsTheEditorOpenAndTwoEscapesCancelTheRecord) {
  View().GetVisibleItem(0)->GetProperties()->OnValidate = [](TObject*, Variant& value,
                                                             std::wstring& errorText, bool& error) {
    error = value.ToString() == L"bad";
    errorText = L"Not that";
  };
  test::Click(CellPoint(2, 0));
  ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  test::Type(L"bad");
  {
    test::MessageBoxAnswer box(IDOK);
    test::PressKey(VK_RETURN);
    test::Pump();
    EXPECT_EQ(box.GetText(), L"Not that");
  }
  ASSERT_TRUE(Editing().IsEditing()) << "the editor stays for the correction";
  EXPECT_TRUE(Editing().GetEdit()->Focused());
  EXPECT_EQ(Text(2, 0), L"r2c0");
  // A click on another record says so once, and moves nothing.
  {
    test::MessageBoxAnswer box(IDOK);
    test::Click(CellPoint(4, 1));
    EXPECT_TRUE(test::WaitUntil([&] { return !box.GetText().empty(); }));
    test::Pump();
  }
  ASSERT_TRUE(Editing().IsEditing());
  EXPECT_TRUE(Editing().GetEdit()->Focused());
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 2);
  EXPECT_EQ(Text(2, 0), L"r2c0");

  test::PressKey(VK_ESCAPE);
  test::Pump();
  EXPECT_FALSE(Editing().IsEditing()) << "the first Escape drops the text";
  EXPECT_EQ(Text(2, 0), L"r2c0");
  test::PressKey(VK_ESCAPE);
  test::Pump();
  EXPECT_FALSE(Data().IsEditing()) << "the second cancels the record's edit";
}

TEST_F(GridEditingTest, ARefusedOrFailedShowBlocksNoLaterEditor) {
  int asked = 0;
  View().OnEditing = [&](TcxCustomGridTableView*, TcxCustomGridTableItem*, bool& allow) {
    ++asked;
    if (asked == 1) allow = false;
    if (asked == 2) throw Exception(L"Not now");
  };
  test::Click(CellPoint(2, 0));
  test::Pump();
  ASSERT_EQ(asked, 1);
  EXPECT_FALSE(Editing().IsEditing()) << "the handler refused the editor";
  EXPECT_THROW(Editing().ShowEdit(), Exception);
  EXPECT_FALSE(Editing().IsEditing());
  EXPECT_FALSE(Editing().IsPreparing());
  Editing().ShowEdit();
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(Editing().IsEditing()) << "the next show is not blocked";
}

TEST_F(GridEditingTest, EnterOpensTheNextCellsEditorAndCtrlDeleteDeletesTheRecord) {
  View().GetOptionsBehavior()->SetGoToNextCellOnEnter(true);
  test::Click(CellPoint(1, 0));
  ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  test::Type(L"first");
  test::PressKey(VK_RETURN);
  test::Pump();
  EXPECT_EQ(Text(1, 0), L"first");
  ASSERT_TRUE(Editing().IsEditing()) << "the next cell's editor is open";
  EXPECT_EQ(Editing().GetEditingItem(), View().GetVisibleItem(1));
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 1);

  {
    test::ModalFormAnswer box([](TCustomForm& form) { form.SetModalResult(mrOk); });
    test::PressKey(VK_DELETE, {ssCtrl});
    test::Pump();
  }
  EXPECT_EQ(Data().GetRecordCount(), 5);
  EXPECT_EQ(Text(1, 0), L"r2c0");
}

TEST_F(GridEditingTest, TheItemsOwnChangeHandlerStillHearsTheEditor) {
  int changes = 0;
  View().GetVisibleItem(0)->GetProperties()->OnChange = [&](TObject*) { ++changes; };
  int viewChanges = 0;
  View().OnEditChanged = [&](TcxCustomGridTableView*, TcxCustomGridTableItem*) { ++viewChanges; };
  test::Click(CellPoint(2, 0));
  ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  test::Type(L"ab");
  test::Pump();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(viewChanges, 2);
  test::PressKey(VK_ESCAPE);
  test::Pump();
  ASSERT_FALSE(Editing().IsEditing());
  // The handler is the properties' own again.
  changes = 0;
  View().GetVisibleItem(0)->GetProperties()->OnChange(nullptr);
  EXPECT_EQ(changes, 1);
}

TEST_F(GridEditingTest, WithAlwaysShowEditorTheEditorMovesWithTheFocusedRecord) {
  View().GetOptionsBehavior()->SetAlwaysShowEditor(true);
  test::Click(CellPoint(1, 0));
  ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  TcxCustomEdit* edit = Editing().GetEdit();
  Controller().FocusNext(false, true);
  Settle();
  ASSERT_TRUE(Editing().IsEditing()) << "a plain item keeps its editor open";
  EXPECT_EQ(Editing().GetEdit(), edit);
  EXPECT_EQ(edit->GetEditValue().ToString(), L"r2c0");
  EXPECT_TRUE(edit->GetBoundsRect().Intersects(Row(2).GetCell(0)->Bounds));

  // An OnInitEdit handler must run for each record, so then the editor closes on a move.
  View().OnInitEdit = [](TcxCustomGridTableView*, TcxCustomGridTableItem*, TcxCustomEdit*) {};
  EXPECT_TRUE(Editing().NeedsHideEditOnRecordChange());
}

TEST_F(GridEditingTest, AHandledCellClickOpensNoEditor) {
  int clicks = 0;
  View().OnCellClick = [&](TcxCustomGridTableView*, TcxGridTableDataCellViewInfo* cell,
                           TMouseButton, TShiftState, bool& handled) {
    ++clicks;
    handled = cell->GetGridRecord()->GetIndex() == 4;
  };
  test::Click(CellPoint(4, 1));
  test::Pump();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 4);
  EXPECT_FALSE(Editing().IsEditing());
  test::Click(CellPoint(3, 1));
  EXPECT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  EXPECT_EQ(clicks, 2);
}

TEST_F(GridEditingTest, WithAlwaysShowEditorARightClickOpensTheEditor) {
  View().GetOptionsBehavior()->SetAlwaysShowEditor(true);
  // The editor takes the same click, and opens its context menu.
  test::MenuAnswer menu([](HWND) { test::PressKey(VK_ESCAPE); });
  test::Click(CellPoint(3, 1), mbRight);
  EXPECT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 3) << "a right click focuses the record too";
}

TEST_F(GridEditingTest, WithImmediateEditorTheFirstClickReachesTheEditorsButton) {
  TcxCustomGridTableItem& combo = *View().GetVisibleItem(1);
  combo.SetPropertiesClassName(L"TcxComboBoxProperties");
  As<TcxComboBoxProperties>(combo.GetProperties())->GetItems().Add(L"one");
  View().GetOptionsView()->SetShowEditButtons(gsebAlways);
  Settle();
  const TRect cell = Row(2).GetCell(1)->Bounds;
  test::Click(test::At(*View().GetSite(), {cell.Right - 6, cell.Top + cell.Height() / 2}));
  ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  auto* edit = As<TcxCustomDropDownEdit>(Editing().GetEdit());
  EXPECT_TRUE(test::WaitUntil([&] { return edit->GetDroppedDown(); }))
      << "the press on the button opened the list";
  test::PressKey(VK_ESCAPE);
  test::Pump();

  // With AlwaysShowEditor the press on another row's button opens the editor once, for the
  // press: the focus that moves with it does not open one by itself first.
  View().GetOptionsBehavior()->SetAlwaysShowEditor(true);
  test::Click(CellPoint(3, 0));
  ASSERT_TRUE(
      test::WaitUntil([&] { return Editing().GetEditingItem() == View().GetVisibleItem(0); }));
  Settle();
  int shows = 0;
  View().OnEditing = [&](TcxCustomGridTableView*, TcxCustomGridTableItem*, bool&) { ++shows; };
  const TRect other = Row(4).GetCell(1)->Bounds;
  test::Click(test::At(*View().GetSite(), {other.Right - 6, other.Top + other.Height() / 2}));
  ASSERT_TRUE(test::WaitUntil([&] { return Controller().GetFocusedRecordIndex() == 4; }));
  auto* moved = As<TcxCustomDropDownEdit>(Editing().GetEdit());
  ASSERT_NE(moved, nullptr);
  EXPECT_TRUE(test::WaitUntil([&] { return moved->GetDroppedDown(); }));
  EXPECT_EQ(shows, 1);
  test::PressKey(VK_ESCAPE);
  test::Pump();
}

TEST_F(GridEditingTest, TheButtonOfACellTurnsHotUnderTheMouse) {
  TcxCustomGridTableItem& combo = *View().GetVisibleItem(1);
  combo.SetPropertiesClassName(L"TcxComboBoxProperties");
  View().GetOptionsView()->SetShowEditButtons(gsebAlways);
  Settle();
  const TRect cell = Row(2).GetCell(1)->Bounds;
  const auto hotButton = [this] { return Row(2).GetCell(1)->GetEditViewInfo()->HotButtonIndex; };
  ASSERT_EQ(hotButton(), -1);
  test::MoveMouse(test::At(*View().GetSite(), {cell.Right - 6, cell.Top + cell.Height() / 2}));
  EXPECT_TRUE(test::WaitUntil([&] { return hotButton() == 0; }));
  test::MoveMouse(test::At(*View().GetSite(), {cell.Left + 4, cell.Top + cell.Height() / 2}));
  EXPECT_TRUE(test::WaitUntil([&] { return hotButton() == -1; }));
}

TEST_F(GridEditingTest, ATypedValueSurvivesScrollingAndIsWrittenOnLeavingTheGrid) {
  auto& other = Add<TEdit>({420, 10, 500, 30});
  AppendRecords(60);
  Settle();
  test::Click(CellPoint(2, 0));
  ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  test::Type(L"kept");
  Controller().SetTopRecordIndex(30);
  Settle();
  Controller().SetTopRecordIndex(0);
  Settle();
  ASSERT_TRUE(Editing().IsEditing());
  test::Click(test::CenterOf(other));
  test::Pump();
  EXPECT_FALSE(Editing().IsEditing());
  EXPECT_EQ(Text(2, 0), L"kept");
}

TEST_F(GridEditingTest, AnEditorKeyHandlerMayFreeTheGrid) {
  test::Click(CellPoint(2, 0));
  ASSERT_TRUE(test::WaitUntil([&] { return Editing().IsEditing(); }));
  bool freed = false;
  View().OnEditKeyDown = [&](TcxCustomGridTableView*, TcxCustomGridTableItem*, TcxCustomEdit*,
                             WORD&, TShiftState) {
    freed = true;
    Grid().Free();
  };
  test::PressKey(VK_RETURN);
  test::Pump();
  EXPECT_TRUE(freed);
}

TEST_F(GridEditingTest, DeletingAsksFirstAndOnlyOkDeletes) {
  View().GetOptionsData()->SetEditing(false);
  test::Click(CellPoint(3, 0));
  test::Pump();
  ASSERT_EQ(Controller().GetFocusedRecordIndex(), 3);
  std::wstring caption;
  const auto answer = [&caption](TModalResult result) {
    return [&caption, result](TCustomForm& form) {
      caption = form.GetCaption();
      form.SetModalResult(result);
    };
  };
  {
    test::ModalFormAnswer box(answer(mrCancel));
    test::PressKey(VK_DELETE);
    test::Pump();
  }
  EXPECT_EQ(caption, L"Confirm");
  EXPECT_EQ(Data().GetRecordCount(), 6);
  {
    test::ModalFormAnswer box(answer(mrOk));
    test::PressKey(VK_DELETE);
    test::Pump();
  }
  EXPECT_EQ(Data().GetRecordCount(), 5);
  EXPECT_EQ(Text(3, 0), L"r4c0");

  View().GetOptionsData()->SetDeleting(false);
  test::PressKey(VK_DELETE);
  test::Pump();
  EXPECT_EQ(Data().GetRecordCount(), 5) << "without Deleting the key does nothing";
}

TEST_F(GridEditingTest, DeletingAsksAboutTheSelectionOnlyWhenItIsMoreThanTheFocusedRecord) {
  View().GetOptionsData()->SetEditing(false);
  View().GetOptionsSelection()->SetMultiSelect(true);
  std::wstring asked;
  const auto ok = [&asked](TCustomForm& form) {
    asked = As<TMessageForm>(&form)->GetMessageText();
    form.SetModalResult(mrOk);
  };
  test::Click(CellPoint(1, 0));
  test::Pump();
  {
    test::ModalFormAnswer box(ok);
    test::PressKey(VK_DELETE);
    test::Pump();
  }
  EXPECT_EQ(asked, L"Delete record?") << "the one selected record is the focused one";
  EXPECT_EQ(Data().GetRecordCount(), 5);

  test::Click(CellPoint(1, 0));
  test::Click(CellPoint(3, 0), mbLeft, {ssCtrl});
  test::Pump();
  ASSERT_EQ(Controller().GetSelectedRecordCount(), 2);
  {
    test::ModalFormAnswer box(ok);
    test::PressKey(VK_DELETE);
    test::Pump();
  }
  EXPECT_EQ(asked, L"Delete all selected records?");
  EXPECT_EQ(Data().GetRecordCount(), 3);
  EXPECT_EQ(Text(1, 0), L"r3c0");

  View().GetOptionsData()->SetDeletingConfirmation(false);
  asked.clear();
  test::PressKey(VK_DELETE);
  test::Pump();
  EXPECT_TRUE(asked.empty()) << "without the confirmation nothing asks";
  EXPECT_EQ(Data().GetRecordCount(), 2);
}

// A click that opens the editor runs the handler that arm sets, and that handler frees the grid.
class EditorFreeingTest : public GridEditingTest {
 protected:
  using Arm = std::function<void(const std::function<void()>& freeGrid)>;

  void ExpectClickSurvivesFreeing(const Arm& arm) {
    bool freed = false;
    arm([this, &freed] {
      if (freed) return;
      freed = true;
      Grid().Free();
    });
    test::Click(CellPoint(2, 1));
    test::Pump();
    EXPECT_TRUE(freed);
  }
};

TEST_F(EditorFreeingTest, OnEditing) {
  ExpectClickSurvivesFreeing([this](const std::function<void()>& freeGrid) {
    View().OnEditing = [freeGrid](TcxCustomGridTableView*, TcxCustomGridTableItem*, bool&) {
      freeGrid();
    };
  });
}

TEST_F(EditorFreeingTest, OnInitEditOfATypedCharacter) {
  View().GetOptionsBehavior()->SetImmediateEditor(false);
  test::Click(CellPoint(2, 1));
  test::Pump();
  ASSERT_FALSE(Editing().IsEditing());
  bool freed = false;
  View().OnInitEdit = [&](TcxCustomGridTableView*, TcxCustomGridTableItem*, TcxCustomEdit*) {
    if (freed) return;
    freed = true;
    Grid().Free();
  };
  test::Type(L"x");
  test::Pump();
  EXPECT_TRUE(freed);
}

TEST_F(EditorFreeingTest, OnInitEdit) {
  ExpectClickSurvivesFreeing([this](const std::function<void()>& freeGrid) {
    View().OnInitEdit = [freeGrid](TcxCustomGridTableView*, TcxCustomGridTableItem*,
                                   TcxCustomEdit*) { freeGrid(); };
  });
}

TEST_F(EditorFreeingTest, OnInitEditValue) {
  ExpectClickSurvivesFreeing([this](const std::function<void()>& freeGrid) {
    View().OnInitEditValue = [freeGrid](TcxCustomGridTableView*, TcxCustomGridTableItem*,
                                        TcxCustomEdit*, Variant&) { freeGrid(); };
  });
}

}  // namespace
}  // namespace trovana::ui
