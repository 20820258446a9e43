// Captions in the colours of a skin section, with their one-pixel contour, and the small drawing
// routines that buttons and captions share.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/color.h"

namespace trovana {
class TCanvas;
}

namespace trovana::skin {

class TsSkinManager;
class TsCommonData;

// The section's text colour, with a contour on each side that has a colour; a disabled text is
// 40 % text colour and 60 % section colour. A null manager is the default one. `format` takes
// the system's text-drawing flags.
void DrawSectionText(TCanvas& canvas, std::wstring_view text, bool enabled, TsSkinManager* manager,
                     bool hot, int sectionIndex, UINT format, const TRect& rect);
inline void WriteSectionText(TCanvas& canvas, std::wstring_view text, bool enabled,
                             TsSkinManager* manager, bool hot, int sectionIndex, UINT format,
                             const TRect& rect) {
  DrawSectionText(canvas, text, enabled, manager, hot, sectionIndex, format, rect);
}

// A control's caption in its font and in the colours of its section, or of the parent section
// that gives its font where the control is see-through; clipped to the rectangle. With CustomFont
// the control's own text colour stays.
void DrawControlText(TCanvas& canvas, std::wstring_view text, bool enabled, bool hot,
                     const TsCommonData& data, UINT format, const TRect& rect);
inline void WriteControlText(TCanvas& canvas, std::wstring_view text, bool enabled, int /*unused*/,
                             bool hot, const TsCommonData& data, UINT format, const TRect& rect) {
  DrawControlText(canvas, text, enabled, hot, data, format, rect);
}

// The longest beginning of the text that fits with "..." after it, or the text when it fits;
// empty for a width not above 0, or when not one character fits.
std::wstring EllipsizeText(TCanvas& canvas, std::wstring_view text, int maxWidth);

// Answers the height of the text.
int DrawTextOnDC(HDC dc, std::wstring_view text, TRect& rect, UINT format);
int TextWidthOf(TCanvas& canvas, std::wstring_view text);
TSize TextSizeOf(TCanvas& canvas, std::wstring_view text);
void TextInRect(TCanvas& canvas, const TRect& rect, int x, int y, std::wstring_view text);

enum class TacGlyphAlignment { kLeft, kRight, kCentre };
enum class TacGlyphLayout { kGlyphLeft, kGlyphRight, kGlyphTop, kGlyphBottom };

// Where a button's glyph and caption go inside `client`. A margin of -1 centres the pair, or,
// with a spacing below 0, spreads them evenly; an empty caption or glyph takes no spacing. With
// DT_RIGHT in `bidiFlags` the glyph changes sides.
void CalcGlyphTextLayout(const TRect& client, TPoint glyphSize, TPoint textSize, UINT bidiFlags,
                         TRect& textBounds, TPoint& glyphPosition, int spacing, int margin,
                         TacGlyphAlignment alignment, TacGlyphLayout layout);

// Frames of `width` pixels, lit on the top and left; `rect` ends as the area inside them and
// `width` as 0.
void DrawFrame3D(HDC dc, TRect& rect, TColor topLeft, int& width, TColor bottomRight);
// A frame of black dots every third pixel, each with a white one up and to the left.
void DrawDottedFrame(TCanvas& canvas, const TRect& rect);

}  // namespace trovana::skin
