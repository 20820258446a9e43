#include <gmock/gmock.h>

#include "tests/support/window_test.h"
#include "trovana/platform/controls/custom_control.h"

namespace trovana::test {
namespace {

using testing::ElementsAre;

class RigInputTest : public WindowTest {
 protected:
  TCustomControl& FocusedControl() {
    auto& control = Add<TCustomControl>();
    control.SetFocus();
    return control;
  }
};

TEST_F(RigInputTest, KeysArriveWithTheirModifiers) {
  auto& control = FocusedControl();
  std::wstring typed;
  control.OnKeyPress = [&](TObject*, wchar_t& key) { typed += key; };
  Type(L"aB 1%\u00E9\u0416");
  EXPECT_EQ(typed, L"aB 1%\u00E9\u0416");

  std::vector<TShiftState> states;
  control.OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
    if (key == VK_HOME) states.push_back(shift);
  };
  PressKey(VK_HOME, {ssCtrl, ssShift});
  PressKey(VK_HOME);
  EXPECT_THAT(states, ElementsAre(TShiftState{ssCtrl, ssShift}, TShiftState{}));
}

TEST_F(RigInputTest, ClicksLandOnTheirPixelAndPairOnlyWhenAsked) {
  auto& control = FocusedControl();
  std::vector<bool> doubles;
  control.OnMouseDown = [&](TObject*, TMouseButton, TShiftState shift, int x, int y) {
    EXPECT_EQ(TPoint(x, y), TPoint(7, 13));
    doubles.push_back(shift.Contains(ssDouble));
  };
  const TPoint point = At(control, {7, 13});
  Click(point);
  Click(point);
  DoubleClick(point);
  Click(point);
  EXPECT_THAT(doubles, ElementsAre(false, false, false, true, false));
}

TEST_F(RigInputTest, ADragGoesOnInsideTheSystemsOwnLoop) {
  const TPoint caption(Form().GetLeft() + 200, Form().GetTop() + 12);
  const TRect before = Form().GetBoundsRect();
  Drag(caption, caption + TPoint(40, 60));
  EXPECT_EQ(Form().GetBoundsRect(), before.Moved(40, 60));
}

TEST_F(RigInputTest, PixelsShowWhatIsOnTheScreen) {
  auto& control = Add<TCustomControl>({20, 30, 60, 50});
  control.SetColor(clRed);
  const Pixels form = Pixels::Of(Form());
  EXPECT_EQ(form.Count(clRed), 40 * 20);
  EXPECT_EQ(form.At({20, 30}), clRed);
  EXPECT_EQ(form.At({19, 30}), ResolveColor(clBtnFace));
  Pixels::OfWindow(Form().GetHandle()).Save(L"rig");
}

// A window that a drag has pushed partly off the screen still shows the part that is on it.
TEST_F(RigInputTest, PixelsShowThePartOfAWindowOnTheScreen) {
  auto& control = Add<TCustomControl>({60, 30, 100, 50});
  control.SetColor(clRed);
  Form().SetLeft(-40);
  const Pixels pixels = Pixels::Of(Form());
  EXPECT_EQ(pixels.Count(clRed), 40 * 20);
  EXPECT_EQ(pixels.At({0, 0}), clBlack);
}

TEST_F(RigInputTest, AnswersAreUsedInOrderAndMayNest) {
  const auto dialog = New<TForm>(nullptr);
  dialog->OnKeyPress = [&](TObject*, wchar_t&) {
    dialog->SetModalResult(::MessageBoxW(dialog->GetHandle(), L"Sure?", L"Ask", MB_YESNO));
  };
  TModalResult result = mrNone;
  FocusedControl().OnClick = [&](TObject*) { result = dialog->ShowModal(); };

  const ModalFormAnswer answer([](TCustomForm&) { Type(L"x"); });
  const MessageBoxAnswer box(IDNO);
  Click(*Form().GetActiveControl());
  EXPECT_EQ(box.GetText(), L"Sure?");
  EXPECT_EQ(result, mrNo);
}

TEST_F(RigInputTest, ASystemDialogIsAnsweredWithKeys) {
  const SystemDialogAnswer answer([](HWND) { Type(L"\t\n"); });
  EXPECT_EQ(::MessageBoxW(Form().GetHandle(), L"Sure?", L"Ask", MB_YESNO), IDNO);
}

TEST_F(RigInputTest, AMenuIsAnsweredWithKeys) {
  const HMENU menu = ::CreatePopupMenu();
  ::AppendMenuW(menu, MF_STRING, 1, L"One");
  ::AppendMenuW(menu, MF_STRING, 2, L"Two");
  const MenuAnswer answer([](HWND) {
    for (const WORD key : {VK_DOWN, VK_DOWN, VK_RETURN}) PressKey(key);
  });
  EXPECT_EQ(::TrackPopupMenu(menu, TPM_RETURNCMD, 200, 200, 0, Form().GetHandle(), nullptr), 2);
  ::DestroyMenu(menu);
}

}  // namespace
}  // namespace trovana::test
