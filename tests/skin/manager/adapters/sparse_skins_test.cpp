// Skins that lack the sections and images which the container, tab and bar adapters use, or give
// those images no states: every adapter still paints without a fault.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/bars/tool_bar.h"
#include "trovana/platform/standard/containers/group_box.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/containers/tab_control.h"
#include "trovana/skin/manager/adapters/adapter_choice.h"
#include "trovana/skin/manager/adapters/container_adapters.h"
#include "trovana/skin/manager/adapters/spin_adapter.h"
#include "trovana/skin/manager/adapters/static_adapters.h"
#include "trovana/skin/manager/adapters/tool_bar_adapters.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/pixels/bitmaps.h"

namespace trovana::skin {
namespace {

using namespace test;

// A border image of no states, for every section and image that these adapters look up.
std::string StatelessSkin() {
  const std::string none = "^0000 0000 0030 0040 0003 0005 0002 0004 0 1 0 0";
  std::string options =
      "[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\nCOLOR=8421504\r\nGRIPIMAGE=" + none + "\r\n";
  for (const char* section :
       {"CHECKBOX",     "GROUPBOX",        "PANEL",         "PANEL_LOW",
        "PAGECONTROL",  "PAGECONTROLLEFT", "TABTOP",        "TABLEFT",
        "BUTTON",       "TOOLBUTTON",      "TOOLBAR",       "BAR",
        "STATUSBAR",    "DIVIDER",         "UPDOWNBTN",     "SPEEDBUTTON_SMALL",
        "SCROLLBTNTOP", "SCROLLBTNBOTTOM", "SCROLLBTNLEFT", "SCROLLBTNRIGHT"}) {
    options += std::string("[") + section + "]\r\nCOLOR=16777215\r\nBORDERSMASK=" + none +
               "\r\nGLYPHMASK=" + none + "\r\nSTATUSPANELMASK=" + none + "\r\n";
  }
  return options;
}

Owned<TsSkinManager> ManagerWith(const std::string& options) {
  TMemoryStream master;
  Master()->SaveToStream(master);
  Owned<TsSkinManager> manager = New<TsSkinManager>(nullptr);
  TsStoredSkin* stored = manager->GetInternalSkins().Add();
  stored->Name = L"SPARSE";
  stored->GetPackedData().WriteBytes(
      PackedSkin({{"Options.dat", options}, {"MASTER.BMP", AsText(master.GetBytes())}}));
  manager->SetSkinName(L"SPARSE");
  return manager;
}

class SparseSkinTest : public WindowTest {
 protected:
  void SetUp() override { StartSkinManager(FStartup); }
  void TearDown() override { FreeForm(); }

