// The group-by box, the footer and the indicator of the table view.
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/view_infos/footer_view_infos.h"
#include "trovana/ui/grid/table/view_infos/group_by_box_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/table/view_infos/indicator_view_info.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"
#include "trovana/ui/grid/table/view_infos/special_row_view_infos.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

using TablePartsTest = GridTableViewTest;

TEST_F(TablePartsTest, TheGroupByBoxStacksTheGroupedColumnsHalfACellApart) {
  Fill({{L"1", L"x", L"p"}, {L"2", L"y", L"q"}});
  View().GetOptionsView()->SetGroupByBox(true);
  TcxGridGroupByBoxViewInfo* box = Laid().GetGroupByBoxViewInfo();
  EXPECT_EQ(box->GetText(), cxGetLocalizedResString(scxGridGroupByBoxCaption));
  const int fontHeight = Laid().GetFontHeight(*box->Params.Font);
  EXPECT_EQ(box->Bounds.Height(), fontHeight + 22);

  for (int count = 1; count <= 3; ++count) {
    View().GetColumn(count - 1)->SetGroupIndex(count - 1);
    box = Laid().GetGroupByBoxViewInfo();
    ASSERT_EQ(box->GetCount(), count);
    EXPECT_TRUE(box->GetText().empty());
    const int itemHeight = box->GetItemHeight();
    EXPECT_EQ(box->Bounds.Height(), itemHeight / 2 * (count + 1) + itemHeight % 2 + 16) << count;
    int left = box->Bounds.Left + 6;
    for (int i = 0; i < count; ++i) {
      TcxGridColumnHeaderViewInfo* cell = box->GetItem(i);
      EXPECT_EQ(cell->Bounds.TopLeft(), (TPoint{left, box->Bounds.Top + 8 + i * (itemHeight / 2)}))
          << count << " " << i;
      EXPECT_EQ(cell->Bounds.Height(), itemHeight);
      left = cell->Bounds.Right + 4;
    }
  }
  // The header starts below the box, and at the top without it.
  EXPECT_EQ(Laid().GetHeaderViewInfo()->Bounds.Top, box->Bounds.Bottom);
  View().GetOptionsView()->SetGroupByBox(false);
  EXPECT_EQ(Laid().GetGroupByBoxViewInfo()->GetPartHeight(), 0);
  EXPECT_EQ(Laid().GetHeaderViewInfo()->Bounds.Top, Laid().GetBounds().Top);
}

TEST_F(TablePartsTest, AGroupedColumnsCellIsAsWideAsItsCaption) {
  Fill({{L"1", L"x", L"p"}});
  View().GetOptionsView()->SetGroupByBox(true);
  TcxGridColumn* column = View().GetColumn(0);
  column->SetCaption(L"A caption much wider than the column itself");
  column->SetWidth(30);
  column->SetGroupIndex(0);
  TcxGridColumnHeaderViewInfo* cell = Laid().GetGroupByBoxViewInfo()->GetItem(0);
  EXPECT_GT(cell->Bounds.Width(), cell->GetCanvas().TextWidth(column->GetCaption()));
}

TEST_F(TablePartsTest, TheFooterShowsOneSummaryOfEachColumnUnlessMultiSummariesAreOn) {
  Fill({{L"1", L"x", L"p"}, {L"2", L"y", L"q"}, {L"3", L"z", L"r"}});
  View().GetOptionsView()->SetFooter(true);
  TcxGridFooterViewInfo* footer = Laid().GetFooterViewInfo();
  EXPECT_EQ(footer->GetCount(), 0);
  EXPECT_EQ(footer->GetRowCount(), 1);
  const int emptyHeight = footer->Bounds.Height();

  TcxDataFooterSummaryItems& items = Data().GetSummary().GetFooterSummaryItems();
  for (TcxSummaryKind kind : {skCount, skCount}) {
    auto* item = static_cast<TcxDataSummaryItem*>(items.Add());
    item->SetItemLink(View().GetColumn(1));
    item->SetKind(kind);
  }
  footer = Laid().GetFooterViewInfo();
  ASSERT_EQ(footer->GetCount(), 1);
  EXPECT_EQ(footer->GetItem(0)->GetText(), L"3");
  EXPECT_EQ(footer->Bounds.Height(), emptyHeight);
  // The cell lies under its column's header cell, inside the slot laid out for it.
  const TRect header = Laid().GetHeaderViewInfo()->GetItem(1)->Bounds;
  EXPECT_GT(footer->GetItem(0)->Bounds.Left, header.Left);
  EXPECT_LT(footer->GetItem(0)->Bounds.Right, header.Right);

  View().GetOptionsView()->SetFooterMultiSummaries(true);
  footer = Laid().GetFooterViewInfo();
  ASSERT_EQ(footer->GetCount(), 2);
  EXPECT_EQ(footer->GetRowCount(), 2);
  EXPECT_EQ(footer->GetItem(1)->GetText(), L"3");
  EXPECT_GT(footer->GetItem(1)->Bounds.Top, footer->GetItem(0)->Bounds.Top);
  EXPECT_GT(footer->Bounds.Height(), emptyHeight);
}

