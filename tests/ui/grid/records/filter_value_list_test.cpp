#include <gtest/gtest.h>

#include <functional>

#include "tests/ui/grid/records/date_column_fixture.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/grid/records/data/filter_value_list.h"
#include "trovana/ui/grid/records/data/table_view_data.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/records/options/date_time_handling.h"
#include "trovana/ui/grid/records/options/filtering.h"

namespace trovana::ui {
namespace {

class FilterValueListTest : public DateColumnTest {
 protected:
  // The column, and a record without a date.
  TcxCustomGridTableItem& DateItemWithBlank(const std::vector<TDateTime>& dates) {
    TcxCustomGridTableItem& item = DateItem(dates);
    Data().AppendRecord();
    return item;
  }

  TcxGridFilterValueList& Fill(TcxCustomGridTableItem& item) {
    FValues = View().GetViewData()->CreateFilterValueList();
    item.GetDataBinding()->GetFilterValues(*FValues, false);
    return *FValues;
  }

  // The entries as "kind:text", values as their kind alone.
  static std::vector<std::wstring> Entries(const TcxGridFilterValueList& values) {
    std::vector<std::wstring> entries;
    for (int i = 0; i < values.GetCount(); ++i) {
      const TcxFilterValueItem& entry = values.GetItem(i);
      std::wstring line = std::to_wstring(Ord(entry.ItemKind));
      if (entry.ItemKind != vkValue) line += L":" + entry.ItemText;
      entries.push_back(line);
    }
    return entries;
  }

  static int IndexOfText(const TcxGridFilterValueList& values, const std::wstring& text) {
    for (int i = 0; i < values.GetCount(); ++i) {
      if (values.GetItem(i).ItemText == text) return i;
    }
    return -1;
  }

  TcxDataFilterCriteria& Filter() { return Data().GetFilter(); }
  const TcxFilterCriteriaItem* OnlyCondition() {
    TcxFilterCriteriaItemList* root = Filter().GetRootList();
    return root->GetCount() == 1 ? dynamic_cast<TcxFilterCriteriaItem*>(root->GetItem(0)) : nullptr;
  }

 private:
  Owned<TcxGridFilterValueList> FValues;
};

TEST_F(FilterValueListTest, ADateColumnOffersRelativeDaysThenMonthsBeforeItsDates) {
  View().GetDateTimeHandling()->SetFilters({dtfRelativeDays, dtfMonths});
  auto& item =
      DateItemWithBlank({EncodeDate(2026, 4, 2), EncodeDate(2026, 3, 20), EncodeDate(2026, 3, 3)});
  const std::vector<std::wstring> expected = {L"0:(All)",
                                              L"1:(Custom...)",
                                              L"2:(Blanks)",
                                              L"3:(NonBlanks)",
                                              L"8:Yesterday",
                                              L"8:Today",
                                              L"8:Tomorrow",
                                              L"7:",
                                              L"8:March 2026",
                                              L"8:April 2026",
                                              L"5",
                                              L"5",
                                              L"5"};
  EXPECT_EQ(Entries(Fill(item)), expected);

  // Years come before months; periods and days together follow the flags' order.
  View().GetDateTimeHandling()->SetFilters({dtfYears, dtfMonths, dtfPastFuture});
  const std::vector<std::wstring> both = {
      L"0:(All)", L"1:(Custom...)", L"2:(Blanks)",   L"3:(NonBlanks)", L"8:Past", L"8:Future",
      L"7:",      L"8:2026",        L"8:March 2026", L"8:April 2026",  L"5",      L"5",
      L"5"};
  EXPECT_EQ(Entries(Fill(item)), both);
}

TEST_F(FilterValueListTest, ATextColumnHasNoDateEntries) {
  View().GetDateTimeHandling()->SetFilters({dtfRelativeDays, dtfMonths});
  auto& item = AddItem();
  AppendRecord({L"2026-03-03"});
  Data().AppendRecord();
  const std::vector<std::wstring> expected = {L"0:(All)", L"1:(Custom...)", L"2:(Blanks)",
                                              L"3:(NonBlanks)", L"5"};
  EXPECT_EQ(Entries(Fill(item)), expected);
}

TEST_F(FilterValueListTest, ARelativeDayFiltersByItsOperatorAndIsChosenAgainOnReopening) {
  View().GetDateTimeHandling()->SetFilters({dtfRelativeDays});
  auto& item = DateItemWithBlank({kToday, kToday - 1});
  TcxGridFilterValueList& values = Fill(item);
  values.ApplyFilterValue(&item, IndexOfText(values, L"Today"), false);
  const TcxFilterCriteriaItem* condition = OnlyCondition();
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->GetTestKind(), okToday);
  EXPECT_TRUE(condition->GetOperand().IsNull());
  EXPECT_TRUE(Filter().GetActive());
  EXPECT_EQ(View().GetViewData()->GetRecordCount(), 1);

