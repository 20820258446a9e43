#include "trovana/ui/pagecontrol/support/tab_geometry.h"

namespace trovana::ui {

TRect RotateTabMargins(const TRect& margins, TcxTabPosition side) {
  const auto [left, top, right, bottom] = margins;
  if (side == tpBottom) return {right, bottom, left, top};
  if (side == tpLeft) return {top, right, bottom, left};
  if (side == tpRight) return {bottom, left, top, right};
  return margins;
}

TRect UnrotateTabMargins(const TRect& margins, TcxTabPosition side) {
  if (!IsVerticalSide(side)) return RotateTabMargins(margins, side);
  return RotateTabMargins(margins, side == tpLeft ? tpRight : tpLeft);
}

TRect ReduceTabRect(const TRect& rect, const TRect& margins, TcxTabPosition side) {
  return rect.Inset(RotateTabMargins(margins, side));
}

TcxBorder OuterEdgeOf(TcxTabPosition side) {
  constexpr TcxBorder kEdges[] = {bTop, bBottom, bLeft, bRight};
  return kEdges[Ord(side)];
}

TcxBorder PageEdgeOf(TcxTabPosition side) {
  constexpr TcxBorder kEdges[] = {bBottom, bTop, bRight, bLeft};
  return kEdges[Ord(side)];
}

TRect CutEdge(TRect& rect, TcxBorder edge, int width) {
  rect = cxInsideBorders(rect, edge, width);
  return BandBeyond(rect, edge, width);
}

TRect BandBeyond(const TRect& rect, TcxBorder edge, int width) {
  const auto [left, top, right, bottom] = rect;
  if (edge == bLeft) return {left - width, top, left, bottom};
  if (edge == bTop) return {left, top - width, right, top};
  if (edge == bRight) return {right, top, right + width, bottom};
  return {left, bottom, right, bottom + width};
}

TRect WithMinimumSize(TRect rect, TSize size) {
  rect.Right = std::max(rect.Right, rect.Left + size.cx);
  rect.Bottom = std::max(rect.Bottom, rect.Top + size.cy);
  return rect;
}

TcxTabOrientation TabOrientationOf(TcxTabPosition side, TcxTabTextDirection direction) {
  using enum TcxTabOrientation;
  constexpr TcxTabOrientation kOrientations[][3] = {{kTop, kTopUpwards, kTopDownwards},
                                                    {kBottom, kBottomUpwards, kBottomDownwards},
                                                    {kLeft, kLeftUpwards, kLeftDownwards},
                                                    {kRight, kRightUpwards, kRightDownwards}};
  return kOrientations[Ord(side)][Ord(direction)];
}

bool CaptionTopFacesPage(TcxTabOrientation orientation) {
  using enum TcxTabOrientation;
  return orientation == kBottom || orientation == kLeftDownwards || orientation == kRightUpwards;
}

TcxRotationAngle RotationOf(TcxTabTextDirection direction) {
  constexpr TcxRotationAngle kAngles[] = {ra0, raPlus90, raMinus90};
  return kAngles[Ord(direction)];
}

}  // namespace trovana::ui
