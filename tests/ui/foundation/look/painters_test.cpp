#include "tests/support/window_test.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/parent_background.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/drag_arrow.h"
#include "trovana/ui/foundation/painters/themed_painter.h"

namespace trovana::ui {
namespace {

using Painter = TcxCustomLookAndFeelPainter;
using test::Pixels;

constexpr TRect kWhole{0, 0, 60, 40};
constexpr TRect kPlace{10, 10, 50, 30};

std::vector<const Painter*> AllPainters() {
  return {&cxPainterOfKind(lfStandard), &cxPainterOfKind(lfFlat), &cxPainterOfKind(lfUltraFlat),
          &cxPainterOfKind(lfOffice11), &TcxWinXPLookAndFeelPainter::Instance()};
}

// What `draw` makes of a fuchsia ground.
Pixels Drawn(const std::function<void(TcxCanvas&)>& draw) {
  const auto bitmap = New<TcxBitmap>(kWhole);
  TcxCanvas& canvas = bitmap->GetcxCanvas();
  canvas.FillRectByColor(kWhole, clFuchsia);
  draw(canvas);
  EXPECT_TRUE(canvas.RectVisible({0, 0, 1, 1}) && canvas.RectVisible({30, 20, 31, 21}));
  return Pixels::Of(*bitmap);
}

int Painted(const Pixels& pixels, const TRect& area) {
  return area.Width() * area.Height() - pixels.Count(clFuchsia, area);
}

void ExpectAllDifferent(const std::vector<Pixels>& pictures) {
  for (size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(std::ranges::count(pictures, pictures[i]), 1) << "picture " << i;
  }
}

TEST(Painters, EveryElementStaysInItsRectangleInEveryState) {
  using Draw = void (*)(const Painter&, TcxCanvas&, TcxButtonState);
#define ELEMENT(call)                 \
  std::pair<const char*, Draw>(#call, \
                               [](const Painter& p, TcxCanvas& c, TcxButtonState s) { p.call; })
  const std::array elements = {
      ELEMENT(DrawButton(c, kPlace, L"A caption that is too long", s)),
      ELEMENT(DrawButton(c, kPlace, L"OK", s, false)),
      ELEMENT(DrawButtonBorder(c, kPlace, s)),
      ELEMENT(DrawButtonInGroup(c, kPlace, s, 3, 1, clWindow)),
      ELEMENT(DrawCheck(c, kPlace.Centered(p.CheckButtonSize()), s, cbsGrayed)),
      ELEMENT(DrawRadioButton(c, kPlace.Left, kPlace.Top, s, true, false, clNone)),
      ELEMENT(
          DrawHeader(c, {kPlace, kPlace, {}, cxBordersAll, s}, {L"A caption that is too long"})),
      ELEMENT(DrawColumnFilterButton(c, kPlace, s, true)),
      ELEMENT(DrawIndicatorItem(c, kPlace, ikFilter, clDefault)),
      ELEMENT(DrawFooterCell(c, kPlace, {L"123456789012345"})),
      ELEMENT(DrawScrollBarPart(c, kPlace, true, sbpThumb, s)),
      ELEMENT(DrawScrollBarPart(c, kPlace, false, sbpLineUp, s)),
      ELEMENT(PaintSizeGrip(c, kPlace)),
      ELEMENT(PaintCloseButton(c, kPlace, s)),
      ELEMENT(PaintClockFace(c, kPlace, 0.4, clWindow)),
  };
#undef ELEMENT
  for (const Painter* painter : AllPainters()) {
    for (const auto& element : elements) {
      for (TcxButtonState state : Set<TcxButtonState>::All()) {
        const Pixels pixels =
            Drawn([&](TcxCanvas& canvas) { element.second(*painter, canvas, state); });
        EXPECT_GT(Painted(pixels, kPlace), 0) << element.first;
        EXPECT_EQ(Painted(pixels, kWhole), Painted(pixels, kPlace)) << element.first;
      }
    }
  }
}

TEST(Painters, ButtonsDifferByLookAndByState) {
  std::vector<Pixels> looks;
  for (const Painter* painter : AllPainters()) {
    std::vector<Pixels> states;
    for (TcxButtonState state : {cxbsNormal, cxbsDefault, cxbsHot, cxbsPressed, cxbsDisabled}) {
      if (state == cxbsHot && !painter->IsButtonHotTrack()) continue;
      // A theme may draw the default button as it draws a hot one.
      if (state == cxbsDefault && painter->GetLookAndFeelStyle() == lfsNative) continue;
      states.push_back(
          Drawn([&](TcxCanvas& canvas) { painter->DrawButton(canvas, kPlace, L"OK", state); }));
    }
    ExpectAllDifferent(states);
    looks.push_back(states.front());
  }
  ExpectAllDifferent(looks);
}

TEST(Painters, ADisabledFilterButtonDropsTheColourOfAnActiveFilter) {
  for (const Painter* painter : AllPainters()) {
    const auto blue = [&](TcxButtonState state) {
      return Drawn([&](TcxCanvas& canvas) {
               painter->DrawColumnFilterButton(canvas, kPlace, state, true);
             })
          .Count(clBlue);
    };
    EXPECT_GT(blue(cxbsNormal), 0);
    EXPECT_EQ(blue(cxbsDisabled), 0);
  }
}

TEST(Painters, EachIndicatorKindHasItsOwnImage) {
  std::vector<Pixels> images;
  for (TcxIndicatorKind kind : Set<TcxIndicatorKind>::All()) {
    images.push_back(Drawn([&](TcxCanvas& canvas) {
      cxPainterOfKind(lfFlat).DrawIndicatorItem(canvas, kPlace, kind, clDefault);
    }));
  }
  ExpectAllDifferent(images);
}

TEST(Painters, AHeaderKeepsItsOwnColourOrBackground) {
  const auto fillRed = [](TcxCanvas& canvas, const TRect& rect) {
    canvas.FillRectByColor(rect, clRed);
    return true;
  };
  for (const Painter* painter : AllPainters()) {
    for (const TcxCellContent& content :
         {TcxCellContent{.Color = clRed}, TcxCellContent{.OnDrawBackground = fillRed}}) {
      const Pixels pixels =
          Drawn([&](TcxCanvas& canvas) { painter->DrawHeader(canvas, {kPlace}, content); });
      EXPECT_EQ(pixels.Count(clRed), (kPlace.Width() - 2) * (kPlace.Height() - 2));
    }
  }
}

TEST(Painters, AnArrowReachesItsThreePoints) {
  for (TcxArrowDirection direction : Set<TcxArrowDirection>::All()) {
    const Pixels pixels = Drawn([&](TcxCanvas& canvas) {
      cxPainterOfKind(lfStandard).DrawArrow(canvas, kPlace, clRed, direction, 4);
    });
    EXPECT_EQ(pixels.Count(clRed), 7 + 5 + 3 + 1);
    for (TPoint point : Painter::CalculateArrowPoints(kPlace, direction, true, 4)) {
      EXPECT_EQ(pixels.At(point), clRed);
    }
  }
}

TEST(DragArrow, StandsOutsideTheTargetAndPointsAtIt) {
  const struct {
    TcxArrowPlace place;
    TRect bounds;
    TPoint tip;
  } cases[] = {{apLeft, {1, 5, 10, 16}, {9, 10}},
               {apTop, {5, 1, 16, 10}, {10, 9}},
               {apRight, {44, 5, 53, 16}, {44, 10}},
               {apBottom, {5, 30, 16, 39}, {10, 30}}};
  for (const auto& arrow : cases) {
    ASSERT_EQ(cxCalcDragArrowBounds(kPlace, {0, 0, 45, 40}, arrow.place), arrow.bounds);
    EXPECT_EQ(cxDragArrowRegion(arrow.bounds, arrow.place).GetBounds(), arrow.bounds);
    const Pixels pixels =
        Drawn([&](TcxCanvas& canvas) { cxPaintDragArrow(canvas, arrow.bounds, arrow.place); });
    EXPECT_EQ(pixels.At(arrow.tip), clBlack);
    EXPECT_EQ(Painted(pixels, TRect::FromBounds(arrow.tip, {1, 1}).Inflated(1, 1)), 4);
    EXPECT_EQ(pixels.At(arrow.bounds.Center()), clLime);
  }
}

// A blue control with a red square at (20, 20).
class TMarkedParent : public TCustomControl {
  TROVANA_CLASS(TMarkedParent, TCustomControl)

