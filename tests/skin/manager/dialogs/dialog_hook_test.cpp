#include "trovana/skin/manager/dialogs/dialog_hook.h"

#include <gtest/gtest.h>

#include <commdlg.h>
#include <uxtheme.h>

#include <functional>
#include <optional>
#include <vector>

#include "tests/skin/manager/dialogs/dialog_template.h"
#include "tests/skin/manager/skins/skin_files.h"
#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/skin/manager/adapters/button_adapters.h"
#include "trovana/skin/manager/adapters/check_box_adapter.h"
#include "trovana/skin/manager/adapters/container_adapters.h"
#include "trovana/skin/manager/adapters/menu_window_adapter.h"
#include "trovana/skin/manager/adapters/spin_adapter.h"
#include "trovana/skin/manager/adapters/static_adapters.h"
#include "trovana/skin/manager/common/constants.h"
#include "trovana/skin/manager/common/message_boxes.h"
#include "trovana/skin/manager/dialogs/dialog_adapter.h"
#include "trovana/skin/manager/dialogs/system_menu.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

using namespace test;
using test::RecordedMessages;

std::vector<WPARAM>& SystemCommands() {
  static std::vector<WPARAM> commands;
  return commands;
}

INT_PTR CALLBACK RecordingDialogProc(HWND, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_SYSCOMMAND) SystemCommands().push_back(wParam & 0xFFF0);
  return FALSE;
}

// The library's light skin, with its dialog hook installed.
class DialogHookTest : public WindowTest {
 protected:
  void SetUp() override {
    StartSkinManager(FStartup);
    FManager = New<TsSkinManager>(nullptr);
    TsStoredSkin* stored = FManager->GetInternalSkins().Add();
    stored->Name = L"Harbour";
    stored->GetPackedData().WriteBytes(HarbourSkin());
    FManager->SetSkinName(L"Harbour");
    ASSERT_TRUE(FManager->GetDialogsHooked());
    SystemCommands().clear();
  }
  void TearDown() override {
    for (const HWND dialog : FDialogs) {
      if (::IsWindow(dialog)) ::DestroyWindow(dialog);
    }
    FreeForm();
  }

  // Made and shown, which activates it.
  HWND ShowDialog(const DialogTemplate& dialog) {
    const HWND window =
        ::CreateDialogIndirectParamW(nullptr, dialog.Get(), nullptr, &RecordingDialogProc, 0);
    FDialogs.push_back(window);
    ::ShowWindow(window, SW_SHOW);
    ::SetActiveWindow(window);
    ::UpdateWindow(window);
    return window;
  }
  template <class Adapter>
  static bool HasAdapter(HWND window) {
    return Is<Adapter>(GetAdapterOf(window));
  }
  static bool HasProvider(const TCustomForm& form) {
    return std::ranges::any_of(form.GetComponents(), &Is<TsSkinProvider, TComponent>);
  }
  static TacDialogWnd* DialogAdapterOf(HWND window) {
    return dynamic_cast<TacDialogWnd*>(GetAdapterOf(window));
  }
  static int LiveProviders() {
    return static_cast<int>(std::ranges::count_if(ProviderList(), [](const TacProvider* provider) {
      return provider && provider->GetDialogAdapter() &&
             !provider->GetDialogAdapter()->GetHookRemoved();
    }));
  }

  Startup FStartup;
  Owned<TsSkinManager> FManager;
  std::vector<HWND> FDialogs;
};

