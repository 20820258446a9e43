#include "trovana/ui/grid/control/level.h"

#include "tests/ui/grid/grid_fixture.h"
#include "trovana/ui/data/details/relations.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/control/level_options.h"

namespace trovana::ui {
namespace {

using LevelTest = GridTest;

std::vector<TcxGridLevel*> ChildrenOf(const TcxGridLevel& level) { return level.GetChildLevels(); }

TEST_F(LevelTest, TheFirstVisibleLevelBecomesActiveAndItsViewFocused) {
  TcxGridLevel& hidden = AddLevel();
  hidden.SetVisible(false);
  EXPECT_EQ(Grid().GetActiveLevel(), nullptr);
  EXPECT_EQ(Grid().GetFocusedView(), nullptr);

  TcxGridLevel& shown = AddLevel();
  EXPECT_EQ(Grid().GetActiveLevel(), &shown);
  EXPECT_TRUE(shown.IsActive());
  EXPECT_EQ(Grid().GetFocusedView(), &ViewOf(shown));
  EXPECT_TRUE(ViewOf(shown).GetIsVisible());
  EXPECT_FALSE(ViewOf(hidden).GetIsVisible());
}

TEST_F(LevelTest, HidingTheActiveLevelActivatesTheFirstVisibleOne) {
  TcxGridLevel& a = AddLevel();
  TcxGridLevel& b = AddLevel();
  TcxGridLevel& c = AddLevel();
  Grid().SetActiveLevel(&c);
  ASSERT_EQ(Grid().GetFocusedView(), &ViewOf(c));

  c.SetVisible(false);
  EXPECT_EQ(Grid().GetActiveLevel(), &a);
  EXPECT_EQ(Grid().GetFocusedView(), &ViewOf(a));

  b.SetVisible(false);
  a.SetVisible(false);
  EXPECT_EQ(Grid().GetActiveLevel(), nullptr);
  EXPECT_EQ(Grid().GetFocusedView(), nullptr);

  b.SetVisible(true);
  EXPECT_EQ(Grid().GetActiveLevel(), &b) << "a level that shows again fills the empty place";
  EXPECT_EQ(Grid().GetFocusedView(), &ViewOf(b));
}

TEST_F(LevelTest, SettingTheActiveLevel) {
  TcxGridLevel& a = AddLevel();
  TcxGridLevel& b = AddLevel();
  std::vector<TcxGridLevel*> told;
  Grid().OnActiveTabChanged = [&](TcxCustomGrid*, TcxGridLevel* level) { told.push_back(level); };

  b.SetVisible(false);
  Grid().SetActiveLevel(&b);
  EXPECT_EQ(Grid().GetActiveLevel(), &a) << "a hidden level is not taken";
  b.SetVisible(true);
  Grid().SetActiveLevel(&b);
  EXPECT_EQ(Grid().GetFocusedView(), &ViewOf(b));
  Grid().SetActiveLevel(nullptr);
  EXPECT_EQ(Grid().GetActiveLevel(), &a) << "none stands for the first visible";
  EXPECT_EQ(told, (std::vector<TcxGridLevel*>{&b, &a}));
}

TEST_F(LevelTest, MovingAChildKeepsItsIndexInRange) {
  TcxGridLevel& a = AddLevel();
  TcxGridLevel& b = AddLevel();
  TcxGridLevel& c = AddLevel();
  TcxGridLevel& root = *Grid().GetRootLevel();
  root.MoveChild(&a, 10);
  EXPECT_EQ(ChildrenOf(root), (std::vector<TcxGridLevel*>{&b, &c, &a}));
  EXPECT_EQ(a.GetIndex(), 2);
  root.MoveChild(&a, -3);
  EXPECT_EQ(ChildrenOf(root), (std::vector<TcxGridLevel*>{&a, &b, &c}));
}

TEST_F(LevelTest, AViewGoesToTheLevelThatTakesIt) {
  TcxGridLevel& a = AddLevel();
  TcxGridLevel& b = AddLevel(nullptr, false);
  TTestGridView& view = ViewOf(a);

  b.SetGridView(&view);
  EXPECT_EQ(a.GetGridView(), nullptr);
  EXPECT_EQ(b.GetGridView(), &view);
  EXPECT_EQ(view.GetLevel(), &b);
  EXPECT_EQ(Grid().GetFocusedView(), &view) << "the focus follows the view, and so does the tab";
  EXPECT_EQ(Grid().GetActiveLevel(), &b);
}

TEST_F(LevelTest, FreeingAViewOrALevelLeavesNothingBehind) {
  TcxGridLevel& a = AddLevel();
  TcxGridLevel* b = &AddLevel();
  Grid().SetActiveLevel(b);
  ViewOf(*b).Free();
  EXPECT_EQ(b->GetGridView(), nullptr);
  EXPECT_EQ(Grid().GetFocusedView(), &ViewOf(a)) << "the first top view takes the focus";

  b->Free();
  EXPECT_EQ(ChildrenOf(*Grid().GetRootLevel()), (std::vector<TcxGridLevel*>{&a}));
  EXPECT_EQ(Grid().GetViewCount(), 1);
}

TEST_F(LevelTest, ADetailLevelTiesItsViewToTheMasterView) {
  TcxGridLevel& master = AddLevel();
  TcxGridLevel& detail = AddLevel(&master);
  TcxCustomDataRelationList& relations = ViewOf(master).GetDataController()->GetRelations();
  ASSERT_EQ(relations.GetCount(), 1);
  EXPECT_EQ(relations.GetRelation(0)->GetItem(), &detail);
  EXPECT_EQ(detail.GetRelation(), relations.GetRelation(0));
  EXPECT_TRUE(ViewOf(detail).IsPattern());
  EXPECT_TRUE(ViewOf(detail).IsDetail());
  EXPECT_EQ(ViewOf(detail).GetMasterGridView(), &ViewOf(master));
  EXPECT_TRUE(ViewOf(master).IsMaster());
  EXPECT_FALSE(ViewOf(master).IsPattern());
  EXPECT_FALSE(ViewOf(detail).GetIsVisible()) << "a pattern is never shown itself";

  master.RemoveChild(&detail);
  EXPECT_EQ(relations.GetCount(), 0);
  EXPECT_EQ(detail.GetRelation(), nullptr);
}

TEST_F(LevelTest, AddingALevelToItsOwnTreeIsRefused) {
  TcxGridLevel& top = AddLevel(nullptr, false);
  TcxGridLevel& child = AddLevel(&top, false);
  EXPECT_THROW(child.AddChild(&top), EInvalidOperation);
  EXPECT_THROW(top.AddChild(&top), EInvalidOperation);
  EXPECT_EQ(child.GetParentLevel(), &top);
}

TEST_F(LevelTest, ValuesOutOfRangeAreBroughtIntoIt) {
  TcxGridLevel& level = AddLevel(nullptr, false);
  level.SetImageIndex(-5);
  EXPECT_EQ(level.GetImageIndex(), -1);
  level.SetMaxDetailHeight(-3);
  EXPECT_EQ(level.GetMaxDetailHeight(), 0);
  level.GetOptions()->SetDetailFrameWidth(-2);
  EXPECT_EQ(level.GetOptions()->GetDetailFrameWidth(), 0);
  Grid().SetDragOpeningWaitTime(-1);
  EXPECT_EQ(Grid().GetDragOpeningWaitTime(), 0);
  EXPECT_EQ(Grid().GetRootLevelOptions()->GetDetailFrameWidth(), 0);
  EXPECT_EQ(AddLevel(nullptr, false).GetOptions()->GetDetailFrameWidth(), 1);
}

TEST_F(LevelTest, CheckHeight) {
  TcxGridLevel& level = AddLevel(nullptr, false);
  const struct {
    int Max;
    int Height;
    int Checked;
  } cases[] = {{0, -4, 0}, {0, 500, 500}, {100, 500, 100}, {100, 50, 50}, {100, -1, 0}};
  for (const auto& [max, height, checked] : cases) {
    level.SetMaxDetailHeight(max);
    int value = height;
    level.CheckHeight(value);
    EXPECT_EQ(value, checked) << max << " " << height;
  }
}

TEST_F(LevelTest, TheDisplayCaptionHasNoAccelerators) {
  TcxGridLevel& level = AddLevel(nullptr, false);
  level.SetCaption(L"&Jobs && Tasks");
  EXPECT_EQ(level.GetDisplayCaption(), L"Jobs & Tasks");
}

TEST_F(LevelTest, TabStylesLetTheEventsChoose) {
  TcxGridLevel& master = AddLevel();
  TcxGridLevel& detail = AddLevel(&master);
  auto* own = NewIn<TcxStyle>(&Form());
  own->SetColor(clRed);
  auto* chosen = NewIn<TcxStyle>(&Form());
  chosen->SetColor(clBlue);

  TcxGridLevelStyles& styles = *master.GetStyles();
  EXPECT_EQ(styles.GetTabParams(nullptr, &detail).Color,
            Grid().LookAndFeelPainter().DefaultTabColor());
  styles.OnGetTabStyle = [&](TcxGridLevel*, TcxGridLevel*, TcxStyle*& style) { style = own; };
  EXPECT_EQ(styles.GetTabParams(nullptr, &detail).Color, clRed);
  detail.GetStyles()->OnGetOwnTabStyle = [&](TcxGridLevel*, TcxCustomGridRecord*,
                                             TcxStyle*& style) { style = chosen; };
  EXPECT_EQ(styles.GetTabParams(nullptr, &detail).Color, clBlue) << "the tab's level decides last";
  EXPECT_EQ(styles.GetTabParams(nullptr, &detail).Font, &Grid().GetFont());
}

}  // namespace
}  // namespace trovana::ui