  // Makes one control or window of each kind, adapts it and has it printed; with `rounds` the
  // skin is removed and applied again that many times, printing in between.
  void PaintEverything(TsSkinManager& manager, int rounds = 0) {
    auto& host = Add<TSkinnedPanel>(TRect{0, 0, 600, 400});
    host.Data().SetSkinManager(&manager);
    host.Data().SetSkinSection(L"CHECKBOX");
    host.HandleNeeded();
    host.Data().BGChanged = false;
    std::vector<Owned<TsCommonData>> states;
    std::vector<Owned<TacMainWnd>> adapters;
    const auto listed = [&](TWinControl& control) {
      control.SetParent(&host);
      control.HandleNeeded();
      states.push_back(New<TsCommonData>(&control, true));
      states.back()->SetSkinManager(&manager);
      if (Owned<TacMainWnd> adapter = AdaptListedControl(control, *states.back(), manager)) {
        adapters.push_back(std::move(adapter));
      }
      // By its own adapter, or by the one that the skin gave the form's controls.
      EXPECT_TRUE(SkinCommandIsOne(control.GetHandle(), SKC_IS_SKINNED))
          << std::wstring(control.ClassName());
    };
    const auto raw = [&](const wchar_t* windowClass, DWORD style, const TRect& bounds) {
      return ::CreateWindowExW(0, windowClass, L"Text", WS_CHILD | WS_VISIBLE | style, bounds.Left,
                               bounds.Top, bounds.Width(), bounds.Height(), host.GetHandle(),
                               nullptr, ::GetModuleHandleW(nullptr), nullptr);
    };

    auto& group = *NewIn<TGroupBox>(&Form());
    group.SetBounds(10, 10, 100, 60);
    group.SetCaption(L"Group");
    listed(group);
    auto& panel = *NewIn<TPanel>(&Form());
    panel.SetBounds(120, 10, 100, 40);
    listed(panel);
    for (const TTabPosition position : {tpTop, tpLeft}) {
      auto& tabs = *NewIn<TTabControl>(&Form());
      tabs.SetBounds(10, 80 + 90 * static_cast<int>(position), 120, 80);
      tabs.SetTabPosition(position);
      for (const wchar_t* caption : {L"One", L"Two", L"Three", L"Four"})
        tabs.GetTabs().Add(caption);
      tabs.SetTabIndex(1);
      listed(tabs);
    }
    auto& pages = *NewIn<TPageControl>(&Form());
    pages.SetBounds(150, 80, 120, 80);
    pages.SetParent(&host);
    pages.AddPage(L"Page")->HandleNeeded();
    listed(pages);
    auto& bar = *NewIn<TToolBar>(&Form());
    bar.SetShowCaptions(true);
    bar.SetFlat(false);
    listed(bar);
    bar.AddButton()->SetCaption(L"Plain");
    bar.AddButton(tbsDropDown)->SetCaption(L"Drop");
    auto& status = *NewIn<TStatusBar>(&Form());
    status.GetPanels().Add(L"One", 50);
    status.GetPanels().Add(L"Two", 50);
    listed(status);

    DialogAdapterMode = true;
    adapters.push_back(New<TacStaticWnd>(raw(L"STATIC", SS_LEFT, {300, 10, 380, 30}), nullptr,
                                         &manager, L"CHECKBOX", true));
    adapters.push_back(New<TacSizerWnd>(raw(L"SCROLLBAR", SBS_SIZEGRIP, {300, 40, 320, 60}),
                                        nullptr, &manager, L"CHECKBOX", true));
    adapters.push_back(New<TacSpinWnd>(raw(UPDOWN_CLASSW, 0, {330, 40, 350, 80}), nullptr, &manager,
                                       L"UPDOWNBTN", true));
    const HWND rawBar = raw(TOOLBARCLASSNAMEW, CCS_NORESIZE, {300, 100, 500, 140});
    ::SendMessageW(rawBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    TBBUTTON button{.iBitmap = 0,
                    .idCommand = 1,
                    .fsState = TBSTATE_ENABLED,
                    .fsStyle = BTNS_WHOLEDROPDOWN,
                    .iString = reinterpret_cast<INT_PTR>(L"Go")};
    ::SendMessageW(rawBar, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));
    adapters.push_back(New<TacToolBarWnd>(rawBar, nullptr, &manager, L"BAR", true));
    DialogAdapterMode = false;

    const Owned<TBitmap> picture = CreateBitmap24(600, 400);
    const auto printAll = [&] {
      for (HWND child = ::GetWindow(host.GetHandle(), GW_CHILD); child;
           child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessageW(child, WM_PRINT,
                       reinterpret_cast<WPARAM>(picture->GetCanvas().GetBareHandle()),
                       PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
        ::SendMessageW(child, WM_NCPAINT, 1, 0);
        ::UpdateWindow(child);
      }
    };
    printAll();
    for (int round = 0; round < rounds; ++round) {
      manager.SetActive(false);
      printAll();
      manager.SetActive(true);
      printAll();
    }
    adapters.clear();
  }

  Startup FStartup;
};

TEST_F(SparseSkinTest, ImagesWithoutStates) {
  Owned<TsSkinManager> manager = ManagerWith(StatelessSkin());
  ASSERT_TRUE(manager->GetSkinData().Active);
  PaintEverything(*manager);
}

TEST_F(SparseSkinTest, SectionsMissing) {
  Owned<TsSkinManager> manager =
      ManagerWith("[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\n[EDIT]\r\nCOLOR=16777215\r\n");
  ASSERT_TRUE(manager->GetSkinData().Active);
  PaintEverything(*manager);
}

TEST_F(SparseSkinTest, RemovingAndApplyingAgain) {
  Owned<TsSkinManager> manager = New<TsSkinManager>(nullptr);
  TsStoredSkin* stored = manager->GetInternalSkins().Add();
  stored->Name = L"HARBOUR";
  stored->GetPackedData().WriteBytes(HarbourSkin());
  manager->SetSkinName(L"HARBOUR");
  ASSERT_TRUE(manager->GetSkinData().Active);
  PaintEverything(*manager, 20);
  EXPECT_TRUE(manager->GetSkinData().Active);
}

}  // namespace
}  // namespace trovana::skin
