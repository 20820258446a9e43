#include "trovana/platform/graphics/canvas.h"

#include <gtest/gtest.h>

#include "trovana/platform/graphics/bitmap.h"

namespace trovana {
namespace {

class CanvasTest : public testing::Test {
 protected:
  int Count(TColor color) {
    int count = 0;
    for (int y = 0; y < FBitmap->GetHeight(); ++y) {
      for (int x = 0; x < FBitmap->GetWidth(); ++x) count += FCanvas.GetPixel(x, y) == color;
    }
    return count;
  }

  Owned<TBitmap> FBitmap = New<TBitmap>(40, 20, pf24bit);
  TCanvas& FCanvas = FBitmap->GetCanvas();
};

TEST(ColorTest, GoesToTextAndBack) {
  const struct {
    TColor Color;
    const wchar_t* Text;
  } cases[] = {{clRed, L"clRed"},
               {clBtnFace, L"clBtnFace"},
               {clNone, L"clNone"},
               {RGBColor(1, 2, 0xAB), L"$00AB0201"}};
  for (const auto& [color, text] : cases) {
    EXPECT_EQ(ColorToString(color), text);
    EXPECT_EQ(StringToColor(text), color);
  }
  EXPECT_EQ(StringToColor(L"CLBLUE"), clBlue);
  EXPECT_THROW(StringToColor(L"clPlaid"), EConvertError);
  EXPECT_EQ(ColorToRGB(clBtnFace), ::GetSysColor(COLOR_BTNFACE));
}

TEST(FontTest, ReportsOnlyRealChangesAndSharesItsHandle) {
  const auto font = New<TFont>();
  int changes = 0;
  font->OnChange = [&](TObject*) { ++changes; };
  font->SetName(font->GetName());
  font->SetStyle({});
  EXPECT_EQ(changes, 0);
  font->SetStyle({fsBold, fsUnderline});
  font->SetSize(12);
  font->SetColor(ToColor(0xFFFFFFFF));
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(font->GetSize(), 12);
  EXPECT_EQ(BitsOf(font->GetColor()), 0xFFFFFFFF);

  const auto copy = New<TFont>();
  copy->Assign(font.get());
  EXPECT_EQ(copy->GetHandle(), font->GetHandle());
  copy->SetOrientation(900);
  LOGFONTW made{};
  ::GetObjectW(copy->GetHandle(), sizeof made, &made);
  EXPECT_EQ(made.lfEscapement, 900);
  EXPECT_EQ(made.lfWeight, FW_BOLD);
  EXPECT_EQ(font->GetOrientation(), 0);
}

TEST_F(CanvasTest, ShapesFollowThePenAndBrush) {
  FCanvas.GetPen().SetColor(clRed);
  FCanvas.GetBrush().SetColor(clLime);
  FCanvas.Rectangle({0, 0, 10, 10});
  EXPECT_EQ(Count(clRed), 36);
  EXPECT_EQ(Count(clLime), 64);

  FCanvas.GetBrush().SetStyle(bsClear);
  FCanvas.GetPen().SetColor(clBlue);
  FCanvas.Rectangle({0, 0, 10, 10});
  FCanvas.FillRect({0, 0, 40, 20});
  EXPECT_EQ(Count(clBlue), 36);
  EXPECT_EQ(Count(clLime), 64);

  FCanvas.GetBrush().SetHandle(CreateCheckeredBrush(clAqua, clYellow).release());
  FCanvas.FillRect({0, 0, 40, 20});
  EXPECT_EQ(Count(clAqua), 400);
  FCanvas.GetBrush().SetColor(clLime);
  FCanvas.FillRect({0, 0, 40, 20});
  EXPECT_EQ(Count(clLime), 800);
}

TEST_F(CanvasTest, TextHasAGroundUnlessTheBrushIsClear) {
  FCanvas.GetFont().SetColor(clWhite);
  FCanvas.GetBrush().SetColor(clBlue);
  FCanvas.GetBrush().SetStyle(bsClear);
  FCanvas.TextRect({0, 0, 40, 20}, 0, 0, L"Hi");
  EXPECT_EQ(Count(clBlue), 0);
  EXPECT_LT(Count(clBlack), 800);
  FCanvas.GetBrush().SetStyle(bsSolid);
  FCanvas.TextRect({0, 0, 10, 10}, 0, 0, L" ");
  EXPECT_EQ(Count(clBlue), 100);

  const int plain = FCanvas.TextWidth(L"Width");
  FCanvas.GetFont().SetHeight(-30);
  EXPECT_GT(FCanvas.TextWidth(L"Width"), plain);
}

TEST_F(CanvasTest, ABorrowedContextGetsItsObjectsBack) {
  const MemoryDC dc;
  const HGDIOBJ font = ::GetCurrentObject(dc, OBJ_FONT);
  const HGDIOBJ pen = ::GetCurrentObject(dc, OBJ_PEN);
  const auto canvas = New<TCanvas>();
  EXPECT_THROW(canvas->GetHandle(), EInvalidOperation);
  {
    const ScopedCanvasHandle lent(*canvas, dc);
    canvas->GetPen().SetWidth(3);
    EXPECT_EQ(::GetCurrentObject(canvas->GetHandle(), OBJ_FONT), canvas->GetFont().GetHandle());
  }
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), font);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_PEN), pen);
}

TEST_F(CanvasTest, ARestoredStateDoesNotHideLaterToolChanges) {
  FCanvas.GetBrush().SetColor(clRed);
  FCanvas.GetHandle();
  {
    const ScopedCanvasState state(FCanvas);
    ::IntersectClipRect(FCanvas.GetBareHandle(), 0, 0, 1, 1);
    FCanvas.GetBrush().SetColor(clLime);
    FCanvas.GetHandle();
  }
  ::PatBlt(FCanvas.GetHandle(), 0, 0, 40, 20, PATCOPY);
  EXPECT_EQ(Count(clLime), 800);
}

TEST_F(CanvasTest, Frame3DShrinksTheRectangle) {
  TRect rect(0, 0, 10, 10);
  Frame3D(FCanvas, rect, clWhite, clGray, 2);
  EXPECT_EQ(rect, TRect(2, 2, 8, 8));
  EXPECT_EQ(FCanvas.GetPixel(1, 1), clWhite);
  EXPECT_EQ(FCanvas.GetPixel(9, 0), clGray);
  EXPECT_EQ(Count(clWhite) + Count(clGray), 64);
}

}  // namespace
}  // namespace trovana
