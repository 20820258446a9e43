#include "trovana/platform/graphics/alpha.h"

#include <algorithm>
#include <span>

#include "trovana/platform/graphics/pixels/surface.h"

namespace trovana {
namespace {

std::span<RGBQUAD> RowOf(TBitmap& bitmap, int y) {
  return {bitmap.GetScanLine<RGBQUAD>(y), static_cast<size_t>(bitmap.GetWidth())};
}

uint8_t Premultiplied(int channel, int alpha) {
  return static_cast<uint8_t>((channel * alpha + kOpaqueAlpha / 2) / kOpaqueAlpha);
}

uint8_t Straight(int channel, int alpha) {
  return static_cast<uint8_t>(std::min<int>((channel * kOpaqueAlpha + alpha / 2) / alpha, 255));
}

Owned<TBitmap> PaintOn(TColor ground, TSize size, const std::function<void(TCanvas&)>& paint) {
  auto bitmap = New<TBitmap>(size.cx, size.cy, pf24bit);
  FillSolidRect(bitmap->GetCanvas().GetBareHandle(), bitmap->GetBounds(), ground);
  paint(bitmap->GetCanvas());
  bitmap->SetPixelFormat(pf32bit);
  return bitmap;
}

}  // namespace

bool HasAlpha(const TBitmap& bitmap) {
  if (bitmap.IsEmpty() || bitmap.GetPixelFormat() != pf32bit) return false;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    const std::span row(bitmap.GetScanLine<RGBQUAD>(y), bitmap.GetWidth());
    if (std::ranges::any_of(row, &RGBQUAD::rgbReserved)) return true;
  }
  return false;
}

void DrawWithAlpha(HDC dc, const TRect& rect, const TBitmap& bitmap, uint8_t opacity) {
  if (bitmap.IsEmpty()) return;
  const auto source = New<TBitmap>();
  source->Assign(&bitmap);
  source->SetPixelFormat(pf32bit);
  for (int y = 0; y < source->GetHeight(); ++y) {
    for (RGBQUAD& pixel : RowOf(*source, y)) {
      const uint8_t alpha = pixel.rgbReserved;
      pixel = {Premultiplied(pixel.rgbBlue, alpha), Premultiplied(pixel.rgbGreen, alpha),
               Premultiplied(pixel.rgbRed, alpha), alpha};
    }
  }
  ::GdiAlphaBlend(dc, rect.Left, rect.Top, rect.Width(), rect.Height(),
                  source->GetCanvas().GetBareHandle(), 0, 0, source->GetWidth(),
                  source->GetHeight(), {AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA});
}

Owned<TBitmap> CaptureWithAlpha(TSize size, const std::function<void(TCanvas&)>& paint) {
  Owned<TBitmap> result = PaintOn(clBlack, size, paint);
  if (result->IsEmpty()) return result;
  const Owned<TBitmap> onWhite = PaintOn(clWhite, size, paint);
  for (int y = 0; y < size.cy; ++y) {
    const RGBQUAD* lighter = onWhite->GetScanLine<RGBQUAD>(y);
    for (RGBQUAD& pixel : RowOf(*result, y)) {
      const int shiningThrough = std::max(lighter++->rgbGreen - pixel.rgbGreen, 0);
      const auto alpha = static_cast<uint8_t>(kOpaqueAlpha - shiningThrough);
      pixel = alpha == 0 ? RGBQUAD{}
                         : RGBQUAD{Straight(pixel.rgbBlue, alpha), Straight(pixel.rgbGreen, alpha),
                                   Straight(pixel.rgbRed, alpha), alpha};
    }
  }
  return result;
}

Owned<TBitmap> MaskFromAlpha(const TBitmap& bitmap) {
  auto mask = New<TBitmap>(bitmap.GetWidth(), bitmap.GetHeight(), pf1bit);
  if (mask->IsEmpty() || bitmap.GetPixelFormat() != pf32bit) return mask;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    const auto* pixels = bitmap.GetScanLine<RGBQUAD>(y);
    uint8_t* row = mask->GetScanLine(y);
    for (int x = 0; x < bitmap.GetWidth(); ++x) PutIndex(row, x, 1, pixels[x].rgbReserved == 0);
  }
  mask->SetHandleType(bmDDB);
  return mask;
}

}  // namespace trovana
