#include "tests/support/window_test.h"
#include "trovana/platform/controls/actions/action.h"
#include "trovana/platform/standard/buttons/bit_button.h"
#include "trovana/platform/standard/buttons/speed_button.h"
#include "trovana/platform/standard/containers/radio_group.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/platform/standard/text/edit.h"

namespace trovana {
namespace {

using namespace test;

class ButtonsTest : public WindowTest {
 protected:
  // Each control goes under the one before, and notes its clicks by its caption.
  template <class Control>
  Control& AddNamed(const std::wstring& caption) {
    auto& control = Add<Control>(TRect::FromBounds(10, FNextTop += 30, 100, 25));
    control.SetCaption(caption);
    control.OnClick = [this, caption](TObject*) { FClicks += StripHotkey(caption) + L' '; };
    return control;
  }

  std::wstring FClicks;
  int FNextTop = 0;
};

TEST_F(ButtonsTest, FormWorksByKeyboardAlone) {
  auto& edit = AddNamed<TEdit>(L"");
  AddNamed<TLabel>(L"&Name").SetFocusControl(&edit);
  auto& check = AddNamed<TCheckBox>(L"&Wrap");
  AddNamed<TBitBtn>(L"&Help");
  AddNamed<TButton>(L"OK").SetDefault(true);
  AddNamed<TButton>(L"Cancel").SetCancel(true);
  AddNamed<TButton>(L"&Off").SetEnabled(false);

  PressKey('W', ssAlt);
  EXPECT_TRUE(check.GetChecked());
  Type(L"\n\t\n");
  PressKey('N', ssAlt);
  EXPECT_TRUE(edit.Focused());
  PressKey(VK_ESCAPE);
  PressKey('H', ssAlt);
  PressKey('O', ssAlt);
  EXPECT_EQ(FClicks, L"Wrap OK Help Cancel Help ");
}

TEST_F(ButtonsTest, ClickHandlerMayFreeTheButton) {
  for (TControl* button : std::initializer_list<TControl*>{
           &AddNamed<TButton>(L"a"), &AddNamed<TBitBtn>(L"b"), &AddNamed<TCheckBox>(L"c"),
           &AddNamed<TRadioButton>(L"d"), &AddNamed<TSpeedButton>(L"e")}) {
    const Link alive(button);
    button->OnClick = [](TObject* sender) { sender->Free(); };
    Click(*button);
    EXPECT_FALSE(alive);
  }
}

TEST_F(ButtonsTest, CheckBoxGoesThroughGreyAndFollowsItsActionSilently) {
  auto& box = AddNamed<TCheckBox>(L"box");
  box.SetAllowGrayed(true);
  for (const TCheckBoxState state : {cbGrayed, cbChecked, cbUnchecked}) {
    Click(box);
    EXPECT_EQ(box.GetState(), state);
  }
  auto* action = NewIn<TAction>(&Form());
  box.SetAction(action);
  action->SetChecked(true);
  EXPECT_EQ(box.Send(BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(FClicks, L"box box box ");
}

TEST_F(ButtonsTest, RadioGroupIsOneTabStopAndFollowsTheArrows) {
  auto& edit = Add<TEdit>({10, 200, 100, 221});
  auto& group = Add<TRadioGroup>();
  group.GetItems().SetLines({L"a", L"b", L"c"});
  group.SetItemIndex(1);
  int clicks = 0;
  group.OnClick = [&](TObject*) { ++clicks; };
  edit.SetFocus();
  Type(L"\t");
  PressKey(VK_DOWN);
  EXPECT_EQ(group.GetItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
  Type(L"\t");
  EXPECT_TRUE(edit.Focused());
  group.GetItems().Delete(2);
  EXPECT_EQ(group.GetItemIndex(), -1);
}

TEST_F(ButtonsTest, SpeedButtonsOfAGroupPushEachOtherUp) {
  auto& left = AddNamed<TSpeedButton>(L"left");
  auto& right = AddNamed<TSpeedButton>(L"right");
  left.SetGroupIndex(1);
  right.SetGroupIndex(1);
  Click(left);
  Click(right);
  Click(right);
  EXPECT_TRUE(right.GetDown() && !left.GetDown());
  right.SetAllowAllUp(true);
  Click(right);
  Drag(CenterOf(left), At(Form(), {300, 300}));
  EXPECT_FALSE(right.GetDown() || left.GetDown());
  EXPECT_EQ(FClicks, L"left right right right ");
}

TEST_F(ButtonsTest, BitButtonShowsTheFrameOfItsState) {
  auto& button = AddNamed<TBitBtn>(L"Go");
  TBitmap& glyph = button.GetGlyph();
  glyph.SetSize(20, 10);
  FillSolidRect(glyph.GetCanvas().GetHandle(), glyph.GetBounds(), clFuchsia);
  FillSolidRect(glyph.GetCanvas().GetHandle(), {2, 2, 8, 8}, clRed);
  FillSolidRect(glyph.GetCanvas().GetHandle(), {12, 2, 18, 8}, clLime);
  button.SetNumGlyphs(2);
  button.SetMargin(5);
  EXPECT_EQ(Pixels::Of(button).Count(clRed, {5, 0, 15, 25}), 36);
  EXPECT_EQ(Pixels::Of(button).Count(clFuchsia), 0);
  button.SetEnabled(false);
  button.SetLayout(blGlyphRight);
  EXPECT_EQ(Pixels::Of(button).Count(clLime, {85, 0, 95, 25}), 36);
}

}  // namespace
}  // namespace trovana
