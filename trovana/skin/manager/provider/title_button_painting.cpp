#include "trovana/skin/manager/provider/title_button_painting.h"

#include <algorithm>

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/painting/image_painting.h"

namespace trovana::skin {
namespace {

// Where in the frame the copy of its right end begins.
int SavedLeft(const TBitmap& frame, const TBitmap& saved) {
  return frame.GetWidth() - saved.GetWidth() - 1;
}

}  // namespace

void SaveTitleButtonsBackground(TBitmap& saved, const TBitmap& frame, TSize size, int rows) {
  saved.SetPixelFormat(pf24bit);
  saved.SetSize(MaxOf(size.cx, 0), MaxOf(size.cy, 0));
  if (saved.IsEmpty() || rows <= 0) return;
  ::BitBlt(saved.GetCanvas().GetBareHandle(), 0, 0, saved.GetWidth(), rows,
           frame.GetCanvas().GetBareHandle(), SavedLeft(frame, saved), 0, SRCCOPY);
}

void RestoreTitleButtonsBackground(TBitmap& frame, const TBitmap& saved) {
  if (saved.IsEmpty()) return;
  ::BitBlt(frame.GetCanvas().GetBareHandle(), SavedLeft(frame, saved), 0, saved.GetWidth(),
           saved.GetHeight(), saved.GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
}

void RepaintTitleButton(TBitmap& frame, const TBitmap& saved, const TRect& place,
                        const TsMaskData* image, int state, TacGlyphMode glyphMode) {
  if (!saved.IsEmpty()) {
    ::BitBlt(frame.GetCanvas().GetBareHandle(), place.Left, place.Top, place.Width(),
             place.Height(), saved.GetCanvas().GetBareHandle(),
             place.Left - SavedLeft(frame, saved), place.Top, SRCCOPY);
  }
  if (image) {
    PaintStateGlyph(frame, place.TopLeft(), state, MakeParentCache(&frame, 0, 0), *image,
                    glyphMode);
  }
}

void ShowFramePart(HWND window, const TBitmap& frame, const TRect& part) {
  if (!window) return;
  const WindowDC dc(window);
  ::BitBlt(dc, part.Left, part.Top, part.Width(), part.Height(), frame.GetCanvas().GetBareHandle(),
           part.Left, part.Top, SRCCOPY);
}

}  // namespace trovana::skin
