#pragma once

#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana {
class TCustomImageList;
}

namespace trovana::ui {

inline constexpr int kRadioGlyphSize = 13;

// The radio glyphs of the looks that draw their own. They are made at their first use, and again
// after they were released, as happens when the colours of the system change.
TCustomImageList& cxRadioButtonImageList();
void cxReleaseRadioButtonImages();

int cxRadioButtonImageIndex(TcxLookAndFeelStyle style, TcxButtonState state, bool checked);

}  // namespace trovana::ui
