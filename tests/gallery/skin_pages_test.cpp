#include <commctrl.h>

#include <algorithm>

#include "gallery/catalog.h"
#include "tests/support/window_test.h"

namespace trovana::gallery {
namespace {

using namespace test;
using SkinPagesTest = WindowTest;

const Skin& FindSkin(std::wstring_view engine, std::wstring_view name) {
  const std::vector<Skin>& skins = GetCatalog().Skins;
  const auto found = std::ranges::find_if(
      skins, [&](const Skin& skin) { return skin.Engine == engine && skin.Name == name; });
  if (found == skins.end()) throw std::out_of_range("There is no such skin");
  return *found;
}

const Scene& FindScene(const std::vector<Scene>& scenes, std::wstring_view name) {
  const auto found =
      std::ranges::find_if(scenes, [&](const Scene& scene) { return scene.Name == name; });
  if (found == scenes.end()) throw std::out_of_range("There is no such scene");
  return *found;
}

// The page's windows that are no controls of the class library, of one window class.
std::vector<HWND> RawChildren(const TWinControl& page, const wchar_t* windowClass) {
  std::vector<HWND> found;
  for (HWND child = ::GetWindow(page.GetHandle(), GW_CHILD); child;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[64] = {};
    ::GetClassNameW(child, name, 64);
    if (std::wstring_view(name) == windowClass && !FindControl(child)) found.push_back(child);
  }
  return found;
}

// The windows that a standard dialog would hold take a new skin of the program as its controls do.
TEST_F(SkinPagesTest, RawWindowsOfTheContainersPageFollowTheProgramsSkin) {
  const Skin& harbour = FindSkin(L"manager", L"Harbour");
  Form().SetClientSize(kPageSize);
  harbour.Apply(Form());
  TWinControl* page = GetCatalog().FindPage(L"Containers and bars").Create(&Form());
  page->SetAlign(alClient);
  page->SetParent(&Form());
  ShowAndActivate(Form());
  const std::vector<HWND> bars = RawChildren(*page, TOOLBARCLASSNAMEW);
  ASSERT_EQ(bars.size(), 1u);
  const HWND bar = bars.front();
  RECT frame{};
  ::GetWindowRect(bar, &frame);
  // Left of the bar, and the bar's own ground below its buttons.
  const TPoint beside(frame.left - 4, frame.bottom - 3);
  const TPoint ground(frame.left + 2, frame.bottom - 3);
  const TColor harbourPage = Pixels::OfScreen(TRect::FromBounds(beside, {1, 1})).At({0, 0});

  FindScene(harbour.Scenes, L"Changed to Dusk").Open(*page);
  Pump();
  const Pixels shown = Pixels::OfScreen(TRect(frame).Inflated(4, 0));
  const TColor duskPage = shown.At({0, shown.GetBounds().Height() - 3});
  ASSERT_NE(duskPage, harbourPage);
  const Pixels onBar = Pixels::OfWindow(bar);
  EXPECT_EQ(onBar.At(ground - TPoint(frame.left, frame.top)), duskPage);
  EXPECT_EQ(onBar.Count(harbourPage), 0);
  // The buttons and their captions are painted, not only the ground.
  EXPECT_LT(onBar.Count(duskPage), onBar.GetBounds().Width() * onBar.GetBounds().Height() / 2);
  onBar.Save(L"containers-dialog-tool-bar-in-dusk");
}

}  // namespace
}  // namespace trovana::gallery