TEST_F(TablePartsTest, AClickUnderAColumnInTheFooterNamesTheColumn) {
  Fill({{L"1", L"x", L"p"}});
  View().GetOptionsView()->SetFooter(true);
  TcxGridFooterViewInfo* footer = Laid().GetFooterViewInfo();
  const TRect header = Laid().GetHeaderViewInfo()->GetItem(2)->Bounds;
  const TPoint point{(header.Left + header.Right) / 2,
                     (footer->Bounds.Top + footer->Bounds.Bottom) / 2};
  auto* hitTest = dynamic_cast<TcxGridFooterCellHitTest*>(Laid().GetHitTest(point));
  ASSERT_NE(hitTest, nullptr);
  EXPECT_EQ(hitTest->Column.get(), View().GetColumn(2));
  EXPECT_EQ(hitTest->SummaryItem.get(), nullptr);
}

// A footer cell whose column scrolls out of sight is neither painted nor hit, and comes back
// with its column.
TEST_F(TablePartsTest, FooterCellsFollowTheirColumnsOutOfSightAndBack) {
  Fill({{L"1", L"x", L"p"}, {L"2", L"y", L"q"}});
  View().GetOptionsView()->SetFooter(true);
  for (int column = 0; column < 3; ++column) View().GetColumn(column)->SetWidth(200);
  auto* item = static_cast<TcxDataSummaryItem*>(Data().GetSummary().GetFooterSummaryItems().Add());
  item->SetItemLink(View().GetColumn(0));
  item->SetKind(skCount);
  TcxGridFooterViewInfo* footer = Laid().GetFooterViewInfo();
  ASSERT_EQ(footer->GetCount(), 1);
  ASSERT_TRUE(footer->GetItem(0)->Calculated);
  const TPoint point = footer->GetItem(0)->Bounds.Center();

  Controller().SetLeftPos(250);
  footer = Laid().GetFooterViewInfo();
  EXPECT_FALSE(Laid().GetHeaderViewInfo()->GetItem(0)->Visible);
  EXPECT_FALSE(footer->GetItem(0)->Calculated);

  Controller().SetLeftPos(0);
  footer = Laid().GetFooterViewInfo();
  ASSERT_TRUE(footer->GetItem(0)->Calculated);
  EXPECT_EQ(footer->GetItem(0)->Bounds.Center(), point);
  auto* hitTest = dynamic_cast<TcxGridFooterCellHitTest*>(Laid().GetHitTest(point));
  ASSERT_NE(hitTest, nullptr);
  EXPECT_EQ(hitTest->SummaryItem.get(), item);
}

TEST_F(TablePartsTest, TheIndicatorShowsTheStateOfEachRow) {
  Fill({{L"1", L"x", L"p"}, {L"2", L"y", L"q"}, {L"3", L"z", L"r"}});
  EXPECT_EQ(Laid().GetIndicatorViewInfo()->GetWidth(), 0);
  EXPECT_EQ(Laid().GetIndicatorViewInfo()->GetItemCount(), 0);
  EXPECT_EQ(Laid().GetClientBounds().Left, Laid().GetBounds().Left);

  View().GetOptionsView()->SetIndicator(true);
  View().GetOptionsSelection()->SetMultiSelect(true);
  Controller().SetFocusedRecordIndex(1);
  Controller().ChangeRecordSelection(View().GetViewData()->RecordAt(1), true);
  Controller().ChangeRecordSelection(View().GetViewData()->RecordAt(2), true);
  TcxGridRowsViewInfo* rows = Laid().GetRowsViewInfo();
  EXPECT_EQ(Laid().GetIndicatorViewInfo()->GetWidth(), 12);
  ASSERT_EQ(rows->GetCount(), 3);
  EXPECT_EQ(rows->GetRowViewInfo(0)->GetIndicatorItem()->GetIndicatorKind(), ikNone);
  EXPECT_EQ(rows->GetRowViewInfo(1)->GetIndicatorItem()->GetIndicatorKind(), ikMultiArrow);
  EXPECT_EQ(rows->GetRowViewInfo(2)->GetIndicatorItem()->GetIndicatorKind(), ikMultiDot);
  // The row cells stand beside their rows.
  for (int i = 0; i < rows->GetCount(); ++i) {
    const TRect item = rows->GetRowViewInfo(i)->GetIndicatorItem()->Bounds;
    EXPECT_EQ(item.Top, rows->GetRowViewInfo(i)->Bounds.Top);
    EXPECT_EQ(item.Width(), 12);
  }
}

