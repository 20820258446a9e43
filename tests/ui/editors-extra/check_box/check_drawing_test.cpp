#include <gtest/gtest.h>

#include "tests/support/pixels.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors-extra/check_box/check_drawing.h"

namespace trovana::ui {
namespace {

using test::Pixels;

constexpr TRect kCheck{2, 2, 15, 15};

// Checks drawn on a bitmap of their own.
class CheckDrawingTest : public testing::Test {
 protected:
  Pixels Paint(TcxEditCheckParams params) {
    params.Bounds = kCheck;
    FCanvas.FillRectByColor({0, 0, 17, 17}, clFuchsia);
    PaintEditCheck(FCanvas, params);
    return Pixels::Of(*FBitmap);
  }

  // A strip of cells each filled with its own colour.
  static Owned<TBitmap> Strip(int cells) {
    auto strip = New<TBitmap>(13 * cells, 13, pf24bit);
    for (int cell = 0; cell < cells; ++cell) {
      TcxCanvas(strip->GetCanvas())
          .FillRectByColor({13 * cell, 0, 13 * cell + 13, 13}, TColor(0x101010 * (cell + 1)));
    }
    return strip;
  }

  Owned<TBitmap> FBitmap = New<TBitmap>(17, 17, pf24bit);
  TcxCanvas FCanvas{FBitmap->GetCanvas()};
};

TEST_F(CheckDrawingTest, ChoosesTheCellOfTheGlyphStrip) {
  const struct {
    TcxCheckBoxState state;
    TcxCheckVisualState visual;
    bool grayedAllowed;
    int count;
    int cell;
  } cases[] = {
      {cbsUnchecked, cvsNormal, true, 6, 0},   {cbsGrayed, cvsHot, true, 6, 2},
      {cbsChecked, cvsPressed, true, 6, 4},    {cbsGrayed, cvsPressed, true, 6, 5},
      {cbsChecked, cvsPressed, true, 3, 1},    {cbsChecked, cvsPressed, false, 4, 3},
      {cbsUnchecked, cvsPressed, false, 4, 2}, {cbsChecked, cvsPressed, true, 4, 1},
  };
  for (const auto& [state, visual, grayedAllowed, count, cell] : cases) {
    EXPECT_EQ(CheckGlyphCellIndex(state, visual, grayedAllowed, count), cell)
        << Ord(state) << " " << Ord(visual) << " " << count;
  }
  EXPECT_EQ(Paint({.State = cbsChecked, .Glyph = Strip(6).get(), .GlyphCount = 6})
                .Count(TColor(0x202020)),
            13 * 13);
}

TEST_F(CheckDrawingTest, NamesTheThemeStatesAndTheBorderRing) {
  EXPECT_EQ(CheckThemeStateId(cbsUnchecked, cvsNormal), 1);
  EXPECT_EQ(CheckThemeStateId(cbsChecked, cvsHot), 6);
  EXPECT_EQ(CheckThemeStateId(cbsGrayed, cvsDisabled), 12);

  const struct {
    TcxContainerBorderStyle style;
    int offset;
  } rings[] = {{cbsNone, 2}, {cbsSingle, 1},    {cbsThick, 0},   {cbsFlat, 0},
               {cbs3D, 0},   {cbsUltraFlat, 1}, {cbsOffice11, 1}};
  for (const auto& [style, offset] : rings) {
    EXPECT_EQ(CheckBorderOffset(style, false, false, nullptr), offset) << Ord(style);
    EXPECT_EQ(CheckBorderOffset(style, true, false, nullptr), 0);
    EXPECT_EQ(CheckBorderOffset(style, false, true, nullptr), 0);
  }
  EXPECT_EQ(CheckBorderOffsetForKind(lfStandard, false, false, nullptr), 0);
  EXPECT_EQ(CheckBorderOffsetForKind(lfOffice11, false, false, nullptr), 1);
}

TEST_F(CheckDrawingTest, EachBorderStyleLooksItsOwn) {
  std::vector<Pixels> looks;
  for (const TcxContainerBorderStyle style : Set<TcxContainerBorderStyle>::All()) {
    const Pixels look = Paint({.State = cbsChecked, .BorderStyle = style, .BorderColor = clMaroon});
    EXPECT_EQ(std::ranges::count(looks, look), 0) << Ord(style);
    looks.push_back(look);
    // The ring and the frame stay inside the check's rectangle.
    EXPECT_EQ(look.Count(clFuchsia), 17 * 17 - 13 * 13) << Ord(style);
  }
}

TEST_F(CheckDrawingTest, AGrayedCheckWithTheUncheckedNullStyleLooksUnchecked) {
  const auto strip = Strip(6);
  for (const TcxEditCheckParams& base :
       {TcxEditCheckParams{.BorderStyle = cbs3D}, TcxEditCheckParams{.BorderStyle = cbsUltraFlat},
        TcxEditCheckParams{.Glyph = strip.get(), .GlyphCount = 6}}) {
    TcxEditCheckParams unchecked = base;
    TcxEditCheckParams grayed = base;
    grayed.State = cbsGrayed;
    grayed.NullStyle = nssUnchecked;
    EXPECT_TRUE(Paint(unchecked) == Paint(grayed)) << Ord(base.BorderStyle);
    grayed.NullStyle = nssInactive;
    EXPECT_TRUE(Paint(unchecked) != Paint(grayed)) << Ord(base.BorderStyle);
  }
}

TEST_F(CheckDrawingTest, FlatChecksDimTheirMark) {
  ASSERT_TRUE(GetCheckMarkMask());
  const TRect content = kCheck.Inflated(-2, -2);
  const Pixels grayed =
      Paint({.State = cbsGrayed, .BorderStyle = cbsUltraFlat, .NullStyle = nssGrayedChecked});
  EXPECT_GT(grayed.Count(clBtnShadow, content), 5);
  EXPECT_GT(grayed.Count(clWindow, content), 20);
  const Pixels checked = Paint({.State = cbsChecked, .BorderStyle = cbsUltraFlat});
  EXPECT_EQ(checked.Count(clBtnText, content), grayed.Count(clBtnShadow, content));
  const Pixels disabled =
      Paint({.State = cbsChecked, .VisualState = cvsDisabled, .BorderStyle = cbsOffice11});
  EXPECT_GT(disabled.Count(clBtnFace, content), 20);
  EXPECT_EQ(disabled.Count(clBtnShadow, content), grayed.Count(clBtnShadow, content));
  EXPECT_EQ(Paint({.State = cbsUnchecked, .BorderStyle = cbsUltraFlat}).Count(clBtnText, content),
            0);
}

}  // namespace
}  // namespace trovana::ui
