#include "trovana/skin/manager/png/png_graphic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "tests/platform/graphics/samples.h"
#include "tests/support/mutator.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/platform/graphics/picture.h"
#include "trovana/platform/standard/display/image.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/pixels/pixel_view.h"

namespace trovana::skin {
namespace {

using namespace test;

class TPictureHolder : public TComponent {
  TROVANA_CLASS(TPictureHolder, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table) { table.Add("Picture", &Self::GetPicture); }
  TPicture& GetPicture() const { return *FPicture; }

 private:
  Owned<TPicture> FPicture = New<TPicture>();
};
TROVANA_DEFINE_CLASS(TPictureHolder)

// White, in upright bands of alpha 0, 128, 255 and 255.
Owned<TPNGGraphic> Bands() {
  auto png = New<TPNGGraphic>(80, 80, pf32bit);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) {
      png->GetScanLine<RGBQUAD>(y)[x] = {255, 255, 255, ClampByte(x / 20 * 128)};
    }
  }
  return png;
}

// The options picture: 80 x 80 in four by four blocks, each of its own colour and straight alpha.
constexpr int kSide = 80;
constexpr int kBlocks = 4;

RGBQUAD BlockPixel(int column, int row) {
  const int block = row * kBlocks + column;
  return {ClampByte(block * 16), ClampByte(255 - block * 13), ClampByte(block * block),
          ClampByte(block * 17)};
}

// A 32-bit bitmap file as a designer's form holds it: a 40-byte header, then the rows from the
// bottom up with the alpha in the fourth byte.
TBytes OptionsBitmapFile() {
  TBytes file = {'B', 'M'};
  const auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(value >> 8 * i));
  };
  constexpr uint32_t kHeaders = 14 + 40;
  constexpr uint32_t kPixelBytes = kSide * kSide * 4;
  put(kHeaders + kPixelBytes, 4), put(0, 4), put(kHeaders, 4);
  put(40, 4), put(kSide, 4), put(kSide, 4), put(1, 2), put(32, 2), put(BI_RGB, 4);
  put(kPixelBytes, 4);
  for (int unused = 0; unused < 4; ++unused) put(0, 4);  // Resolution and colour counts.
  for (int y = kSide - 1; y >= 0; --y) {
    for (int x = 0; x < kSide; ++x) {
      const RGBQUAD pixel = BlockPixel(x * kBlocks / kSide, y * kBlocks / kSide);
      file.insert(file.end(), {pixel.rgbBlue, pixel.rgbGreen, pixel.rgbRed, pixel.rgbReserved});
    }
  }
  return file;
}

// A picture's form data: the class name TPNGGraphic, then that file with its length.
TBytes OptionsPictureData() {
  const std::string_view className = "TPNGGraphic";
  TBytes data = {static_cast<uint8_t>(className.size())};
  data.insert(data.end(), className.begin(), className.end());
  const TBytes file = OptionsBitmapFile();
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(file.size() >> 8 * i));
  data.insert(data.end(), file.begin(), file.end());
  return data;
}

// The form text of an object whose picture has that data; `head` names it and may set more.
std::wstring FormWithPicture(const TBytes& data,
                             std::wstring_view head = L"object Holder: TPictureHolder\n") {
  std::wstring text = std::wstring(head) + L"  Picture.Data = {";
  for (size_t at = 0; at < data.size(); ++at) {
    if (at % 32 == 0) text += L"\n    ";
    text += L"0123456789ABCDEF"[data[at] >> 4];
    text += L"0123456789ABCDEF"[data[at] & 0xF];
  }
  return text + L"}\nend\n";
}

uint8_t Blended(uint8_t picture, uint8_t ground, uint8_t alpha) {
  return static_cast<uint8_t>(((picture - ground) * alpha + ground * 256) >> 8);
}

