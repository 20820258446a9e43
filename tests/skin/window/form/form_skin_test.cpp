#include <gmock/gmock.h>

#include <cstring>

#include "tests/skin/window/skinned_form_test.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::winskin {
namespace {

using FormSkinTest = test::SkinnedFormTest;
using test::kFrame;

TEST_F(FormSkinTest, SkinsTheFrameAndKeepsTheClientSize) {
  TWinSkinForm& skin = SkinnedForm();
  EXPECT_EQ(skin.GetFrameWidths(), kFrame);
  EXPECT_EQ(Form().GetClientRect().Size(), kClientSize);
  EXPECT_EQ(WindowRect().Size(), TSize(kClientSize.cx + 10, kClientSize.cy + 33));
  EXPECT_EQ(Form().GetColor(), FSkinData->FaceColor());

  const test::Pixels pixels = test::Pixels::OfWindow(Form().GetHandle());
  const TColor caption = FSkinData->GetSkin().Colors[SkinColor::Caption];
  EXPECT_EQ(pixels.At({200, 9}), caption);
  EXPECT_EQ(pixels.At({2, 100}), FSkinData->GetSkin().Left.Bitmap->GetCanvas().GetPixel(2, 30));
}

// The system draws its own caption while it takes a new text; the skin covers it again.
TEST_F(FormSkinTest, ANewCaptionKeepsTheSkinnedCaptionBar) {
  SkinnedForm();
  Form().SetCaption(L"Another caption");
  test::Pump();
  const TColor caption = FSkinData->GetSkin().Colors[SkinColor::Caption];
  const test::Pixels pixels = test::Pixels::OfWindow(Form().GetHandle());
  for (const int x : {40, 200, 400}) EXPECT_EQ(pixels.At({x, 9}), caption) << x;
}

TEST_F(FormSkinTest, CutsTheMagentaCornersOutOfTheWindow) {
  SkinnedForm();
  UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(::GetWindowRgn(Form().GetHandle(), region.get()), ERROR);
  const TSize size = WindowRect().Size();
  EXPECT_FALSE(::PtInRegion(region.get(), 0, 0));
  EXPECT_FALSE(::PtInRegion(region.get(), size.cx - 1, 0));
  EXPECT_TRUE(::PtInRegion(region.get(), 5, 1));
  EXPECT_TRUE(::PtInRegion(region.get(), 0, size.cy - 1));
  EXPECT_TRUE(::PtInRegion(region.get(), size.cx / 2, size.cy / 2));
}

TEST_F(FormSkinTest, ClassifiesThePartsOfTheFrame) {
  SkinnedForm();
  const HWND window = Form().GetHandle();
  const auto hit = [&](TPoint point) {
    const TPoint screen = OnFrame(point);
    return ::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(screen.X, screen.Y));
  };
  EXPECT_EQ(hit({200, 14}), HTCAPTION);
  EXPECT_EQ(hit({200, 60}), HTCLIENT);
}

TEST_F(FormSkinTest, CaptionButtonsShowTheirStatesAndAct) {
  TWinSkinForm& skin = SkinnedForm();
  const auto& buttons = skin.GetSysButtons();
  ASSERT_EQ(buttons.size(), 9u);
  const TWinSysButton& close = *buttons[1];
  const TWinSysButton& maximize = *buttons[2];
  const TWinSysButton& restore = *buttons[3];
  const TWinSysButton& help = *buttons[5];
  const int width = WindowRect().Width();
  EXPECT_TRUE(close.Visible);
  EXPECT_EQ(close.Rect, TRect::FromBounds({width - 27, 5}, {22, 18}));
  EXPECT_TRUE(maximize.Visible);
  EXPECT_FALSE(restore.Visible);
  EXPECT_FALSE(help.Visible);
  EXPECT_TRUE(buttons[0]->Visible);  // The window's icon.

  test::MoveMouse(OnFrame(maximize.Rect.Center()));
  EXPECT_TRUE(test::WaitUntil([&] { return maximize.State == TNCObject::kHot; }));
  EXPECT_EQ(skin.HotObject, &maximize);
  test::MoveMouse(OnFrame({200, 14}));
  EXPECT_TRUE(test::WaitUntil([&] { return maximize.State == TNCObject::kNormal; }));

  test::Click(OnFrame(maximize.Rect.Center()));
  ASSERT_TRUE(test::WaitUntil([&] { return ::IsZoomed(Form().GetHandle()); }));
  test::Pump();
  EXPECT_TRUE(skin.GetSysButtons()[3]->Visible);
  EXPECT_FALSE(skin.GetSysButtons()[2]->Visible);
}

TEST_F(FormSkinTest, TheCloseButtonClosesTheWindow) {
  TWinSkinForm& skin = SkinnedForm();
  bool closed = false;
  Form().OnClose = [&](TObject*, TCloseAction& action) {
    closed = true;
    action = caNone;
  };
  test::Click(OnFrame(skin.GetSysButtons()[1]->Rect.Center()));
  EXPECT_TRUE(test::WaitUntil([&] { return closed; }));
}

TEST_F(FormSkinTest, SwitchingOffGivesTheWindowBack) {
  Switch(false);
  const HWND window = Form().GetHandle();
  const auto procedure = ::GetWindowLongPtrW(window, GWLP_WNDPROC);
  const TColor color = Form().GetColor();
  for (int round = 0; round < 3; ++round) {
    SkinTheForm();
    EXPECT_NE(::GetWindowLongPtrW(window, GWLP_WNDPROC), procedure);
    EXPECT_EQ(Form().GetClientRect().Size(), kClientSize);

    Switch(false);
    EXPECT_EQ(SkinOf(window), nullptr);
    EXPECT_EQ(::GetWindowLongPtrW(window, GWLP_WNDPROC), procedure);
    EXPECT_EQ(Form().GetClientRect().Size(), kClientSize);
    EXPECT_EQ(Form().GetColor(), color);
    EXPECT_EQ(::GetWindowRgn(window, UniqueRegion(::CreateRectRgn(0, 0, 0, 0)).get()), ERROR);
    EXPECT_NE(::SendMessageW(window, WM_SKINQUERY, 0, 0), 1);
  }
}

