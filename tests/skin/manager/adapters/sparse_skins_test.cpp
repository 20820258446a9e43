// Skins that lack the sections and images which the adapters, menus and dialogs use, or give those
// images no states: every adapter still paints, and every menu and dialog opens, without a fault.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "tests/skin/manager/adapters/stand_in_controls.h"
#include "tests/skin/manager/dialogs/dialog_template.h"
#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/bars/tool_bar.h"
#include "trovana/platform/standard/buttons/bit_button.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/radio_button.h"
#include "trovana/platform/standard/containers/group_box.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/containers/tab_control.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/platform/standard/lists/list_box.h"
#include "trovana/platform/standard/text/date_time_picker.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/platform/standard/text/memo.h"
#include "trovana/platform/standard/views/list_view.h"
#include "trovana/platform/standard/views/tree_view.h"
#include "trovana/skin/manager/adapters/adapter_choice.h"
#include "trovana/skin/manager/adapters/button_adapters.h"
#include "trovana/skin/manager/adapters/combo_box_adapters.h"
#include "trovana/skin/manager/adapters/container_adapters.h"
#include "trovana/skin/manager/adapters/edit_adapters.h"
#include "trovana/skin/manager/adapters/header_adapters.h"
#include "trovana/skin/manager/adapters/mdi_client_adapter.h"
#include "trovana/skin/manager/adapters/spin_adapter.h"
#include "trovana/skin/manager/adapters/static_adapters.h"
#include "trovana/skin/manager/adapters/tool_bar_adapters.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/dialogs/dialog_adapter.h"
#include "trovana/skin/manager/dialogs/dialog_hook.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/packed_skin.h"