// How many pixels of `area` are not `picture` laid over its ground, and the first of them.
std::string Misblended(const TBitmap& drawn, const TRect& area, RGBQUAD picture, TColor ground) {
  const uint8_t alpha = picture.rgbReserved;
  const COLORREF below = ColorToRGB(ground);
  const TColor expected = RGBColor(Blended(picture.rgbRed, GetRValue(below), alpha),
                                   Blended(picture.rgbGreen, GetGValue(below), alpha),
                                   Blended(picture.rgbBlue, GetBValue(below), alpha));
  int count = 0;
  std::string first;
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      const TColor pixel = PixelOf(drawn, x, y);
      if (pixel == expected || count++ > 0) continue;
      first = std::to_string(x) + "," + std::to_string(y) + " is " +
              std::to_string(ColorToRGB(pixel)) + " for " + std::to_string(ColorToRGB(expected));
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels, from " + first;
}

TEST(PngGraphicTest, TheOptionsPictureFromAFormDrawsWithItsAlphaAtAnySize) {
  Startup startup;
  StartSkinManager(startup);
  EXPECT_EQ(TPicture::FindClassByExtension(L"png"), ClassOf<TPNGGraphic>());
  EXPECT_EQ(OptionsBitmapFile().size(), 25654u);
  const auto read = New<TPictureHolder>(nullptr);
  LoadComponentFromText(FormWithPicture(OptionsPictureData()), *read);
  const auto again = New<TPictureHolder>(nullptr);
  LoadComponentFromText(ComponentToText(*read), *again);
  for (const TPictureHolder* holder : {read.get(), again.get()}) {
    const auto* png = dynamic_cast<const TPNGGraphic*>(holder->GetPicture().GetGraphic());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->GetPixelFormat(), pf32bit);
    ASSERT_EQ(png->GetSize(), TSize(kSide, kSide));
    int changed = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const RGBQUAD stored = BlockPixel(x * kBlocks / kSide, y * kBlocks / kSide);
        changed += std::memcmp(&png->GetScanLine<RGBQUAD>(y)[x], &stored, sizeof stored) != 0;
      }
    }
    EXPECT_EQ(changed, 0);
  }

  // Over squares of two colours, one under each block, inside a margin that must stay as it is.
  const TColor grounds[] = {RGBColor(200, 40, 90), RGBColor(20, 160, 220)};
  const TPoint corner(7, 5);
  for (const TSize size : {TSize(80, 80), TSize(40, 40), TSize(160, 160), TSize(120, 60)}) {
    SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
    const TRect target = TRect::FromBounds(corner, size);
    const auto ground = New<TBitmap>(target.Right + corner.X, target.Bottom + corner.Y);
    HDC dc = ground->GetCanvas().GetBareHandle();
    FillSolidRect(dc, ground->GetBounds(), clLime);
    const auto blockRect = [&](int column, int row) {
      return TRect(target.Left + column * size.cx / kBlocks, target.Top + row * size.cy / kBlocks,
                   target.Left + (column + 1) * size.cx / kBlocks,
                   target.Top + (row + 1) * size.cy / kBlocks);
    };
    for (int row = 0; row < kBlocks; ++row) {
      for (int column = 0; column < kBlocks; ++column) {
        FillSolidRect(dc, blockRect(column, row), grounds[(row + column) % 2]);
      }
    }
    ground->GetCanvas().StretchDraw(target, read->GetPicture().GetGraphic());

    // Stretching blurs the blocks' edges, so only their insides are compared then.
    const int blur = size == TSize(kSide, kSide) ? 0 : 2;
    for (int row = 0; row < kBlocks; ++row) {
      for (int column = 0; column < kBlocks; ++column) {
        EXPECT_EQ(Misblended(*ground, blockRect(column, row).Inflated(-blur, -blur),
                             BlockPixel(column, row), grounds[(row + column) % 2]),
                  "")
            << column << " " << row;
      }
    }
    for (const TPoint outside : {corner - TPoint(1, 1), target.BottomRight(),
                                 TPoint(target.Right, corner.Y), TPoint(corner.X, target.Bottom)}) {
      EXPECT_EQ(PixelOf(*ground, outside.X, outside.Y), clLime);
    }
  }
}