TEST_F(DialogHookTest, ADialogsChildrenGetAdaptersByClassAndStyle) {
  enum : WORD {
    kText = 1,
    kSimple,
    kIcon,
    kPush,
    kCheck,
    kRadio,
    kGroup,
    kOwnerDrawn,
    kSplit,
    kLink,
    kBar,
    kGrip,
    kSpin
  };
  DialogTemplate layout(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, L"Options", 200, 160);
  layout.Add(L"STATIC", SS_LEFT, kText, 5, 5, 60, 10, L"Name")
      .Add(L"STATIC", SS_SIMPLE, kSimple, 70, 5, 60, 10, L"Simple")
      .Add(L"STATIC", SS_ICON, kIcon, 140, 5, 20, 20)
      .Add(L"BUTTON", BS_PUSHBUTTON, kPush, 5, 30, 50, 14, L"OK")
      .Add(L"BUTTON", BS_AUTOCHECKBOX, kCheck, 5, 50, 60, 10, L"Check")
      .Add(L"BUTTON", BS_AUTORADIOBUTTON, kRadio, 5, 65, 60, 10, L"Radio")
      .Add(L"BUTTON", BS_GROUPBOX, kGroup, 70, 30, 80, 50, L"Group")
      .Add(L"BUTTON", BS_OWNERDRAW, kOwnerDrawn, 5, 80, 50, 14, L"Own")
      .Add(L"BUTTON", 0xC, kSplit, 60, 85, 40, 12, L"Split")
      .Add(L"BUTTON", 0xE, kLink, 105, 85, 60, 12, L"Link")
      .Add(L"SCROLLBAR", SBS_HORZ, kBar, 5, 100, 100, 10)
      .Add(L"SCROLLBAR", SBS_SIZEGRIP, kGrip, 180, 140, 10, 10)
      .Add(L"msctls_updown32", 0, kSpin, 120, 100, 10, 14);
  const HWND dialog = ShowDialog(layout);
  ASSERT_TRUE(HasAdapter<TacDialogWnd>(dialog));
  EXPECT_EQ(SendSkinCommand(dialog, SKC_IS_SKINNED), 1);
  EXPECT_FALSE(::GetWindowLongW(dialog, GWL_STYLE) & WS_SYSMENU);
  EXPECT_EQ(DialogAdapterOf(dialog)->GetFrameKind(), TacDialogWnd::kModalFrame);

  const auto item = [&](WORD id) { return ::GetDlgItem(dialog, id); };
  EXPECT_TRUE(HasAdapter<TacStaticWnd>(item(kText)));
  EXPECT_EQ(GetAdapterOf(item(kSimple)), nullptr);
  EXPECT_TRUE(HasAdapter<TacIconWnd>(item(kIcon)));
  EXPECT_TRUE(HasAdapter<TacBtnWnd>(item(kPush)));
  EXPECT_TRUE(HasAdapter<TacCheckBoxWnd>(item(kCheck)));
  EXPECT_TRUE(HasAdapter<TacCheckBoxWnd>(item(kRadio)));
  EXPECT_TRUE(HasAdapter<TacGroupBoxWnd>(item(kGroup)));
  // Owner-drawn buttons, split buttons, command links and a real scroll bar keep working as
  // their own.
  for (const WORD id : {kOwnerDrawn, kSplit, kLink})
    EXPECT_EQ(GetAdapterOf(item(id)), nullptr) << id;
  EXPECT_EQ(GetAdapterOf(item(kBar)), nullptr);
  EXPECT_TRUE(HasAdapter<TacSizerWnd>(item(kGrip)));
  EXPECT_TRUE(HasAdapter<TacSpinWnd>(item(kSpin)));
  Pixels::OfWindow(dialog).Save(L"skinned-dialog");

  // Without the skin every window has its own handling and frame back.
  FManager->SetActive(false);
  EXPECT_FALSE(FManager->GetDialogsHooked());
  EXPECT_EQ(GetAdapterOf(dialog), nullptr);
  for (const WORD id : {kText, kIcon, kPush, kCheck, kGroup, kGrip, kSpin}) {
    EXPECT_EQ(GetAdapterOf(item(id)), nullptr) << id;
  }
  EXPECT_TRUE(::GetWindowLongW(dialog, GWL_STYLE) & WS_SYSMENU);
  EXPECT_TRUE(ProviderList().empty());
  // The push button draws with its visual style again.
  const HTHEME theme = ::OpenThemeData(item(kPush), L"BUTTON");
  EXPECT_NE(theme, nullptr);
  if (theme) ::CloseThemeData(theme);
}

