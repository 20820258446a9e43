#include <gtest/gtest.h>

#include "tests/support/window_test.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/skin/window/drawing/colors.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/drawing/pictures.h"

namespace trovana::winskin {
namespace {

// Pictures are written as rows divided by "/": a letter is the colour with that red, "." the key.
Owned<TBitmap> PictureOf(std::wstring_view text) {
  const auto rows = Split(text, L'/');
  auto bitmap =
      New<TBitmap>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), pf24bit);
  for (int y = 0; y < bitmap->GetHeight(); ++y) {
    for (int x = 0; x < bitmap->GetWidth(); ++x) {
      bitmap->GetCanvas().SetPixel(x, y,
                                   rows[y][x] == L'.' ? kKeyColor : RGBColor(rows[y][x], 0, 0));
    }
  }
  return bitmap;
}

std::wstring TextOf(const TBitmap& bitmap) {
  std::vector<std::wstring> rows(bitmap.GetHeight());
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    for (int x = 0; x < bitmap.GetWidth(); ++x) {
      const TColor color = bitmap.GetCanvas().GetPixel(x, y);
      rows[y] += color == kKeyColor ? L'.' : static_cast<wchar_t>(RedOf(color));
    }
  }
  return Join(rows, L"/");
}

TEST(SkinDrawingTest, TurnsPictures) {
  const std::pair<void (*)(TBitmap&), const wchar_t*> cases[] = {{MirrorBitmap, L"cba/fed"},
                                                                 {FlipBitmap, L"def/abc"},
                                                                 {RotateBitmapLeft, L"cf/be/ad"},
                                                                 {RotateBitmapRight, L"da/eb/fc"}};
  for (const auto& [turn, expected] : cases) {
    const auto picture = PictureOf(L"abc/def");
    turn(*picture);
    EXPECT_EQ(TextOf(*picture), expected);
  }
}

TEST(SkinDrawingTest, NineGridKeepsCornersAndFillsTheRest) {
  const auto picture = PictureOf(L"xxxxabbc/xxxxdmne/xxxxfggh");
  const SkinFrame frame{*picture, 2, 2};
  EXPECT_EQ(TextOf(*BuildNineGrid({7, 4}, frame, {1, 1, 1, 1}, true)),
            L"abbbbbc/dmnmnme/dmnmnme/fgggggh");
  EXPECT_EQ(TextOf(*BuildNineGrid({6, 3}, frame, {1, 1, 1, 1}, false)), L"abbbbc/dmmnne/fggggh");
  EXPECT_EQ(TextOf(*BuildNineGrid({4, 3}, frame, {6, -6, 6, 6}, false)), L"abbc/dmne/fggh");
}

TEST(SkinDrawingTest, ThreePartsLeaveTheKeyColourOut) {
  const auto picture = PictureOf(L".mnr");
  const auto target = PictureOf(L"zzzzzzz");
  DrawThreePart(target->GetCanvas().GetHandle(), target->GetBounds(), {*picture, 0}, {1, 0, 1, 0},
                true);
  EXPECT_EQ(TextOf(*target), L"zmnmnmr");
  DrawThreePart(target->GetCanvas().GetHandle(), {0, 0, 4, 1}, {*picture}, {2, 0, 2, 0}, false);
  EXPECT_EQ(TextOf(*target), L".mnrnmr");
  // A frame with nothing between its margins has no middle to repeat across a wider rectangle.
  DrawThreePart(target->GetCanvas().GetHandle(), target->GetBounds(), {*picture}, {2, 0, 2, 0},
                false);
  const std::wstring ends = TextOf(*target);
  EXPECT_EQ(ends.substr(0, 2) + ends.substr(5), L".mnr");
}

TEST(SkinDrawingTest, ThreePartsDirectSqueezeTheWholeFrameWhenNarrow) {
  const auto picture = PictureOf(L"lmmmr");
  const struct {
    TRect rect;
    const wchar_t* shown;
  } cases[] = {{{0, 0, 7, 1}, L"lmmmmmr"}, {{0, 0, 4, 1}, L"lmmrzzz"}};
  for (const auto& [rect, shown] : cases) {
    const auto target = PictureOf(L"zzzzzzz");
    DrawThreePartDirect(target->GetCanvas().GetHandle(), rect, {*picture}, {1, 0, 1, 0});
    EXPECT_EQ(TextOf(*target), shown) << rect.Width();
  }
}

