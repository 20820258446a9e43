#include "tests/support/window_test.h"
#include "trovana/platform/controls/actions/action_list.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/image_list.h"

namespace trovana {
namespace {

using namespace test;
using MenusTest = WindowTest;

// What the system shows.
std::wstring CaptionsIn(HMENU menu) {
  std::wstring captions;
  for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
    wchar_t caption[64] = {};
    ::GetMenuStringW(menu, position, caption, std::size(caption), MF_BYPOSITION);
    captions += std::wstring(caption) + L'|';
  }
  return captions;
}

TEST(ShortCutTest, TextsAndAccelerators) {
  EXPECT_EQ(ShortCut(VK_RETURN, ssCtrl), 0x400D);
  EXPECT_EQ(ShortCutToText(0x8073), L"Alt+F4");
  EXPECT_EQ(ShortCutToText(ShortCut('S', {ssShift, ssCtrl})), L"Ctrl+Shift+S");
  EXPECT_EQ(ShortCutToText(scNone), L"");
  EXPECT_TRUE(IsAccel('f', L"R&&D &File"));
  EXPECT_FALSE(IsAccel('D', L"R&&D &"));
  EXPECT_EQ(StripHotkey(L"R&&D &File&"), L"R&D File");
}

TEST_F(MenusTest, SystemMenuFollowsItsItems) {
  auto* menu = NewIn<TPopupMenu>(&Form());
  TMenuItem& root = menu->GetItems();
  TMenuItem* small = root.AddItem(L"Small");
  const HMENU handle = menu->GetHandle();
  TMenuItem* large = root.AddItem(L"Large");
  root.AddItem(L"Hidden")->SetVisible(false);
  large->SetShortCut(ShortCut('L', ssCtrl));
  for (TMenuItem* item : {small, large}) {
    item->SetRadioItem(true);
    item->SetChecked(true);
  }
  EXPECT_EQ(::GetMenuState(handle, 0, MF_BYPOSITION) & MF_CHECKED, 0u);
  EXPECT_NE(::GetMenuState(handle, 1, MF_BYPOSITION) & MF_CHECKED, 0u);
  EXPECT_EQ(menu->FindItemByCommand(::GetMenuItemID(handle, 1)), large);

  TMenuItem* inner = small->AddItem(L"Inner");
  EXPECT_EQ(CaptionsIn(::GetSubMenu(handle, 0)), L"Inner|");
  EXPECT_THROW(root.Add(inner), EInvalidOperation);
  EXPECT_THROW(root.Insert(9, NewIn<TMenuItem>(menu)), EListError);
  small->Free();
  EXPECT_EQ(CaptionsIn(handle), L"Large\tCtrl+L|");
}

TEST_F(MenusTest, ItemRunsItsActionFromTheBarAndByShortCutWhileItIsEnabled) {
  auto* action = NewIn<TAction>(&Form());
  int runs = 0;
  action->OnExecute = [&](TObject*) { ++runs; };
  action->OnUpdate = [&](TObject*) { action->SetEnabled(runs < 2); };
  auto* bar = NewIn<TMainMenu>(&Form());
  TMenuItem* item = bar->GetItems().AddItem(L"&File")->AddItem(L"");
  item->SetAction(action);
  action->SetCaption(L"&Save");
  action->SetShortCut(ShortCut('S', ssCtrl));
  Form().SetMenu(bar);
  const MenuAnswer answer([](HWND) { Type(L"s"); });
  PressKey('F', ssAlt);
  EXPECT_TRUE(WaitUntil([&] { return runs == 1; }));
  PressKey('S', ssCtrl);
  PressKey('S', ssCtrl);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(item->GetEnabled());

  item->SetCaption(L"Own");
  action->SetCaption(L"Other");
  EXPECT_EQ(item->GetCaption(), L"Own");
  action->Free();
  EXPECT_EQ(item->GetAction(), nullptr);
}

TEST_F(MenusTest, ActionListRunsItsShortCuts) {
  auto* action = NewIn<TAction>(&Form());
  action->SetActionList(NewIn<TActionList>(&Form()));
  action->SetShortCut(ShortCut(VK_F5));
  action->SetAutoCheck(true);
  PressKey(VK_F5);
  EXPECT_TRUE(action->GetChecked());
}

TEST_F(MenusTest, OwnerDrawnPopupIsMeasuredDrawnAndChosenByItsAccelerator) {
  auto* menu = NewIn<TPopupMenu>(&Form());
  menu->SetOwnerDraw(true);
  bool chosen = false;
  TMenuItem* item = menu->GetItems().AddItem(L"&Red", [&](TObject*) { chosen = true; });
  item->OnMeasureItem = [](TObject*, TCanvas&, int& width, int& height) { width = height = 100; };
  item->OnAdvancedDrawItem = [](TObject*, TCanvas& canvas, const TRect& rect, TOwnerDrawState) {
    canvas.GetBrush().SetColor(clRed);
    canvas.FillRect(rect);
  };
  const MenuAnswer answer([](HWND window) {
    EXPECT_GE(Pixels::OfWindow(window).Count(clRed), 100 * 100);
    Type(L"r");
  });
  const TPoint point = CenterOf(Form());
  menu->Popup(point.X, point.Y);
  EXPECT_TRUE(WaitUntil([&] { return chosen; }));
}

// The system goes on through a menu's entries when a handler of one returns, so an item or a menu
// that the handler frees keeps its entries until the system is done with them; then the menu has
// what is left, and takes its keys.
enum class MenuHandler { kMeasure, kDraw };

class MenuFreedByItsHandlerTest : public MenusTest {
 protected:
  // Opens a popup of three items whose first one's handler frees it, or the whole menu, once.
  void Open(MenuHandler handler, bool wholeMenu) {
    auto* menu = NewIn<TPopupMenu>(&Form());
    menu->SetOwnerDraw(true);
    TMenuItem* red = menu->GetItems().AddItem(L"&Red");
    menu->GetItems().AddItem(L"&Green");
    menu->GetItems().AddItem(L"&Blue", [this](TObject*) { FChosen = true; });
    FMenu = menu;
    FHandle = menu->GetHandle();
    const auto free = [this, target = wholeMenu ? static_cast<TObject*>(menu) : red] {
      if (FEntriesAfterFree >= 0) return;
      target->Free();
      FEntriesAfterFree = ::GetMenuItemCount(FHandle);
    };
    if (handler == MenuHandler::kMeasure) {
      red->OnMeasureItem = [free](TObject*, TCanvas&, int& width, int& height) {
        width = height = 20;
        free();
      };
    } else {
      red->OnDrawItem = [free](TObject*, TCanvas&, const TRect&, bool) { free(); };
    }
    const TPoint point = CenterOf(Form());
    if (wholeMenu) {
      // The menu may close as its window goes with it.
      const LeftOpenMenuAnswer leftOpen;
      menu->Popup(point.X, point.Y);
    } else {
      const MenuAnswer answer([](HWND) { Type(L"b"); });
      menu->Popup(point.X, point.Y);
    }
  }