TEST_F(DialogHookTest, AMessageBoxIsSkinnedPlacedAndClosedByItsTitleButton) {
  DialogPosX = 40;
  DialogPosY = 30;
  std::optional<Pixels> shown;
  bool skinned = false;
  int kind = -1;
  int hit = 0;
  TPoint position;
  SystemDialogAnswer answer([&](HWND box) {
    TacDialogWnd* adapter = DialogAdapterOf(box);
    skinned = adapter != nullptr;
    RECT frame{};
    ::GetWindowRect(box, &frame);
    position = {frame.left, frame.top};
    if (!adapter) return (void)::PostMessageW(box, WM_COMMAND, IDOK, 0);
    kind = adapter->GetFrameKind();
    ::RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    shown = Pixels::OfWindow(box);
    const TTitleButtonState& close = adapter->GetButton(HTCLOSE);
    const TPoint center = close.Rect.Center() + position;
    hit = static_cast<int>(::SendMessageW(box, WM_NCHITTEST, 0, PointToLParam(center)));
    ::SendMessageW(box, WM_NCLBUTTONDOWN, HTCLOSE, PointToLParam(center));
    ::SendMessageW(box, WM_NCLBUTTONUP, HTCLOSE, PointToLParam(center));
  });
  const int result = ::MessageBoxW(nullptr, L"The job has finished.", L"Trovana", MB_OK);
  DialogPosX = -1;
  DialogPosY = -1;
  EXPECT_TRUE(skinned);
  EXPECT_EQ(kind, TacDialogWnd::kModalFrame);
  EXPECT_EQ(position, TPoint(40, 30));
  EXPECT_EQ(hit, HTCLOSE);
  // The box closed; the system answers as for its close box.
  EXPECT_TRUE(result == IDOK || result == IDCANCEL) << result;
  ASSERT_TRUE(shown);
  // The title bar comes from the skin, not from the system.
  const TColor systemCaption = ResolveColor(SystemColor(COLOR_ACTIVECAPTION));
  EXPECT_NE(shown->At({shown->GetBounds().Width() / 2, 8}), systemCaption);
  shown->Save(L"skinned-message-box");
  // Its provider goes with it.
  ::DestroyWindow(
      ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(LiveProviders(), 0);
  EXPECT_TRUE(std::ranges::all_of(ProviderList(), [](const TacProvider* p) { return !p; }));
}

TEST_F(DialogHookTest, AMessageBoxShowsItsOwnSystemMenu) {
  std::vector<std::wstring> shown;
  SystemDialogAnswer answer([&](HWND box) {
    TacDialogWnd* adapter = DialogAdapterOf(box);
    if (adapter) {
      MenuAnswer menu([&](HWND) {
        for (const TMenuItem* item : adapter->GetSystemMenu().GetItems().GetItems()) {
          if (item->GetVisible()) shown.push_back(item->GetCaption());
        }
        ::EndMenu();
      });
      RECT frame{};
      ::GetWindowRect(box, &frame);
      ::SendMessageW(box, WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(frame.left + 40, frame.top + 8));
    }
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  ::MessageBoxW(nullptr, L"Saved.", L"Trovana", MB_OK);
  // A modal frame can be moved and closed, and nothing else.
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"&Move", L"-", L"&Close"}));
}