  TcxGridFilterValueList& reopened = Fill(item);
  EXPECT_EQ(item.GetDataBinding()->GetFilterValueIndexes(reopened),
            std::vector<int>{IndexOfText(reopened, L"Today")});
}

TEST_F(FilterValueListTest, AMonthFiltersBetweenItsFirstAndLastMoment) {
  View().GetDateTimeHandling()->SetFilters({dtfMonths});
  auto& item = DateItemWithBlank({EncodeDate(2026, 3, 20) + EncodeTime(23, 0),
                                  EncodeDate(2026, 3, 31), EncodeDate(2026, 4, 1)});
  TcxGridFilterValueList& values = Fill(item);
  values.ApplyFilterValue(&item, IndexOfText(values, L"March 2026"), false);
  const TcxFilterCriteriaItem* condition = OnlyCondition();
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->GetTestKind(), okBetween);
  const TcxCustomEditProperties& properties = *item.GetProperties();
  EXPECT_EQ(condition->GetDisplayValue(),
            properties.GetDisplayText(Variant::Date(EncodeDate(2026, 3, 1))) + L";" +
                properties.GetDisplayText(
                    Variant::Date(EncodeDate(2026, 3, 31) + EncodeTime(23, 59, 59, 999))));
  // Both March dates, the late evening of the last day too; not April's.
  EXPECT_EQ(View().GetViewData()->GetRecordCount(), 2);

  TcxGridFilterValueList& reopened = Fill(item);
  EXPECT_EQ(item.GetDataBinding()->GetFilterValueIndexes(reopened),
            std::vector<int>{IndexOfText(reopened, L"March 2026")});
}

TEST_F(FilterValueListTest, AValueChosenAgainMovesToTheFrontOfTheRecentOnes) {
  auto& item = AddItem();
  for (const wchar_t* text : {L"avi", L"mkv", L"mpg"}) AppendRecord({text});
  TcxGridFilterMRUValueItems& recent = item.GetDataBinding()->GetFilterMRUValueItems();
  for (const wchar_t* text : {L"avi", L"mkv", L"avi"}) {
    TcxGridFilterValueList& values = Fill(item);
    values.ApplyFilterValue(&item, IndexOfText(values, text), true);
  }
  ASSERT_EQ(recent.GetCount(), 2);
  EXPECT_EQ(recent.GetItem(0).DisplayText, L"avi");
  EXPECT_EQ(recent.GetItem(1).DisplayText, L"mkv");

  // They head the next list, with a separator below them, where the popup chooses one value.
  View().GetFiltering()->GetColumnPopup()->SetMultiSelect(false);
  const std::vector<std::wstring> expected = {L"6:avi",         L"6:mkv", L"7:", L"0:(All)",
                                              L"1:(Custom...)", L"5",     L"5",  L"5"};
  EXPECT_EQ(Entries(Fill(item)), expected);
}

