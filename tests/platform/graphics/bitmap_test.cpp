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