// A window without a caption keeps the system's frame while skinned, and so its size when it is
// given back.
TEST_F(FormSkinTest, AWindowWithoutCaptionKeepsItsSizeWhenGivenBack) {
  Switch(false);
  const HWND window = Form().GetHandle();
  const auto style = ::GetWindowLongPtrW(window, GWL_STYLE);
  ::SetWindowLongPtrW(window, GWL_STYLE, (style & ~WS_CAPTION) | WS_THICKFRAME);
  ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  const TSize client = Form().GetClientRect().Size();
  const TSize size = WindowRect().Size();
  ASSERT_NE(client, size);
  SkinTheForm();
  EXPECT_EQ(Form().GetClientRect().Size(), client);
  Switch(false);
  EXPECT_EQ(WindowRect().Size(), size);
  EXPECT_EQ(Form().GetClientRect().Size(), client);
}

// Without xcMainMenu the frame is the system's; switching off repaints the controls that were
// skinned, whose windows the form's own repaint leaves alone.
TEST_F(FormSkinTest, SwitchingOffRepaintsTheControlsOfAnUnframedForm) {
  Switch(false);
  FSkinData->SetSkinControls(FSkinData->GetSkinControls() - xcMainMenu);
  auto* edit = NewIn<TEdit>(&Form());
  edit->SetParent(&Form());
  int paints = 0;
  const TWndMethod original = edit->WindowProc;
  edit->WindowProc = [&paints, original](TMessage& message) {
    if (message.Msg == WM_PAINT) ++paints;
    original(message);
  };
  SkinTheForm();
  test::Pump();
  paints = 0;
  Switch(false);
  test::Pump();
  EXPECT_GT(paints, 0);
}

// Task-bar windows keep their system-menu style only on the NT versions x.0 from 5 on.
TEST(SystemMenuStyleTest, IsKeptOnlyOnVersionsWithMinorNumberZero) {
  const std::pair<DWORD, bool> cases[] = {{0x0004, false}, {0x0005, true},     {0x0105, false},
                                          {0x0205, false}, {0x0006, true},     {0x0106, false},
                                          {0x000A, true},  {0x80000004, false}};
  for (const auto& [version, kept] : cases) {
    EXPECT_EQ(KeepsSystemMenuStyleOn(version), kept) << std::hex << version;
  }
}

TEST_F(FormSkinTest, AFormWithTag99StaysUnskinned) {
  Switch(false);
  Form().SetTag(kUnskinnedFormTag);
  Switch(true);
  EXPECT_EQ(SkinOf(Form().GetHandle()), nullptr);
  EXPECT_FALSE(SkinManager()->SkinWindow(Form().GetHandle()));
}

// Raw top-level windows pass the manager's filter by class, style, size and options.
TEST_F(FormSkinTest, TheManagerFiltersTheWindowsItSkins) {
  SkinnedForm();
  const HINSTANCE module = ::GetModuleHandleW(nullptr);
  for (const wchar_t* name : {L"SkinTestWindow", L"SkinTestPreviewPane", L"TApplication"}) {
    WNDCLASSW windowClass{
        .lpfnWndProc = ::DefWindowProcW, .hInstance = module, .lpszClassName = name};
    ::RegisterClassW(&windowClass);
  }
  const auto preview = FSkinData->GetOptions();
  const struct {
    const wchar_t* ClassName;
    DWORD Style;
    int Width;
    bool WithPreview;
    bool Skinned;
  } cases[] = {{L"SkinTestWindow", WS_POPUP | WS_CAPTION, 200, true, true},
               {L"SkinTestWindow", WS_POPUP | WS_CAPTION, 0, true, false},
               {L"SkinTestPreviewPane", WS_POPUP | WS_CAPTION, 200, true, true},
               {L"SkinTestPreviewPane", WS_POPUP | WS_CAPTION, 200, false, false},
               {L"TApplication", WS_POPUP | WS_CAPTION, 200, true, false},
               {L"#32770", WS_POPUP | WS_CAPTION, 200, true, true},
               {L"#32770", WS_POPUP | WS_CAPTION | DS_SETFOREGROUND, 200, true, false}};
  for (const auto& [name, style, width, withPreview, skinned] : cases) {
    FSkinData->SetOptions(withPreview ? preview + xoPreview : preview - xoPreview);
    const HWND window = ::CreateWindowExW(0, name, L"", style, 0, 0, width, width ? 100 : 0,
                                          nullptr, nullptr, module, nullptr);
    ASSERT_NE(window, nullptr) << name;
    EXPECT_EQ(SkinManager()->SkinWindow(window), skinned) << name << " " << width;
    ::DestroyWindow(window);
  }
  FSkinData->SetOptions(preview);
  for (const wchar_t* name : {L"SkinTestWindow", L"SkinTestPreviewPane", L"TApplication"})
    ::UnregisterClassW(name, module);
}

