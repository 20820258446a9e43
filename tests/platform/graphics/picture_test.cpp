#include "trovana/platform/graphics/picture.h"

#include <gtest/gtest.h>

#include "tests/platform/graphics/samples.h"
#include "tests/support/mutator.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/alpha.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/graphics/jpeg.h"
#include "trovana/platform/graphics/library.h"
#include "trovana/platform/graphics/metafile.h"

namespace trovana::test {
namespace {

class TOtherBitmap : public TBitmap {
  TROVANA_CLASS(TOtherBitmap, TBitmap)
};
TROVANA_DEFINE_CLASS(TOtherBitmap)

// Each of these shows a blue square on white, or on nothing.
Owned<TGraphic> SampleIcon() {
  const auto list = New<TImageList>(nullptr);
  list->AddMasked(MarkedBitmap(clRed, clBlue).get(), clRed);
  auto icon = New<TIcon>();
  list->GetIcon(0, *icon);
  return icon;
}

Owned<TGraphic> SampleMetafile() {
  const ScreenDC screen;
  const int side =
      ::MulDiv(1600, ::GetDeviceCaps(screen, HORZSIZE), ::GetDeviceCaps(screen, HORZRES));
  const RECT frame{0, 0, side, side};
  HDC recorder = ::CreateEnhMetaFileW(screen, nullptr, &frame, nullptr);
  const RECT square{4, 4, 12, 12};
  ::FillRect(recorder, &square, UniqueBrush(::CreateSolidBrush(ColorToRGB(clBlue))).get());
  auto metafile = New<TMetafile>();
  metafile->SetHandle(::CloseEnhMetaFile(recorder));
  return metafile;
}

Owned<TGraphic> SampleJpeg() {
  auto jpeg = New<TJPEGImage>();
  jpeg->Assign(MarkedBitmap(clWhite, clBlue).get());
  return jpeg;
}

std::vector<Owned<TGraphic>> Samples() {
  std::vector<Owned<TGraphic>> samples;
  samples.push_back(MarkedBitmap(clWhite, clBlue));
  samples.push_back(SampleIcon());
  samples.push_back(SampleMetafile());
  samples.push_back(SampleJpeg());
  return samples;
}

void ExpectSample(const TPicture& picture, TClass graphicClass) {
  ASSERT_FALSE(picture.IsEmpty());
  EXPECT_EQ(picture.GetGraphic()->ClassName(), graphicClass.Name());
  EXPECT_EQ(picture.GetGraphic()->GetSize(), TSize(16, 16));
  const auto drawn = DrawnOn(clWhite, *picture.GetGraphic());
  EXPECT_GT(RedOf(PixelOf(*drawn, 0, 0)), 220);
  EXPECT_LT(RedOf(PixelOf(*drawn, 8, 8)), 40);
  EXPECT_GT(BlueOf(PixelOf(*drawn, 8, 8)), 200);
}

class PictureTest : public testing::Test {
 protected:
  PictureTest() { StartGraphics(FStartup); }

  Startup FStartup;
  Owned<TPicture> FPicture = New<TPicture>();
};

TEST_F(PictureTest, EveryClassSurvivesFileFormDataAndClipboard) {
  for (const auto& sample : Samples()) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(sample->ClassName())));
    const std::wstring fileName = L"C:\\sample." + GraphicExtension(ClassOf(*sample));
    sample->SaveToFile(fileName);
    FPicture->LoadFromFile(fileName);
    ::DeleteFileW(fileName.c_str());
    ExpectSample(*FPicture, sample->ClassType());

    TMemoryStream data;
    FPicture->WriteData(data);
    data.SetPosition(0);
    const auto other = New<TPicture>();
    other->ReadData(data);
    ExpectSample(*other, sample->ClassType());
    EXPECT_TRUE(other->GetGraphic()->Equals(FPicture->GetGraphic()));

    Clipboard::SetGraphic(*sample);
    EXPECT_TRUE(Clipboard::HasFormat(Is<TMetafile>(sample.get()) ? CF_METAFILEPICT : CF_BITMAP));
    other->Assign(nullptr);
    Clipboard::GetPicture(*other);
    ExpectSample(*other, sample->ClassType());
  }
  Clipboard::Clear();
}

