#include <gtest/gtest.h>

#include <set>

#include "tests/ui/grid/records/layout_fixture.h"
#include "trovana/ui/grid/view/hit_tests/record_hit_tests.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

// The row index that each laid-out place shows.
std::vector<int> ShownRecords(TcxCustomGridRecordsViewInfo& rows) {
  std::vector<int> shown;
  for (int position = 0; position < rows.GetCount(); ++position) {
    TcxCustomGridRecordViewInfo* row = rows.GetItem(position);
    shown.push_back(row ? row->GetGridRecord()->GetIndex() : -1);
  }
  return shown;
}

TEST_F(RecordLayoutTest, RowsFillTheSiteOneUnderTheOther) {
  AppendRecords(50);
  Settle();
  TcxCustomGridRecordsViewInfo& rows = Rows();
  ASSERT_GT(rows.GetCount(), 3);
  const int height = Row(0).Bounds.Height();
  EXPECT_GT(height, 0);
  for (int position = 1; position < rows.GetCount(); ++position) {
    EXPECT_EQ(Row(position).Bounds.Top, Row(position - 1).Bounds.Bottom) << position;
    EXPECT_EQ(Row(position).GetCell(1)->Bounds.Left, Row(position).GetCell(0)->Bounds.Right);
  }
  // The last row may be cut by the bottom edge; no row starts below it.
  EXPECT_LT(Row(rows.GetCount() - 1).Bounds.Top, rows.GetBounds().Bottom);
  EXPECT_GE(Row(rows.GetCount() - 1).Bounds.Bottom, rows.GetBounds().Bottom);
  EXPECT_EQ(ViewInfo().GetVisibleRecordCount(), rows.GetCount() - 1)
      << "the cut row is not counted";
  EXPECT_EQ(ShownRecords(rows).front(), 0);
}

TEST_F(RecordLayoutTest, HitTestsNameTheCellOrTheRecord) {
  AppendRecords(10);
  Settle();
  TLayoutRowViewInfo& row = Row(2);
  const TRect cell = row.GetCell(1)->Bounds;
  TcxCustomGridHitTest* hitTest = ViewInfo().GetHitTest(cell.Left + 3, cell.Top + 3);
  ASSERT_EQ(hitTest->GetHitTestCode(), htCell);
  auto* cellHitTest = static_cast<TcxGridRecordCellHitTest*>(hitTest);
  EXPECT_EQ(cellHitTest->GetGridRecord(), row.GetGridRecord());
  EXPECT_EQ(cellHitTest->Item.get(), View().GetVisibleItem(1));

  // Right of the last column the row is still there, without a cell.
  hitTest = ViewInfo().GetHitTest(cell.Right + 10, cell.Top + 3);
  ASSERT_EQ(hitTest->GetHitTestCode(), htRecord);
  EXPECT_EQ(static_cast<TcxGridRecordHitTest*>(hitTest)->GetGridRecord(), row.GetGridRecord());

  // Below the last record there is none.
  const TRect below(0, Row(9).Bounds.Bottom + 2, 1, 1);
  EXPECT_EQ(ViewInfo().GetHitTest(5, below.Top)->GetHitTestCode(), htNone);
}

TEST_F(RecordLayoutTest, ScrollingByARowKeepsTheOtherRowsAndMeasuresOnlyTheNewOne) {
  AppendRecords(100);
  Settle();
  TcxCustomGridRecordsViewInfo& rows = Rows();
  const int count = rows.GetCount();
  std::vector<TcxCustomGridRecordViewInfo*> before;
  for (int position = 0; position < count; ++position) before.push_back(rows.GetItem(position));
  const int top = Row(0).Bounds.Top;
  const int height = Row(0).Bounds.Height();
  TLayoutRowViewInfo::Created = 0;
  TLayoutRowViewInfo::Measured = 0;

  Controller().SetTopRecordIndex(1);
  ASSERT_EQ(&Rows(), &rows) << "the layout was made anew instead of scrolled";
  EXPECT_EQ(TLayoutRowViewInfo::Created, 1);
  EXPECT_EQ(TLayoutRowViewInfo::Measured, 1);
  ASSERT_EQ(rows.GetCount(), count);
  for (int position = 0; position + 1 < count; ++position) {
    EXPECT_EQ(rows.GetItem(position), before[position + 1]) << position;
    EXPECT_EQ(rows.GetItem(position)->Bounds.Top, top + position * height) << position;
  }
  std::vector<int> expected;
  for (int position = 0; position < count; ++position) expected.push_back(1 + position);
  EXPECT_EQ(ShownRecords(rows), expected);

  // Back up by one: the first row is made again, the others move down.
  TLayoutRowViewInfo::Created = 0;
  TLayoutRowViewInfo::Measured = 0;
  Controller().SetTopRecordIndex(0);
  EXPECT_EQ(TLayoutRowViewInfo::Created, 1);
  EXPECT_EQ(TLayoutRowViewInfo::Measured, 0) << "its height was kept in the cache";
  EXPECT_EQ(rows.GetItem(1), before[1]);
  EXPECT_EQ(rows.GetItem(1)->Bounds.Top, top + height);
}

