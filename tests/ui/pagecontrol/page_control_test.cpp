#include "trovana/ui/pagecontrol/pages/page_control.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/object_pages.h"
#include "tests/ui/pagecontrol/tab_test.h"
#include "trovana/platform/controls/windows/timer.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/ui/foundation/look/look_and_feel.h"

namespace trovana::ui::test {
namespace {

class PageControlTest : public TabTest {
 protected:
  TcxPageControl& AddPages(std::initializer_list<const wchar_t*> captions) {
    auto& control = Add<TcxPageControl>({10, 10, 330, 210});
    control.SetStyle(kTabsStyle);
    control.SetTabWidth(kTabWidth);
    for (const wchar_t* caption : captions) AddPage(control, caption);
    return control;
  }

  TcxTabSheet& AddPage(TcxPageControl& control, const wchar_t* caption) {
    auto* page = NewIn<TcxTabSheet>(&Form());
    page->SetCaption(caption);
    page->SetPageControl(&control);
    return *page;
  }

  static std::vector<std::wstring> Captions(const TcxPageControl& control) {
    std::vector<std::wstring> captions;
    for (int i = 0; i < control.GetPageCount(); ++i)
      captions.push_back(control.GetPage(i)->GetCaption());
    return captions;
  }

  static std::vector<bool> Shown(const TcxPageControl& control) {
    std::vector<bool> shown;
    for (int i = 0; i < control.GetPageCount(); ++i)
      shown.push_back(control.GetPage(i)->GetVisible());
    return shown;
  }
};

TEST_F(PageControlTest, TheFirstPageBecomesActiveAndOnlyTheActivePageShows) {
  auto& control = AddPages({L"One", L"Two", L"Three"});
  EXPECT_EQ(control.GetActivePage(), control.GetPage(0));
  EXPECT_EQ(control.GetTabIndex(), 0);
  EXPECT_THAT(Shown(control), testing::ElementsAre(true, false, false));

  Form().Repaint();
  Click(CenterOfTab(control, 2));
  EXPECT_EQ(control.GetActivePage(), control.GetPage(2));
  EXPECT_EQ(control.GetTabIndex(), 2);
  EXPECT_THAT(Shown(control), testing::ElementsAre(false, false, true));
  EXPECT_EQ(control.GetPage(2)->GetBoundsRect(), GetTabControlDisplayRect(control));
}

TEST_F(PageControlTest, TheTabFollowsItsPage) {
  auto& control = AddPages({L"One", L"Two"});
  TcxTabSheet& page = *control.GetPage(1);
  page.SetCaption(L"Second");
  page.SetImageIndex(4);
  page.SetHighlighted(true);
  page.SetEnabled(false);
  const TcxTab& tab = *control.GetTabs()->GetTab(1);
  EXPECT_EQ(tab.GetCaption(), L"Second");
  EXPECT_EQ(tab.GetImageIndex(), 4);
  EXPECT_TRUE(tab.GetHighlighted());
  EXPECT_FALSE(tab.GetEnabled());

  page.SetEnabled(true);
  control.GetPage(0)->SetTabVisible(false);
  EXPECT_EQ(control.GetActivePage(), &page);
  EXPECT_EQ(control.GetTabIndex(), 1);
}

TEST_F(PageControlTest, HidingTheOnlyTabKeepsItsPageActive) {
  auto& control = AddPages({L"One"});
  TcxTabSheet& page = *control.GetPage(0);
  page.SetTabVisible(false);
  EXPECT_EQ(control.GetActivePage(), &page);
  EXPECT_EQ(control.GetTabIndex(), -1);
  page.SetTabVisible(true);
  EXPECT_EQ(control.GetTabIndex(), 0);
}

TEST_F(PageControlTest, RemovingTheActivePageActivatesANeighbourEvenIfAHandlerRefuses) {
  auto& control = AddPages({L"One", L"Two", L"Three"});
  control.GetPage(1)->SetEnabled(false);
  control.OnPageChanging = [](TObject*, TcxTabSheet*, bool& allow) { allow = false; };
  control.GetPage(0)->Free();
  EXPECT_EQ(control.GetActivePage(), control.GetPage(1));
  EXPECT_EQ(control.GetActivePage()->GetCaption(), L"Three");
  EXPECT_EQ(control.GetPageCount(), 2);
  EXPECT_EQ(control.GetTabIndex(), control.GetActivePageIndex());

  control.OnPageChanging = nullptr;
  control.GetPage(0)->SetEnabled(true);
  control.GetPage(1)->Free();
  EXPECT_EQ(control.GetActivePage(), control.GetPage(0));
  control.GetPage(0)->Free();
  EXPECT_EQ(control.GetActivePage(), nullptr);
  EXPECT_EQ(control.GetTabIndex(), -1);
}

TEST_F(PageControlTest, AChangeHandlerMayFreeAPageOrTheControl) {
  const struct {
    int Freed;              // the page the handler frees: the one left, or the one chosen
    const wchar_t* Active;  // removing any page activates its neighbour
  } cases[] = {{0, L"Two"}, {2, L"Two"}};
  for (const auto& [freed, active] : cases) {
    auto& control = AddPages({L"One", L"Two", L"Three"});
    Link<TcxTabSheet> victim = control.GetPage(freed);
    control.OnChange = [&](TObject*) {
      if (victim) victim->Free();
    };
    Form().Repaint();
    Click(CenterOfTab(control, 2));
    EXPECT_FALSE(victim) << freed;
    ASSERT_EQ(control.GetPageCount(), 2) << freed;
    ASSERT_NE(control.GetActivePage(), nullptr) << freed;
    EXPECT_EQ(control.GetActivePage()->GetCaption(), active) << freed;
    EXPECT_EQ(control.GetTabIndex(), control.GetActivePageIndex()) << freed;
    EXPECT_EQ(Shown(control), std::vector<bool>({control.GetActivePageIndex() == 0,
                                                 control.GetActivePageIndex() == 1}))
        << freed;
    control.Free();
  }

  Link<TcxPageControl> control = &AddPages({L"One", L"Two"});
  control->OnPageChanging = [&](TObject*, TcxTabSheet*, bool&) { control->Free(); };
  Form().Repaint();
  Click(CenterOfTab(*control, 1));
  EXPECT_FALSE(control);
}

// Each event that a click on a tab raises, from asking whether the page may change to telling
// that it has, may free the control, or the form that holds it.
TEST_F(PageControlTest, ATabClickSurvivesAHandlerThatFreesTheControlOrItsForm) {
  Link<TcxPageControl> control;
  bool freesForm = false;
  const auto freeControl = [&] { freesForm ? FreeForm() : control->Free(); };
  const struct {
    const char* Event;
    std::function<void(TcxPageControl&)> Install;
  } cases[] = {
      {"OnChanging",
       [&](TcxPageControl& pages) { pages.OnChanging = [&](TObject*, bool&) { freeControl(); }; }},
      {"OnExit of the control that holds the focus on the page left",
       [&](TcxPageControl& pages) {
         auto* edit = NewIn<TEdit>(&Form());
         edit->SetParent(pages.GetPage(0));
         Form().SetActiveControl(edit);
         edit->OnExit = [&](TObject*) { freeControl(); };
       }},
      {"OnEnter of the page chosen",
       [&](TcxPageControl& pages) {
         auto* edit = NewIn<TEdit>(&Form());
         edit->SetParent(pages.GetPage(0));
         Form().SetActiveControl(edit);
         pages.GetPage(2)->OnEnter = [&](TObject*) { freeControl(); };
       }},
      {"OnHide of the page left",
       [&](TcxPageControl& pages) { pages.GetPage(0)->OnHide = [&](TObject*) { freeControl(); }; }},
      {"OnShow of the page chosen",
       [&](TcxPageControl& pages) { pages.GetPage(2)->OnShow = [&](TObject*) { freeControl(); }; }},
      {"OnResize of the page chosen, as its window is made",
       [&](TcxPageControl& pages) {
         pages.GetPage(2)->OnResize = [&](TObject*) {
           if (control) freeControl();
         };
       }},
      {"OnChange",
       [&](TcxPageControl& pages) { pages.OnChange = [&](TObject*) { freeControl(); }; }},
  };
  for (const bool form : {false, true}) {
    freesForm = form;
    for (const auto& [event, install] : cases) {
      control = &AddPages({L"One", L"Two", L"Three"});
      install(*control);
      Form().Repaint();
      Click(CenterOfTab(*control, 2));
      EXPECT_FALSE(control) << event << (form ? " freeing the form" : "");
      if (control) control->Free();
      Form().Repaint();
    }
  }
}

// A handler that frees the page a click chooses leaves the page control as removing that page
// would: its neighbour, here the page left, is active and shown alone.
TEST_F(PageControlTest, ATabClickSurvivesAHandlerThatFreesThePageItChooses) {
  Link<TcxTabSheet> chosen;
  const auto freeChosen = [&] { chosen->Free(); };
  const struct {
    const char* Event;
    std::function<void(TcxPageControl&)> Install;
  } cases[] = {
      {"OnChanging",
       [&](TcxPageControl& pages) { pages.OnChanging = [&](TObject*, bool&) { freeChosen(); }; }},
      {"OnPageChanging",
       [&](TcxPageControl& pages) {
         pages.OnPageChanging = [&](TObject*, TcxTabSheet*, bool&) { freeChosen(); };
       }},
      {"OnHide of the page left",
       [&](TcxPageControl& pages) { pages.GetPage(1)->OnHide = [&](TObject*) { freeChosen(); }; }},
      {"OnShow of the page chosen",
       [&](TcxPageControl& pages) { pages.GetPage(2)->OnShow = [&](TObject*) { freeChosen(); }; }},
  };
  for (const auto& [event, install] : cases) {
    auto& control = AddPages({L"One", L"Two", L"Three"});
    control.SetActivePage(control.GetPage(1));
    chosen = control.GetPage(2);
    install(control);
    Form().Repaint();
    Click(CenterOfTab(control, 2));
    EXPECT_FALSE(chosen) << event;
    ASSERT_EQ(control.GetPageCount(), 2) << event;
    ASSERT_NE(control.GetActivePage(), nullptr) << event;
    EXPECT_EQ(control.GetActivePage()->GetCaption(), L"Two") << event;
    EXPECT_EQ(control.GetTabIndex(), 1) << event;
    EXPECT_THAT(Shown(control), testing::ElementsAre(false, true)) << event;
    control.Free();
  }
}

// The page left may go as it hides, freed or by turning to another page itself; the page that
// the click chooses is then shown alone.
TEST_F(PageControlTest, APageThatGoesAsItHidesLeavesTheClickedPageShownAlone) {
  const struct {
    const char* Handler;
    std::function<void(TcxPageControl&)> Leave;
    std::vector<bool> Shown;
  } cases[] = {
      {"freeing the page", [](TcxPageControl& pages) { pages.GetPage(0)->Free(); }, {false, true}},
      {"turning to another page",
       [](TcxPageControl& pages) { pages.SetActivePage(pages.GetPage(1)); },
       {false, false, true}},
  };
  for (const auto& [handler, leave, shown] : cases) {
    auto& control = AddPages({L"One", L"Two", L"Three"});
    control.GetPage(0)->OnHide = [&](TObject*) { leave(control); };
    Form().Repaint();
    Click(CenterOfTab(control, 2));
    ASSERT_NE(control.GetActivePage(), nullptr) << handler;
    EXPECT_EQ(control.GetActivePage()->GetCaption(), L"Three") << handler;
    EXPECT_EQ(control.GetTabIndex(), control.GetActivePageIndex()) << handler;
    EXPECT_EQ(Shown(control), shown) << handler;
    control.Free();
  }
}

// A button that turns the page, as a wizard's does, survives the page control's handlers freeing
// it.
TEST_F(PageControlTest, SettingTheActivePageSurvivesAHandlerThatFreesTheControl) {
  Link<TcxPageControl> control;
  const auto freeControl = [&] { control->Free(); };
  const struct {
    const char* Event;
    std::function<void(TcxPageControl&)> Install;
  } cases[] = {
      {"OnPageChanging",
       [&](TcxPageControl& pages) {
         pages.OnPageChanging = [&](TObject*, TcxTabSheet*, bool&) { freeControl(); };
       }},
      {"OnHide of the page left",
       [&](TcxPageControl& pages) { pages.GetPage(0)->OnHide = [&](TObject*) { freeControl(); }; }},
      {"OnShow of the page chosen",
       [&](TcxPageControl& pages) { pages.GetPage(1)->OnShow = [&](TObject*) { freeControl(); }; }},
      {"OnChange",
       [&](TcxPageControl& pages) { pages.OnChange = [&](TObject*) { freeControl(); }; }},
  };
  auto& next = Add<TButton>({10, 300, 90, 325});
  next.SetCaption(L"Next");
  next.OnClick = [&](TObject*) { control->SelectNextPage(true); };
  // Showing a page makes it the active one.
  auto& show = Add<TButton>({100, 300, 180, 325});
  show.SetCaption(L"Show");
  show.OnClick = [&](TObject*) { control->GetPage(1)->Show(); };
  for (TButton* button : {&next, &show}) {
    for (const auto& [event, install] : cases) {
      control = &AddPages({L"One", L"Two"});
      install(*control);
      Click(*button);
      EXPECT_FALSE(control) << event << " " << button->GetCaption();
      if (control) control->Free();
      Form().Repaint();
    }
  }
}

// Freeing the active page raises OnChange for the page that takes its place; its handler may free
// the control.
TEST_F(PageControlTest, FreeingTheActivePageSurvivesAChangeHandlerThatFreesTheControl) {
  Link<TcxPageControl> control = &AddPages({L"One", L"Two"});
  control->OnChange = [&](TObject*) { control->Free(); };
  auto& close = Add<TButton>({10, 300, 90, 325});
  close.SetCaption(L"Close");
  close.OnClick = [&](TObject*) { control->GetActivePage()->Free(); };
  Click(close);
  EXPECT_FALSE(control);
  if (control) control->Free();
  Form().Repaint();
}

// The close button closes the page that its handler was asked about, and only while that page
// is there; a page the handler frees itself is not followed by its neighbour.
// A suite of its own: once a form has been freed in the middle of a paint, the first test of the
// suite, run again to look for leaks, finds the system making a region anew and seems to leak it.
class PageControlFreeingTest : public PageControlTest {};

// The pages, and so the tabs, belong to the form: a drawing handler that frees the form leaves
// them to the paint or the layout under way, and they go when it is over.
TEST_F(PageControlFreeingTest, ADrawingHandlerMayFreeTheControlOrItsForm) {
  using Raise = void (*)(TcxPageControl & control);
  const Raise paint = [](TcxPageControl& control) {
    control.Invalidate();
    Pump();
  };
  const Raise key = [](TcxPageControl& control) {
    control.SetFocus();
    PressKey(VK_RIGHT);
  };
  const struct {
    const char* when;
    Raise raise;
  } cases[] = {{"painted", paint}, {"a page chosen by a key", key}};
  for (const auto& [when, raise] : cases) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(std::string(when) +
                   (freesForm ? ", freeing the form" : ", freeing the control"));
      const ObjectPages pages;
      Link<TcxPageControl> control = &AddPages({L"a", L"b", L"c"});
      const Link<TForm> form = &Form();
      Pump();
      bool armed = true;
      control->OnDrawTabEx = [&, freesForm](TcxCustomTabControl*, TcxTab*, TFont&) {
        if (!std::exchange(armed, false)) return;
        freesForm ? FreeForm() : control->Free();
      };
      raise(*control);
      Pump();
      EXPECT_FALSE(armed);
      EXPECT_FALSE(control);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

// Disabling or hiding a page, or what holds it, takes the focus away from the control inside it,
// and its OnExit, or the page's, may free that control, the page, the page control or the form.
// The page then neither updates its tab nor raises OnShow or OnHide once it has gone, and what is
// left still turns its pages.
TEST_F(PageControlFreeingTest,
       AnExitHandlerRaisedAsAPageLosesTheFocusMayFreeItTheControlOrTheForm) {
  enum Victim { kEdit, kPage, kControl, kForm };
  constexpr const char* kVictims[] = {"the edit", "the page", "the page control", "the form"};
  using Change = void (*)(TPanel & panel, TcxPageControl & control, TcxTabSheet & page, bool undo);
  const struct {
    const char* Name;
    Change Apply;
  } changes[] = {
      {"the page disabled",
       [](TPanel&, TcxPageControl&, TcxTabSheet& page, bool undo) { page.SetEnabled(undo); }},
      {"the page hidden",
       [](TPanel&, TcxPageControl&, TcxTabSheet& page, bool undo) { page.SetVisible(undo); }},
      {"the page control disabled",
       [](TPanel&, TcxPageControl& control, TcxTabSheet&, bool undo) { control.SetEnabled(undo); }},
      {"the page control hidden",
       [](TPanel&, TcxPageControl& control, TcxTabSheet&, bool undo) { control.SetVisible(undo); }},
      {"its parent hidden",
       [](TPanel& panel, TcxPageControl&, TcxTabSheet&, bool undo) { panel.SetVisible(undo); }},
  };
  for (const auto& change : changes) {
    for (const bool pageExits : {false, true}) {
      for (const Victim victim : {kEdit, kPage, kControl, kForm}) {
        SCOPED_TRACE(change.Name);
        SCOPED_TRACE(pageExits ? "on the page's exit" : "on the edit's exit");
        SCOPED_TRACE(std::string("frees ") + kVictims[victim]);
        const ObjectPages objectPages;
        const Link<TForm> form = &Form();
        const Link<TPanel> panel = &Add<TPanel>({5, 5, 345, 225});
        const Link<TcxPageControl> control = &AddPages({L"One", L"Two", L"Three"});
        control->SetParent(panel.get());
        const Link<TcxTabSheet> page = control->GetPage(0);
        const Link<TEdit> edit = NewIn<TEdit>(form.get());
        edit->SetParent(page.get());
        Form().SetActiveControl(edit.get());
        ASSERT_TRUE(edit->Focused());
        // A page's own handlers are raised only while it is there.
        std::vector<Link<TcxTabSheet>> pages;
        for (int i = 0; i < control->GetPageCount(); ++i) pages.emplace_back(control->GetPage(i));
        int raisedOnGone = 0;
        for (int i = 0; i < std::ssize(pages); ++i) {
          const auto check = [&, i](TObject* sender) {
            if (!pages[i] || sender != pages[i].get() || pages[i]->IsDestroying()) ++raisedOnGone;
          };
          pages[i]->OnShow = check;
          pages[i]->OnHide = check;
        }
        const Link<TWinControl> victims[] = {edit.get(), page.get(), control.get(), form.get()};
        bool armed = true;
        (pageExits ? static_cast<TWinControl&>(*page) : *edit).OnExit = [&](TObject*) {
          if (!std::exchange(armed, false)) return;
          victim == kForm ? FreeForm() : victims[victim]->Free();
        };
        change.Apply(*panel, *control, *page, false);
        EXPECT_FALSE(armed);
        EXPECT_EQ(raisedOnGone, 0);
        for (int index = 0; index < std::ssize(victims); ++index) {
          EXPECT_EQ(!victims[index], index <= victim) << kVictims[index];
        }
        if (page && control) {
          // Only the edit went: the tab still follows its page.
          EXPECT_EQ(page->GetTab()->GetEnabled(), page->GetEnabled());
        }
        if (control) {
          // What was changed comes back, and a click turns to the last page, shown alone.
          change.Apply(*panel, *control, page ? *page : *control->GetPage(0), true);
          Form().Repaint();
          Click(CenterOfTab(*control, control->GetVisibleTabs().GetCount() - 1));
          ASSERT_NE(control->GetActivePage(), nullptr);
          EXPECT_EQ(control->GetActivePage()->GetCaption(), L"Three");
          std::vector<bool> alone(control->GetPageCount(), false);
          alone.back() = true;
          EXPECT_EQ(Shown(*control), alone);
        } else if (form) {
          // The form takes the focus again.
          auto& next = Add<TEdit>({10, 300, 90, 325});
          next.SetFocus();
          EXPECT_TRUE(next.Focused());
        }
        EXPECT_EQ(raisedOnGone, 0);
        FreeForm();
      }
    }
  }
}

TEST_F(PageControlTest, TheCloseButtonClosesOnlyThePageItAskedAbout) {
  const struct {
    int Freed;  // the page the handler frees, or -1
    bool Allow;
    std::vector<std::wstring> Left;
    const wchar_t* Active;
  } cases[] = {
      {-1, false, {L"One", L"Two", L"Three"}, L"Two"},
      {-1, true, {L"One", L"Three"}, L"Three"},
      {1, true, {L"One", L"Three"}, L"Three"},
      {0, true, {L"Three"}, L"Three"},
  };
  for (const auto& [freed, allow, left, active] : cases) {
    auto& control = AddPages({L"One", L"Two", L"Three"});
    control.SetOptions(control.GetOptions() + pcoCloseButton);
    control.SetActivePage(control.GetPage(1));
    Link<TcxTabSheet> victim = freed == -1 ? nullptr : control.GetPage(freed);
    control.OnCanClose = [&](TObject*, bool& canClose) {
      if (victim) victim->Free();
      canClose = allow;
    };
    Form().Repaint();
    Click(CenterOfButton(control, nbClose));
    EXPECT_EQ(Captions(control), left) << freed << allow;
    ASSERT_NE(control.GetActivePage(), nullptr) << freed << allow;
    EXPECT_EQ(control.GetActivePage()->GetCaption(), active) << freed << allow;
    EXPECT_EQ(control.GetTabIndex(), control.GetActivePageIndex()) << freed << allow;
    control.Free();
  }
}

// A handler that chooses another page, as the active page or by its tab, and allows the close
// closes the page it chose.
TEST_F(PageControlTest, ACloseHandlerMayChooseThePageThatCloses) {
  const struct {
    const char* Choice;
    std::function<void(TcxPageControl&)> Choose;
    std::vector<std::wstring> Left;
  } cases[] = {
      {"the first page",
       [](TcxPageControl& pages) { pages.SetActivePage(pages.GetPage(0)); },
       {L"Two", L"Three"}},
      {"the last page",
       [](TcxPageControl& pages) { pages.SetActivePage(pages.GetPage(2)); },
       {L"One", L"Two"}},
      {"the first tab", [](TcxPageControl& pages) { pages.SetTabIndex(0); }, {L"Two", L"Three"}},
  };
  for (const auto& [choice, choose, left] : cases) {
    auto& control = AddPages({L"One", L"Two", L"Three"});
    control.SetOptions(control.GetOptions() + pcoCloseButton);
    control.SetActivePage(control.GetPage(1));
    control.OnCanClose = [&](TObject*, bool&) { choose(control); };
    Form().Repaint();
    Click(CenterOfButton(control, nbClose));
    EXPECT_EQ(Captions(control), left) << choice;
    ASSERT_NE(control.GetActivePage(), nullptr) << choice;
    EXPECT_EQ(control.GetActivePage()->GetCaption(), L"Two") << choice;
    EXPECT_EQ(control.GetTabIndex(), control.GetActivePageIndex()) << choice;
    control.Free();
  }
}

TEST_F(PageControlTest, ARefusedChangeKeepsThePage) {
  auto& control = AddPages({L"One", L"Two"});
  int changes = 0;
  control.OnChange = [&](TObject*) { ++changes; };
  control.OnPageChanging = [&](TObject*, TcxTabSheet* page, bool& allow) {
    allow = page != control.GetPage(1);
  };
  control.SetTabIndex(1);
  control.SetActivePage(control.GetPage(1));
  EXPECT_EQ(control.GetActivePage(), control.GetPage(0));
  EXPECT_EQ(control.GetTabIndex(), 0);
  EXPECT_EQ(changes, 0);
}

TEST_F(PageControlTest, PageIndexMovesThePageWithItsTab) {
  auto& control = AddPages({L"One", L"Two", L"Three"});
  TcxTabSheet& page = *control.GetPage(0);
  page.SetPageIndex(2);
  EXPECT_EQ(control.GetPage(2), &page);
  EXPECT_EQ(control.GetTabs()->Get(2), L"One");
  EXPECT_EQ(control.GetTabIndex(), 2);
  for (const int bad : {3, -1}) {
    try {
      page.SetPageIndex(bad);
      ADD_FAILURE() << bad;
    } catch (const EListError& error) {
      EXPECT_EQ(error.Message(), Format(L"%d is an invalid PageIndex value.  PageIndex must be "
                                        L"between 0 and %d",
                                        bad, 2));
    }
  }
  EXPECT_EQ(control.GetPage(2), &page);
}

TEST_F(PageControlTest, CtrlTabMovesOnFromAControlInsideThePage) {
  auto& control = AddPages({L"One", L"Two"});
  auto* edit = NewIn<TEdit>(&Form());
  edit->SetParent(control.GetPage(0));
  Form().SetActiveControl(edit);
  PressKey(VK_TAB, {ssCtrl});
  EXPECT_EQ(control.GetActivePage(), control.GetPage(1));
  PressKey(VK_TAB, {ssCtrl});
  EXPECT_EQ(control.GetActivePage(), control.GetPage(0));
}

TEST_F(PageControlTest, PagesRoundTripThroughFormData) {
  auto& control = AddPages({L"One", L"Two", L"Three"});
  control.SetName(L"Pages");
  for (int i = 0; i < control.GetPageCount(); ++i)
    control.GetPage(i)->SetName(Format(L"Page%d", i));
  control.GetPage(2)->SetPageIndex(0);
  control.SetActivePage(control.GetPage(1));
  control.SetTabPosition(tpLeft);
  const std::wstring text = ComponentToText(Form());

  FreeForm();
  LoadComponentFromText(text, Form());
  auto& loaded = *As<TcxPageControl>(Form().FindComponent(L"Pages"));
  ASSERT_EQ(loaded.GetPageCount(), 3);
  EXPECT_EQ(loaded.GetPage(0)->GetCaption(), L"Three");
  EXPECT_EQ(loaded.GetActivePage()->GetCaption(), L"One");
  EXPECT_EQ(loaded.GetTabIndex(), 1);
  EXPECT_EQ(loaded.GetTabPosition(), tpLeft);
  EXPECT_THAT(text, testing::HasSubstr(L"ClientRectTop"));
}

TEST_F(PageControlTest, ThemedPagesPaint) {
  auto& control = AddPages({L"One", L"Two"});
  control.GetLookAndFeel()->SetNativeStyle(true);
  control.SetStyle(0);
  EXPECT_TRUE(control.GetPainter().IsNativePainting());
  auto* images = NewIn<TImageList>(&Form());
  images->SetSize(16, 16);
  const auto bitmap = New<TBitmap>(32, 16);
  images->Add(bitmap.get(), nullptr);
  control.SetImages(images);
  control.SetHotTrack(true);
  Form().Repaint();
  Pump();
  auto* inner = NewIn<TcxTabControl>(&Form());
  inner->SetBounds(5, 5, 200, 100);
  inner->SetParent(control.GetPage(0));
  inner->GetTabs()->Add(L"x");
  inner->GetTabs()->Add(L"y");
  inner->GetLookAndFeel()->SetNativeStyle(true);
  auto* box = NewIn<TCheckBox>(&Form());
  box->SetCaption(L"Box");
  box->SetBounds(5, 120, 100, 20);
  box->SetParent(control.GetPage(0));
  auto* label = NewIn<TLabel>(&Form());
  label->SetCaption(L"Label");
  label->SetBounds(120, 120, 100, 20);
  label->SetParent(control.GetPage(0));
  inner->SetHotTrack(true);
  EXPECT_TRUE(inner->GetPainter().IsNativePainting());
  Form().Repaint();
  Pump();
  inner->GetTabs()->SetHotTab(1);
  int ticks = 0;
  auto* timer = NewIn<TTimer>(&Form());
  timer->SetInterval(10);
  timer->OnTimer = [&](TObject*) { ++ticks; };
  EXPECT_TRUE(WaitUntil([&] { return ticks > 3; }));
  Click(CenterOfTab(control, 1));
  EXPECT_EQ(control.GetActivePage(), control.GetPage(1));
}

TEST_F(PageControlTest, ThemedPagesSettleWithHotTabsInside) {
  RootLookAndFeel().SetNativeStyle(true);
  const ScopeExit restore([] { RootLookAndFeel().SetNativeStyle(false); });
  auto& control = Add<TcxPageControl>({0, 0, 630, 470});
  auto& page = AddPage(control, L"Styles");
  std::vector<TcxTabControl*> inner;
  int i = 0;
  for (const TcxPCStyleID style : {1, 2, 3, 5, 6, 7, 8, 9, 10}) {
    auto* tabs = NewIn<TcxTabControl>(&Form());
    tabs->SetStyle(style);
    tabs->SetHotTrack(true);
    for (const wchar_t* caption : {L"Mail", L"Calendar", L"Contacts"})
      tabs->GetTabs()->Add(caption);
    tabs->SetBounds(5 + (i % 3) * 205, 5 + (i / 3) * 150, 200, 140);
    tabs->SetParent(&page);
    inner.push_back(tabs);
    ++i;
  }
  Form().Repaint();
  Pump();
  for (TcxTabControl* tabs : inner) tabs->GetTabs()->SetHotTab(1);
  int ticks = 0;
  auto* timer = NewIn<TTimer>(&Form());
  timer->SetInterval(10);
  timer->OnTimer = [&](TObject*) { ++ticks; };
  EXPECT_TRUE(WaitUntil([&] { return ticks > 5; }));
}

TEST_F(PageControlTest, ADockedFormBecomesAPageThatFollowsIt) {
  auto& control = AddPages({L"One"});
  control.SetDockSite(true);
  auto* docked = NewIn<TForm>(&Form());
  docked->SetCaption(L"Docked");
  docked->SetDragKind(dkDock);
  docked->SetVisible(true);
  ASSERT_TRUE(docked->ManualDock(&control));
  ASSERT_EQ(control.GetPageCount(), 2);
  TcxTabSheet& page = *control.GetPage(1);
  EXPECT_EQ(page.GetCaption(), L"Docked");
  EXPECT_EQ(docked->GetParent(), &page);
  EXPECT_EQ(control.GetActivePage(), &page);

  docked->SetCaption(L"First line\r\nSecond line");
  EXPECT_EQ(page.GetCaption(), L"First line");
  docked->SetVisible(false);
  EXPECT_FALSE(page.GetTabVisible());
  docked->SetVisible(true);

  ASSERT_TRUE(docked->ManualFloat({100, 100, 300, 200}));
  Pump();
  EXPECT_EQ(control.GetPageCount(), 1);
  EXPECT_EQ(control.GetActivePage(), control.GetPage(0));
}

// A window docked as a page, or floated out of one, turns the page; a handler of that change may
// free the control.
TEST_F(PageControlTest, DockingSurvivesAChangeHandlerThatFreesTheControl) {
  const struct {
    const char* Step;
    std::initializer_list<const wchar_t*> Pages;
    bool FloatOut;
  } cases[] = {
      {"docked into an empty control", {}, false},
      {"docked beside a page", {L"One"}, false},
      {"floated out", {L"One"}, true},
  };
  for (const auto& [step, pages, floatOut] : cases) {
    Link<TcxPageControl> control = &AddPages(pages);
    control->SetDockSite(true);
    auto* docked = NewIn<TForm>(&Form());
    docked->SetCaption(L"Docked");
    docked->SetDragKind(dkDock);
    docked->SetVisible(true);
    if (floatOut) {
      ASSERT_TRUE(docked->ManualDock(control));
    }
    control->OnChange = [&](TObject*) { control->Free(); };
    if (floatOut) {
      docked->ManualFloat({100, 100, 300, 200});
    } else {
      docked->ManualDock(control);
    }
    Pump();
    EXPECT_FALSE(control) << step;
    if (control) control->Free();
    Form().Repaint();
  }
}

TEST_F(PageControlTest, TheFocusMovesWithThePage) {
  auto& control = AddPages({L"One", L"Two"});
  std::vector<TEdit*> edits;
  for (int i = 0; i < 2; ++i) {
    auto* edit = NewIn<TEdit>(&Form());
    edit->SetParent(control.GetPage(i));
    edits.push_back(edit);
  }
  Form().SetActiveControl(edits[0]);
  control.SetActivePage(control.GetPage(1));
  EXPECT_EQ(Form().GetActiveControl(), edits[1]);
  EXPECT_FALSE(control.GetPage(0)->GetVisible());
}

TEST_F(PageControlTest, SmallThemedTabsWithAHotTabSettle) {
  for (const TSize size : {TSize(80, 30), TSize(30, 12), TSize(8, 8)}) {
    auto& tabs = AddTabs({L"Mail", L"Calendar", L"Contacts", L"Tasks", L"Notes"},
                         TRect::FromBounds({5, 5}, size));
    tabs.GetLookAndFeel()->SetNativeStyle(true);
    tabs.SetStyle(0);
    tabs.SetHotTrack(true);
    Form().Repaint();
    tabs.GetTabs()->SetHotTab(1);
    int ticks = 0;
    auto* timer = NewIn<TTimer>(&Form());
    timer->SetInterval(10);
    timer->OnTimer = [&](TObject*) { ++ticks; };
    EXPECT_TRUE(WaitUntil([&] { return ticks > 5; })) << size.cx;
    timer->Free();
    tabs.Free();
  }
}

}  // namespace
}  // namespace trovana::ui::test
