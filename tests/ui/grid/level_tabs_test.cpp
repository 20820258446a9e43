#include "trovana/ui/grid/control/level_tabs.h"
#include "tests/ui/grid/grid_fixture.h"

#include <functional>
#include <utility>

#include "tests/support/object_pages.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/grid/control/details_site.h"
#include "trovana/ui/grid/control/details_site_tabs.h"
#include "trovana/ui/grid/control/grid_handlers.h"
#include "trovana/ui/grid/control/level_options.h"
#include "trovana/ui/grid/control/level_tab_control.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

using namespace test;

class LevelTabsTest : public GridTest {
 protected:
  // Top levels with these captions, shown as tabs along the top of the grid.
  void AddTabs(std::initializer_list<const wchar_t*> captions) {
    Grid().GetRootLevelOptions()->SetDetailTabsPosition(dtpTop);
    for (const wchar_t* caption : captions) AddLevel().SetCaption(caption);
    Form();
    Pump();
  }
  TcxGridLevel& Level(int index) { return *Grid().GetRootLevel()->GetChild(index); }
  TcxCustomGridDetailsSiteTabsViewInfo& Strip() {
    return *Grid().GetViewInfo()->GetTopSite()->GetTabsViewInfo();
  }
  TcxGridLevelTabControl& Tabs() { return *Strip().GetTabControl(); }
  std::vector<std::wstring> Captions() {
    std::vector<std::wstring> captions;
    for (int i = 0; i < Tabs().GetTabs()->GetCount(); ++i) {
      captions.push_back(Tabs().GetTabs()->GetTab(i)->GetCaption());
    }
    return captions;
  }
  // The middle of a tab, on the screen.
  TPoint TabPoint(int index) {
    const TRect rect = Tabs().GetTabs()->GetTab(index)->GetVisibleRect();
    return Tabs().ClientToScreen(rect.Center());
  }
};

TEST_F(LevelTabsTest, TheTopLevelsAreTabsAboveTheActiveView) {
  AddTabs({L"&Jobs", L"Files"});
  ASSERT_NE(Grid().GetViewInfo()->GetTopSite()->GetTabsViewInfo(), nullptr);
  EXPECT_EQ(Tabs().GetParent(), &Grid());
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"&Jobs", L"Files"}));
  EXPECT_EQ(Tabs().GetTabIndex(), 0);
  const TRect site = ViewOf(Level(0)).GetSite()->GetBoundsRect();
  EXPECT_GT(Strip().GetHeight(), 0);
  EXPECT_EQ(site.Top, Grid().GetClientBounds().Top + Strip().GetHeight());
  EXPECT_EQ(site.Bottom, Grid().GetClientBounds().Bottom);
  EXPECT_FALSE(Tabs().CanFocus());

  Grid().GetRootLevelOptions()->SetDetailTabsPosition(dtpNone);
  Pump();
  EXPECT_EQ(Grid().GetViewInfo()->GetTopSite()->GetTabsViewInfo(), nullptr);
  EXPECT_EQ(ViewOf(Level(0)).GetSite()->GetBoundsRect(), Grid().GetClientBounds());
}

TEST_F(LevelTabsTest, TabsOnTheLeftStandBesideTheView) {
  Grid().GetRootLevelOptions()->SetDetailTabsPosition(dtpLeft);
  Grid().GetRootLevelOptions()->SetDetailFrameWidth(2);
  for (const wchar_t* caption : {L"Jobs", L"Files"}) AddLevel().SetCaption(caption);
  Form();
  Pump();
  EXPECT_EQ(Tabs().GetTabPosition(), tpLeft);
  const TRect client = Grid().GetClientBounds();
  EXPECT_GT(Strip().GetWidth(), 0);
  EXPECT_EQ(Tabs().GetBoundsRect().Left, client.Left);
  EXPECT_EQ(Tabs().GetBoundsRect().Width(), Strip().GetWidth());
  const TRect site = ViewOf(Level(0)).GetSite()->GetBoundsRect();
  EXPECT_EQ(site.Left, client.Left + Strip().GetWidth() + 2) << "after the strip and the frame";
  EXPECT_EQ(site.Top, client.Top + 2);
}

TEST_F(LevelTabsTest, TheTabsFollowTheLook) {
  AddTabs({L"&Jobs", L"Files"});
  for (const bool native : {true, false}) {
    RootLookAndFeel().SetNativeStyle(native);
    Pump();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"&Jobs", L"Files"}));
    EXPECT_EQ(ViewOf(Level(0)).GetSite()->GetBoundsRect().Top,
              Grid().GetClientBounds().Top + Strip().GetHeight());
  }
}

