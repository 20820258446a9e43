#include <gtest/gtest.h>

#include "tests/ui/grid/records/record_view_fixture.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/summary/summary_groups.h"

namespace trovana::ui {
namespace {

using TableViewStoringTest = RecordViewTest;

TEST_F(TableViewStoringTest, CopiedRecordsAreLinesOfTextsDividedByTabs) {
  AddItem().SetCaption(L"A");
  AddItem().SetCaption(L"B");
  AppendRecord({L"a1", L"b1"});
  AppendRecord({L"a2", L"b2"});
  AppendRecord({L"a3", L"b3"});
  View().GetOptionsSelection()->SetMultiSelect(true);
  Data().ChangeRowSelection(0, true);
  Data().ChangeRowSelection(2, true);

  View().CopyToClipboard(false);
  EXPECT_EQ(Clipboard::GetAsText(), L"A\tB\r\na1\tb1\r\na3\tb3");
  View().GetOptionsBehavior()->SetCopyCaptionsToClipboard(false);
  View().CopyToClipboard(true);
  EXPECT_EQ(Clipboard::GetAsText(), L"a1\tb1\r\na2\tb2\r\na3\tb3");

  // Without items each line is empty, and only the very last line break goes.
  View().GetOptionsBehavior()->SetCopyCaptionsToClipboard(true);
  View().GetItem(0)->SetVisible(false);
  View().GetItem(1)->SetVisible(false);
  View().CopyToClipboard(false);
  EXPECT_EQ(Clipboard::GetAsText(), L"\r\n\r\n");
}

TEST_F(TableViewStoringTest, AGroupRowCopiesItsGroupText) {
  auto& kind = AddItem();
  kind.SetCaption(L"Kind");
  AddItem().SetCaption(L"File");
  AppendRecord({L"video", L"a.avi"});
  AppendRecord({L"video", L"b.avi"});
  kind.SetGroupIndex(0);
  Data().GetGroups().FullExpand();
  View().GetOptionsBehavior()->SetCopyCaptionsToClipboard(false);
  View().CopyToClipboard(true);
  EXPECT_EQ(Clipboard::GetAsText(), L"video\r\nvideo\ta.avi\r\nvideo\tb.avi");
}

TEST_F(TableViewStoringTest, AssignedItemsAreMatchedByID) {
  auto& source = *NewIn<TTestTableView>(&Form());
  Grid().AddView(&source);
  TcxCustomGridTableItem* first = source.CreateItem();
  TcxCustomGridTableItem* second = source.CreateItem();
  first->SetCaption(L"First");
  second->SetCaption(L"Second");
  second->SetIndex(0);

  auto& kept = AddItem();     // ID 0, as the source's first.
  AddItem();                  // ID 1
  auto& surplus = AddItem();  // ID 2, which the source lacks.
  const Link<TcxCustomGridTableItem> surplusLink(&surplus);
  View().Assign(&source);
  ASSERT_EQ(View().GetItemCount(), 2);
  EXPECT_FALSE(surplusLink);
  EXPECT_EQ(View().GetItem(0)->GetCaption(), L"Second");
  EXPECT_EQ(View().GetItem(1), &kept);
  EXPECT_EQ(kept.GetCaption(), L"First");
  EXPECT_EQ(View().CreateItem()->GetID(), 2);
}

TEST_F(TableViewStoringTest, RestoredPlacesAreTakenAtTheEnd) {
  auto& a = AddItem();
  auto& b = AddItem();
  auto& c = AddItem();
  View().BeforeRestoring();
  a.SetStoredPropertyValue(L"Index", 2);
  b.SetStoredPropertyValue(L"Index", 0);
  c.SetStoredPropertyValue(L"Index", 1);
  a.SetStoredPropertyValue(L"Index", 99);  // No such place: ignored.
  EXPECT_EQ(View().GetItem(0), &a);
  View().EndRestoring();
  EXPECT_EQ(View().GetItem(0), &b);
  EXPECT_EQ(View().GetItem(1), &c);
  EXPECT_EQ(View().GetItem(2), &a);
  // Outside a restore the place is taken at once.
  a.SetStoredPropertyValue(L"Index", 0);
  EXPECT_EQ(View().GetItem(0), &a);
}

// A store that makes the items as it reads them gives an item its place before the items that
// follow it exist: the place still counts once they all do.
TEST_F(TableViewStoringTest, ItemsMadeByTheStoreTakeTheirRestoredPlaces) {
  auto& a = AddItem();
  View().BeforeRestoring();
  const auto made = [this](int index) {
    auto* item = static_cast<TcxCustomGridTableItem*>(
        View().CreateStoredChild(L"", View().GetItemClass().Name()));
    item->SetStoredPropertyValue(L"Index", index);
    return item;
  };
  a.SetStoredPropertyValue(L"Index", 3);
  TcxCustomGridTableItem* b = made(2);
  TcxCustomGridTableItem* c = made(0);
  TcxCustomGridTableItem* d = made(1);
  made(7);  // No such place among five items: it stays last.
  View().EndRestoring();
  ASSERT_EQ(View().GetItemCount(), 5);
  EXPECT_EQ(View().GetItem(0), c);
  EXPECT_EQ(View().GetItem(1), d);
  EXPECT_EQ(View().GetItem(2), b);
  EXPECT_EQ(View().GetItem(3), &a);
}

TEST_F(TableViewStoringTest, TheFilterAndItsHistoryAreStoredAsHexText) {
  auto& item = AddItem();
  for (const wchar_t* text : {L"avi", L"mpg"}) AppendRecord({text});
  View().SetStoringOptions({gsoFilter});
  item.GetDataBinding()->AddFilterCondition(nullptr, okEqual, Variant(L"avi"), L"avi");
  Data().GetFilter().SetActive(true);
  View().GetFiltering()->AddFilterToMRUItems();
  std::vector<std::wstring> names;
  View().GetStoredProperties(names);
  EXPECT_EQ(names,
            (std::vector<std::wstring>{L"FilterActive", L"Filter", L"FilterMRUItem0", L"Version"}));
  Variant filter;
  View().GetStoredPropertyValue(L"Filter", filter);
  Variant history;
  View().GetStoredPropertyValue(L"FilterMRUItem0", history);
  EXPECT_EQ(filter.ToString().substr(0, 4), L"Hex:");

  auto& other = *NewIn<TTestTableView>(&Form());
  Grid().AddView(&other);
  other.CreateItem();
  auto& otherData = *As<TcxGridDataController>(other.GetDataController());
  for (const wchar_t* text : {L"avi", L"mpg"})
    otherData.SetValue(otherData.AppendRecord(), 0, text);
  other.SetStoringOptions({gsoFilter});
  other.SetStoredPropertyValue(L"Filter", filter);
  other.SetStoredPropertyValue(L"FilterActive", Variant(L"True"));
  other.SetStoredPropertyValue(L"FilterMRUItem0", history);
  TcxDataFilterCriteria& restored = other.GetDataController()->GetFilter();
  EXPECT_TRUE(restored.GetActive());
  EXPECT_EQ(restored.GetRootList()->GetCount(), 1);
  EXPECT_EQ(other.GetFiltering()->GetMRUItems()->GetCount(), 1);
  EXPECT_EQ(other.GetDataController()->GetRowCount(), 1);
}

TEST_F(TableViewStoringTest, SummaryObjectsAreMadeOnlyWhereTheirGroupExists) {
  AddItem();
  View().SetStoringOptions({gsoSummary});
  TcxDataSummaryGroups& groups = Data().GetSummary().GetSummaryGroups();
  EXPECT_NE(View().CreateStoredChild(L"SummaryGroup0", L"TcxDataSummaryGroup"), nullptr);
  EXPECT_NE(View().CreateStoredChild(L"SummaryGroup1", L"TcxDataSummaryGroup"), nullptr);
  ASSERT_EQ(groups.GetCount(), 2);
  EXPECT_EQ(View().CreateStoredChild(L"SummaryGroup5_Item0", L"TcxDataSummaryItem"), nullptr);
  EXPECT_EQ(View().CreateStoredChild(L"SummaryGroupX", L"TcxDataSummaryGroup"), nullptr);
  EXPECT_NE(View().CreateStoredChild(L"SummaryGroup1_Item0", L"TcxDataSummaryItem"), nullptr);
  EXPECT_NE(View().CreateStoredChild(L"FooterSummaryItem0", L"TcxDataSummaryItem"), nullptr);
  std::vector<TcxStoredChild> children;
  View().GetStoredChildren(children);
  std::vector<std::wstring> names;
  for (const TcxStoredChild& child : children) names.push_back(child.Name);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"", L"FooterSummaryItem0", L"SummaryGroup0",
                                              L"SummaryGroup1", L"SummaryGroup1_Item0"}));
}

}  // namespace
}  // namespace trovana::ui
