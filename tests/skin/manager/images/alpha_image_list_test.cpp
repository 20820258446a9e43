#include "trovana/skin/manager/images/alpha_image_list.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <functional>

#include "tests/skin/manager/png/png_builder.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/icon.h"

namespace trovana::skin {
namespace {

using namespace test;

constexpr TColor kGreen = clLime;

// A list that can be asked to copy itself into another.
class TCopyingAlphaList : public TsAlphaImageList {
  TROVANA_CLASS(TCopyingAlphaList, TsAlphaImageList)

 public:
  using TsAlphaImageList::AssignTo;
};
TROVANA_DEFINE_CLASS(TCopyingAlphaList)

// 48 x 16, opaque blue on the left half and fully transparent on the right.
TBytes HalfBluePng() {
  PngPicture picture{.ColorType = kRgba, .Width = 48, .Height = 16};
  picture.Sample = [](int x, int, int channel) {
    const unsigned values[] = {0, 0, 255, x < 24 ? 255u : 0u};
    return values[channel] * 257u;
  };
  return PngFile(picture.Chunks());
}

// A 16 x 16 icon of 24-bit colour: red at the edges, blue inside; fully opaque by its mask.
TBytes RedFramedIcon() {
  const auto colors = New<TBitmap>(16, 16, pf24bit);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool inside = x > 3 && x < 12 && y > 3 && y < 12;
      colors->GetScanLine<RGBTRIPLE>(y)[x] = inside ? RGBTRIPLE{255, 0, 0} : RGBTRIPLE{0, 0, 255};
    }
  }
  const auto mask = New<TBitmap>(16, 16, pf1bit);
  mask->GetCanvas().GetBrush().SetColor(clBlack);
  mask->GetCanvas().FillRect({0, 0, 16, 16});
  ICONINFO info{.fIcon = TRUE, .hbmMask = mask->GetHandle(), .hbmColor = colors->GetHandle()};
  const auto icon = New<TIcon>();
  icon->SetHandle(::CreateIconIndirect(&info));
  TMemoryStream file;
  icon->SaveToStream(file);
  return TBytes(file.GetBytes().begin(), file.GetBytes().end());
}

void AddItem(TsAlphaImageList& list, TsImageFormat format, TPixelFormat pixels,
             const TBytes& file) {
  TsImgListItem& item = *list.GetItems()->Add();
  item.SetImageFormat(format);
  item.SetPixelFormat(pixels);
  item.GetImgData().Write(file.data(), file.size());
}

// The picture drawn over green, enabled or not.
Owned<TBitmap> Drawn(TsAlphaImageList& list, int index, bool enabled) {
  auto canvas = New<TBitmap>(list.GetWidth(), list.GetHeight(), pf32bit);
  canvas->GetCanvas().GetBrush().SetColor(kGreen);
  canvas->GetCanvas().FillRect({0, 0, list.GetWidth(), list.GetHeight()});
  list.Draw(canvas->GetCanvas(), 0, 0, index, enabled);
  return canvas;
}

TEST(AlphaImageList, PngItemsBecomePicturesAndTheFilesAreDropped) {
  const auto list = New<TsAlphaImageList>(nullptr);
  list->SetSize(48, 16);
  AddItem(*list, ifPNG, pf32bit, HalfBluePng());
  AddItem(*list, ifPNG, pf32bit, HalfBluePng());
  list->MakeImages();
  EXPECT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->GetItems()->GetCount(), 0);
  for (bool enabled : {true, false}) {
    const auto drawn = Drawn(*list, 1, enabled);
    EXPECT_EQ(drawn->GetCanvas().GetPixel(2, 8), clBlue) << enabled;
    EXPECT_EQ(drawn->GetCanvas().GetPixel(40, 8), kGreen) << enabled;
  }
}

TEST(AlphaImageList, IconsWithoutAlphaLoseTheirTopLeftColour) {
  for (TPixelFormat format : {pf24bit, pf32bit}) {
    const auto list = New<TsAlphaImageList>(nullptr);
    AddItem(*list, ifICO, format, RedFramedIcon());
    list->MakeImages();
    ASSERT_EQ(list->GetCount(), 1);
    const auto drawn = Drawn(*list, 0, true);
    EXPECT_EQ(drawn->GetCanvas().GetPixel(8, 8), clBlue);
    EXPECT_EQ(drawn->GetCanvas().GetPixel(1, 1), format == pf32bit ? clRed : kGreen);
  }
}

