// The pages are a program's code: a handler of the program may free one of a page's controls, and
// the page must leave it alone from then on and go on working.
#include <utility>

#include "gallery/catalog.h"
#include "tests/support/dialogs.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/controls/windows/timer.h"
#include "trovana/ui/grid/filter/filter_control.h"
#include "trovana/ui/pagecontrol/control/tab_control.h"
#include "trovana/ui/pagecontrol/pages/page_control.h"

namespace trovana::gallery {
namespace {

using namespace test;

class FreedPagePartTest : public WindowTest {
 protected:
  TWinControl& ShowPage(const wchar_t* title) {
    Form().SetClientSize(kPageSize);
    TWinControl* page = GetCatalog().FindPage(title).Create(&Form());
    page->SetAlign(alClient);
    page->SetParent(&Form());
    return *page;
  }

  // The page's controls of the class, in the order they were made.
  static std::vector<TControl*> ControlsNamed(const TWinControl& page,
                                              std::wstring_view className) {
    std::vector<TControl*> found;
    for (TComponent* component : page.GetComponents()) {
      if (component->ClassName() == className) found.push_back(As<TControl>(component));
    }
    return found;
  }

  // The page still paints, and takes a click and a key.
  static void ExpectWorking(TWinControl& page) {
    page.Invalidate();
    const Pixels pixels = Pixels::Of(page);
    EXPECT_LT(pixels.Count(pixels.At({0, 0})),
              pixels.GetBounds().Width() * pixels.GetBounds().Height());
    Click(At(page, {1, 1}));
    PressKey(VK_TAB);
  }

  static void FreeSender(TObject* sender) { sender->Free(); }
};

TEST_F(FreedPagePartTest, TheFilterDialogsPageOutlivesItsFilterControl) {
  const ObjectPages pages;
  TWinControl& page = ShowPage(L"Grid filter dialogs");
  auto& filter = *As<ui::TcxFilterControl>(ControlsNamed(page, L"TcxFilterControl").at(0));
  filter.OnClick = &FreeSender;
  Click(At(filter, {filter.GetWidth() - 4, filter.GetHeight() - 4}));
  ASSERT_TRUE(ControlsNamed(page, L"TcxFilterControl").empty());
  ExpectWorking(page);
  FreeForm();
}

// The page shows the filter that a dialog leaves in a text, which a handler may have freed.
TEST_F(FreedPagePartTest, TheFilterDialogsPageOutlivesItsFilterText) {
  const ObjectPages pages;
  TWinControl& page = ShowPage(L"Grid filter dialogs");
  const std::vector<TControl*> texts = ControlsNamed(page, L"TLabel");
  TControl& text = *texts.at(0);
  text.OnClick = &FreeSender;
  Click(CenterOf(text));
  ASSERT_EQ(ControlsNamed(page, L"TLabel").size(), texts.size() - 1);
  const WindowAnswer dialog(IsModalForm, Dismiss);
  Click(CenterOf(*ControlsNamed(page, L"TcxButton").at(0)));
  ExpectWorking(page);
  FreeForm();
}

// Each strip of navigator buttons hears of the mouse after the event that a handler answered.
TEST_F(FreedPagePartTest, TheNavigatorPageOutlivesAStripFreedByAMouseEvent) {
  const struct {
    const char* event;
    TNotifyEvent TControl::*notify;
    TMouseEvent TControl::*button;
    TMouseMoveEvent TControl::*move;
  } cases[] = {
      {"OnMouseMove", nullptr, nullptr, &TControl::OnMouseMove},
      {"OnMouseDown", nullptr, &TControl::OnMouseDown, nullptr},
      {"OnMouseUp", nullptr, &TControl::OnMouseUp, nullptr},
      {"OnMouseLeave", &TControl::OnMouseLeave, nullptr, nullptr},
  };
  for (const auto& [event, notify, button, move] : cases) {
    SCOPED_TRACE(event);
    const ObjectPages pages;
    TWinControl& page = ShowPage(L"Grid navigator");
    const std::vector<TControl*> strips = ControlsNamed(page, L"TNavigatorStrip");
    ASSERT_GE(strips.size(), 2u);
    TControl& strip = *strips[0];
    if (notify) strip.*notify = &FreeSender;
    if (button)
      strip.*button = [](TObject* sender, TMouseButton, TShiftState, int, int) { sender->Free(); };
    if (move) strip.*move = [](TObject* sender, TShiftState, int, int) { sender->Free(); };
    // On the buttons that go to the first record, which ask nothing.
    const auto first = [](const TControl& each) { return At(each, {4, each.GetHeight() / 2}); };
    const TPoint freed = first(strip);
    const TPoint other = first(*strips[1]);
    MoveMouse(freed);
    Click(freed);
    MoveMouse(other);
    EXPECT_EQ(ControlsNamed(page, L"TNavigatorStrip").size(), strips.size() - 1);
    Click(other);
    ExpectWorking(page);
    FreeForm();
  }
}

// The jobs page's timer and its list's menu read the list's columns by name; a handler may free
// the grid, its view or one of those columns, and the page leaves the list alone from then on.
TEST_F(FreedPagePartTest, TheJobsPageOutlivesItsListOrAColumn) {
  for (const wchar_t* name :
       {L"colStatus", L"colFulPath", L"ColProgress", L"lvFilesTableView1", L"lvFiles"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
    const ObjectPages pages;
    TWinControl& page = ShowPage(L"Jobs");
    page.FindComponent(name)->Free();
    auto& timer = *As<TTimer>(page.FindComponent(L"ProgressTimer"));
    timer.OnTimer(&timer);
    for (const wchar_t* item : {L"ShowPathItem", L"CopyItem", L"ClearItem"}) {
      As<TMenuItem>(page.FindComponent(item))->Click();
    }
    ExpectWorking(page);
    FreeForm();
  }
}

TEST_F(FreedPagePartTest, ThePicturesPageOutlivesAnImageOfItsForm) {
  const ObjectPages pages;
  TWinControl& page = ShowPage(L"Pictures");
  const std::vector<TControl*> images = ControlsNamed(page, L"TImage");
  ASSERT_FALSE(images.empty());
  TControl& image = *images[0];
  image.OnClick = &FreeSender;
  Click(CenterOf(image));
  ASSERT_EQ(ControlsNamed(page, L"TImage").size(), images.size() - 1);
  ExpectWorking(page);
  FreeForm();
}

// Showing the styles' tab again lays out its tab controls, which measure their tabs through a
// handler that may free the form, and the page with it.
TEST_F(FreedPagePartTest, TheTabsPageStopsLayingOutWhenAnImageHandlerFreesTheForm) {
  const ObjectPages pages;
  TWinControl& page = ShowPage(L"Tabs");
  auto& pageControl = *As<ui::TcxPageControl>(ControlsNamed(page, L"TcxPageControl").at(0));
  const auto tab = [&pageControl](int index) {
    return At(pageControl, pageControl.GetVisibleTabs().GetTab(index).GetVisibleRect().Center());
  };
  bool armed = false;
  for (TControl* control : ControlsNamed(page, L"TcxTabControl")) {
    As<ui::TcxTabControl>(control)->OnGetImageIndex = [this, &armed](TObject*, int, int&) {
      if (std::exchange(armed, false)) FreeForm();
    };
  }
  // The styles are laid out for the new size only when their tab is shown again.
  Click(tab(1));
  Form().SetClientSize({kPageSize.cx + 40, kPageSize.cy + 30});
  armed = true;
  Click(tab(0));
  EXPECT_FALSE(armed);
}

}  // namespace
}  // namespace trovana::gallery
