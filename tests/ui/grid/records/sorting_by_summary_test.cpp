#include <gtest/gtest.h>

#include "tests/ui/grid/records/record_view_fixture.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/summary/summary_groups.h"
#include "trovana/ui/data/summary/summary_item.h"

namespace trovana::ui {
namespace {

// Regions, their cities and what each sold; the grid groups by region, then by city.
class SortingBySummaryTest : public RecordViewTest {
 protected:
  void SetUp() override {
    RecordViewTest::SetUp();
    Region = &AddItem();
    City = &AddItem();
    Sales = &AddItem();
    Sales->GetDataBinding()->SetValueType(L"Integer");
    const struct {
      const wchar_t* Region;
      const wchar_t* City;
      int Sales;
    } records[] = {
        {L"North", L"Aa", 5}, {L"South", L"Dd", 2}, {L"North", L"Bb", 1}, {L"South", L"Ee", 4},
        {L"North", L"Cc", 3}, {L"South", L"Ff", 1}, {L"South", L"Dd", 2},
    };
    for (const auto& [region, city, sales] : records) {
      const int record = AppendRecord({region, city});
      Data().SetValue(record, Sales->GetIndex(), sales);
    }
    Region->SetGroupIndex(0);
    City->SetGroupIndex(1);
  }

  // The city groups' sales summed, and sorted by.
  TcxDataSummaryItem& SortCitiesBySales() {
    TcxDataSummaryGroup* group = Data().GetSummary().GetSummaryGroups().Add();
    group->GetLinks().Add()->SetItemLink(City);
    TcxDataSummaryItem* sum = group->GetSummaryItems().AddFor(Sales, spGroup, L"", skSum);
    sum->SetSorted(true);
    return *sum;
  }

  // The expanded rows: the group rows by their value, each data row as "."; so the row indexes of
  // the groups show too.
  std::wstring Rows() {
    Data().GetGroups().FullExpand();
    std::wstring rows;
    for (int row = 0; row < Data().GetRowCount(); ++row) {
      const TcxDataRowInfo info = Data().GetRowInfo(row);
      if (!rows.empty()) rows += L' ';
      if (info.Level == 2) {
        rows += L'.';
        continue;
      }
      const TcxCustomGridTableItem* item = info.Level == 0 ? Region : City;
      rows += Data().GetDisplayText(info.RecordIndex, item->GetIndex());
    }
    return rows;
  }

  TcxCustomGridTableItem* Region = nullptr;
  TcxCustomGridTableItem* City = nullptr;
  TcxCustomGridTableItem* Sales = nullptr;
};

TEST_F(SortingBySummaryTest, OnlyTheLevelWithASortingSummaryIsReordered) {
  EXPECT_EQ(Rows(), L"North Aa . Bb . Cc . South Dd . . Ee . Ff .");
  SortCitiesBySales();
  // Within each region the cities go by their sums; Dd and Ee tie at 4 and keep their own order.
  EXPECT_EQ(Rows(), L"North Bb . Cc . Aa . South Ff . Dd . . Ee .");

  // A change of a value sorts again.
  Data().SetValue(0, Sales->GetIndex(), 0);
  EXPECT_EQ(Rows(), L"North Aa . Bb . Cc . South Ff . Dd . . Ee .");
}

TEST_F(SortingBySummaryTest, DescendingReversesTheSumsButNotTheTieBreak) {
  SortCitiesBySales();
  City->SetSortOrder(soDescending);
  // The tie of Dd and Ee is broken by the cities' own order, which is now descending too.
  EXPECT_EQ(Rows(), L"North Aa . Cc . Bb . South Ee . Dd . . Ff .");
}

}  // namespace
}  // namespace trovana::ui