TEST_F(LevelTabsTest, TheGridsLevelTabsSetTheLookOfEveryStrip) {
  AddTabs({L"Jobs", L"Files"});
  TcxGridLevelTabs& look = *Grid().GetLevelTabs();
  look.SetStyle(kFlatStyle);
  look.SetImageBorder(-4);
  EXPECT_EQ(look.GetImageBorder(), 0);
  look.SetCaptionAlignment(taLeftJustify);
  auto* images = NewIn<TImageList>(&Form());
  look.SetImages(images);
  Pump();
  EXPECT_EQ(Tabs().GetStyle(), kFlatStyle);
  EXPECT_EQ(Tabs().GetTabCaptionAlignment(), taLeftJustify);
  EXPECT_EQ(Tabs().GetImages(), images);

  auto copy = New<TcxGridLevelTabs>(nullptr);
  copy->Assign(&look);
  EXPECT_EQ(copy->GetStyle(), kFlatStyle);
  EXPECT_EQ(copy->GetImages(), images);
  images->Free();
  EXPECT_EQ(look.GetImages(), nullptr) << "a freed image list is let go";
  EXPECT_EQ(copy->GetImages(), nullptr);
  Pump();
  EXPECT_EQ(Tabs().GetImages(), nullptr);
}

TEST_F(LevelTabsTest, ClickingATabShowsItsLevel) {
  AddTabs({L"Jobs", L"Files", L"Log"});
  Click(TabPoint(2));
  ASSERT_TRUE(WaitUntil([&] { return Grid().GetActiveLevel() == &Level(2); }));
  Pump();
  EXPECT_EQ(Tabs().GetTabIndex(), 2) << "the new strip shows the new tab chosen";
  EXPECT_EQ(ViewOf(Level(2)).GetSite()->GetParent(), &Grid());
  EXPECT_NE(ViewOf(Level(0)).GetSite()->GetParent(), &Grid());

  Click(TabPoint(0));
  ASSERT_TRUE(WaitUntil([&] { return Grid().GetActiveLevel() == &Level(0); }));
}

TEST_F(LevelTabsTest, AnAcceleratorShowsItsLevel) {
  AddTabs({L"&Jobs", L"&Files"});
  ViewOf(Level(0)).GetSite()->SetFocus();
  Pump();
  PressKey('F', {ssAlt});
  ASSERT_TRUE(WaitUntil([&] { return Grid().GetActiveLevel() == &Level(1); }));
  PressKey('J', {ssAlt});
  ASSERT_TRUE(WaitUntil([&] { return Grid().GetActiveLevel() == &Level(0); }));
}

TEST_F(LevelTabsTest, TheFocusGoesWithTheTab) {
  AddTabs({L"&Jobs", L"&Files"});
  ViewOf(Level(0)).GetSite()->SetFocus();
  Pump();
  ASSERT_TRUE(ViewOf(Level(0)).GetSite()->Focused());
  Click(TabPoint(1));
  ASSERT_TRUE(WaitUntil([&] { return Grid().GetActiveLevel() == &Level(1); }));
  EXPECT_TRUE(WaitUntil([&] { return ViewOf(Level(1)).GetSite()->Focused(); }));
  EXPECT_TRUE(Grid().IsFocused());
  PressKey('J', {ssAlt});
  ASSERT_TRUE(WaitUntil([&] { return Grid().GetActiveLevel() == &Level(0); }));
  EXPECT_TRUE(WaitUntil([&] { return ViewOf(Level(0)).GetSite()->Focused(); }));
}

TEST_F(LevelTabsTest, AHandlerOfTheTabClickMayFreeTheGridOrTheView) {
  AddTabs({L"&Jobs", L"&Files", L"&Log"});
  TcxCustomGridView* doomed = &ViewOf(Level(1));
  Grid().OnFocusedViewChanged = [&](TcxCustomGrid*, TcxCustomGridView*, TcxCustomGridView* view) {
    if (view == doomed) view->Free();
  };
  Click(TabPoint(1));
  ASSERT_TRUE(WaitUntil([&] { return Level(1).GetGridView() == nullptr; }));
  Pump();

  Link<TcxGrid> grid(&Grid());
  Grid().OnFocusedViewChanged = nullptr;
  Grid().OnActiveTabChanged = [this](TcxCustomGrid*, TcxGridLevel*) { FreeGrid(); };
  Click(TabPoint(2));
  ASSERT_TRUE(WaitUntil([&] { return !grid; }));
  Pump();
}

