#include "trovana/skin/manager/png/png_graphic.h"

#include <gtest/gtest.h>

#include "tests/platform/graphics/samples.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/platform/graphics/picture.h"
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

TEST(PngGraphicTest, APictureFromAFormDrawsWithItsAlphaAtAnySize) {
  Startup startup;
  StartSkinManager(startup);
  EXPECT_EQ(TPicture::FindClassByExtension(L"png"), ClassOf<TPNGGraphic>());
  const auto written = New<TPictureHolder>(nullptr);
  written->GetPicture().SetGraphic(Bands().get());
  const auto holder = New<TPictureHolder>(nullptr);
  LoadComponentFromText(ComponentToText(*written), *holder);
  ASSERT_TRUE(Is<TPNGGraphic>(holder->GetPicture().GetGraphic()));

  for (int side : {80, 40, 200}) {
    SCOPED_TRACE(side);
    const auto ground = New<TBitmap>(side + 5, side + 5);
    ground->GetCanvas().StretchDraw({5, 5, side + 5, side + 5}, holder->GetPicture().GetGraphic());
    const auto band = [&](int number) {
      return PixelOf(*ground, 5 + side * (2 * number + 1) / 8, 20);
    };
    EXPECT_EQ(band(0), clBlack);
    EXPECT_EQ(band(1), RGBColor(127, 127, 127));
    EXPECT_EQ(band(3), RGBColor(254, 254, 254));
    EXPECT_EQ(PixelOf(*ground, side, 4), clBlack);
  }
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
