#include "trovana/skin/manager/adapters/tab_adapters.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/skin/manager/adapters/harbour_fixture.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/containers/tab_control.h"
#include "trovana/skin/manager/adapters/adapter_choice.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

using namespace test;

TEST(TabStyles, GiveSideAndKind) {
  EXPECT_EQ(TabSideOf(0), TacTabSide::kTop);
  EXPECT_EQ(TabSideOf(TCS_BOTTOM), TacTabSide::kBottom);
  EXPECT_EQ(TabSideOf(TCS_VERTICAL), TacTabSide::kLeft);
  EXPECT_EQ(TabSideOf(TCS_VERTICAL | TCS_RIGHT), TacTabSide::kRight);
  EXPECT_EQ(TabKindOf(0), TacTabKind::kTabs);
  EXPECT_EQ(TabKindOf(TCS_BUTTONS), TacTabKind::kButtons);
  EXPECT_EQ(TabKindOf(TCS_BUTTONS | TCS_FLATBUTTONS), TacTabKind::kFlatButtons);
}

class TabAdapterTest : public HarbourTest {
 protected:
  TTabControl& Tabs(TTabPosition position, const TRect& bounds = {10, 10, 310, 160}) {
    auto& tabs = *NewIn<TTabControl>(&Form());
    tabs.SetBoundsRect(bounds);
    tabs.SetTabPosition(position);
    tabs.SetParent(&Host());
    for (const wchar_t* caption : {L"General", L"Colours", L"Files"}) tabs.GetTabs().Add(caption);
    tabs.SetTabIndex(1);
    return tabs;
  }
  Owned<TacMainWnd> Adapt(TWinControl& control) {
    FData.push_back(New<TsCommonData>(&control, true));
    return AdaptListedControl(control, *FData.back(), Manager());
  }
  // The bounds of the pixels of the colour, in the area.
  static TRect Extent(const Pixels& pixels, TColor color, const TRect& area) {
    TRect found{area.Right, area.Bottom, area.Left, area.Top};
    for (int y = area.Top; y < area.Bottom; ++y) {
      for (int x = area.Left; x < area.Right; ++x) {
        if (pixels.At({x, y}) != color) continue;
        found = {std::min(found.Left, x), std::min(found.Top, y), std::max(found.Right, x + 1),
                 std::max(found.Bottom, y + 1)};
      }
    }
    return found;
  }

  std::vector<Owned<TsCommonData>> FData;
};

TEST_F(TabAdapterTest, TabsAndFrameComeFromTheSectionsOfTheirSide) {
  auto& tabs = Tabs(tpTop);
  Owned<TacMainWnd> made = Adapt(tabs);
  ASSERT_NE(made, nullptr);
  auto& adapter = *As<TacTabControlWnd>(made.get());
  EXPECT_EQ(adapter.ClassName(), L"TacTabControlWnd");
  const Pixels picture = Printed(tabs.GetHandle());
  const TRect display = adapter.DisplayRect();
  EXPECT_EQ(picture.At(display.Center()), SectionColor(L"PAGECONTROL"));
  // Each tab's caption in the tab section's text colour; the selected tab is the larger.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(picture.Count(SectionFontColor(L"TABTOP"), adapter.TabRect(i, i == 1)), 15) << i;
  }
  const TRect active = adapter.TabRect(1, true);
  const TRect resting = adapter.TabRect(1, false);
  EXPECT_LT(active.Top, resting.Top);
  EXPECT_GT(active.Width(), resting.Width());
  // Above the tabs the parent shows.
  EXPECT_EQ(picture.At({adapter.TabRect(2, false).Right + 20, 1}), SectionColor(L"CHECKBOX"));
}

TEST_F(TabAdapterTest, SideTabsWriteTheirCaptionsTurned) {
  for (const TTabPosition position : {tpLeft, tpRight}) {
    auto& tabs = Tabs(position);
    Owned<TacMainWnd> made = Adapt(tabs);
    auto& adapter = *As<TacTabControlWnd>(made.get());
    const Pixels picture = Printed(tabs.GetHandle());
    const TRect text =
        Extent(picture, SectionFontColor(position == tpLeft ? L"TABLEFT" : L"TABRIGHT"),
               adapter.TabRect(0, false));
    EXPECT_GT(text.Height(), 2 * text.Width()) << static_cast<int>(position);
    EXPECT_GT(text.Width(), 4) << static_cast<int>(position);
    // Across the tab the caption stands in the middle.
    const TRect tab = adapter.TabRect(0, false);
    EXPECT_LE(std::abs((text.Left - tab.Left) - (tab.Right - text.Right)), 2)
        << static_cast<int>(position) << " " << text.Left << ".." << text.Right << " in "
        << tab.Left << ".." << tab.Right;
  }
}