TEST_F(DialogHookTest, AMessageBoxTakesRealKeysAndClicks) {
  // Each way of closing the box, after its system menu was opened by a right click on the caption.
  const struct {
    const wchar_t* way;
    std::function<void(HWND, TacDialogWnd&)> close;
  } cases[] = {
      {L"close button",
       [](HWND box, TacDialogWnd& adapter) {
         RECT frame{};
         ::GetWindowRect(box, &frame);
         Click(adapter.GetButton(HTCLOSE).Rect.Center() + TPoint(frame.left, frame.top));
       }},
      {L"system menu by keys",
       [](HWND, TacDialogWnd&) {
         // Up from no selection comes to the last item, Close.
         MenuAnswer menu([](HWND) { PressKey(VK_UP), PressKey(VK_RETURN); });
         PressKey(VK_SPACE, {ssAlt});
       }},
      {L"system menu's letter",
       [](HWND, TacDialogWnd&) {
         MenuAnswer menu([](HWND) { PressKey('C'); });
         LeftOpenMenuAnswer leftOpen;
         PressKey(VK_SPACE, {ssAlt});
       }},
      {L"Alt+F4", [](HWND, TacDialogWnd&) { PressKey(VK_F4, {ssAlt}); }},
  };
  for (const auto& [way, close] : cases) {
    bool skinned = false;
    bool menuByClick = false;
    bool closed = false;
    SystemDialogAnswer answer([&](HWND box) {
      TacDialogWnd* adapter = DialogAdapterOf(box);
      skinned = adapter != nullptr;
      if (!adapter) return (void)::PostMessageW(box, WM_COMMAND, IDOK, 0);
      RECT frame{};
      ::GetWindowRect(box, &frame);
      {
        MenuAnswer menu([&](HWND) {
          menuByClick = true;
          ::EndMenu();
        });
        Click({(frame.left + frame.right) / 2, frame.top + 10}, mbRight);
      }
      // Away from where the menus show.
      MoveMouse({frame.right + 100, frame.bottom + 100});
      close(box, *adapter);
      // Ended: the box is hidden and goes when its loop sees that.
      closed = !::IsWindowVisible(box);
      if (!closed) ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    ::MessageBoxW(nullptr, L"Printed.", L"Trovana", MB_OK);
    ASSERT_TRUE(skinned) << way;
    EXPECT_TRUE(menuByClick) << way;
    EXPECT_TRUE(closed) << way;
  }
}

TEST_F(DialogHookTest, RoundsOfSkinsDialogsAndMenusLeaveNothingBehind) {
  auto* popup = NewIn<TPopupMenu>(&Form());
  popup->GetItems().AddItem(L"Open");
  popup->GetItems().AddSeparator();
  popup->GetItems().AddItem(L"Close");
  for (int round = 0; round < 4; ++round) {
    FManager->SetActive(true);
    FManager->SetHueOffset(round * 30);
    const HWND dialog =
        ShowDialog(DialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU, L"Round", 120, 60)
                       .Add(L"BUTTON", BS_PUSHBUTTON, 1, 10, 10, 50, 14, L"OK"));
    ASSERT_TRUE(HasAdapter<TacDialogWnd>(dialog)) << round;
    FManager->GetSkinableMenus().HookPopupMenu(*popup, true);
    MenuAnswer menu([](HWND window) {
      ::UpdateWindow(window);
      ::EndMenu();
    });
    popup->Popup(60, 60);
    ::DestroyWindow(dialog);
    FManager->SetActive(false);
    EXPECT_TRUE(MenuAdapters().empty());
    EXPECT_TRUE(ProviderList().empty());
  }
}

TEST_F(DialogHookTest, AFileDialogIsSkinnedWithItsChildren) {
  int adapted = 0;
  bool framed = false;
  std::optional<Pixels> shown;
  SystemDialogAnswer answer([&](HWND dialog) {
    framed = HasAdapter<TacDialogWnd>(dialog);
    ::RedrawWindow(dialog, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    shown = Pixels::OfWindow(dialog);
    ::EnumChildWindows(
        dialog,
        [](HWND child, LPARAM count) {
          if (GetAdapterOf(child)) ++*reinterpret_cast<int*>(count);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&adapted));
    ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  wchar_t file[MAX_PATH] = L"";
  OPENFILENAMEW request{.lStructSize = sizeof request,
                        .lpstrFilter = L"Videos\0*.avi;*.mp4\0All files\0*.*\0",
                        .lpstrFile = file,
                        .nMaxFile = MAX_PATH,
                        .Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY};
  EXPECT_FALSE(::GetOpenFileNameW(&request));
  EXPECT_TRUE(framed);
  EXPECT_GT(adapted, 5);
  if (shown) shown->Save(L"skinned-file-dialog");
}

TEST_F(DialogHookTest, ADialogWithTheRefusedTabControlStaysUnskinned) {
  DialogTemplate layout(WS_POPUP | WS_CAPTION | WS_SYSMENU, L"Pages", 340, 260);
  layout.Add(L"BUTTON", BS_PUSHBUTTON, 1, 5, 240, 50, 14, L"OK");
  for (const int width : {460, 470}) {
    const HWND dialog =
        ::CreateDialogIndirectParamW(nullptr, layout.Get(), nullptr, &RecordingDialogProc, 0);
    const HWND tabs = ::CreateWindowExW(0, L"SysTabControl32", L"", WS_CHILD | WS_VISIBLE, 0, 0,
                                        width, 349, dialog, nullptr, nullptr, nullptr);
    ::ShowWindow(dialog, SW_SHOW);
    ::SetActiveWindow(dialog);
    const bool refused = width == 470;
    EXPECT_EQ(GetAdapterOf(dialog) == nullptr, refused) << width;
    EXPECT_EQ(GetAdapterOf(tabs) == nullptr, refused) << width;
    EXPECT_EQ(GetAdapterOf(::GetDlgItem(dialog, 1)) == nullptr, refused) << width;
    EXPECT_EQ(LiveProviders(), refused ? 0 : 1) << width;
    ::DestroyWindow(dialog);
  }
}

TEST_F(DialogHookTest, ASkinWithoutTheSectionsOfDialogsAndMenusBreaksNothing) {
  FManager.reset();
  FManager = test::ManagerWithTestSkin();
  ASSERT_TRUE(FManager->GetDialogsHooked());
  const HWND dialog =
      ShowDialog(DialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
                                L"Bare", 120, 60)
                     .Add(L"BUTTON", BS_PUSHBUTTON, 1, 10, 10, 50, 14, L"OK")
                     .Add(L"EDIT", WS_BORDER, 2, 10, 30, 60, 12));
  ASSERT_TRUE(HasAdapter<TacDialogWnd>(dialog));
  ::RedrawWindow(dialog, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RECT frame{};
  ::GetWindowRect(dialog, &frame);
  ::SendMessageW(dialog, WM_NCHITTEST, 0, MAKELPARAM(frame.right - 10, frame.top + 10));
  auto* popup = NewIn<TPopupMenu>(&Form());
  popup->GetItems().AddItem(L"Open")->SetChecked(true);
  popup->GetItems().AddSeparator();
  popup->GetItems().AddItem(L"-Caption-");
  FManager->GetSkinableMenus().HookPopupMenu(*popup, true);
  MenuAnswer menu([](HWND window) {
    ::UpdateWindow(window);
    ::EndMenu();
  });
  popup->Popup(60, 60);
  ::DestroyWindow(dialog);
}

TEST_F(DialogHookTest, ANewDefaultManagerTakesTheHookOver) {
  Owned<TsSkinManager> second = New<TsSkinManager>(nullptr);
  TsStoredSkin* stored = second->GetInternalSkins().Add();
  stored->Name = L"Harbour";
  stored->GetPackedData().WriteBytes(HarbourSkin());
  second->SetSkinName(L"Harbour");
  EXPECT_FALSE(second->GetDialogsHooked());
  second->SetIsDefault(true);
  EXPECT_TRUE(second->GetDialogsHooked());
  EXPECT_FALSE(FManager->GetDialogsHooked());
  // The first manager's removal leaves the hook to the default one.
  FManager->SetActive(false);
  const HWND dialog =
      ShowDialog(DialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU, L"Taken", 80, 40));
  EXPECT_TRUE(HasAdapter<TacDialogWnd>(dialog));
  ::DestroyWindow(dialog);
  second.reset();
  EXPECT_EQ(HookHandle, nullptr);
}

TEST_F(DialogHookTest, ASecondDialogOverASkinnedOneStaysUnskinned) {
  const HWND first = ShowDialog(DialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU, L"One", 80, 40));
  ASSERT_TRUE(HasAdapter<TacDialogWnd>(first));
  const HWND second =
      ShowDialog(DialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU, L"Two", 80, 40));
  EXPECT_EQ(GetAdapterOf(second), nullptr);
  EXPECT_EQ(LiveProviders(), 1);
}

TEST_F(DialogHookTest, TheSystemMenuFollowsTheDialogsStylesAndState) {
  const HWND window = ShowDialog(DialogTemplate(
      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX, L"Sizeable", 120, 80));
  TacDialogWnd* adapter = DialogAdapterOf(window);
  ASSERT_TRUE(adapter);
  TacSystemMenu& menu = adapter->GetSystemMenu();
  EXPECT_EQ(adapter->GetFrameKind(), TacDialogWnd::kSizingFrame);
  EXPECT_TRUE(menu.GetItemClose()->GetVisible());
  EXPECT_EQ(ShortCutToText(menu.GetItemClose()->GetShortCut()), L"Alt+F4");
  EXPECT_TRUE(menu.GetItemMaximize()->GetEnabled());
  EXPECT_FALSE(menu.GetItemMinimize()->GetVisible());

  // Maximized through its title button.
  const TPoint center = adapter->GetButton(HTMAXBUTTON).Rect.Center();
  RECT frame{};
  ::GetWindowRect(window, &frame);
  const LPARAM at = PointToLParam(center + TPoint(frame.left, frame.top));
  EXPECT_EQ(::SendMessageW(window, WM_NCHITTEST, 0, at), HTMAXBUTTON);
  ::SendMessageW(window, WM_NCLBUTTONDOWN, HTMAXBUTTON, at);
  ::SendMessageW(window, WM_NCLBUTTONUP, HTMAXBUTTON, at);
  EXPECT_TRUE(::IsZoomed(window));
  EXPECT_TRUE(menu.GetItemRestore()->GetVisible());
  EXPECT_TRUE(menu.GetItemRestore()->GetEnabled());
  EXPECT_FALSE(menu.GetItemMove()->GetEnabled());
  EXPECT_TRUE(menu.GetItemMaximize()->GetVisible());
  EXPECT_FALSE(menu.GetItemMaximize()->GetEnabled());

  SystemCommands().clear();
  menu.GetItemClose()->Click();
  EXPECT_EQ(SystemCommands(), std::vector<WPARAM>{SC_CLOSE});
}

// A handler may free an item of a dialog's system menu, such as the menu painter's OnDrawItem as
// the menu shows; the menu updates the items that are left when it shows again.
TEST_F(DialogHookTest, TheSystemMenuLeavesOutAnItemThatAHandlerFreed) {
  // So that a use of the freed item faults at once.
  const ObjectPages pages;
  const HWND window = ShowDialog(DialogTemplate(
      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX, L"Sizeable", 120, 80));
  TacDialogWnd* adapter = DialogAdapterOf(window);
  ASSERT_TRUE(adapter);
  TacSystemMenu& menu = adapter->GetSystemMenu();
  const Link<TMenuItem> size = menu.GetItemSize();
  FManager->GetSkinableMenus().OnDrawItem = [&](TObject* sender, TCanvas&, const TRect&,
                                                TOwnerDrawState, TsMenuItemType) {
    if (size && sender == size.get()) size->Free();
  };
  const auto openAndClose = [] {
    MenuAnswer close([](HWND) { ::EndMenu(); });
    PressKey(VK_SPACE, {ssAlt});
    Pump();
  };
  openAndClose();
  ASSERT_FALSE(size);
  openAndClose();
  EXPECT_EQ(menu.GetItems().GetCount(), 6);
  EXPECT_TRUE(menu.GetItemMove()->GetEnabled());
  EXPECT_TRUE(menu.GetItemMaximize()->GetEnabled());
  // The others follow the dialog's state as before.
  ::ShowWindow(window, SW_MAXIMIZE);
  openAndClose();
  EXPECT_TRUE(menu.GetItemRestore()->GetEnabled());
  EXPECT_FALSE(menu.GetItemMove()->GetEnabled());
  EXPECT_FALSE(menu.GetItemMaximize()->GetEnabled());
}

TEST_F(DialogHookTest, ANewSystemMenuKnowsNoStylesYet) {
  RecordedMessages();
  const HWND window = ::CreateWindowExW(0, kRecordingWindowClass, L"", WS_POPUP | WS_CAPTION, 0, 0,
                                        100, 80, nullptr, nullptr, nullptr, nullptr);
  auto adapter = New<TacDialogWnd>(window, nullptr, FManager.get(), L"DIALOG", false);
  TacSystemMenu& menu = adapter->GetSystemMenu();
  std::vector<std::wstring> shown;
  for (const TMenuItem* item : menu.GetItems().GetItems()) {
    if (item->GetVisible()) shown.push_back(item->GetCaption() + (item->GetEnabled() ? L"" : L"*"));
  }
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"&Move", L"&Size*", L"-"}));
  adapter.reset();
  ::DestroyWindow(window);
}

