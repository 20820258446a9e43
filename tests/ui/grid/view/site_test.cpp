#include "trovana/ui/grid/view/site.h"

#include "tests/ui/grid/view/test_view.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/ui/grid/customization/customization_form.h"
#include "trovana/ui/grid/view/options.h"

namespace trovana::ui {
namespace {

using namespace test;

using GridSiteTest = GridViewTest;

constexpr TPoint kBlank{200, 150};

TEST_F(GridSiteTest, ArrowsGoToTheControllerAndTabLeavesTheGrid) {
  ShowView({});
  auto& next = Add<TEdit>({10, 250, 110, 275});
  Click(OnSite(kBlank));
  ASSERT_TRUE(Site().Focused());
  EXPECT_EQ(Grid().GetFocusedView(), &View());

  PressKey(VK_DOWN);
  EXPECT_EQ(View().GetTestController()->Keys, std::vector<WORD>{VK_DOWN});
  PressKey(VK_TAB);
  EXPECT_TRUE(next.Focused());
}

// The view's popup menu is the site's: a right click and the keyboard's menu key show it, and its
// commands see the site as the component that it popped up for.
TEST_F(GridSiteTest, TheViewsPopupMenuShowsOnTheSite) {
  ShowView({});
  auto* menu = NewIn<TPopupMenu>(&Form());
  std::vector<TComponent*> chosenFor;
  menu->GetItems().AddItem(L"Open",
                           [&](TObject*) { chosenFor.push_back(menu->GetPopupComponent()); });
  View().SetPopupMenu(menu);
  EXPECT_EQ(Site().GetPopupMenu(), menu);
  Click(OnSite(kBlank));
  {
    MenuAnswer choose([](HWND) { PressKey(VK_DOWN), PressKey(VK_RETURN); });
    Click(OnSite(kBlank), mbRight);
  }
  Pump();
  {
    MenuAnswer choose([](HWND) { PressKey(VK_DOWN), PressKey(VK_RETURN); });
    PressKey(VK_APPS);
  }
  Pump();
  EXPECT_EQ(chosenFor, (std::vector<TComponent*>{&Site(), &Site()}));
}

TEST_F(GridSiteTest, AKeyHandlerThatClearsTheKeyKeepsItFromTheGrid) {
  ShowView({});
  View().SetOnKeyDown([](TObject*, WORD& key, TShiftState) {
    if (key == VK_DOWN) key = 0;
  });
  Click(OnSite(kBlank));
  PressKey(VK_DOWN);
  PressKey(VK_UP);
  EXPECT_EQ(View().GetTestController()->Keys, std::vector<WORD>{VK_UP});
}

TEST_F(GridSiteTest, AnInputHandlerMayFreeTheGrid) {
  const struct {
    const char* name;
    std::function<void(TTestView& view, std::function<void()> free)> bind;
    std::function<void(TPoint at)> input;
  } cases[] = {
      {"key down",
       [](TTestView& view, auto free) {
         view.SetOnKeyDown([free](TObject*, WORD&, TShiftState) { free(); });
       },
       [](TPoint) { PressKey(VK_DOWN); }},
      {"key press",
       [](TTestView& view, auto free) {
         view.SetOnKeyPress([free](TObject*, wchar_t&) { free(); });
       },
       [](TPoint) { Type(L"a"); }},
      {"mouse down",
       [](TTestView& view, auto free) {
         view.SetOnMouseDown([free](TObject*, TMouseButton, TShiftState, int, int) { free(); });
       },
       [](TPoint at) { Click(at); }},
      {"mouse up",
       [](TTestView& view, auto free) {
         view.SetOnMouseUp([free](TObject*, TMouseButton, TShiftState, int, int) { free(); });
       },
       [](TPoint at) { Click(at); }},
      {"double click",
       [](TTestView& view, auto free) { view.SetOnDblClick([free](TObject*) { free(); }); },
       [](TPoint at) { DoubleClick(at); }},
  };
  for (const auto& [name, bind, input] : cases) {
    ShowView({{.Bounds = {10, 10, 60, 40}, .HotTrack = true, .CaptureOnPress = true}});
    const TPoint at = OnSite({20, 20});
    Click(OnSite(kBlank));
    bind(View(), [this] { FreeGrid(); });
    input(at);
    Pump();
    EXPECT_EQ(Form().GetControlCount(), 0) << name;
  }
}

TEST_F(GridSiteTest, CursorComesFromTheHitTest) {
  ShowView({{.Bounds = {10, 10, 60, 40}}});
  cxGridGetHitTest<TTestCellHitTest>({})->CellCursor = crHandPoint;
  EXPECT_EQ(Site().GetCursor(20, 20), crHandPoint);
  EXPECT_EQ(Site().GetCursor(kBlank.X, kBlank.Y), Site().GetCursor());
  cxGridGetHitTest<TTestCellHitTest>({})->CellCursor = crDefault;
}

TEST_F(GridSiteTest, AFailedLayoutLeavesTheViewInfoUsable) {
  ShowView({{.Bounds = {10, 10, 60, 40}}});
  TTestViewInfo& viewInfo = *View().GetTestViewInfo();
  const int calculations = viewInfo.Calculations;
  viewInfo.FailNextCalculation = true;
  EXPECT_THROW(viewInfo.Recalculate(), Exception);
  EXPECT_FALSE(viewInfo.IsCalculating());
  EXPECT_TRUE(Site().GetVisible());
  viewInfo.Recalculate();
  EXPECT_EQ(viewInfo.Calculations, calculations + 2);
  EXPECT_EQ(viewInfo.Cell(0)->Bounds, TRect(10, 10, 60, 40));
}

TEST_F(GridSiteTest, ResizingTheGridLaysTheViewOutAgain) {
  ShowView({});
  TTestViewInfo& viewInfo = *View().GetTestViewInfo();
  const int calculations = viewInfo.Calculations;
  Grid().SetWidth(Grid().GetWidth() + 50);
  ASSERT_TRUE(WaitUntil([&] { return viewInfo.Calculations > calculations; }));
  EXPECT_EQ(viewInfo.GetBounds().Right, Site().GetClientBounds().Right);
}

TEST_F(GridSiteTest, TheFocusFrameIsSolidOnlyWhileTheGridHasTheFocus) {
  constexpr TRect kFrame{20, 60, 60, 80};
  const int framePixels = 2 * kFrame.Width() + 2 * kFrame.Height() - 4;
  auto& other = Add<TEdit>({10, 250, 110, 275});
  ShowView({});
  View().FocusRect = kFrame;
  other.SetFocus();
  Relayout();
  // Without the focus the frame is inverted, each pixel once: white turns black.
  EXPECT_EQ(Pixels::Of(Site()).Count(clBlack, kFrame), framePixels);

  View().HideFocusRect = true;
  Site().Invalidate();
  EXPECT_EQ(Pixels::Of(Site()).Count(clBlack, kFrame), 0);

  Click(OnSite(kBlank));
  ASSERT_TRUE(Site().Focused());
  Site().Invalidate();
  const int dotted = Pixels::Of(Site()).Count(clBlack, kFrame);
  EXPECT_GT(dotted, 0);
  EXPECT_LT(dotted, framePixels);
}

// Only a site that its focused view's posted edit takes away is let off; focusing a site of a
// disabled grid is a mistake of the caller, and says so.
TEST_F(GridSiteTest, FocusingASiteOfADisabledGridRaises) {
  ShowView({});
  Grid().SetEnabled(false);
  EXPECT_THROW(Site().SetFocus(), EInvalidOperation);
}

TEST_F(GridSiteTest, AHiddenSiteIsParkedWhileItMayNotBeTakenAway) {
  ShowView({});
  auto& other = Add<TEdit>({10, 250, 110, 275});
  other.SetFocus();
  TcxCustomGridViewInfo& viewInfo = *View().GetViewInfo();
  const int left = Site().GetLeft();
  viewInfo.AllowHideSite = false;
  viewInfo.UpdateVisibility(false);
  EXPECT_TRUE(Site().IsParked());
  EXPECT_EQ(Site().GetParent(), &Grid());

  viewInfo.AllowHideSite = true;
  viewInfo.UpdateVisibility(false);
  EXPECT_EQ(Site().GetParent(), nullptr);

  // The grid's layout puts the site back in its place.
  Grid().LayoutChanged();
  Pump();
  EXPECT_EQ(Site().GetParent(), &Grid());
  EXPECT_EQ(Site().GetLeft(), left);
}

TEST_F(GridSiteTest, TheCustomizationFormOpensOnceInTheSitesBottomRightCorner) {
  ShowView({});
  int events = 0;
  View().SetOnCustomization([&](TObject*) { ++events; });
  TcxCustomGridController& controller = *View().GetController();
  const TPoint corner = Site().ClientToScreen(Site().GetClientRect().BottomRight());
  controller.SetCustomization(true);
  TcxCustomGridCustomizationForm* form = controller.GetCustomizationForm();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->GetVisible());
  EXPECT_EQ(form->GetCaption(), L"Customization");
  EXPECT_EQ(form->GetBoundsRect(), TRect(corner.X - 180, corner.Y - 300, corner.X, corner.Y));
  controller.SetCustomization(true);
  EXPECT_EQ(controller.GetCustomizationForm(), form);
  EXPECT_EQ(events, 1);