TEST(AlphaImageList, AFormKeepsTheFilesUntilTheListIsLoaded) {
  const auto designed = New<TsAlphaImageList>(nullptr);
  designed->SetSize(48, 16);
  AddItem(*designed, ifPNG, pf32bit, HalfBluePng());
  const std::wstring form = ComponentToText(*designed);
  EXPECT_NE(form.find(L"ImgData"), std::wstring::npos);

  const auto loaded = New<TsAlphaImageList>(nullptr);
  LoadComponentFromText(form, *loaded);
  EXPECT_EQ(loaded->GetCount(), 1);
  EXPECT_EQ(loaded->GetItems()->GetCount(), 0);
  EXPECT_EQ(Drawn(*loaded, 0, true)->GetCanvas().GetPixel(2, 8), clBlue);
  EXPECT_EQ(ComponentToText(*loaded).find(L"ImgData"), std::wstring::npos);
}

TEST(AlphaImageList, AnInvalidPngStopsMakeImages) {
  const auto list = New<TsAlphaImageList>(nullptr);
  AddItem(*list, ifPNG, pf32bit, {1, 2, 3, 4});
  EXPECT_ANY_THROW(list->MakeImages());
}

TEST(AlphaImageList, AssignCopiesSizeColoursAndPictures) {
  const auto source = New<TsAlphaImageList>(nullptr);
  source->SetSize(48, 16);
  AddItem(*source, ifPNG, pf32bit, HalfBluePng());
  source->MakeImages();
  const auto copy = New<TsAlphaImageList>(nullptr);
  copy->Assign(source.get());
  EXPECT_EQ(copy->GetWidth(), 48);
  EXPECT_EQ(copy->GetHeight(), 16);
  EXPECT_EQ(copy->GetBkColor(), clNone);
  ASSERT_EQ(copy->GetCount(), 1);
  EXPECT_EQ(Drawn(*copy, 0, true)->GetCanvas().GetPixel(40, 8), kGreen);
  copy->Assign(nullptr);
  EXPECT_FALSE(copy->HandleAllocated());
}

TEST(AlphaImageList, ACopyTakesTheBackgroundOfTheSourcesSystemList) {
  const COLORREF kSetDirectly = RGB(10, 20, 30);
  const struct {
    const char* state;
    std::function<void(TsAlphaImageList&)> prepare;
    TColor expected;
  } cases[] = {
      {"red", [](TsAlphaImageList& list) { list.SetBkColor(clRed); }, clRed},
      {"system colour", [](TsAlphaImageList& list) { list.SetBkColor(clBtnFace); },
       ResolveColor(clBtnFace)},
      {"set on the system's list",
       [&](TsAlphaImageList& list) { ::ImageList_SetBkColor(list.GetHandle(), kSetDirectly); },
       ToColor(kSetDirectly)},
      {"default",
       [](TsAlphaImageList& list) { ::ImageList_SetBkColor(list.GetHandle(), CLR_DEFAULT); },
       clDefault},
      {"none", [](TsAlphaImageList&) {}, clNone},
      {"drawn",
       [](TsAlphaImageList& list) {
         list.SetBkColor(clRed);
         Drawn(list, 0, true);
       },
       clNone},
  };
  for (const auto& [state, prepare, expected] : cases) {
    for (bool assignTo : {false, true}) {
      const auto source = New<TCopyingAlphaList>(nullptr);
      source->SetSize(48, 16);
      AddItem(*source, ifPNG, pf32bit, HalfBluePng());
      source->MakeImages();
      prepare(*source);
      const auto copy = New<TsAlphaImageList>(nullptr);
      if (assignTo) {
        source->AssignTo(copy.get());
      } else {
        copy->Assign(source.get());
      }
      EXPECT_EQ(copy->GetBkColor(), expected) << state << (assignTo ? " AssignTo" : " Assign");
      EXPECT_EQ(copy->GetCount(), 1) << state;
    }
  }
}

}  // namespace
}  // namespace trovana::skin
