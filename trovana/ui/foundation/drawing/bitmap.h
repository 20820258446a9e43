#pragma once

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::ui {

// A working bitmap, of 24 bits unless told otherwise, with a TcxCanvas to draw on it.
class TcxCustomBitmap : public TBitmap {
  TROVANA_CLASS(TcxCustomBitmap, TBitmap)

 public:
  void Create() override;
  void Create(int width, int height, TPixelFormat format = pf24bit);
  void Create(const TRect& rect, TPixelFormat format = pf24bit);

  TcxCanvas& GetcxCanvas();
  TRect GetClientRect() const { return GetBounds(); }
  // See cxRotateBitmap.
  void Rotate(TcxRotationAngle angle, bool flip = false);

 private:
  TcxCanvas FcxCanvas;
};

// The working bitmap to create.
class TcxBitmap : public TcxCustomBitmap {
  TROVANA_CLASS(TcxBitmap, TcxCustomBitmap)
};

// A negative size counts as 0.
Owned<TBitmap> cxCreateBitmap(int width, int height, TPixelFormat format = pfDevice);
Owned<TBitmap> cxCreateBitmapFromSize(const TSize& size, TPixelFormat format = pfDevice);

bool cxIsBitmapAssigned(const TBitmap* bitmap);

// Turns the pixels in place; `flip` then mirrors the result top to bottom.
void cxRotateBitmap(TBitmap& bitmap, TcxRotationAngle angle, bool flip = false);

}  // namespace trovana::ui