TEST_F(DialogHookTest, HitTestsAnswerTheButtonUnderThePoint) {
  // Minimize and help without maximize: the third button is help.
  const HWND window =
      ShowDialog(DialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME,
                                L"Help", 140, 60, WS_EX_CONTEXTHELP));
  TacDialogWnd* adapter = DialogAdapterOf(window);
  ASSERT_TRUE(adapter);
  ASSERT_TRUE(adapter->HasHelp());
  RECT frame{};
  ::GetWindowRect(window, &frame);
  for (const int code : {HTCLOSE, HTMINBUTTON, HTHELP}) {
    const TRect rect = adapter->GetButton(code).Rect;
    ASSERT_FALSE(rect.IsEmpty()) << code;
    const LPARAM at = PointToLParam(rect.Center() + TPoint(frame.left, frame.top));
    EXPECT_EQ(::SendMessageW(window, WM_NCHITTEST, 0, at), code);
  }
}

TEST_F(DialogHookTest, APopupDialogWithoutCaptionHasNoTitleToHit) {
  const HWND window = ShowDialog(DialogTemplate(WS_POPUP | WS_SYSMENU | WS_BORDER, L"", 120, 60));
  TacDialogWnd* adapter = DialogAdapterOf(window);
  ASSERT_TRUE(adapter);
  ASSERT_EQ(adapter->GetFrameKind(), TacDialogWnd::kNoFrame);
  // The client's top-left corner lies where a caption's icon would be.
  POINT corner{4, 4};
  ::ClientToScreen(window, &corner);
  const LPARAM at = MAKELPARAM(corner.x, corner.y);
  EXPECT_EQ(::SendMessageW(window, WM_NCHITTEST, 0, at), HTCLIENT);
}

