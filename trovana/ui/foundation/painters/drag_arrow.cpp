#include "trovana/ui/foundation/painters/drag_arrow.h"

#include <algorithm>

#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::ui {
namespace {

constexpr int kHalfBreadth = 5;
constexpr int kBreadth = 2 * kHalfBreadth + 1;
constexpr int kLength = 9;
constexpr int kHalfShaft = 2;

TRect KeptInside(const TRect& rect, const TRect& area) {
  if (area.IsEmpty()) return rect;
  const auto x = [&](int value) { return std::clamp(value, area.Left, area.Right - 1); };
  const auto y = [&](int value) { return std::clamp(value, area.Top, area.Bottom - 1); };
  return {x(rect.Left), y(rect.Top), x(rect.Right), y(rect.Bottom)};
}

}  // namespace

TRect cxCalcDragArrowBounds(const TRect& target, const TRect& area, TcxArrowPlace place) {
  const TRect rect = KeptInside(target, area);
  if (place == apLeft || place == apRight) {
    return TRect::FromBounds(place == apLeft ? rect.Left - kLength : rect.Right,
                             rect.Top - kHalfBreadth, kLength, kBreadth);
  }
  return TRect::FromBounds(rect.Left - kHalfBreadth,
                           place == apTop ? rect.Top - kLength : rect.Bottom, kBreadth, kLength);
}

TcxRegion cxDragArrowRegion(const TRect& bounds, TcxArrowPlace place) {
  TcxRegion region;
  for (int fromTip = 0; fromTip < kLength; ++fromTip) {
    const int inset = kHalfBreadth - (fromTip <= kHalfBreadth ? fromTip : kHalfShaft);
    const int along = place == apLeft || place == apTop ? kLength - 1 - fromTip : fromTip;
    const TRect row = place == apLeft || place == apRight
                          ? TRect(along, inset, along + 1, kBreadth - inset)
                          : TRect(inset, along, kBreadth - inset, along + 1);
    region.Combine(row.Moved(bounds.TopLeft()), roAdd);
  }
  return region;
}

void cxPaintDragArrow(TcxCanvas& canvas, const TRect& bounds, TcxArrowPlace place) {
  canvas.FrameRegion(cxDragArrowRegion(bounds, place), clLime, 1, 1, clBlack);
}

}  // namespace trovana::ui
