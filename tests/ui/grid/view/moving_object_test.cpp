#include "trovana/ui/grid/view/drag/moving_object.h"

#include "tests/ui/grid/view/test_view.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/ui/foundation/drag/drag_windows.h"
#include "trovana/ui/grid/control/grid_cursors.h"

namespace trovana::ui {
namespace {

using namespace test;

// What the moving object saw; it is freed at the end of each drag.
struct MoveLog {
  bool ImageShown = false;
  bool ArrowsShown = false;
  TRect ImageBounds;
  TCursor Cursor = crDefault;
  int Ends = 0;
  bool Accepted = false;
  bool WindowsFreed = false;
  std::vector<std::string> Events;
};
MoveLog gMoveLog;

// Moves a cell; a drop counts inside the left half of the site, and nowhere may the cell go.
class TTestMovingObject : public TcxCustomGridMovingObject {
  TROVANA_CLASS(TTestMovingObject, TcxCustomGridMovingObject)

 public:
  void Init(TPoint point, TcxCustomGridHitTest* hitTest) override {
    Inherited::Init(point, hitTest);
    FCell = hitTest->GetViewInfo();
  }

 protected:
  bool CanRemove() override { return false; }
  bool AreArrowsVisible() override { return GetCurMousePos().Y < 100; }
  TRect GetArrowAreaBounds(TcxArrowPlace place) override { return {100, 60, 150, 80}; }
  bool IsSourceCustomizationForm() override { return false; }
  TcxCustomGridItemsListBox* GetCustomizationFormListBox() override { return nullptr; }
  TcxCustomGridCellViewInfo* GetSourceItemViewInfo() override { return FCell; }

  void DoDragAndDrop(TPoint point, bool& accepted) override {
    accepted = point.X < GetControl()->GetWidth() / 2;
    // A new target hides the feedback, which the base shows again in its new place.
    if ((point.Y < 100) != (GetPrevMousePos().Y < 100)) SetDirtyFlag(true);
    Inherited::DoDragAndDrop(point, accepted);
    gMoveLog.ImageShown = GetDragImage()->GetVisible();
    gMoveLog.ArrowsShown = GetArrow(0)->GetVisible() && GetArrow(1)->GetVisible();
    gMoveLog.ImageBounds = GetDragImage()->GetBoundsRect();
    gMoveLog.Cursor = Screen().GetCursor();
  }
  void DoEndDragAndDrop(bool accepted) override {
    Inherited::DoEndDragAndDrop(accepted);
    ++gMoveLog.Ends;
    gMoveLog.Events.push_back("end");
    gMoveLog.Accepted = accepted;
    gMoveLog.WindowsFreed = !GetDragImage() && !GetArrow(0) && !GetArrow(1);
  }

 private:
  Link<TcxCustomGridCellViewInfo> FCell;
};

TROVANA_DEFINE_CLASS(TTestMovingObject)

using GridMovingObjectTest = GridViewTest;

constexpr TRect kMovedCell{10, 10, 60, 40};

TEST_F(GridMovingObjectTest, ThePictureFollowsTheMouseAndGoesWithTheDrop) {
  gMoveLog = {};
  ShowView({{.Bounds = kMovedCell, .Text = L"Moved", .DragClass = ClassOf<TTestMovingObject>()}});
  HoldMouse(OnSite(kMovedCell.Center()));
  MoveMouse(OnSite({80, 50}));
  MoveMouse(OnSite({90, 60}));
  ASSERT_EQ(Site().GetDragAndDropState(), ddsInProcess);
  EXPECT_TRUE(gMoveLog.ImageShown);
  EXPECT_TRUE(gMoveLog.ArrowsShown);
  EXPECT_EQ(gMoveLog.Cursor, crArrow);
  // The picture keeps the offset at which the cell was taken.
  const TPoint grip = OnSite({90, 60}) - (kMovedCell.Center() - kMovedCell.TopLeft());
  EXPECT_EQ(gMoveLog.ImageBounds, TRect::FromBounds(grip, kMovedCell.Size()));

  // Below the arrows' rows they hide; in the right half the drop is refused.
  MoveMouse(OnSite({250, 150}));
  EXPECT_TRUE(gMoveLog.ImageShown);
  EXPECT_FALSE(gMoveLog.ArrowsShown);
  EXPECT_EQ(gMoveLog.Cursor, crGridNoDrop);

  MoveMouse(OnSite({90, 60}));
  View().GetTestController()->OnEvent = [](const char* event) { gMoveLog.Events.push_back(event); };
  ReleaseMouse();
  // The drag is over before the controller hears of the release.
  EXPECT_EQ(gMoveLog.Events, (std::vector<std::string>{"end", "up"}));
  EXPECT_EQ(gMoveLog.Ends, 1);
  EXPECT_TRUE(gMoveLog.Accepted);
  EXPECT_TRUE(gMoveLog.WindowsFreed);
  EXPECT_EQ(Site().GetDragAndDropState(), ddsNone);
}

TEST_F(GridMovingObjectTest, EscapeCancelsAndFreesTheWindows) {
  gMoveLog = {};
  ShowView({{.Bounds = kMovedCell, .DragClass = ClassOf<TTestMovingObject>()}});
  HoldMouse(OnSite(kMovedCell.Center()));
  MoveMouse(OnSite({90, 60}));
  ASSERT_EQ(Site().GetDragAndDropState(), ddsInProcess);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(gMoveLog.Ends, 1);
  EXPECT_FALSE(gMoveLog.Accepted);
  EXPECT_TRUE(gMoveLog.WindowsFreed);
  EXPECT_EQ(Site().GetDragAndDropState(), ddsNone);
  ReleaseMouse();
}

TEST_F(GridMovingObjectTest, OnlyAnAcceptedDropFocusesTheSite) {
  ShowView({{.Bounds = kMovedCell, .DragClass = ClassOf<TTestMovingObject>()}});
  auto& other = Add<TEdit>({10, 250, 110, 275});
  Site().SetFocusOnClick(false);
  for (const bool accept : {false, true}) {
    other.SetFocus();
    Drag(OnSite(kMovedCell.Center()), OnSite(accept ? TPoint(90, 60) : TPoint(250, 150)));
    EXPECT_EQ(Site().Focused(), accept);
    EXPECT_EQ(other.Focused(), !accept);
  }
}

TEST_F(GridMovingObjectTest, AClickStartsNoDrag) {
  gMoveLog = {};
  ShowView({{.Bounds = kMovedCell, .DragClass = ClassOf<TTestMovingObject>()}});
  Click(OnSite(kMovedCell.Center()));
  EXPECT_EQ(gMoveLog.Ends, 0);
  EXPECT_EQ(Site().GetDragAndDropState(), ddsNone);
}

}  // namespace
}  // namespace trovana::ui
