// Painting one title button again, as a skinned frame does when a button turns hot, pressed or
// normal: before the buttons are drawn, a copy of the right end of the title bar is kept, and a
// button is painted over its own part of that copy, so that nothing of its last look is left.
#pragma once

#include <windows.h>

#include "trovana/platform/core/geometry.h"

namespace trovana {
class TBitmap;
}  // namespace trovana

namespace trovana::skin {

struct TsMaskData;
enum class TacGlyphMode;

// Copies the right end of the frame picture, `size` large, into `saved`; only its first `rows`
// rows are taken from the frame. The copy ends one pixel left of the frame's right edge.
void SaveTitleButtonsBackground(TBitmap& saved, const TBitmap& frame, TSize size, int rows);
// Puts the whole copy back where it was taken.
void RestoreTitleButtonsBackground(TBitmap& frame, const TBitmap& saved);
// Paints the button at `place` again: what lay under it, from the copy, then the frame of `image`
// for the state (nothing for a null image) in the glyph mode.
void RepaintTitleButton(TBitmap& frame, const TBitmap& saved, const TRect& place,
                        const TsMaskData* image, int state, TacGlyphMode glyphMode);
// Shows a part of the frame picture at the same place of the window.
void ShowFramePart(HWND window, const TBitmap& frame, const TRect& part);

}  // namespace trovana::skin
