#pragma once

#include <optional>

#include "trovana/platform/core/enum.h"
#include "trovana/platform/graphics/color.h"

// The colours of the gradient look, by scheme. Of a gradient's pair, the first is at the top.

namespace trovana::ui {

// With oscNone the colours are derived from the system's.
TROVANA_ENUM(TdxOffice11Scheme, oscNone, oscBlue, oscOlive, oscSilver);

// The scheme that goes with the desktop's theme, unless the program has chosen one.
TdxOffice11Scheme dxGetActiveOffice11Scheme();
// Chooses the scheme, or leaves it to the theme again. Controls hear of it as of a change of the
// system colours.
void dxSetOffice11Scheme(std::optional<TdxOffice11Scheme> scheme);
// Works the colours out afresh at their next use.
void dxResetOffice11Colors();

TColor Office11SchemeBackgroundColor1();
TColor Office11SchemeBackgroundColor2();
TColor Office11SchemeHotColor1();
TColor Office11SchemeHotColor2();
TColor Office11SchemePressedColor1();
TColor Office11SchemePressedColor2();
// The frame of what is hot, pressed or focused, and of tabs.
TColor Office11SchemeBorderColor();
// The frame of what is at rest.
TColor Office11SchemeFrameColor();
TColor Office11SchemeSeparatorDarkColor();
TColor Office11SchemeSeparatorLightColor();
TColor Office11SchemeTextColor();
TColor Office11SchemeDisabledTextColor();
// A button at rest that is drawn without a gradient; with one it takes the background pair.
TColor Office11SchemeButtonColor();
// The dark ground of the group-by box and the filter box.
TColor Office11SchemePanelColor();
TColor Office11SchemeGroupRowColor();
TColor Office11SchemeGroupRowTextColor();
TColor Office11SchemeGroupRowSeparatorColor();

}  // namespace trovana::ui
