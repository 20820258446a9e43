#include "trovana/skin/manager/images/glyph_list.h"

#include <gtest/gtest.h>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/png/png_graphic.h"

namespace trovana::skin {
namespace {

int FigurePixels(TsAlphaImageList& list, int index) {
  const auto drawn = New<TBitmap>(48, 16, pf32bit);
  drawn->GetCanvas().GetBrush().SetColor(clLime);
  drawn->GetCanvas().FillRect({0, 0, 48, 16});
  list.Draw(drawn->GetCanvas(), 0, 0, index);
  EXPECT_EQ(drawn->GetCanvas().GetPixel(0, 0), clLime) << index;
  int count = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 48; ++x) count += drawn->GetCanvas().GetPixel(x, y) != clLime;
  }
  return count;
}

TEST(GlyphList, StartUpReadsTheFiveStripsAndShutDownFreesThem) {
  Startup startup;
  StartSkinManager(startup);
  ASSERT_NE(GlyphList(), nullptr);
  EXPECT_EQ(GlyphList()->GetCount(), 5);
  EXPECT_EQ(GlyphList()->GetWidth(), 48);
  EXPECT_EQ(GlyphList()->GetHeight(), 16);
  // Each strip keeps its transparent corners and its opaque figure.
  for (int index = 0; index < 5; ++index) EXPECT_GT(FigurePixels(*GlyphList(), index), 0);

  StopGlyphList();
  EXPECT_EQ(GlyphList(), nullptr);
  StartGlyphList();
  ASSERT_NE(GlyphList(), nullptr);
  EXPECT_EQ(GlyphList()->GetCount(), 5);
}

TEST(GlyphList, PngToIconHonoursTheAlpha) {
  TResourceStream stream(L"SF", RT_RCDATA);
  const auto picture = New<TPNGGraphic>();
  picture->LoadFromStream(stream);
  const UniqueIcon icon = PngToIcon(*picture);
  ASSERT_TRUE(icon);
  const auto drawn = New<TBitmap>(48, 16, pf32bit);
  drawn->GetCanvas().GetBrush().SetColor(clLime);
  drawn->GetCanvas().FillRect({0, 0, 48, 16});
  ::DrawIconEx(drawn->GetCanvas().GetHandle(), 0, 0, icon.get(), 48, 16, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(drawn->GetCanvas().GetPixel(0, 0), clLime);
  EXPECT_NE(drawn->GetCanvas().GetPixel(7, 7), clLime);
}

TEST(GlyphList, AMissingResourceStopsTheStartUp) {
  const wchar_t* const names[] = {L"SF", L"NO GLYPH", L"SR"};
  EXPECT_THROW(MakeGlyphList(names), EResNotFound);
}

}  // namespace
}  // namespace trovana::skin
