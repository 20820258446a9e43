#pragma once

#include "trovana/platform/core/win32.h"

#include <uxtheme.h>

#include <optional>
#include <string>
#include <string_view>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/color.h"
#include "trovana/ui/foundation/themes/themed_object_type.h"

// The system's visual styles. Parts, states and properties are those of <vssym32.h>. Every routine
// takes a null theme, and then draws nothing and answers nothing.

namespace trovana::ui {

// The type's theme, or null when themes are off. The handle belongs to the library and is good
// until the theme changes, so ask for it at each use.
HTHEME dxOpenThemeForObjectType(TdxThemedObjectType type);
bool dxThemeAvailableFor(TdxThemedObjectType type);
// The types whose themes open; empty when themes are off.
TdxThemedObjectTypes dxThemesAvailable();
// Forgets the open themes; each is opened again at its next use.
void dxCloseThemes();

// Whether the theme in use is one that came with Windows XP.
bool dxIsStockXPTheme();
// The name of the colour variant of the theme in use; empty when themes are off.
std::wstring dxGetThemeColorName();

void dxDrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const TRect& rect,
                           const TRect* clip = nullptr);
// `format` holds the system's DT_ flags.
void dxDrawThemeText(HTHEME theme, HDC dc, int part, int state, std::wstring_view text, UINT format,
                     const TRect& rect);
// The bounds themselves when the theme does not say.
TRect dxGetThemeBackgroundContentRect(HTHEME theme, HDC dc, int part, int state,
                                      const TRect& bounds);
std::optional<TColor> dxGetThemeColor(HTHEME theme, int part, int state, int property);
std::optional<TSize> dxGetThemePartSize(HTHEME theme, HDC dc, int part, int state,
                                        THEMESIZE kind = TS_TRUE);
bool dxIsThemeBackgroundPartiallyTransparent(HTHEME theme, int part, int state);

}  // namespace trovana::ui
