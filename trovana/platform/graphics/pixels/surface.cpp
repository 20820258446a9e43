#include "trovana/platform/graphics/pixels/surface.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "trovana/platform/graphics/pixels/palette.h"

namespace trovana {
namespace {

using ChannelMasks = std::array<DWORD, 3>;

struct FormatLayout {
  TPixelFormat Format;
  int Bits;
  ChannelMasks Masks;
};

constexpr ChannelMasks kMasks565 = {0xF800, 0x07E0, 0x001F};

// Of two formats with one depth, the first is the one that needs no masks.
constexpr FormatLayout kLayouts[] = {
    {pf1bit, 1, {}},
    {pf4bit, 4, {}},
    {pf8bit, 8, {}},
    {pf15bit, 16, {0x7C00, 0x03E0, 0x001F}},
    {pf16bit, 16, kMasks565},
    {pf24bit, 24, {}},
    {pf32bit, 32, {0xFF0000, 0x00FF00, 0x0000FF}},
};

// The system counts a bitmap's bytes in 32 bits.
constexpr int64_t kMaxSurfaceBytes = INT32_MAX;

void CheckSize(int width, int height, TPixelFormat format) {
  if (RowStride(width, BitsPerPixel(format)) > kMaxSurfaceBytes / height) RaiseOutOfResources();
}

std::span<const uint32_t> PixelsOf(const Surface& trueColor) {
  const std::span<const uint8_t> bits = trueColor.GetBits();
  return {reinterpret_cast<const uint32_t*>(bits.data()), bits.size() / sizeof(uint32_t)};
}

// Sets each pixel of an indexed surface from the pixel of a 32-bit one.
template <class IndexOf>
void MapPixels(const Surface& trueColor, const Surface& indexed, IndexOf indexOf) {
  const int bits = BitsPerPixel(indexed.GetFormat());
  for (int y = 0; y < indexed.GetHeight(); ++y) {
    const auto* source = reinterpret_cast<const uint32_t*>(trueColor.GetRow(y));
    uint8_t* target = indexed.GetRow(y);
    for (int x = 0; x < indexed.GetWidth(); ++x) PutIndex(target, x, bits, indexOf(source[x]));
  }
}

// The system takes the rows of a monochrome device bitmap padded to whole 16-bit words.
size_t MonochromeStride(int width) { return (static_cast<size_t>(width) + 15) / 16 * 2; }

// Pixels laid out as 0xAARRGGBB; a 24-bit one has no alpha.
uint32_t Pixel32At(const uint8_t* pixel) {
  uint32_t color;
  std::memcpy(&color, pixel, sizeof color);
  return color;
}

uint32_t Pixel24At(const uint8_t* pixel) {
  return pixel[0] | static_cast<uint32_t>(pixel[1]) << 8 | static_cast<uint32_t>(pixel[2]) << 16;
}

}  // namespace

int BitsPerPixel(TPixelFormat format) {
  const auto* layout = std::ranges::find(kLayouts, format, &FormatLayout::Format);
  return layout == std::end(kLayouts) ? BitsPerPixel(pf32bit) : layout->Bits;
}

bool IsIndexed(TPixelFormat format) {
  return format == pf1bit || format == pf4bit || format == pf8bit;
}

TPixelFormat FormatOf(const BITMAPINFOHEADER& header, std::span<const DWORD, 3> masks) {
  for (const FormatLayout& layout : kLayouts) {
    if (layout.Bits != header.biBitCount) continue;
    if (header.biCompression != BI_BITFIELDS || std::ranges::equal(layout.Masks, masks)) {
      return layout.Format;
    }
  }
  return pfCustom;
}

DibInfo::DibInfo(int width, int height, TPixelFormat format, std::span<const RGBQUAD> colors) {
  Header.biSize = sizeof Header;
  Header.biWidth = width;
  Header.biHeight = height;
  Header.biPlanes = 1;
  Header.biBitCount = static_cast<WORD>(BitsPerPixel(format));
  Header.biSizeImage = static_cast<DWORD>(RowStride(width, Header.biBitCount) * height);
  if (format == pf16bit) {
    Header.biCompression = BI_BITFIELDS;
    std::ranges::copy(kMasks565, Masks);
  } else if (IsIndexed(format)) {
    Header.biClrUsed = 1u << Header.biBitCount;
    std::copy_n(colors.begin(), std::min<size_t>(colors.size(), Header.biClrUsed), Colors);
  }
}

size_t DibInfo::GetSize() const {
  const size_t masks = Header.biCompression == BI_BITFIELDS ? sizeof Masks : 0;
  return sizeof Header + masks + Header.biClrUsed * sizeof(RGBQUAD);
}

Surface::Ptr Surface::CreateDib(int width, int height, TPixelFormat format,
                                std::span<const RGBQUAD> colors) {
  CheckSize(width, height, format);
  DibInfo info = colors.empty() ? DibInfo(width, height, format, DefaultColorTable(format))
                                : DibInfo(width, height, format, colors);
  void* bits = nullptr;
  auto surface = std::make_shared<Surface>(UniqueBitmap(
      GdiCheck(::CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0))));
  surface->FBits = static_cast<uint8_t*>(bits);
  surface->FStride = static_cast<ptrdiff_t>(RowStride(width, info.Header.biBitCount));
  return surface;
}

