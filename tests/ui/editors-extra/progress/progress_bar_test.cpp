#include <gtest/gtest.h>

#include "tests/support/input.h"
#include "tests/support/pixels.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors-extra/progress/progress_bar.h"
#include "trovana/ui/editors-extra/progress/progress_view_data.h"
#include "trovana/ui/editors/edit/edit_style.h"

namespace trovana::ui {
namespace {

using namespace test;

// Lays out and paints bars as a grid does, with no control.
class ProgressCellTest : public testing::Test {
 protected:
  static constexpr TRect kCell{0, 0, 187, 24};

  TcxCustomProgressBarViewInfo& LayOut(const Variant& value, const TRect& bounds = kCell) {
    FInfo = FProperties->GetViewInfoClass().New();
    const auto data = FProperties->CreateViewData(FStyle.get(), true);
    data->EditValueToDrawValue(FBitmap->GetcxCanvas(), value, *FInfo);
    data->CalculateAtRest(FBitmap->GetcxCanvas(), bounds, *FInfo);
    return Info();
  }
  Pixels Paint(const Variant& value, const TRect& bounds = kCell) {
    LayOut(value, bounds);
    FBitmap->GetcxCanvas().FillRectByColor(FBitmap->GetClientRect(), clWhite);
    FInfo->Paint(FBitmap->GetcxCanvas());
    return Pixels::Of(*FBitmap);
  }
  TcxCustomProgressBarViewInfo& Info() {
    return *static_cast<TcxCustomProgressBarViewInfo*>(FInfo.get());
  }

