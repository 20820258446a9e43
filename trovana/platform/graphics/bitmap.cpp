#include "trovana/platform/graphics/bitmap.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/compressed_graphic.h"
#include "trovana/platform/graphics/pixels/dib_file.h"
#include "trovana/platform/graphics/pixels/palette.h"

namespace trovana {

// The canvas of a bitmap: a memory device context that holds the bitmap while it is drawn on.
class TBitmapCanvas : public TCanvas {
  TROVANA_CLASS(TBitmapCanvas, TCanvas)

 public:
  void Create(TBitmap* bitmap) { FBitmap = bitmap; }
  void Destroy() override {
    FreeContext();
    Inherited::Destroy();
  }

  // Lets go of the bitmap, but keeps the clipping and origin for the next drawing.
  void Detach() {
    if (!FContext) return;
    SetHandle(nullptr);
    ::SelectObject(*FContext, FPlaceholder);
  }

  void FreeContext() {
    Detach();
    FContext.reset();
  }

  // Called when the bitmap has a new handle. Whoever locked the canvas may still use the context.
  void Reattach() {
    if (!IsLocked()) return FreeContext();
    if (FContext) GetHandle();
  }

 protected:
  void CreateHandle() override {
    if (!FContext) {
      FContext.emplace();
      FPlaceholder = ::GetCurrentObject(*FContext, OBJ_BITMAP);
    }
    if (FBitmap->FSurface) ::SelectObject(*FContext, FBitmap->FSurface->GetHandle());
    SetHandle(*FContext);
  }

  void Changed() override { FBitmap->Changed(); }

 private:
  TBitmap* FBitmap = nullptr;
  std::optional<MemoryDC> FContext;
  HGDIOBJ FPlaceholder = nullptr;
};

namespace {

Surface::Ptr MaskOf(const Surface& surface, TColor color, TSize part) {
  constexpr uint32_t kColorBits = 0xFFFFFF;
  const TColor rgb = ResolveColor(color);
  return surface.ToMask(RGB(BlueOf(rgb), GreenOf(rgb), RedOf(rgb)), kColorBits, part);
}

bool IsBlackAndWhite(std::span<const RGBQUAD> colors) {
  return std::ranges::equal(std::as_bytes(colors),
                            std::as_bytes(std::span<const RGBQUAD>(DefaultColorTable(pf1bit))));
}

}  // namespace

TROVANA_DEFINE_CLASS(TBitmapCanvas)
TROVANA_DEFINE_CLASS(TBitmap)

void TBitmap::Create() { Inherited::Create(); }

void TBitmap::Create(int width, int height, TPixelFormat format) {
  Create();
  SetPixelFormat(format);
  SetSize(width, height);
}

void TBitmap::Destroy() {
  FCanvas.reset();
  Inherited::Destroy();
}

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == FWidth && height == FHeight) return;

  if (width == 0 || height == 0) {
    Replace(nullptr);
  } else if (FSurface) {
    if (TBitmapCanvas* canvas = ExistingCanvas()) canvas->Detach();
    Replace(FSurface->Resized(width, height));
  } else if (GetHandleType() == bmDDB) {
    Replace(Surface::CreateDdb(width, height, IsMonochrome()));
  } else {
    Replace(Surface::CreateDib(width, height, FFormat, FColorTable));
  }
  FWidth = width;
  FHeight = height;
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
  if (value == FFormat) return;
  if (value == pfCustom) throw EInvalidGraphicOperation(L"Invalid pixel format");
  if (!FSurface) {
    FFormat = value;
    FColorTable = DefaultColorTable(value);
  } else if (value == pfDevice || value == pf1bit) {
    Replace(FSurface->ToDdb(value == pf1bit));
  } else {
    Replace(FSurface->ToDib(value));
  }
  Changed();
}

TBitmapHandleType TBitmap::GetHandleType() const {
  if (FSurface) return FSurface->IsDib() ? bmDIB : bmDDB;
  return FFormat == pfDevice || (IsMonochrome() && IsBlackAndWhite(FColorTable)) ? bmDDB : bmDIB;
}

void TBitmap::SetHandleType(TBitmapHandleType value) {
  if (value == GetHandleType()) return;
  if (FSurface) {
    Replace(value == bmDIB ? FSurface->ToDib() : FSurface->ToDdb(IsMonochrome()));
    Changed();
  } else if (!IsMonochrome()) {
    SetPixelFormat(value == bmDIB ? pf32bit : pfDevice);
  }
}

