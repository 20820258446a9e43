#include "trovana/ui/foundation/drawing/drawing_routines.h"

#include <span>

#include "trovana/platform/graphics/alpha.h"
#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/image_list.h"

namespace trovana::ui {
namespace {

TRIVERTEX Vertex(int x, int y, TColor color) {
  constexpr int kToSixteenBits = 8;
  const auto widened = [](uint8_t channel) {
    return static_cast<COLOR16>(channel << kToSixteenBits);
  };
  return {x, y, widened(RedOf(color)), widened(GreenOf(color)), widened(BlueOf(color)), 0};
}

template <class Function>
void ForEachPixel(TBitmap& bitmap, Function change) {
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    for (RGBQUAD& pixel : std::span(bitmap.GetScanLine<RGBQUAD>(y), bitmap.GetWidth())) {
      change(pixel);
    }
  }
}

// A disabled picture is grey and lets its ground show through.
void Disable(RGBQUAD& pixel) {
  constexpr int kRedWeight = 30, kGreenWeight = 59, kBlueWeight = 11, kAllWeights = 100;
  constexpr int kOpacityPercent = 40;
  const auto grey = static_cast<BYTE>(
      (pixel.rgbRed * kRedWeight + pixel.rgbGreen * kGreenWeight + pixel.rgbBlue * kBlueWeight) /
      kAllWeights);
  pixel = {grey, grey, grey, static_cast<BYTE>(pixel.rgbReserved * kOpacityPercent / kAllWeights)};
}

void PrepareGlyph(const TBitmap& glyph, TColor transparentColor, bool enabled, TBitmap& image) {
  const TColor key =
      ResolveColor(transparentColor == clDefault ? glyph.GetTransparentColor() : transparentColor);
  const bool hasAlpha = HasAlpha(glyph);
  image.Assign(&glyph);
  image.SetPixelFormat(pf32bit);
  if (!hasAlpha) {
    ForEachPixel(image, [key](RGBQUAD& pixel) {
      if (RGBColor(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) == key) {
        pixel = {};
      } else {
        pixel.rgbReserved = kOpaqueAlpha;
      }
    });
  }
  if (!enabled) ForEachPixel(image, Disable);
}

}  // namespace

void dxFillRectWithColor(HDC dc, const TRect& rect, TColor color) {
  if (color != clNone && !rect.IsEmpty()) FillSolidRect(dc, rect, color);
}

void dxGradientFillRect(HDC dc, const TRect& rect, TColor color1, bool horizontal, TColor color2) {
  color1 = ResolveColor(color1);
  color2 = ResolveColor(color2);
  if (color1 == color2 || rect.IsEmpty()) {
    dxFillRectWithColor(dc, rect, color1);
    return;
  }
  TRIVERTEX corners[] = {Vertex(rect.Left, rect.Top, color1),
                         Vertex(rect.Right, rect.Bottom, color2)};
  GRADIENT_RECT mesh{0, 1};
  ::GdiGradientFill(dc, corners, std::size(corners), &mesh, 1,
                    horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

void cxBitBltRect(HDC target, HDC source, const TRect& targetRect, DWORD rop,
                  const TPoint& sourceOrigin) {
  if (targetRect.IsEmpty()) return;
  ::BitBlt(target, targetRect.Left, targetRect.Top, targetRect.Width(), targetRect.Height(), source,
           sourceOrigin.X, sourceOrigin.Y, rop);
}

void cxDrawBitmapToDC(HDC dc, const TBitmap& bitmap, const TRect& rect, DWORD rop,
                      const TPoint& sourceOrigin) {
  if (bitmap.IsEmpty()) return;
  cxBitBltRect(dc, bitmap.GetCanvas().GetBareHandle(), rect, rop, sourceOrigin);
}

void cxDrawImage(HDC dc, const TRect& glyphRect, const TRect& drawRect, const TBitmap* glyph,
                 TCustomImageList* images, int imageIndex, bool enabled, TColor transparentColor) {
  if (drawRect.IsEmpty()) return;
  const ScopedClip clip(dc);
  ::IntersectClipRect(dc, drawRect.Left, drawRect.Top, drawRect.Right, drawRect.Bottom);
  if (cxIsBitmapAssigned(glyph)) {
    const Owned<TBitmap> image = New<TBitmap>();
    PrepareGlyph(*glyph, transparentColor, enabled, *image);
    DrawWithAlpha(dc, image->GetBounds().Moved(glyphRect.Left, glyphRect.Top), *image);
  } else if (cxIsImageIndexValid(images, imageIndex)) {
    const TcxCanvas canvas(dc);
    images->Draw(canvas.GetCanvas(), glyphRect.Left, glyphRect.Top, imageIndex, enabled);
  }
}

void cxDrawGlyphWithEffect(const TBitmap& glyph, TBitmap& image, TBitmap& mask, bool enabled) {
  PrepareGlyph(glyph, clDefault, enabled, image);
  mask.Assign(MaskFromAlpha(image).get());
}

}  // namespace trovana::ui
