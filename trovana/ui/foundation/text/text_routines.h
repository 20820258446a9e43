#pragma once

#include "trovana/platform/core/win32.h"

#include <string_view>

#include "trovana/platform/core/geometry.h"

namespace trovana {
class TFont;
}

namespace trovana::ui {

// The system's DrawText, with its own DT_ flags; DT_CALCRECT changes `rect`. Gives the height.
int cxDrawText(HDC dc, std::wstring_view text, TRect& rect, UINT format);

// The system's ExtTextOut, with its own ETO_ options.
void cxExtTextOut(HDC dc, std::wstring_view text, const TPoint& origin, UINT options = 0,
                  const TRect* clip = nullptr);

// The size of a single line in the selected font.
TSize cxGetTextSize(HDC dc, std::wstring_view text);

// A single line measured on the screen; a `fontSize` other than 0 replaces the font's size.
TSize cxFontTextExtent(const TFont& font, std::wstring_view text, int fontSize = 0);
int cxFontTextWidth(const TFont& font, std::wstring_view text, int fontSize = 0);
int cxFontTextHeight(const TFont& font, std::wstring_view text = L"Qq", int fontSize = 0);

bool cxGetLogFont(HFONT font, LOGFONTW& logFont);

}  // namespace trovana::ui
