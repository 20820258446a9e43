#include <utility>

#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/display/image.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/platform/standard/text/edit.h"

namespace trovana {
namespace {

using namespace test;
using ContainersTest = WindowTest;

TEST_F(ContainersTest, PagesChangeByMouseAndKeysAndTakeTheFocusAlong) {
  auto& pages = Add<TPageControl>({10, 10, 400, 200});
  std::vector<TEdit*> edits;
  for (const wchar_t* caption : {L"&One", L"&Two", L"T&hree"}) {
    edits.push_back(NewIn<TEdit>(&Form()));
    edits.back()->SetParent(pages.AddPage(caption));
  }
  int changes = 0;
  pages.OnChange = [&](TObject*) { ++changes; };
  edits[0]->SetFocus();
  PressKey(VK_TAB, ssCtrl);
  EXPECT_TRUE(edits[1]->Focused());
  EXPECT_FALSE(::IsWindowVisible(edits[0]->GetHandle()));
  PressKey('H', ssAlt);
  EXPECT_EQ(pages.GetActivePageIndex(), 2);
  Click(At(pages, pages.TabRect(0).Center()));
  EXPECT_EQ(pages.GetActivePageIndex(), 0);
  EXPECT_EQ(changes, 3);

  pages.OnChanging = [](TObject*, bool& allow) { allow = false; };
  Click(At(pages, pages.TabRect(1).Center()));
  EXPECT_THROW(pages.SetActivePageIndex(3), EListError);
  EXPECT_EQ(pages.GetActivePageIndex(), 0);
}

TEST_F(ContainersTest, ANeighbourTakesOverFromAPageThatGoes) {
  auto& pages = Add<TPageControl>();
  TTabSheet* first = pages.AddPage(L"a");
  TTabSheet* second = pages.AddPage(L"b");
  TTabSheet* third = pages.AddPage(L"c");
  first->SetTabVisible(false);
  EXPECT_EQ(pages.GetActivePage(), second);
  second->Free();
  EXPECT_EQ(pages.GetActivePage(), third);
  EXPECT_EQ(pages.GetTabIndex(), 0);
  EXPECT_GE(third->GetTop(), pages.TabRect(0).Bottom);
}

// A page's OnResize, raised as the page is first shown, may free its page control or the form.
TEST_F(ContainersTest, APageShownByAClickMayFreeItsControlOrItsForm) {
  for (const bool freesForm : {false, true}) {
    SCOPED_TRACE(freesForm ? "freeing the form" : "freeing the page control");
    const ObjectPages objectPages;
    Link<TPageControl> pages = &Add<TPageControl>({10, 10, 400, 200});
    const Link<TForm> form = &Form();
    pages->AddPage(L"One");
    TTabSheet* second = pages->AddPage(L"Two");
    Pump();
    bool armed = true;
    second->OnResize = [&, freesForm](TObject*) {
      if (!std::exchange(armed, false)) return;
      freesForm ? FreeForm() : pages->Free();
    };
    Click(At(*pages, pages->TabRect(1).Center()));
    Pump();
    EXPECT_FALSE(armed);
    EXPECT_FALSE(pages);
    EXPECT_EQ(!form, freesForm);
    FreeForm();
  }
}

TEST_F(ContainersTest, PanelKeepsChildrenInsideItsBevels) {
  auto& panel = Add<TPanel>({0, 0, 100, 100});
  auto* image = NewIn<TImage>(&Form());
  image->SetAlign(alClient);
  image->SetParent(&panel);
  panel.SetBevelInner(bvLowered);
  panel.SetBorderWidth(8);
  EXPECT_EQ(image->GetBoundsRect(), TRect(10, 10, 90, 90));

  TBitmap& bitmap = image->GetPicture().GetBitmap();
  bitmap.SetSize(4, 2);
  FillSolidRect(bitmap.GetCanvas().GetHandle(), bitmap.GetBounds(), clRed);
  image->SetStretch(true);
  image->SetProportional(true);
  image->SetCenter(true);
  const Pixels pixels = Pixels::Of(panel);
  EXPECT_EQ(pixels.Count(clRed), 80 * 40);
  EXPECT_EQ(pixels.Count(clRed, {10, 30, 90, 70}), 80 * 40);
  EXPECT_EQ(pixels.At({50, 9}), ResolveColor(clBtnShadow));
}

TEST_F(ContainersTest, LabelTakesTheSizeOfItsText) {
  auto& label = Add<TLabel>();
  label.SetCaption(L"word");
  const TSize word = label.GetBoundsRect().Size();
  label.SetWordWrap(true);
  label.SetCaption(L"word word word");
  EXPECT_EQ(label.GetBoundsRect().Size(), TSize(word.cx, 3 * word.cy));
}

}  // namespace
}  // namespace trovana