TEST_F(FormSkinTest, AnswersTheEngineMessages) {
  SkinnedForm();
  const HWND window = Form().GetHandle();
  EXPECT_EQ(::SendMessageW(window, WM_SKINISSKINNED, 0, kSkinSignature), kSkinSignature);
  EXPECT_EQ(::SendMessageW(window, WM_SKINISSKINNED, kSkinSignature, 0), 1);

  // The frame can be painted into a bitmap.
  const TSize size = WindowRect().Size();
  auto bitmap = New<TBitmap>(size.cx, size.cy, pf24bit);
  EXPECT_EQ(
      ::SendMessageW(window, WM_SKINPAINTFRAME,
                     reinterpret_cast<WPARAM>(bitmap->GetCanvas().GetHandle()), kSkinSignature),
      kSkinSignature);
  EXPECT_EQ(bitmap->GetCanvas().GetPixel(200, 9), FSkinData->GetSkin().Colors[SkinColor::Caption]);

  // Without one, onto the window.
  const HDC dc = ::GetWindowDC(window);
  const TRect caption(0, 0, size.cx, kFrame.Top);
  ::FillRect(dc, caption.Native(), static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  ::ReleaseDC(window, dc);
  EXPECT_EQ(::SendMessageW(window, WM_SKINPAINTFRAME, 0, kSkinSignature), kSkinSignature);
  EXPECT_EQ(test::Pixels::OfWindow(window).At({200, 9}),
            FSkinData->GetSkin().Colors[SkinColor::Caption]);
}

class MenuBarTest : public test::SkinnedFormTest {
 protected:
  // A bar of File (Open, Save), Edit (Undo) and About, which has no drop-down.
  TMainMenu& AddMenu() {
    auto* menu = NewIn<TMainMenu>(&Form());
    for (const auto& [top, items] : {std::pair(L"&File", std::vector{L"&Open", L"&Save"}),
                                     std::pair(L"&Edit", std::vector{L"&Undo"}),
                                     std::pair(L"&About", std::vector<const wchar_t*>{})}) {
      auto* item = NewIn<TMenuItem>(menu);
      item->SetCaption(top);
      for (const wchar_t* caption : items) {
        auto* sub = NewIn<TMenuItem>(menu);
        sub->SetCaption(caption);
        item->Add(sub);
      }
      menu->GetItems().Add(item);
    }
    Form().SetMenu(menu);
    return *menu;
  }

  TPoint OnButton(int index) {
    return OnFrame(SkinOf(Form().GetHandle())->GetMenuBar()->GetButtons()[index]->Rect.Center());
  }
};

TEST_F(MenuBarTest, DrawsTheMenuBarInPlaceOfTheWindowsOwn) {
  Switch(false);
  AddMenu();
  const TSize client = Form().GetClientRect().Size();
  TWinSkinForm& skin = SkinTheForm();
  ASSERT_NE(skin.GetMenuBar(), nullptr);
  EXPECT_EQ(::GetMenu(Form().GetHandle()), nullptr);
  EXPECT_EQ(skin.GetMenuBarHeight(), ::GetSystemMetrics(SM_CYMENU));
  const auto& buttons = skin.GetMenuBar()->GetButtons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0]->Caption, L"&File");
  EXPECT_NE(buttons[0]->SubMenu, nullptr);
  EXPECT_EQ(buttons[2]->SubMenu, nullptr);
  EXPECT_LT(buttons[0]->Rect.Right, buttons[1]->Rect.Left + 1);
  EXPECT_EQ(buttons[0]->Rect.Top, kFrame.Top);

  const HWND window = Form().GetHandle();
  const TPoint screen = OnButton(1);
  EXPECT_EQ(::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(screen.X, screen.Y)), HTMENU);

  Switch(false);
  EXPECT_NE(::GetMenu(window), nullptr);
  EXPECT_EQ(Form().GetClientRect().Size(), client);
}

// Only the caption and the bar count as such: the inner edges of the skin's borders, wider than
// the system's, are neither.
TEST_F(MenuBarTest, PointsBelowTheBarAreNotTheBar) {
  AddMenu();
  TWinSkinForm& skin = SkinnedForm();
  const HWND window = Form().GetHandle();
  const TRect frame = skin.GetFrameWidths();
  const int below = frame.Top + skin.GetMenuBarHeight() + 10;
  const TSize size = WindowRect().Size();
  for (const TPoint point :
       {TPoint(frame.Left - 1, below), TPoint(size.cx / 2, size.cy - frame.Bottom),
        TPoint(size.cx - frame.Right, below)}) {
    const TPoint screen = OnFrame(point);
    const LRESULT hit = ::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(screen.X, screen.Y));
    EXPECT_NE(hit, HTMENU) << point.X << "," << point.Y;
    EXPECT_NE(hit, HTCAPTION) << point.X << "," << point.Y;
  }
  const TPoint bar = OnFrame({size.cx / 2, frame.Top + skin.GetMenuBarHeight() - 1});
  EXPECT_EQ(::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(bar.X, bar.Y)), HTMENU);
}

TEST_F(MenuBarTest, ButtonsOpenTheirDropDownsOrRunTheirItems) {
  TMainMenu& menu = AddMenu();
  SkinnedForm();
  int abouts = 0;
  menu.GetItems().GetItems()[2]->OnClick = [&](TObject*) { ++abouts; };
  test::Click(OnButton(2));
  EXPECT_TRUE(test::WaitUntil([&] { return abouts == 1; }));

  int opened = 0;
  menu.GetItems().GetItems()[0]->GetItems()[0]->OnClick = [&](TObject*) { ++opened; };
  {
    const test::MenuAnswer answer([](HWND) { test::PressKey(VK_RETURN); });
    test::Click(OnButton(0));
  }
  EXPECT_TRUE(test::WaitUntil([&] { return opened == 1; }));
}

TEST_F(MenuBarTest, AltAndALetterOpenTheirDropDown) {
  TMainMenu& menu = AddMenu();
  SkinnedForm();
  int undone = 0;
  menu.GetItems().GetItems()[1]->GetItems()[0]->OnClick = [&](TObject*) { ++undone; };
  {
    const test::MenuAnswer answer([](HWND) { test::PressKey(VK_RETURN); });
    test::PressKey('E', {ssAlt});
  }
  EXPECT_TRUE(test::WaitUntil([&] { return undone == 1; }));
}

// Looks at the drop-down that opened, then presses the key.
std::function<void(HWND)> NoteMenuAndPress(std::vector<HMENU>& shown, WORD key) {
  return [&shown, key](HWND window) {
    shown.push_back(reinterpret_cast<HMENU>(::SendMessageW(window, MN_GETHMENU, 0, 0)));
    test::PressKey(key);
  };
}

