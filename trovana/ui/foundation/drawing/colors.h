#pragma once

#include "trovana/platform/graphics/color.h"

namespace trovana::ui {

// The colour, or `fallback` in place of clDefault.
inline TColor cxColorOr(TColor color, TColor fallback) {
  return color == clDefault ? fallback : color;
}

TColor cxGetNearestScreenColor(TColor color);

// Keeps `percent` of each channel's distance from white: 100 changes nothing, 0 gives white.
TColor dxLightenColor(TColor color, int percent);

// `percent` of the first colour and the rest of the second, as the nearest screen colour.
TColor dxMixColors(TColor color1, TColor color2, int percent);

// Multiplies each channel by percent / 100.
TColor dxScaleColor(TColor color, int percent);

}  // namespace trovana::ui
