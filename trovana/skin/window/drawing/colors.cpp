#include "trovana/skin/window/drawing/colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "trovana/platform/core/assert.h"
#include "trovana/platform/graphics/gdi.h"

namespace trovana::winskin {
namespace {

constexpr int kPercent = 100;
constexpr int kPerMille = 1000;
constexpr int kFullChannel = 255;
constexpr int kDarkChannel = 160;
constexpr int kSaturationOfDark = 200;

template <class Blend>
TColor BlendChannels(TColor first, TColor second, Blend blend) {
  return RGBColor(blend(RedOf(first), RedOf(second)), blend(GreenOf(first), GreenOf(second)),
                  blend(BlueOf(first), BlueOf(second)));
}

class GradientCache {
 public:
  GradientCache() {
    // Each slot holds a block from the start, so that making a table again replaces a block and
    // the heap does not grow while the ring fills.
    for (auto& colors : FSlots) colors.reserve(1);
  }

  std::vector<TColor>& operator[](int slot) { return FSlots[slot]; }
  int TakeNext() {
    const int slot = FNext;
    FNext = (FNext + 1) % kGradientSlots;
    return slot;
  }

 private:
  std::array<std::vector<TColor>, kGradientSlots> FSlots;
  int FNext = 0;
};

GradientCache& Gradients() {
  static GradientCache cache;
  return cache;
}

// The lines of a gradient across a rectangle: where they begin, how many there are, and which of
// them the clip box shows, counted from the first.
struct Lines {
  int Start;
  int Count;
  int First;
  int End;
};

Lines LinesOf(const TRect& rect, const TRect& clip, bool vertical) {
  const int start = vertical ? rect.Top : rect.Left;
  const int end = vertical ? rect.Bottom : rect.Right;
  const int clipStart = vertical ? clip.Top : clip.Left;
  const int clipEnd = vertical ? clip.Bottom : clip.Right;
  return {start, end - start, std::max(clipStart - start, 0), std::min(end, clipEnd) - start};
}

}  // namespace

TColor MixColors(TColor first, TColor second, int weight) {
  const int base = weight < kPercent ? kPercent : kPerMille;
  return BlendChannels(ResolveColor(first), ResolveColor(second), [=](int one, int other) {
    return (other * (base - weight) + one * weight + base / 2) / base;
  });
}

int ColorSaturation(TColor color) {
  const auto [least, most] = std::minmax({RedOf(color), GreenOf(color), BlueOf(color)});
  if (most < kDarkChannel) return kSaturationOfDark;
  return static_cast<int>(std::lrint(static_cast<double>(most - least) * kFullChannel / most));
}

int FindGradient(int count, TColor first, TColor second) {
  TROVANA_ASSERT(count > 0);
  for (int slot = kGradientSlots - 1; slot >= 0; --slot) {
    const std::vector<TColor>& colors = Gradients()[slot];
    if (count > 0 && std::ssize(colors) == count && colors.front() == first &&
        colors.back() == second) {
      return slot;
    }
  }
  return -1;
}

int MakeGradient(int count, TColor first, TColor second) {
  TROVANA_ASSERT(count > 0);
  const int slot = Gradients().TakeNext();
  std::vector<TColor>& colors = Gradients()[slot];
  colors.resize(std::max(count, 1));
  const int steps = count - 1;
  for (int line = 0; line < std::ssize(colors); ++line) {
    colors[line] = BlendChannels(first, second, [=](int from, int to) {
      return from + (steps < 1 ? (to - from) / 2 : (line * (to - from) + steps / 2) / steps);
    });
  }
  return slot;
}

int GetGradient(int count, TColor first, TColor second) {
  const int slot = FindGradient(count, first, second);
  return slot >= 0 ? slot : MakeGradient(count, first, second);
}

std::span<const TColor> GradientColors(int slot) {
  TROVANA_ASSERT(slot >= 0 && slot < kGradientSlots);
  if (slot < 0 || slot >= kGradientSlots) return {};
  return Gradients()[slot];
}

void GradientFillRect(HDC dc, const TRect& rect, TColor first, bool vertical, TColor second) {
  if (!::RectVisible(dc, rect.Native())) return;
  TRect clip;
  ::GetClipBox(dc, clip.Native());
  const Lines lines = LinesOf(rect, clip, vertical);
  if (lines.Count <= 0) return;
  const auto colors =
      GradientColors(GetGradient(lines.Count, ResolveColor(first), ResolveColor(second)));
  for (int line = lines.First; line < lines.End; ++line) {
    const int at = lines.Start + line;
    const TRect strip = vertical ? TRect(rect.Left, at, rect.Right, at + 1)
                                 : TRect(at, rect.Top, at + 1, rect.Bottom);
    const UniqueBrush brush(::CreateSolidBrush(BitsOf(colors[line])));
    ::FillRect(dc, strip.Native(), brush.get());
  }
}

}  // namespace trovana::winskin