TEST_F(MenuBarTest, TheArrowKeysMoveBetweenTheDropDowns) {
  TMainMenu& menu = AddMenu();
  SkinnedForm();
  const HMENU file = menu.GetItems().GetItems()[0]->GetHandle();
  const HMENU edit = menu.GetItems().GetItems()[1]->GetHandle();
  std::vector<HMENU> shown;
  {
    const test::MenuAnswer first(NoteMenuAndPress(shown, VK_RIGHT));
    const test::MenuAnswer second(NoteMenuAndPress(shown, VK_LEFT));
    const test::MenuAnswer third(NoteMenuAndPress(shown, VK_ESCAPE));
    test::PressKey(VK_MENU);
  }
  EXPECT_THAT(shown, testing::ElementsAre(file, edit, file));
}

TEST_F(MenuBarTest, TheMouseMovesBetweenTheDropDowns) {
  TMainMenu& menu = AddMenu();
  SkinnedForm();
  std::vector<HMENU> shown;
  {
    const test::MenuAnswer first([&](HWND window) {
      shown.push_back(reinterpret_cast<HMENU>(::SendMessageW(window, MN_GETHMENU, 0, 0)));
      test::MoveMouse(OnButton(1));
    });
    const test::MenuAnswer second(NoteMenuAndPress(shown, VK_ESCAPE));
    test::Click(OnButton(0));
  }
  EXPECT_THAT(shown, testing::ElementsAre(menu.GetItems().GetItems()[0]->GetHandle(),
                                          menu.GetItems().GetItems()[1]->GetHandle()));
}

// Right on an item with a submenu opens the submenu; Left there closes it again.
TEST_F(MenuBarTest, TheArrowKeysOpenSubmenusInsideADropDown) {
  TMainMenu& menu = AddMenu();
  TMenuItem& save = *menu.GetItems().GetItems()[0]->GetItems()[1];
  auto* asText = NewIn<TMenuItem>(&menu);
  asText->SetCaption(L"As &text");
  save.Add(asText);
  SkinnedForm();
  const HMENU file = menu.GetItems().GetItems()[0]->GetHandle();
  std::vector<HMENU> shown;
  {
    const test::MenuAnswer first([&](HWND window) {
      shown.push_back(reinterpret_cast<HMENU>(::SendMessageW(window, MN_GETHMENU, 0, 0)));
      test::PressKey(VK_DOWN);
      test::PressKey(VK_RIGHT);
    });
    const test::MenuAnswer second(NoteMenuAndPress(shown, VK_LEFT));
    const test::MenuAnswer third(NoteMenuAndPress(shown, VK_ESCAPE));
    test::PressKey(VK_MENU);
  }
  EXPECT_THAT(shown, testing::ElementsAre(file, save.GetHandle(), file));
}

TEST_F(MenuBarTest, AltAndSpaceOpenTheSkinnedSystemMenuAtTheClientArea) {
  AddMenu();
  SkinnedForm();
  TRect shown;
  HMENU menu = nullptr;
  {
    const test::MenuAnswer answer([&](HWND window) {
      ::GetWindowRect(window, shown.Native());
      menu = reinterpret_cast<HMENU>(::SendMessageW(window, MN_GETHMENU, 0, 0));
      test::PressKey(VK_ESCAPE);
    });
    test::PressKey(VK_SPACE, {ssAlt});
  }
  TPoint origin;
  ::ClientToScreen(Form().GetHandle(), origin.Native());
  EXPECT_EQ(shown.TopLeft(), origin);
  EXPECT_NE(menu, ::GetSystemMenu(Form().GetHandle(), FALSE));
}

