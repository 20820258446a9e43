#include "trovana/ui/grid/view/cells/design_selector.h"

#include "tests/ui/grid/view/test_view.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/grid/view/design_support.h"

namespace trovana::ui {
namespace {

using namespace test;

// A form designer that keeps one selection.
class TTestDesigner : public TObject, public IcxGridDesigner {
  TROVANA_CLASS(TTestDesigner, TObject)

 public:
  bool IsObjectSelected(const TObject* object) const override {
    return std::ranges::find(Selection, object) != Selection.end();
  }
  void SelectObject(TObject* object, bool clearSelection) override {
    if (clearSelection) Selection.clear();
    Selection.push_back(object);
  }
  void SelectObjects(const std::vector<TObject*>& objects) override { Selection = objects; }
  void UnselectObject(TObject* object) override { std::erase(Selection, object); }
  void Modified() override { ++Modifications; }

  std::vector<TObject*> Selection;
  int Modifications = 0;
};

TROVANA_DEFINE_CLASS(TTestDesigner)

class DesignSelectorTest : public GridViewTest {
 protected:
  // The view as a form designer shows it, with its selector in the top left corner.
  TcxGridDesignSelectorViewInfo& ShowDesignedView() {
    ShowView({});
    Grid().SetDesigner(FDesigner.get());
    View().SetDesigning(true);
    View().GetViewInfo()->RecreateViewInfos();
    Relayout();
    return *View().GetViewInfo()->GetDesignSelector();
  }

  Owned<TTestDesigner> FDesigner = New<TTestDesigner>();
};

// Inside the triangle and off its hatch.
constexpr TPoint kFace{10, 4};

TEST_F(DesignSelectorTest, AClickSelectsTheViewInTheDesigner) {
  TcxGridDesignSelectorViewInfo& selector = ShowDesignedView();
  EXPECT_EQ(selector.Bounds, TRect(0, 0, 20, 20));
  EXPECT_EQ(Pixels::Of(Site()).At(kFace), cxGetNearestScreenColor(RGBColor(255, 213, 141)));

  TcxCustomGridHitTest* hitTest = View().GetViewInfo()->GetHitTest(kFace);
  EXPECT_EQ(hitTest->GetHitTestCode(), htDesignSelector);
  EXPECT_EQ(Site().GetCursor(kFace.X, kFace.Y), crHandPoint);
  // The triangle leaves the far corner of its square to the view.
  EXPECT_EQ(View().GetViewInfo()->GetHitTest({17, 17})->GetHitTestCode(), htNone);

  Click(OnSite(kFace));
  EXPECT_EQ(FDesigner->Selection, std::vector<TObject*>{&View()});
  // Selected and under the mouse.
  View().GetViewInfo()->GetDesignSelector()->Update();
  EXPECT_TRUE(WaitUntil([&] {
    return Pixels::Of(Site()).At(kFace) == cxGetNearestScreenColor(RGBColor(103, 158, 214));
  }));
}

// The selector's colours follow the hot state as the mouse comes and goes, selected or not.
TEST_F(DesignSelectorTest, TheMouseOverTheSelectorLightsItUp) {
  ShowDesignedView();
  const auto shows = [&](TColor color) {
    return WaitUntil(
        [&] { return Pixels::Of(Site()).At(kFace) == cxGetNearestScreenColor(color); });
  };
  MoveMouse(OnSite(kFace));
  EXPECT_TRUE(shows(RGBColor(249, 183, 104)));
  MoveMouse(OnSite({100, 100}));
  EXPECT_TRUE(shows(RGBColor(255, 213, 141)));
  FDesigner->Selection = {&View()};
  MoveMouse(OnSite(kFace));
  EXPECT_TRUE(shows(RGBColor(103, 158, 214)));
  MoveMouse(OnSite({100, 100}));
  EXPECT_TRUE(shows(RGBColor(157, 193, 228)));
}

TEST_F(DesignSelectorTest, ShiftAddsToTheSelection) {
  ShowDesignedView();
  FDesigner->Selection = {&Grid()};
  Click(OnSite(kFace), mbLeft, {ssShift});
  EXPECT_EQ(FDesigner->Selection, (std::vector<TObject*>{&Grid(), &View()}));
}

}  // namespace
}  // namespace trovana::ui
