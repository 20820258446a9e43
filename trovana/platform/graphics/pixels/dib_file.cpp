#include "trovana/platform/graphics/pixels/dib_file.h"

#include <algorithm>
#include <cstring>

#include "trovana/platform/core/io/stream.h"

namespace trovana {
namespace {

constexpr WORD kFileSignature = 0x4D42;  // "BM"

// Run-length data can describe any size in a few bytes, so the file's length sets no bound.
constexpr int64_t kMaxRunLengthPixels = 1 << 26;

// What follows a zero count in run-length data; higher values count literal pixels.
enum RunLengthEscape : uint8_t { kEndOfLine, kEndOfBitmap, kMove };

[[noreturn]] void RaiseInvalid() { throw EInvalidGraphic(L"Bitmap image is not valid"); }

class DibReader {
 public:
  explicit DibReader(TStream& stream) : FStream(stream) {}

  Surface::Ptr Read(bool hasFileHeader) {
    try {
      const DWORD bitsOffset = hasFileHeader ? ReadFileHeader() : 0;
      ReadHeader();
      CheckHeader();
      ReadColors();
      if (bitsOffset > FConsumed) Take(bitsOffset - FConsumed);
      return IsRunLength() ? ReadRuns() : ReadRows();
    } catch (const EReadError&) {
      RaiseInvalid();
    }
  }

 private:
  TBytes Take(size_t count) {
    FConsumed += count;
    return FStream.ReadBytes(count);
  }

  template <class Record>
  Record Take() {
    FConsumed += sizeof(Record);
    return FStream.ReadValue<Record>();
  }

  DWORD ReadFileHeader() {
    const auto header = Take<BITMAPFILEHEADER>();
    if (header.bfType != kFileSignature) RaiseInvalid();
    return header.bfOffBits;
  }

  void ReadHeader() {
    const auto size = Take<DWORD>();
    FIsCore = size == sizeof(BITMAPCOREHEADER);
    if (FIsCore) {
      FHeader.biWidth = Take<WORD>();
      FHeader.biHeight = Take<WORD>();
      FHeader.biPlanes = Take<WORD>();
      FHeader.biBitCount = Take<WORD>();
      return;
    }
    if (size < sizeof FHeader || size > sizeof(BITMAPV5HEADER)) RaiseInvalid();
    const TBytes fields = Take(sizeof FHeader - sizeof size);
    std::memcpy(reinterpret_cast<uint8_t*>(&FHeader) + sizeof size, fields.data(), fields.size());
    // The masks follow the shortest header, and are the next fields of the longer ones.
    const size_t masks = FHeader.biCompression == BI_BITFIELDS ? sizeof FMasks : 0;
    const TBytes rest = Take(std::max<size_t>(size - sizeof FHeader, masks));
    if (masks > 0) std::memcpy(FMasks, rest.data(), masks);
  }

  void CheckHeader() {
    if (FHeader.biWidth <= 0 || FHeader.biHeight == 0 || FHeader.biHeight == INT32_MIN) {
      RaiseInvalid();
    }
    FFormat = FormatOf(FHeader, FMasks);
    const int bits = FHeader.biBitCount;
    const DWORD compression = FHeader.biCompression;
    const bool known = (compression == BI_RGB && FFormat != pfCustom) ||
                       (compression == BI_BITFIELDS && (bits == 16 || bits == 32)) ||
                       (compression == BI_RLE8 && bits == 8) ||
                       (compression == BI_RLE4 && bits == 4);
    if (!known || FHeader.biClrUsed > kMaxColorTableSize) RaiseInvalid();
  }

  void ReadColors() {
    DWORD count = FHeader.biClrUsed;
    if (count == 0 && IsIndexed(FFormat)) count = 1u << FHeader.biBitCount;
    for (; count > 0; --count) {
      const auto color = Take<RGBTRIPLE>();
      if (!FIsCore) Take<uint8_t>();
      FColors.push_back({color.rgbtBlue, color.rgbtGreen, color.rgbtRed, 0});
    }
  }

  bool IsRunLength() const {
    return FHeader.biCompression == BI_RLE4 || FHeader.biCompression == BI_RLE8;
  }
  int Height() const { return std::abs(FHeader.biHeight); }
  // Where the file's row with this number belongs.
  int RowOf(int number) const { return FHeader.biHeight < 0 ? number : Height() - 1 - number; }

