// The gradients of skin sections: parsed from their text once, painted into 24-bit bitmaps.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/color.h"

namespace trovana {
class TBitmap;
}

namespace trovana::skin {

// How a gradient runs. Only the first step's mode counts, for the whole gradient.
enum class TacGradientMode : int32_t { kVertical, kHorizontal, kCornersAndCentre };

// One step of a gradient: from Color1 to Color2 over Percent of the painted length.
struct TacGradientStep {
  TColor Color1 = clBlack;
  TColor Color2 = clBlack;
  uint8_t Percent = 0;  // Of the painted length.
  TacGradientMode Mode = TacGradientMode::kVertical;
};
using TsGradArray = std::vector<TacGradientStep>;

// Five values a step, separated by ";": both colours, the percentage, the mode and one that is not
// used; a last incomplete group is ignored. A malformed number raises EConvertError.
TsGradArray ParseGradient(std::wstring_view text);

// In the part of the rectangle that lies in the bitmap. Vertical steps start `offset` rows down.
// In the corners-and-centre mode the first five steps give the colours of the top-left corner, the
// centre, the top-right, bottom-right and bottom-left corners, the last step any that are missing.
void PaintGradient(TBitmap& bitmap, const TRect& rect, const TsGradArray& gradient, int offset = 0);

// Blue, green, red: the order of a 24-bit pixel.
constexpr std::array<uint8_t, 3> SplitColor(TColor color) {
  return {BlueOf(color), GreenOf(color), RedOf(color)};
}

}  // namespace trovana::skin
