#include <gtest/gtest.h>

#include "tests/skin/manager/skins/skin_files.h"
#include "tests/support/pixels.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/imaging.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

using namespace test;

constexpr TColor kGround = RGBColor(10, 20, 30);
constexpr TColor kStateColors[] = {RGBColor(200, 0, 0), RGBColor(0, 200, 0), RGBColor(0, 0, 200)};

// An image of the master bitmap, to be changed.
TsMaskData CopyOf(const TsMaskData& image) {
  return {.SectionName = image.SectionName,
          .PropertyName = image.PropertyName,
          .MR = image.MR,
          .ImageCount = image.ImageCount,
          .MaskType = image.MaskType,
          .BorderWidth = image.BorderWidth,
          .DrawMode = image.DrawMode,
          .ImgType = image.ImgType,
          .Manager = image.Manager,
          .WL = image.WL,
          .WT = image.WT,
          .WR = image.WR,
          .WB = image.WB};
}

TColor At(const TBitmap& bitmap, int x, int y) { return Pixels::Of(bitmap).At({x, y}); }

Owned<TBitmap> Ground(int width, int height, TColor color = kGround) {
  Owned<TBitmap> bitmap = CreateBitmap24(width, height);
  FillSolidRect(bitmap->GetCanvas().GetBareHandle(), bitmap->GetBounds(), color);
  return bitmap;
}

void Fill(TBitmap& bitmap, const TRect& rect, TColor color) {
  FillSolidRect(bitmap.GetCanvas().GetBareHandle(), rect, color);
}

// A master bitmap of 120 x 60: at (0, 0) three 10 x 10 states in red, green and blue with a black
// mask below, whose top-left pixel is white (shows the target) and next one the key colour; at
// (0, 40) a 2 x 2 key-colour staircase corner in a 6 x 6 image; at (60, 0) a 12 x 12 grey texture.
Owned<TBitmap> Master() {
  Owned<TBitmap> master = Ground(120, 60, clBlack);
  for (int state = 0; state < 3; ++state)
    Fill(*master, {state * 10, 0, state * 10 + 10, 10}, kStateColors[state]);
  Fill(*master, {0, 10, 30, 20}, clBlack);
  Fill(*master, {0, 10, 1, 11}, clWhite);
  Fill(*master, {1, 0, 2, 1}, clFuchsia);
  Fill(*master, {0, 40, 6, 46}, clSilver);
  Fill(*master, {0, 40, 2, 41}, clFuchsia);
  Fill(*master, {0, 41, 1, 42}, clFuchsia);
  Fill(*master, {60, 0, 72, 12}, clGray);
  return master;
}

constexpr std::string_view kOptions =
    "[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\n"
    "[BOX]\r\nCOLOR=255\r\nHOTCOLOR=65280\r\nBORDERSMASK=#(0,0,30,20)(3,1,3,5)\r\n"
    "GLYPH=@0000 0000 0030 0020 3 1\r\nSTAIRS=^0000 0040 0006 0046 0002 0002 0002 0002 1 0 0 0\r\n"
    "PLAIN=^0000 0000 0030 0010 0003 0003 0003 0003 3 0 0 0\r\n"

    "[CORNERS]\r\nCOLOR=0\r\nIMGTOPLEFT=@0060 0000 0066 0006 1 0\r\n"
    "IMGBTMRIGHT=@0000 0000 0030 0020 3 1\r\n"
    "[OWNCORNER]\r\nCOLOR=0\r\nIMGTOPRIGHT=!CORNER.BMP!1!1!0\r\n"
    "[TILED]\r\nCOLOR=0\r\nIMAGEPERCENT=100\r\nPATTERN=BIG.JPG\r\n"
    "[HALF]\r\nCOLOR=16777215\r\nTRANSPARENCY=50\r\n"
    "[CLEAR]\r\nTRANSPARENCY=100\r\n"
    "[SEEN]\r\nTRANSPARENCY=40\r\n"
    "[TEXTURED]\r\nCOLOR=16777215\r\nIMAGEPERCENT=30\r\nPATTERN=~0060 0000 0072 0012 00\r\n"
    "[MIXED]\r\nCOLOR=0\r\nIMAGEPERCENT=60\r\nGRADIENTPERCENT=40\r\n"
    "GRADIENTDATA=16777215;16777215;100;0;0\r\nPATTERN=~0060 0000 0072 0012 00\r\n"
    "[TEXT]\r\nCOLOR=16777215\r\nFONTCOLOR=0\r\nTCRIGHT=255\r\n";

