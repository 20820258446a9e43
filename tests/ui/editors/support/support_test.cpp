#include <gtest/gtest.h>

#include "tests/support/pixels.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/editors/support/solid_brushes.h"
#include "trovana/ui/foundation/controls/control_routines.h"
#include "trovana/ui/foundation/drawing/bitmap.h"

namespace trovana::ui {
namespace {

using test::Pixels;

TEST(SolidBrushCacheTest, DropsTheLeastUsedBrush) {
  TcxSolidBrushCache cache(2);
  const HBRUSH red = cache.GetBrush(clRed);
  cache.GetBrush(clRed);
  cache.GetBrush(clBlue);
  for (TColor color : {clLime, clBlue}) {
    LOGBRUSH brush;
    ::GetObjectW(cache.GetBrush(color), sizeof brush, &brush);
    EXPECT_EQ(ToColor(brush.lbColor), color);
  }
  EXPECT_EQ(cache.GetCount(), 2);
  EXPECT_EQ(cache.GetBrush(clRed), red);
  TcxSystemPaletteChangedNotifier::NotifyAll();
  EXPECT_EQ(cache.GetCount(), 0);
  EXPECT_EQ(GetCachedSolidBrush(clBtnFace), ::GetSysColorBrush(COLOR_BTNFACE));
}

TEST(EditorDrawingTest, ArrowsAreCentredAndPointTheirWay) {
  EXPECT_EQ(CalculateArrowSize({10, 16}, adDown), TSize(5, 3));
  EXPECT_EQ(CalculateArrowSize({10, 16}, adLeft), TSize(3, 5));
  const struct {
    TcxArrowDirection direction;
    TRect box, tipRow;
  } cases[] = {
      {adUp, {6, 6, 13, 14}, {6, 6, 13, 7}},
      {adDown, {6, 6, 13, 14}, {6, 13, 13, 14}},
      {adLeft, {6, 6, 14, 13}, {6, 6, 7, 13}},
      {adRight, {6, 6, 14, 13}, {13, 6, 14, 13}},
  };
  for (const auto& [direction, box, tipRow] : cases) {
    const auto bitmap = New<TcxBitmap>(20, 20);
    PaintArrowGlyph(bitmap->GetcxCanvas(), 4, bitmap->GetBounds(), clRed, false, true, direction);
    EXPECT_EQ(Pixels::Of(*bitmap).Count(clRed, box), 32) << Ord(direction);
    EXPECT_EQ(Pixels::Of(*bitmap).Count(clRed, tipRow), 1) << Ord(direction);
  }
}

TEST(EditorDrawingTest, FillsOutsideAnInnerRectangle) {
  const TRect all(0, 0, 10, 10);
  for (auto [inner, filled] : {std::pair(TRect(), 100), {all, 0}, {{2, 3, 8, 9}, 64}}) {
    const auto bitmap = New<TcxBitmap>(all);
    FillRectOutside(bitmap->GetcxCanvas(), all, inner, clRed);
    EXPECT_EQ(Pixels::Of(*bitmap).Count(clRed), filled);
  }
}

TEST(MessageQueueTest, DiscardingKeepsARequestToQuit) {
  const HWND window = cxSharedMessageWindow();
  for (int count = 0; count < 3; ++count) ::PostMessageW(window, WM_USER, 0, 0);
  EXPECT_TRUE(DiscardPendingMessages(window, WM_USER, WM_USER, false));
  EXPECT_TRUE(IsMessageQueuedForWindow(window, WM_USER));
  ::PostQuitMessage(7);
  EXPECT_TRUE(DiscardPendingMessages(nullptr, WM_USER, WM_USER, true));
  EXPECT_FALSE(IsMessageQueuedForWindow(window, WM_USER));
  MSG quit;
  ASSERT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 7u);
}

}  // namespace
}  // namespace trovana::ui
