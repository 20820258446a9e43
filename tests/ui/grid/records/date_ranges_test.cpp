#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "tests/ui/grid/records/date_column_fixture.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/grid/records/data/date_ranges.h"
#include "trovana/ui/grid/records/data/table_view_data.h"
#include "trovana/ui/grid/records/options/date_time_handling.h"

namespace trovana::ui {
namespace {

class DateRangesTest : public DateColumnTest {
 protected:
  std::wstring GroupText(const TcxCustomGridTableItem& item, int recordIndex) {
    return View().GetViewData()->GetDateRangeDisplayText(recordIndex, item.GetIndex(),
                                                         TcxGridDataOperation::kGrouping);
  }
};

TEST_F(DateRangesTest, RelativeGroupingNamesThePeriodAroundToday) {
  const TDateTime longAgo = EncodeDate(2020, 5, 5);
  const struct {
    TDateTime Date;
    const wchar_t* Text;
  } cases[] = {
      {kToday - 1 + EncodeTime(23, 0), L"Yesterday"},
      {kToday, L"Today"},
      {kToday + 1, L"Tomorrow"},
      {kToday + 2, L"This week"},
      {kToday - 7, L"Last week"},
      {kToday + 7, L"Next week"},
      {EncodeDate(2026, 12, 1), L"This month"},
      {EncodeDate(2026, 11, 3), L"Last month"},
      {EncodeDate(2027, 1, 27), L"Next month"},
      {EncodeDate(2026, 3, 3), L"This year"},
      {EncodeDate(2025, 6, 30), L"Last year"},
      {EncodeDate(2027, 6, 1), L"Next year"},
  };
  std::vector<TDateTime> dates;
  for (const auto& [date, text] : cases) dates.push_back(date);
  dates.push_back(longAgo);
  auto& item = DateItem(dates);
  item.SetDateTimeGrouping(dtgRelativeToToday);
  for (int i = 0; i < CountOf(cases); ++i) {
    EXPECT_EQ(GroupText(item, i), cases[i].Text) << i;
  }
  // A date outside every period is shown as a date by the column's editor.
  EXPECT_EQ(GroupText(item, CountOf(cases)),
            item.GetProperties()->GetDisplayText(Variant::Date(longAgo)));

  // Grouped, each period is one group, and the two dates of this week other than the three days
  // around today share theirs.
  Data().SetValue(Data().AppendRecord(), item.GetIndex(), Variant::Date(kToday + 2));
  item.SetGroupIndex(0);
  EXPECT_EQ(View().GetViewData()->GetRecordCount(), CountOf(cases) + 1);
}

TEST_F(DateRangesTest, RecordsOfAPeriodFollowTheirDatesUnlessGroupedBelowIt) {
  auto& date = DateItem({EncodeDate(2026, 1, 20), EncodeDate(2026, 2, 1), EncodeDate(2026, 1, 5)});
  auto& text = AddItem();
  for (const auto& [record, value] : {std::pair{0, L"a"}, {1, L"a"}, {2, L"b"}}) {
    Data().SetValue(record, text.GetIndex(), Variant(value));
  }
  date.SetDateTimeGrouping(dtgByMonth);
  const auto order = [this] {
    Data().GetGroups().FullExpand();
    std::vector<int> records{0, 1, 2};
    std::ranges::sort(
        records, {}, [this](int record) { return Data().GetRowIndexByRecordIndex(record, false); });
    return records;
  };
  date.SetGroupIndex(0);
  EXPECT_EQ(order(), (std::vector<int>{2, 0, 1})) << "by date within the month";
  text.SetGroupIndex(1);
  EXPECT_EQ(order(), (std::vector<int>{0, 2, 1})) << "by month, then by the text";
}

TEST_F(DateRangesTest, TheFirstOfTheWeekIsYesterdayWhenItIsYesterday) {
  const TDateTime weekStart = StartDateOfWeek(kToday);
  SetFixedNow(weekStart + 1);
  auto& item = DateItem({weekStart, weekStart + 2});
  item.SetDateTimeGrouping(dtgRelativeToToday);
  EXPECT_EQ(GroupText(item, 0), L"Yesterday");
  EXPECT_EQ(GroupText(item, 1), L"Tomorrow");
}

TEST_F(DateRangesTest, TodayStaysWhatItWasAtTheLastSetup) {
  auto& item = DateItem({kToday});
  item.SetDateTimeGrouping(dtgRelativeToToday);
  SetFixedNow(kToday + 1);
  EXPECT_EQ(GroupText(item, 0), L"Today");
  item.InitGroupingDateRanges();
  EXPECT_EQ(GroupText(item, 0), L"Yesterday");
}

TEST_F(DateRangesTest, GroupingByHourJoinsTheSameHourOfDifferentDays) {
  View().GetDateTimeHandling()->SetHourFormat(L"hh:nn");
  auto& item = DateItem({EncodeDate(2026, 3, 1) + EncodeTime(14, 5),
                         EncodeDate(2026, 3, 9) + EncodeTime(14, 50),
                         EncodeDate(2026, 3, 1) + EncodeTime(9, 0)});
  item.SetDateTimeGrouping(dtgByHour);
  EXPECT_EQ(GroupText(item, 0), L"14:00");
  EXPECT_EQ(GroupText(item, 1), L"14:00");
  item.SetGroupIndex(0);
  TcxCustomGridTableViewData& data = *View().GetViewData();
  ASSERT_EQ(data.GetRecordCount(), 2);
  // By time of day: nine o'clock first, though its day is the earlier one of the 14:00 group.
  EXPECT_EQ(GroupText(item, data.RecordAt(0)->GetRecordIndex()), L"09:00");
  EXPECT_EQ(GroupText(item, data.RecordAt(1)->GetRecordIndex()), L"14:00");
}

TEST_F(DateRangesTest, FormatsComeFromTheViewOrElseTheLocaleOrElseTheEditor) {
  auto& item = DateItem({EncodeDate(2026, 3, 15)});
  TcxCustomGridTableDateTimeHandling& handling = *View().GetDateTimeHandling();
  const struct {
    TcxGridDateTimeGrouping Grouping;
    const wchar_t* MonthFormat;
    const wchar_t* Text;
  } cases[] = {
      {dtgByMonth, L"", L"March 2026"},
      {dtgByMonth, L"yyyy-mm", L"2026-03"},
      {dtgByYear, L"", L"2026"},
  };
  for (const auto& [grouping, monthFormat, text] : cases) {
    handling.SetMonthFormat(monthFormat);
    item.SetDateTimeGrouping(grouping);
    EXPECT_EQ(GroupText(item, 0), text) << text;
  }
  // Without a day format the range has no text, and the editor words the date.
  handling.SetUseLongDateFormat(false);
  item.SetDateTimeGrouping(dtgByDate);
  EXPECT_EQ(GroupText(item, 0),
            item.GetProperties()->GetDisplayText(Variant::Date(EncodeDate(2026, 3, 15))));
  handling.SetDateFormat(L"d mmm");
  EXPECT_EQ(GroupText(item, 0), L"15 Mar");
}

TEST_F(DateRangesTest, PeriodsFilterFromTheirFirstMomentToTheirLast) {
  auto& item = DateItem({});
  View().GetDateTimeHandling()->SetFilters({dtfYears, dtfMonths});
  item.InitFilteringDateRanges();
  const TcxGridDateRanges& ranges = item.GetFilteringDateRanges();
  ASSERT_EQ(ranges.GetCount(), 2);
  const TDateTime march15 = EncodeDate(2026, 3, 15) + EncodeTime(8, 0);
  const TDateTime lastMoment = EncodeTime(23, 59, 59, 999);
  const struct {
    int Range;
    bool IgnoreTime;
    TDateTime First;
    TDateTime Last;
  } cases[] = {
      {0, false, EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31) + lastMoment},
      {0, true, EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31)},
      {1, false, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31) + lastMoment},
      {1, true, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31)},
  };
  for (const auto& [range, ignoreTime, first, last] : cases) {
    const Variant bounds = ranges.GetItem(range)->GetFilterValue(march15, ignoreTime);
    ASSERT_TRUE(bounds.IsArray());
    ASSERT_EQ(bounds.Count(), 2);
    EXPECT_NEAR(bounds[bounds.LowBound()].ToDateTime(), first, 1e-9) << range << ignoreTime;
    EXPECT_NEAR(bounds[bounds.HighBound()].ToDateTime(), last, 1e-9) << range << ignoreTime;
  }
}

TEST_F(DateRangesTest, ExactGroupingLeavesTheRangesEmpty) {
  auto& item = DateItem({kToday});
  for (const auto grouping : {dtgByDateAndTime, dtgDefault}) {
    item.SetDateTimeGrouping(grouping);
    EXPECT_TRUE(item.GetGroupingDateRanges().HasNoRanges());
    EXPECT_FALSE(item.UsesGroupingDateRanges(false));
  }
  // The view's grouping is what an item of its own default follows.
  View().GetDateTimeHandling()->SetGrouping(dtgByYear);
  EXPECT_TRUE(item.UsesGroupingDateRanges(false));
}

}  // namespace
}  // namespace trovana::ui