class PaintingTest : public testing::Test {
 protected:
  void SetUp() override {
    StartSkinManager(FStartup);
    TMemoryStream master;
    Master()->SaveToStream(master);
    // A picture of its own: one 6 x 6 teal state over a black mask.
    const Owned<TBitmap> corner = Ground(6, 12, clBlack);
    Fill(*corner, {0, 0, 6, 6}, clTeal);
    TMemoryStream cornerFile;
    corner->SaveToStream(cornerFile);
    // A texture large enough to stay a picture of the pattern table.
    const Owned<TBitmap> texture = Ground(300, 300, clTeal);
    const std::vector<uint8_t> jpeg = EncodeImage(*texture, ImageFileFormat::kJpeg);
    FManager = New<TsSkinManager>(nullptr);
    TsStoredSkin* stored = FManager->GetInternalSkins().Add();
    stored->GetPackedData().WriteBytes(PackedSkin({{"Options.dat", std::string(kOptions)},
                                                   {"MASTER.BMP", AsText(master.GetBytes())},
                                                   {"CORNER.BMP", AsText(cornerFile.GetBytes())},
                                                   {"BIG.JPG", AsText(jpeg)}}));
    FManager->SetSkinName(L"");
    ASSERT_TRUE(FManager->GetSkinData().Active);
  }

  const TsMaskData& Image(std::wstring_view name) {
    return FManager->GetImages().at(FManager->FindImageByName(L"BOX", name));
  }
  int Section(std::wstring_view name) { return FManager->FindSection(name); }

  // One state of a picture of its own, without a mask, with the same border on every side.
  TsMaskData OwnPicture(Owned<TBitmap> picture, int16_t border, int16_t drawMode) {
    const TRect bounds = picture->GetBounds();
    return {.Bitmap = std::move(picture),
            .MR = bounds,
            .ImageCount = 1,
            .DrawMode = drawMode,
            .Manager = FManager.get(),
            .WL = border,
            .WT = border,
            .WR = border,
            .WB = border};
  }

  Startup FStartup;
  Owned<TsSkinManager> FManager;
};

TEST_F(PaintingTest, NineGridPiecesFollowStateMaskAndSize) {
  const auto first = Ground(40, 30);
  PaintNineGrid(*first, {0, 0, 40, 30}, {.PaintCenter = true}, 0, Image(L"BORDERSMASK"),
                EmptyParentCache);
  EXPECT_EQ(At(*first, 0, 0), RGBColor(10, 19, 29));  // White in the mask keeps the target.
  EXPECT_EQ(At(*first, 1, 0), kGround);               // A key-colour pixel without a cache is left.
  const auto bitmap = Ground(40, 30);
  PaintNineGrid(*bitmap, {0, 0, 40, 30}, {.PaintCenter = true}, 1, Image(L"BORDERSMASK"),
                EmptyParentCache);
  EXPECT_EQ(At(*bitmap, 2, 2), RGBColor(0, 200, 0));
  EXPECT_EQ(At(*bitmap, 20, 15), RGBColor(0, 200, 0));
  EXPECT_EQ(At(*bitmap, 39, 29), RGBColor(0, 200, 0));

  // Beyond the states, the last; without the centre, the middle is left alone.
  const auto last = Ground(40, 30);
  PaintNineGrid(*last, {0, 0, 40, 30}, {}, 7, Image(L"BORDERSMASK"), EmptyParentCache);
  EXPECT_EQ(At(*last, 2, 2), RGBColor(0, 0, 200));
  EXPECT_EQ(At(*last, 20, 15), kGround);

  // Borders shrink in a narrow rectangle, and the right one loses the odd pixel.
  const auto narrow = Ground(5, 5);
  PaintNineGrid(*narrow, {0, 0, 5, 5}, {}, 0, Image(L"PLAIN"), EmptyParentCache);
  EXPECT_EQ(Pixels::Of(*narrow).Count(kGround), 0);

  TsMaskData none = CopyOf(Image(L"BORDERSMASK"));
  none.ImageCount = 0;
  const auto untouched = Ground(20, 20);
  PaintNineGrid(*untouched, {0, 0, 20, 20}, {.PaintCenter = true, .UseCache = true}, 0, none,
                EmptyParentCache);
  none.ImageCount = 3;
  none.DrawMode = kDrawNothingNormal;
  PaintNineGrid(*untouched, {0, 0, 20, 20}, {.PaintCenter = true, .UseCache = true}, 0, none,
                EmptyParentCache);
  EXPECT_EQ(Pixels::Of(*untouched).Count(kGround), 400);
}

