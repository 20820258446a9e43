#include <gtest/gtest.h>

#include <random>

#include "tests/platform/graphics/samples.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/pixels/blends.h"
#include "trovana/skin/manager/pixels/colors.h"
#include "trovana/skin/manager/pixels/effects.h"
#include "trovana/skin/manager/pixels/fast_pixels.h"
#include "trovana/skin/manager/pixels/keyed_copies.h"

namespace trovana::skin {
namespace {

using namespace test;

constexpr TColor Grey(int level) { return RGBColor(level, level, level); }
constexpr TRect kAll(0, 0, 16, 16);

Owned<TBitmap> Filled(TColor color) { return MarkedBitmap(color, color); }

TEST(FastPixelsTest, BindsBitmapsOfTwoByTwoAndMoreOf24Or32Bits) {
  EXPECT_FALSE(SharedFast24.Bind(nullptr));
  const struct {
    int Width, Height;
    TPixelFormat Format;
    bool Binds24, Binds32;
  } cases[] = {{1, 9, pf24bit, false, false},
               {9, 1, pf32bit, false, false},
               {2, 2, pf24bit, true, false},
               {2, 2, pf32bit, true, true},
               {4, 4, pf8bit, false, false}};
  for (const auto& [width, height, format, binds24, binds32] : cases) {
    const auto bitmap = New<TBitmap>(width, height, format);
    EXPECT_EQ(SharedFast24.Bind(bitmap.get()), binds24) << width << " x " << height;
    EXPECT_EQ(SharedFast24.Contains(0, 0), binds24) << width << " x " << height;
    EXPECT_EQ(SharedFast32.Bind(*bitmap), binds32) << width << " x " << height;
  }
}

TEST(FastPixelsTest, ReadsAndWritesRowsFromTheTopOfABottomUpBitmap) {
  const auto bitmap = CreateBitmap32(3, 2);
  ASSERT_LT(bitmap->GetScanLineStep(), 0);
  bitmap->GetScanLine<RGBQUAD>(0)[1] = {10, 20, 30, 40};
  bitmap->GetScanLine<RGBQUAD>(1)[2] = {1, 2, 3, 4};
  ASSERT_TRUE(SharedFast32.Bind(*bitmap));
  EXPECT_EQ(SharedFast32.ReadPixel(1, 0), 0x280A141Eu);
  EXPECT_EQ(SharedFast32.ReadPixel(2, 1), 0x04010203u);
  SharedFast32.WritePixel(0, 1, 0x80112233);
  EXPECT_EQ(SharedFast32.ReadPixel(0, 1), 0x80112233u);
  EXPECT_EQ(bitmap->GetScanLine<uint32_t>(1)[0], 0x80332211u);

  // The 24-bit reader steps over the fourth byte of a 32-bit bitmap.
  ASSERT_TRUE(SharedFast24.Bind(bitmap.get()));
  EXPECT_EQ(SharedFast24.ReadPixel(1, 0), RGBColor(30, 20, 10));
  EXPECT_EQ(SharedFast24.ReadPixel(2, 1), RGBColor(3, 2, 1));
  const auto colours = CreateBitmap24(3, 2);
  colours->GetScanLine<RGBTRIPLE>(1)[2] = {7, 8, 9};
  ASSERT_TRUE(SharedFast24.Bind(colours.get()));
  EXPECT_EQ(SharedFast24.ReadPixel(2, 1), RGBColor(9, 8, 7));
  EXPECT_FALSE(SharedFast24.Contains(3, 1));
  EXPECT_FALSE(SharedFast24.Contains(2, 2));
}

TEST(FastPixelsTest, MixRectsMatchesRowsFromTheBottomAndColumnsFromTheLeft) {
  const auto source = CreateBitmap24(4, 8);
  source->GetScanLine<RGBTRIPLE>(5)[0] = {255, 255, 255};
  source->GetScanLine<RGBTRIPLE>(6)[1] = {255, 0, 100};
  const auto destination = CreateBitmap24(4, 4);
  const struct {
    uint8_t Alpha;
    TColor AtTopLeft, AtBottomRight;
  } cases[] = {{128, Grey(127), RGBColor(50, 0, 127)}, {0, Grey(254), RGBColor(100, 0, 254)}};
  for (const auto& [alpha, atTopLeft, atBottomRight] : cases) {
    FillSolidRect(destination->GetCanvas().GetBareHandle(), destination->GetBounds(), clBlack);
    ASSERT_TRUE(SharedFastSum24.Bind(*source, *destination));
    SharedFastSum24.SetAlpha(alpha);
    SharedFastSum24.SetDstRect({1, 1, 3, 3});
    SharedFastSum24.SetSrcRect({0, 0, 2, 7});  // Its top is not read.
    SharedFastSum24.MixRects();
    EXPECT_EQ(PixelOf(*destination, 1, 1), atTopLeft) << int{alpha};
    EXPECT_EQ(PixelOf(*destination, 2, 2), atBottomRight) << int{alpha};
    EXPECT_EQ(PixelOf(*destination, 2, 1), clBlack) << int{alpha};
    EXPECT_EQ(PixelOf(*destination, 0, 0), clBlack) << int{alpha};
    EXPECT_EQ(PixelOf(*destination, 3, 3), clBlack) << int{alpha};
  }
  EXPECT_FALSE(SharedFastSum24.Bind(*CreateBitmap24(1, 4), *destination));
  EXPECT_FALSE(SharedFastSum24.Bind(*source, *New<TBitmap>(4, 4, pf8bit)));
}

// The checked build, in which the tests run, stops a caller that leaves the bitmap or changes it.
TEST(FastPixelsTest, PixelsOutsideTheBoundBitmapAreRefused) {
  const auto bitmap = CreateBitmap32(3, 2);
  ASSERT_TRUE(SharedFast24.Bind(bitmap.get()));
  ASSERT_TRUE(SharedFast32.Bind(*bitmap));
  EXPECT_THROW(SharedFast24.ReadPixel(3, 0), EAssertionFailed);
  EXPECT_THROW(SharedFast24.ReadPixel(0, -1), EAssertionFailed);
  EXPECT_THROW(SharedFast32.ReadPixel(0, 2), EAssertionFailed);
  EXPECT_THROW(SharedFast32.WritePixel(-1, 0, 0), EAssertionFailed);
  bitmap->SetHeight(1);
  EXPECT_THROW(SharedFast24.ReadPixel(0, 0), EAssertionFailed);
  EXPECT_THROW(SharedFast32.ReadPixel(0, 0), EAssertionFailed);

  const auto source = CreateBitmap24(2, 8);
  const auto destination = CreateBitmap24(4, 4);
  ASSERT_TRUE(SharedFastSum24.Bind(*source, *destination));
  SharedFastSum24.SetDstRect({3, 0, 5, 2});
  SharedFastSum24.SetSrcRect({0, 0, 2, 2});
  EXPECT_THROW(SharedFastSum24.MixRects(), EAssertionFailed);
  SharedFastSum24.SetDstRect({1, 0, 4, 2});  // Wider than the source.
  SharedFastSum24.SetSrcRect({0, 0, 3, 2});
  EXPECT_THROW(SharedFastSum24.MixRects(), EAssertionFailed);
  SharedFastSum24.SetDstRect({2, 2, 4, 4});
  SharedFastSum24.SetSrcRect({0, 0, 2, 9});
  EXPECT_THROW(SharedFastSum24.MixRects(), EAssertionFailed);
  SharedFastSum24.SetSrcRect({0, 0, 2, 8});
  EXPECT_NO_THROW(SharedFastSum24.MixRects());
}

TEST(BlendsTest, BlendBitmapRectKeepsSourceAndTargetInStep) {
  const struct {
    TPoint Point;
    TRect Source;
    TPoint MarkAt;
  } cases[] = {{{-3, 0}, kAll, {1, 4}},
               {{0, 0}, {0, 2, 16, 16}, {4, 2}},
               {{1, 0}, {-2, -3, 16, 16}, {7, 7}}};
  for (const auto& [point, source, mark] : cases) {
    const auto target = Filled(clBlack);
    BlendBitmapRect(*target, *MarkedBitmap(clBlack, clWhite), 128, point, source);
    EXPECT_EQ(PixelOf(*target, mark.X, mark.Y), Grey(127));
    EXPECT_EQ(PixelOf(*target, mark.X - 1, mark.Y), clBlack);
    EXPECT_EQ(PixelOf(*target, mark.X, mark.Y - 1), clBlack);
  }
}

TEST(BlendsTest, HolesFollowTheCache) {
  const auto parent = MarkedBitmap(clRed, clBlue);
  const TacParentCache ready{parent.get(), 4, 4, clYellow, true};
  const TacParentCache plain{nullptr, 0, 0, clYellow, false};
  // A key-colour image above a mask that shows all of it.
  const auto image = Filled(KeyColor);
  image->SetHeight(32);
  const struct {
    const TacParentCache& Cache;
    bool UseCache;
    TColor Picture, Masked, Keyed;
  } cases[] = {{ready, true, clBlue, clBlue, clBlue},
               {ready, false, clLime, KeyColor, clLime},
               {plain, true, KeyColor, clYellow, clYellow},
               {plain, false, KeyColor, clLime, clYellow}};
  for (const auto& [cache, useCache, picture, masked, keyed] : cases) {
    auto target = Filled(clLime);
    DrawMaskedPicture(kAll, kAll, *target, useCache, cache, *image);
    EXPECT_EQ(PixelOf(*target, 0, 0), picture);
    target = Filled(clLime);
    MaskedCopy(kAll, kAll, *target, image->GetBounds(), useCache, cache, *image);
    EXPECT_EQ(PixelOf(*target, 0, 0), masked);
    target = Filled(clLime);
    CopyWithKeyColour(*target, *image, {}, useCache, cache, KeyColor, kAll);
    EXPECT_EQ(PixelOf(*target, 0, 0), keyed);
  }
}

TEST(BlendsTest, AlphaIsWeakenedAndTinted) {
  const struct {
    int Transparency;
    TColor Tint;
    TColor Expected;
  } cases[] = {{0, clNone, Grey(127)}, {50, clNone, Grey(63)}, {0, clRed, RGBColor(127, 0, 0)}};
  for (const auto& [transparency, tint, expected] : cases) {
    const auto source = CreateBitmap32(2, 2);
    source->GetScanLine<uint32_t>(1)[1] = 0x80FFFFFF;
    const auto target = Filled(clBlack);
    AlphaBlendBitmap({-1, -1, 9, 9}, kAll, *target, transparency, tint, false, EmptyParentCache,
                     *source);
    EXPECT_EQ(PixelOf(*target, 0, 0), expected);
    EXPECT_EQ(PixelOf(*target, 1, 0), clBlack);
  }
}

TEST(BlendsTest, TheRowBlendEqualsTheGeneralOne) {
  constexpr int kWidth = 1003;
  const auto source = CreateBitmap32(kWidth, 1);
  const auto target = CreateBitmap32(kWidth, 1);
  std::mt19937 random;
  std::generate_n(source->GetScanLine<uint32_t>(0), kWidth, std::ref(random));
  std::generate_n(target->GetScanLine<uint32_t>(0), kWidth, std::ref(random));
  const auto expected = New<TBitmap>();
  expected->Assign(target.get());
  AlphaBlendBitmap(source->GetBounds(), source->GetBounds(), *expected, 0, clNone, false,
                   EmptyParentCache, *source);
  BlendRowByAlpha(target->GetScanLine<uint32_t>(0), source->GetScanLine<uint32_t>(0), kWidth);
  EXPECT_TRUE(target->Equals(expected.get()));
}

TEST(BlendsTest, WildRectanglesAndFormatsStayInsideTheBitmaps) {
  const TRect rects[] = {{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                         {INT_MAX, INT_MAX, INT_MIN, 0},
                         {-5000, -5000, 5000, 5000},
                         {8, 8, 5000, 5000},
                         {0, 0, 16, 100000}};
  for (TPixelFormat format : {pf1bit, pf24bit, pf32bit}) {
    const auto source = MarkedBitmap(KeyColor, clBlue, format);
    const auto target = Filled(clLime);
    for (const TRect& to : rects) {
      for (const TRect& from : rects) {
        const TacParentCache cache{source.get(), from.Left, to.Top, clRed, true};
        BlendBitmapRect(*target, *source, 1, to.TopLeft(), from);
        DrawMaskedPicture(to, from, *target, true, cache, *source);
        MaskedCopy(to, from, *target, to, true, cache, *source);
        CopyWithKeyColour(*target, *source, to.TopLeft(), true, cache, KeyColor, from);
        TintRect(*source, from, 100, clRed);
      }
    }
    EXPECT_EQ(PixelOf(*target, 5, 5) == clLime, format == pf1bit);
  }
}

TEST(KeyedCopiesTest, RectanglesIncludeTheirRightAndBottom) {
  const auto source = MarkedBitmap(clRed, clWhite);
  const auto target = Filled(clBlack);
  CopyNonKeyRect(*target, *source, {0, 0}, clRed, {3, 3, 4, 4});
  EXPECT_EQ(PixelOf(*target, 0, 0), clBlack);
  EXPECT_EQ(PixelOf(*target, 1, 1), clWhite);
  EXPECT_EQ(PixelOf(*target, 2, 1), clBlack);

  BlendImageOver(*target, {8, 8}, kNoKeyColor, 0.4, {3, 3, 4, 4}, *source);
  EXPECT_EQ(PixelOf(*target, 8, 8), RGBColor(153, 0, 0));
  EXPECT_EQ(PixelOf(*target, 9, 9), Grey(153));
}

TEST(EffectsTest, TintFadeGreyShadowAndCrossFade) {
  auto bitmap = Filled(clBlack);
  TintRect(*bitmap, {-4, -4, 2, 99}, 50, clWhite);
  EXPECT_EQ(PixelOf(*bitmap, 2, 15), Grey(128));
  EXPECT_EQ(PixelOf(*bitmap, 3, 0), clBlack);

  bitmap = MarkedBitmap(KeyColor, RGBColor(10, 20, 33));
  FadeTowardsColor(*bitmap, clWhite, KeyColor, 0.4);
  EXPECT_EQ(PixelOf(*bitmap, 0, 0), KeyColor);
  EXPECT_EQ(PixelOf(*bitmap, 5, 5), RGBColor(157, 161, 166));
  MakeGrey(*bitmap);
  EXPECT_EQ(PixelOf(*bitmap, 5, 5), Grey(161));

  bitmap = Filled(clWhite);
  PaintRoundShadow(*bitmap, {0, 0, 17, 17}, 60, 0, 2, clBlack);
  EXPECT_EQ(PixelOf(*bitmap, 15, 8), Grey(254));
  EXPECT_EQ(PixelOf(*bitmap, 1, 8), Grey(220));
  EXPECT_EQ(PixelOf(*bitmap, 8, 8), Grey(152));

  const auto frame = CreateBitmap32(16, 16);
  CrossFadeStep(*frame, *Filled(clWhite), *Filled(clBlack), 64);
  EXPECT_EQ(PixelOf(*frame, 3, 3), Grey(63));
  CrossFadeStep(*frame, *Filled(clWhite), *Filled(clBlack), 64, Filled(clRed).get());
  EXPECT_EQ(PixelOf(*frame, 3, 3), RGBColor(254, 0, 0));
}

TEST(ColorsTest, SaturationHueAndMixing) {
  EXPECT_EQ(AdjustSaturation(clRed, 50), RGBColor(170, 42, 42));
  EXPECT_EQ(AdjustSaturation(RGBColor(200, 100, 0), -100), RGBColor(255, 100, 0));
  EXPECT_EQ(ShiftHue(120, clRed), clLime);
  EXPECT_EQ(ShiftHue(-120, clRed), clBlue);
  EXPECT_EQ(ShiftHue(30, RGBColor(200, 100, 100)), RGBColor(200, 150, 100));
  EXPECT_EQ(ShiftHue(77, clGray), clGray);
  EXPECT_EQ(BlendColors(clWhite, clBlack, 0.5), Grey(128));
}

}  // namespace
}  // namespace trovana::skin