TEST(SkinDrawingTest, RegionHoldsTheOpaquePixels) {
  const UniqueRegion region = RegionFromBitmap(*PictureOf(L".aa./..../a..a"), {10, 20});
  const std::pair<TPoint, bool> cases[] = {
      {{10, 20}, false}, {{12, 20}, true}, {{11, 21}, false}, {{13, 22}, true}};
  for (const auto& [point, inside] : cases) {
    EXPECT_EQ(::PtInRegion(region.get(), point.X, point.Y) != 0, inside);
  }
}

TEST(SkinDrawingTest, MixesColours) {
  EXPECT_EQ(RedOf(MixColors(clWhite, clBlack, 50)), 128);
  EXPECT_EQ(RedOf(MixColors(clWhite, clBlack, 150)), 38);
  const std::pair<TColor, int> saturations[] = {{RGBColor(255, 0, 0), 255},
                                                {RGBColor(100, 50, 50), 200},
                                                {RGBColor(200, 200, 200), 0},
                                                {RGBColor(200, 100, 50), 191}};
  for (const auto& [color, saturation] : saturations) {
    EXPECT_EQ(ColorSaturation(color), saturation) << BitsOf(color);
  }

  const auto target = PictureOf(L"zzzzzz");
  GradientFillRect(target->GetCanvas().GetHandle(), {-1, 0, 5, 1}, RGBColor('a', 0, 0), false,
                   RGBColor('k', 0, 0));
  EXPECT_EQ(TextOf(*target), L"cegikz");
}

std::vector<int> RedsOf(std::span<const TColor> colors) {
  std::vector<int> reds;
  for (const TColor color : colors) reds.push_back(RedOf(color));
  return reds;
}

TEST(SkinDrawingTest, DrawsAroundTheKeyColour) {
  const auto picture = PictureOf(L"a.b/.c.");
  const struct {
    TRect rect;
    TColor key;
    const wchar_t* shown;
  } cases[] = {{{1, 1, 5, 4}, kKeyColor, L"zzzz/zazb/zzcz"},
               {{0, 0, 2, 1}, kKeyColor, L"azzz/zzzz/zzzz"},
               {{0, 0, 3, 2}, RGBColor('a', 0, 0), L"z.bz/.c.z/zzzz"}};
  for (const auto& [rect, key, shown] : cases) {
    const auto target = PictureOf(L"zzzz/zzzz/zzzz");
    TransparentDraw(target->GetCanvas().GetHandle(), rect, *picture, key);
    EXPECT_EQ(TextOf(*target), shown) << rect.Left << "," << rect.Top;
  }
}

TEST(SkinDrawingTest, DrawsAroundTheKeyColourInEveryPixelFormat) {
  for (const TPixelFormat format : {pfDevice, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit}) {
    SCOPED_TRACE(Ord(format));
    // Blue and yellow keep their values in every format; the key lies on both sides of them.
    auto picture = New<TBitmap>(19, 3, pf24bit);
    for (int y = 0; y < picture->GetHeight(); ++y) {
      for (int x = 0; x < picture->GetWidth(); ++x) {
        const TColor colors[] = {kKeyColor, clBlue, clYellow};
        picture->GetCanvas().SetPixel(x, y, colors[(x + y) % 3]);
      }
    }
    picture->SetPixelFormat(format);
    const auto target = New<TBitmap>(21, 4, pf24bit);
    FillSolidRect(target->GetCanvas().GetBareHandle(), target->GetBounds(), clLime);
    TransparentDraw(target->GetCanvas().GetHandle(), {1, 1, 40, 40}, *picture);
    for (int y = 0; y < picture->GetHeight(); ++y) {
      for (int x = 0; x < picture->GetWidth(); ++x) {
        const TColor drawn = picture->GetCanvas().GetPixel(x, y);
        ASSERT_EQ(target->GetCanvas().GetPixel(x + 1, y + 1), drawn == kKeyColor ? clLime : drawn)
            << x << "," << y;
      }
    }
    EXPECT_EQ(target->GetCanvas().GetPixel(20, 3), clLime);
  }
}

