// Arithmetic on single colours.
#pragma once

#include "trovana/platform/graphics/color.h"

namespace trovana::skin {

// `factor` is the first colour's share; the result keeps that colour's top byte.
TColor BlendColors(TColor first, TColor second, double factor);

// 100 gives grey; a negative amount strengthens the colour. A system colour is not looked up.
TColor AdjustSaturation(TColor color, int amount);

// Turns the colour round the colour wheel, in either direction.
TColor ShiftHue(int degrees, TColor color);

}  // namespace trovana::skin