TEST_F(DialogHookTest, ATitleButtonIsHotOnlyWhileTheMouseIsOverIt) {
  const HWND window = ShowDialog(DialogTemplate(
      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX, L"Hover", 120, 80));
  TacDialogWnd* adapter = DialogAdapterOf(window);
  ASSERT_TRUE(adapter);
  RECT frame{};
  ::GetWindowRect(window, &frame);
  const TPoint origin(frame.left, frame.top);
  MoveMouse(adapter->GetButton(HTCLOSE).Rect.Center() + origin);
  EXPECT_EQ(adapter->GetButton(HTCLOSE).State, 1);
  MoveMouse(adapter->GetButton(HTMAXBUTTON).Rect.Center() + origin);
  EXPECT_EQ(adapter->GetButton(HTCLOSE).State, 0);
  EXPECT_EQ(adapter->GetButton(HTMAXBUTTON).State, 1);
  // Straight out of the window.
  MoveMouse({frame.right + 200, frame.bottom + 200});
  EXPECT_TRUE(WaitUntil([&] { return adapter->GetButton(HTMAXBUTTON).State == 0; }));
}

TEST_F(DialogHookTest, FormsWithoutAProviderGetOneUnlessTheyOptOut) {
  Owned<TForm> plain = New<TForm>(nullptr);
  plain->SetBounds(50, 50, 200, 120);
  ShowAndActivate(*plain);
  EXPECT_TRUE(HasProvider(*plain));
  EXPECT_EQ(SendSkinCommand(plain->GetHandle(), SKC_IS_SKINNED), 1);
  // Its frame is the skin's at once.
  const Pixels shown = Pixels::OfWindow(plain->GetHandle());
  const TColor systemCaption = ResolveColor(SystemColor(COLOR_ACTIVECAPTION));
  EXPECT_NE(shown.At({shown.GetBounds().Width() / 2, 8}), systemCaption);
  shown.Save(L"form-skinned-by-the-hook");

  Owned<TForm> optedOut = New<TForm>(nullptr);
  optedOut->SetTag(kNeverSkinnedTag);
  optedOut->SetBounds(80, 80, 200, 120);
  ShowAndActivate(*optedOut);
  EXPECT_FALSE(HasProvider(*optedOut));
}