TEST_F(PaintingTest, AnImageWithoutAMiddleBandPaintsNoSides) {
  TsMaskData bands = CopyOf(Image(L"BORDERSMASK"));
  bands.WT = 5;
  bands.WB = 5;  // The 10 rows of a state are all border.
  bands.DrawMode = kDrawCentre;
  TsMaskData plain = CopyOf(bands);
  plain.MaskType = 0;
  plain.MR.Bottom = 10;
  for (const TsMaskData* image : {&bands, &plain}) {
    const auto bitmap = Ground(40, 30);
    PaintNineGrid(*bitmap, {0, 0, 40, 30}, {.PaintCenter = true}, 0, *image, EmptyParentCache);
    EXPECT_EQ(At(*bitmap, 2, 2), kStateColors[0]) << image->MaskType;
    EXPECT_EQ(At(*bitmap, 20, 2), kStateColors[0]) << image->MaskType;
    EXPECT_EQ(At(*bitmap, 20, 27), kStateColors[0]) << image->MaskType;
    EXPECT_EQ(At(*bitmap, 1, 12), kGround) << image->MaskType;
    EXPECT_EQ(At(*bitmap, 38, 20), kGround) << image->MaskType;
    EXPECT_EQ(At(*bitmap, 20, 15), kGround) << image->MaskType;
  }
}

TEST_F(PaintingTest, BordersThatDoNotFitShrinkAndStretchedSidesSpanTheirLength) {
  // Four 3 x 3 quadrants of one colour each, all border.
  const TsMaskData quadrants = OwnPicture(Ground(6, 6, clRed), 3, 0);
  Fill(*quadrants.Bitmap, {3, 0, 6, 3}, clBlue);
  Fill(*quadrants.Bitmap, {0, 3, 3, 6}, clLime);
  Fill(*quadrants.Bitmap, {3, 3, 6, 6}, clYellow);
  // Of an odd size, the right and bottom borders give up the odd pixel.
  for (const int size : {4, 5}) {
    const int split = size - size / 2;
    const auto bitmap = Ground(size, size);
    PaintNineGrid(*bitmap, {0, 0, size, size}, {}, 0, quadrants, EmptyParentCache);
    EXPECT_EQ(At(*bitmap, split - 1, split - 1), clRed) << size;
    EXPECT_EQ(At(*bitmap, split, split - 1), clBlue) << size;
    EXPECT_EQ(At(*bitmap, split - 1, split), clLime) << size;
    EXPECT_EQ(At(*bitmap, split, split), clYellow) << size;
  }

  // Grey borders round a middle whose upper row is red and lower row blue.
  const TsMaskData rows = OwnPicture(Ground(6, 6, clGray), 2, kDrawStretched | kDrawCentre);
  Fill(*rows.Bitmap, {0, 2, 6, 3}, clRed);
  Fill(*rows.Bitmap, {0, 3, 6, 4}, clBlue);
  const auto bitmap = Ground(20, 20);
  PaintNineGrid(*bitmap, {0, 0, 20, 20}, {.PaintCenter = true}, 0, rows, EmptyParentCache);
  // Half-tone stretching mixes the two rows where they meet; tiled, row 5 would be blue and row
  // 14 red.
  for (const int x : {0, 10, 19}) {
    EXPECT_EQ(At(*bitmap, x, 0), clGray) << x;
    EXPECT_GT(RedOf(At(*bitmap, x, 5)), BlueOf(At(*bitmap, x, 5))) << x;
    EXPECT_LT(RedOf(At(*bitmap, x, 14)), BlueOf(At(*bitmap, x, 14))) << x;
    EXPECT_EQ(At(*bitmap, x, 19), clGray) << x;
  }
}

