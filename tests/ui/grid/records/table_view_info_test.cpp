#include <gtest/gtest.h>

#include "tests/support/pixels.h"
#include "tests/ui/grid/records/layout_fixture.h"
#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/records/filter_box/filter_box_view_infos.h"
#include "trovana/ui/grid/records/options/filtering.h"
#include "trovana/ui/grid/view/cells/view_cell_view_info.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view_info_cache.h"

namespace trovana::ui {
namespace {

using TableViewInfoTest = RecordLayoutTest;

TEST_F(TableViewInfoTest, TheFilterBoxTakesItsBandAboveOrBelowTheRecords) {
  AppendRecords(30);
  Settle();
  const TRect client = ViewInfo().GetClientBounds();
  View().GetFilterBox()->SetVisible(fvAlways);
  Settle();
  const auto filterBox = [this]() -> TcxGridFilterViewInfo& {
    return *ViewInfo().GetFilterViewInfo();
  };
  TcxGridFilterViewInfo& filter = filterBox();
  ASSERT_TRUE(filter.GetVisible());
  EXPECT_EQ(filter.Text, L"<Filter is Empty>");
  const int height = filter.Bounds.Height();
  EXPECT_GT(height, filter.TextHeight());
  EXPECT_EQ(filter.Bounds.Bottom, client.Bottom) << "by default at the bottom";
  EXPECT_EQ(ViewInfo().GetClientBounds().Bottom, client.Bottom - height);
  EXPECT_LE(Row(Rows().GetCount() - 1).Bounds.Top, filter.Bounds.Top);

  // With an empty filter only the customize button shows, at the right end.
  TcxGridFilterButtonsViewInfo& buttons = *filter.GetButtonsViewInfo();
  for (int index = 0; index < buttons.GetCount(); ++index) {
    TcxCustomGridFilterButtonViewInfo* button = buttons.GetItem(index);
    EXPECT_EQ(button->GetVisible(), Is<TcxGridFilterCustomizeButtonViewInfo>(button)) << index;
  }
  EXPECT_EQ(ViewInfo()
                .GetHitTest(filter.Bounds.Right - 8, filter.Bounds.Top + height / 2)
                ->GetHitTestCode(),
            htFilterCustomizeButton);

  View().GetFilterBox()->SetPosition(fpTop);
  Settle();
  TcxGridFilterViewInfo& top = filterBox();
  EXPECT_EQ(top.Bounds.Top, client.Top);
  EXPECT_EQ(Row(0).Bounds.Top, client.Top + height);
  const TColor panel = ResolveColor(View().LookAndFeelPainter().DefaultFilterBoxColor());
  EXPECT_GT(test::Pixels::Of(*View().GetSite()).Count(panel, top.Bounds),
            top.Bounds.Width() * height / 2)
      << "the strip is painted in the filter box colour";

  View().GetFilterBox()->SetVisible(fvNonEmpty);
  Settle();
  EXPECT_FALSE(ViewInfo().GetFilterViewInfo()->GetVisible());
  EXPECT_EQ(Row(0).Bounds.Top, client.Top);
}

TEST_F(TableViewInfoTest, ACutTextIsTheCellsHintAndAHandlerMayGiveOne) {
  View(1).GetVisibleItem(0)->SetWidth(14);
  View().GetOptionsBehavior()->SetCellHints(true);
  AppendRecords(3);
  Settle();
  TcxGridTableDataCellViewInfo& cell = *Row(1).GetCell(0);
  TcxGridCellHint hint;
  ASSERT_TRUE(cell.NeedShowHint(cell.Bounds.Center(), hint));
  EXPECT_EQ(hint.Text, L"r1c0");

  View().GetVisibleItem(0)->SetWidth(200);
  Settle();
  TcxGridTableDataCellViewInfo& wide = *Row(1).GetCell(0);
  EXPECT_FALSE(wide.NeedShowHint(wide.Bounds.Center(), hint));
  View().GetVisibleItem(0)->OnGetCellHint = [](TcxCustomGridTableItem*, TcxCustomGridRecord* record,
                                               TcxGridTableDataCellViewInfo*, TPoint,
                                               std::wstring& text, bool&, TRect&) {
    text = L"record " + std::to_wstring(record->GetIndex());
  };
  ASSERT_TRUE(wide.NeedShowHint(wide.Bounds.Center(), hint));
  EXPECT_EQ(hint.Text, L"record 1");
}

TEST_F(TableViewInfoTest, RecordHeightsComeFromTheCellsAndTheHeightEvent) {
  AppendRecords(5);
  Settle();
  const int natural = Row(0).Bounds.Height();
  EXPECT_GT(natural, ViewInfo().GetCanvas().TextHeight(L"Qq"));
  View().OnGetCellHeight = [](TcxCustomGridTableView*, TcxCustomGridRecord* record,
                              TcxCustomGridTableItem*, TcxGridTableDataCellViewInfo*, int& height) {
    if (record->GetIndex() == 2) height = 40;
  };
  View().GetViewInfoCache()->UnassignValues(false);
  View().Changed(gcsLayout);
  Settle();
  EXPECT_EQ(Row(1).Bounds.Height(), natural);
  EXPECT_EQ(Row(2).Bounds.Height(), 40);
  EXPECT_EQ(Row(3).Bounds.Top, Row(2).Bounds.Top + 40);
}

}  // namespace
}  // namespace trovana::ui

namespace trovana::ui {
namespace {

TEST_F(TableViewInfoTest, TheHintOfACutCellShowsUnderTheMouseAndGoesWhenItLeaves) {
  View(1).GetVisibleItem(0)->SetWidth(14);
  View().GetOptionsBehavior()->SetCellHints(true);
  AppendRecords(3);
  Settle();
  const auto hintShown = [this] {
    THintWindow* hint = Controller().GetHintWindow();
    return hint && hint->HandleAllocated() && IsWindowVisible(hint->GetHandle());
  };
  TcxGridSite& site = *View().GetSite();
  test::MoveMouse(test::At(site, Row(1).GetCell(0)->Bounds.Center()));
  ASSERT_TRUE(test::WaitUntil(hintShown));
  EXPECT_EQ(Controller().GetHintCell(), Row(1).GetCell(0));
  test::MoveMouse(test::At(site, {300, 150}));
  EXPECT_TRUE(test::WaitUntil([&] { return !hintShown(); }));
}

}  // namespace
}  // namespace trovana::ui
