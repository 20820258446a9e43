#include <gtest/gtest.h>

#include "tests/support/pixels.h"
#include "tests/ui/grid/records/layout_fixture.h"
#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/records/filter_box/filter_box_view_infos.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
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

TEST_F(TableViewInfoTest, TheFilterBoxButtonsActOnTheFilterAndItsListLinesUpUnderTheText) {
  AppendRecords(6);
  View().GetFilterBox()->SetVisible(fvAlways);
  View().GetFilterBox()->SetCustomizeDialog(false);
  TcxCustomGridTableFiltering& filtering = *View().GetFiltering();
  const auto filterBy = [&](const wchar_t* text) {
    Data().GetFilter().Clear();
    View().GetItem(0)->GetDataBinding()->AddFilterCondition(nullptr, okEqual, Variant(text), text);
    Data().GetFilter().SetActive(true);
    filtering.AddFilterToMRUItems();
  };
  filterBy(L"r1c0");
  filterBy(L"r2c0");
  Settle();
  ASSERT_EQ(Data().GetRowCount(), 1);
  TcxGridFilterViewInfo& filter = *ViewInfo().GetFilterViewInfo();
  TcxGridFilterButtonsViewInfo& buttons = *filter.GetButtonsViewInfo();
  TcxCustomGridFilterButtonViewInfo& close = *buttons.GetItem(0);
  TcxCustomGridFilterButtonViewInfo& activate = *buttons.GetItem(1);
  TcxGridFilterDropDownButtonViewInfo& dropDown = *buttons.GetDropDownButtonViewInfo();
  ASSERT_TRUE(close.GetVisible() && activate.GetVisible() && dropDown.GetVisible());
  EXPECT_LT(close.Bounds.Right, activate.Bounds.Left) << "the close and check buttons lead";
  EXPECT_LT(activate.Bounds.Right, filter.GetTextAreaBounds().Left);
  EXPECT_EQ(dropDown.Bounds.Left, filter.GetTextBounds(true, false).Right + 9)
      << "the arrow follows a short text";
  EXPECT_TRUE(filter.GetHotTrack()) << "an earlier filter may be dropped down";

  // A press on the text drops the earlier filters down, their entries under the filter text.
  TcxGridSite& site = *View().GetSite();
  test::Click(test::At(site, filter.GetTextBounds(true, true).Center()));
  test::Pump();
  TcxGridFilterMRUItemsPopup* popup = Controller().GetFilterMRUItemsPopup();
  ASSERT_TRUE(popup && popup->GetVisible());
  EXPECT_EQ(popup->GetBoundsRect().Left + popup->GetFrameWidth(bLeft) + popup->GetTextOffset(),
            site.ClientToScreen(filter.GetTextAreaBounds().TopLeft()).X);
  popup->ClosePopup();
  test::Pump();

  test::Click(test::At(site, activate.Bounds.Center()));
  test::Pump();
  EXPECT_FALSE(Data().GetFilter().GetActive());
  EXPECT_EQ(Data().GetRowCount(), 6);
  TcxGridFilterViewInfo& switched = *ViewInfo().GetFilterViewInfo();
  test::Click(test::At(site, switched.GetButtonsViewInfo()->GetItem(0)->Bounds.Center()));
  test::Pump();
  EXPECT_EQ(Data().GetFilter().GetRootList()->GetCount(), 0) << "the close button clears it";
  Settle();
  TcxGridFilterViewInfo& cleared = *ViewInfo().GetFilterViewInfo();
  EXPECT_TRUE(cleared.GetVisible()) << "always shown";
  EXPECT_EQ(cleared.Text, L"<Filter is Empty>");
  EXPECT_FALSE(cleared.GetButtonsViewInfo()->GetItem(0)->GetVisible());
  EXPECT_FALSE(cleared.GetButtonsViewInfo()->GetItem(1)->GetVisible());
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

// A press on a button of the filter box runs handlers that may free the grid.
class FilterBoxFreeingTest : public RecordLayoutTest {
 protected:
  void ExpectPressSurvivesFreeing(int button) {
    AppendRecords(6);
    View().GetFilterBox()->SetVisible(fvAlways);
    View().GetItem(0)->GetDataBinding()->AddFilterCondition(nullptr, okEqual, Variant(L"r1c0"),
                                                            L"r1c0");
    Data().GetFilter().SetActive(true);
    Settle();
    bool freed = false;
    const auto freeGrid = [&] {
      if (freed) return;
      freed = true;
      Grid().Free();
    };
    View().OnFocusedRecordChanged = [freeGrid](TcxCustomGridTableView*, TcxCustomGridRecord*,
                                               TcxCustomGridRecord*, bool) { freeGrid(); };
    View().OnFilterCustomization = [freeGrid](TcxCustomGridTableView*, bool& done) {
      done = true;
      freeGrid();
    };
    TcxGridFilterButtonsViewInfo& buttons = *ViewInfo().GetFilterViewInfo()->GetButtonsViewInfo();
    test::Click(test::At(*View().GetSite(), buttons.GetItem(button)->Bounds.Center()));
    test::Pump();
    EXPECT_TRUE(freed);
  }
};

TEST_F(FilterBoxFreeingTest, TheCloseButton) { ExpectPressSurvivesFreeing(0); }
TEST_F(FilterBoxFreeingTest, TheCheckButton) { ExpectPressSurvivesFreeing(1); }
TEST_F(FilterBoxFreeingTest, TheCustomizeButton) { ExpectPressSurvivesFreeing(2); }

}  // namespace
}  // namespace trovana::ui
