#pragma once

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/set.h"
#include "trovana/platform/graphics/color.h"

namespace trovana {
class TBitmap;
class TFont;
}  // namespace trovana

namespace trovana::ui {

TROVANA_ENUM(TcxBorder, bLeft, bTop, bRight, bBottom);
using TcxBorders = Set<TcxBorder>;
inline constexpr TcxBorders cxBordersAll{bLeft, bTop, bRight, bBottom};

// What is left of the rectangle inside borders of that width.
inline TRect cxInsideBorders(const TRect& rect, TcxBorders sides, int width) {
  const auto of = [&](TcxBorder side) { return sides.Contains(side) ? width : 0; };
  return {rect.Left + of(bLeft), rect.Top + of(bTop), rect.Right - of(bRight),
          rect.Bottom - of(bBottom)};
}

TROVANA_ENUM(TcxAlignmentVert, vaTop, vaBottom, vaCenter);

// raPlus90 turns counter-clockwise, raMinus90 clockwise.
TROVANA_ENUM(TcxRotationAngle, ra0, raPlus90, raMinus90, ra180);

TROVANA_ENUM(TcxRegionOperation, roSet, roAdd, roSubtract, roIntersect);

// How one part of a view is painted. The font and the bitmap are borrowed from a style or control.
struct TcxPaintParams {
  TBitmap* Bitmap = nullptr;
  TColor Color = clDefault;
  TFont* Font = nullptr;
  TColor TextColor = clDefault;

  bool operator==(const TcxPaintParams&) const = default;
};

}  // namespace trovana::ui
