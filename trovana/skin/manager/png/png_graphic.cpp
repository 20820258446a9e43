#include "trovana/skin/manager/png/png_graphic.h"

#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/pixels/blends.h"
#include "trovana/skin/manager/pixels/effects.h"
#include "trovana/skin/manager/pixels/fast_pixels.h"
#include "trovana/skin/manager/png/png_reader.h"

namespace trovana::skin {
namespace {

Owned<TBitmap> StretchColors(const TBitmap& source, TSize size, TPixelFormat format) {
  Owned<TBitmap> result = CreateBitmap24(size.cx, size.cy);
  HDC dc = result->GetCanvas().GetBareHandle();
  ::SetStretchBltMode(dc, HALFTONE);
  ::StretchBlt(dc, 0, 0, size.cx, size.cy, source.GetCanvas().GetBareHandle(), 0, 0,
               source.GetWidth(), source.GetHeight(), SRCCOPY);
  result->SetPixelFormat(format);
  return result;
}

// The ground is fetched strip by strip: fresh memory for all of it would cost more than the blend.
void BlendOnto(HDC dc, TPoint corner, const TBitmap& picture) {
  constexpr int kStripRows = 32;
  const auto [width, height] = picture.GetSize();
  const Owned<TBitmap> strip = CreateBitmap32(width, MinOf(height, kStripRows));
  HDC stripDC = strip->GetCanvas().GetBareHandle();
  for (int top = 0; top < height; top += kStripRows) {
    const int rows = MinOf(height - top, kStripRows);
    ::BitBlt(stripDC, 0, 0, width, rows, dc, corner.X, corner.Y + top, SRCCOPY);
    for (int y = 0; y < rows; ++y) {
      BlendRowByAlpha(strip->GetScanLine<uint32_t>(y), picture.GetScanLine<uint32_t>(top + y),
                      width);
    }
    ::BitBlt(dc, corner.X, corner.Y + top, width, rows, stripDC, 0, 0, SRCCOPY);
  }
}

}  // namespace

TROVANA_DEFINE_CLASS(TPNGGraphic)

UniqueIcon TPNGGraphic::BuildIcon(bool force) {
  if (force || GetPixelFormat() != pf32bit) KeyOutTopLeftColor();
  const auto mask = New<TBitmap>(GetWidth(), GetHeight(), pf1bit);
  ICONINFO info{TRUE, 0, 0, mask->GetMaskHandle(), GetHandle()};
  return UniqueIcon(IsEmpty() ? nullptr : ::CreateIconIndirect(&info));
}

void TPNGGraphic::KeyOutTopLeftColor() {
  constexpr uint32_t kOpaque = uint32_t{kMaxByte} << TacFast32::kAlphaShift;
  SetPixelFormat(pf32bit);
  if (!SharedFast32.Bind(*this)) return;
  const uint32_t key = SharedFast32.ReadPixel(0, 0);
  for (int y = 0; y < GetHeight(); ++y) {
    for (int x = 0; x < GetWidth(); ++x) {
      const uint32_t pixel = SharedFast32.ReadPixel(x, y);
      if (pixel != key) SharedFast32.WritePixel(x, y, pixel | kOpaque);
    }
  }
}

void TPNGGraphic::Assign(const TPersistent* source) {
  if (const auto* png = dynamic_cast<const TPNGGraphic*>(source)) {
    FHeaderInfo = png->FHeaderInfo;
    FAlphaTable = png->FAlphaTable;
    FKeyColor = png->FKeyColor;
  }
  Inherited::Assign(source);
}

void TPNGGraphic::Draw(TCanvas& canvas, const TRect& rect) const {
  if (GetPixelFormat() != pf32bit) return Inherited::Draw(canvas, rect);
  if (IsEmpty() || rect.IsEmpty()) return;
  if (rect.Size() == GetSize()) return BlendOnto(canvas.GetBareHandle(), rect.TopLeft(), *this);
  BlendOnto(canvas.GetBareHandle(), rect.TopLeft(), *Stretched(rect.Size()));
}

// The system's stretching drops the alpha, so that goes through it as a grey picture of its own.
Owned<TBitmap> TPNGGraphic::Stretched(TSize size) const {
  const Owned<TBitmap> alpha = CreateBitmapLike(*this);
  alpha->SetPixelFormat(pf8bit);
  CopyChannelBytes(*this, kAlphaByte, *alpha);
  alpha->SetPixelFormat(pf24bit);
  Owned<TBitmap> result = StretchColors(*this, size, pf32bit);
  CopyChannelBytes(*StretchColors(*alpha, size, pf8bit), *result, kAlphaByte);
  return result;
}

void TPNGGraphic::LoadFromStream(TStream& stream) {
  SetHandle(nullptr);
  FAlphaTable.clear();
  if (std::exchange(FKeyColor, clNone) != clNone) {
    SetTransparent(false);
    SetTransparentMode(tmAuto);
  }
  PngReader(*this, stream).Load();
  Changed();
}

}  // namespace trovana::skin