TEST(SkinDrawingTest, CentresAFrameTruncatingTheOffset) {
  const auto picture = PictureOf(L"abc/def/ghi");
  const auto target = PictureOf(L"zzzzz/zzzzz/zzzzz/zzzzz/zzzzz");
  DrawFrameCentered(target->GetCanvas().GetHandle(), {0, 0, 5, 5}, {*picture}, false);
  EXPECT_EQ(TextOf(*target), L"zzzzz/zabcz/zdefz/zghiz/zzzzz");
  // A frame larger than the rectangle moves up and left by the half of the excess, rounded to zero.
  DrawFrameCentered(target->GetCanvas().GetHandle(), {0, 0, 2, 2}, {*picture}, false);
  EXPECT_EQ(TextOf(*target).substr(0, 5), L"abczz");
}

TEST(SkinDrawingTest, RegionComesInBatchesAndAllowsTolerance) {
  constexpr int kRows = 4500;  // More rectangles than one batch holds, twice over.
  const auto column = New<TBitmap>(1, kRows, pf24bit);
  const UniqueRegion tall = RegionFromBitmap(*column, {3, 5});
  TRect box;
  ::GetRgnBox(tall.get(), box.Native());
  EXPECT_EQ(box, TRect(3, 5, 4, 5 + kRows));
  for (const int row : {0, 1999, 2000, 4000, kRows - 1}) {
    EXPECT_TRUE(::PtInRegion(tall.get(), 3, 5 + row)) << row;
  }

  // Each channel may lie up to its own tolerance above the key's, never below it.
  const KeyTolerance byOne{.Blue = 1, .Green = 1, .Red = 1};
  const KeyTolerance blueAndRed{.Blue = 2, .Red = 1};
  const TColor key = RGBColor(10, 20, 30);
  const struct {
    TColor pixel;
    TColor key;
    KeyTolerance tolerance;
    bool opaque;
  } cases[] = {{RGBColor(255, 1, 255), kKeyColor, byOne, false},
               {RGBColor(255, 2, 255), kKeyColor, byOne, true},
               {RGBColor(254, 0, 255), kKeyColor, byOne, true},
               {RGBColor(11, 20, 32), key, blueAndRed, false},
               {RGBColor(10, 21, 30), key, blueAndRed, true},
               {RGBColor(12, 20, 30), key, blueAndRed, true},
               {RGBColor(10, 20, 33), key, blueAndRed, true},
               {RGBColor(10, 20, 29), key, blueAndRed, true}};
  const auto pixel = New<TBitmap>(1, 1, pf24bit);
  for (const auto& [color, keyColor, tolerance, opaque] : cases) {
    pixel->GetCanvas().SetPixel(0, 0, color);
    const UniqueRegion region = RegionFromBitmap(*pixel, {}, tolerance, keyColor);
    EXPECT_EQ(::PtInRegion(region.get(), 0, 0) != 0, opaque) << std::hex << BitsOf(color);
  }

  const auto nearKeys = New<TBitmap>(2, 1, pf24bit);
  nearKeys->GetCanvas().SetPixel(0, 0, RGBColor(255, 1, 255));
  nearKeys->GetCanvas().SetPixel(1, 0, kKeyColor);
  ReplaceFuchsia(*nearKeys, clWhite);
  EXPECT_EQ(nearKeys->GetCanvas().GetPixel(0, 0), RGBColor(255, 1, 255));
  EXPECT_EQ(nearKeys->GetCanvas().GetPixel(1, 0), clWhite);
}