void TBitmap::SetMonochrome(bool value) {
  if (value != IsMonochrome()) SetPixelFormat(value ? pf1bit : pfDevice);
}

void TBitmap::SetColorTable(std::span<const RGBQUAD> colors) {
  if (!IsIndexed(FFormat)) return;
  ColorTable table(colors.begin(), colors.end());
  table.resize(FColorTable.size());
  if (FSurface) {
    MakeDeviceIndependent();
    Surface::Ptr recolored = Surface::CreateDib(FWidth, FHeight, FFormat, table);
    std::ranges::copy(FSurface->GetBits(), recolored->GetBits().begin());
    Replace(std::move(recolored));
  }
  FColorTable = std::move(table);
  Changed();
}

void TBitmap::SetPalette(HPALETTE palette) {
  PALETTEENTRY entries[kMaxColorTableSize];
  const UINT count = ::GetPaletteEntries(palette, 0, kMaxColorTableSize, entries);
  ColorTable table;
  for (const PALETTEENTRY& entry : std::span(entries, count)) {
    table.push_back({entry.peBlue, entry.peGreen, entry.peRed, 0});
  }
  SetColorTable(table);
}

TCanvas& TBitmap::GetCanvas() const {
  if (!FCanvas) FCanvas = New<TBitmapCanvas>(const_cast<TBitmap*>(this));
  return *FCanvas;
}

TBitmapCanvas* TBitmap::ExistingCanvas() const {
  return static_cast<TBitmapCanvas*>(FCanvas.get());
}

void* TBitmap::RowAddress(int row) const {
  if (!FSurface || row < 0 || row >= FHeight) {
    throw EInvalidGraphicOperation(L"Scan line index out of range");
  }
  MakeDeviceIndependent();
  return FSurface->GetRow(row);
}

ptrdiff_t TBitmap::GetScanLineStep() const {
  if (!FSurface) return 0;
  MakeDeviceIndependent();
  return -FSurface->GetStride();
}

void TBitmap::MakeDeviceIndependent() const {
  if (!FSurface->HasScanLines()) Replace(FSurface->ToDib());
  ::GdiFlush();
}

HBITMAP TBitmap::GetHandle() const {
  if (FCanvas && !FCanvas->IsLocked()) ExistingCanvas()->Detach();
  return FSurface ? FSurface->GetHandle() : nullptr;
}

void TBitmap::SetHandle(HBITMAP value) {
  if (value && FSurface && value == FSurface->GetHandle()) return;
  Adopt(value ? std::make_shared<Surface>(UniqueBitmap(value)) : nullptr);
}

UniqueBitmap TBitmap::ReleaseHandle() {
  const Surface::Ptr surface = FSurface;
  Adopt(nullptr);
  return surface ? surface->ReleaseHandle() : nullptr;
}

void TBitmap::Dormant() {
  if (FCanvas && !FCanvas->IsLocked()) ExistingCanvas()->FreeContext();
  FMask.reset();
}

void TBitmap::Adopt(Surface::Ptr surface) {
  FWidth = surface ? surface->GetWidth() : 0;
  FHeight = surface ? surface->GetHeight() : 0;
  FFormat = pfDevice;
  FColorTable.clear();
  Replace(std::move(surface));
  Changed();
}

void TBitmap::Replace(Surface::Ptr surface) const {
  TBitmapCanvas* canvas = ExistingCanvas();
  if (canvas) canvas->Detach();
  FSurface = std::move(surface);
  if (FSurface) {
    FFormat = FSurface->GetFormat();
    FColorTable = FSurface->GetColors();
  }
  if (canvas) canvas->Reattach();
}

TColor TBitmap::GetTransparentColor() const {
  if (FTransparentColor != clDefault) return FTransparentColor;
  if (IsEmpty() || (IsMonochrome() && GetHandleType() == bmDDB)) return clWhite;
  // The canvas may be clipped or have another origin.
  HDC dc = GetCanvas().GetBareHandle();
  const ScopedClip clip(dc);
  ::SelectClipRgn(dc, nullptr);
  POINT corner{0, FHeight - 1};
  ::DPtoLP(dc, &corner, 1);
  return GetCanvas().GetPixel(corner.x, corner.y);
}

void TBitmap::SetTransparentColor(TColor value) {
  if (std::exchange(FTransparentColor, value) != value) Changed();
}

TTransparentMode TBitmap::GetTransparentMode() const {
  return FTransparentColor == clDefault ? tmAuto : tmFixed;
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
  SetTransparentColor(value == tmAuto ? clDefault : GetTransparentColor());
}