TEST_F(RecordLayoutTest, ScrollingNearTheEndKeepsEachRowOnItsRecord) {
  AppendRecords(100);
  Settle();
  const int count = Rows().GetCount();
  // So many records that the last places of the list go when the view scrolls to its end.
  const int last = 100 - count + 1;
  Controller().SetTopRecordIndex(last - 2);
  Settle();
  Controller().SetTopRecordIndex(last);
  std::vector<int> shown = ShownRecords(Rows());
  for (int position = 0; position < CountOf(shown); ++position) {
    EXPECT_EQ(shown[position], last + position) << position;
  }
  EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), shown.size());
  EXPECT_EQ(shown.back(), 99);
}

TEST_F(RecordLayoutTest, ScrollingByMoreThanIsShownLaysOutAnew) {
  AppendRecords(100);
  Settle();
  TcxCustomGridRecordsViewInfo* rows = &Rows();
  EXPECT_FALSE(rows->CanOffset(rows->GetCount()));
  EXPECT_TRUE(rows->CanOffset(rows->GetCount() - 1));
  Controller().SetTopRecordIndex(40);
  Settle();
  EXPECT_EQ(ShownRecords(Rows()).front(), 40);
}

TEST_F(RecordLayoutTest, ScrollingToTheEndShowsTheLastRecordAtTheBottom) {
  View();
  Settle();
  Controller().SetTopRecordIndexClamped(3);
  EXPECT_EQ(Controller().GetTopRecordIndex(), -1) << "an empty view has no top record";
  AppendRecords(5);
  Settle();
  EXPECT_EQ(Controller().GetTopRecordIndex(), 0);
  EXPECT_EQ(ShownRecords(Rows()).front(), 0);
  Settle();
  Controller().SetTopRecordIndexClamped(3);
  EXPECT_EQ(Controller().GetTopRecordIndex(), 0) << "records that all fit never scroll";

  AppendRecords(95);
  Settle();
  Controller().SetTopRecordIndexClamped(1000);
  Settle();
  const int top = Controller().GetTopRecordIndex();
  EXPECT_GT(top, 80);
  std::vector<int> shown = ShownRecords(Rows());
  EXPECT_EQ(shown.back(), 99);
  EXPECT_LE(Row(Rows().GetCount() - 1).Bounds.Bottom, Rows().GetBounds().Bottom)
      << "the last record is whole";
  EXPECT_GT(Row(Rows().GetCount() - 1).Bounds.Bottom + Row(0).Bounds.Height(),
            Rows().GetBounds().Bottom)
      << "and no room for another is left below it";
}

// Until the layout runs again, the cells of a freed item stay; they must not reach into it.
TEST_F(RecordLayoutTest, TheCellsOfAFreedItemAnswerWithoutItUntilTheNextLayout) {
  // Properties of its own, which go with the item.
  View().GetItem(1)->SetPropertiesClassName(L"TcxTextEditProperties");
  AppendRecords(3);
  Settle();
  TcxGridTableDataCellViewInfo& cell = *Row(0).GetCell(1);
  View().BeginUpdate();
  View().GetItem(1)->Free();
  EXPECT_EQ(cell.GetItem(), nullptr);
  EXPECT_EQ(cell.GetProperties(), nullptr);
  EXPECT_FALSE(cell.GetHotTrack());
  test::MoveMouse(test::At(*View().GetSite(), cell.Bounds.Center()));
  test::Pump();
  View().EndUpdate();
  Settle();
  EXPECT_EQ(Row(0).GetCellCount(), 1);
}

}  // namespace
}  // namespace trovana::ui
