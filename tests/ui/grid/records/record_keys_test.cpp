#include <gtest/gtest.h>

#include "tests/ui/grid/records/layout_fixture.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

using RecordKeysTest = RecordLayoutTest;

TEST_F(RecordKeysTest, EnterOpensTheFocusedItemsEditorAndTakesTheKey) {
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

}  // namespace
}  // namespace trovana::ui