TEST_F(PaintingTest, KeyPixelsShowTheParentNeverMagenta) {
  const auto parent = Ground(50, 50, clYellow);
  const auto bitmap = Ground(20, 20);
  PaintNineGrid(*bitmap, {0, 0, 20, 20}, {.PaintCenter = true, .UseCache = true}, 0,
                Image(L"BORDERSMASK"), MakeParentCache(parent.get(), 5, 5));
  EXPECT_EQ(At(*bitmap, 1, 0), clYellow);
  EXPECT_EQ(Pixels::Of(*bitmap).Count(clFuchsia), 0);

  const auto piece = Ground(10, 10);
  CopyMaskedPiece({0, 0, 10, 10}, {0, 0, 10, 10}, *piece, Image(L"BORDERSMASK"),
                  {.FillColor = clTeal});
  EXPECT_EQ(At(*piece, 1, 0), clTeal);
  EXPECT_EQ(At(*piece, 0, 0), RGBColor(10, 19, 29));
  EXPECT_EQ(At(*piece, 5, 5), RGBColor(200, 0, 0));
}

TEST_F(PaintingTest, AControlsBorderTakesTheOptionsGiven) {
  const Owned<TsCommonData> data = New<TsCommonData>(nullptr, false);
  data->SetSkinManager(FManager.get());
  data->SetSkinSection(L"BOX");
  ASSERT_GE(data->BorderIndex, 0);
  const auto parent = Ground(50, 50, clYellow);
  struct Case {
    TacNineGridOptions Options;
    TColor Centre;
    TColor KeyPixel;
  };
  // The centre takes the border's state image or keeps the section's colour; the corner's
  // key-colour pixel shows the parent or, through its black mask, the key colour itself.
  for (const Case& c : {Case{{.PaintCenter = true}, RGBColor(200, 0, 0), clFuchsia},
                        Case{{.UseCache = true}, clRed, clYellow}}) {
    const auto bitmap = Ground(40, 30);
    PaintControlSection(*data, MakeParentCache(parent.get(), 0, 0), c.Options, *bitmap, {},
                        {0, 0, 40, 30}, 0);
    EXPECT_EQ(At(*bitmap, 20, 15), c.Centre) << c.Options.PaintCenter;
    EXPECT_EQ(At(*bitmap, 1, 0), c.KeyPixel) << c.Options.UseCache;
  }
}

TEST_F(PaintingTest, GlyphsAreCutAtTheEdges) {
  const auto bitmap = Ground(20, 20);
  PaintStateGlyph(*bitmap, {-4, 3}, 2, EmptyParentCache, Image(L"GLYPH"), TacGlyphMode::kNormal);
  EXPECT_EQ(At(*bitmap, 0, 3), RGBColor(0, 0, 200));
  EXPECT_EQ(At(*bitmap, 5, 3), RGBColor(0, 0, 200));
  EXPECT_EQ(At(*bitmap, 6, 3), kGround);
  const auto faint = Ground(20, 20, clWhite);
  PaintStateGlyph(*faint, {0, 0}, 0, EmptyParentCache, Image(L"GLYPH"), TacGlyphMode::kFaint);
  EXPECT_EQ(At(*faint, 5, 5), RGBColor(221, 99, 99));  // The mask is taken as 100: fainter.
}