TEST_F(PictureTest, TheLaterClassAnswersForAnExtensionAndBothForTheirNames) {
  TPicture::RegisterFileFormat(L"bmp", L"Others", ClassOf<TOtherBitmap>());
  EXPECT_EQ(TPicture::FindClassByExtension(L"BMP"), ClassOf<TOtherBitmap>());
  EXPECT_EQ(TPicture::FindClassByName(L"TBitmap"), ClassOf<TBitmap>());
  TPicture::UnregisterGraphicClass(ClassOf<TOtherBitmap>());
  EXPECT_EQ(TPicture::FindClassByExtension(L"bmp"), ClassOf<TBitmap>());

  EXPECT_EQ(GraphicFilter(ClassOf<TIcon>()), L"Icons (*.ico)|*.ico");
  EXPECT_TRUE(GraphicFilter(ClassOf<TJPEGImage>()).starts_with(L"All (*.jpg;*.jpeg)|"));
}

TEST_F(PictureTest, ReportsChangesOfItsGraphicAndKeepsItWhenLoadingFails) {
  int changes = 0;
  FPicture->GetBitmap().SetSize(4, 4);
  FPicture->OnChange = [&](TObject*) { ++changes; };
  FPicture->GetBitmap().GetCanvas().SetPixel(0, 0, clRed);
  EXPECT_EQ(changes, 1);
  EXPECT_THROW(FPicture->LoadFromFile(L"picture.xyz"), EInvalidGraphic);
  EXPECT_THROW(FPicture->LoadFromFile(L"missing.bmp"), EFOpenError);
  EXPECT_EQ(FPicture->GetWidth(), 4);
  FPicture->Assign(FPicture.get());
  EXPECT_EQ(PixelOf(FPicture->GetBitmap(), 0, 0), clRed);
}

TEST_F(PictureTest, DamagedIconsMetafilesAndJpegsRaise) {
  for (const auto& sample : {SampleIcon(), SampleMetafile(), SampleJpeg()}) {
    FeedDamagedCopies(FileOf(*sample), 150, [&](const TBytes& file) {
      try {
        TViewStream stream(file);
        ClassOf(*sample).New()->LoadFromStream(stream);
      } catch (const EInvalidGraphic&) {
      }
    });
  }
}

TEST(ClipboardTest, TextReplacesAPicture) {
  Clipboard::SetGraphic(*MarkedBitmap(clRed, clBlue));
  EXPECT_FALSE(Clipboard::HasText());
  EXPECT_EQ(Clipboard::GetAsText(), L"");
  const auto bitmap = New<TBitmap>();
  Clipboard::GetBitmap(*bitmap);
  EXPECT_EQ(PixelOf(*bitmap, 5, 5), clBlue);

  Clipboard::SetAsText(L"gr\u00FC\u00DF\r\n\u4E16");
  EXPECT_EQ(Clipboard::GetAsText(), L"gr\u00FC\u00DF\r\n\u4E16");
  EXPECT_FALSE(Clipboard::HasFormat(Clipboard::PictureFormat()));
  EXPECT_THROW(Clipboard::GetBitmap(*bitmap), EInvalidGraphic);
}

TEST(AlphaTest, StraightAlphaSurvivesAPngFileAndBlends) {
  const auto bitmap = New<TBitmap>(16, 16, pf32bit);
  bitmap->GetScanLine<uint32_t>(1)[2] = 0x80FF0000;
  const auto decoded = New<TBitmap>();
  DecodeImage(EncodeImage(*bitmap, ImageFileFormat::kPng), ImageFileFormat::kPng, *decoded);
  const auto ground = MarkedBitmap(clBlue, clBlue);
  DrawWithAlpha(ground->GetCanvas().GetBareHandle(), ground->GetBounds(), *decoded);
  EXPECT_EQ(PixelOf(*ground, 2, 1), RGBColor(128, 0, 127));
  EXPECT_EQ(PixelOf(*ground, 0, 0), clBlue);
}

}  // namespace
}  // namespace trovana::test
