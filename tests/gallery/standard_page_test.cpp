#include <set>

#include "gallery/catalog.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/standard/bars/status_bar.h"

namespace trovana::gallery {
namespace {

using namespace test;
using StandardPageTest = WindowTest;

TEST_F(StandardPageTest, WorksByKeyboardAlone) {
  Form().SetClientSize(kPageSize);
  TWinControl* page = GetCatalog().FindPage(L"Standard").Create(&Form());
  page->SetParent(&Form());
  const auto find = [&](const wchar_t* name) { return As<TControl>(page->FindComponent(name)); };
  Form().SetMenu(As<TMainMenu>(page->FindComponent(L"MenuBar")));

  std::set<std::wstring> visited;
  do {
    PressKey(VK_TAB);
  } while (visited.insert(Form().GetActiveControl()->GetName()).second);
  for (const wchar_t* name : {L"Categories", L"Sheets", L"OfficeBox", L"JoinedPicker", L"VolumeBar",
                              L"SignatureMemo", L"DeviceList", L"CancelButton"}) {
    EXPECT_TRUE(visited.contains(name)) << testing::PrintToString(name);
  }

  const TStatusPanel& status = *As<TStatusBar>(find(L"Status"))->GetPanels().GetItem(0);
  PressKey('N', ssAlt);
  Type(L"Kit\n");
  EXPECT_EQ(find(L"NameEdit")->GetText(), L"Kit");
  EXPECT_EQ(status.GetText(), L"The settings are accepted");
  PressKey('G', ssAlt);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(status.GetText(), L"Nothing was changed");

  const MenuAnswer menu([](HWND) { Type(L"c"); });
  const ModalFormAnswer question([](TCustomForm&) { Type(L"y"); });
  PressKey('F', ssAlt);
  EXPECT_TRUE(WaitUntil([&] { return find(L"SignatureMemo")->GetText().empty(); }));
}

}  // namespace
}  // namespace trovana::gallery
