// The glassy look of the progress bar's animation styles.
#pragma once

#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::ui {

// The trough has narrower shading at its ends than the bar has.
enum class GlassProfile { kBar, kTrough };

void DrawGlass(TcxCanvas& canvas, const TRect& rect, bool vertical, TColor color,
               GlassProfile profile);
// Brightens the glass that has been drawn over `filled`, most in the middle of `block`.
void DrawGlare(TcxCanvas& canvas, const TRect& filled, const TRect& block, bool vertical);

}  // namespace trovana::ui