TEST_F(LevelTabsTest, AnAcceleratorHandlerMayFreeTheGrid) {
  AddTabs({L"&Jobs", L"&Files"});
  ViewOf(Level(0)).GetSite()->SetFocus();
  Pump();
  Link<TcxGrid> grid(&Grid());
  Grid().OnActiveTabChanged = [this](TcxCustomGrid*, TcxGridLevel*) { FreeGrid(); };
  PressKey('F', {ssAlt});
  ASSERT_TRUE(WaitUntil([&] { return !grid; }));
  Pump();
}

// A handler of the tabs' drawing may free the grid or its form while the tabs paint, whether they
// paint alone or within the grid's paint, which has them paint at once: the paint leaves the
// grid's parts alone once the grid has gone.
TEST_F(LevelTabsTest, ADrawingHandlerOfTheTabsMayFreeTheGridOrItsForm) {
  for (const bool withGrid : {false, true}) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(withGrid ? "painting the grid" : "painting the tabs");
      SCOPED_TRACE(freesForm ? "freeing the form" : "freeing the grid");
      const ObjectPages pages;
      AddTabs({L"Jobs", L"Files"});
      const Link<TcxGrid> grid(&Grid());
      const Link<TForm> form(&Form());
      bool armed = true;
      Tabs().OnDrawTabEx = [&, freesForm](TcxCustomTabControl*, TcxTab*, TFont&) {
        if (!std::exchange(armed, false)) return;
        freesForm ? FreeForm() : FreeGrid();
      };
      Tabs().Invalidate();
      if (withGrid) Grid().Repaint();
      Pump();
      EXPECT_FALSE(armed);
      EXPECT_FALSE(grid);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

// The strip's tab control is made anew at each layout of the grid, and sized as it is placed; a
// handler of its resizing may free the grid or its form, and the layout that a click on a tab has
// begun leaves the grid alone once it has gone.
TEST_F(LevelTabsTest, AResizeHandlerOfTheTabsMayFreeTheGridOrItsForm) {
  static std::function<void()> freeing;
  SetEventProbe([](const EventBase& event, TObject* sender) {
    const auto* tabs = dynamic_cast<const TcxGridLevelTabControl*>(sender);
    if (tabs && &event == &tabs->OnResize && freeing) std::exchange(freeing, nullptr)();
  });
  const ScopeExit noProbe([] {
    SetEventProbe(nullptr);
    freeing = nullptr;
  });
  for (const bool freesForm : {false, true}) {
    SCOPED_TRACE(freesForm ? "freeing the form" : "freeing the grid");
    const ObjectPages pages;
    AddTabs({L"Jobs", L"Files"});
    const Link<TcxGrid> grid(&Grid());
    const Link<TForm> form(&Form());
    freeing = [this, freesForm] { freesForm ? FreeForm() : FreeGrid(); };
    Click(TabPoint(1));
    Pump();
    EXPECT_FALSE(freeing);
    EXPECT_FALSE(grid);
    EXPECT_EQ(!form, freesForm);
    FreeForm();
  }
}

// A click on a tab takes the focused view's site out of the grid, and the focus leaves the grid
// and what holds it as it goes: a handler of that may free the grid or its form, and the tab's
// change leaves them alone once they have gone.
TEST_F(LevelTabsTest, AnExitHandlerOfTheFocusThatATabTakesMayFreeTheGridOrItsForm) {
  for (const bool onPanel : {false, true}) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(onPanel ? "the panel holding the grid exits" : "the grid exits");
      SCOPED_TRACE(freesForm ? "freeing the form" : "freeing the grid");
      const ObjectPages pages;
      auto& panel = Add<TPanel>({5, 5, 330, 230});
      Grid().SetParent(&panel);
      AddTabs({L"Jobs", L"Files"});
      ViewOf(Level(0)).GetSite()->SetFocus();
      Pump();
      ASSERT_TRUE(ViewOf(Level(0)).GetSite()->Focused());
      const Link<TcxGrid> grid(&Grid());
      const Link<TForm> form(&Form());
      bool armed = true;
      TWinControl& exiting = onPanel ? static_cast<TWinControl&>(panel) : Grid();
      exiting.OnExit = [&, freesForm](TObject*) {
        if (!std::exchange(armed, false)) return;
        freesForm ? FreeForm() : FreeGrid();
      };
      Click(TabPoint(1));
      Pump();
      EXPECT_FALSE(armed);
      EXPECT_FALSE(grid);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

// The tabs ask the levels' styles for their look as they are laid out, as when an accelerator
// chooses a tab; a handler of the style may free the grid or its form, and the layout leaves the
// grid's parts alone once they have gone.
TEST_F(LevelTabsTest, ATabStyleHandlerMayFreeTheGridOrItsFormAsAnAcceleratorChoosesATab) {
  for (const bool ownStyle : {false, true}) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(ownStyle ? "the tab level's own style" : "the root level's tab style");
      SCOPED_TRACE(freesForm ? "freeing the form" : "freeing the grid");
      const ObjectPages pages;
      AddTabs({L"&Jobs", L"&Files"});
      ViewOf(Level(0)).GetSite()->SetFocus();
      Pump();
      const Link<TcxGrid> grid(&Grid());
      const Link<TForm> form(&Form());
      bool armed = true;
      const auto free = [&, freesForm] {
        if (!std::exchange(armed, false)) return;
        freesForm ? FreeForm() : FreeGrid();
      };
      if (ownStyle) {
        Level(1).GetStyles()->OnGetOwnTabStyle = [&](TcxGridLevel*, TcxCustomGridRecord*,
                                                     TcxStyle*&) { free(); };
      } else {
        Grid().GetRootLevelStyles()->OnGetTabStyle = [&](TcxGridLevel*, TcxGridLevel*, TcxStyle*&) {
          free();
        };
      }
      PressKey('F', {ssAlt});
      Pump();
      EXPECT_FALSE(armed);
      EXPECT_FALSE(grid);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

TEST_F(LevelTabsTest, ARestingDragOpensATab) {
  AddTabs({L"Jobs", L"Files"});
  Grid().SetDragOpeningWaitTime(50);
  const TPoint point = Grid().ScreenToClient(TabPoint(1));
  TcxCustomGridHitTest* hitTest = Grid().GetViewInfo()->GetHitTest(point.X, point.Y);
  ASSERT_EQ(hitTest->GetHitTestCode(), htTab);
  EXPECT_EQ(static_cast<TcxGridDetailsSiteTabHitTest*>(hitTest)->TabLevel, &Level(1));

  bool accept = false;
  Grid().GetController()->DragOver(nullptr, point.X, point.Y, dsDragMove, accept);
  ASSERT_TRUE(WaitUntil([&] { return Grid().GetActiveLevel() == &Level(1); }));

  Grid().GetController()->DragOver(nullptr, point.X, point.Y, dsDragMove, accept);
  Level(1).Free();
  Pump();
  EXPECT_EQ(Grid().GetActiveLevel(), &Level(0)) << "a level freed during the wait opens nothing";
}

TEST_F(LevelTabsTest, AControlDraggedOntoATabOpensIt) {
  AddTabs({L"Jobs", L"Files"});
  Grid().SetDragOpeningWaitTime(50);
  auto& source = Add<TPanel>({350, 10, 450, 60});
  source.SetDragMode(dmAutomatic);
  Pump();
  HoldMouse(CenterOf(source));
  MoveMouse(TabPoint(1) + TPoint(3, 0));
  MoveMouse(TabPoint(1));
  EXPECT_TRUE(WaitUntil([&] { return Grid().GetActiveLevel() == &Level(1); }));
  ReleaseMouse();
}

TEST_F(LevelTabsTest, TheStripKeepsItsScrollingAcrossLayouts) {
  AddTabs({L"One", L"Two", L"Three", L"Four", L"Five", L"Six", L"Seven", L"Eight", L"Nine", L"Ten",
           L"Eleven", L"Twelve", L"Thirteen", L"Fourteen", L"Fifteen", L"Sixteen"});
  Strip().SetFirstVisibleTab(2);
  Pump();
  ASSERT_EQ(Strip().GetFirstVisibleTab(), 2) << "the tabs do not all fit";
  Grid().SizeChanged();
  Pump();
  EXPECT_EQ(Strip().GetFirstVisibleTab(), 2);
}

TEST_F(LevelTabsTest, EmptyDetailsMayHaveNoTab) {
  AddTabs({L"Jobs", L"Files", L"Log"});
  Grid().GetRootLevelOptions()->SetTabsForEmptyDetails(false);
  Grid().SetActiveLevel(&Level(1));
  Pump();
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Files"})) << "only the active level's";
  EXPECT_EQ(Tabs().GetTabIndex(), 0);
}

TEST_F(LevelTabsTest, WithoutAcceleratorsAnAmpersandStandsForItself) {
  AddTabs({L"&Jobs", L"Jobs && Tasks"});
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"&Jobs", L"Jobs && Tasks"}));
  Tabs().SetShowAccelChars(false);
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Jobs", L"Jobs && Tasks"}));
}

TEST_F(LevelTabsTest, AFreedLevelLosesItsTab) {
  AddTabs({L"Jobs", L"Files", L"Log"});
  Level(1).Free();
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Jobs", L"Log"}));
  Pump();
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Jobs", L"Log"}));
}

}  // namespace
}  // namespace trovana::ui
