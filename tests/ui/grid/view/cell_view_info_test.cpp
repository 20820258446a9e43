#include "trovana/ui/grid/view/cells/cell_view_info.h"

#include "tests/ui/grid/view/test_view.h"
#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/grid/customization/grid_popups.h"

namespace trovana::ui {
namespace {

using namespace test;

using CellViewInfoTest = GridViewTest;

constexpr TRect kFirstCell{10, 10, 60, 40};
constexpr TRect kSecondCell{100, 10, 150, 40};
constexpr TPoint kBlank{200, 150};

TEST_F(CellViewInfoTest, HotAndPressedFollowTheMouse) {
  ShowView({{.Bounds = kFirstCell, .HotTrack = true, .CaptureOnPress = true},
            {.Bounds = kSecondCell, .HotTrack = true}});
  TTestCell& first = Cell(0);
  TTestCell& second = Cell(1);

  MoveMouse(OnSite(kFirstCell.Center()));
  EXPECT_EQ(first.GetState(), cdsHot);
  HoldMouse(OnSite(kFirstCell.Center()));
  EXPECT_EQ(first.GetState(), cdsPressed);
  // The pressed cell holds the mouse, so the other one hears nothing.
  MoveMouse(OnSite(kSecondCell.Center()));
  EXPECT_EQ(first.GetState(), cdsHot);
  EXPECT_EQ(second.GetState(), cdsNormal);
  MoveMouse(OnSite(kFirstCell.Center()));
  EXPECT_EQ(first.GetState(), cdsPressed);
  ReleaseMouse();
  // Released, the cell is hot again, for the mouse rests on it.
  EXPECT_EQ(first.GetState(), cdsHot);
  EXPECT_EQ(first.Clicks, 1);

  MoveMouse(OnSite(kSecondCell.Center()));
  EXPECT_EQ(second.GetState(), cdsHot);
  Click(OnSite(kSecondCell.Center()), mbRight);
  EXPECT_EQ(second.GetState(), cdsHot);
  EXPECT_EQ(second.Clicks, 0);
  // Leaving the site ends the hot state, although no message of the site says so.
  MoveMouse(At(Form(), {400, 400}));
  EXPECT_TRUE(WaitUntil([&] { return second.GetState() == cdsNormal; }));
}

class CellPopupTest : public CellViewInfoTest {
 protected:
  // A popup that does not hold the test in a loop of its own while it is shown.
  TcxCustomGridPopup& ShowViewWithPopup(bool closeOnRelease = true) {
    if (!HasView()) ShowView({});
    FPopup = New<TcxCustomGridPopup>(&Site());
    FPopup->SetModal(false);
    FPopup->SetBounds(0, 0, 80, 60);
    View().Cells = {
        {.Bounds = kFirstCell, .Popup = FPopup.get(), .ClosePopupOnRelease = closeOnRelease}};
    Relayout();
    return *FPopup;
  }

