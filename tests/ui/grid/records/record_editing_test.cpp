#include <gtest/gtest.h>

#include "tests/ui/grid/records/layout_fixture.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/ui/grid/navigator/navigator_source.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

using RecordEditingTest = RecordLayoutTest;

TEST_F(RecordEditingTest, EnterOpensTheFocusedItemsEditorAndTakesTheKey) {
  AppendRecords(3);
  Data().ChangeFocusedRow(1);
  TcxCustomGridTableItem* item = View().GetItem(0);
  Controller().SetFocusedItem(item);
  View().GetSite()->SetFocus();
  Settle();
  TcxCustomGridRecord* record = View().GetViewData()->RecordAt(1);

  WORD key = VK_ADD;
  record->KeyDown(key, {});
  EXPECT_EQ(key, VK_ADD);  // Nothing to expand.

  View().GetOptionsData()->SetEditing(false);
  key = VK_RETURN;
  record->KeyDown(key, {});
  EXPECT_EQ(key, VK_RETURN);
  EXPECT_FALSE(item->IsEditing());

  View().GetOptionsData()->SetEditing(true);
  Settle();
  record = View().GetViewData()->RecordAt(1);
  record->KeyDown(key, {ssCtrl});
  EXPECT_EQ(key, VK_RETURN);
  EXPECT_FALSE(item->IsEditing());
  record->KeyDown(key, {});
  EXPECT_EQ(key, 0);
  EXPECT_TRUE(item->IsEditing());
}

TEST_F(RecordEditingTest, SwitchingEditingOffClosesTheOpenEditor) {
  AppendRecords(2);
  Data().ChangeFocusedRow(0);
  TcxCustomGridTableItem* item = View().GetItem(1);
  Controller().SetFocusedItem(item);
  View().GetSite()->SetFocus();
  Settle();
  item->SetEditing(true);
  ASSERT_TRUE(item->IsEditing());
  View().GetOptionsData()->SetEditing(false);
  EXPECT_FALSE(item->IsEditing());
  EXPECT_EQ(Controller().GetEditingController()->GetEditingItem(), nullptr);
}

TEST_F(RecordEditingTest, TheFocusLeavesAnItemThatMayNoLongerHaveIt) {
  AppendRecords(2);
  Data().ChangeFocusedRow(0);
  TcxCustomGridTableItem* first = View().GetItem(0);
  TcxCustomGridTableItem* second = View().GetItem(1);
  Controller().SetFocusedItem(first);
  first->GetOptions()->SetFocusing(false);
  EXPECT_EQ(Controller().GetFocusedItem(), second);
  second->GetOptions()->SetFocusing(false);
  EXPECT_EQ(Controller().GetFocusedItem(), nullptr);
}

TEST_F(RecordEditingTest, TheEditButtonWithoutAFocusedItemOnlyStartsTheRecordEdit) {
  AppendRecords(2);
  Data().ChangeFocusedRow(0);
  Controller().SetFocusedItem(nullptr);
  View().ExecuteButtonAction(nbiEdit);
  EXPECT_TRUE(View().IsEditingRecord());
  EXPECT_EQ(Controller().GetEditingController()->GetEditingItem(), nullptr);
  View().ExecuteButtonAction(nbiCancel);
  EXPECT_FALSE(View().IsEditingRecord());
}

TEST_F(RecordEditingTest, HidingTheFocusedItemFocusesTheNextOne) {
  View(3);
  AppendRecords(2);
  Data().ChangeFocusedRow(0);
  Controller().SetFocusedItem(View().GetItem(1));
  View().GetItem(1)->SetVisible(false);
  EXPECT_EQ(Controller().GetFocusedItem(), View().GetItem(2));
  View().GetItem(2)->SetVisible(false);
  EXPECT_EQ(Controller().GetFocusedItem(), nullptr);
}

TEST_F(RecordEditingTest, CtrlCCopiesTheSelectedRecordsWithoutChangingTheSelection) {
  AppendRecords(3);
  View().GetItem(0)->SetCaption(L"Name");
  View().GetItem(1)->SetCaption(L"Size");
  Data().ChangeFocusedRow(1);
  View().GetSite()->SetFocus();
  Settle();
  Clipboard::SetAsText(L"");
  test::PressKey('C', {ssCtrl});
  ASSERT_TRUE(test::WaitUntil([] { return !Clipboard::GetAsText().empty(); }));
  EXPECT_EQ(Clipboard::GetAsText(), L"Name\tSize\r\nr1c0\tr1c1");
  EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
  Clipboard::SetAsText(L"");
  test::PressKey(VK_INSERT, {ssCtrl});
  ASSERT_TRUE(test::WaitUntil([] { return !Clipboard::GetAsText().empty(); }));
  EXPECT_EQ(Data().GetRecordCount(), 3);
}

}  // namespace
}  // namespace trovana::ui