  // A point of the site under the form is the form's.
  const TPoint underForm = Site().ScreenToClient(corner - TPoint(10, 10));
  EXPECT_EQ(View().GetViewInfo()->GetHitTest(underForm)->GetHitTestCode(), htCustomizationForm);

  controller.SetCustomization(false);
  EXPECT_EQ(controller.GetCustomizationForm(), nullptr);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(View().GetViewInfo()->GetHitTest(underForm)->GetHitTestCode(), htNone);
}

TEST_F(GridSiteTest, ClosingTheCustomizationFormEndsCustomizing) {
  ShowView({});
  TcxCustomGridController& controller = *View().GetController();
  controller.SetCustomization(true);
  const TRect moved(50, 60, 250, 360);
  controller.GetCustomizationForm()->SetBoundsRect(moved);
  controller.GetCustomizationForm()->Close();
  ASSERT_TRUE(WaitUntil([&] { return controller.GetCustomizationForm() == nullptr; }));
  EXPECT_FALSE(controller.GetCustomization());
  // It opens again where it was.
  controller.SetCustomization(true);
  EXPECT_EQ(controller.GetCustomizationForm()->GetBoundsRect(), moved);
}

TEST_F(GridSiteTest, TheCustomizationFormGoesWithItsView) {
  ShowView({});
  TcxCustomGridController& controller = *View().GetController();
  controller.SetCustomization(true);
  Level().SetVisible(false);
  EXPECT_TRUE(WaitUntil([&] { return !controller.GetCustomization(); }));
  EXPECT_EQ(controller.GetCustomizationForm(), nullptr);

  // Freeing the view with its form open frees the form.
  Level().SetVisible(true);
  Pump();
  controller.SetCustomization(true);
  Link<TcxCustomGridCustomizationForm> form = controller.GetCustomizationForm();
  ASSERT_TRUE(form);
  FreeGrid();
  EXPECT_FALSE(form);
}

TEST_F(GridSiteTest, MeasuringKeepsToTheLimit) {
  ShowView({});
  TcxCustomGridViewInfo& viewInfo = *View().GetViewInfo();
  int width = 150;
  viewInfo.CalculateWidth({100, 100}, width);
  EXPECT_EQ(width, 100);
  width = 50;
  viewInfo.CalculateWidth({100, 100}, width);
  EXPECT_EQ(width, 50);
  EXPECT_FALSE(viewInfo.IsMeasuring());
}

TEST_F(GridSiteTest, TheBackgroundIsTheViewsBitmapWhereNoCellIs) {
  constexpr TRect kCell{10, 10, 60, 40};
  ShowView({{.Bounds = kCell}});
  const auto tile = New<TBitmap>();
  tile->SetSize(2, 2);
  tile->GetCanvas().GetBrush().SetColor(clRed);
  tile->GetCanvas().FillRect({0, 0, 2, 2});
  tile->GetCanvas().SetPixel(0, 0, clLime);
  View().GetBackgroundBitmaps()->SetBackground(tile.get());
  Pump();
  const Pixels pixels = Pixels::Of(Site());
  const TRect client = Site().GetClientRect();
  const int tiles = client.Width() * client.Height() / 4;
  // A quarter of the tiles' pixels are lime, outside the cell only.
  EXPECT_NEAR(pixels.Count(clLime), tiles - kCell.Width() * kCell.Height() / 4, client.Width());
  EXPECT_EQ(pixels.Count(clLime, kCell), 0);
  EXPECT_EQ(pixels.At(kCell.Center()), clAqua);
}

TEST_F(GridSiteTest, ViewInfoCacheMakesItemsOnDemand) {
  ShowView({});
  auto& cache = *View().GetViewInfoCache();
  cache.SetCount(3);
  EXPECT_EQ(cache.GetItem(1), nullptr);
  auto* item = As<TTestCacheItem>(cache.Items(1));
  EXPECT_EQ(item->GetIndex(), 1);
  EXPECT_EQ(cache.Items(1), item);
  EXPECT_THROW(cache.Items(3), EListError);
  cache.UnassignValues(true);
  EXPECT_EQ(item->Unassigned, 1);
  cache.SetCount(2);
  EXPECT_EQ(cache.GetItem(1), nullptr);
}

}  // namespace
}  // namespace trovana::ui
