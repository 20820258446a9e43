// Master rows: a data row that expands to show its detail view in a details site below its cells.
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/ui/grid/records/rows/master_data_row.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/view_infos/master_row_view_info.h"

namespace trovana::ui {
namespace {

class MasterRowsTest : public GridTableViewTest {
 protected:
  // A child level under the view's level, whose view is the pattern of the details.
  TcxGridTableView& AddDetail() {
    auto* detail = NewIn<TcxGridTableView>(&Form());
    Grid().AddView(detail);
    detail->CreateColumn()->SetCaption(L"Detail");
    auto* level = NewIn<TcxGridLevel>(&Form());
    View().GetLevel()->AddChild(level);
    level->SetGridView(detail);
    Settle();
    return *detail;
  }
  TcxGridMasterDataRowViewInfo* MasterRow(int position) {
    Settle();
    return dynamic_cast<TcxGridMasterDataRowViewInfo*>(Rows().GetRowViewInfo(position));
  }
};

TEST_F(MasterRowsTest, AnExpandedRowShowsItsDetailsBelowItsCellsAndCollapsingRemovesThem) {
  View();
  AddDetail();
  AppendRecords(3);
  TcxGridMasterDataRowViewInfo* row = MasterRow(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetDetailsSiteViewInfo(), nullptr);
  ASSERT_NE(row->GetExpandButtonCellViewInfo(), nullptr);
  const int collapsedHeight = row->Bounds.Height();

  View().GetViewData()->RecordAt(0)->ChangeExpanded(true);
  row = MasterRow(0);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->GetDetailsSiteViewInfo(), nullptr);
  ASSERT_NE(row->GetDetailsAreaViewInfo(), nullptr);
  TcxGridDetailsSiteViewInfo* site = row->GetDetailsSiteViewInfo();
  EXPECT_GT(site->GetHeight(), 0);
  EXPECT_EQ(row->Bounds.Height(), row->GetMainPartHeight() + site->GetHeight());
  EXPECT_EQ(row->GetMainPartHeight(), collapsedHeight);
  // The details stand below the cells, right of the button strip.
  EXPECT_EQ(site->GetBounds().Top, row->Bounds.Top + row->GetMainPartHeight());
  EXPECT_EQ(site->GetBounds().Left, row->GetExpandButtonCellViewInfo()->Bounds.Right);
  EXPECT_LE(site->GetBounds().Width(), site->GetMaxWidth());

  View().GetViewData()->RecordAt(0)->ChangeExpanded(false);
  row = MasterRow(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetDetailsSiteViewInfo(), nullptr);
  EXPECT_NE(row->GetExpandButtonCellViewInfo(), nullptr);
  EXPECT_EQ(row->Bounds.Height(), collapsedHeight);
}

}  // namespace
}  // namespace trovana::ui
