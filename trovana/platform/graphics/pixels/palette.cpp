#include "trovana/platform/graphics/pixels/palette.h"

#include <algorithm>
#include <bit>
#include <set>

namespace trovana {
namespace {

constexpr uint32_t kColorBits = 0xFFFFFF;
constexpr uint32_t kGreyStep = 0x010101;
constexpr int kMaxLevel = 255;
constexpr int kCubeStep = 51;
constexpr int kFillerGreyStep = 10;

constexpr TColor kStandardColors[] = {clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                                      clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                                      clBlue,  clFuchsia, clAqua,   clWhite};

RGBQUAD QuadOf(TColor color) { return {BlueOf(color), GreenOf(color), RedOf(color), 0}; }

RGBQUAD QuadOf(uint32_t pixel) { return std::bit_cast<RGBQUAD>(pixel & kColorBits); }

bool IsGrey(uint32_t pixel) { return (pixel & kColorBits) == (pixel & kMaxLevel) * kGreyStep; }

void FillWithCubeAndGreys(ColorTable& table) {
  for (int red = 0; red <= kMaxLevel; red += kCubeStep) {
    for (int green = 0; green <= kMaxLevel; green += kCubeStep) {
      for (int blue = 0; blue <= kMaxLevel; blue += kCubeStep) {
        table.push_back(QuadOf(RGBColor(red, green, blue)));
      }
    }
  }
  for (uint32_t level = kFillerGreyStep; table.size() < kMaxColorTableSize;
       level += kFillerGreyStep) {
    table.push_back(QuadOf(level * kGreyStep));
  }
}

}  // namespace

ColorTable DefaultColorTable(TPixelFormat format) {
  if (!IsIndexed(format)) return {};
  if (format == pf1bit) return {QuadOf(clBlack), QuadOf(clWhite)};
  ColorTable table;
  for (TColor color : kStandardColors) table.push_back(QuadOf(color));
  if (format == pf8bit) FillWithCubeAndGreys(table);
  return table;
}

ColorTable ColorTableFor(std::span<const uint32_t> pixels, TPixelFormat format) {
  ColorTable table = DefaultColorTable(format);
  if (format == pf1bit) return table;
  if (format == pf8bit && std::ranges::all_of(pixels, IsGrey)) {
    for (uint32_t level = 0; level < table.size(); ++level) {
      table[level] = QuadOf(level * kGreyStep);
    }
    return table;
  }

  std::set<uint32_t> used;
  for (uint32_t pixel : pixels) {
    used.insert(pixel & kColorBits);
    if (used.size() > table.size()) return table;
  }
  // The default colours that still fit stay, for what is drawn later.
  std::ranges::transform(used, table.rbegin(), [](uint32_t pixel) { return QuadOf(pixel); });
  return table;
}

unsigned NearestIndex(std::span<const RGBQUAD> colors, uint32_t pixel) {
  const RGBQUAD wanted = QuadOf(pixel);
  const auto distance = [&](const RGBQUAD& color) {
    const int red = color.rgbRed - wanted.rgbRed;
    const int green = color.rgbGreen - wanted.rgbGreen;
    const int blue = color.rgbBlue - wanted.rgbBlue;
    return red * red + green * green + blue * blue;
  };
  return static_cast<unsigned>(std::ranges::min_element(colors, {}, distance) - colors.begin());
}

}  // namespace trovana