void TBitmap::Mask(TColor transparentColor) {
  if (FSurface) Adopt(MaskOf(*FSurface, transparentColor, GetSize()));
}

HBITMAP TBitmap::GetMaskHandle() const {
  if (!FSurface || IsMonochrome()) return GetHandle();
  FMask = MaskOf(*FSurface, GetTransparentColor(), GetSize());
  return FMask->GetHandle();
}

UniqueBitmap TBitmap::MakeMask(TColor transparentColor, TSize part) const {
  if (!FSurface || part.cx <= 0 || part.cy <= 0) return nullptr;
  return MaskOf(*FSurface, transparentColor, part)->ReleaseHandle();
}

void TBitmap::Assign(const TPersistent* source) {
  if (source == this) return;
  if (!source) return Adopt(nullptr);
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) return CopyBitmap(*bitmap);
  if (const auto* compressed = dynamic_cast<const TCompressedGraphic*>(source)) {
    return CopyBitmap(compressed->GetBitmap());
  }
  if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) return Render(*graphic);
  Inherited::Assign(source);
}

void TBitmap::CopyBitmap(const TBitmap& source) {
  Replace(source.FSurface ? source.FSurface->Clone() : nullptr);
  FWidth = source.FWidth;
  FHeight = source.FHeight;
  if (!FSurface) {
    FFormat = source.FFormat;
    FColorTable = source.FColorTable;
  }
  FTransparentColor = source.FTransparentColor;
  if (GetTransparent() == source.GetTransparent()) return Changed();
  SetTransparent(source.GetTransparent());
}

void TBitmap::Render(const TGraphic& source) {
  const auto rendered = New<TBitmap>(source.GetWidth(), source.GetHeight(), pf24bit);
  rendered->GetCanvas().FillRect(rendered->GetBounds());
  rendered->GetCanvas().Draw(0, 0, &source);
  CopyBitmap(*rendered);
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
  if (IsEmpty()) return;
  if (GetTransparent()) {
    const COLORREF key = ColorToRGB(GetTransparentColor());
    ::GdiTransparentBlt(canvas.GetBareHandle(), rect.Left, rect.Top, rect.Width(), rect.Height(),
                        GetCanvas().GetBareHandle(), 0, 0, FWidth, FHeight, key);
    return;
  }
  // A monochrome bitmap takes the font's and the brush's colours.
  const bool isPlainCopy = canvas.GetCopyMode() == SRCCOPY && !IsMonochrome();
  HDC dc = isPlainCopy ? canvas.GetBareHandle() : canvas.GetHandle();
  const bool isStretched = rect.Width() != FWidth || rect.Height() != FHeight;
  const ScopedStretchMode mode(dc, isPlainCopy && isStretched ? HALFTONE : COLORONCOLOR);
  ::StretchBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), GetCanvas().GetBareHandle(), 0,
               0, FWidth, FHeight, canvas.GetCopyMode());
}

void TBitmap::LoadFromResourceName(HINSTANCE module, const wchar_t* name) {
  HRSRC resource = ::FindResourceW(module, name, RT_BITMAP);
  if (!resource) throw EResNotFound(L"Bitmap resource not found");
  const void* data = ::LockResource(::LoadResource(module, resource));
  LoadFromPackedDib({static_cast<const uint8_t*>(data), ::SizeofResource(module, resource)});
}

void TBitmap::LoadFromPackedDib(std::span<const uint8_t> data) {
  TViewStream stream(data);
  Adopt(ReadPackedDib(stream));
}

std::vector<uint8_t> TBitmap::SaveToPackedDib() const {
  TMemoryStream stream;
  if (FSurface) WritePackedDib(*FSurface, stream);
  return {stream.GetBytes().begin(), stream.GetBytes().end()};
}

void TBitmap::LoadFromStream(TStream& stream) { LoadFile(stream.ReadRest()); }

void TBitmap::LoadFile(std::span<const uint8_t> file) {
  TViewStream stream(file);
  Adopt(file.empty() ? nullptr : ReadBitmapFile(stream));
}

void TBitmap::SaveToStream(TStream& stream) const {
  if (FSurface) WriteBitmapFile(*FSurface, stream);
}

void TBitmap::ReadData(TStream& stream) {
  LoadFile(stream.ReadBytes(stream.ReadValue<uint32_t>()));
}

void TBitmap::WriteData(TStream& stream) const {
  TMemoryStream file;
  TBitmap::SaveToStream(file);
  stream.WriteValue<uint32_t>(static_cast<uint32_t>(file.GetSize()));
  file.SaveToStream(stream);
}

}  // namespace trovana