 protected:
  void Paint() override { TcxCanvas(GetCanvas()).FillRectByColor({20, 20, 25, 25}, clRed); }
};
TROVANA_DEFINE_CLASS(TMarkedParent)

using ParentBackgroundTest = test::WindowTest;

TEST_F(ParentBackgroundTest, ShowsWhatLiesBehindTheControl) {
  auto& parent = Add<TMarkedParent>();
  parent.SetColor(clBlue);
  auto& child = Add<TCustomControl>(kWhole.Moved(8, 6));
  child.SetParent(&parent);
  for (bool doubleBuffered : {false, true}) {
    parent.SetDoubleBuffered(doubleBuffered);
    const Pixels whole = Drawn(
        [&](TcxCanvas& canvas) { cxDrawTransparentControlBackground(child, canvas, kPlace); });
    EXPECT_EQ(whole.Count(clRed, {12, 14, 17, 19}), 25);
    EXPECT_EQ(whole.Count(clBlue), kPlace.Width() * kPlace.Height() - 25);
    const Pixels erased = Drawn([&](TcxCanvas& canvas) {
      cxDrawTransparentControlBackground(child, canvas, kPlace, false);
    });
    EXPECT_EQ(erased.Count(clBlue), kPlace.Width() * kPlace.Height());
    EXPECT_TRUE(Drawn([&](TcxCanvas& canvas) {
                  cxDrawThemeParentBackground(child, canvas, kPlace);
                }) == whole);
  }
}

}  // namespace
}  // namespace trovana::ui
