#include "trovana/ui/grid/control/grid.h"

#include "tests/ui/grid/grid_fixture.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/ui/grid/control/grid_handlers.h"
#include "trovana/ui/grid/control/level_options.h"
#include "trovana/ui/grid/control/level_tabs.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

using namespace test;

using GridControlTest = GridTest;

TEST_F(GridControlTest, TheActiveViewFillsTheGridAndOnlyItIsShown) {
  TcxGridLevel& first = AddLevel();
  TcxGridLevel& second = AddLevel();
  Form();
  Pump();
  TcxGridSite* site = ViewOf(first).GetSite();
  EXPECT_EQ(site->GetParent(), &Grid());
  EXPECT_EQ(site->GetBoundsRect(), Grid().GetClientBounds());
  EXPECT_EQ(ViewOf(second).GetSite()->GetParent(), nullptr);

  Grid().SetActiveLevel(&second);
  Pump();
  EXPECT_EQ(ViewOf(second).GetSite()->GetParent(), &Grid());
  EXPECT_EQ(ViewOf(second).GetSite()->GetBoundsRect(), Grid().GetClientBounds());
  EXPECT_NE(ViewOf(first).GetSite()->GetParent(), &Grid());

  Grid().SetBounds(10, 10, 400, 260);
  Pump();
  EXPECT_EQ(ViewOf(second).GetSite()->GetBoundsRect(), Grid().GetClientBounds());
}

TEST_F(GridControlTest, TheGridAnswersAHitTestWhereNoViewIs) {
  Form();
  Pump();
  TcxCustomGridHitTest* hitTest = Grid().GetViewInfo()->GetHitTest(20, 20);
  ASSERT_NE(hitTest, nullptr);
  EXPECT_EQ(hitTest->GetHitTestCode(), htNone);
}

TEST_F(GridControlTest, FocusingNothingFallsBackOnATopView) {
  TcxGridLevel& top = AddLevel();
  EXPECT_EQ(Grid().GetFocusedView(), &ViewOf(top));
  Grid().SetFocusedView(nullptr);
  EXPECT_EQ(Grid().GetFocusedView(), &ViewOf(top)) << "the active level has a view";

  std::vector<std::pair<TcxCustomGridView*, TcxCustomGridView*>> told;
  Grid().OnFocusedViewChanged = [&](TcxCustomGrid*, TcxCustomGridView* prev,
                                    TcxCustomGridView* view) { told.emplace_back(prev, view); };
  TcxGridLevel& other = AddLevel();
  ViewOf(other).SetFocused(true);
  EXPECT_EQ(Grid().GetActiveLevel(), &other) << "a focused view's level becomes active";
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].first, &ViewOf(top));
  EXPECT_EQ(told[0].second, &ViewOf(other));
}

TEST_F(GridControlTest, AHandlerMayFreeTheGrid) {
  const struct {
    const char* Event;
    std::function<void()> Arm;
    std::function<void()> Fire;
  } cases[] = {
      {"OnActiveTabChanged",
       [this] {
         Grid().OnActiveTabChanged = [this](TcxCustomGrid*, TcxGridLevel*) { FreeGrid(); };
       },
       [this] { Grid().SetActiveLevel(Grid().GetRootLevel()->GetChild(1)); }},
      {"OnFocusedViewChanged",
       [this] {
         Grid().OnFocusedViewChanged = [this](TcxCustomGrid*, TcxCustomGridView*,
                                              TcxCustomGridView*) { FreeGrid(); };
       },
       [this] { Grid().GetRootLevel()->GetChild(1)->GetGridView()->SetFocused(true); }},
      {"OnLayoutChanged",
       [this] {
         Grid().OnLayoutChanged = [this](TcxCustomGrid*, TcxCustomGridView*) { FreeGrid(); };
       },
       [this] {
         Grid().BeginUpdate();
         Grid().SizeChanged();
         Grid().GetRootLevel()->GetChild(0)->GetGridView()->LayoutChanged();
         Grid().EndUpdate();
       }},
  };
  for (const auto& [event, arm, fire] : cases) {
    AddLevel();
    AddLevel();
    Form();
    Pump();
    arm();
    Link<TcxGrid> grid(&Grid());
    fire();
    Pump();
    EXPECT_FALSE(grid) << event;
    EXPECT_EQ(Form().GetComponentCount(), 0) << event << ": the grid took its views and levels";
  }
}

TEST_F(GridControlTest, RenamingTheGridRenamesItsViewsAndLevels) {
  Grid().SetName(L"Grid1");
  TcxGridLevel& level = AddLevel();
  level.SetName(L"Grid1Level1");
  ViewOf(level).SetName(L"Grid1TableView1");
  TcxGridLevel& other = AddLevel(&level, false);
  other.SetName(L"Details");

  Grid().SetName(L"Jobs");
  EXPECT_EQ(level.GetName(), L"JobsLevel1");
  EXPECT_EQ(ViewOf(level).GetName(), L"JobsTableView1");
  EXPECT_EQ(other.GetName(), L"Details");
  Grid().SetName(L"Jobs");
  EXPECT_EQ(level.GetName(), L"JobsLevel1");
}

