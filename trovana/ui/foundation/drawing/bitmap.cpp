#include "trovana/ui/foundation/drawing/bitmap.h"

#include <algorithm>
#include <vector>

namespace trovana::ui {
namespace {

// Where the pixel at (x, y) of a picture of that size goes.
TPoint Turned(int x, int y, const TSize& size, TcxRotationAngle angle) {
  switch (angle) {
    case raPlus90:
      return {y, size.cx - 1 - x};
    case raMinus90:
      return {size.cy - 1 - y, x};
    case ra180:
      return {size.cx - 1 - x, size.cy - 1 - y};
    case ra0:
      break;
  }
  return {x, y};
}

template <class Pixel>
void TurnPixels(TBitmap& bitmap, TcxRotationAngle angle, bool flip) {
  const TSize size = bitmap.GetSize();
  const bool quarter = angle == raPlus90 || angle == raMinus90;
  const TSize turned = quarter ? TSize{size.cy, size.cx} : size;
  const auto rowStart = [&](int row) { return static_cast<size_t>(row) * turned.cx; };

  std::vector<Pixel> pixels(rowStart(turned.cy));
  for (int y = 0; y < size.cy; ++y) {
    const Pixel* row = bitmap.GetScanLine<Pixel>(y);
    for (int x = 0; x < size.cx; ++x) {
      const TPoint target = Turned(x, y, size, angle);
      pixels[rowStart(flip ? turned.cy - 1 - target.Y : target.Y) + target.X] = row[x];
    }
  }
  bitmap.SetSize(turned.cx, turned.cy);
  for (int y = 0; y < turned.cy; ++y) {
    std::copy_n(&pixels[rowStart(y)], turned.cx, bitmap.GetScanLine<Pixel>(y));
  }
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomBitmap)
TROVANA_DEFINE_CLASS(TcxBitmap)

void TcxCustomBitmap::Create() { Create(0, 0); }

void TcxCustomBitmap::Create(int width, int height, TPixelFormat format) {
  Inherited::Create();
  SetPixelFormat(format);
  SetSize(std::max(width, 0), std::max(height, 0));
}

void TcxCustomBitmap::Create(const TRect& rect, TPixelFormat format) {
  Create(rect.Width(), rect.Height(), format);
}

TcxCanvas& TcxCustomBitmap::GetcxCanvas() {
  FcxCanvas.SetCanvas(&GetCanvas());
  return FcxCanvas;
}

void TcxCustomBitmap::Rotate(TcxRotationAngle angle, bool flip) {
  cxRotateBitmap(*this, angle, flip);
}

Owned<TBitmap> cxCreateBitmap(int width, int height, TPixelFormat format) {
  return New<TBitmap>(std::max(width, 0), std::max(height, 0), format);
}

Owned<TBitmap> cxCreateBitmapFromSize(const TSize& size, TPixelFormat format) {
  return cxCreateBitmap(size.cx, size.cy, format);
}

bool cxIsBitmapAssigned(const TBitmap* bitmap) { return bitmap && !bitmap->IsEmpty(); }

void cxRotateBitmap(TBitmap& bitmap, TcxRotationAngle angle, bool flip) {
  if (bitmap.IsEmpty() || (angle == ra0 && !flip)) return;
  const TPixelFormat format = bitmap.GetPixelFormat();
  if (format == pf24bit) {
    TurnPixels<RGBTRIPLE>(bitmap, angle, flip);
    return;
  }
  bitmap.SetPixelFormat(pf32bit);
  TurnPixels<RGBQUAD>(bitmap, angle, flip);
  bitmap.SetPixelFormat(format);
}

}  // namespace trovana::ui
