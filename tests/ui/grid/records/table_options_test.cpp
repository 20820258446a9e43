#include <gtest/gtest.h>

#include "tests/ui/grid/records/record_view_fixture.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

using TableOptionsTest = RecordViewTest;

TEST_F(TableOptionsTest, NegativeCountsAndOffsetsBecomeZero) {
  TcxCustomGridTableOptionsView& view = *View().GetOptionsView();
  view.SetNavigatorOffset(-5);
  view.SetCellTextMaxLineCount(-1);
  View().GetOptionsBehavior()->SetBestFitMaxRecordCount(-1);
  View().GetOptionsCustomize()->SetColumnsQuickCustomizationMaxDropDownCount(-2);
  EXPECT_EQ(view.GetNavigatorOffset(), 0);
  EXPECT_EQ(view.GetCellTextMaxLineCount(), 0);
  EXPECT_EQ(View().GetOptionsBehavior()->GetBestFitMaxRecordCount(), 0);
  EXPECT_EQ(View().GetOptionsCustomize()->GetColumnsQuickCustomizationMaxDropDownCount(), 0);
}

TEST_F(TableOptionsTest, AViewGroupsDatesByDateAndTimeUnlessToldOtherwise) {
  TcxCustomGridTableDateTimeHandling& handling = *View().GetDateTimeHandling();
  EXPECT_EQ(handling.GetGrouping(), dtgByDateAndTime);
  handling.SetGrouping(dtgByMonth);
  handling.SetGrouping(dtgDefault);
  EXPECT_EQ(handling.GetGrouping(), dtgByDateAndTime);
  EXPECT_EQ(handling.ResolveMonthFormat(), L"mmmm yyyy");
  EXPECT_EQ(handling.ResolveYearFormat(), L"yyyy");
  handling.SetYearFormat(L"yy");
  EXPECT_EQ(handling.ResolveYearFormat(), L"yy");
  handling.SetUseLongDateFormat(false);
  EXPECT_EQ(handling.ResolveDateFormat(), L"");
}

TEST_F(TableOptionsTest, TheInfoTextFollowsTheTranslationUntilItIsSet) {
  TcxCustomGridTableOptionsView& view = *View().GetOptionsView();
  EXPECT_EQ(view.GetNoDataToDisplayText(), L"<No data to display>");
  const std::wstring translated = L"<Keine Daten>";
  dxGetResourceStringsRepository().SetReplacement(scxGridNoDataInfoText, translated);
  const auto restore =
      ScopeExit([] { dxGetResourceStringsRepository().RemoveReplacement(scxGridNoDataInfoText); });
  EXPECT_EQ(view.GetNoDataToDisplayText(), translated);
  view.SetNoDataToDisplayInfoText(L" ");
  EXPECT_EQ(view.GetNoDataToDisplayText(), L" ");
  view.SetNoDataToDisplayInfoText(L"<No data to display>");
  EXPECT_EQ(view.GetNoDataToDisplayText(), translated);
}

TEST_F(TableOptionsTest, FocusCellOnTabHandsTheSiteTheTabKey) {
  View();
  TcxGridSite* site = View().GetSite();
  ASSERT_NE(site, nullptr);
  View().GetOptionsBehavior()->SetFocusCellOnTab(true);
  EXPECT_TRUE(site->GetWantedKeys().Contains(wkTab));
  View().GetOptionsBehavior()->SetFocusCellOnTab(false);
  EXPECT_FALSE(site->GetWantedKeys().Contains(wkTab));
}

TEST_F(TableOptionsTest, QuickCustomizationReordersWhereColumnsMayMove) {
  TcxCustomGridTableOptionsCustomize& customize = *View().GetOptionsCustomize();
  EXPECT_TRUE(customize.CanReorderInQuickCustomization());
  customize.SetColumnMoving(false);
  EXPECT_FALSE(customize.CanReorderInQuickCustomization());
  customize.SetColumnsQuickCustomizationReordering(qcrEnabled);
  EXPECT_TRUE(customize.CanReorderInQuickCustomization());
  customize.SetColumnsQuickCustomizationReordering(qcrDisabled);
  customize.SetColumnMoving(true);
  EXPECT_FALSE(customize.CanReorderInQuickCustomization());
}

TEST_F(TableOptionsTest, AssigningOptionsCopiesThemWithTheirEffects) {
  auto& other = *NewIn<TTestTableView>(&Form());
  Grid().AddView(&other);
  other.GetOptionsData()->SetEditing(false);
  other.GetOptionsData()->SetAppending(true);
  other.GetOptionsSelection()->SetMultiSelect(true);
  other.GetOptionsSelection()->SetInvertSelect(false);
  other.GetOptionsView()->SetShowEditButtons(gsebAlways);

  View().GetOptionsData()->Assign(other.GetOptionsData());
  View().GetOptionsSelection()->Assign(other.GetOptionsSelection());
  View().GetOptionsView()->Assign(other.GetOptionsView());
  EXPECT_FALSE(View().GetOptionsData()->GetEditing());
  EXPECT_TRUE(View().GetOptionsData()->GetAppending());
  EXPECT_TRUE(Data().GetMultiSelect());
  EXPECT_FALSE(View().GetOptionsSelection()->GetInvertSelect());
  EXPECT_EQ(View().GetOptionsView()->GetShowEditButtons(), gsebAlways);

  View().ForgetChanges();
  View().GetOptionsView()->Assign(other.GetOptionsView());
  EXPECT_EQ(View().ChangesOf(gcsSize) + View().ChangesOf(gcsLayout), 0);
}

}  // namespace
}  // namespace trovana::ui
