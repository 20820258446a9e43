#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "trovana/platform/graphics/bitmap.h"

namespace trovana {

using ColorTable = std::vector<RGBQUAD>;

inline constexpr int kMaxColorTableSize = 256;

// How the system is told the layout of a device-independent bitmap.
struct DibInfo {
  DibInfo(int width, int height, TPixelFormat format, std::span<const RGBQUAD> colors = {});

  BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(this); }
  // The bytes of the header and of the masks or colours that follow it.
  size_t GetSize() const;

  BITMAPINFOHEADER Header{};
  union {
    RGBQUAD Colors[kMaxColorTableSize] = {};
    DWORD Masks[3];
  };
};

int BitsPerPixel(TPixelFormat format);
bool IsIndexed(TPixelFormat format);

// The bytes of a row, padded to whole 32-bit words.
constexpr int64_t RowStride(int64_t width, int bitsPerPixel) {
  return (width * bitsPerPixel + 31) / 32 * 4;
}

// The format that has this depth and these channel masks; pfCustom when there is none.
TPixelFormat FormatOf(const BITMAPINFOHEADER& header, std::span<const DWORD, 3> masks);

// Writes a pixel of at most 8 bits into a row that was zero there.
inline void PutIndex(uint8_t* row, int x, int bitsPerPixel, unsigned index) {
  const int bit = x * bitsPerPixel;
  row[bit / 8] |= static_cast<uint8_t>(index << (8 - bitsPerPixel - bit % 8));
}

// The system bitmap behind a TBitmap; never empty. Each conversion makes a new surface.
class Surface {
 public:
  using Ptr = std::shared_ptr<Surface>;

  // Black, with scan lines. An indexed format without colours gets the default table.
  static Ptr CreateDib(int width, int height, TPixelFormat format,
                       std::span<const RGBQUAD> colors = {});
  // Black, in the device's format or monochrome.
  static Ptr CreateDdb(int width, int height, bool monochrome);

  // Raises EInvalidGraphicOperation when the handle is no bitmap.
  explicit Surface(UniqueBitmap handle);

  HBITMAP GetHandle() const { return FHandle.get(); }
  UniqueBitmap ReleaseHandle() { return std::move(FHandle); }
  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  TPixelFormat GetFormat() const { return FFormat; }
  const ColorTable& GetColors() const { return FColors; }
  bool IsDib() const { return FIsDib; }

  // Only the surfaces made by CreateDib have scan lines: the system does not tell which way up
  // another's rows lie.
  bool HasScanLines() const { return FBits != nullptr; }
  ptrdiff_t GetStride() const { return FStride; }
  uint8_t* GetRow(int y) const { return FBits + (FHeight - 1 - y) * FStride; }
  // All rows, the bottom one first.
  std::span<uint8_t> GetBits() const { return {FBits, static_cast<size_t>(FStride) * FHeight}; }

  Ptr Clone() const;
  // The handle must not be selected into a device context.
  Ptr Resized(int width, int height) const;
  // With scan lines, in the format nearest to its own.
  Ptr ToDib() const;
  Ptr ToDib(TPixelFormat format) const;
  Ptr ToDdb(bool monochrome) const;
  // Monochrome, of the top-left part of this size (at most the whole): white for the pixels whose
  // bits under `compared` are those of `value`, both being laid out as 0xAARRGGBB.
  Ptr ToMask(uint32_t value, uint32_t compared, TSize part) const;

 private:
  Ptr ToIndexed(TPixelFormat format) const;

  UniqueBitmap FHandle;
  int FWidth = 0;
  int FHeight = 0;
  TPixelFormat FFormat = pfDevice;
  bool FIsDib = false;
  ColorTable FColors;
  uint8_t* FBits = nullptr;
  ptrdiff_t FStride = 0;
};

}  // namespace trovana
