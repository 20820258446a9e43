#include "trovana/ui/grid/view/changes/record_changes.h"

#include "tests/ui/grid/records/layout_fixture.h"
#include "trovana/ui/editors/edit/properties/default_values_provider.h"
#include "trovana/ui/editors/text/text_view_info.h"
#include "trovana/ui/grid/control/details_site.h"
#include "trovana/ui/grid/control/details_site_tabs.h"
#include "trovana/ui/grid/control/grid_handlers.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/control/level_options.h"
#include "trovana/ui/grid/control/level_tab_control.h"
#include "trovana/ui/grid/records/data/record.h"
#include "trovana/ui/grid/records/data/table_view_data.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"

namespace trovana::ui {
namespace {

class RecordChangesTest : public RecordLayoutTest {
 protected:
  void CountLayouts() {
    Grid().OnLayoutChanged = [this](TcxCustomGrid*, TcxCustomGridView*) { ++Layouts; };
  }

  int Layouts = 0;
};

TEST_F(RecordChangesTest, ManyCellWritesUnderTheLockCostOneLayout) {
  AppendRecords(30);
  Settle();
  CountLayouts();
  View().BeginUpdate();
  for (int write = 0; write < 1000; ++write) {
    Data().SetValue(write % 30, write % 2, Variant(L"w" + std::to_wstring(write)));
  }
  EXPECT_EQ(Layouts, 0);
  View().EndUpdate();
  Settle();
  EXPECT_EQ(Layouts, 1);
  EXPECT_EQ(Data().GetDisplayText(29, 1), L"w989");
}

TEST_F(RecordChangesTest, ANewRowIsThereAtOnceUnderTheGridsLock) {
  AppendRecords(3);
  Settle();
  Grid().LockChanges();
  Data().AppendRecord();
  EXPECT_EQ(View().GetViewData()->GetRecordCount(), 4) << "a data change does not wait";
  Grid().UnlockChanges();
  Settle();
  EXPECT_EQ(View().GetViewData()->GetRecordCount(), 4);
}

TEST_F(RecordChangesTest, AWaitingChangeOfARecordThatWentIsDropped) {
  AppendRecords(5);
  Settle();
  Link<TcxCustomGridRecord> record(Row(2).GetGridRecord());
  Grid().LockChanges();
  record->Invalidate(View().GetItem(1));
  record->Invalidate();
  Data().AppendRecord();
  EXPECT_FALSE(record) << "the new row rebuilt the records";
  Grid().UnlockChanges();
  Settle();
  EXPECT_EQ(View().GetViewData()->GetRecordCount(), 6);
}

TEST_F(RecordChangesTest, RecordChangesCompareWhatTheyName) {
  AppendRecords(2);
  Settle();
  TcxCustomGridRecord* first = Row(0).GetGridRecord();
  TcxCustomGridRecord* second = Row(1).GetGridRecord();
  TcxCustomGridTableItem* item = View().GetItem(0);
  const TcxGridRecordChange change(&View(), item, 0, first);
  EXPECT_TRUE(change.IsSameChange(TcxGridRecordChange(&View(), item, 0, first)));
  EXPECT_FALSE(change.IsSameChange(TcxGridRecordChange(&View(), nullptr, 0, first)));
  EXPECT_FALSE(change.IsSameChange(TcxGridRecordChange(&View(), item, 1, second)));
  EXPECT_TRUE(change.IsCoveredBy(TcxGridLayoutChange(&View())));
  EXPECT_TRUE(change.IsCoveredBy(TcxGridDataChange(&View())));
  EXPECT_TRUE(change.IsCoveredBy(TcxGridSizeChange(&View(), false, false)));
  EXPECT_FALSE(change.IsCoveredBy(TcxGridLayoutChange(nullptr))) << "a view-less change does not";
}

TEST_F(RecordChangesTest, ARecordChangeRecalculatesItsRecordOnlyForAShownItem) {
  View(3).GetItem(2)->SetVisible(false);
  AppendRecords(3);
  std::wstring mark;
  View().GetItem(0)->OnGetDataText = [&mark](TcxCustomGridTableItem*, int, std::wstring& text) {
    text += mark;
  };
  Settle();
  const auto shownText = [this] {
    return As<TcxCustomTextEditViewInfo>(Row(1).GetCell(0)->GetEditViewInfo())->DisplayText;
  };
  ASSERT_EQ(shownText(), L"r1c0");
  // The texts change without the data telling anyone, so only a recalculation shows them.
  mark = L"!";
  TcxCustomGridRecord* record = Row(1).GetGridRecord();
  TcxGridRecordChange(&View(), View().GetItem(2), 1, record).Execute(&Grid());
  EXPECT_EQ(shownText(), L"r1c0") << "the item is hidden";
  TcxGridRecordChange(&View(), View().GetItem(1), 1, record).Execute(&Grid());
  EXPECT_EQ(shownText(), L"r1c0!");
}

TEST_F(RecordChangesTest, FocusingARowBringsItIntoSightAndTellsTheHandlers) {
  AppendRecords(100);
  Settle();
  std::vector<int> told;
  View().OnFocusedRecordChanged = [&](TcxCustomGridTableView*, TcxCustomGridRecord*,
                                      TcxCustomGridRecord* record,
                                      bool) { told.push_back(record ? record->GetIndex() : -1); };
  View().BeginUpdate();
  Data().ChangeFocusedRow(80);
  View().EndUpdate();
  Settle();
  EXPECT_EQ(told, std::vector<int>{80});
  const int top = View().GetController()->GetTopRecordIndex();
  EXPECT_LE(top, 80);
  EXPECT_GT(top + ViewInfo().GetVisibleRecordCount(), 80);
}

TEST_F(RecordChangesTest, ALevelGetsItsTabWhenItsViewGetsData) {
  Grid().GetRootLevelOptions()->SetDetailTabsPosition(dtpTop);
  Grid().GetRootLevelOptions()->SetTabsForEmptyDetails(false);
  View();
  auto* other = NewIn<TLayoutView>(&Form());
  Grid().AddView(other);
  auto* level = NewIn<TcxGridLevel>(&Form());
  Grid().GetRootLevel()->AddChild(level);
  level->SetGridView(other);
  other->CreateItem()->SetVisible(true);
  Settle();
  const auto tabCount = [&] {
    TcxCustomGridDetailsSiteTabsViewInfo* tabs =
        Grid().GetViewInfo()->GetTopSite()->GetTabsViewInfo();
    return tabs ? tabs->GetTabControl()->GetTabs()->GetCount() : -1;
  };
  EXPECT_EQ(tabCount(), 1) << "only the active level's, though it has no data either";

  other->GetDataController()->AppendRecord();
  Settle();
  EXPECT_EQ(tabCount(), 2);
}

TEST_F(RecordChangesTest, AnItemsTextComesFromElsewhereWhenKeptOrSupplied) {
  TcxCustomGridTableItem& item = *View().GetItem(0);
  const IcxEditDefaultValuesProvider& provider = *item.GetDataBinding()->GetDefaultValuesProvider();
  EXPECT_FALSE(provider.IsDisplayFormatDefined(true));
  EXPECT_FALSE(provider.IsDisplayFormatDefined(false));
  Data().SetItemKeepsText(0, true);
  EXPECT_TRUE(provider.IsDisplayFormatDefined(false));
  Data().SetItemKeepsText(0, false);
  item.OnGetDataText = [](TcxCustomGridTableItem*, int, std::wstring&) {};
  EXPECT_TRUE(provider.IsDisplayFormatDefined(true));
}

}  // namespace
}  // namespace trovana::ui