// A form given another menu shows that menu's buttons, and the bar forgets the menu it had.
TEST_F(MenuBarTest, FollowsTheMenuTheFormIsGiven) {
  TMainMenu& first = AddMenu();
  TWinSkinForm& skin = SkinnedForm();
  auto* second = NewIn<TMainMenu>(&Form());
  auto* tools = NewIn<TMenuItem>(second);
  tools->SetCaption(L"&Tools");
  tools->Add(NewIn<TMenuItem>(second));
  second->GetItems().Add(tools);
  Form().SetMenu(second);
  test::Pump();
  const TWinSkinMenu& bar = *skin.GetMenuBar();
  EXPECT_EQ(bar.GetMenu(), second);
  ASSERT_EQ(bar.GetButtons().size(), 1u);
  EXPECT_EQ(bar.GetButtons()[0]->Item, tools);
  EXPECT_EQ(bar.GetButtons()[0]->SubMenu, tools->GetHandle());
  EXPECT_EQ(::GetMenu(Form().GetHandle()), nullptr);

  first.Free();
  ::RedrawWindow(Form().GetHandle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  test::Pump();
  EXPECT_EQ(bar.GetMenu(), second);
}

class MenuItemsTest : public MenuBarTest {};

TEST_F(MenuItemsTest, PopupMenusAreSkinnedAndGivenBack) {
  Switch(false);
  auto* popup = NewIn<TPopupMenu>(&Form());
  auto* item = NewIn<TMenuItem>(popup);
  item->SetCaption(L"&Copy");
  popup->GetItems().Add(item);
  int ownDraws = 0;
  const TMenuMeasureItemEvent ownMeasure = [](TObject*, TCanvas&, int&, int&) {};
  item->OnDrawItem = [&](TObject*, TCanvas&, const TRect&, bool) { ++ownDraws; };
  item->OnMeasureItem = ownMeasure;
  SkinTheForm();
  EXPECT_TRUE(popup->GetOwnerDraw());
  // The skin draws the item, but the item keeps measuring itself.
  EXPECT_TRUE(item->OnMeasureItem == ownMeasure);

  bool skinned = false;
  {
    const test::MenuAnswer answer([&](HWND menu) {
      skinned = ::SendMessageW(menu, WM_SKINQUERY, 0, 0) == 1;
      test::PressKey(VK_ESCAPE);
    });
    popup->Popup(100, 100);
  }
  EXPECT_TRUE(skinned);
  EXPECT_EQ(ownDraws, 0);

  Switch(false);
  EXPECT_FALSE(popup->GetOwnerDraw());
  EXPECT_TRUE(item->OnMeasureItem == ownMeasure);
  item->OnDrawItem(item, Form().GetCanvas(), {}, false);
  EXPECT_EQ(ownDraws, 1);
}

// A skin data that goes while one of its popup menus is open gives the menu back to the system.
TEST_F(MenuItemsTest, APopupMenuOutlivesItsSkinData) {
  auto* popup = NewIn<TPopupMenu>(&Form());
  auto* item = NewIn<TMenuItem>(popup);
  item->SetCaption(L"&Copy");
  popup->GetItems().Add(item);
  SkinnedForm();
  bool skinned = false;
  LRESULT after = 0;
  {
    const test::MenuAnswer answer([&](HWND menu) {
      skinned = ::SendMessageW(menu, WM_SKINQUERY, 0, 0) == 1;
      FSkinData.reset();
      after = ::SendMessageW(menu, WM_SKINQUERY, 0, 0);
      ::RedrawWindow(menu, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
      test::PressKey(VK_ESCAPE);
    });
    popup->Popup(100, 100);
  }
  EXPECT_TRUE(skinned);
  EXPECT_NE(after, 1);
}

// What the program draws itself, and popup menus with the tag that keeps them unskinned, stay so.
TEST_F(MenuItemsTest, ItemsThatDrawThemselvesAndTaggedPopupsAreLeftAlone) {
  Switch(false);
  FSkinData->SetSkinControls(FSkinData->GetSkinControls() + xcMenuItem);
  TMainMenu& menu = AddMenu();
  TMenuItem& open = *menu.GetItems().GetItems()[0]->GetItems()[0];
  TMenuItem& save = *menu.GetItems().GetItems()[0]->GetItems()[1];
  const TMenuDrawItemEvent ownDraw = [](TObject*, TCanvas&, const TRect&, bool) {};
  open.OnDrawItem = ownDraw;
  auto* tagged = NewIn<TPopupMenu>(&Form());
  tagged->SetTag(FSkinData->GetDisableTag());
  tagged->GetItems().Add(NewIn<TMenuItem>(tagged));
  SkinTheForm();
  EXPECT_TRUE(open.OnDrawItem == ownDraw);
  EXPECT_TRUE(save.OnDrawItem);
  EXPECT_FALSE(tagged->GetOwnerDraw());
  EXPECT_FALSE(tagged->GetItems().GetItems()[0]->OnDrawItem);
  Switch(false);
  EXPECT_TRUE(open.OnDrawItem == ownDraw);
  EXPECT_FALSE(save.OnDrawItem);
}

// A frame on the form keeps its own components; its popup menus are the form's too.
TEST_F(MenuItemsTest, PopupMenusOfAFrameAreSkinned) {
  Switch(false);
  auto* frame = NewIn<TFrame>(&Form());
  frame->SetParent(&Form());
  auto* popup = NewIn<TPopupMenu>(frame);
  popup->GetItems().Add(NewIn<TMenuItem>(popup));
  SkinTheForm();
  EXPECT_TRUE(popup->GetOwnerDraw());
  EXPECT_TRUE(popup->GetItems().GetItems()[0]->OnDrawItem);
  Switch(false);
  EXPECT_FALSE(popup->GetOwnerDraw());
  EXPECT_FALSE(popup->GetItems().GetItems()[0]->OnDrawItem);
}

TEST_F(MenuItemsTest, DropDownsAreOwnerDrawnOnlyWhileSkinned) {
  TMainMenu& menu = AddMenu();
  SkinnedForm();
  const HMENU dropDown = menu.GetItems().GetItems()[0]->GetHandle();
  {
    const test::MenuAnswer answer([](HWND) { test::PressKey(VK_ESCAPE); });
    test::Click(OnButton(0));
  }
  MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_FTYPE};
  ASSERT_TRUE(::GetMenuItemInfoW(dropDown, 0, TRUE, &info));
  EXPECT_TRUE(info.fType & MFT_OWNERDRAW);
  Switch(false);
  ASSERT_TRUE(::GetMenuItemInfoW(dropDown, 0, TRUE, &info));
  EXPECT_FALSE(info.fType & MFT_OWNERDRAW);
}

// How often the checked build's probe saw a menu item's OnMeasureItem raised with no handler on it,
// where a program's handler could be.
int emptyMeasureRaises = 0;

// The skin measures the items of its menus in place of their OnMeasureItem: it raises no emptied
// OnMeasureItem of theirs meanwhile, since no program's handler can be there.
TEST_F(MenuItemsTest, MeasuringASkinnedItemRaisesNoEmptyEventOfIt) {
  TMainMenu& menu = AddMenu();
  SkinnedForm();
  emptyMeasureRaises = 0;
  SetEventProbe([](const EventBase& event, TObject* sender) {
    const auto* item = dynamic_cast<const TMenuItem*>(sender);
    if (item && &event == &item->OnMeasureItem && !event) ++emptyMeasureRaises;
  });
  const ScopeExit noProbe([] { SetEventProbe(nullptr); });
  {
    const test::MenuAnswer answer([](HWND) { test::PressKey(VK_ESCAPE); });
    test::Click(OnButton(0));
  }
  const HMENU dropDown = menu.GetItems().GetItems()[0]->GetHandle();
  MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_FTYPE};
  ASSERT_TRUE(::GetMenuItemInfoW(dropDown, 0, TRUE, &info));
  EXPECT_TRUE(info.fType & MFT_OWNERDRAW);
  EXPECT_EQ(emptyMeasureRaises, 0);
}