TEST_F(PaintingTest, SectionsMixColourTextureAndParent) {
  const auto bitmap = Ground(30, 30);
  PaintSection(Section(L"BOX"), L"BOX", EmptyParentCache, -1, -1, nullptr, *bitmap, {},
               {0, 0, 30, 30}, 0, true);
  EXPECT_EQ(At(*bitmap, 15, 15), RGBColor(200, 0, 0));
  // The corner images, each in the state's frame of its own size.
  const auto corners = Ground(30, 30);
  PaintSection(Section(L"CORNERS"), L"CORNERS", EmptyParentCache, -1, -1, nullptr, *corners, {},
               {0, 0, 30, 30}, 2, true);
  EXPECT_EQ(At(*corners, 5, 5), clGray);
  EXPECT_EQ(At(*corners, 6, 6), clWhite);  // The hot colour, by default white.
  EXPECT_EQ(At(*corners, 25, 25), RGBColor(0, 0, 200));
  EXPECT_EQ(At(*corners, 19, 19), clWhite);
  // A corner of a picture of its own is as wide as one of its states.
  const auto own = Ground(30, 30);
  PaintSection(Section(L"OWNCORNER"), L"OWNCORNER", EmptyParentCache, -1, -1, nullptr, *own, {},
               {0, 0, 30, 30}, 0, true);
  EXPECT_EQ(At(*own, 24, 0), clTeal);
  EXPECT_EQ(At(*own, 29, 5), clTeal);
  EXPECT_EQ(At(*own, 23, 0), clBlack);

  const struct {
    std::wstring_view Section;
    TacParentCache Cache;
    TColor Expected;
  } cases[] = {
      {L"HALF", {.FillColor = RGBColor(200, 100, 0)}, RGBColor(199, 100, 0)},
      {L"SEEN", {.FillColor = KeyColor}, KeyColor},
      {L"TEXTURED", EmptyParentCache, RGBColor(217, 217, 217)},  // 30 % of grey 128, 70 % white.
      {L"MIXED", EmptyParentCache, RGBColor(178, 178, 178)},     // 60 % grey, 40 % white.
  };
  for (const auto& [name, cache, expected] : cases) {
    const auto painted = Ground(30, 30);
    PaintSectionBackground(Section(name), name, cache, 0, {0, 0, 30, 30}, {}, *painted, nullptr, -1,
                           -1);
    EXPECT_EQ(At(*painted, 10, 10), expected) << std::wstring(name);
  }

  // A texture of the pattern table is tiled over all of the rectangle.
  ASSERT_EQ(FManager->GetPatterns().size(), 1u);
  const auto tiled = Ground(30, 30);
  PaintSectionBackground(Section(L"TILED"), L"TILED", EmptyParentCache, 0, {0, 0, 30, 30}, {},
                         *tiled, nullptr, -1, -1);
  for (const TPoint at : {TPoint(0, 0), TPoint(29, 29)}) {
    const TColor color = At(*tiled, at.X, at.Y);
    EXPECT_LT(RedOf(color), 8);
    EXPECT_NEAR(GreenOf(color), 128, 8);
    EXPECT_NEAR(BlueOf(color), 128, 8);
  }
  // Drawing beside the tiles afterwards is not cut away.
  const auto beside = Ground(30, 30);
  PaintSectionBackground(Section(L"TILED"), L"TILED", EmptyParentCache, 0, {0, 0, 30, 10}, {},
                         *beside, nullptr, -1, -1);
  FillSolidRect(beside->GetCanvas().GetBareHandle(), {0, 20, 30, 30}, clNavy);
  EXPECT_EQ(At(*beside, 15, 25), clNavy);

  // Invisible over itself: nothing. A custom colour: nothing else.
  const auto itself = Ground(10, 10);
  PaintSectionBackground(Section(L"CLEAR"), L"CLEAR", MakeParentCache(itself.get(), 0, 0), 0,
                         {0, 0, 10, 10}, {}, *itself, nullptr, -1, -1);
  EXPECT_EQ(Pixels::Of(*itself).Count(kGround), 100);
  PaintSectionBackground(Section(L"TEXTURED"), L"TEXTURED", EmptyParentCache, 1, {0, 0, 10, 10}, {},
                         *itself, nullptr, -1, -1, clNavy);
  EXPECT_EQ(Pixels::Of(*itself).Count(clNavy), 100);
}

TEST_F(PaintingTest, SkinImagesAndTheirModes) {
  const TsMaskData& texture =
      FManager->GetImages().at(FManager->FindImage(Section(L"TEXTURED"), L"TEXTURED", L"PATTERN"));
  const auto bitmap = Ground(40, 40);
  TRect rect(0, 0, 40, 40);
  DrawSkinImage(bitmap->GetCanvas(), rect, nullptr, 2, texture);
  EXPECT_EQ(rect, TRect(0, 12, 40, 40));
  EXPECT_EQ(At(*bitmap, 39, 11), clGray);
  EXPECT_EQ(At(*bitmap, 5, 12), kGround);
  const std::pair<int, TRect> modes[] = {
      {0, kAllCovered},     {1, kAllCovered},      {3, {12, 0, 40, 40}}, {4, {0, 12, 40, 40}},
      {5, {12, 0, 40, 40}}, {6, {0, 0, 40, 28}},   {7, {0, 0, 28, 40}},  {8, {28, 0, 40, 40}},
      {10, kAllCovered},    {11, {28, 0, 40, 40}},
  };
  for (const auto& [mode, left] : modes) {
    const auto painted = Ground(40, 40);
    TRect area(0, 0, 40, 40);
    DrawSkinImage(painted->GetCanvas(), area, nullptr, mode, texture);
    EXPECT_EQ(area, left) << mode;
    EXPECT_EQ(At(*painted, 0, mode == 6 ? 39 : 0), clGray) << mode;
  }
  const auto rows = Ground(40, 40);
  TRect area(0, 0, 40, 40);
  DrawSkinImage(rows->GetCanvas(), area, nullptr, 10, texture);
  EXPECT_EQ(At(*rows, 39, 35), clGray);
  EXPECT_EQ(At(*rows, 5, 37), kGround);  // Below the last whole row.

  TsMaskData empty = CopyOf(texture);
  empty.MR = {60, 0, 60, 12};
  for (int mode : {0, 2, 7, 10, 11}) {
    TRect area(0, 0, 40, 40);
    DrawSkinImage(bitmap->GetCanvas(), area, nullptr, mode, empty);
  }

  std::vector<TRect> corners;
  MaskCornerRects(corners, 100, Image(L"STAIRS"), false, 7);
  EXPECT_EQ(corners, (std::vector<TRect>{{0, 7, 2, 8}, {0, 8, 1, 9}}));
}

