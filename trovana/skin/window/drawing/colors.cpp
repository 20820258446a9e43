#include "trovana/skin/window/drawing/colors.h"

#include <algorithm>
#include <cmath>

namespace trovana::winskin {
namespace {

constexpr int kPercent = 100;
constexpr int kPerMille = 1000;
constexpr int kFullChannel = 255;
constexpr int kDarkChannel = 160;
constexpr int kSaturationOfDark = 200;

template <class Blend>
TColor BlendChannels(TColor first, TColor second, Blend blend) {
  first = ResolveColor(first);
  second = ResolveColor(second);
  return RGBColor(blend(RedOf(first), RedOf(second)), blend(GreenOf(first), GreenOf(second)),
                  blend(BlueOf(first), BlueOf(second)));
}

}  // namespace

TColor MixColors(TColor first, TColor second, int weight) {
  const int base = weight < kPercent ? kPercent : kPerMille;
  return BlendChannels(first, second, [=](int one, int other) {
    return (other * (base - weight) + one * weight + base / 2) / base;
  });
}

int ColorSaturation(TColor color) {
  const auto [least, most] = std::minmax({RedOf(color), GreenOf(color), BlueOf(color)});
  if (most < kDarkChannel) return kSaturationOfDark;
  return static_cast<int>(std::lrint(static_cast<double>(most - least) * kFullChannel / most));
}

TColor GradientColor(int line, int count, TColor first, TColor second) {
  const int steps = count - 1;
  return BlendChannels(first, second, [=](int from, int to) {
    return from + (steps < 1 ? (to - from) / 2 : (line * (to - from) + steps / 2) / steps);
  });
}

void GradientFillRect(HDC dc, const TRect& rect, TColor first, bool vertical, TColor second) {
  TRect visible;
  ::GetClipBox(dc, visible.Native());
  visible = visible.Intersection(rect);
  const int count = vertical ? rect.Height() : rect.Width();
  const auto brush = static_cast<HBRUSH>(::GetStockObject(DC_BRUSH));
  for (int step = 0; step < (vertical ? visible.Height() : visible.Width()); ++step) {
    const TRect strip =
        vertical ? TRect::FromBounds(visible.Left, visible.Top + step, visible.Width(), 1)
                 : TRect::FromBounds(visible.Left + step, visible.Top, 1, visible.Height());
    const int line = vertical ? strip.Top - rect.Top : strip.Left - rect.Left;
    ::SetDCBrushColor(dc, BitsOf(GradientColor(line, count, first, second)));
    ::FillRect(dc, strip.Native(), brush);
  }
}

}  // namespace trovana::winskin