// The skin draws the items of its menus, and their letters still choose them.
TEST_F(MenuItemsTest, LettersChooseItemsOfTheSkinnedMenus) {
  Switch(false);
  TMainMenu& menu = AddMenu();
  auto* popup = NewIn<TPopupMenu>(&Form());
  popup->GetItems().AddItem(L"Cu&t");
  popup->GetItems().AddItem(L"&Copy");
  SkinTheForm();
  ASSERT_TRUE(popup->GetOwnerDraw());
  std::wstring chosen;
  for (TMenuItem* item :
       {menu.GetItems().GetItems()[0]->GetItems()[1], popup->GetItems().GetItems()[1]}) {
    item->OnClick = [&chosen, item](TObject*) { chosen = item->GetCaption(); };
  }
  const HWND window = Form().GetHandle();
  const struct {
    const wchar_t* menu;
    std::function<void()> open;
    WORD key;
    std::function<bool()> done;
  } cases[] = {
      {L"drop-down", [] { test::PressKey('F', {ssAlt}); }, 'S', [&] { return chosen == L"&Save"; }},
      {L"popup", [&] { popup->Popup(100, 100); }, 'C', [&] { return chosen == L"&Copy"; }},
      {L"system menu", [] { test::PressKey(VK_SPACE, {ssAlt}); }, 'X',
       [&] { return ::IsZoomed(window) != FALSE; }},
  };
  for (const auto& [name, open, key, done] : cases) {
    {
      const test::MenuAnswer keys([key](HWND) { test::PressKey(key); });
      const test::LeftOpenMenuAnswer leftOpen;
      open();
    }
    EXPECT_TRUE(test::WaitUntil(done)) << testing::PrintToString(name);
  }
}

// Items are laid out in their menu's reading direction. An entry that opens a submenu is drawn
// from the system's menu, with no item of the form's menu behind it: it takes the bar's direction.
TEST_F(MenuItemsTest, ItemsReadInTheDirectionOfTheirMenu) {
  TMainMenu& menu = AddMenu();
  SkinnedForm();
  TMenuItem& file = *menu.GetItems().GetItems()[0];
  const HMENU submenu = ::CreatePopupMenu();
  ::AppendMenuW(submenu, MF_STRING, 1, L"Inner");
  const HMENU dropDown = ::CreatePopupMenu();
  ::AppendMenuW(dropDown, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), L"More entries");
  // An item of the form's menu, and the system's entry.
  const std::pair<UINT, HMENU> entries[] = {
      {file.GetItems()[0]->GetCommand(), file.GetHandle()},
      {static_cast<UINT>(reinterpret_cast<UINT_PTR>(submenu)), dropDown}};
  const TColor text = FSkinData->GetSkin().Colors[SkinColor::MenuText];
  const TRect left(0, 0, 100, 22), right(100, 0, 200, 22);

  for (const bool rightToLeft : {false, true}) {
    menu.SetBiDiMode(rightToLeft ? bdRightToLeft : bdLeftToRight);
    for (const auto& [command, owner] : entries) {
      auto picture = New<TBitmap>(200, 22, pf24bit);
      DRAWITEMSTRUCT request{.CtlType = ODT_MENU,
                             .itemID = command,
                             .itemAction = ODA_DRAWENTIRE,
                             .hwndItem = reinterpret_cast<HWND>(owner),
                             .hDC = picture->GetCanvas().GetHandle(),
                             .rcItem = {0, 0, 200, 22}};
      EXPECT_EQ(
          ::SendMessageW(Form().GetHandle(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&request)),
          1);
      const test::Pixels pixels = test::Pixels::Of(*picture);
      const int where = pixels.Count(text, rightToLeft ? right : left);
      EXPECT_GT(where, 10) << rightToLeft << " " << command;
      EXPECT_LT(pixels.Count(text, rightToLeft ? left : right), where / 4)
          << rightToLeft << " " << command;
    }
  }
  ::DestroyMenu(dropDown);
}

// Entries that the form's menu does not know, such as one that opens a submenu, are measured from
// the system's menu: as wide as their text, of at most 80 characters, and the item's margins,
// whatever width was asked, and a little taller than the height the system asks; an entry without
// text is a thin line.
TEST_F(MenuItemsTest, EntriesOfTheSystemsMenuAreMeasuredFromTheirText) {
  AddMenu();
  TWinSkinForm& skin = SkinnedForm();
  const HMENU submenu = ::CreatePopupMenu();
  const HMENU longSubmenu = ::CreatePopupMenu();
  const std::wstring longText(90, L'M');
  const HMENU dropDown = ::CreatePopupMenu();
  ::AppendMenuW(dropDown, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), L"More entries");
  ::AppendMenuW(dropDown, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(dropDown, MF_POPUP, reinterpret_cast<UINT_PTR>(longSubmenu), longText.c_str());
  const UINT entry = static_cast<UINT>(reinterpret_cast<UINT_PTR>(submenu));
  const UINT longEntry = static_cast<UINT>(reinterpret_cast<UINT_PTR>(longSubmenu));
  const UINT unknown = 0xFFFF;

  const TDataSkinObject& item = FSkinData->GetSkin().MenuItem;
  ASSERT_TRUE(item.HasPicture());
  const UINT margins = 26 + static_cast<UINT>(item.LeftWidth);
  const auto measure = New<TBitmap>(1, 1, pf24bit);
  measure->GetCanvas().SetFont(Screen().GetMenuFont());
  const auto width = [&](std::wstring_view text) {
    return static_cast<UINT>(measure->GetCanvas().TextWidth(text));
  };
  const UINT text = width(L"More entries");
  ASSERT_GT(text, 0u);
  const UINT longest = width(std::wstring_view(longText).substr(0, 80));
  ASSERT_GT(longest, width(std::wstring_view(longText).substr(0, 79)));

  const struct {
    UINT command;
    UINT width, height;
    UINT wantWidth, wantHeight;
  } cases[] = {
      {entry, 0, 10, text + margins, 14},
      {entry, 300, 19, text + margins, 23},
      {longEntry, 0, 10, longest + margins, 14},
      {0, 0, 10, margins, 8},
      {0, 50, 19, margins, 8},
      {unknown, 0, 16, margins, 8},
  };
  skin.TrackedDropDown = dropDown;
  for (const auto& [command, width, height, wantWidth, wantHeight] : cases) {
    MEASUREITEMSTRUCT request{
        .CtlType = ODT_MENU, .itemID = command, .itemWidth = width, .itemHeight = height};
    EXPECT_EQ(
        ::SendMessageW(Form().GetHandle(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&request)),
        1)
        << command;
    EXPECT_EQ(request.itemWidth, wantWidth) << command << " " << width << "x" << height;
    EXPECT_EQ(request.itemHeight, wantHeight) << command << " " << width << "x" << height;
  }
  skin.TrackedDropDown = nullptr;
  ::DestroyMenu(dropDown);
}