TEST_F(PaintingTest, TheVariantByIndexesSeesOnlyAReadyParent) {
  const auto straight = Ground(10, 10);
  PaintSectionBackgroundByIndexes(Section(L"HALF"), -1, -1, nullptr, *straight, {}, {0, 0, 10, 10},
                                  0, {.FillColor = RGBColor(200, 100, 0)});
  EXPECT_EQ(At(*straight, 5, 5), clWhite);
  const auto parent = Ground(20, 20, clBlack);
  const auto blended = Ground(10, 10);
  PaintSectionBackgroundByIndexes(Section(L"HALF"), -1, -1, nullptr, *blended, {2, 2},
                                  {0, 0, 10, 10}, 0, MakeParentCache(parent.get(), 0, 0));
  EXPECT_EQ(At(*blended, 5, 5), RGBColor(127, 127, 127));  // (0 * 127 + 255 * 128 + 127) >> 8
}

TEST_F(PaintingTest, MaskedTexturesTileWholePiecesAndShowTheParentBeyond) {
  const TsMaskData& texture = Image(L"BORDERSMASK");
  const auto whole = Ground(30, 30);
  TRect rect(0, 0, 25, 25);
  DrawMaskedSkinImage(*whole, rect, {.FillColor = clTeal}, 10, texture);
  EXPECT_EQ(rect, kAllCovered);
  EXPECT_EQ(At(*whole, 5, 5), RGBColor(200, 0, 0));
  EXPECT_EQ(At(*whole, 15, 15), RGBColor(200, 0, 0));
  EXPECT_EQ(At(*whole, 22, 5), clTeal);
  EXPECT_EQ(At(*whole, 5, 22), clTeal);
  EXPECT_EQ(At(*whole, 27, 27), kGround);

  const auto cut = Ground(30, 30);
  TRect all(0, 0, 25, 25);
  DrawMaskedSkinImage(*cut, all, EmptyParentCache, 0, texture);
  EXPECT_EQ(At(*cut, 22, 5), RGBColor(200, 0, 0));
  EXPECT_EQ(At(*cut, 5, 22), kGround);  // The strip below the last row is not drawn.
  TRect other(0, 0, 25, 25);
  DrawMaskedSkinImage(*cut, other, EmptyParentCache, 3, texture);
  EXPECT_EQ(other, TRect(0, 0, 25, 25));

  // States of no size draw nothing and leave the whole rectangle to the caller's colour.
  TsMaskData narrow = CopyOf(texture);
  narrow.MR = {0, 0, 2, 20};
  for (const int mode : {0, 10}) {
    TRect area(0, 0, 25, 25);
    DrawMaskedSkinImage(*cut, area, {.FillColor = clTeal}, mode, narrow);
    EXPECT_EQ(area, TRect(0, 0, 25, 25)) << mode;
  }
}