  Surface::Ptr ReadRows() {
    const int64_t stride = RowStride(FHeader.biWidth, FHeader.biBitCount);
    if (stride > INT32_MAX / Height()) RaiseInvalid();
    const TBytes bits = Take(static_cast<size_t>(stride * Height()));
    if (FFormat == pfCustom) return ConvertMaskedRows(bits);
    Surface::Ptr surface = Surface::CreateDib(FHeader.biWidth, Height(), FFormat, FColors);
    for (int row = 0; row < Height(); ++row) {
      std::copy_n(bits.data() + row * stride, stride, surface->GetRow(RowOf(row)));
    }
    return surface;
  }

  Surface::Ptr ConvertMaskedRows(const TBytes& bits) const {
    Surface::Ptr surface = Surface::CreateDib(FHeader.biWidth, Height(), pf24bit);
    DibInfo info(FHeader.biWidth, Height(), FHeader.biBitCount == 16 ? pf16bit : pf32bit);
    info.Header.biHeight = FHeader.biHeight;
    info.Header.biCompression = BI_BITFIELDS;
    std::ranges::copy(FMasks, info.Masks);
    if (!::SetDIBits(ScreenDC(), surface->GetHandle(), 0, Height(), bits.data(), info.Get(),
                     DIB_RGB_COLORS)) {
      RaiseInvalid();
    }
    return surface;
  }

  Surface::Ptr ReadRuns() {
    if (int64_t{FHeader.biWidth} * Height() > kMaxRunLengthPixels) RaiseInvalid();
    Surface::Ptr surface = Surface::CreateDib(FHeader.biWidth, Height(), FFormat, FColors);
    const int bits = FHeader.biBitCount;
    int64_t x = 0;
    int64_t row = 0;
    // A byte holds one pixel of 8 bits, or two of 4 bits that take turns.
    const auto put = [&](uint8_t byte, int position) {
      const unsigned index = bits == 8 ? byte : position % 2 == 0 ? byte >> 4 : byte & 0xF;
      if (x < FHeader.biWidth && row < Height()) {
        PutIndex(surface->GetRow(RowOf(static_cast<int>(row))), static_cast<int>(x), bits, index);
      }
      ++x;
    };
    for (;;) {
      const int count = Take<uint8_t>();
      const auto value = Take<uint8_t>();
      if (count > 0) {
        for (int i = 0; i < count; ++i) put(value, i);
      } else if (value == kEndOfBitmap) {
        return surface;
      } else if (value == kEndOfLine) {
        x = 0;
        ++row;
      } else if (value == kMove) {
        x += Take<uint8_t>();
        row += Take<uint8_t>();
      } else {
        const TBytes literal = Take((value * bits + 15) / 16 * sizeof(WORD));
        for (int i = 0; i < value; ++i) put(literal[i * bits / 8], i);
      }
    }
  }

  TStream& FStream;
  size_t FConsumed = 0;
  BITMAPINFOHEADER FHeader{};
  bool FIsCore = false;
  DWORD FMasks[3] = {};
  TPixelFormat FFormat = pfCustom;
  ColorTable FColors;
};

void Write(const Surface& surface, TStream& stream, bool withFileHeader) {
  // The fourth byte of the device's pixels means nothing, and must not come back as alpha.
  const bool isTrueColor = surface.GetFormat() == pfDevice || surface.GetFormat() == pfCustom;
  const Surface::Ptr dib = surface.ToDib(isTrueColor ? pf24bit : surface.GetFormat());
  DibInfo info(dib->GetWidth(), dib->GetHeight(), dib->GetFormat(), dib->GetColors());
  if (withFileHeader) {
    const auto bitsOffset = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + info.GetSize());
    stream.WriteValue<BITMAPFILEHEADER>(
        {kFileSignature, bitsOffset + info.Header.biSizeImage, 0, 0, bitsOffset});
  }
  stream.WriteBuffer(info.Get(), info.GetSize());
  stream.WriteBytes(dib->GetBits());
}

}  // namespace

Surface::Ptr ReadBitmapFile(TStream& stream) { return DibReader(stream).Read(true); }

Surface::Ptr ReadPackedDib(TStream& stream) { return DibReader(stream).Read(false); }

void WriteBitmapFile(const Surface& surface, TStream& stream) { Write(surface, stream, true); }

void WritePackedDib(const Surface& surface, TStream& stream) { Write(surface, stream, false); }

}  // namespace trovana
