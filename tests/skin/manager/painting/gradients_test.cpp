#include "trovana/skin/manager/painting/gradients.h"

#include <gtest/gtest.h>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/graphics/bitmap.h"

namespace trovana::skin {
namespace {

TColor PixelAt(const TBitmap& bitmap, int x, int y) {
  const uint8_t* pixel = bitmap.GetScanLine(y) + x * 3;
  return RGBColor(pixel[2], pixel[1], pixel[0]);
}

Owned<TBitmap> Painted(std::wstring_view text, TSize size = {10, 11}, TRect rect = {0, 0, 10, 11}) {
  auto bitmap = New<TBitmap>(size.cx, size.cy, pf24bit);
  FillSolidRect(bitmap->GetCanvas().GetBareHandle(), bitmap->GetBounds(), clFuchsia);
  PaintGradient(*bitmap, rect, ParseGradient(text));
  return bitmap;
}

TEST(GradientsTest, TextGivesStepsOfFiveValues) {
  const TsGradArray steps = ParseGradient(L"255;65280;150;1;0;1;2");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].Color1, clRed);
  EXPECT_EQ(steps[0].Color2, clLime);
  EXPECT_EQ(steps[0].Percent, 100);
  EXPECT_EQ(steps[0].Mode, TacGradientMode::kHorizontal);
  EXPECT_EQ(ParseGradient(L"1;2;-1;0;0")[0].Percent, 255);
  EXPECT_TRUE(ParseGradient(L"").empty());
  EXPECT_THROW(ParseGradient(L"1;x;3;0;0"), EConvertError);
}

TEST(GradientsTest, VerticalRunsFromTopRowToBottomRow) {
  const auto bitmap = Painted(L"16777215;0;100;0;0");
  EXPECT_EQ(PixelAt(*bitmap, 0, 0), clWhite);
  EXPECT_EQ(PixelAt(*bitmap, 9, 5), RGBColor(128, 128, 128));
  EXPECT_EQ(PixelAt(*bitmap, 4, 10), clBlack);
  // Only the rectangle, and only what lies in the bitmap.
  const auto part = Painted(L"16777215;0;100;0;0", {10, 11}, {2, -5, 5, 40});
  EXPECT_EQ(PixelAt(*part, 1, 0), clFuchsia);
  EXPECT_EQ(PixelAt(*part, 2, 0), clWhite);
  EXPECT_EQ(PixelAt(*part, 4, 10), clBlack);
  EXPECT_EQ(PixelAt(*part, 5, 10), clFuchsia);
}

TEST(GradientsTest, HorizontalStepsShareTheirBorderColumn) {
  const auto bitmap = Painted(L"255;65280;50;1;0;65280;16711680;50;1;0", {11, 3}, {0, 0, 11, 3});
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(PixelAt(*bitmap, 0, y), clRed);
    EXPECT_EQ(PixelAt(*bitmap, 6, y), clLime);  // round(5.5) = 6, and the second step starts there.
    EXPECT_EQ(PixelAt(*bitmap, 10, y), clBlue);
  }
  // A step without room paints nothing; the next one begins where it would have.
  const auto skipped = Painted(L"255;255;0;1;0;65280;65280;100;1;0", {11, 3}, {0, 0, 11, 3});
  EXPECT_EQ(PixelAt(*skipped, 0, 1), clLime);
}

TEST(GradientsTest, CornersAndCentreAndOtherModes) {
  const auto single = Painted(L"32768;0;100;2;0");
  EXPECT_EQ(PixelAt(*single, 0, 0), RGBColor(0, 128, 0));
  EXPECT_EQ(PixelAt(*single, 5, 5), RGBColor(0, 128, 0));
  EXPECT_EQ(PixelAt(*single, 9, 10), RGBColor(0, 128, 0));
  const auto five = Painted(L"255;0;0;2;0;16777215;0;0;2;0;255;0;0;2;0;255;0;0;2;0;255;0;0;2;0",
                            {41, 41}, {0, 0, 41, 41});
  EXPECT_GT(GreenOf(PixelAt(*five, 20, 20)), 200);
  EXPECT_EQ(GreenOf(PixelAt(*five, 0, 0)), 0);
  const auto unknown = Painted(L"255;0;100;7;0");
  EXPECT_EQ(PixelAt(*unknown, 3, 3), clFuchsia);
}

}  // namespace
}  // namespace trovana::skin
