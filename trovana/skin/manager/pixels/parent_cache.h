#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/color.h"

namespace trovana {
class TBitmap;
}

namespace trovana::skin {

// Pixels of this colour in a skin's images are holes; it also stands for "no colour".
inline constexpr TColor KeyColor = clFuchsia;

// What lies behind an area that is being painted.
struct TacParentCache {
  const TBitmap* Bitmap = nullptr;  // The parent's picture.
  int X = 0;                        // Where the area lies in it.
  int Y = 0;
  TColor FillColor = clBlack;  // The parent's colour, when there is no picture.
  bool Ready = false;          // Bitmap holds the parent's picture.

  // The same picture for an area that lies `by` further into it.
  [[nodiscard]] TacParentCache Moved(TPoint by) const {
    TacParentCache moved = *this;
    moved.X += by.X;
    moved.Y += by.Y;
    return moved;
  }
};

// For a caller that knows nothing of a parent.
inline constexpr TacParentCache EmptyParentCache{.X = -99};

}  // namespace trovana::skin