TEST_F(PaintingTest, BandsAndRingsOnDeviceContexts) {
  const auto bitmap = Ground(20, 20, clWhite);
  HDC dc = bitmap->GetCanvas().GetBareHandle();
  FillBorderBand(dc, {0, 0, 20, 20}, 1, 2, 3, 4, clBlue);
  ::GdiFlush();
  EXPECT_EQ(At(*bitmap, 10, 1), clBlue);
  EXPECT_EQ(At(*bitmap, 10, 2), clWhite);
  EXPECT_EQ(At(*bitmap, 0, 10), clBlue);
  EXPECT_EQ(At(*bitmap, 17, 10), clBlue);
  EXPECT_EQ(At(*bitmap, 16, 10), clWhite);
  EXPECT_EQ(At(*bitmap, 10, 16), clBlue);

  const auto source = Ground(40, 40, clRed);
  const auto ring = Ground(20, 20, clWhite);
  CopyBorderRing(ring->GetCanvas().GetBareHandle(), 2, 2, 16, 16,
                 source->GetCanvas().GetBareHandle(), 10, 10, 3);
  ::GdiFlush();
  EXPECT_EQ(At(*ring, 3, 10), clRed);
  EXPECT_EQ(At(*ring, 10, 10), clWhite);
  EXPECT_EQ(At(*ring, 16, 16), clRed);
  EXPECT_EQ(At(*ring, 1, 1), clWhite);

  // A window that knows nothing of the library does not answer.
  const Owned<TForm> form = New<TForm>(nullptr);
  TacBackgroundInfo info;
  EXPECT_FALSE(GetWindowBackground(info, form->GetHandle(), true));
  EXPECT_TRUE(info.PaintNow);
}

TEST_F(PaintingTest, ParentsAnswerOrGiveTheControlsColour) {
  const Owned<TPanel> panel = New<TPanel>(nullptr);
  panel->SetColor(clOlive);
  TacBackgroundInfo info;
  EXPECT_FALSE(GetParentBackground(info, *panel, false));
  EXPECT_EQ(info.Kind, TacBackgroundKind::kColor);
  EXPECT_EQ(info.Color, clOlive);
  TacParentCache cache = MakeParentCache(nullptr, 3, 4);
  BackgroundToParentCache(info, cache);
  EXPECT_FALSE(cache.Ready);
  EXPECT_EQ(cache.FillColor, clOlive);
  EXPECT_EQ(cache.X, 3);
}

TEST_F(PaintingTest, TextAndSmallShapes) {
  const auto bitmap = Ground(80, 30, clWhite);
  TCanvas& canvas = bitmap->GetCanvas();
  DrawSectionText(canvas, L"Hello", true, nullptr, false, Section(L"TEXT"), DT_SINGLELINE,
                  {2, 2, 78, 28});
  EXPECT_GT(Pixels::Of(*bitmap).Count(clRed), 0);
  EXPECT_GT(Pixels::Of(*bitmap).Count(clBlack), 0);
  const auto disabled = Ground(80, 30, clWhite);
  DrawSectionText(disabled->GetCanvas(), L"Hello", false, nullptr, false, Section(L"TEXT"),
                  DT_SINGLELINE, {2, 2, 78, 28});
  EXPECT_GT(Pixels::Of(*disabled).Count(RGBColor(153, 153, 153)), 0);
  EXPECT_EQ(Pixels::Of(*disabled).Count(clBlack), 0);

  EXPECT_EQ(EllipsizeText(canvas, L"Hello", 0), L"");
  EXPECT_EQ(EllipsizeText(canvas, L"Hello", 1000), L"Hello");
  const std::wstring cut = EllipsizeText(canvas, L"Hello world", canvas.TextWidth(L"Hel..."));
  EXPECT_EQ(cut, L"Hel...");

  TRect text;
  TPoint glyph;
  CalcGlyphTextLayout({0, 0, 100, 20}, {16, 16}, {40, 12}, 0, text, glyph, 4, -1,
                      TacGlyphAlignment::kLeft, TacGlyphLayout::kGlyphLeft);
  EXPECT_EQ(glyph, TPoint(2, 2));
  EXPECT_EQ(text, TRect(22, 4, 62, 16));
  CalcGlyphTextLayout({0, 0, 100, 20}, {16, 16}, {0, 0}, 0, text, glyph, 4, -1,
                      TacGlyphAlignment::kCentre, TacGlyphLayout::kGlyphLeft);
  EXPECT_EQ(glyph.X, 42);  // No spacing beside an empty text.

  TRect frame(0, 0, 10, 10);
  int width = 2;
  const auto framed = Ground(10, 10, clWhite);
  DrawFrame3D(framed->GetCanvas().GetBareHandle(), frame, clBlack, width, clRed);
  EXPECT_EQ(frame, TRect(2, 2, 8, 8));
  EXPECT_EQ(width, 0);
  EXPECT_EQ(At(*framed, 0, 5), clBlack);
  EXPECT_EQ(At(*framed, 1, 5), clBlack);
  EXPECT_EQ(At(*framed, 9, 5), clRed);
  EXPECT_EQ(At(*framed, 5, 5), clWhite);
}

}  // namespace
}  // namespace trovana::skin
