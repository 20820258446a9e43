#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/graphic.h"

namespace trovana {

TROVANA_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit,
             pfCustom);

// Device-independent (the pixels are in the program's memory) or device-dependent.
TROVANA_ENUM(TBitmapHandleType, bmDIB, bmDDB);

// Whether the transparent colour is that of the bottom-left pixel, or one that was set.
TROVANA_ENUM(TTransparentMode, tmAuto, tmFixed);

class Surface;
class TBitmapCanvas;

// Pixels that can be drawn on through a canvas and read or written through scan lines, in any
// mixture. New pixels are zero, which is black.
class TBitmap : public TGraphic {
  TROVANA_CLASS(TBitmap, TGraphic)

 public:
  void Create() override;
  void Create(int width, int height, TPixelFormat format = pfDevice);
  void Destroy() override;

  // Resizing keeps the pixels that still fit.
  void SetSize(int width, int height);
  void SetWidth(int value) { SetSize(value, FHeight); }
  void SetHeight(int value) { SetSize(FWidth, value); }

  TPixelFormat GetPixelFormat() const { return FFormat; }
  // Converts the pixels. Going to 32 bits gives alpha 0; a grey picture going to 8 bits gets the
  // grey ramp as its colour table, so that each byte is its pixel's level.
  void SetPixelFormat(TPixelFormat value);
  TBitmapHandleType GetHandleType() const;
  void SetHandleType(TBitmapHandleType value);
  // A black-and-white 1-bit bitmap is device-dependent, as raster operations with masks need it,
  // until its scan lines are asked for.
  bool IsMonochrome() const { return FFormat == pf1bit; }
  void SetMonochrome(bool value);

  // The colours of a bitmap of at most 8 bits. Setting them leaves the pixel values as they are.
  std::span<const RGBQUAD> GetColorTable() const { return FColorTable; }
  void SetColorTable(std::span<const RGBQUAD> colors);
  // Copies the palette's entries into the colour table.
  void SetPalette(HPALETTE palette);

  TCanvas& GetCanvas() const;

  // The pixels of a row, row 0 being the top one. Raises EInvalidGraphicOperation for a row that
  // does not exist. A bitmap of the device's format becomes a 32-bit one.
  template <class Pixel = uint8_t>
  Pixel* GetScanLine(int row) {
    return static_cast<Pixel*>(RowAddress(row));
  }
  template <class Pixel = uint8_t>
  const Pixel* GetScanLine(int row) const {
    return static_cast<const Pixel*>(RowAddress(row));
  }
  // Bytes from a scan line to the one below it; usually negative.
  ptrdiff_t GetScanLineStep() const;

  // Null when empty. The system lets only one device context hold a bitmap, so the canvas gives
  // its own up unless it is locked.
  HBITMAP GetHandle() const;
  // Takes the handle over. Null empties the bitmap and returns it to the device's format.
  void SetHandle(HBITMAP value);
  bool HandleAllocated() const { return !IsEmpty(); }
  // As SetHandle, for the readers of picture files.
  void Adopt(std::shared_ptr<Surface> surface);
  // Hands the handle to the caller and leaves the bitmap empty.
  UniqueBitmap ReleaseHandle();
  // Gives up the device context and the mask of a bitmap that will rest for a while.
  void Dormant();

  TColor GetTransparentColor() const;
  // clDefault goes back to the bottom-left pixel.
  void SetTransparentColor(TColor value);
  TTransparentMode GetTransparentMode() const;
  void SetTransparentMode(TTransparentMode value);
  // Turns the bitmap into its monochrome mask: white where it had the colour, black elsewhere.
  void Mask(TColor transparentColor);
  // The mask for the transparent colour, valid until the next call; a monochrome bitmap is its own.
  HBITMAP GetMaskHandle() const;
  // A mask as Mask makes it, of the top-left part of this size only, for the caller to keep; the
  // bitmap stays as it is. Null for an empty part.
  UniqueBitmap MakeMask(TColor transparentColor, TSize part) const;

  // Loads an RT_BITMAP resource.
  void LoadFromResourceName(HINSTANCE module, const wchar_t* name);
  // Loads a bitmap file that lacks its file header, as the clipboard and resources hold it.
  void LoadFromPackedDib(std::span<const uint8_t> data);
  std::vector<uint8_t> SaveToPackedDib() const;

  // TGraphic. Assign takes null (empties), a bitmap, or any other graphic (draws it).
  void Assign(const TPersistent* source) override;
  bool IsEmpty() const override { return FWidth == 0 || FHeight == 0; }
  int GetWidth() const override { return FWidth; }
  int GetHeight() const override { return FHeight; }
  void Draw(TCanvas& canvas, const TRect& rect) const override;
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  // A 32-bit count and a bitmap file, whatever file format a descendant loads.
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) const override;

 private:
  friend class TBitmapCanvas;

  void* RowAddress(int row) const;
  void MakeDeviceIndependent() const;
  void Replace(std::shared_ptr<Surface> surface) const;
  void CopyBitmap(const TBitmap& source);
  void Render(const TGraphic& source);
  void LoadFile(std::span<const uint8_t> file);
  TBitmapCanvas* ExistingCanvas() const;

  int FWidth = 0;
  int FHeight = 0;
  TColor FTransparentColor = clDefault;
  // Reading the scan lines of a device-dependent bitmap changes its form, but not its picture.
  mutable TPixelFormat FFormat = pfDevice;
  mutable std::vector<RGBQUAD> FColorTable;
  mutable std::shared_ptr<Surface> FSurface;
  mutable std::shared_ptr<Surface> FMask;
  mutable Owned<TCanvas> FCanvas;
};

}  // namespace trovana
