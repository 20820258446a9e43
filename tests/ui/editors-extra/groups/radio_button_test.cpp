#include <gtest/gtest.h>

#include "tests/support/window_test.h"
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
