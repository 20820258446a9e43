#include "trovana/ui/foundation/drawing/colors.h"

#include <algorithm>

#include "trovana/platform/graphics/gdi.h"

namespace trovana::ui {
namespace {

constexpr int kFullChannel = 255;
constexpr int kWhole = 100;

int Share(int value, int percent) { return ::MulDiv(value, percent, kWhole); }

template <class Function>
TColor MapChannels(TColor color1, TColor color2, Function map) {
  color1 = ResolveColor(color1);
  color2 = ResolveColor(color2);
  const auto channel = [&](auto of) {
    return std::clamp(map(of(color1), of(color2)), 0, kFullChannel);
  };
  return RGBColor(channel(RedOf), channel(GreenOf), channel(BlueOf));
}

// Asked once: painters mix colours for every cell, and nearly every screen shows them all.
bool IsTrueColorScreen() {
  constexpr int kTrueColorBits = 24;
  static const bool trueColor = ::GetDeviceCaps(ScreenDC(), BITSPIXEL) >= kTrueColorBits;
  return trueColor;
}

}  // namespace

TColor cxGetNearestScreenColor(TColor color) {
  if (IsTrueColorScreen()) return ResolveColor(color);
  return ToColor(::GetNearestColor(ScreenDC(), ColorToRGB(color)));
}

TColor dxLightenColor(TColor color, int percent) {
  return MapChannels(color, clWhite, [=](int channel, int white) {
    return white - Share(white - channel, percent);
  });
}

TColor dxMixColors(TColor color1, TColor color2, int percent) {
  return cxGetNearestScreenColor(MapChannels(color1, color2, [=](int first, int second) {
    return Share(first, percent) + Share(second, kWhole - percent);
  }));
}

TColor dxScaleColor(TColor color, int percent) {
  return MapChannels(color, color, [=](int channel, int) { return channel * percent / kWhole; });
}

}  // namespace trovana::ui