// Skins whose pictures are missing or whose numbers are wrong still skin a form, drawing what
// they can.
TEST_F(FormSkinTest, ABrokenSkinIsDrawnWithoutItsBrokenPieces) {
  // Without its picture a button paints itself; with it, its caption takes the skin's colour.
  const std::pair<const wchar_t*, TColor> cases[] = {{L"slatebare", ResolveColor(clBtnText)},
                                                     {L"slatebroken", RGBColor(31, 41, 51)}};
  for (const auto& [archive, caption] : cases) {
    Switch(false);
    FSkinData->LoadSkinStream(TResourceStream(archive).GetBytes());
    ASSERT_TRUE(FSkinData->IsReady()) << archive;
    auto& button = Add<TButton>({10, 10, 110, 35});
    button.SetCaption(L"Send");
    auto& check = Add<TCheckBox>({10, 50, 200, 70});
    check.SetCaption(L"Again");
    TWinSkinForm& skin = SkinTheForm();
    EXPECT_GE(skin.GetFrameWidths().Left, 0) << archive;
    Form().Repaint();
    ::RedrawWindow(Form().GetHandle(), nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    test::Pump();
    EXPECT_GT(test::Pixels::Of(button).Count(caption), 0) << archive;
    button.Free();
    check.Free();
  }
}

TEST_F(FormSkinTest, ASkinFileRestylesTheOpenWindows) {
  SkinnedForm();
  wchar_t folder[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"bare.skn";
  {
    TFileStream file(path, fmCreate);
    file.WriteBytes(TResourceStream(L"slatebare").GetBytes());
  }
  bool changed = false;
  FSkinData->OnSkinChanged = [&](TObject*) { changed = true; };
  FSkinData->SetSkinFile(path);
  EXPECT_TRUE(FSkinData->IsReady());
  ASSERT_TRUE(test::WaitUntil([&] { return changed; }));
  // The bare skin has no pictures, and so no frame.
  EXPECT_EQ(SkinOf(Form().GetHandle())->GetFrameWidths(), TRect());
  EXPECT_EQ(Form().GetClientRect().Size(), kClientSize);
  ::DeleteFileW(path.c_str());
}

// The skinned system menu copies the window's, with texts of at most 80 characters.
TEST_F(FormSkinTest, ARightClickOnTheCaptionOpensTheSkinnedSystemMenu) {
  SkinnedForm();
  constexpr UINT kLongEntry = 0x100;
  const std::wstring longText(90, L'M');
  ::AppendMenuW(::GetSystemMenu(Form().GetHandle(), FALSE), MF_STRING, kLongEntry,
                longText.c_str());
  struct Entry {
    std::wstring Text;
    bool Enabled;
  };
  std::vector<Entry> entries;
  {
    const test::MenuAnswer answer([&](HWND window) {
      const auto menu = reinterpret_cast<HMENU>(::SendMessageW(window, MN_GETHMENU, 0, 0));
      for (int index = 0; index < ::GetMenuItemCount(menu); ++index) {
        wchar_t text[100] = {};
        ::GetMenuStringW(menu, index, text, static_cast<int>(std::size(text)), MF_BYPOSITION);
        const UINT state = ::GetMenuState(menu, index, MF_BYPOSITION);
        entries.push_back({text, !(state & (MF_GRAYED | MF_DISABLED))});
      }
      test::PressKey(VK_ESCAPE);
    });
    test::Click(OnFrame({200, 14}), mbRight);
  }
  const auto find = [&](std::wstring_view start) {
    return std::ranges::find_if(
        entries, [&](const Entry& each) { return StripHotkey(each.Text).starts_with(start); });
  };
  ASSERT_NE(find(L"Restore"), entries.end());
  EXPECT_FALSE(find(L"Restore")->Enabled);
  ASSERT_NE(find(L"Maximize"), entries.end());
  EXPECT_TRUE(find(L"Maximize")->Enabled);
  ASSERT_NE(find(L"Close"), entries.end());
  EXPECT_TRUE(find(L"Close")->Enabled);
  ASSERT_NE(find(L"MM"), entries.end());
  EXPECT_EQ(find(L"MM")->Text, longText.substr(0, 80));
}

TEST_F(FormSkinTest, ACaptionButtonShowsItsToolTip) {
  TWinSkinForm& skin = SkinnedForm();
  const int pause = std::exchange(Application().HintPause, 100);
  const ScopeExit restore([pause] { Application().HintPause = pause; });
  const TWinSysButton& close = *skin.GetSysButtons()[1];
  test::MoveMouse(OnFrame(close.Rect.Center()));
  ASSERT_TRUE(test::WaitUntil([&] { return FSkinData->IsHintShowing(); }));
  EXPECT_STREQ(HintText(close.GetSkin().Action), L"Close");
  test::MoveMouse(OnFrame({200, 14}));
  EXPECT_TRUE(test::WaitUntil([&] { return !FSkinData->IsHintShowing(); }));
}

// A dialog template in memory: the system's font, one push button, and the caption given.
std::vector<DWORD> DialogTemplate(std::wstring_view caption, short width, short height) {
  std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD));
  DLGTEMPLATE dialog{.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     .cdit = 1,
                     .cx = width,
                     .cy = height};
  std::memcpy(words.data(), &dialog, sizeof dialog);
  const auto text = [&](std::wstring_view value) {
    words.insert(words.end(), value.begin(), value.end());
    words.push_back(0);
  };
  words.insert(words.end(), {0, 0});  // No menu, the standard class.
  text(caption);
  if (words.size() % 2) words.push_back(0);
  DLGITEMTEMPLATE button{.style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                         .x = 5,
                         .y = 5,
                         .cx = 40,
                         .cy = 14,
                         .id = IDOK};
  const size_t at = words.size();
  words.resize(at + sizeof button / sizeof(WORD));
  std::memcpy(words.data() + at, &button, sizeof button);
  words.insert(words.end(), {0xFFFF, 0x0080});  // The button class.
  text(L"OK");
  words.push_back(0);  // No creation data.
  std::vector<DWORD> result((words.size() + 1) / 2);
  std::memcpy(result.data(), words.data(), words.size() * sizeof(WORD));
  return result;
}

INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

// The hook skins a dialog of the system when it is first activated, its raw children with it; a
// caption that needs more room than the dialog has widens it, and its controls move right by half
// of what was added.
TEST_F(FormSkinTest, APlatformDialogIsSkinnedAndWidenedForItsCaption) {
  SkinnedForm();
  const std::wstring caption = L"A caption that needs far more room than this small dialog has";
  const std::vector<DWORD> layout = DialogTemplate(caption, 60, 40);
  const HWND dialog = ::CreateDialogIndirectParamW(
      ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(layout.data()),
      Form().GetHandle(), &QuietDialog, 0);
  ASSERT_NE(dialog, nullptr);
  const ScopeExit destroy([dialog] { ::DestroyWindow(dialog); });
  const HWND button = ::GetDlgItem(dialog, IDOK);
  const auto clientRect = [](HWND window) {
    TRect rect;
    ::GetClientRect(window, rect.Native());
    return rect;
  };
  const auto placeOf = [dialog](HWND child) {
    TRect rect;
    ::GetWindowRect(child, rect.Native());
    TPoint place = rect.TopLeft();
    ::ScreenToClient(dialog, place.Native());
    return place;
  };
  const TSize client = clientRect(dialog).Size();
  const TPoint place = placeOf(button);

  ::ShowWindow(dialog, SW_SHOW);
  ::SetActiveWindow(dialog);
  ASSERT_TRUE(test::WaitUntil(
      [&] { return SkinOf(dialog) && SkinOf(dialog)->GetLife() == TWinSkinForm::TLife::Running; }));
  test::Pump();
  const TWinSkinForm& skin = *SkinOf(dialog);
  EXPECT_EQ(skin.GetForm(), nullptr);
  EXPECT_EQ(skin.GetBorder(), TWinSkinForm::TBorder::Dialog);
  EXPECT_NE(skin.FindSkinByHandle(button), nullptr);

  const auto measure = New<TBitmap>();
  measure->GetCanvas().SetFont(FSkinData->GetCaptionFont());
  const TDataSkinTitle& title = FSkinData->GetSkin().Title;
  const int least = title.LeftWidth + measure->GetCanvas().TextWidth(caption) + title.RightWidth;
  const int width = client.cx + kFrame.Left + kFrame.Right;
  ASSERT_GT(least, width);
  TRect window;
  ::GetWindowRect(dialog, window.Native());
  EXPECT_EQ(window.Width(), least);
  EXPECT_EQ(clientRect(dialog).Height(), client.cy);
  EXPECT_EQ(placeOf(button), place + TPoint((least - width) / 2, 0));
}

// What a dialog's own procedure has been given since it was made.
struct DialogMessages {
  int Asked = 0;
  bool Destroyed = false;
};
DialogMessages dialogMessages;
constexpr UINT kDialogAsk = WM_APP;

INT_PTR CALLBACK CountingDialog(HWND, UINT message, WPARAM, LPARAM) {
  if (message == kDialogAsk) ++dialogMessages.Asked;
  if (message == WM_NCDESTROY) dialogMessages.Destroyed = true;
  return message == WM_INITDIALOG;
}

// Another engine may subclass a dialog after the skin has: when the skin goes first, it cannot
// leave the chain, and the messages still reach the dialog's own procedure, its last one too, on
// which the system's dialogs free their fonts.
TEST_F(FormSkinTest, ADialogKeepsItsProcedureWhenItsSkinGoesFromUnderAnotherSubclass) {
  SkinnedForm();
  dialogMessages = {};
  const std::vector<DWORD> layout = DialogTemplate(L"Dialog", 120, 60);
  const HWND dialog = ::CreateDialogIndirectParamW(
      ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(layout.data()),
      Form().GetHandle(), &CountingDialog, 0);
  ASSERT_NE(dialog, nullptr);
  const ScopeExit destroy([dialog] {
    if (::IsWindow(dialog)) ::DestroyWindow(dialog);
  });
  ::ShowWindow(dialog, SW_SHOW);
  ::SetActiveWindow(dialog);
  ASSERT_TRUE(test::WaitUntil(
      [&] { return SkinOf(dialog) && SkinOf(dialog)->GetLife() == TWinSkinForm::TLife::Running; }));
  test::Pump();
  WNDPROC below = nullptr;
  TWindowProcThunk above([&](TMessage& message) { CallWindowProcedure(below, dialog, message); });
  below = above.Install(dialog);
  ::SendMessageW(dialog, kDialogAsk, 0, 0);
  ASSERT_EQ(dialogMessages.Asked, 1);

  FSkinData.reset();
  ASSERT_EQ(SkinOf(dialog), nullptr);
  ::SendMessageW(dialog, kDialogAsk, 0, 0);
  EXPECT_EQ(dialogMessages.Asked, 2);
  ::DestroyWindow(dialog);
  EXPECT_TRUE(dialogMessages.Destroyed);
}

}  // namespace
}  // namespace trovana::winskin
