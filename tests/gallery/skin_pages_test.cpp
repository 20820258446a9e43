#include <commctrl.h>

#include <algorithm>

#include "gallery/catalog.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/io/files.h"
#include "trovana/skin/manager/skins/skin_manager.h"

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

skin::TsSkinManager& ManagerOf(const TComponent& form) {
  for (TComponent* component : form.GetComponents()) {
    if (auto* manager = dynamic_cast<skin::TsSkinManager*>(component)) return *manager;
  }
  throw std::out_of_range("The form has no skin manager");
}

// The program's manager comes with the window's form data, which stores the dark skin; the light
// skin it loads from the packed file in the folder beside the program, and both ways back again.
TEST_F(SkinPagesTest, TheProgramsManagerTakesHarbourFromItsFolderAndDuskFromTheForm) {
  wchar_t program[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  const std::wstring skins = ExtractFilePath(program) + L"Skins";
  ASSERT_TRUE(FileExists(skins + L"\\Harbour.vmz"));
  // Dusk is in no folder: it can only come from the form.
  ASSERT_FALSE(FileExists(skins + L"\\Dusk.vmz"));
  ASSERT_FALSE(DirectoryExists(skins + L"\\Dusk"));

  FindSkin(L"manager", L"Harbour").Apply(Form());
  skin::TsSkinManager& manager = ManagerOf(Form());
  EXPECT_EQ(manager.GetName(), L"SkinManager");
  ASSERT_EQ(manager.GetInternalSkins().GetCount(), 1);
  const skin::TsStoredSkin& stored = *manager.GetInternalSkins().GetItem(0);
  EXPECT_EQ(stored.Name, L"Dusk");
  EXPECT_GT(stored.GetPackedData().GetBytes().size(), 1000u);

  const auto expectSkin = [&](const wchar_t* name, const wchar_t* description,
                              const std::wstring& path) {
    SCOPED_TRACE(testing::Message() << "skin " << name);
    EXPECT_TRUE(manager.GetSkinData().Active);
    // An unknown name would have fallen back to the stored skin.
    EXPECT_EQ(manager.GetSkinName(), name);
    EXPECT_EQ(manager.GetSkinData().Description, description);
    EXPECT_TRUE(manager.IsPackedSkin());
    EXPECT_EQ(manager.GetSkinData().SkinPath, path);
  };
  EXPECT_EQ(manager.GetFullSkinDirectory(), skins);
  expectSkin(L"Harbour", L"Quiet light blue-grey", skins + L"\\");
  const TColor harbour = manager.GlobalColor();

  // Recolouring reloads the skin from where it came.
  manager.SetHueOffset(120);
  expectSkin(L"Harbour", L"Quiet light blue-grey", skins + L"\\");
  EXPECT_NE(manager.GlobalColor(), harbour);
  manager.SetHueOffset(0);
  EXPECT_EQ(manager.GlobalColor(), harbour);

  FindScene(FindSkin(L"manager", L"Harbour").Scenes, L"Changed to Dusk").Open(Form());
  expectSkin(L"Dusk", L"Quiet dark slate", L"");
  const TColor dusk = manager.GlobalColor();
  EXPECT_NE(dusk, harbour);
  manager.SetSaturation(-100);
  expectSkin(L"Dusk", L"Quiet dark slate", L"");
  const COLORREF grey = ColorToRGB(manager.GlobalColor());
  EXPECT_NE(grey, ColorToRGB(dusk));
  EXPECT_TRUE(GetRValue(grey) == GetGValue(grey) && GetGValue(grey) == GetBValue(grey));
  manager.SetSaturation(0);
  EXPECT_EQ(manager.GlobalColor(), dusk);

  manager.SetSkinName(L"Harbour");
  expectSkin(L"Harbour", L"Quiet light blue-grey", skins + L"\\");
  EXPECT_EQ(manager.GlobalColor(), harbour);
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
