#include "trovana/skin/manager/pixels/colors.h"

#include "trovana/skin/manager/pixels/pixel_view.h"

namespace trovana::skin {
namespace {

constexpr uint32_t kTopByte = 0xFF000000;
constexpr int kFullTurn = 360;
constexpr double kSectorDegrees = 60;

// In degrees, possibly below zero. `spread` is the largest channel less the smallest.
double HueOf(int red, int green, int blue, int largest, int spread) {
  if (red == largest) return kSectorDegrees * (green - blue) / spread;
  if (green == largest) return 2 * kSectorDegrees + kSectorDegrees * (blue - red) / spread;
  return 4 * kSectorDegrees + kSectorDegrees * (red - green) / spread;
}

}  // namespace

TColor BlendColors(TColor first, TColor second, double factor) {
  const auto mix = [=](auto channel) {
    return RoundToByte(factor * channel(first) + (1 - factor) * channel(second));
  };
  return ToColor((BitsOf(first) & kTopByte) | RGB(mix(RedOf), mix(GreenOf), mix(BlueOf)));
}

TColor AdjustSaturation(TColor color, int amount) {
  if (amount == 0) return color;
  const double average = (RedOf(color) + GreenOf(color) + BlueOf(color)) / 3.0;
  const auto adjust = [=](int channel) {
    return RoundToByte(amount * (average - channel) / kPercent + channel);
  };
  return RGBColor(adjust(RedOf(color)), adjust(GreenOf(color)), adjust(BlueOf(color)));
}

TColor ShiftHue(int degrees, TColor color) {
  const TColor rgb = ResolveColor(color);
  const int red = RedOf(rgb);
  const int green = GreenOf(rgb);
  const int blue = BlueOf(rgb);
  const auto [low, high] = std::minmax({red, green, blue});
  const int spread = high - low;
  if (spread == 0) return rgb;

  const long turned = std::lrint(degrees % kFullTurn + HueOf(red, green, blue, high, spread));
  const double position = (turned % kFullTurn + kFullTurn) % kFullTurn / kSectorDegrees;
  const int sector = static_cast<int>(position);
  const double fraction = position - sector;
  const int falling = RoundToByte(high - fraction * spread);
  const int rising = RoundToByte(high - (1 - fraction) * spread);
  const TColor sectors[] = {RGBColor(high, rising, low), RGBColor(falling, high, low),
                            RGBColor(low, high, rising), RGBColor(low, falling, high),
                            RGBColor(rising, low, high), RGBColor(high, low, falling)};
  return sectors[sector];
}

}  // namespace trovana::skin