// The special rows show their own images, and so does a row while its record is edited or
// inserted.
TEST_F(TablePartsTest, TheIndicatorShowsTheSpecialRowsAndTheEditedRow) {
  Fill({{L"1", L"x", L"p"}, {L"2", L"y", L"q"}});
  View().GetOptionsView()->SetIndicator(true);
  View().GetFilterRow()->SetVisible(true);
  View().GetNewItemRow()->SetVisible(true);
  Controller().SetFocusedRecordIndex(0);
  TcxGridRowsViewInfo* rows = Laid().GetRowsViewInfo();
  EXPECT_EQ(rows->GetFilterRowViewInfo()->GetIndicatorItem()->GetIndicatorKind(), ikFilter);
  EXPECT_EQ(rows->GetNewItemRowViewInfo()->GetIndicatorItem()->GetIndicatorKind(), ikInsert);
  EXPECT_EQ(rows->GetRowViewInfo(0)->GetIndicatorItem()->GetIndicatorKind(), ikArrow);

  Data().Edit();
  rows = Laid().GetRowsViewInfo();
  EXPECT_EQ(rows->GetRowViewInfo(0)->GetIndicatorItem()->GetIndicatorKind(), ikEdit);
  Data().Cancel();
  // A record inserted among the data rows, not in the new-item row.
  View().GetNewItemRow()->SetVisible(false);
  Data().Insert();
  rows = Laid().GetRowsViewInfo();
  TcxCustomGridRecord* focused = Controller().GetFocusedRecord();
  ASSERT_NE(focused, nullptr);
  EXPECT_FALSE(focused->IsNewItemRecord());
  auto* row = static_cast<TcxCustomGridRowViewInfo*>(rows->GetRecordViewInfo(focused));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetIndicatorItem()->GetIndicatorKind(), ikInsert);
  Data().Cancel();
}

// The view's handler draws every indicator cell, beside the header, the rows and the footer;
// done leaves the grid's own drawing out, and a handler that is not done is drawn over.
TEST_F(TablePartsTest, TheIndicatorCellsAreCustomDrawnByTheView) {
  Fill({{L"1", L"x", L"p"}, {L"2", L"y", L"q"}});
  View().GetOptionsView()->SetIndicator(true);
  View().GetOptionsView()->SetFooter(true);
  Controller().SetFocusedRecordIndex(0);
  bool done = true;
  int calls = 0;
  View().OnCustomDrawIndicatorCell = [&](TcxGridTableView*, TcxCanvas& canvas,
                                         TcxCustomGridIndicatorItemViewInfo* cell, bool& isDone) {
    ++calls;
    canvas.FillRectByColor(cell->Bounds, clRed);
    isDone = done;
  };
  for (const bool handlerDone : {true, false}) {
    done = handlerDone;
    calls = 0;
    View().Changed(gcsLayout);
    TcxGridIndicatorViewInfo* indicator = Laid().GetIndicatorViewInfo();
    const test::Pixels pixels = test::Pixels::Of(*View().GetSite());
    // The header's cell, the footer's cell and one for each row.
    EXPECT_GE(calls, 4) << handlerDone;
    const TRect focused = Laid().GetRowsViewInfo()->GetRowViewInfo(0)->GetIndicatorItem()->Bounds;
    const TRect inner{focused.Left + 1, focused.Top + 1, focused.Right - 1, focused.Bottom - 1};
    const int red = pixels.Count(clRed, inner);
    if (handlerDone) {
      EXPECT_EQ(red, inner.Width() * inner.Height());
    } else {
      // The grid draws the focused row's arrow over what the handler drew.
      EXPECT_LT(red, inner.Width() * inner.Height());
    }
    EXPECT_EQ(indicator->GetItemCount(), 4) << handlerDone;
  }
}

TEST_F(TablePartsTest, QuickCustomizationShowsTheIndicatorForItsHeaderCell) {
  Fill({{L"1", L"x", L"p"}});
  View().GetOptionsCustomize()->SetColumnsQuickCustomization(true);
  TcxGridIndicatorViewInfo* indicator = Laid().GetIndicatorViewInfo();
  EXPECT_EQ(indicator->GetWidth(), 12);
  bool hasHeaderItem = false;
  for (int i = 0; i < indicator->GetItemCount(); ++i) {
    if (auto* item = dynamic_cast<TcxGridIndicatorHeaderItemViewInfo*>(indicator->GetItem(i))) {
      hasHeaderItem = true;
      EXPECT_EQ(item->Bounds.Height(), Laid().GetHeaderViewInfo()->Bounds.Height());
    }
  }
  EXPECT_TRUE(hasHeaderItem);
}

}  // namespace
}  // namespace trovana::ui
