#include "trovana/skin/manager/png/color_manager.h"

#include <gtest/gtest.h>

#include "trovana/platform/core/io/stream.h"

namespace trovana::skin {
namespace {

constexpr uint8_t kUntouched = 0xEE;

struct Conversion {
  TPixelLayout From;
  int FromBits;
  TPixelLayout To;
  int ToBits;
  int Count;
  std::vector<TBytes> Planes;
  TBytes Expected;
  TLayoutFlags Flags = {};
  uint8_t Mask = TColorManager::kAllColumns;
};

TBytes Convert(const Conversion& job) {
  TColorManager colors;
  colors.SetInLayout(job.From);
  colors.SetInSampleBits(job.FromBits);
  colors.SetOutLayout(job.To);
  colors.SetOutSampleBits(job.ToBits);
  colors.SetInFlags(job.Flags);
  std::vector<const void*> sources;
  for (const TBytes& plane : job.Planes) sources.push_back(plane.data());
  TBytes row(job.Expected.size(), kUntouched);
  colors.ConvertLine(sources, row.data(), job.Count, job.Mask);
  return row;
}

TEST(ColorManagerTest, ConvertsRows) {
  constexpr uint8_t u = kUntouched;
  const Conversion cases[] = {
      {plRGBA, 8, plBGRA, 8, 1, {{1, 2, 3, 4}}, {3, 2, 1, 4}},
      {plRGB, 8, plBGRA, 8, 2, {{1, 2, 3, 4, 5, 6}}, {3, 2, 1, u, 6, 5, 4, u}},
      {plBGRA, 8, plRGB, 8, 2, {{1, 2, 3, 4, 5, 6, 7, 8}}, {3, 2, 1, 7, 6, 5}},
      {plRGB, 8, plBGR, 8, 2, {{1, 2}, {3, 4}, {5, 6}}, {5, 3, 1, 6, 4, 2}},
      {plRGB, 8, plRGB, 16, 1, {{1, 2, 3}}, {1, 1, 2, 2, 3, 3}},
      {plRGB, 16, plBGR, 16, 1, {{1, 2, 3, 4, 5, 6}}, {6, 5, 4, 3, 2, 1}, lfSwapBytes},
      {plRGB, 4, plBGR, 8, 1, {{1, 2, 3}}, {u, u, u}},
      {plGray, 8, plGray, 8, 4, {{1, 2}}, {1, u, 2, u}, {}, 0xAA},
      {plGrayAlpha, 8, plGray, 8, 2, {{1, 2, 3, 4}}, {1, 3}},
      {plIndexed, 2, plIndexed, 4, 4, {{0b01110000}}, {0xE5, 0xEF}, {}, 0x55},
      {plIndexed, 1, plIndexed, 16, 2, {{0x80}}, {255, 255, 0, 0}},
      {plIndexed, 16, plIndexed, 4, 2, {{255, 255, 0x88, 0x88}}, {0xF8}},
      {plCMYK, 8, plRGB, 8, 2, {{255, 0, 0, 0, 0, 128, 0, 128}}, {0, 255, 255, 127, 63, 127}},
      {plCMYK, 16, plBGR, 8, 1, {{255, 255}, {0, 0}, {0, 0}, {0, 0}}, {255, 255, 0}},
      {plLab, 8, plRGB, 8, 2, {{100, 0, 0, 50, 40, 0}}, {255, 255, 255, 115, 25, 49}},
      {plLab, 8, plBGR, 8, 1, {{0, 128, 128}}, {0, 0, 0}, {lfLabScaled, lfLabOffset}},
      {plYCbCr, 8, plRGB, 8, 2, {{128, 128, 128, 76, 85, 255}}, {128, 128, 128, 254, 0, 0}},
      {plPhotoYCC, 8, plRGB, 8, 1, {{90, 156, 137}}, {90, 90, 90}},
  };
  for (const Conversion& job : cases) EXPECT_EQ(Convert(job), job.Expected) << &job - cases;
}

TEST(ColorManagerTest, RefusesWhatItCannotConvert) {
  EXPECT_THROW(Convert({plGrayAlpha, 8, plRGB, 8}), EColorConversionError);
  EXPECT_THROW(Convert({plOther, 8, plRGB, 8}), EColorConversionError);
  EXPECT_THROW(Convert({plGray, 4, plGray, 16}), EColorConversionError);
  TColorManager colors;
  EXPECT_NO_THROW(colors.SetInSampleBits(3));
  EXPECT_THROW(colors.SetInSampleBits(17), EColorConversionError);
  EXPECT_THROW(colors.SetOutSamples(0), EColorConversionError);
}

TEST(ColorManagerTest, PalettesMatchTheTargetsIndexes) {
  TColorManager colors;
  colors.SetInSampleBits(2);
  colors.SetOutSampleBits(4);
  colors.SetOutSamples(1);
  const auto redOf = [](const UniquePalette& palette, int index) {
    PALETTEENTRY entry{};
    EXPECT_EQ(::GetPaletteEntries(palette.get(), index, 1, &entry), 1u);
    return entry.peRed;
  };
  const uint8_t quadruples[] = {0, 0, 10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0, 40, 0};
  const void* const data[] = {quadruples};
  const UniquePalette palette = colors.MakePalette(data, TPaletteFormat::kQuadruples8, 4, true);
  EXPECT_EQ(redOf(palette, 4), 10);
  EXPECT_EQ(redOf(palette, 5), 20);
  EXPECT_EQ(redOf(palette, 15), 40);
  EXPECT_EQ(redOf(colors.MakeGrayPalette(true), 1), 238);
}

}  // namespace
}  // namespace trovana::skin
