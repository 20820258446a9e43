#include <commctrl.h>

#include <algorithm>

#include "gallery/catalog.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/custom_control.h"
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

const TWinControl* FirstWindowed(const TWinControl& parent) {
  for (const TControl* control : parent.GetControls()) {
    if (const auto* windowed = dynamic_cast<const TWinControl*>(control)) return windowed;
  }
  return nullptr;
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

// Pages that paint their own ground and cells take them from a dark skin, and the buttons on a
// page show that ground in their see-through corners.
TEST_F(SkinPagesTest, PagesPaintTheirGroundsAndCellsInTheSkinsColours) {
  Form().SetClientSize(kPageSize);
  FindSkin(L"manager", L"Dusk").Apply(Form());
  skin::TsSkinManager& manager = ManagerOf(Form());
  const TColor ground = ResolveColor(manager.GlobalColor());
  const int edit = manager.FindSection(L"EDIT");
  ASSERT_TRUE(manager.SectionIndexValid(edit));
  const TColor cells = ResolveColor(manager.GetSections()[edit].Color);
  ASSERT_NE(ground, ResolveColor(clBtnFace));
  ASSERT_NE(cells, ResolveColor(clWindow));
  const auto show = [&](const wchar_t* title) {
    // As in the gallery, each page lies in a place of its own that knows nothing of skins.
    auto* place = NewIn<TCustomControl>(&Form());
    place->SetColor(clBtnFace);
    place->SetAlign(alClient);
    place->SetParent(&Form());
    TWinControl* page = GetCatalog().FindPage(title).Create(&Form());
    page->SetAlign(alClient);
    page->SetParent(place);
    place->BringToFront();
    ShowAndActivate(Form());
    // The skin is applied again, which gives the page's controls their adapters.
    manager.UpdateSkin();
    ::RedrawWindow(Form().GetHandle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return page;
  };
  const auto onScreen = [](const TWinControl& control) {
    RECT frame{};
    ::GetWindowRect(control.GetHandle(), &frame);
    return Pixels::OfScreen(TRect(frame));
  };

  const TWinControl* menus = show(L"Menus and dialogs");
  const Pixels page = onScreen(*menus);
  EXPECT_EQ(page.At({4, page.GetBounds().Height() - 4}), ground);
  // Not even in the corners of its buttons is the ground the system's.
  ASSERT_TRUE(FirstWindowed(*menus));
  EXPECT_EQ(page.Count(ResolveColor(clBtnFace)), 0);

  const TWinControl* bars = show(L"Scroll bars");
  const TWinControl* sheet = FirstWindowed(*bars);
  ASSERT_TRUE(sheet);
  const Pixels sheetShown = onScreen(*sheet);
  const TRect area = sheetShown.GetBounds();
  EXPECT_GT(sheetShown.Count(cells), area.Width() * area.Height() / 4);
}

}  // namespace
}  // namespace trovana::gallery