  Owned<TcxCustomGridPopup> FPopup;
};

TEST_F(CellPopupTest, APressOpensThePopupBelowItsCell) {
  TcxCustomGridPopup& popup = ShowViewWithPopup();
  MoveMouse(OnSite(kFirstCell.Center()));
  EXPECT_EQ(Cell(0).GetState(), cdsHot);
  Click(OnSite(kFirstCell.Center()));
  ASSERT_TRUE(popup.GetVisible());
  EXPECT_EQ(Cell(0).GetState(), cdsPressed);
  EXPECT_EQ(popup.GetPopupOwner(), &Cell(0));
  EXPECT_EQ(popup.GetBoundsRect().TopLeft(), OnSite(TPoint(kFirstCell.Left, kFirstCell.Bottom)));
  EXPECT_EQ(Cell(0).Clicks, 0);

  // A click elsewhere closes it, and the cell hears of that.
  Click(OnSite(kBlank));
  EXPECT_FALSE(popup.GetVisible());
  EXPECT_EQ(Cell(0).GetState(), cdsNormal);
}

TEST_F(CellPopupTest, ARecalculatedCellClosesThePopupOrTakesItOver) {
  for (const bool closeOnRelease : {true, false}) {
    TcxCustomGridPopup& popup = ShowViewWithPopup(closeOnRelease);
    // A press opens it only on a hot cell.
    MoveMouse(OnSite(kBlank));
    Click(OnSite(kFirstCell.Center()));
    ASSERT_TRUE(popup.GetVisible());
    Relayout();
    EXPECT_EQ(popup.GetVisible(), !closeOnRelease);
    EXPECT_EQ(Cell(0).GetState(), closeOnRelease ? cdsNormal : cdsPressed);
    EXPECT_EQ(popup.GetPopupOwner(), closeOnRelease ? nullptr : &Cell(0));
    popup.ClosePopup();
    EXPECT_EQ(Cell(0).GetState(), cdsNormal);
  }
}

TEST_F(CellViewInfoTest, AnInvertedRectangleGivesAnEmptyCell) {
  ShowView({{.Bounds = {50, 40, 10, 20}}});
  EXPECT_EQ(Cell(0).Bounds, TRect(50, 40, 50, 40));
}

TEST_F(CellViewInfoTest, ACellLaidOutUnderARestingMouseMayBeHotAtOnce) {
  ShowView({{.Bounds = kFirstCell, .HotTrack = true, .HotTrackCheck = true},
            {.Bounds = kSecondCell, .HotTrack = true}});
  for (const TRect& cell : {kFirstCell, kSecondCell}) {
    MoveMouse(OnSite(cell.Center()));
    // The cells are made anew, and no mouse message comes.
    Relayout();
    EXPECT_EQ(Cell(0).GetState(), cell == kFirstCell ? cdsHot : cdsNormal);
    EXPECT_EQ(Cell(1).GetState(), cdsNormal);
  }
}

TEST_F(CellViewInfoTest, ReleaseAwayFromAPressedCellIsNoClick) {
  ShowView({{.Bounds = kFirstCell, .HotTrack = true}});
  HoldMouse(OnSite(kFirstCell.Center()));
  EXPECT_EQ(Cell(0).GetState(), cdsPressed);
  // Without the capture, leaving the cell ends the press.
  MoveMouse(OnSite(kBlank));
  EXPECT_TRUE(WaitUntil([&] { return Cell(0).GetState() == cdsNormal; }));
  ReleaseMouse();
  EXPECT_EQ(Cell(0).Clicks, 0);
}

TEST_F(CellViewInfoTest, PaintsBackgroundTextAndBorders) {
  ShowView(
      {{.Bounds = kFirstCell, .Text = L"Ab", .TextColor = clBlue, .Borders = {bLeft, bBottom}}});
  const Pixels pixels = Pixels::Of(Site());
  const TRect client(kFirstCell.Left + 1, kFirstCell.Top, kFirstCell.Right, kFirstCell.Bottom - 1);
  EXPECT_EQ(pixels.At({client.Right - 2, client.Top + 2}), clAqua);
  EXPECT_GT(pixels.Count(clBlue, client), 0);
  // The left border reaches down past the client bounds; the bottom one spans only its width.
  EXPECT_EQ(pixels.Count(clRed,
                         {kFirstCell.Left, kFirstCell.Top, kFirstCell.Left + 1, kFirstCell.Bottom}),
            kFirstCell.Height());
  EXPECT_EQ(pixels.Count(clRed, {client.Left, client.Bottom, client.Right, client.Bottom + 1}),
            client.Width());
  EXPECT_EQ(pixels.At(kBlank), ResolveColor(clWindow));
}

TEST_F(CellViewInfoTest, CustomDrawThatOnlyChangesTheToolsChangesThePainting) {
  const struct {
    std::function<bool(TcxCanvas&)> handler;
    TColor background;
    TColor text;
  } cases[] = {
      {[](TcxCanvas& canvas) {
         canvas.SetBrushColor(clLime);
         return false;
       },
       clLime, clBlack},
      {[](TcxCanvas& canvas) {
         canvas.GetFont().SetColor(clRed);
         return false;
       },
       clAqua, clRed},
      // A handler that draws leaves nothing for the grid to draw.
      {[](TcxCanvas& canvas) {
         canvas.FillRectByColor(kFirstCell, clYellow);
         return true;
       },
       clYellow, clYellow},
  };
  ShowView({});
  for (const auto& [handler, background, text] : cases) {
    View().Cells = {{.Bounds = kFirstCell, .Text = L"WWW", .OnCustomDraw = handler}};
    Relayout();
    const Pixels pixels = Pixels::Of(Site());
    EXPECT_EQ(pixels.At({kFirstCell.Right - 2, kFirstCell.Bottom - 2}), background);
    if (text != background) {
      EXPECT_GT(pixels.Count(text, kFirstCell), 0);
    }
    EXPECT_EQ(pixels.Count(clBlack, kFirstCell) > 0, text == clBlack);
    // The cell's own colours are back for the next paint.
    EXPECT_EQ(Cell(0).Params.Color, clAqua);
  }
}

TEST_F(CellViewInfoTest, CutOffTextShowsAHintUntilTheMouseLeaves) {
  const std::wstring longText = L"A text far too long for its cell";
  ShowView({{.Bounds = kFirstCell, .Text = longText, .ShowsHint = true},
            {.Bounds = kSecondCell, .Text = L"Fits", .ShowsHint = true}});
  TcxCustomGridController& controller = *View().GetController();
  const auto hintShown = [&] {
    return controller.GetHintWindow() && controller.GetHintWindow()->IsHintVisible();
  };

  MoveMouse(OnSite(kSecondCell.Center()));
  Pump();
  EXPECT_FALSE(hintShown());

  MoveMouse(OnSite(kFirstCell.Center()));
  ASSERT_TRUE(WaitUntil(hintShown));
  EXPECT_EQ(controller.GetHintWindow()->GetCaption(), longText);
  EXPECT_EQ(controller.GetHintCell(), &Cell(0));
  // The hint puts the text where the cell shows it.
  const TRect hintBounds = controller.GetHintWindow()->GetBoundsRect();
  const TPoint textOrigin = OnSite(Cell(0).GetTextAreaBounds().TopLeft());
  EXPECT_LE(hintBounds.Left, textOrigin.X);
  EXPECT_GT(hintBounds.Right, OnSite({kFirstCell.Right, 0}).X);

  // Within the cell the same hint stays as it is.
  THintWindow* window = controller.GetHintWindow();
  MoveMouse(OnSite(kFirstCell.Center() + TPoint(3, 1)));
  EXPECT_EQ(controller.GetHintWindow(), window);
  EXPECT_TRUE(hintShown());
  EXPECT_EQ(window->GetBoundsRect(), hintBounds);

  MoveMouse(At(Form(), {400, 400}));
  const DWORD left = ::GetTickCount();
  ASSERT_TRUE(WaitUntil([&] { return !hintShown(); }));
  EXPECT_LE(::GetTickCount() - left, 100u);
  EXPECT_EQ(controller.GetHintCell(), nullptr);

  // Moving on to a cell whose text fits takes the hint away too.
  MoveMouse(OnSite(kFirstCell.Center()));
  ASSERT_TRUE(WaitUntil(hintShown));
  MoveMouse(OnSite(kSecondCell.Center()));
  EXPECT_TRUE(WaitUntil([&] { return !hintShown(); }));
}

// Nothing tells the site when another window becomes the active one under a resting mouse: the
// hint's own check finds it within one tick.
TEST_F(CellViewInfoTest, AHintGoesSoonAfterItsFormIsNoLongerActive) {
  ShowView(
      {{.Bounds = kFirstCell, .Text = L"A text far too long for its cell", .ShowsHint = true}});
  TcxCustomGridController& controller = *View().GetController();
  MoveMouse(OnSite(kFirstCell.Center()));
  ASSERT_TRUE(WaitUntil([&] { return controller.GetHintCell() != nullptr; }));

  Owned<TForm> other = New<TForm>(nullptr);
  other->SetBounds(Form().GetLeft() + Form().GetWidth() + 20, Form().GetTop(), 120, 80);
  ShowAndActivate(*other);
  const DWORD activated = ::GetTickCount();
  ASSERT_TRUE(WaitUntil([&] { return !controller.GetHintWindow()->IsHintVisible(); }));
  EXPECT_LE(::GetTickCount() - activated, 150u);
  EXPECT_EQ(controller.GetHintCell(), nullptr);
  // The mouse never left the cell.
  EXPECT_EQ(::WindowFromPoint(cxCursorPosition()), Site().GetHandle());
}

// A hint shown for no cell and no area stays while the mouse is anywhere in the site.
TEST_F(CellViewInfoTest, AHintWithoutAreaHoldsOverTheWholeSite) {
  ShowView({});
  TcxCustomGridController& controller = *View().GetController();
  ASSERT_NE(Site().GetLeft() + Site().GetTop(), 0)
      << "the site's bounds must differ from its client rectangle";
  MoveMouse(OnSite({2, 2}));
  controller.ShowHint({}, nullptr, Site().GetFont(), {.Text = L"Hint", .TextRect = {2, 2, 40, 20}});
  ASSERT_TRUE(controller.GetHintWindow()->IsHintVisible());
  MoveMouse(OnSite({4, 3}));
  Sleep(250);
  Pump();
  EXPECT_TRUE(controller.GetHintWindow()->IsHintVisible());
  MoveMouse(At(Form(), {400, 400}));
  EXPECT_TRUE(WaitUntil([&] { return !controller.GetHintWindow()->IsHintVisible(); }));
}

TEST_F(CellViewInfoTest, AFreedCellTakesItsHintAlong) {
  ShowView(
      {{.Bounds = kFirstCell, .Text = L"A text far too long for its cell", .ShowsHint = true}});
  TcxCustomGridController& controller = *View().GetController();
  MoveMouse(OnSite(kFirstCell.Center()));
  ASSERT_TRUE(WaitUntil([&] { return controller.GetHintCell() != nullptr; }));
  auto* hitTest = cxGridGetHitTest<TTestCellHitTest>({});
  View().GetTestViewInfo()->GetHitTest(kFirstCell.Center());
  EXPECT_EQ(hitTest->GetViewInfo(), &Cell(0));

  View().Cells.clear();
  Relayout();
  EXPECT_EQ(controller.GetHintCell(), nullptr);
  EXPECT_FALSE(controller.GetHintWindow()->IsHintVisible());
  EXPECT_EQ(hitTest->GetViewInfo(), nullptr);
}

TEST_F(CellViewInfoTest, TextBoundsFollowTheAlignment) {
  ShowView({{.Bounds = {0, 0, 40, 20}, .Text = L"ii"}});
  TTestCell& cell = Cell(0);
  const TRect area = cell.GetTextAreaBounds();
  EXPECT_EQ(area, TRect(2, 2, 38, 18));
  const int width = cell.TextWidth();
  cell.AlignmentHorz = taCenter;
  cell.AlignmentVert = vaBottom;
  const TRect text = cell.GetTextBounds(true, true);
  EXPECT_EQ(text.Left, (area.Left + area.Right - width) / 2);
  EXPECT_EQ(text.Width(), width);
  EXPECT_EQ(text.Bottom, area.Bottom);
  EXPECT_EQ(text.Height(), cell.TextHeight());

  // Wrapped text wider than the area fills it, however it is aligned.
  cell.Text = L"A text far wider than its area";
  cell.MultiLinePainting = true;
  EXPECT_EQ(cell.GetTextBounds(true, true), area);
  cell.MultiLinePainting = false;
  EXPECT_LT(cell.GetTextBounds(true, true).Left, area.Left);
}

}  // namespace
}  // namespace trovana::ui
