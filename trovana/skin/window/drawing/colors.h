#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/color.h"

namespace trovana::winskin {

// The weight is the share of the first colour: in percent below 100, and per mille from there on.
TColor MixColors(TColor first, TColor second, int weight);

// From 0 to 255; a dark colour counts as 200.
int ColorSaturation(TColor color);

// The colour of one of `count` lines. A channel that falls may end one above the second colour's.
TColor GradientColor(int line, int count, TColor first, TColor second);

// From the top, or the left, to the opposite side.
void GradientFillRect(HDC dc, const TRect& rect, TColor first, bool vertical, TColor second);

}  // namespace trovana::winskin
