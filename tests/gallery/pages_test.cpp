#include <algorithm>
#include <set>

#include "gallery/catalog.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/ui/foundation/controls/cursors.h"
#include "trovana/ui/pagecontrol/pages/page_control.h"

namespace trovana::gallery {
namespace {

using GalleryTest = test::WindowTest;

TEST_F(GalleryTest, EveryPagePaintsAndIsFreedWithoutALeak) {
  ASSERT_FALSE(GetCatalog().Pages.empty());
  for (const Page& page : GetCatalog().Pages) {
    Form().SetClientSize(kPageSize);
    TWinControl* control = page.Create(&Form());
    control->SetAlign(alClient);
    control->SetParent(&Form());
    const auto pixels = test::Pixels::Of(*control);
    EXPECT_LT(pixels.Count(pixels.At({0, 0})), kPageSize.cx * kPageSize.cy)
        << testing::PrintToString(page.Title);
    FreeForm();
  }
}

TEST_F(GalleryTest, PagesHangInAPageControlThatShowsOneAtATime) {
  ASSERT_FALSE(GetCatalog().Hosts.empty());
  const PageHost& host = GetCatalog().Hosts.back();
  Form().SetClientSize(kPageSize);
  TWinControl* control = host.Create(&Form());
  control->SetAlign(alClient);
  control->SetParent(&Form());
  TWinControl* first = host.AddPlace(*control, &Form());
  TWinControl* second = host.AddPlace(*control, &Form());
  host.Show(*control, *second);

  auto* pages = dynamic_cast<ui::TcxPageControl*>(control);
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->GetActivePage(), second);
  EXPECT_TRUE(second->GetVisible());
  EXPECT_FALSE(first->GetVisible());
  // With its tabs hidden, a page gets the whole of the host.
  EXPECT_EQ(second->GetClientRect().Size(), control->GetClientRect().Size());
}

// In the themed look the host's frame is at its widest, which leaves a page the least room.
TEST_F(GalleryTest, EveryPageKeepsItsControlsInsideItsPlaceInTheThemedLook) {
  const Catalog& catalog = GetCatalog();
  const auto themed = std::ranges::find(catalog.Looks, L"Themed", &Look::Name);
  ASSERT_NE(themed, catalog.Looks.end());
  themed->Apply();
  for (const Page& page : catalog.Pages) {
    const PageHost& host = catalog.Hosts.back();
    Form().SetClientSize(kPageSize);
    TWinControl* hostControl = host.Create(&Form());
    hostControl->SetAlign(alClient);
    hostControl->SetParent(&Form());
    TWinControl* place = host.AddPlace(*hostControl, &Form());
    host.Show(*hostControl, *place);
    TWinControl* control = page.Create(&Form());
    control->SetAlign(alClient);
    control->SetParent(place);
    const TRect room = control->GetClientRect();
    for (int i = 0; i < control->GetControlCount(); ++i) {
      const TControl& child = *control->GetControl(i);
      if (!child.GetVisible()) continue;
      EXPECT_TRUE(room.Contains(child.GetBoundsRect()))
          << testing::PrintToString(page.Title) << " " << child.GetBoundsRect().Right << " of "
          << room.Right << ", " << child.GetBoundsRect().Bottom << " of " << room.Bottom;
    }
    FreeForm();
  }
  catalog.Looks.front().Apply();
}

TEST_F(GalleryTest, TheCursorsPageLetsTheMouseTryEachLibraryCursor) {
  Form().SetClientSize(kPageSize);
  TWinControl* page = GetCatalog().FindPage(L"Cursors").Create(&Form());
  page->SetAlign(alClient);
  page->SetParent(&Form());
  std::set<HCURSOR> seen;
  constexpr int kStep = 40;
  for (int y = kStep / 2; y < kPageSize.cy; y += kStep) {
    for (int x = kStep / 2; x < kPageSize.cx; x += kStep) {
      test::MoveMouse(test::At(*page, {x, y}));
      seen.insert(::GetCursor());
    }
  }
  for (TCursor cursor : {ui::crcxDrag, ui::crcxMultiDrag, ui::crcxNoDrop, ui::crcxRemove,
                         ui::crcxHorzSize, ui::crcxVertSize}) {
    const HCURSOR handle = Screen().GetCursorHandle(cursor);
    EXPECT_NE(handle, Screen().GetCursorHandle(crDefault)) << Ord(cursor);
    EXPECT_TRUE(seen.contains(handle)) << Ord(cursor);
  }
  EXPECT_TRUE(seen.contains(Screen().GetCursorHandle(crDefault)));
}

}  // namespace
}  // namespace trovana::gallery
