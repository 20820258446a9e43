// Drawing the frames of skin pictures. Each routine composes off the screen and copies once, unless
// it says otherwise; a transparent drawing leaves the key colour out.
#pragma once

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/skin/window/drawing/pictures.h"

namespace trovana {
class TControl;
}

namespace trovana::winskin {

// One of the equal frames of a picture.
struct SkinFrame {
  // A count below 1 counts as 1.
  TRect Bounds() const;

  const TBitmap& Bitmap;
  int Count = 1;
  int Index = 1;  // From 1.
  // Whether the frames lie one above the other rather than side by side.
  bool Vertical = false;
};

// The frame at another size: the corners, as the margins cut them, stay as they are, the edges are
// stretched, and the middle is stretched or tiled. Margins that do not fit are dropped.
Owned<TBitmap> BuildNineGrid(TSize size, const SkinFrame& frame, TRect margins, bool tileMiddle);
void DrawSkinRect(HDC dc, const TRect& rect, const SkinFrame& frame, const TRect& margins,
                  bool tileMiddle, bool transparent);

// The frame's left and right margins with its middle repeated between, all of the rectangle's
// height.
void DrawThreePart(HDC dc, const TRect& rect, const SkinFrame& frame, const TRect& margins,
                   bool transparent);
// The same with the middle stretched, straight onto the device context. A rectangle narrower than
// the frame gets the whole frame squeezed into it.
void DrawThreePartDirect(HDC dc, const TRect& rect, const SkinFrame& frame, const TRect& margins);

void DrawFrameStretched(HDC dc, const TRect& rect, const SkinFrame& frame, bool transparent);
void DrawFrameCentered(HDC dc, const TRect& rect, const SkinFrame& frame, bool transparent);

// Draws as much of the picture's top-left part as the rectangle has room for.
void TransparentDraw(HDC dc, const TRect& rect, const TBitmap& bitmap, TColor key = kKeyColor);

// Repeats a piece of the picture over the rectangle; the last pieces may reach beyond it.
void TileDraw(HDC dc, const TRect& rect, const TBitmap& bitmap, const TRect& piece);

// Has the control's parent paint what lies behind the control. At design time a failure of the
// parent's painting is ignored.
void PaintParentBackground(const TControl& control, HDC dc);

// The scratch picture that the painters of the menu bar and the status bar share, so that no paint
// makes one of its own: a painter takes it at the size it needs, draws into it and copies it out
// before it calls anything that may paint. Its canvas stretches COLORONCOLOR. It exists while the
// engine runs; without it a painter draws nothing.
TBitmap* WorkBitmap(TSize size);
void MakeWorkBitmap();
void FreeWorkBitmap();

}  // namespace trovana::winskin
