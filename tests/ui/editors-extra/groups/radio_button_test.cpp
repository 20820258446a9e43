#include <gtest/gtest.h>

#include "tests/support/dialogs.h"
#include "tests/support/mouse_answers.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/ui/editors-extra/groups/radio_button.h"

namespace trovana::ui {
namespace {

using namespace test;

class RadioButtonTest : public WindowTest {
 protected:
  TcxRadioButton& AddButton(std::wstring_view caption, int top) {
    auto& button = Add<TcxRadioButton>({10, top, 160, top + 21});
    button.SetCaption(caption);
    button.OnClick = [this, &button](TObject*) { FClicked.push_back(button.GetCaption()); };
    return button;
  }

  std::vector<std::wstring> FClicked;
};

// An arrow key moves the focus to the next button, which it would check with a click, but the
// button's OnEnter freed it.
TEST_F(RadioButtonTest, AnEnterHandlerMayFreeTheButton) {
  auto& first = AddButton(L"First", 10);
  Link<TcxRadioButton> second = &AddButton(L"Second", 40);
  second->OnEnter = [](TObject* sender) { sender->Free(); };
  Pump();
  Click(CenterOf(first));
  FClicked.clear();
  PressKey(VK_DOWN);
  EXPECT_FALSE(second);
  EXPECT_TRUE(FClicked.empty()) << "a click was raised on the freed button";
}

// The button follows the mouse after each of its mouse events; a handler of any of them may free
// it, or its form. It lives on pages of its own, so that any later use of it faults.
TEST_F(RadioButtonTest, AMouseHandlerMayFreeTheButtonOrItsForm) {
  for (const std::string_view event : kMouseEvents) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(std::string(event) + (freesForm ? ", freeing the form" : ""));
      const ObjectPages pages;
      Link<TcxRadioButton> button = &AddButton(L"Button", 10);
      const Link<TForm> form = &Form();
      const TPoint outside =
          At(Form(), {Form().GetClientWidth() - 2, Form().GetClientHeight() - 2});
      MoveMouse(outside);
      bool armed = true;
      AnswerMouseEvent(*button, event, [&, freesForm] {
        if (!std::exchange(armed, false)) return;
        freesForm ? FreeForm() : button->Free();
      });
      CrossAndClick(CenterOf(*button), outside, [&] { return !armed; });
      EXPECT_FALSE(armed);
      EXPECT_FALSE(button);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

TEST_F(RadioButtonTest, AClickChecksOneOfTheGroup) {
  auto& first = AddButton(L"First", 10);
  auto& second = AddButton(L"Second", 40);
  Pump();
  const Pixels before = Pixels::Of(second);
  Click(CenterOf(second));
  EXPECT_TRUE(second.GetChecked());
  EXPECT_FALSE(first.GetChecked());
  EXPECT_EQ(FClicked, std::vector<std::wstring>{L"Second"});
  Pump();
  EXPECT_TRUE(Pixels::Of(second) != before);
  Click(CenterOf(first));
  EXPECT_TRUE(first.GetChecked());
  EXPECT_FALSE(second.GetChecked());
}

TEST_F(RadioButtonTest, TheStateFollowsTheMouse) {
  auto& button = AddButton(L"Button", 10);
  Pump();
  EXPECT_EQ(button.GetButtonState(), rbsNormal);
  MoveMouse(CenterOf(button));
  EXPECT_EQ(button.GetButtonState(), rbsHot);
  HoldMouse(CenterOf(button));
  EXPECT_EQ(button.GetButtonState(), rbsPressed);
  MoveMouse(At(button, {button.GetWidth() + 30, 40}));
  EXPECT_EQ(button.GetButtonState(), rbsHot);
  ReleaseMouse();
  EXPECT_TRUE(WaitUntil([&] { return button.GetButtonState() == rbsNormal; }));
  EXPECT_FALSE(button.GetChecked());
  button.SetEnabled(false);
  EXPECT_EQ(button.GetButtonState(), rbsDisabled);
}

// Away from its parent's corner, so that the tracked area must be in the button's own coordinates.
TEST_F(RadioButtonTest, TheHotStateLastsWhileTheMouseRests) {
  auto& button = Add<TcxRadioButton>({120, 90, 270, 111});
  button.SetCaption(L"Button");
  Pump();
  MoveMouse(CenterOf(button));
  EXPECT_EQ(button.GetButtonState(), rbsHot);
  const DWORD until = ::GetTickCount() + 150;
  EXPECT_TRUE(WaitUntil([&] { return ::GetTickCount() >= until; }));
  EXPECT_EQ(button.GetButtonState(), rbsHot);
  MoveMouse(At(button, {-40, -40}));
  EXPECT_TRUE(WaitUntil([&] { return button.GetButtonState() == rbsNormal; }));
}

TEST_F(RadioButtonTest, ADisabledCaptionIsGrey) {
  auto& button = AddButton(L"Caption", 10);
  button.GetLookAndFeel()->SetKind(lfStandard);
  Pump();
  const TRect caption(button.GetButtonRect().Right + 4, 0, button.GetWidth(), button.GetHeight());
  EXPECT_GT(Pixels::Of(button).Count(clWindowText, caption), 10);
  button.SetEnabled(false);
  Pump();
  const Pixels disabled = Pixels::Of(button);
  EXPECT_EQ(disabled.Count(clWindowText, caption), 0);
  EXPECT_GT(disabled.Count(clBtnShadow, caption), 10);
}

TEST_F(RadioButtonTest, TabbingInChecksAndClicksOnce) {
  auto& other = Add<TButton>({200, 10, 280, 35});
  auto& button = AddButton(L"Button", 10);
  button.SetTabStop(true);
  other.SetFocus();
  PressKey(VK_TAB);
  ASSERT_TRUE(button.Focused());
  EXPECT_TRUE(button.GetChecked());
  EXPECT_EQ(FClicked, std::vector<std::wstring>{L"Button"});
}

TEST_F(RadioButtonTest, ItsPopupMenuShowsWhereTheClickOrTheButtonIs) {
  auto& button = AddButton(L"Button", 40);
  auto* menu = NewIn<TPopupMenu>(&Form());
  auto* item = NewIn<TMenuItem>(menu);
  item->SetCaption(L"Item");
  menu->GetItems().Add(item);
  button.SetPopupMenu(menu);
  const auto menuTopLeft = [&](const std::function<void()>& open) {
    TPoint shown(-1000, -1000);
    MenuAnswer answer([&](HWND window) {
      RECT rect{};
      ::GetWindowRect(window, &rect);
      shown = {rect.left, rect.top};
      ::EndMenu();
    });
    open();
    return shown;
  };
  const TPoint click = At(button, {30, 5});
  EXPECT_EQ(menuTopLeft([&] { Click(click, mbRight); }), click);
  button.SetFocus();
  Pump();
  EXPECT_EQ(menuTopLeft([] { PressKey(VK_F10, ssShift); }), At(button, {0, 0}));

  // A handler that takes the click leaves the menu closed.
  button.OnContextPopup = [](TObject*, TPoint, bool& handled) { handled = true; };
  Click(click, mbRight);
}

TEST_F(RadioButtonTest, OnlyMenusArePopupMenus) {
  auto& button = AddButton(L"Button", 10);
  auto& notMenu = Add<TButton>({200, 10, 280, 35});
  button.SetPopupMenu(&notMenu);
  EXPECT_EQ(button.GetPopupMenu(), nullptr);
  auto* menu = NewIn<TPopupMenu>(&Form());
  button.SetPopupMenu(menu);
  EXPECT_EQ(button.GetPopupMenu(), menu);
  menu->Free();
  EXPECT_EQ(button.GetPopupMenu(), nullptr);
}

}  // namespace
}  // namespace trovana::ui
