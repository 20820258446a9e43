#pragma once

#include "trovana/platform/core/enum.h"

namespace trovana {

// On which side of the caption a button's picture stands.
TROVANA_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom);

}  // namespace trovana