Surface::Ptr Surface::CreateDdb(int width, int height, bool monochrome) {
  CheckSize(width, height, monochrome ? pf1bit : pfDevice);
  UniqueBitmap handle(GdiCheck(monochrome ? ::CreateBitmap(width, height, 1, 1, nullptr)
                                          : ::CreateCompatibleBitmap(ScreenDC(), width, height)));
  ::PatBlt(MemoryDC(handle.get()), 0, 0, width, height, BLACKNESS);
  return std::make_shared<Surface>(std::move(handle));
}

Surface::Surface(UniqueBitmap handle) : FHandle(std::move(handle)) {
  DIBSECTION section{};
  const int size = ::GetObjectW(GetHandle(), sizeof section, &section);
  if (size == 0) throw EInvalidGraphicOperation(L"The handle is not a bitmap");
  FWidth = section.dsBm.bmWidth;
  FHeight = section.dsBm.bmHeight;
  FIsDib = size == sizeof section;
  if (FIsDib) {
    FFormat = FormatOf(section.dsBmih, section.dsBitfields);
  } else if (section.dsBm.bmBitsPixel == 1) {
    FFormat = pf1bit;
  }
  FColors = DefaultColorTable(FFormat);
  if (FIsDib && !FColors.empty()) {
    ::GetDIBColorTable(MemoryDC(GetHandle()), 0, static_cast<UINT>(FColors.size()), FColors.data());
  }
}

Surface::Ptr Surface::Clone() const { return FIsDib ? ToDib() : ToDdb(FFormat == pf1bit); }

Surface::Ptr Surface::Resized(int width, int height) const {
  Ptr result = FIsDib ? CreateDib(width, height, FFormat, FColors)
                      : CreateDdb(width, height, FFormat == pf1bit);
  ::BitBlt(MemoryDC(result->GetHandle()), 0, 0, std::min(width, FWidth), std::min(height, FHeight),
           MemoryDC(GetHandle()), 0, 0, SRCCOPY);
  return result;
}

Surface::Ptr Surface::ToDib() const {
  return ToDib(FFormat == pfDevice || FFormat == pfCustom ? pf32bit : FFormat);
}

Surface::Ptr Surface::ToDib(TPixelFormat format) const {
  if (IsIndexed(format) && format != FFormat) return ToIndexed(format);
  Ptr result = CreateDib(FWidth, FHeight, format, FColors);
  ::GdiFlush();
  if (format == FFormat && HasScanLines()) {
    std::ranges::copy(GetBits(), result->FBits);
  } else if (format == pf16bit) {
    // GetDIBits chooses the channel masks itself.
    const Ptr trueColor = ToDib(pf32bit);
    ::BitBlt(MemoryDC(result->GetHandle()), 0, 0, FWidth, FHeight, MemoryDC(trueColor->GetHandle()),
             0, 0, SRCCOPY);
  } else {
    DibInfo info(FWidth, FHeight, format, FColors);
    ::GetDIBits(ScreenDC(), GetHandle(), 0, FHeight, result->FBits, info.Get(), DIB_RGB_COLORS);
  }
  return result;
}

Surface::Ptr Surface::ToIndexed(TPixelFormat format) const {
  const Ptr trueColor = ToDib(pf32bit);
  Ptr result = CreateDib(FWidth, FHeight, format, ColorTableFor(PixelsOf(*trueColor), format));
  std::unordered_map<uint32_t, unsigned> indexes;
  MapPixels(*trueColor, *result, [&](uint32_t pixel) {
    const auto [entry, isNew] = indexes.try_emplace(pixel);
    if (isNew) entry->second = NearestIndex(result->FColors, pixel);
    return entry->second;
  });
  return result;
}

Surface::Ptr Surface::ToDdb(bool monochrome) const {
  const Ptr dib = ToDib(monochrome ? pf1bit : pf32bit);
  Ptr result = CreateDdb(FWidth, FHeight, monochrome);
  DibInfo info(FWidth, FHeight, dib->FFormat, dib->FColors);
  ::SetDIBits(ScreenDC(), result->GetHandle(), 0, FHeight, dib->FBits, info.Get(), DIB_RGB_COLORS);
  return result;
}

Surface::Ptr Surface::ToMask(uint32_t value, uint32_t compared, TSize part) const {
  const int width = std::clamp<int>(part.cx, 0, FWidth);
  const int height = std::clamp<int>(part.cy, 0, FHeight);
  // Pixels of 24 or 32 bits are read where they lie, others from a 32-bit copy. The mask is made
  // straight as the device bitmap that raster operations with masks take.
  const bool isReadable = HasScanLines() && (FFormat == pf24bit || FFormat == pf32bit);
  const Ptr copy = isReadable ? nullptr : ToDib(pf32bit);
  const Surface& source = copy ? *copy : *this;
  const bool isTrueColor = source.FFormat == pf32bit;
  ::GdiFlush();
  const size_t stride = MonochromeStride(width);
  std::vector<uint8_t> bits(stride * height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* pixel = source.GetRow(y);
    uint8_t* row = bits.data() + stride * y;
    for (int x = 0; x < width; ++x, pixel += isTrueColor ? 4 : 3) {
      const uint32_t color = isTrueColor ? Pixel32At(pixel) : Pixel24At(pixel);
      if ((color & compared) == value) PutIndex(row, x, 1, 1);
    }
  }
  return std::make_shared<Surface>(
      UniqueBitmap(GdiCheck(::CreateBitmap(width, height, 1, 1, bits.data()))));
}

}  // namespace trovana
