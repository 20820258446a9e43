#pragma once

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/ui/foundation/drawing/region.h"

// The arrows that show where a dragged thing would be inserted.

namespace trovana::ui {

class TcxCanvas;

// The side of the target that an arrow stands on, pointing at it.
TROVANA_ENUM(TcxArrowPlace, apLeft, apTop, apRight, apBottom);

// The target is first kept inside the area, unless that is empty.
TRect cxCalcDragArrowBounds(const TRect& target, const TRect& area, TcxArrowPlace place);

void cxPaintDragArrow(TcxCanvas& canvas, const TRect& bounds, TcxArrowPlace place);

// Exactly the pixels that cxPaintDragArrow paints, to shape a window with.
TcxRegion cxDragArrowRegion(const TRect& bounds, TcxArrowPlace place);

}  // namespace trovana::ui
