#include "trovana/platform/graphics/bitmap.h"

#include <gtest/gtest.h>

#include "tests/platform/graphics/samples.h"
#include "tests/support/mutator.h"

namespace trovana::test {
namespace {

constexpr TPixelFormat kColorFormats[] = {pfDevice, pf4bit,  pf8bit, pf15bit,
                                          pf16bit,  pf24bit, pf32bit};

TBytes BitmapFile(BITMAPINFOHEADER header, const TBytes& rest) {
  header.biSize = sizeof header;
  header.biPlanes = 1;
  TMemoryStream file;
  file.WriteValue<BITMAPFILEHEADER>({.bfType = 0x4D42});
  file.WriteValue<BITMAPINFOHEADER>(header);
  file.WriteBytes(rest);
  return {file.GetBytes().begin(), file.GetBytes().end()};
}

// Red and blue, then: two red, three literal pixels, end of line, move right by 4, one blue.
TBytes RunLengthFile() {
  return BitmapFile(
      {.biWidth = 5, .biHeight = 2, .biBitCount = 8, .biCompression = BI_RLE8, .biClrUsed = 2},
      {0, 0, 255, 0, 255, 0, 0, 0, 2, 0, 0, 3, 1, 0, 1, 0, 0, 0, 0, 2, 4, 0, 1, 1, 0, 1});
}

TEST(BitmapTest, PixelsSurviveEveryConversionResizeCopyAndFile) {
  for (TPixelFormat from : kColorFormats) {
    for (TPixelFormat to : kColorFormats) {
      SCOPED_TRACE(testing::Message() << Ord(from) << " to " << Ord(to));
      const auto bitmap = MarkedBitmap(clYellow, clBlue, from);
      bitmap->SetPixelFormat(to);
      bitmap->SetSize(21, 9);
      const auto copy = New<TBitmap>();
      copy->Assign(bitmap.get());
      EXPECT_EQ(copy->GetPixelFormat(), to);
      const auto loaded = Loaded<TBitmap>(FileOf(*copy));
      EXPECT_EQ(loaded->GetPixelFormat(), to == pfDevice ? pf24bit : to);
      EXPECT_EQ(loaded->GetSize(), TSize(21, 9));
      EXPECT_EQ(PixelOf(*loaded, 3, 3), clYellow);
      EXPECT_EQ(PixelOf(*loaded, 4, 8), clBlue);
      EXPECT_EQ(PixelOf(*loaded, 20, 0), clBlack);
    }
  }
}

TEST(BitmapTest, ScanLinesAndCanvasSeeTheSamePixels) {
  const auto bitmap = New<TBitmap>(3, 2, pf24bit);
  bitmap->GetCanvas().SetPixel(1, 0, RGBColor(1, 2, 3));
  EXPECT_EQ(bitmap->GetScanLine<RGBTRIPLE>(0)[1].rgbtRed, 1);
  bitmap->GetScanLine<RGBTRIPLE>(1)[2] = {255, 0, 0};
  EXPECT_EQ(PixelOf(*bitmap, 2, 1), clBlue);
  EXPECT_EQ(bitmap->GetScanLine(1) - bitmap->GetScanLine(0), bitmap->GetScanLineStep());
  EXPECT_THROW(bitmap->GetScanLine(2), EInvalidGraphicOperation);
  EXPECT_THROW(bitmap->GetScanLine(-1), EInvalidGraphicOperation);

  bitmap->SetPixelFormat(pf32bit);
  EXPECT_EQ(bitmap->GetScanLine<uint32_t>(0)[1], 0x00010203u);
  bitmap->GetScanLine<uint32_t>(0)[1] = 0x80010203;
  bitmap->SetWidth(5);
  EXPECT_EQ(Loaded<TBitmap>(FileOf(*bitmap))->GetScanLine<uint32_t>(0)[1], 0x80010203u);

  bitmap->SetSize(0, 0);
  EXPECT_EQ(bitmap->GetPixelFormat(), pf32bit);
  EXPECT_THROW(bitmap->GetScanLine(0), EInvalidGraphicOperation);
  bitmap->SetHandle(nullptr);
  EXPECT_EQ(bitmap->GetPixelFormat(), pfDevice);
}

TEST(BitmapTest, BytesSurviveATripThroughTheDevicesFormat) {
  const auto bitmap = New<TBitmap>(256, 1, pf32bit);
  bitmap->SetPixelFormat(pf8bit);
  std::iota(bitmap->GetScanLine(0), bitmap->GetScanLine(0) + 256, 0);
  bitmap->SetPixelFormat(pfDevice);
  bitmap->SetPixelFormat(pf8bit);
  for (int x = 0; x < 256; ++x) ASSERT_EQ(bitmap->GetScanLine(0)[x], x);
}

TEST(BitmapTest, TransparentColorIsLeftOutAndMakesTheMask) {
  for (TPixelFormat format : kColorFormats) {
    SCOPED_TRACE(Ord(format));
    const auto glyph = MarkedBitmap(clFuchsia, clBlue, format);
    EXPECT_EQ(PixelOf(*DrawnOn(clLime, *glyph), 0, 0), clFuchsia);
    glyph->SetTransparent(true);
    EXPECT_EQ(PixelOf(*DrawnOn(clLime, *glyph), 0, 0), clLime);
    EXPECT_EQ(PixelOf(*DrawnOn(clLime, *glyph), 5, 5), clBlue);
    glyph->SetTransparentColor(clBlue);
    EXPECT_EQ(PixelOf(*DrawnOn(clLime, *glyph), 5, 5), clLime);

    // The mask of a part, taken no larger than the picture, leaves the picture as it is.
    const auto corner = New<TBitmap>();
    corner->SetHandle(glyph->MakeMask(clFuchsia, {6, 40}).release());
    EXPECT_EQ(corner->GetSize(), TSize(6, 16));
    EXPECT_EQ(corner->GetScanLine(5)[0] & 0xFC, 0xF0);
    EXPECT_EQ(corner->GetScanLine(15)[0] & 0xFC, 0xFC);
    EXPECT_EQ(PixelOf(*glyph, 5, 5), clBlue);

    glyph->Mask(clFuchsia);
    EXPECT_TRUE(glyph->IsMonochrome());
    EXPECT_EQ(glyph->GetHandleType(), bmDDB);
    EXPECT_EQ(glyph->GetScanLine(5)[0], 0xF0);
  }
}

// A picture with the key in every third pixel along each row, shifted by one on the next row, so
// that a mask with a wrong row length or bit order shows a different pattern.
Owned<TBitmap> KeyedPattern(TSize size, TColor key, TColor other, TPixelFormat format) {
  auto bitmap = New<TBitmap>(size.cx, size.cy, pf24bit);
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      bitmap->GetCanvas().SetPixel(x, y, (x + y) % 3 == 0 ? key : other);
    }
  }
  bitmap->SetPixelFormat(format);
  return bitmap;
}