using PngGraphicOnAFormTest = WindowTest;

// The road of a designer's picture: an image of a form, read with its form, painting itself.
TEST_F(PngGraphicOnAFormTest, AnImageShowsThePictureOverTheFormsColour) {
  Startup startup;
  StartSkinManager(startup);
  const TColor ground = RGBColor(200, 40, 90);
  Form().SetColor(ground);
  for (const auto& [left, stretch, size] :
       {std::tuple{20, false, TSize(kSide, kSide)}, std::tuple{120, true, TSize(160, 120)}}) {
    SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
    auto& image = Add<TImage>(TRect::FromBounds({left, 20}, size));
    LoadComponentFromText(
        FormWithPicture(OptionsPictureData(), stretch ? L"object Image: TImage\n  Stretch = True\n"
                                                      : L"object Image: TImage\n"),
        image);
    ASSERT_TRUE(Is<TPNGGraphic>(image.GetPicture().GetGraphic()));
    image.Repaint();
    const Pixels shown = Pixels::Of(image);
    const COLORREF below = ColorToRGB(ground);
    for (int row = 0; row < kBlocks; ++row) {
      for (int column = 0; column < kBlocks; ++column) {
        const RGBQUAD pixel = BlockPixel(column, row);
        const uint8_t alpha = pixel.rgbReserved;
        const TPoint middle((2 * column + 1) * size.cx / (2 * kBlocks),
                            (2 * row + 1) * size.cy / (2 * kBlocks));
        EXPECT_EQ(shown.At(middle), RGBColor(Blended(pixel.rgbRed, GetRValue(below), alpha),
                                             Blended(pixel.rgbGreen, GetGValue(below), alpha),
                                             Blended(pixel.rgbBlue, GetBValue(below), alpha)))
            << column << " " << row;
      }
    }
  }
}

TEST(PngGraphicTest, DamagedPicturesInAFormRaiseOrDraw) {
  Startup startup;
  StartSkinManager(startup);
  int drawn = 0;
  FeedDamagedCopies(OptionsPictureData(), 300, [&](const TBytes& data) {
    const auto holder = New<TPictureHolder>(nullptr);
    try {
      LoadComponentFromText(FormWithPicture(data), *holder);
    } catch (const EReadError&) {
      return;
    }
    const TGraphic* picture = holder->GetPicture().GetGraphic();
    if (!picture) return;
    for (const TSize size : {TSize(80, 80), TSize(40, 40), TSize(160, 120)}) {
      const auto ground = New<TBitmap>(size.cx, size.cy);
      ground->GetCanvas().StretchDraw(TRect::FromBounds({}, size), picture);
    }
    ++drawn;
  });
  EXPECT_GT(drawn, 0);
}

TEST(PngGraphicTest, BuildIconKeysOutTheTopLeftColorUnlessThereIsAlpha) {
  const auto png = New<TPNGGraphic>();
  png->Assign(MarkedBitmap(clRed, clBlue).get());
  const auto icon = New<TIcon>();
  icon->SetHandle(png->BuildIcon(false).release());
  EXPECT_EQ(PixelOf(*DrawnOn(clLime, *icon), 15, 15), clLime);
  EXPECT_EQ(PixelOf(*DrawnOn(clLime, *icon), 5, 5), clBlue);

  const auto bands = Bands();
  EXPECT_NE(bands->BuildIcon(false), nullptr);
  EXPECT_EQ(bands->GetScanLine<RGBQUAD>(0)[30].rgbReserved, 128);
  bands->BuildIcon(true);
  EXPECT_EQ(bands->GetScanLine<RGBQUAD>(0)[30].rgbReserved, 255);
}

}  // namespace
}  // namespace trovana::skin
