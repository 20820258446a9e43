#include <gtest/gtest.h>

#include "tests/support/dialogs.h"
#include "tests/ui/grid/records/record_view_fixture.h"
#include "trovana/platform/controls/form.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/grid/records/data/filter_value_list.h"

namespace trovana::ui {
namespace {

class FilteringTest : public RecordViewTest {
 protected:
  void SetUp() override {
    AddItem();
    for (const wchar_t* text : {L"avi", L"mpg", L"wmv", L"mov", L"mkv"}) AppendRecord({text});
  }
  TcxCustomGridTableFiltering& Filtering() { return *View().GetFiltering(); }
  TcxGridFilterMRUItems& MRU() { return *Filtering().GetMRUItems(); }
  // Filters the first item by one value, and notes the filter as used.
  void FilterBy(const wchar_t* text) {
    TcxGridItemDataBinding& binding = *View().GetItem(0)->GetDataBinding();
    binding.AddFilterCondition(nullptr, okEqual, Variant(text), text);
    Data().GetFilter().SetActive(true);
    Filtering().AddFilterToMRUItems();
  }
};

TEST_F(FilteringTest, TheListOfUsedFiltersKeepsEachOnceAndHidesTheCurrentOne) {
  Filtering().AddFilterToMRUItems();
  EXPECT_EQ(MRU().GetCount(), 0);  // The empty filter is never noted.

  FilterBy(L"avi");
  FilterBy(L"mpg");
  FilterBy(L"avi");
  ASSERT_EQ(MRU().GetCount(), 2);
  EXPECT_NE(MRU().GetItem(0).GetCaption().find(L"avi"), std::wstring::npos);
  EXPECT_EQ(MRU().GetVisibleCount(), 1);
  EXPECT_NE(MRU().GetVisibleItem(0).GetCaption().find(L"mpg"), std::wstring::npos);
  EXPECT_TRUE(Filtering().IsMRUItemsListAvailable());

  Data().GetFilter().Clear();
  EXPECT_EQ(MRU().GetVisibleCount(), 2);
  MRU().GetVisibleItem(1).AssignTo(Data().GetFilter());
  EXPECT_TRUE(Data().GetFilter().GetActive());
  EXPECT_EQ(MRU().GetVisibleCount(), 1);
}

TEST_F(FilteringTest, TheCountLimitsTheShownFiltersAndLeavesRoomForTheCurrentOne) {
  Filtering().SetMRUItemsListCount(3);
  for (const wchar_t* text : {L"avi", L"mpg", L"wmv", L"mov", L"mkv"}) FilterBy(text);
  EXPECT_EQ(MRU().GetCount(), 4);
  EXPECT_EQ(MRU().GetVisibleCount(), 3);
  Filtering().SetMRUItemsListCount(-1);
  EXPECT_EQ(Filtering().GetMRUItemsListCount(), 0);
}

TEST_F(FilteringTest, OnlyTheFirstAndTheLastShownFilterChangeTheViewsSize) {
  FilterBy(L"avi");
  View().ForgetChanges();
  FilterBy(L"mpg");  // "avi" becomes visible: the first one.
  EXPECT_EQ(View().ChangesOf(gcsSize), 1);
  View().ForgetChanges();
  FilterBy(L"wmv");
  EXPECT_EQ(View().ChangesOf(gcsSize), 0);
}

TEST_F(FilteringTest, TheItemsValueListsAreTrimmedAtOnce) {
  TcxGridItemDataBinding& binding = *View().GetItem(0)->GetDataBinding();
  TcxGridFilterMRUValueItems& values = binding.GetFilterMRUValueItems();
  EXPECT_EQ(values.GetMaxCount(), 5);
  for (const wchar_t* text : {L"avi", L"mpg", L"wmv"}) values.AddValue(Variant(text), text);
  Filtering().SetColumnMRUItemsListCount(2);
  EXPECT_EQ(values.GetCount(), 2);
  EXPECT_EQ(values.GetItem(0).DisplayText, L"wmv");

  // A drop-down of single choices offers them, unless it asks for values alone.
  Filtering().GetColumnPopup()->SetMultiSelect(false);
  const Owned<TcxGridFilterValueList> list = View().GetViewData()->CreateFilterValueList();
  binding.GetFilterValues(*list, false);
  EXPECT_NE(list->FindItemOfKind(vkTop), -1);
  binding.GetFilterValues(*list, true);
  EXPECT_EQ(list->FindItemOfKind(vkTop), -1);
  EXPECT_EQ(list->GetCount(), 5);
}

TEST_F(FilteringTest, ADialogHandlerThatIsDoneKeepsTheDialogsAway) {
  int dialogs = 0;
  int customizations = 0;
  View().OnFilterDialogShow = [&](TcxCustomGridTableView*, TcxCustomGridTableItem*, bool& done) {
    ++dialogs;
    done = true;
  };
  View().OnFilterCustomization = [&](TcxCustomGridTableView*, bool&) { ++customizations; };
  Filtering().ShowFilterDialog();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(customizations, 0);
  View().OnFilterDialogShow = nullptr;
  // Without an item, and with a customization handler that is not done, the builder opens.
  std::wstring caption;
  test::ModalFormAnswer builder([&](TCustomForm& form) {
    caption = form.GetCaption();
    form.SetModalResult(mrCancel);
  });
  Filtering().ShowFilterDialog();
  EXPECT_EQ(customizations, 1);
  EXPECT_EQ(caption, L"Filter builder - [untitled.flt]");
}

}  // namespace
}  // namespace trovana::ui
