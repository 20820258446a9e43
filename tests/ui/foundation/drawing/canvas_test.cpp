#include <gtest/gtest.h>

#include "tests/support/pixels.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/picture.h"
#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"
#include "trovana/ui/foundation/drawing/image_list.h"
#include "trovana/ui/foundation/drawing/png_image.h"

namespace trovana::ui {
namespace {

using test::Pixels;

constexpr std::pair<char, TColor> kLetters[] = {
    {'.', clWhite}, {'r', clRed}, {'g', clLime}, {'b', clBlue}, {'k', clBlack}};

// A picture as text, with a space between its rows.
std::string Sketch(const TBitmap& bitmap) {
  const Pixels pixels = Pixels::Of(bitmap);
  std::string text;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    if (y > 0) text += ' ';
    for (int x = 0; x < bitmap.GetWidth(); ++x) {
      const auto* letter =
          std::ranges::find(kLetters, pixels.At({x, y}), &std::pair<char, TColor>::second);
      text += letter == std::end(kLetters) ? '?' : letter->first;
    }
  }
  return text;
}

Owned<TcxBitmap> FromSketch(std::string_view text, TPixelFormat format = pf24bit) {
  const int width = static_cast<int>(std::min(text.find(' '), text.size()));
  const int length = static_cast<int>(text.size());
  auto bitmap = New<TcxBitmap>(width, (length + 1) / (width + 1), format);
  for (int i = 0; i < length; ++i) {
    for (const auto& [letter, color] : kLetters) {
      if (letter == text[i])
        bitmap->GetcxCanvas().SetPixel(i % (width + 1), i / (width + 1), color);
    }
  }
  return bitmap;
}

class CxCanvasTest : public testing::Test {
 protected:
  Owned<TcxBitmap> FBitmap = FromSketch(".... .... .... ....");
  TcxCanvas& FCanvas = FBitmap->GetcxCanvas();
  const TRect FAll = FBitmap->GetClientRect();
};

TEST_F(CxCanvasTest, FramesTheChosenSidesAndExcludesThem) {
  FCanvas.FrameRect(FAll, clRed, 2, {bLeft, bBottom}, true);
  FCanvas.FillRectByColor(FAll, clBlue);
  FCanvas.FillRectByColor(FAll, clNone);
  EXPECT_EQ(Sketch(*FBitmap), "rrbb rrbb rrrr rrrr");
}

TEST_F(CxCanvasTest, AComplexFrameGivesTheSharedCornersToTheSecondColour) {
  FCanvas.DrawComplexFrame(FAll, clRed, clBlue);
  EXPECT_EQ(Sketch(*FBitmap), "rrrb r..b r..b bbbb");
}

TEST_F(CxCanvasTest, TilesFromTheCornerOfTheRectangle) {
  FCanvas.FillRect({1, 1, 4, 4}, FromSketch("rg bk").get());
  EXPECT_EQ(Sketch(*FBitmap), ".... .rgr .bkb .rgr");
}

TEST_F(CxCanvasTest, ClipRegionsFollowTheOriginAndNest) {
  FCanvas.SetWindowOrg({10, 10});
  const TRect all = FAll.Moved(10, 10);
  {
    const ScopedClipRegion outer(FCanvas, {10, 10, 13, 12});
    EXPECT_EQ(FCanvas.GetClipRegion().GetBounds(), TRect(10, 10, 13, 12));
    EXPECT_EQ(FCanvas.GetClipRegion(false).GetBounds(), TRect(0, 0, 3, 2));
    FCanvas.FillRectByColor(all, clRed);
    const ScopedClipRegion inner(FCanvas);
    FCanvas.SetClipRegion(TcxRegion::CreateFromRect({10, 10, 11, 14}), roSubtract);
    FCanvas.SetClipRegion(TcxRegion::CreateFromRect({13, 13, 14, 14}), roAdd);
    FCanvas.FillRectByColor(all, clBlue);
  }
  FCanvas.FillRectByColor({10, 13, 11, 14}, clLime);
  FCanvas.SetWindowOrg({});
  EXPECT_EQ(Sketch(*FBitmap), "rbb. rbb. .... g..b");
}

TEST_F(CxCanvasTest, RestoresItsToolsWithItsState) {
  FCanvas.SetBrushColor(clRed);
  {
    const ScopedState saved(FCanvas);
    FCanvas.IntersectClipRect({0, 0, 1, 1});
    FCanvas.FillRectByColor(FAll, clBlue);
  }
  FCanvas.FillRect({0, 3, 4, 4});
  EXPECT_EQ(Sketch(*FBitmap), "b... .... .... rrrr");
}

TEST_F(CxCanvasTest, AGlyphLeavesItsTransparentColourOut) {
  const auto glyph = FromSketch("rk gb");
  FCanvas.DrawGlyph(0, 0, *glyph);
  FCanvas.DrawGlyph(2, 0, *glyph, true, clBlue);
  FCanvas.DrawGlyph(0, 2, *glyph, false);
  cxDrawImage(FCanvas.GetHandle(), {2, 2, 4, 4}, {2, 2, 3, 4}, glyph.get(), nullptr, 0, true,
              clNone);
  EXPECT_EQ(Sketch(*FBitmap), "rkrk .bbb ??r. .?g.");
}

TEST_F(CxCanvasTest, AnImageKeepsItsMaskOnTheWayThroughLists) {
  const auto list = New<TcxImageList>(nullptr);
  list->SetSize(2, 2);
  const auto image = New<TBitmap>(), mask = New<TBitmap>();
  cxDrawGlyphWithEffect(*FromSketch("rk gb"), *image, *mask);
  const int blank = list->AddImage(nullptr, nullptr);
  ASSERT_TRUE(
      TcxImageList::GetImageInfo(*list, list->AddImage(image.get(), mask.get()), *image, *mask));
  EXPECT_EQ(Sketch(*mask), "kk .k");
  list->Draw(FCanvas.GetCanvas(), 2, 2, blank);
  list->ReplaceImage(blank, image.get(), mask.get());
  list->Draw(FCanvas.GetCanvas(), 0, 0, blank);
  EXPECT_EQ(Sketch(*FBitmap), "rk.. .b.. .... ....");
  EXPECT_FALSE(TcxImageList::GetImageInfo(*list, 2, *image, *mask));
}

TEST(CxCanvasText, AlignsWrappedTextVerticallyWhereItMeasuresIt) {
  const auto bitmap = New<TcxBitmap>(100, 100);
  TcxCanvas& canvas = bitmap->GetcxCanvas();
  const TRect all = bitmap->GetClientRect();
  const TcxDrawTextFlags flags{cxAlignRight, cxAlignBottom, cxWordBreak};
  canvas.FillRectByColor(all, clWhite);
  canvas.DrawText(L"one\ntwo", all, flags);
  const TRect extent = canvas.TextExtent(L"one\ntwo", all, flags);
  EXPECT_EQ(extent.BottomRight(), all.BottomRight());
  EXPECT_EQ(extent.Height(), 2 * canvas.TextHeight(L"one"));
  const Pixels pixels = Pixels::Of(*bitmap);
  const int inked = 100 * 100 - pixels.Count(clWhite);
  EXPECT_GT(inked, 0);
  EXPECT_EQ(inked, extent.Width() * extent.Height() - pixels.Count(clWhite, extent));
}

TEST(CxBitmap, TurnsAndFlips) {
  const struct {
    TcxRotationAngle angle;
    bool flip;
    const char* result;
  } cases[] = {{ra0, true, "k.. rgb"},        {raPlus90, false, "b. g. rk"},
               {raPlus90, true, "rk g. b."},  {raMinus90, false, "kr .g .b"},
               {raMinus90, true, ".b .g kr"}, {ra180, false, "..k bgr"},
               {ra180, true, "bgr ..k"}};
  for (TPixelFormat format : {pf24bit, pf32bit, pfDevice}) {
    for (const auto& [angle, flip, result] : cases) {
      const auto bitmap = FromSketch("rgb k..", format);
      bitmap->Rotate(angle, flip);
      EXPECT_EQ(Sketch(*bitmap), result);
    }
  }
}

TEST(CxImageList, AssigningMovesTheChangeLink) {
  const auto first = New<TcxImageList>(nullptr), second = New<TcxImageList>(nullptr);
  TCustomImageList* field = nullptr;
  TChangeLink link;
  int changes = 0;
  link.OnChange = [&](TObject*) { ++changes; };
  for (TcxImageList* list : {first.get(), first.get(), second.get()}) {
    cxAssignImageList(list, field, link, nullptr);
  }
  first->AddImage(nullptr, nullptr);
  EXPECT_EQ(changes, 2);
  second->AddImage(nullptr, nullptr);
  EXPECT_EQ(changes, 3);
}

TEST(CxColors, RoundAsDocumented) {
  EXPECT_EQ(dxMixColors(RGBColor(255, 1, 100), RGBColor(255, 1, 0), 50), RGBColor(255, 2, 50));
  EXPECT_EQ(dxLightenColor(RGBColor(0, 155, 255), 30), RGBColor(178, 225, 255));
  EXPECT_EQ(dxScaleColor(RGBColor(99, 200, 1), 150), RGBColor(148, 255, 1));
}

TEST(PngImage, AnswersForItsExtensionAndKeepsPixels) {
  ASSERT_EQ(TPicture::FindClassByExtension(L"PNG"), ClassOf<TdxPNGImage>());
  const auto saved = New<TdxPNGImage>(), loaded = New<TdxPNGImage>();
  saved->Assign(FromSketch("rg bk").get());
  TMemoryStream stream;
  saved->SaveToStream(stream);
  stream.SetPosition(0);
  loaded->LoadFromStream(stream);
  EXPECT_EQ(Sketch(loaded->GetBitmap()), "rg bk");
}

}  // namespace
}  // namespace trovana::ui
