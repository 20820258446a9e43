#include "trovana/skin/manager/controls/control_utilities.h"

#include <gtest/gtest.h>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/controls/graphic_control.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/form_animation.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/pixels/bitmaps.h"

namespace trovana::skin {
namespace {

using namespace test;

// A control without a window that paints a 4 x 4 square of its colour in its top-left corner and
// leaves the rest to what lies behind it.
class TCornerSquare : public TGraphicControl {
  TROVANA_CLASS(TCornerSquare, TGraphicControl)

 protected:
  void Paint() override {
    GetCanvas().GetBrush().SetColor(GetColor());
    GetCanvas().FillRect({0, 0, 4, 4});
  }
};
TROVANA_DEFINE_CLASS(TCornerSquare)

// Raises from its painting while `Fails` is set.
class TFailingControl : public TCustomControl {
  TROVANA_CLASS(TFailingControl, TCustomControl)

 public:
  bool Fails = false;

 protected:
  void Paint() override {
    if (Fails) throw Exception(L"Cannot paint");
  }
};
TROVANA_DEFINE_CLASS(TFailingControl)

class ControlUtilitiesTest : public ManagedFormTest {
 protected:
};

TEST_F(ControlUtilitiesTest, CommandsReachControlsThatCanHearThem) {
  Owned<TSkinnedPanel> alone = New<TSkinnedPanel>(nullptr);
  EXPECT_EQ(alone->Perform(SkinCommandMessage, MakeSkinCommand(SKC_IS_SKINNED)), 1);
  EXPECT_EQ(SendSkinCommandToControl(*alone, SKC_IS_SKINNED), 0);  // It has no window yet.

  auto& skinned = Add<TSkinnedPanel>({0, 0, 100, 100});
  skinned.Data().SetSkinSection(L"FLAT");
  auto& plain = Add<TPanel>({100, 0, 200, 100});
  plain.SetColor(clTeal);
  auto* inner = NewIn<TSkinnedPanel>(&Form());
  inner->SetParent(&plain);
  EXPECT_EQ(SendSkinCommandToControl(skinned, SKC_IS_SKINNED), 1);
  EXPECT_EQ(ControlBgColor(&skinned), clBlack);
  EXPECT_EQ(ControlBgColor(&plain), clTeal);
  EXPECT_EQ(ControlBgColor(nullptr), KeyColor);
  EXPECT_EQ(WindowBgColor(skinned.GetHandle()), clBlack);

  // The message reaches the skinned controls, and those inside unskinned ones.
  skinned.Data().Obscured = false;
  inner->Data().Obscured = false;
  TMessage message{.Msg = SkinCommandMessage, .WParam = MakeSkinCommand(SKC_MARK_OBSCURED)};
  BroadcastToControls(Form(), message);
  EXPECT_TRUE(skinned.Data().Obscured);
  EXPECT_TRUE(inner->Data().Obscured);

  // It stops at a child that is being destroyed.
  auto& row = Add<TPanel>({0, 100, 200, 150});
  TSkinnedPanel* children[3] = {};
  for (TSkinnedPanel*& child : children) {
    child = NewIn<TSkinnedPanel>(&Form());
    child->SetParent(&row);
    child->Data().Obscured = false;
  }
  children[1]->Destroying();
  BroadcastToControls(row, message);
  EXPECT_TRUE(children[0]->Data().Obscured);
  EXPECT_FALSE(children[2]->Data().Obscured);
}

TEST_F(ControlUtilitiesTest, SmallQueries) {
  auto& top = Add<TPanel>();
  top.SetAlign(alTop);
  top.SetHeight(30);
  auto& second = Add<TPanel>();
  second.SetAlign(alTop);
  second.SetHeight(20);
  EXPECT_EQ(AlignedSize(Form(), alTop, false), 50);
  EXPECT_EQ(AlignedSize(Form(), alClient, true), 0);
  EXPECT_EQ(TextFlags(top, taCenter), 0x45u);
  EXPECT_EQ(OwnerForm(&top), &Form());
  EXPECT_TRUE(ControlIsPaintable(&top));
  Owned<TPanel> alone = New<TPanel>(nullptr);
  EXPECT_FALSE(ControlIsPaintable(alone.get()));

  const TRect client = ClientRectInWindow(Form().GetHandle());
  EXPECT_EQ(client.Size(), Form().GetClientRect().Size());
}

TEST_F(ControlUtilitiesTest, TreesPaintIntoOneBitmapAndFadeIn) {
  Form().SetColor(clWhite);
  auto& panel = Add<TPanel>({20, 20, 120, 80});
  panel.SetColor(clTeal);
  panel.SetBevelOuter(bvNone);
  auto& inner = *NewIn<TPanel>(&Form());
  inner.SetBoundsRect({10, 10, 30, 30});
  inner.SetColor(clMaroon);
  inner.SetBevelOuter(bvNone);
  inner.SetParent(&panel);
  ::UpdateWindow(Form().GetHandle());

  const auto picture = CreateBitmap24(Form().GetClientWidth(), Form().GetClientHeight());
  PaintWindowTree(*picture, Form());
  EXPECT_EQ(Pixels::Of(*picture).At({5, 5}), clWhite);
  EXPECT_EQ(Pixels::Of(*picture).At({25, 25}), clTeal);
  EXPECT_EQ(Pixels::Of(*picture).At({35, 35}), clMaroon);

  for (const uint32_t time : {5u, 48u}) {
    AnimateFormChange(Form(), time);
    EXPECT_FALSE(FormAnimating);
    EXPECT_FALSE(AnimationWindow);
    EXPECT_FALSE(AnimationSnapshot);
  }
}

TEST_F(ControlUtilitiesTest, AFailedAnimationLeavesTheFormUncovered) {
  auto& failing = Add<TFailingControl>({0, 0, 20, 20});
  failing.Fails = true;
  EXPECT_THROW(AnimateFormChange(Form(), 48), Exception);
  failing.Fails = false;
  EXPECT_FALSE(FormAnimating);
  EXPECT_FALSE(AnimationWindow);
  EXPECT_FALSE(AnimationSnapshot);
}

TEST_F(ControlUtilitiesTest, GraphicControlsPaintOverTheirContainersBackground) {
  auto& panel = Add<TPanel>({0, 0, 100, 60});
  panel.SetColor(clTeal);
  const auto square = [&](const TRect& bounds, TColor color) -> TCornerSquare& {
    auto* control = NewIn<TCornerSquare>(&Form());
    control->SetBoundsRect(bounds);
    control->SetColor(color);
    control->SetParent(&panel);
    return *control;
  };
  square({10, 10, 20, 20}, clRed);
  TCornerSquare& opaque = square({30, 10, 40, 20}, clBlue);
  TControlStyle style = opaque.GetControlStyle();
  style.Include(csOpaque);
  opaque.SetControlStyle(style);
  square({50, 10, 60, 20}, clLime).SetVisible(false);

  const auto bitmap = CreateBitmap24(100, 60);
  FillSolidRect(bitmap->GetCanvas().GetBareHandle(), bitmap->GetBounds(), clWhite);
  PaintGraphicControls(bitmap->GetCanvas().GetBareHandle(), panel, {});
  ::GdiFlush();
  const auto pixels = Pixels::Of(*bitmap);
  EXPECT_EQ(pixels.At({11, 11}), clRed);
  EXPECT_EQ(pixels.At({15, 15}), clTeal);  // The container's colour under the see-through part.
  EXPECT_EQ(pixels.At({31, 11}), clBlue);
  EXPECT_EQ(pixels.At({35, 15}), clBlue);  // An opaque control's own colour under it.
  EXPECT_EQ(pixels.Count(clLime), 0);      // Hidden controls are not painted,
  EXPECT_EQ(pixels.At({5, 5}), clWhite);   // nor what no control covers.
}

TEST_F(ControlUtilitiesTest, DisabledLooksFadeIntoTheBackground) {
  const auto bitmap = CreateBitmap24(4, 4);
  FillSolidRect(bitmap->GetCanvas().GetBareHandle(), bitmap->GetBounds(), RGBColor(200, 100, 0));
  FadeDisabled(*bitmap, kFadeBlend, nullptr, {}, {.FillColor = clBlack});
  EXPECT_EQ(Pixels::Of(*bitmap).At({1, 1}), RGBColor(100, 50, 0));

  FillSolidRect(bitmap->GetCanvas().GetBareHandle(), bitmap->GetBounds(), RGBColor(200, 100, 0));
  FadeDisabled(*bitmap, kFadeGrey, nullptr, {}, {.FillColor = clBlack});
  EXPECT_EQ(Pixels::Of(*bitmap).At({1, 1}), RGBColor(100, 100, 100));

  // Over a ready picture: 40 % of the control, 60 % of what lies behind.
  const auto behind = CreateBitmap24(10, 10);
  FillSolidRect(behind->GetCanvas().GetBareHandle(), behind->GetBounds(), clWhite);
  FillSolidRect(bitmap->GetCanvas().GetBareHandle(), bitmap->GetBounds(), clBlack);
  FadeDisabled(*bitmap, kFadeBlend, nullptr, {2, 2}, MakeParentCache(behind.get(), 1, 1));
  EXPECT_EQ(Pixels::Of(*bitmap).At({1, 1}), RGBColor(153, 153, 153));
}

}  // namespace
}  // namespace trovana::skin