// The same picture in a device-independent bitmap of the system's own, whose rows run top down.
Owned<TBitmap> TopDown(const TBitmap& picture, int bitsPerPixel) {
  BITMAPINFO info{{.biSize = sizeof(BITMAPINFOHEADER),
                   .biWidth = picture.GetWidth(),
                   .biHeight = -picture.GetHeight(),
                   .biPlanes = 1,
                   .biBitCount = static_cast<WORD>(bitsPerPixel)}};
  void* bits = nullptr;
  HBITMAP handle = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ::BitBlt(MemoryDC(handle), 0, 0, picture.GetWidth(), picture.GetHeight(),
           picture.GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
  auto result = New<TBitmap>();
  result->SetHandle(handle);
  return result;
}

// Rows of "#" for white and "." for black.
std::string MaskText(HBITMAP mask) {
  BITMAP shape{};
  ::GetObjectW(mask, sizeof shape, &shape);
  const MemoryDC dc(mask);
  std::string text;
  for (int y = 0; y < shape.bmHeight; ++y) {
    for (int x = 0; x < shape.bmWidth; ++x) {
      text += ::GetPixel(dc, x, y) == RGB(255, 255, 255) ? '#' : '.';
    }
    text += '/';
  }
  return text;
}

std::string ExpectedMask(const TBitmap& picture, TColor key, TSize part) {
  std::string text;
  for (int y = 0; y < std::min(part.cy, picture.GetHeight()); ++y) {
    for (int x = 0; x < std::min(part.cx, picture.GetWidth()); ++x) {
      text += PixelOf(picture, x, y) == key ? '#' : '.';
    }
    text += '/';
  }
  return text;
}

bool IsMonochromeDeviceBitmap(HBITMAP bitmap) {
  DIBSECTION section{};
  return ::GetObjectW(bitmap, sizeof section, &section) == sizeof(BITMAP) &&
         section.dsBm.bmBitsPixel == 1;
}

TEST(BitmapTest, MasksAreWhiteWhereTheKeyIsInEveryLayout) {
  const struct {
    TPixelFormat format;
    int topDownBits;  // Of a bitmap made by the system with its rows top down; 0 for our own.
  } layouts[] = {{pf1bit, 0},  {pf4bit, 0},  {pf8bit, 0},   {pf15bit, 0},  {pf16bit, 0},
                 {pf24bit, 0}, {pf32bit, 0}, {pfDevice, 0}, {pf24bit, 24}, {pf32bit, 32}};
  // Rows of 33 pixels take 5 bytes, 6 in whole words and 8 in whole double words.
  for (const TSize size : {TSize(33, 3), TSize(1, 2)}) {
    for (const auto& [format, topDownBits] : layouts) {
      SCOPED_TRACE(testing::Message() << Ord(format) << " " << topDownBits << " " << size.cx);
      const TColor key = format == pf1bit ? clWhite : clFuchsia;
      const TColor other = format == pf1bit ? clBlack : clBlue;
      Owned<TBitmap> picture = KeyedPattern(size, key, other, format);
      if (topDownBits) picture = TopDown(*picture, topDownBits);
      if (format == pf32bit && !topDownBits) {
        // The fourth byte takes no part in the comparison.
        for (int y = 0; y < size.cy; ++y) picture->GetScanLine<uint32_t>(y)[0] |= 0x80000000;
      }
      const TBytes before = FileOf(*picture);

      for (const TSize part : {size, TSize(size.cx + 7, size.cy + 2), TSize(size.cx / 2 + 1, 1)}) {
        const UniqueBitmap mask = picture->MakeMask(key, part);
        EXPECT_TRUE(IsMonochromeDeviceBitmap(mask.get()));
        EXPECT_EQ(MaskText(mask.get()), ExpectedMask(*picture, key, part)) << part.cx;
      }
      EXPECT_EQ(FileOf(*picture), before);

      if (format != pf1bit) {
        picture->SetTransparentColor(key);
        EXPECT_TRUE(IsMonochromeDeviceBitmap(picture->GetMaskHandle()));
        EXPECT_EQ(MaskText(picture->GetMaskHandle()), ExpectedMask(*picture, key, size));
      }
      const std::string expected = ExpectedMask(*picture, key, size);
      picture->Mask(key);
      EXPECT_TRUE(IsMonochromeDeviceBitmap(picture->GetHandle()));
      EXPECT_EQ(MaskText(picture->GetHandle()), expected);
    }
  }
}

TEST(BitmapTest, AnEmptyPictureOrPartHasNoMask) {
  const auto empty = New<TBitmap>();
  EXPECT_EQ(empty->MakeMask(clFuchsia, {4, 4}), nullptr);
  EXPECT_EQ(empty->GetMaskHandle(), nullptr);
  empty->Mask(clFuchsia);
  EXPECT_TRUE(empty->IsEmpty());

  const auto picture = MarkedBitmap(clFuchsia, clBlue);
  for (const TSize part : {TSize(0, 4), TSize(4, 0), TSize(-3, 4), TSize(4, -3)}) {
    EXPECT_EQ(picture->MakeMask(clFuchsia, part), nullptr) << part.cx << "," << part.cy;
  }
}

TEST(BitmapTest, TheHandleCanBeSelectedElsewhereAndALockedCanvasKeepsItsContext) {
  const auto bitmap = MarkedBitmap(clRed, clBlue);
  EXPECT_EQ(PixelOf(*bitmap, 0, 0), clRed);
  EXPECT_EQ(::GetPixel(MemoryDC(bitmap->GetHandle()), 5, 5), ColorToRGB(clBlue));

  const CanvasLock lock(bitmap->GetCanvas());
  HDC dc = bitmap->GetCanvas().GetHandle();
  bitmap->SetSize(30, 30);
  FillSolidRect(dc, {29, 29, 30, 30}, clLime);
  EXPECT_EQ(PixelOf(*bitmap, 29, 29), clLime);
}

TEST(BitmapTest, LoadsRunLengthTopDownAndMaskedFiles) {
  const auto runs = Loaded<TBitmap>(RunLengthFile());
  const TColor bottom[] = {clRed, clRed, clBlue, clRed, clBlue};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(PixelOf(*runs, x, 1), bottom[x]) << x;
  EXPECT_EQ(PixelOf(*runs, 4, 0), clBlue);

  const auto topDown = Loaded<TBitmap>(
      BitmapFile({.biWidth = 1, .biHeight = -2, .biBitCount = 24}, {0, 0, 255, 0, 255, 0, 0, 0}));
  EXPECT_EQ(PixelOf(*topDown, 0, 0), clRed);

  const auto masked = Loaded<TBitmap>(
      BitmapFile({.biWidth = 1, .biHeight = 1, .biBitCount = 32, .biCompression = BI_BITFIELDS},
                 {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 1, 2, 3, 0}));
  EXPECT_EQ(PixelOf(*masked, 0, 0), RGBColor(1, 2, 3));
}

TEST(BitmapTest, DamagedFilesRaiseAndLeaveTheBitmapAlone) {
  for (const TBytes& valid : {FileOf(*MarkedBitmap(clRed, clBlue, pf4bit)),
                              FileOf(*MarkedBitmap(clRed, clBlue, pf16bit)), RunLengthFile()}) {
    FeedDamagedCopies(valid, 400, [](const TBytes& file) {
      const auto bitmap = New<TBitmap>(3, 3);
      try {
        TViewStream stream(file);
        bitmap->LoadFromStream(stream);
      } catch (const EInvalidGraphic&) {
        EXPECT_EQ(bitmap->GetSize(), TSize(3, 3));
      }
    });
  }
}

}  // namespace
}  // namespace trovana::test