  const Owned<TcxProgressBarProperties> FProperties = New<TcxProgressBarProperties>(nullptr);
  const Owned<TcxEditStyle> FStyle = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const Owned<TcxBitmap> FBitmap = New<TcxBitmap>(TRect(0, 0, 200, 120));
  Owned<TcxCustomEditViewInfo> FInfo;
};

TEST_F(ProgressCellTest, TheValueIsClampedScaledAndShownAsAPercentage) {
  const struct {
    Variant value;
    double min, max;
    double position;
    std::wstring text;
  } cases[] = {
      {42, 0, 100, 42, L"42 %"},        {150, 0, 100, 100, L"100 %"},
      {-5, 0, 100, 0, L"0 %"},          {L"12.5", 0, 100, 12.5, L"12 %"},
      {L"13.5", 0, 100, 13.5, L"14 %"}, {L"12,5", 0, 100, 0, L"0 %"},
      {L" 7", 0, 100, 7, L"7 %"},       {Variant::Null(), 0, 100, 0, L"0 %"},
      {30, 20, 40, 30, L"50 %"},        {50, 50, 50, 50, L"0 %"},
      {52, 50, 50, 52, L"100 %"},       {10, 50, 50, 10, L"-4000 %"},
  };
  for (const auto& [value, min, max, position, text] : cases) {
    FProperties->SetMin(min);
    FProperties->SetMax(max);
    TcxCustomProgressBarViewInfo& info = LayOut(value);
    EXPECT_EQ(info.Position, position) << value.ToString();
    EXPECT_EQ(info.GetShownText(), text) << value.ToString();
  }
  FProperties->SetMin(0);
  FProperties->SetMax(100);
  EXPECT_EQ(FProperties->GetDisplayText(150), L"150 %") << "not scaled, not clamped";
  FProperties->SetShowTextStyle(cxtsPosition);
  EXPECT_EQ(LayOut(L"12.25").GetShownText(), L"12.25");
  EXPECT_EQ(FProperties->GetDisplayText(7), L"7");
}

TEST_F(ProgressCellTest, TheBarOverloadAndPeakLieWhereTheirValuesAre) {
  FProperties->SetShowOverload(true);
  FProperties->SetShowPeak(true);
  FProperties->SetPeakSize(3);
  const TRect content = LayOut(0).GetLayout().Outer;  // in place, no border: the cell
  const int length = content.Width();
  const auto at = [&](double value) { return static_cast<int>(value * length / 100); };

  const TcxProgressBarLayout& below = LayOut(42).GetLayout();
  EXPECT_EQ(below.Bar, TRect(0, 0, at(42), content.Bottom));
  EXPECT_FALSE(below.Overload) << "below the threshold";
  EXPECT_EQ(below.Peak, TRect(at(42), 0, at(42) + 3, content.Bottom));

  const TcxProgressBarLayout& over = LayOut(90).GetLayout();
  EXPECT_EQ(over.Bar, TRect(0, 0, at(80), content.Bottom)) << "the bar ends at the threshold";
  EXPECT_EQ(over.Overload, TRect(at(80), 0, at(90), content.Bottom));

  const TcxProgressBarLayout& fallen = LayOut(20).GetLayout();
  EXPECT_EQ(fallen.Peak, TRect(at(90), 0, at(90) + 3, content.Bottom)) << "the peak holds";
  EXPECT_EQ(LayOut(100).GetLayout().Peak, TRect(length - 3, 0, length, content.Bottom));
  FProperties->SetPeakValue(0);
  EXPECT_EQ(LayOut(20).GetLayout().Peak, TRect(at(20), 0, at(20) + 3, content.Bottom));

  FProperties->SetOrientation(cxorVertical);
  const TcxProgressBarLayout& upright = LayOut(90, {0, 0, 20, 100}).GetLayout();
  EXPECT_EQ(upright.Bar, TRect(0, 20, 20, 100));
  EXPECT_EQ(upright.Overload, TRect(0, 10, 20, 20));
  EXPECT_EQ(upright.Peak, TRect(0, 7, 20, 10));
}

TEST_F(ProgressCellTest, AMarqueeShowsItsTextAndNoValue) {
  FProperties->SetShowPeak(true);
  FProperties->SetShowOverload(true);
  FProperties->SetText(L"Busy");
  FProperties->SetShowTextStyle(cxtsPercent);
  FProperties->SetMarquee(true);
  EXPECT_EQ(FProperties->GetShowTextStyle(), cxtsText);
  FProperties->SetShowTextStyle(cxtsPosition);
  EXPECT_EQ(FProperties->GetShowTextStyle(), cxtsText) << "a marquee takes no other style";
  const TcxCustomProgressBarViewInfo& info = LayOut(90);
  EXPECT_EQ(info.GetShownText(), L"Busy");
  EXPECT_EQ(info.GetLayout().Bar, info.GetLayout().Outer) << "the whole bar";
  EXPECT_FALSE(info.GetLayout().Overload);
  EXPECT_FALSE(info.GetLayout().Peak);
  EXPECT_FALSE(info.IsAnimating()) << "a cell does not move";
}

TEST_F(ProgressCellTest, EachBoundPullsTheOtherValuesIntoTheRange) {
  FProperties->SetPeakValue(95);
  FProperties->SetMax(60);
  EXPECT_EQ(FProperties->GetOverloadValue(), 60);
  EXPECT_EQ(FProperties->GetPeakValue(), 60);
  FProperties->SetMax(-10);
  EXPECT_EQ(FProperties->GetMin(), -10) << "Min follows Max down";
  EXPECT_EQ(FProperties->GetOverloadValue(), -10);
  FProperties->SetMin(30);
  EXPECT_EQ(FProperties->GetMax(), 30);
  EXPECT_EQ(FProperties->GetOverloadValue(), 30);
  EXPECT_EQ(FProperties->GetPeakValue(), 30);
  FProperties->SetMax(100);
  FProperties->SetOverloadValue(500);
  EXPECT_EQ(FProperties->GetOverloadValue(), 100);
  FProperties->SetOverloadValue(-500);
  EXPECT_EQ(FProperties->GetOverloadValue(), 30);
  FProperties->SetAnimationSpeed(200);
  EXPECT_EQ(FProperties->GetAnimationSpeed(), 20);
  FProperties->SetBarStyle(cxbsAnimationLEDs);
  EXPECT_EQ(FProperties->GetBeginColor(), TColor(0x00D328));
}

TEST_F(ProgressCellTest, AssignCopiesAllButTextAndSpeed) {
  const auto source = New<TcxProgressBarProperties>(nullptr);
  source->SetMax(50);
  source->SetBarStyle(cxbsAnimation);
  source->SetBeginColor(clRed);
  source->SetText(L"source");
  source->SetAnimationSpeed(3);
  source->SetPeakSize(7);
  FProperties->SetText(L"mine");
  FProperties->Assign(source.get());
  EXPECT_EQ(FProperties->GetMax(), 50);
  EXPECT_EQ(FProperties->GetBarStyle(), cxbsAnimation);
  EXPECT_EQ(FProperties->GetBeginColor(), clRed) << "the style does not reset the copied colour";
  EXPECT_EQ(FProperties->GetPeakSize(), 7);
  EXPECT_EQ(FProperties->GetText(), L"mine");
  EXPECT_EQ(FProperties->GetAnimationSpeed(), 10);
}

TEST_F(ProgressCellTest, TheJobColumnShowsASolidBarWithARaisedEdgeAndItsText) {
  constexpr TColor kFill = TColor(0xF9A577);
  FProperties->SetBarBevelOuter(cxbvRaised);
  FProperties->SetBeginColor(kFill);
  FProperties->SetEndColor(kFill);
  FProperties->SetSolidTextColor(true);
  const Pixels pixels = Paint(50);
  const TRect bar = Info().GetLayout().Bar;
  ASSERT_EQ(bar, TRect(0, 0, 93, 24));
  EXPECT_EQ(pixels.At({bar.Left, 10}), TColor(::GetSysColor(COLOR_BTNHIGHLIGHT)));
  EXPECT_EQ(pixels.At({bar.Right - 1, 10}), TColor(::GetSysColor(COLOR_BTNSHADOW)));
  EXPECT_EQ(pixels.At({5, 5}), kFill);
  EXPECT_NE(pixels.At({150, 5}), kFill) << "the other half is the background";
  EXPECT_GT(pixels.Count(TColor(::GetSysColor(COLOR_WINDOWTEXT)), kCell), 10) << "the text";
}

TEST_F(ProgressCellTest, LEDsHaveGapsAndEachItsOwnEdge) {
  FProperties->SetBarStyle(cxbsLEDs);
  FProperties->SetBeginColor(clRed);
  FProperties->SetShowText(false);
  const Pixels flat = Paint(100, {0, 0, 120, 15});
  // L = 2 * 15 / 3 + 2 = 12: ten pixels of LED, two of gap.
  for (int x = 0; x < 120; ++x) {
    EXPECT_EQ(flat.At({x, 7}) == clRed, x % 12 < 10) << x;
  }
  FProperties->SetBarBevelOuter(cxbvLowered);
  FProperties->SetOrientation(cxorVertical);
  const Pixels upright = Paint(100, {0, 0, 15, 60});
  const TColor shadow = TColor(::GetSysColor(COLOR_BTNSHADOW));
  const TColor light = TColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
  // From the bottom: LEDs 59..50, 47..38, ...; a lowered edge: shadow on top, light below.
  EXPECT_EQ(upright.At({7, 50}), shadow);
  EXPECT_EQ(upright.At({7, 59}), light);
  const TColor background = TColor(ColorToRGB(Info().BackgroundColor));
  EXPECT_EQ(upright.At({7, 49}), background) << "the gap keeps the background";
  EXPECT_EQ(upright.At({7, 48}), background);
  EXPECT_EQ(upright.At({7, 47}), light);
  EXPECT_EQ(upright.At({7, 38}), shadow);
}

TEST_F(ProgressCellTest, InvertedTextShowsAgainstTheBarAndTheBackground) {
  FProperties->SetBeginColor(clBlack);
  FProperties->SetText(L"WWWWWWWWWWWWWWWW");
  const Pixels pixels = Paint(50);
  const TRect bar = Info().GetLayout().Bar;
  const TRect rest(bar.Right, 0, kCell.Right, kCell.Bottom);
  EXPECT_GT(pixels.Count(clWhite, bar), 10) << "white text on the black bar";
  const COLORREF background = ColorToRGB(Info().BackgroundColor);
  EXPECT_GT(pixels.Count(TColor(background ^ 0xFFFFFF), rest), 10)
      << "the background's inverse on the background";
}

TEST_F(ProgressCellTest, AGradientMarksPlacesOnTheWholeBar) {
  FProperties->SetBarStyle(cxbsGradient);
  FProperties->SetBeginColor(clRed);
  FProperties->SetEndColor(clBlue);
  FProperties->SetShowText(false);
  const Pixels half = Paint(50, {0, 0, 100, 10});
  const TColor middle = half.At({48, 5});
  EXPECT_GT(GetRValue(ColorToRGB(middle)), 0x60);
  EXPECT_GT(GetBValue(ColorToRGB(middle)), 0x60) << "half way from red to blue";
  EXPECT_EQ(half.At({70, 5}), TColor(ColorToRGB(Info().BackgroundColor)));
  const Pixels full = Paint(100, {0, 0, 100, 10});
  EXPECT_GT(GetBValue(ColorToRGB(full.At({98, 5}))), 0xF0);
}

// Stand-alone

class ProgressBarTest : public WindowTest {};

TEST_F(ProgressBarTest, PositionIsKeptInTheRangeUnlessItIsRead) {
  EXPECT_EQ(New<TcxProgressBar>(nullptr)->GetBoundsRect().Size(), TSize(121, 21));
  auto& bar = Add<TcxProgressBar>();
  EXPECT_FALSE(bar.CanFocus());
  bar.SetPosition(150);
  EXPECT_EQ(bar.GetPosition(), 100);
  EXPECT_EQ(bar.GetEditValue().ToDouble(), 100);
  bar.GetProperties()->SetMax(60);
  EXPECT_EQ(bar.GetPosition(), 60);
  EXPECT_EQ(bar.GetEditValue().ToDouble(), 60) << "a smaller range pulls the value in";

  const auto stored = New<TcxProgressBar>(nullptr);
  stored->GetProperties()->SetMin(10);
  stored->GetProperties()->SetMax(500);
  stored->SetPosition(400);
  const std::wstring text = ComponentToText(*stored);
  const auto read = New<TcxProgressBar>(nullptr);
  LoadComponentFromText(text, *read);
  EXPECT_EQ(read->GetProperties()->GetMax(), 500);
  EXPECT_EQ(read->GetProperties()->GetMin(), 10);
  EXPECT_EQ(read->GetPosition(), 400) << "the range may come after the position";

  // A bound of 0 is kept by its flag; a text does not take the style along when it is read.
  const auto zero = New<TcxProgressBar>(nullptr);
  zero->GetProperties()->SetMin(-50);
  zero->GetProperties()->SetMax(0);
  zero->GetProperties()->SetText(L"own");
  zero->GetProperties()->SetShowTextStyle(cxtsPercent);
  const auto again = New<TcxProgressBar>(nullptr);
  LoadComponentFromText(ComponentToText(*zero), *again);
  EXPECT_EQ(again->GetProperties()->GetMax(), 0);
  EXPECT_EQ(again->GetProperties()->GetMin(), -50);
  EXPECT_EQ(again->GetProperties()->GetText(), L"own");
  EXPECT_EQ(again->GetProperties()->GetShowTextStyle(), cxtsPercent);
}

TEST_F(ProgressBarTest, AMarqueeMovesAndStopsForTheRestartDelay) {
  auto& bar = Add<TcxProgressBar>({10, 10, 210, 31});
  bar.GetProperties()->SetMarquee(true);
  bar.GetProperties()->SetAnimationPath(cxapPingPong);
  Pump();
  TcxCustomProgressBarViewInfo& info = *bar.GetViewInfo();
  ASSERT_TRUE(info.IsAnimating());
  const int start = info.GetAnimationBlock().Left;
  ASSERT_TRUE(WaitUntil([&] { return info.GetAnimationBlock().Left != start; }));
  EXPECT_GT(info.GetAnimationBlock().Left, start) << "forwards first";
  bar.GetProperties()->SetAnimationSpeed(0);
  Pump();
  EXPECT_FALSE(info.IsAnimating());
}

TEST_F(ProgressBarTest, APingPongBlockStopsForTheRestartDelayAtTheEnd) {
  auto& bar = Add<TcxProgressBar>({10, 10, 70, 31});
  bar.GetProperties()->SetMarquee(true);
  bar.GetProperties()->SetAnimationPath(cxapPingPong);
  bar.GetProperties()->SetAnimationSpeed(20);
  bar.GetProperties()->SetAnimationRestartDelay(600);
  Pump();
  TcxCustomProgressBarViewInfo& info = *bar.GetViewInfo();
  const int start = info.GetAnimationBlock().Left;
  // One step of 40 pixels passes the far end of a bar 60 wide: the block turns there and waits.
  ASSERT_TRUE(WaitUntil([&] { return info.GetAnimationBlock().Left != start; }));
  const int turned = info.GetAnimationBlock().Left;
  EXPECT_EQ(turned, start + 40 - 1);
  int moves = 0;
  for (const DWORD until = ::GetTickCount() + 250; ::GetTickCount() < until;) {
    Pump();
    if (info.GetAnimationBlock().Left != turned) ++moves;
  }
  EXPECT_EQ(moves, 0) << "the block waits at the end for the delay";
  ASSERT_TRUE(WaitUntil([&] { return info.GetAnimationBlock().Left != turned; }));
  EXPECT_LT(info.GetAnimationBlock().Left, turned) << "back the other way";
}

}  // namespace
}  // namespace trovana::ui
