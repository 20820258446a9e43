#pragma once

#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {

int cxPopupFrameWidth(TcxPopupBorderStyle style);

// `frameColor` is that of the ultra-flat style's single line.
void cxDrawPopupFrame(TcxCanvas& canvas, const TRect& rect, TcxPopupBorderStyle style,
                      TColor frameColor = clDefault);

}  // namespace trovana::ui
