#include <gtest/gtest.h>

#include "trovana/platform/core/text/text.h"
#include "trovana/skin/window/drawing/colors.h"
#include "trovana/skin/window/drawing/frames.h"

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
  EXPECT_EQ(ColorSaturation(RGBColor(100, 50, 50)), 200);

  const auto target = PictureOf(L"zzzzzz");
  GradientFillRect(target->GetCanvas().GetHandle(), {-1, 0, 5, 1}, RGBColor('a', 0, 0), false,
                   RGBColor('k', 0, 0));
  EXPECT_EQ(TextOf(*target), L"cegikz");
}

}  // namespace
}  // namespace trovana::winskin
