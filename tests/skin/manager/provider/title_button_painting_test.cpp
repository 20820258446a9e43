#include "trovana/skin/manager/provider/title_button_painting.h"

#include <gtest/gtest.h>

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/manager/painting/image_painting.h"

namespace trovana::skin {
namespace {

TColor ColumnColor(int x) { return RGBColor(x * 3 % 256, 40, 200 - x); }

TColor PixelAt(const TBitmap& bitmap, int x, int y) {
  const uint8_t* pixel = bitmap.GetScanLine(y) + x * 3;
  return RGBColor(pixel[2], pixel[1], pixel[0]);
}

// A button painted again over a title bar whose every column has its own colour gets back exactly
// the columns that lay under it, whatever was drawn there meanwhile.
TEST(TitleButtonPaintingTest, AButtonIsPaintedOverWhatLayUnderIt) {
  auto frame = New<TBitmap>(60, 20, pf24bit);
  for (int x = 0; x < frame->GetWidth(); ++x) {
    FillSolidRect(frame->GetCanvas().GetBareHandle(), {x, 0, x + 1, 20}, ColumnColor(x));
  }
  auto saved = New<TBitmap>();
  SaveTitleButtonsBackground(*saved, *frame, {30, 20}, 20);
  const TRect button(40, 3, 52, 15);
  FillSolidRect(frame->GetCanvas().GetBareHandle(), {28, 0, 60, 20}, clBlack);

  RepaintTitleButton(*frame, *saved, button, nullptr, 0, TacGlyphMode::kNormal);
  for (int x = button.Left; x < button.Right; ++x) {
    EXPECT_EQ(PixelAt(*frame, x, button.Top), ColumnColor(x)) << x;
    EXPECT_EQ(PixelAt(*frame, x, button.Bottom - 1), ColumnColor(x)) << x;
  }
  EXPECT_EQ(PixelAt(*frame, button.Left - 1, button.Top), clBlack);
  EXPECT_EQ(PixelAt(*frame, button.Left, button.Top - 1), clBlack);

  RestoreTitleButtonsBackground(*frame, *saved);
  for (int x = 29; x < 59; ++x) EXPECT_EQ(PixelAt(*frame, x, 0), ColumnColor(x)) << x;
}

}  // namespace
}  // namespace trovana::skin