TEST_F(GridControlTest, TheFormStoresViewsBeforeLevels) {
  TcxGridLevel& level = AddLevel();
  TcxGridLevel& detail = AddLevel(&level);
  const std::vector<TComponent*> children = Grid().GetChildren(&Form());
  EXPECT_EQ(children, (std::vector<TComponent*>{&ViewOf(level), &ViewOf(detail), &level}));
  EXPECT_EQ(level.GetChildren(&Form()), (std::vector<TComponent*>{&detail}));
  EXPECT_EQ(detail.GetParentComponent(), &level);
  EXPECT_EQ(level.GetParentComponent(), &Grid());
}

TEST_F(GridControlTest, TheTreeSurvivesFormText) {
  Startup startup;
  startup.RegisterClasses<TTestGridView>();
  Form().SetName(L"Source");
  Grid().SetName(L"lvFiles");
  Grid().SetDragOpeningWaitTime(300);
  Grid().GetLevelTabs()->SetImageBorder(2);
  Grid().GetRootLevelOptions()->SetDetailTabsPosition(dtpTop);
  const wchar_t* names[] = {L"Jobs", L"Log"};
  for (const wchar_t* name : names) {
    TcxGridLevel& level = AddLevel();
    level.SetName(std::wstring(name) + L"Level");
    level.SetCaption(name);
    ViewOf(level).SetName(std::wstring(name) + L"View");
  }
  TcxGridLevel& detail = AddLevel(Grid().GetRootLevel()->GetChild(0));
  detail.SetName(L"DetailLevel");
  detail.GetOptions()->SetDetailFrameWidth(3);
  ViewOf(detail).SetName(L"DetailView");
  Grid().GetRootLevel()->GetChild(1)->SetVisible(false);
  const std::wstring text = ComponentToText(Form());

  Owned<TForm> copy = New<TForm>(nullptr);
  LoadComponentFromText(text, *copy);
  auto* grid = As<TcxGrid>(copy->FindComponent(L"lvFiles"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetDragOpeningWaitTime(), 300);
  EXPECT_EQ(grid->GetLevelTabs()->GetImageBorder(), 2);
  EXPECT_EQ(grid->GetRootLevelOptions()->GetDetailTabsPosition(), dtpTop);
  ASSERT_EQ(grid->GetRootLevel()->GetCount(), 2);
  TcxGridLevel* jobs = grid->GetRootLevel()->GetChild(0);
  EXPECT_EQ(jobs->GetName(), L"JobsLevel");
  EXPECT_EQ(jobs->GetCaption(), L"Jobs");
  EXPECT_FALSE(grid->GetRootLevel()->GetChild(1)->GetVisible());
  ASSERT_EQ(jobs->GetCount(), 1);
  EXPECT_EQ(jobs->GetChild(0)->GetOptions()->GetDetailFrameWidth(), 3);
  EXPECT_EQ(jobs->GetGridView(), copy->FindComponent(L"JobsView"));
  EXPECT_EQ(jobs->GetChild(0)->GetGridView(), copy->FindComponent(L"DetailView"));
  EXPECT_TRUE(jobs->GetChild(0)->GetGridView()->IsPattern());
  EXPECT_EQ(grid->GetViewCount(), 3);
  EXPECT_EQ(grid->GetActiveLevel(), jobs);
  EXPECT_EQ(grid->GetFocusedView(), jobs->GetGridView());
  EXPECT_EQ(ComponentToText(*copy), text);
}

TEST_F(GridControlTest, FocusingTheNextControlLeavesTheGrid) {
  TcxGridLevel& level = AddLevel();
  auto& after = Add<TEdit>({350, 10, 450, 30});
  auto& before = Add<TEdit>({350, 40, 450, 60});
  before.SetTabOrder(0);
  Pump();
  ViewOf(level).GetSite()->SetFocus();
  Pump();
  ASSERT_TRUE(Grid().IsFocused());
  Grid().FocusNextControl(true);
  EXPECT_TRUE(WaitUntil([&] { return after.Focused(); }));

  Grid().FocusNextControl(true);
  Pump();
  EXPECT_TRUE(after.Focused()) << "only a grid that has the focus passes it on";
  ViewOf(level).GetSite()->SetFocus();
  Pump();
  Grid().FocusNextControl(false);
  EXPECT_TRUE(WaitUntil([&] { return before.Focused(); }));
}

TEST_F(GridControlTest, WithoutAFocusedViewTheNavigatorQueriesAnswerFalse) {
  IcxNavigator& navigator = Grid();
  EXPECT_FALSE(navigator.IsDataActive());
  EXPECT_FALSE(navigator.CanAppendRecord());
  EXPECT_FALSE(navigator.IsAtFirstRecord());
  EXPECT_TRUE(navigator.SupportsButtonAction(nbiFirst));
  navigator.ExecuteButtonAction(nbiNext);
  EXPECT_EQ(navigator.GetNavigatorNotifier(), Grid().GetNavigatorNotifier());
}

}  // namespace
}  // namespace trovana::ui