TEST_F(DialogHookTest, MDIChildrenGetAProviderOnceTheyAreActive) {
  Owned<TForm> frame = New<TForm>(nullptr);
  frame->SetFormStyle(fsMDIForm);
  frame->SetBounds(40, 40, 460, 320);
  ShowAndActivate(*frame);
  ASSERT_TRUE(HasProvider(*frame));
  std::vector<TForm*> children;
  for (int i = 0; i < 2; ++i) {
    auto* child = NewIn<TForm>(frame.get());
    child->SetBounds(20 + 40 * i, 20 + 40 * i, 220, 140);
    auto* button = NewIn<TButton>(child);
    button->SetBounds(10, 10, 90, 26);
    button->SetParent(child);
    child->SetFormStyle(fsMDIChild);
    child->Show();
    Pump();
    children.push_back(child);
  }
  for (TForm* child : children) {
    EXPECT_TRUE(HasProvider(*child));
    EXPECT_EQ(SendSkinCommand(child->GetHandle(), SKC_IS_SKINNED), 1);
    // Its controls are the skin's too.
    const auto* button = As<TButton>(child->GetControls().front());
    EXPECT_TRUE(HasAdapter<TacBtnWnd>(button->GetHandle()));
  }
  // A child opted out stays the system's, like any form.
  auto* optedOut = NewIn<TForm>(frame.get());
  optedOut->SetTag(-98);
  optedOut->SetFormStyle(fsMDIChild);
  optedOut->Show();
  Pump();
  EXPECT_FALSE(HasProvider(*optedOut));
  // Activating a child again gives it no second provider.
  frame->Next();
  Pump();
  EXPECT_EQ(
      std::ranges::count_if(children.front()->GetComponents(), &Is<TsSkinProvider, TComponent>), 1);
  const Pixels shown = Pixels::OfWindow(frame->GetHandle());
  shown.Save(L"mdi-children-skinned-by-the-hook");
}

TEST_F(DialogHookTest, PopupMenuWindowsGetTheMenuAdapter) {
  auto* popup = NewIn<TPopupMenu>(&Form());
  popup->GetItems().AddItem(L"Open");
  bool adapted = false;
  MenuAnswer answer([&](HWND window) {
    adapted = HasAdapter<TacMnuWnd>(window);
    ::EndMenu();
  });
  popup->Popup(50, 50);
  EXPECT_TRUE(adapted);
  // The adapter frees itself with its window.
  EXPECT_TRUE(MenuAdapters().empty());
}

}  // namespace
}  // namespace trovana::skin