TEST(SkinDrawingTest, GradientTablesRoundAsTheyRise) {
  const TColor grey = RGBColor(100, 100, 100);
  EXPECT_EQ(RedsOf(GradientColors(MakeGradient(11, clBlack, grey))),
            (std::vector{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(GradientColors(MakeGradient(1, RGBColor(0, 50, 200), RGBColor(100, 0, 0)))[0],
            RGBColor(50, 25, 100));
  // Falling channels round towards the start, so the table ends short of the second colour.
  EXPECT_EQ(RedsOf(GradientColors(MakeGradient(4, grey, clBlack))), (std::vector{100, 67, 34, 1}));
}

TEST(SkinDrawingTest, GradientCacheFindsTheNewestAndTakesSlotsInTurn) {
  const TColor from = RGBColor(10, 20, 30);
  const TColor to = RGBColor(40, 50, 60);
  const int older = MakeGradient(7, from, to);
  const int newer = MakeGradient(7, from, to);
  EXPECT_EQ(newer, (older + 1) % kGradientSlots);
  EXPECT_EQ(FindGradient(7, from, to), std::max(older, newer));
  EXPECT_EQ(GetGradient(7, from, to), std::max(older, newer));
  EXPECT_EQ(FindGradient(8, from, to), -1);
  EXPECT_EQ(FindGradient(7, to, from), -1);

  // A falling gradient is never found again, and is made anew each time.
  const int first = GetGradient(7, to, from);
  EXPECT_EQ(GetGradient(7, to, from), (first + 1) % kGradientSlots);

  for (int made = 0; made < kGradientSlots; ++made) MakeGradient(3, clBlack, clWhite);
  EXPECT_EQ(FindGradient(7, from, to), -1);

  for (const auto& make : {FindGradient, MakeGradient, GetGradient}) {
    try {
      make(0, from, to);
      ADD_FAILURE() << "A table of no lines was accepted";
    } catch (const EAssertionFailed& failure) {
      EXPECT_TRUE(failure.Message().starts_with(L"Assertion failure: ")) << failure.Message();
    }
  }
}

TEST(SkinDrawingTest, GradientFillsOnlyWhatTheClipShows) {
  const TColor from = RGBColor('a', 1, 2);
  const TColor to = RGBColor('w', 1, 2);
  const auto target = PictureOf(L"zzzz/zzzz/zzzz/zzzz/zzzz/zzzz/zzzz/zzzz/zzzz/zzzz/zzzz/zzzz");
  const HDC dc = target->GetCanvas().GetHandle();
  for (int made = 0; made < kGradientSlots; ++made) MakeGradient(2, clBlack, clBlack);
  {
    const ScopedDCState state(dc);
    ::IntersectClipRect(dc, 0, 5, 4, 8);
    GradientFillRect(dc, {1, 0, 3, 12}, from, true, to);
    EXPECT_EQ(TextOf(*target), L"zzzz/zzzz/zzzz/zzzz/zzzz/zkkz/zmmz/zooz/zzzz/zzzz/zzzz/zzzz");

    // Beyond the clip: no pixel, and no table either.
    GradientFillRect(dc, {0, 9, 4, 12}, from, true, to);
    EXPECT_EQ(FindGradient(3, from, to), -1);
  }
  GradientFillRect(dc, {0, 9, 4, 12}, from, true, to);
  EXPECT_NE(FindGradient(3, from, to), -1);
}

TEST(SkinDrawingTest, WorkBitmapStretchesColourOnColourAtEverySize) {
  for (const TSize size : {TSize{5, 3}, TSize{8, 2}}) {
    TBitmap* work = WorkBitmap(size);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->GetBounds().Size(), size);
    EXPECT_EQ(::GetStretchBltMode(work->GetCanvas().GetHandle()), COLORONCOLOR) << size.cx;
  }
}

using ParentBackgroundTest = test::WindowTest;

TEST_F(ParentBackgroundTest, ShowsWhatLiesBehindTheControl) {
  Form().SetColor(clWhite);
  Form().OnPaint = [&](TObject*) {
    Form().GetCanvas().GetBrush().SetColor(clRed);
    Form().GetCanvas().FillRect({20, 20, 30, 30});
  };
  auto& panel = Add<TPanel>({15, 15, 35, 35});
  const auto target = New<TBitmap>(20, 20, pf24bit);
  target->GetCanvas().GetBrush().SetColor(clBlue);
  target->GetCanvas().FillRect(target->GetBounds());
  PaintParentBackground(panel, target->GetCanvas().GetHandle());
  const std::pair<TPoint, TColor> cases[] = {{{0, 0}, clWhite},
                                             {{5, 5}, clRed},
                                             {{14, 14}, clRed},
                                             {{15, 15}, clWhite},
                                             {{19, 4}, clWhite}};
  for (const auto& [point, color] : cases) {
    EXPECT_EQ(target->GetCanvas().GetPixel(point.X, point.Y), color) << point.X << "," << point.Y;
  }
}

TEST_F(ParentBackgroundTest, SwallowsTheParentsFailureOnlyAtDesignTime) {
  auto& panel = Add<TPanel>({15, 15, 35, 35});
  Form().OnPaint = [](TObject*) { throw Exception(L"The parent cannot paint"); };
  const auto target = New<TBitmap>(20, 20, pf24bit);
  EXPECT_THROW(PaintParentBackground(panel, target->GetCanvas().GetHandle()), Exception);
  panel.SetDesigning(true);
  EXPECT_NO_THROW(PaintParentBackground(panel, target->GetCanvas().GetHandle()));
}

}  // namespace
}  // namespace trovana::winskin