namespace trovana::skin {
namespace {

using namespace test;

// A border image of no states, for the sections and images that the adapters look up.
std::string StatelessSkin() {
  const std::string none = "^0000 0000 0030 0040 0003 0005 0002 0004 0 1 0 0";
  std::string options =
      "[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\nCOLOR=8421504\r\nGRIPIMAGE=" + none + "\r\n";
  for (const char* section :
       {"EDIT",         "COMBOBOX",        "COMBOBTN",      "COLHEADER",     "CHECKBOX",
        "GROUPBOX",     "PANEL",           "PANEL_LOW",     "PAGECONTROL",   "PAGECONTROLLEFT",
        "TABTOP",       "TABLEFT",         "BUTTON",        "TOOLBUTTON",    "TOOLBAR",
        "BAR",          "STATUSBAR",       "DIVIDER",       "UPDOWNBTN",     "SPEEDBUTTON_SMALL",
        "SCROLLBTNTOP", "SCROLLBTNBOTTOM", "SCROLLBTNLEFT", "SCROLLBTNRIGHT"}) {
    options += std::string("[") + section + "]\r\nCOLOR=16777215\r\nBORDERSMASK=" + none +
               "\r\nGLYPHMASK=" + none + "\r\nSTATUSPANELMASK=" + none + "\r\n";
  }
  return options;
}

// The library's light skin with every image given no states: each "#(rect)(count,mask,...)"
// becomes the fixed form of the same rectangle with a count of 0, and each glyph's count is 0.
TBytes HarbourWithoutImageStates() {
  TMemoryStream packed(HarbourSkin());
  TacSkinConvertor reader;
  reader.Unpack(packed);
  std::string options = AsText(reader.Options->GetBytes());
  static const std::regex border(
      R"(=#\((\d+),(\d+),(\d+),(\d+)\)\((\d+),(\d+)(?:,(\d+))?(?:,(\d+))?\))");
  std::string stateless;
  auto rest = options.cbegin();
  for (std::sregex_iterator match(options.cbegin(), options.cend(), border), end; match != end;
       ++match) {
    const auto field = [&](int index, int width, int fallback = 0) {
      const std::string text = (*match)[index].matched ? (*match)[index].str() : "";
      const int value = std::min(text.empty() ? fallback : std::stoi(text), width == 1 ? 9 : 9999);
      std::string digits = std::to_string(value);
      return std::string(width - digits.size(), '0') + digits;
    };
    stateless.append(rest, (*match)[0].first);
    stateless += "=^" + field(1, 4) + " " + field(2, 4) + " " + field(3, 4) + " " + field(4, 4) +
                 " 0000 0000 0000 0000 0 " + field(6, 1) + " " + field(8, 1, 1) + " " + field(7, 1);
    rest = (*match)[0].second;
  }
  stateless.append(rest, options.cend());
  stateless =
      std::regex_replace(stateless, std::regex(R"(=@(\d{4} \d{4} \d{4} \d{4}) \d)"), "=@$1 0");
  EXPECT_EQ(stateless.find("=#("), std::string::npos);
  std::vector<PackedEntry> entries{{"Options.dat", stateless}};
  for (const TacImageItem& file : reader.Files) {
    entries.emplace_back(std::string(file.FileName.begin(), file.FileName.end()),
                         AsText(file.Data->GetBytes()));
  }
  return PackedSkin(entries);
}

Owned<TsSkinManager> ManagerWithPacked(const TBytes& packed) {
  Owned<TsSkinManager> manager = New<TsSkinManager>(nullptr);
  TsStoredSkin* stored = manager->GetInternalSkins().Add();
  stored->Name = L"SPARSE";
  stored->GetPackedData().WriteBytes(packed);
  manager->SetSkinName(L"SPARSE");
  return manager;
}

Owned<TsSkinManager> ManagerWith(const std::string& options) {
  TMemoryStream master;
  Master()->SaveToStream(master);
  return ManagerWithPacked(
      PackedSkin({{"Options.dat", options}, {"MASTER.BMP", AsText(master.GetBytes())}}));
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
      Owned<TacMainWnd> adapter = AdaptListedControl(control, *states.back(), manager);
      // By its own adapter, or by the one that the skin gave the form's controls.
      EXPECT_TRUE(adapter || SkinCommandIsOne(control.GetHandle(), SKC_IS_SKINNED))
          << std::wstring(control.ClassName());
      if (adapter) adapters.push_back(std::move(adapter));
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
    PlaceEditFamily(manager, listed);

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
    const auto rawEdit = [&](const wchar_t* windowClass, DWORD style, const TRect& bounds) {
      const HWND window = raw(windowClass, style | WS_VSCROLL | WS_HSCROLL, bounds);
      ::SetWindowLongPtrW(window, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
      return window;
    };
    adapters.push_back(New<TacEditWnd>(rawEdit(L"EDIT", ES_MULTILINE, {380, 150, 440, 190}),
                                       nullptr, &manager, L"EDIT", true));
    adapters.push_back(New<TacEditWnd>(rawEdit(L"LISTBOX", LBS_NOTIFY, {450, 150, 510, 190}),
                                       nullptr, &manager, L"EDIT", true));
    const HWND rawList = rawEdit(WC_LISTVIEWW, LVS_REPORT, {380, 200, 460, 260});
    LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT,
                     .fmt = HDF_SORTUP | HDF_CENTER,
                     .cx = 60,
                     .pszText = const_cast<wchar_t*>(L"Name")};
    ::SendMessageW(rawList, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    adapters.push_back(New<TacListViewWnd>(rawList, nullptr, &manager, L"EDIT", true));
    adapters.push_back(New<TacTreeViewWnd>(rawEdit(WC_TREEVIEWW, 0, {470, 200, 530, 260}), nullptr,
                                           &manager, L"EDIT", true));
    for (const DWORD style : {CBS_DROPDOWN, CBS_DROPDOWNLIST, CBS_SIMPLE}) {
      const HWND combo =
          raw(L"COMBOBOX", style | WS_VSCROLL, {540, 150 + 40 * static_cast<int>(style), 590, 260});
      for (const wchar_t* item : {L"One", L"Two", L"Three", L"Four", L"Five", L"Six"}) {
        ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
      }
      adapters.push_back(New<TacComboBoxWnd>(combo, nullptr, &manager, L"COMBOBOX", true));
      DropDown(combo);
    }
    adapters.push_back(New<TacBtnWnd>(raw(L"BUTTON", BS_DEFPUSHBUTTON, {300, 150, 370, 175}),
                                      nullptr, &manager, L"BUTTON", true));
    const HWND icon = raw(L"STATIC", SS_ICON, {300, 180, 332, 212});
    ::SendMessageW(icon, STM_SETICON,
                   reinterpret_cast<WPARAM>(::LoadIconW(nullptr, IDI_INFORMATION)), 0);
    adapters.push_back(New<TacIconWnd>(icon, nullptr, &manager, L"CHECKBOX", true));
    adapters.push_back(New<TacDlgPanelWnd>(raw(L"STATIC", 0, {300, 220, 370, 250}), nullptr,
                                           &manager, L"PANEL", true));
    adapters.push_back(New<TacTransPanelWnd>(raw(L"STATIC", 0, {300, 260, 370, 290}), nullptr,
                                             &manager, L"CHECKBOX", true));
    DialogAdapterMode = false;
    // A window of the program's own with the skinned scroll bars of a scrolling control.
    const HWND scrolled = rawEdit(L"STATIC", 0, {10, 300, 120, 380});
    for (const int bar : {SB_HORZ, SB_VERT}) {
      SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL, .nMax = 40, .nPage = 5, .nPos = 3};
      ::SetScrollInfo(scrolled, bar, &info, TRUE);
    }
    adapters.push_back(New<TacBaseWnd>(scrolled, nullptr, &manager, L"EDIT", true));

    const Owned<TBitmap> picture = CreateBitmap24(600, 400);
    const auto printAll = [&] {
      for (HWND child = ::GetWindow(host.GetHandle(), GW_CHILD); child;
           child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessageW(child, WM_PRINT,
                       reinterpret_cast<WPARAM>(picture->GetCanvas().GetBareHandle()),
                       PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
        ::SendMessageW(child, WM_NCPAINT, 1, 0);
        ::UpdateWindow(child);
        HoverOverBars(child);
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

  // Controls of the edit family, as the manager's lists name them: edits, lists, combo boxes of
  // each style, a list view with a sorted column, trees and grids, buttons and a date picker.
  template <class Listed>
  void PlaceEditFamily(TsSkinManager& manager, const Listed& listed) {
    manager.GetThirdParty().SetListText(kGridKind, L"TStandInGrid");
    manager.GetThirdParty().SetListText(kVirtualTreeKind, L"TStandInTree");
    manager.UpdateThirdNames(false);
    int left = 10;
    const auto place = [&](TWinControl& control, int width = 60, int height = 50) {
      control.SetBounds(left, 340 - height, width, height);
      left += width + 4;
      listed(control);
    };
    auto& edit = *NewIn<TEdit>(&Form());
    edit.SetText(L"Text");
    place(edit, 50, 22);
    auto& memo = *NewIn<TMemo>(&Form());
    memo.SetScrollBars(ssBoth);
    for (int line = 0; line < 20; ++line) memo.GetLines().Add(L"A line of the memo");
    place(memo);
    auto& list = *NewIn<TListBox>(&Form());
    for (int line = 0; line < 20; ++line) list.GetItems().Add(L"Item");
    place(list);
    for (const TComboBoxStyle style : {csDropDown, csDropDownList, csSimple}) {
      auto& combo = *NewIn<TComboBox>(&Form());
      combo.SetStyle(style);
      place(combo, 50, style == csSimple ? 70 : 22);
      for (const wchar_t* item : {L"One", L"Two", L"Three", L"Four", L"Five", L"Six"}) {
        combo.GetItems().Add(item);
      }
      if (style != csSimple) DropDown(combo.GetHandle());
    }
    auto& view = *NewIn<TListView>(&Form());
    view.SetViewStyle(vsReport);
    view.GetColumns().Add(L"Name", 50);
    view.GetColumns().Add(L"Size", 50);
    for (const wchar_t* text : {L"a", L"b", L"c"}) view.GetItems().Add(text, {L"1"});
    place(view, 80);
    HDITEMW sorted{.mask = HDI_FORMAT, .fmt = HDF_STRING | HDF_SORTDOWN | HDF_RIGHT};
    Header_SetItem(ListView_GetHeader(view.GetHandle()), 1, &sorted);
    auto& tree = *NewIn<TTreeView>(&Form());
    tree.GetItems().Add(L"Root")->GetItems().Add(L"Leaf");
    place(tree);
    place(*NewIn<TStandInGrid>(&Form()));
    place(*NewIn<TStandInTree>(&Form()));
    auto& button = *NewIn<TButton>(&Form());
    button.SetCaption(L"Go");
    button.SetDefault(true);
    place(button, 40, 24);
    auto& bitButton = *NewIn<TBitBtn>(&Form());
    bitButton.SetCaption(L"Save");
    bitButton.SetGlyph(Master().get());
    bitButton.SetNumGlyphs(4);
    place(bitButton, 50, 24);
    auto& radio = *NewIn<TRadioButton>(&Form());
    radio.SetCaption(L"One");
    radio.SetChecked(true);
    place(radio, 50, 20);
    place(*NewIn<TDateTimePicker>(&Form()), 80, 22);
  }

  // Opens a combo box's list, which makes its adapter, and closes it again.
  static void DropDown(HWND combo) {
    ::SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO info{.cbSize = sizeof info};
    if (::GetComboBoxInfo(combo, &info) && info.hwndList) ::UpdateWindow(info.hwndList);
    ::SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
  }

  // The mouse over each part of the window's frame and bars, which lights what it is over.
  static void HoverOverBars(HWND window) {
    RECT frame{};
    ::GetWindowRect(window, &frame);
    for (int x = frame.left; x < frame.right; x += 7) {
      const int y = frame.bottom - 3;
      const LPARAM point = MAKELPARAM(x, y);
      const auto hit = ::SendMessageW(window, WM_NCHITTEST, 0, point);
      ::SendMessageW(window, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), point);
    }
    ::SendMessageW(window, WM_NCMOUSELEAVE, 0, 0);
  }

  // A dialog of the system with a child of every class that the dialog hook adapts, a message box
  // and a popup menu with items of every kind, all painted from the skin.
  void OpenDialogsAndMenus(TsSkinManager& manager) {
    ASSERT_TRUE(manager.GetDialogsHooked());
    DialogTemplate layout(
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
        L"Everything", 300, 200);
    layout.Add(L"STATIC", SS_LEFT, 1, 5, 5, 60, 10, L"Text")
        .Add(L"STATIC", SS_ICON, 2, 70, 5, 20, 20)
        .Add(L"BUTTON", BS_DEFPUSHBUTTON, 3, 100, 5, 50, 14, L"OK")
        .Add(L"BUTTON", BS_AUTOCHECKBOX, 4, 160, 5, 60, 10, L"Check")
        .Add(L"BUTTON", BS_AUTORADIOBUTTON, 5, 230, 5, 60, 10, L"Radio")
        .Add(L"BUTTON", BS_GROUPBOX, 6, 5, 30, 90, 50, L"Group")
        .Add(L"EDIT", WS_BORDER | ES_MULTILINE | WS_VSCROLL, 7, 100, 30, 60, 30, L"Edit")
        .Add(L"LISTBOX", WS_BORDER | WS_VSCROLL, 8, 170, 30, 60, 30)
        .Add(L"COMBOBOX", CBS_DROPDOWN | WS_VSCROLL, 9, 240, 30, 50, 60)
        .Add(WC_LISTVIEWW, LVS_REPORT | WS_BORDER, 10, 5, 90, 80, 40)
        .Add(WC_TREEVIEWW, WS_BORDER, 11, 90, 90, 60, 40)
        .Add(UPDOWN_CLASSW, 0, 12, 160, 90, 10, 20)
        .Add(L"SCROLLBAR", SBS_SIZEGRIP, 13, 285, 185, 10, 10)
        .Add(WC_TABCONTROLW, 0, 14, 180, 90, 100, 40)
        .Add(L"SysLink", 0, 15, 5, 140, 80, 10, L"Read <a>the notes</a>")
        .Add(TOOLBARCLASSNAMEW, CCS_NORESIZE | TBSTYLE_WRAPABLE, 16, 100, 140, 100, 20);
    const HWND dialog = ::CreateDialogIndirectParamW(nullptr, layout.Get(), nullptr, nullptr, 0);
    ASSERT_TRUE(dialog);
    ::ShowWindow(dialog, SW_SHOW);
    ::SetActiveWindow(dialog);
    EXPECT_TRUE(Is<TacDialogWnd>(GetAdapterOf(dialog)));
    PaintDialog(dialog);
    ::ShowWindow(dialog, SW_MAXIMIZE);
    PaintDialog(dialog);
    ::DestroyWindow(dialog);

    bool boxSkinned = false;
    SystemDialogAnswer answer([&](HWND box) {
      boxSkinned = Is<TacDialogWnd>(GetAdapterOf(box));
      PaintDialog(box);
      ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    ::MessageBoxW(nullptr, L"Every part of the skin is missing or has no states.", L"Sparse",
                  MB_OKCANCEL | MB_ICONWARNING);
    EXPECT_TRUE(boxSkinned);

    auto* popup = NewIn<TPopupMenu>(&Form());
    TMenuItem& items = popup->GetItems();
    items.AddItem(L"-Caption-");
    items.AddItem(L"&Open")->SetChecked(true);
    items.AddItem(L"&Save")->SetShortCut(ShortCut('S', {ssCtrl}));
    items.AddSeparator();
    TMenuItem* radio = items.AddItem(L"&Small");
    radio->SetRadioItem(true);
    radio->SetChecked(true);
    items.AddItem(L"&Hidden")->SetEnabled(false);
    items.AddItem(L"&Next column")->SetBreak(mbBarBreak);
    items.AddItem(L"&More")->AddItem(L"&Inner");
    manager.GetSkinableMenus().HookPopupMenu(*popup, true);
    MenuAnswer menu([](HWND window) {
      ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
      PressKey(VK_DOWN);
      ::EndMenu();
    });
    popup->Popup(60, 60);
  }

  static void PaintDialog(HWND dialog) {
    ::RedrawWindow(dialog, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT frame{};
    ::GetWindowRect(dialog, &frame);
    for (int x = frame.left; x < frame.right; x += 9) {
      const LPARAM point = MAKELPARAM(x, frame.top + 8);
      const auto hit = ::SendMessageW(dialog, WM_NCHITTEST, 0, point);
      ::SendMessageW(dialog, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), point);
    }
    ::SendMessageW(dialog, WM_NCMOUSELEAVE, 0, 0);
    const Owned<TBitmap> picture =
        CreateBitmap24(frame.right - frame.left, frame.bottom - frame.top);
    ::SendMessageW(dialog, WM_PRINT, reinterpret_cast<WPARAM>(picture->GetCanvas().GetBareHandle()),
                   PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  }

  // A form with a provider, its menu bar and MDI children, tiled and cascaded.
  void OpenAnMDIForm(TsSkinManager& manager) {
    Form().SetFormStyle(fsMDIForm);
    auto* menu = NewIn<TMainMenu>(&Form());
    menu->GetItems().AddItem(L"&File")->AddItem(L"&Quit");
    menu->GetItems().AddItem(L"&Window");
    Form().SetMenu(menu);
    auto* provider = NewIn<TsSkinProvider>(&Form());
    provider->GetSkinData().SetSkinManager(&manager);
    manager.UpdateSkin();
    for (const wchar_t* caption : {L"First", L"Second"}) {
      auto* child = NewIn<TForm>(&Form());
      child->SetFormStyle(fsMDIChild);
      child->SetCaption(caption);
      child->Show();
    }
    Form().Tile();
    ::RedrawWindow(Form().GetHandle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Form().Cascade();
    ::RedrawWindow(Form().GetHandle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    HoverOverBars(Form().GetClientHandle());
  }

  static constexpr int kGridKind = 5;
  static constexpr int kVirtualTreeKind = 12;
  Startup FStartup;
};

TEST_F(SparseSkinTest, ImagesWithoutStates) {
  Owned<TsSkinManager> manager = ManagerWith(StatelessSkin());
  ASSERT_TRUE(manager->GetSkinData().Active);
  PaintEverything(*manager);
  OpenDialogsAndMenus(*manager);
}

TEST_F(SparseSkinTest, EveryImageOfAWholeSkinWithoutStates) {
  Owned<TsSkinManager> manager = ManagerWithPacked(HarbourWithoutImageStates());
  ASSERT_TRUE(manager->GetSkinData().Active);
  const auto stateless = [](const TsMaskData& image) {
    return image.ImgType == itisaTexture || image.ImageCount == 0;
  };
  ASSERT_GT(manager->GetImages().size(), 20u);
  EXPECT_TRUE(std::ranges::all_of(manager->GetImages(), stateless));
  PaintEverything(*manager);
  OpenDialogsAndMenus(*manager);
}

TEST_F(SparseSkinTest, SectionsMissing) {
  Owned<TsSkinManager> manager =
      ManagerWith("[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\n[EDIT]\r\nCOLOR=16777215\r\n");
  ASSERT_TRUE(manager->GetSkinData().Active);
  PaintEverything(*manager);
  OpenDialogsAndMenus(*manager);
}

TEST_F(SparseSkinTest, AnMDIFormOfAWholeSkinWithoutStates) {
  Owned<TsSkinManager> manager = ManagerWithPacked(HarbourWithoutImageStates());
  ASSERT_TRUE(manager->GetSkinData().Active);
  OpenAnMDIForm(*manager);
  EXPECT_TRUE(Is<TacMDIWnd>(GetAdapterOf(Form().GetClientHandle())));
}

TEST_F(SparseSkinTest, AnMDIFormOfASkinWithoutSections) {
  Owned<TsSkinManager> manager = ManagerWith("[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\n");
  ASSERT_TRUE(manager->GetSkinData().Active);
  OpenAnMDIForm(*manager);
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
