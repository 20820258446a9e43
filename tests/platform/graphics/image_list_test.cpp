#include "trovana/platform/graphics/image_list.h"

#include <gtest/gtest.h>

#include "tests/platform/graphics/samples.h"
#include "trovana/platform/core/streaming/component_streaming.h"

namespace trovana::test {
namespace {

Owned<TBitmap> ImageOn(TColor ground, TCustomImageList& list, int index, bool enabled = true) {
  Owned<TBitmap> result = MarkedBitmap(ground, ground);
  list.Draw(result->GetCanvas(), 0, 0, index, enabled);
  return result;
}

// A blue square, then a red one.
Owned<TImageList> TwoSquares() {
  const auto strip = MarkedBitmap(clFuchsia, clBlue);
  strip->SetWidth(32);
  strip->GetCanvas().Draw(16, 0, MarkedBitmap(clFuchsia, clRed).get());
  auto list = New<TImageList>(nullptr);
  EXPECT_EQ(list->AddMasked(strip.get(), clFuchsia), 0);
  EXPECT_EQ(PixelOf(*strip, 0, 0), clFuchsia);
  return list;
}

void ExpectTwoSquares(TCustomImageList& list) {
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(PixelOf(*ImageOn(clLime, list, 0), 5, 5), clBlue);
  EXPECT_EQ(PixelOf(*ImageOn(clLime, list, 1), 5, 5), clRed);
  EXPECT_EQ(PixelOf(*ImageOn(clLime, list, 1), 0, 0), clLime);
}

TEST(ImageListTest, DrawsMaskedImagesEnabledAndGreyed) {
  const auto list = TwoSquares();
  ExpectTwoSquares(*list);
  EXPECT_EQ(PixelOf(*ImageOn(clLime, *list, 2), 5, 5), clLime);

  const auto greyed = ImageOn(clWhite, *list, 1, false);
  const TColor square = PixelOf(*greyed, 5, 5);
  EXPECT_EQ(RedOf(square), BlueOf(square));
  EXPECT_LT(RedOf(square), 220);
  EXPECT_EQ(PixelOf(*greyed, 0, 0), clWhite);

  list->ReplaceMasked(0, MarkedBitmap(clYellow, clBlack).get(), clBlack);
  list->Delete(1);
  EXPECT_EQ(PixelOf(*ImageOn(clLime, *list, 0), 0, 0), clYellow);
  EXPECT_EQ(PixelOf(*ImageOn(clLime, *list, 0), 5, 5), clLime);
  EXPECT_THROW(list->Delete(1), EInvalidOperation);
}

TEST(ImageListTest, ImagesSurviveAssigningAndStreaming) {
  const auto copy = New<TImageList>(nullptr);
  copy->SetSize(8, 8);
  copy->Assign(TwoSquares().get());
  ExpectTwoSquares(*copy);

  const auto loaded = New<TImageList>(nullptr);
  LoadComponentFromText(ComponentToText(*copy), *loaded);
  ExpectTwoSquares(*loaded);
}

TEST(ImageListTest, LinksHearOfChangesAndMayGoAtAnyTime) {
  auto list = TwoSquares();
  int changes = 0;
  TChangeLink first;
  auto second = std::make_unique<TChangeLink>();
  first.OnChange = [&](TObject*) {
    ++changes;
    second.reset();
  };
  second->OnChange = [](TObject*) { ADD_FAILURE(); };
  list->RegisterChanges(&first);
  list->RegisterChanges(second.get());

  list->BeginUpdate();
  list->Delete(0);
  list->SetWidth(20);
  list->EndUpdate();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(list->GetCount(), 0);
  list.reset();
  EXPECT_EQ(first.GetSender(), nullptr);
}

}  // namespace
}  // namespace trovana::test
