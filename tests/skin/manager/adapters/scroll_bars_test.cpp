#include "trovana/skin/manager/adapters/scroll_bars.h"

#include <gtest/gtest.h>

#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/pixels.h"
#include "trovana/platform/core/startup.h"
#include "trovana/skin/manager/library.h"

namespace trovana::skin {
namespace {

class ScrollBarTest : public testing::Test {
 protected:
  void SetUp() override { StartSkinManager(FStartup); }

  // A bar with 16-pixel arrows.
  Owned<TacScrollBar> Bar(uint16_t kind, int min, int max, UINT page, int pos) {
    Owned<TacScrollBar> bar = New<TacScrollBar>(nullptr, kind);
    bar->FArrowLength = 16;
    bar->FInfo.nMin = min;
    bar->FInfo.nMax = max;
    bar->FInfo.nPage = page;
    bar->FInfo.nPos = pos;
    return bar;
  }

  Startup FStartup;
};

TEST_F(ScrollBarTest, MetricsFollowTheSystemUnlessSet) {
  Owned<TacScrollBar> horizontal = New<TacScrollBar>(nullptr, SB_HORZ);
  EXPECT_EQ(DefaultArrowLength, ::GetSystemMetrics(SM_CXHSCROLL));
  EXPECT_EQ(ScrollBarMetric(*horizontal, kMetricArrowLength, true), DefaultArrowLength);
  EXPECT_EQ(ScrollBarMetric(*horizontal, kMetricThickness, false),
            ::GetSystemMetrics(SM_CYHSCROLL));
  Owned<TacScrollBar> vertical = New<TacScrollBar>(nullptr, SB_VERT);
  vertical->FBarWidth = -2;
  vertical->FArrowLength = -3;
  EXPECT_EQ(ScrollBarMetric(*vertical, kMetricThickness, false),
            2 * ::GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(ScrollBarMetric(*vertical, kMetricArrowLength, false), 3 * DefaultArrowLength);
  vertical->FBarWidth = 7;
  EXPECT_EQ(ScrollBarMetric(*vertical, kMetricThickness, false), 7);
  vertical->FKind = 2;
  EXPECT_EQ(ScrollBarMetric(*vertical, kMetricThickness, false), 0);
}

TEST_F(ScrollBarTest, ThumbLengthAndStart) {
  const struct {
    int Min, Max;
    UINT Page;
    int Pos;
    int Length, Start;
  } cases[] = {
      {0, 99, 10, 0, 17, 116},      // 168 of track: a tenth.
      {0, 99, 10, 90, 17, 267},     // At the end.
      {0, 99, 10, 200, 17, 267},    // Beyond it, held at the end.
      {10, 109, 10, 100, 17, 267},  // A range that starts above 0.
      {0, 99, 0, 50, 16, 193},      // Without a page, as long as an arrow.
      {0, 9999, 1, 0, 10, 116},     // Never shorter than the smallest thumb.
      {5, 4, 3, 0, 0, 116},         // An empty range.
  };
  for (const auto& c : cases) {
    Owned<TacScrollBar> bar = Bar(SB_HORZ, c.Min, c.Max, c.Page, c.Pos);
    int length = -1;
    int start = -1;
    GetThumbExtent(*bar, {100, 0, 300, 16}, length, start);
    EXPECT_EQ(length, c.Length) << c.Min << " " << c.Max << " " << c.Pos;
    EXPECT_EQ(start, c.Start) << c.Min << " " << c.Max << " " << c.Pos;
  }
}

TEST_F(ScrollBarTest, PartsUnderPoints) {
  // A vertical bar 200 long from y = 50, thumb of 17 at 66 + 76 = 142.
  Owned<TacScrollBar> bar = Bar(SB_VERT, 0, 99, 10, 45);
  const TRect rect{0, 50, 16, 250};
  int length = 0;
  int start = 0;
  GetThumbExtent(*bar, rect, length, start);
  ASSERT_EQ(length, 17);
  ASSERT_EQ(start, 142);
  const struct {
    int X, Y, Part;
  } points[] = {
      {5, 50, kBarFirstArrow},   {5, 65, kBarFirstArrow},  {5, 66, kBarTrackBefore},
      {5, 141, kBarTrackBefore}, {5, 142, kBarThumb},      {5, 158, kBarThumb},
      {5, 159, kBarTrackAfter},  {5, 233, kBarTrackAfter}, {5, 234, kBarSecondArrow},
      {5, 249, kBarSecondArrow}, {5, 250, kBarPartNone},   {5, 49, kBarPartNone},
      {16, 100, kBarPartNone},   {-1, 100, kBarPartNone},
  };
  for (const auto& point : points) {
    EXPECT_EQ(HitTestBar(*bar, rect, point.X, point.Y), point.Part) << point.Y;
  }

  // Too short for two arrows: two halves, no thumb.
  const TRect shortRect{0, 0, 16, 20};
  EXPECT_EQ(HitTestBar(*bar, shortRect, 5, 9), kBarFirstArrow);
  EXPECT_EQ(HitTestBar(*bar, shortRect, 5, 10), kBarSecondArrow);
  // A thumb that fills the track leaves no track to hit.
  Owned<TacScrollBar> full = Bar(SB_HORZ, 0, 9, 10, 0);
  EXPECT_EQ(HitTestBar(*full, {0, 0, 100, 16}, 50, 5), kBarPartNone);
  EXPECT_EQ(HitTestBar(*full, {0, 0, 100, 16}, 50, 16), kBarPartNone);
}

TEST_F(ScrollBarTest, InformationAndStateComeFromTheWindow) {
  const HWND window = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_HSCROLL | WS_VSCROLL, 0, 0,
                                        200, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 3, 40, 5, 12, 0};
  ::SetScrollInfo(window, SB_VERT, &info, FALSE);
  Owned<TacScrollBar> bar = New<TacScrollBar>(nullptr, SB_VERT);
  bar->ReadInfo(window);
  EXPECT_EQ(bar->FInfo.nMin, 3);
  EXPECT_EQ(bar->FInfo.nMax, 40);
  EXPECT_EQ(bar->FInfo.nPage, 5u);
  EXPECT_EQ(bar->FInfo.nPos, 12);
  EXPECT_TRUE(BarEnabled(*bar, window));
  ::EnableScrollBar(window, SB_VERT, ESB_DISABLE_BOTH);
  EXPECT_FALSE(BarEnabled(*bar, window));
  ::EnableScrollBar(window, SB_VERT, ESB_ENABLE_BOTH);
  EXPECT_TRUE(BarEnabled(*bar, window));
  ::DestroyWindow(window);
}

TEST_F(ScrollBarTest, GlyphsAreCentred) {
  Owned<TsSkinManager> manager = test::ManagerWithTestSkin();
  const int image = manager->FindImageByName(L"EDIT", L"BORDERSMASK");
  ASSERT_GE(image, 0);
  ASSERT_EQ(manager->ImageFrameSize(image), (TPoint{10, 20}));
  const Owned<TBitmap> bitmap = CreateBitmap24(41, 40);
  const HDC dc = bitmap->GetCanvas().GetBareHandle();
  FillSolidRect(dc, bitmap->GetBounds(), test::kGreen);
  PaintCenteredGlyph(*manager, *bitmap, image, 0, bitmap->GetBounds());
  // A 10 x 20 frame at (15, 10), but for the two key pixels.
  const test::Pixels pixels = test::Pixels::Of(*bitmap);
  EXPECT_EQ(pixels.Count(test::kGreen), 41 * 40 - 10 * 20 + 2);
  EXPECT_EQ(pixels.Count(test::kGreen, {15, 10, 25, 30}), 2);
  EXPECT_EQ(pixels.At({15, 10}), test::kGreen);

  FillSolidRect(dc, bitmap->GetBounds(), test::kGreen);
  PaintCenteredGlyph(*manager, *bitmap, -1, 0, bitmap->GetBounds());
  PaintCenteredGlyph(*manager, *bitmap, 999, 0, bitmap->GetBounds());
  EXPECT_EQ(test::Pixels::Of(*bitmap).Count(test::kGreen), 41 * 40);
}

}  // namespace
}  // namespace trovana::skin
