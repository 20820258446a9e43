// Tabs are measured as if they lay on top; these routines turn the results to the other sides.
#pragma once

#include "trovana/ui/foundation/drawing/paint_types.h"
#include "trovana/ui/pagecontrol/support/tab_types.h"

namespace trovana::ui {

constexpr bool IsVerticalSide(TcxTabPosition side) { return side == tpLeft || side == tpRight; }
constexpr bool IsNearSide(TcxTabPosition side) { return side == tpTop || side == tpLeft; }

// Exchanges x and y, so that code written for a horizontal row serves a vertical one.
constexpr TRect TransposedIf(bool transpose, const TRect& rect) {
  return transpose ? TRect(rect.Top, rect.Left, rect.Bottom, rect.Right) : rect;
}

// In the margins given, the top is the outer side of the row and the bottom faces the page.
TRect RotateTabMargins(const TRect& margins, TcxTabPosition side);
TRect UnrotateTabMargins(const TRect& margins, TcxTabPosition side);
TRect ReduceTabRect(const TRect& rect, const TRect& margins, TcxTabPosition side);

// The edge of a tab that faces away from the page, and the one that faces it.
TcxBorder OuterEdgeOf(TcxTabPosition side);
TcxBorder PageEdgeOf(TcxTabPosition side);

// Takes a band off one edge of the rectangle and returns it.
TRect CutEdge(TRect& rect, TcxBorder edge, int width = 1);
// The band that touches an edge from outside.
TRect BandBeyond(const TRect& rect, TcxBorder edge, int width = 1);

TRect WithMinimumSize(TRect rect, TSize size);

TcxTabOrientation TabOrientationOf(TcxTabPosition side, TcxTabTextDirection direction);
bool CaptionTopFacesPage(TcxTabOrientation orientation);

// The turn that makes upright text read in the direction.
TcxRotationAngle RotationOf(TcxTabTextDirection direction);

}  // namespace trovana::ui