// On every side the tab band and the page frame meet at one edge and between them fill the
// control: the band holds the tabs, the frame the page.
TEST_F(TabAdapterTest, TheTabBandAndThePageFrameMeetAtOneEdge) {
  for (const TTabPosition position : {tpTop, tpBottom, tpLeft, tpRight}) {
    auto& tabs = Tabs(position);
    Owned<TacMainWnd> made = Adapt(tabs);
    auto& adapter = *As<TacTabControlWnd>(made.get());
    Printed(tabs.GetHandle());
    const TRect band = adapter.TabsBandRect();
    const TRect frame = adapter.PageFrameRect();
    const auto area = [](const TRect& rect) { return rect.Width() * rect.Height(); };
    EXPECT_EQ(area(band) + area(frame), tabs.GetWidth() * tabs.GetHeight())
        << static_cast<int>(position);
    const TPoint tab = adapter.TabRect(0, false).Center();
    const TPoint page = adapter.DisplayRect().Center();
    EXPECT_TRUE(band.Contains(tab) && !frame.Contains(tab)) << static_cast<int>(position);
    EXPECT_TRUE(frame.Contains(page) && !band.Contains(page)) << static_cast<int>(position);
  }
}

TEST_F(TabAdapterTest, ScrollArrowsGetTheirOwnAdapter) {
  auto& tabs = Tabs(tpTop, {10, 10, 110, 100});
  for (int i = 0; i < 6; ++i) tabs.GetTabs().Add(L"More tabs");
  Owned<TacMainWnd> made = Adapt(tabs);
  auto& adapter = *As<TacTabControlWnd>(made.get());
  Printed(tabs.GetHandle());
  ASSERT_NE(adapter.GetUpDown(), nullptr);
  EXPECT_EQ(adapter.GetUpDown()->GetCommonData()->GetSkinSection(), L"UPDOWNBTN");
  const HWND arrows = adapter.GetUpDown()->GetHandle();
  EXPECT_EQ(GetAdapterOf(arrows), adapter.GetUpDown());
  made.reset();
  EXPECT_EQ(GetAdapterOf(arrows), nullptr);
}

TEST_F(TabAdapterTest, PagesShowTheControlsBackgroundAndGoWithIt) {
  auto& pages = *NewIn<TPageControl>(&Form());
  pages.SetBounds(10, 10, 300, 200);
  pages.SetParent(&Host());
  TTabSheet* first = pages.AddPage(L"First");
  pages.AddPage(L"Second")->HandleNeeded();
  pages.SetActivePage(first);
  Owned<TacMainWnd> made = Adapt(pages);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->ClassName(), L"TacPageControlWnd");
  Printed(pages.GetHandle());
  ::SendMessageW(pages.GetHandle(), WM_NCPAINT, 1, 0);
  ASSERT_EQ(PageAdapters().size(), 2u);
  EXPECT_EQ(GetAdapterOf(first->GetHandle())->ClassName(), L"TacPageWnd");

  // A page added later is adapted as its window appears.
  TTabSheet* third = pages.AddPage(L"Third");
  third->HandleNeeded();
  EXPECT_EQ(PageAdapters().size(), 3u);
  ASSERT_NE(GetAdapterOf(third->GetHandle()), nullptr);

  // A page that goes takes its adapter with it at the next look.
  third->Free();
  ::SendMessageW(pages.GetHandle(), WM_NCPAINT, 1, 0);
  EXPECT_EQ(PageAdapters().size(), 2u);

  const Pixels page = Printed(first->GetHandle());
  EXPECT_EQ(page.At({first->GetWidth() / 2, first->GetHeight() / 2}), SectionColor(L"PAGECONTROL"));

  made.reset();
  EXPECT_TRUE(PageAdapters().empty());
  EXPECT_EQ(GetAdapterOf(first->GetHandle()), nullptr);
}

}  // namespace
}  // namespace trovana::skin