TEST_F(FilterValueListTest, AllRemovesTheColumnsConditionsAndLeavesTheFilterAsItWas) {
  auto& item = AddItem();
  for (const wchar_t* text : {L"avi", L"mkv"}) AppendRecord({text});
  TcxGridFilterValueList& values = Fill(item);
  values.ApplyFilterValue(&item, IndexOfText(values, L"mkv"), false);
  ASSERT_TRUE(Filter().GetActive());
  Filter().SetActive(false);
  values.ApplyFilterValue(&item, IndexOfText(values, L"(All)"), false);
  EXPECT_FALSE(item.IsFiltered());
  EXPECT_FALSE(Filter().GetActive());

  // A blank entry filters for Null, under the criteria's own word for it.
  Data().AppendRecord();
  TcxGridFilterValueList& withBlanks = Fill(item);
  withBlanks.ApplyFilterValue(&item, IndexOfText(withBlanks, L"(Blanks)"), false);
  const TcxFilterCriteriaItem* condition = OnlyCondition();
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->GetTestKind(), okEqual);
  EXPECT_TRUE(condition->GetOperand().IsNull());
  EXPECT_EQ(condition->GetDisplayValue(), L"blank");
  EXPECT_TRUE(Filter().GetActive());
}

TEST_F(FilterValueListTest, AHandlerMayFreeTheGridWhileTheListIsFilledOrApplied) {
  // Each case raises handlers that count themselves and free the grid, on a grid of its own.
  using TFreeing = std::function<void()>;
  const struct {
    const char* Name;
    std::function<void(TcxCustomGridTableItem&, TcxGridFilterValueList&, TFreeing)> Run;
  } cases[] = {
      {"the criteria's list handler",
       [](TcxCustomGridTableItem& item, TcxGridFilterValueList& values, TFreeing freeing) {
         item.GetGridView()->GetDataController()->GetFilter().OnGetValueList =
             [freeing](TcxFilterCriteria*, int, TcxDataFilterValueList*) { freeing(); };
         item.GetDataBinding()->GetFilterValues(values, false);
       }},
      {"the item's list handler",
       [](TcxCustomGridTableItem& item, TcxGridFilterValueList& values, TFreeing freeing) {
         item.OnGetFilterValues = [freeing](TcxCustomGridTableItem*, TcxDataFilterValueList*) {
           freeing();
         };
         item.GetDataBinding()->GetFilterValues(values, false);
       }},
      {"a text of the list",
       [](TcxCustomGridTableItem& item, TcxGridFilterValueList& values, TFreeing freeing) {
         item.OnGetFilterDisplayText = [freeing](TcxCustomGridTableItem*, const Variant&,
                                                 std::wstring&) { freeing(); };
         item.GetDataBinding()->GetFilterStrings(values);
       }},
      {"the text of a chosen value",
       [](TcxCustomGridTableItem& item, TcxGridFilterValueList& values, TFreeing freeing) {
         item.GetDataBinding()->GetFilterValues(values, false);
         item.OnGetFilterDisplayText = [freeing](TcxCustomGridTableItem*, const Variant&,
                                                 std::wstring&) { freeing(); };
         values.ApplyFilterValue(&item, IndexOfText(values, L"avi"), true);
       }},
      {"the first of two chosen entries of the application",
       [](TcxCustomGridTableItem& item, TcxGridFilterValueList& values, TFreeing freeing) {
         item.OnGetFilterValues = [](TcxCustomGridTableItem*, TcxDataFilterValueList* list) {
           list->AddValueItem(vkUser, 1, false, L"first");
           list->AddValueItem(vkUser, 2, false, L"second");
         };
         item.GetDataBinding()->GetFilterValues(values, false);
         item.OnUserFiltering = [freeing](TcxCustomGridTableItem*, const Variant&,
                                          const std::wstring&) { freeing(); };
         item.GetDataBinding()->ApplyFilterValueIndexes(
             values, {IndexOfText(values, L"first"), IndexOfText(values, L"second")});
       }},
  };
  for (const auto& [name, run] : cases) {
    auto& grid = Add<TcxGrid>({10, 10, 300, 200});
    auto* view = NewIn<TTestTableView>(&Form());
    grid.AddView(view);
    TcxCustomGridTableItem& item = *view->CreateItem();
    view->GetDataController()->SetValue(view->GetDataController()->AppendRecord(), 0, L"avi");
    const Owned<TcxGridFilterValueList> values = view->GetViewData()->CreateFilterValueList();
    int handled = 0;
    run(item, *values, [&handled, &grid] {
      ++handled;
      grid.Free();
    });
    EXPECT_EQ(handled, 1) << name;
  }
}

}  // namespace
}  // namespace trovana::ui