  Link<TPopupMenu> FMenu;
  HMENU FHandle = nullptr;
  int FEntriesAfterFree = -1;
  bool FChosen = false;
};

TEST_F(MenuFreedByItsHandlerTest, AMeasureOrDrawHandlerMayFreeItsItem) {
  for (const MenuHandler handler : {MenuHandler::kMeasure, MenuHandler::kDraw}) {
    FEntriesAfterFree = -1;
    FChosen = false;
    Open(handler, false);
    const int kind = static_cast<int>(handler);
    EXPECT_EQ(FEntriesAfterFree, 3) << kind;
    EXPECT_TRUE(WaitUntil([&] { return FChosen; })) << kind;
    EXPECT_TRUE(WaitUntil([&] { return CaptionsIn(FHandle) == L"&Green|&Blue|"; }))
        << kind << ": " << testing::PrintToString(CaptionsIn(FHandle));
    if (FMenu) FMenu->Free();
  }
}

TEST_F(MenuFreedByItsHandlerTest, AMeasureOrDrawHandlerMayFreeItsMenu) {
  for (const MenuHandler handler : {MenuHandler::kMeasure, MenuHandler::kDraw}) {
    FEntriesAfterFree = -1;
    Open(handler, true);
    const int kind = static_cast<int>(handler);
    EXPECT_FALSE(FMenu) << kind;
    EXPECT_EQ(FEntriesAfterFree, 3) << kind;
    EXPECT_TRUE(WaitUntil([&] { return !::IsMenu(FHandle); })) << kind;
  }
}

// A submenu that a handler gives an item while the system measures the menu is new to the system,
// and has its entries at once: it opens with them while the menu is still open.
TEST_F(MenusTest, ASubmenuGivenWhileTheMenuIsMeasuredOpensWithItsItems) {
  auto* menu = NewIn<TPopupMenu>(&Form());
  menu->SetOwnerDraw(true);
  TMenuItem* red = menu->GetItems().AddItem(L"&Red");
  TMenuItem* green = menu->GetItems().AddItem(L"&Green");
  bool chosen = false;
  red->OnMeasureItem = [&](TObject*, TCanvas&, int& width, int& height) {
    width = height = 20;
    if (green->GetCount() == 0) green->AddItem(L"&Yellow", [&](TObject*) { chosen = true; });
  };
  const TPoint point = CenterOf(Form());
  const LeftOpenMenuAnswer leftOpen;
  const MenuAnswer answer([](HWND) { Type(L"gy"); });
  menu->Popup(point.X, point.Y);
  EXPECT_TRUE(WaitUntil([&] { return chosen; }));
}

// A menu bar is measured as its form's frame is: a handler that frees a bar's item while the
// system measures the bar leaves the bar with the other items.
TEST_F(MenusTest, ABarItemFreedWhileTheBarIsMeasuredLeavesTheOthers) {
  auto* bar = NewIn<TMainMenu>(&Form());
  bar->SetOwnerDraw(true);
  TMenuItem* file = bar->GetItems().AddItem(L"&File");
  bar->GetItems().AddItem(L"&Edit");
  bar->GetItems().AddItem(L"&View");
  Form().SetMenu(bar);
  const HMENU handle = bar->GetHandle();
  int entriesAfterFree = -1;
  file->OnMeasureItem = [&](TObject*, TCanvas&, int& width, int& height) {
    width = 40;
    height = 20;
    if (entriesAfterFree >= 0) return;
    file->Free();
    entriesAfterFree = ::GetMenuItemCount(handle);
  };
  ::SetWindowPos(Form().GetHandle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  Form().SetWidth(Form().GetWidth() + 40);
  EXPECT_EQ(entriesAfterFree, 3);
  EXPECT_TRUE(WaitUntil([&] { return CaptionsIn(handle) == L"&Edit|&View|"; }))
      << testing::PrintToString(CaptionsIn(handle));
}

// A skin may take a menu over when the system first asks for the size of one of its items, while
// the system is measuring the drop-down that opens. The drop-down keeps its entries, and its keys.
TEST_F(MenusTest, ADropDownThatTurnsOwnerDrawnWhileItIsMeasuredStillTakesItsKeys) {
  auto* bar = NewIn<TMainMenu>(&Form());
  // With images the items of a drop-down are drawn by the menu, and so measured.
  bar->SetImages(NewIn<TImageList>(&Form()));
  TMenuItem* file = bar->GetItems().AddItem(L"&File");
  bool closed = false;
  file->AddItem(L"&Open")->OnMeasureItem = [bar](TObject*, TCanvas&, int& width, int& height) {
    bar->SetOwnerDraw(true);
    width = 80;
    height = 20;
  };
  file->AddItem(L"&Close", [&](TObject*) { closed = true; });
  Form().SetMenu(bar);
  {
    const MenuAnswer answer([](HWND) { Type(L"c"); });
    const LeftOpenMenuAnswer leftOpen;
    PressKey('F', ssAlt);
  }
  EXPECT_TRUE(WaitUntil([&] { return closed; }));
  EXPECT_TRUE(bar->GetOwnerDraw());
}

// Images and owner drawing change how the entries are drawn, not which entries the menu has.
TEST_F(MenusTest, ImagesAndOwnerDrawingSwitchTheDrawingOfEveryEntry) {
  auto* menu = NewIn<TPopupMenu>(&Form());
  TMenuItem& root = menu->GetItems();
  root.AddItem(L"&Open");
  root.AddSeparator();
  TMenuItem* recent = root.AddItem(L"&Recent");
  recent->AddItem(L"Notes");
  const HMENU handle = menu->GetHandle();
  const HMENU submenu = recent->GetHandle();
  // Each entry as o when owner-drawn, else s; then the entries of the submenu.
  const auto drawing = [&] {
    std::wstring kinds;
    for (const HMENU each : {handle, submenu}) {
      for (int position = 0; position < ::GetMenuItemCount(each); ++position) {
        MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_FTYPE};
        ::GetMenuItemInfoW(each, position, TRUE, &info);
        kinds += info.fType & MFT_OWNERDRAW ? L'o' : L's';
      }
      kinds += L'|';
    }
    return kinds;
  };
  const struct {
    const wchar_t* step;
    std::function<void()> change;
    const wchar_t* drawn;
  } steps[] = {
      {L"images", [&] { menu->SetImages(NewIn<TImageList>(&Form())); }, L"ooo|o|"},
      {L"no images", [&] { menu->SetImages(nullptr); }, L"sss|s|"},
      {L"owner-drawn", [&] { menu->SetOwnerDraw(true); }, L"ooo|o|"},
      {L"not owner-drawn", [&] { menu->SetOwnerDraw(false); }, L"sss|s|"},
  };
  for (const auto& [step, change, drawn] : steps) {
    change();
    EXPECT_EQ(drawing(), drawn) << testing::PrintToString(step);
    EXPECT_EQ(CaptionsIn(handle), L"&Open||&Recent|") << testing::PrintToString(step);
    EXPECT_EQ(::GetSubMenu(handle, 2), submenu) << testing::PrintToString(step);
  }
}

TEST_F(MenusTest, MergedItemsReplaceTheirGroupAndGoWithTheirMenu) {
  const auto add = [](TMainMenu& menu, const wchar_t* caption, uint8_t group) {
    menu.GetItems().AddItem(caption)->SetGroupIndex(group);
  };
  const auto frame = New<TMainMenu>(nullptr);
  auto child = New<TMainMenu>(nullptr);
  add(*frame, L"File", 0);
  add(*frame, L"View", 2);
  add(*frame, L"Help", 9);
  add(*child, L"Edit", 1);
  const HMENU bar = frame->GetHandle();
  frame->Merge(child.get());
  add(*child, L"Zoom", 2);
  EXPECT_EQ(CaptionsIn(bar), L"File|Edit|Zoom|Help|");
  child.reset();
  EXPECT_EQ(CaptionsIn(bar), L"File|View|Help|");
}

TEST_F(MenusTest, FrameShowsTheMenuOfItsActiveChildBetweenThatChildsButtons) {
  const auto frame = New<TForm>(nullptr);
  frame->SetFormStyle(fsMDIForm);
  frame->SetBounds(0, 0, 500, 400);
  frame->SetMenu(NewIn<TMainMenu>(frame.get()));
  frame->GetMenu()->GetItems().AddItem(L"File");
  ShowAndActivate(*frame);
  auto* child = NewIn<TForm>(frame.get());
  child->SetMenu(NewIn<TMainMenu>(child));
  TMenuItem* edit = child->GetMenu()->GetItems().AddItem(L"Edit");
  edit->SetGroupIndex(1);
  child->SetFormStyle(fsMDIChild);
  child->Show();
  const HMENU bar = ::GetMenu(frame->GetHandle());
  EXPECT_EQ(CaptionsIn(bar), L"File|Edit|");

  child->SetWindowState(wsMaximized);
  edit->SetCaption(L"Change");
  EXPECT_EQ(CaptionsIn(bar), L"|File|Change||||");
  child->Free();
  EXPECT_EQ(CaptionsIn(bar), L"File|");
}

}  // namespace
}  // namespace trovana
