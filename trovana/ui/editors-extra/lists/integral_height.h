// The height of a list that shows whole lines only.
#pragma once

#include <functional>

#include "trovana/platform/core/geometry.h"

namespace trovana::ui {

struct TcxIntegralHeightParams {
  // The border extents of the container, and the thicknesses of its scroll bars: the width of a
  // vertical bar and the height of a horizontal one.
  TRect Borders;
  TSize ScrollBars;
  // A positive width shows a horizontal bar when the lines have less room than that.
  int ScrollWidth = 0;
  int Width = 0;
  int LineCount = 0;
  // Also asked for lines past the last, which count as lines without text.
  std::function<int(int line)> LineHeight;
};

// The largest height up to `proposal` that shows whole lines, or the height of one line when not
// even that fits.
int CalculateIntegralHeight(int proposal, const TcxIntegralHeightParams& params);

}  // namespace trovana::ui
