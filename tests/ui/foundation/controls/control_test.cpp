#include "trovana/ui/foundation/controls/control.h"

#include <gmock/gmock.h>

#include "tests/support/window_test.h"
#include "trovana/platform/controls/input/mouse.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/control_parts.h"
#include "trovana/ui/foundation/controls/mouse_tracking.h"
#include "trovana/ui/foundation/controls/popup_window.h"
#include "trovana/ui/foundation/drag/drag_and_drop_object.h"
#include "trovana/ui/foundation/drag/drag_windows.h"

namespace trovana::ui {
namespace {

using namespace test;
using testing::ElementsAre;

// A view onto a sheet of a given size, which logs the drags that start on it.
class TSheet : public TcxControl, public IcxMouseTrackingCaller {
  TROVANA_CLASS(TSheet, TcxControl)

 public:
  void SetContent(TSize size) {
    FContent = size;
    UpdateScrollBars();
  }
  void MouseTrackingLeave() override { Log.push_back("left"); }

  static constexpr int kStep = 10;
  TPoint Origin;
  bool Drags = false;
  std::vector<std::string> Log;

 protected:
  void InitScrollBarsParameters() override {
    const TRect client = GetClientBounds();
    SetScrollBarInfo(sbHorizontal, 0, FContent.cx - 1, kStep, client.Width(), Origin.X, true, true);
    SetScrollBarInfo(sbVertical, 0, FContent.cy - 1, kStep, client.Height(), Origin.Y, true, true);
  }
  void Scroll(TScrollBarKind kind, TScrollCode code, int& pos) override {
    (kind == sbHorizontal ? Origin.X : Origin.Y) = pos;
  }
  bool StartDragAndDrop(TPoint point) override { return Drags; }

 private:
  TSize FContent;
};

class TLoggedDrag : public TcxDragAndDropObject {
  TROVANA_CLASS(TLoggedDrag, TcxDragAndDropObject)

 protected:
  void DoBeginDragAndDrop() override { As<TSheet>(GetControl())->Log.push_back("begin"); }
  void DoEndDragAndDrop(bool accepted) override {
    As<TSheet>(GetControl())->Log.push_back(accepted ? "drop" : "cancel");
  }
};

TROVANA_DEFINE_CLASS(TSheet)
TROVANA_DEFINE_CLASS(TLoggedDrag)

class ControlTest : public WindowTest {
 protected:
  TSheet& AddSheet(TSize content = {}) {
    auto& sheet = Add<TSheet>(TRect::FromBounds(10, 10, 200, 200));
    sheet.SetContent(content);
    Pump();
    return sheet;
  }

  static TPoint CenterOfPart(const TcxScrollBar& bar, TcxScrollBarPart part) {
    return At(bar, bar.GetPartBounds(part).Center());
  }
};

TEST_F(ControlTest, OneScrollBarCanCallForTheOther) {
  const struct {
    TSize content;
    bool horizontal, vertical;
  } cases[] = {
      {{200, 200}, false, false}, {{100, 201}, false, true}, {{195, 201}, true, true},
      {{201, 195}, true, true},   {{201, 100}, true, false}, {{50, 50}, false, false},
  };
  TSheet& sheet = AddSheet();
  for (const auto& [content, horizontal, vertical] : cases) {
    sheet.SetContent(content);
    EXPECT_EQ(sheet.IsHScrollBarVisible(), horizontal) << content.cx << " " << content.cy;
    EXPECT_EQ(sheet.IsVScrollBarVisible(), vertical) << content.cx << " " << content.cy;
  }
}

TEST_F(ControlTest, ScrollsByArrowTrackThumbAndWheel) {
  TSheet& sheet = AddSheet({100, 2000});
  const TcxScrollBar& bar = *sheet.GetVScrollBar();

  Click(CenterOfPart(bar, sbpLineDown));
  EXPECT_EQ(sheet.Origin.Y, TSheet::kStep);
  EXPECT_TRUE(sheet.Focused());

  Click(CenterOfPart(bar, sbpPageDown));
  EXPECT_EQ(sheet.Origin.Y, TSheet::kStep + 200);

  Drag(CenterOfPart(bar, sbpThumb), CenterOfPart(bar, sbpLineDown));
  EXPECT_EQ(sheet.Origin.Y, 1800);

  MoveMouse(CenterOf(sheet));
  TurnWheel(1);
  EXPECT_EQ(sheet.Origin.Y, 1800 - Mouse().GetWheelScrollLines() * TSheet::kStep);
}

TEST_F(ControlTest, HeldArrowRepeats) {
  TSheet& sheet = AddSheet({100, 2000});
  HoldMouse(CenterOfPart(*sheet.GetVScrollBar(), sbpLineDown));
  EXPECT_TRUE(WaitUntil([&] { return sheet.Origin.Y >= 3 * TSheet::kStep; }));
  ReleaseMouse();
}

TEST_F(ControlTest, DragBeginsOnlyAfterMovingAndEscapeCancelsIt) {
  TSheet& sheet = AddSheet();
  sheet.Drags = true;
  sheet.SetDragAndDropObjectClass(ClassOf<TLoggedDrag>());

  Click(sheet);
  EXPECT_THAT(sheet.Log, ElementsAre());

  Drag(At(sheet, {20, 20}), At(sheet, {90, 90}));
  HoldMouse(At(sheet, {20, 20}));
  MoveMouse(At(sheet, {90, 90}));
  EXPECT_EQ(Screen().GetCursor(), crNoDrop);
  PressKey(VK_ESCAPE);
  ReleaseMouse();

  EXPECT_THAT(sheet.Log, ElementsAre("begin", "drop", "begin", "cancel"));
  EXPECT_EQ(Screen().GetCursor(), crDefault);
}

TEST_F(ControlTest, AutomaticDragReachesAnotherControl) {
  TSheet& source = AddSheet();
  auto& target = Add<TSheet>({300, 10, 400, 110});
  source.SetDragMode(dmAutomatic);
  TObject* dropped = nullptr;
  target.OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; };
  target.OnDragDrop = [&](TObject*, TObject* from, int, int) { dropped = from; };
  Drag(CenterOf(source), CenterOf(target));
  EXPECT_EQ(dropped, &source);
}

TEST_F(ControlTest, MouseHandlerMayFreeTheControl) {
  Link sheet(&AddSheet({500, 500}));
  sheet->OnMouseDown = [](TObject* sender, TMouseButton, TShiftState, int, int) { sender->Free(); };
  Click(*sheet);
  EXPECT_FALSE(sheet);
}

TEST_F(ControlTest, TrackingReportsLeavingAPartOfTheControl) {
  TSheet& sheet = AddSheet();
  MoveMouse(At(sheet, {10, 10}));
  cxStartMouseTracking(&sheet, {0, 0, 50, 50}, &sheet);
  MoveMouse(At(sheet, {100, 100}));
  EXPECT_TRUE(WaitUntil([&] { return !cxIsTrackingMouse(&sheet); }));
  EXPECT_THAT(sheet.Log, ElementsAre("left"));
}

TEST_F(ControlTest, PopupFitsItsContentAndStaysInTheWorkArea) {
  Form();
  const TRect area = cxWorkAreaAtPoint({});
  const struct {
    TRect owner;
    TPoint expected;
  } cases[] = {
      {{50, 50, 90, 70}, {50, 70}},
      {{50, area.Bottom - 40, 90, area.Bottom - 20}, {50, area.Bottom - 40 - 82}},
      {{area.Right - 30, 50, area.Right, 70}, {area.Right - 122, 70}},
  };
  const auto popup = New<TcxPopupWindow>(nullptr);
  auto* content = NewIn<TSheet>(popup.get());
  content->SetBounds(0, 0, 120, 80);
  content->SetParent(popup.get());
  for (const auto& [owner, expected] : cases) {
    popup->OwnerBounds = owner;
    popup->Popup();
    Pump();
    EXPECT_EQ(cxSafeGetWindowRect(popup->GetHandle()), TRect::FromBounds(expected, {122, 82}));
    ShowAndActivate(Form());
    EXPECT_FALSE(popup->GetVisible());
  }
}

TEST_F(ControlTest, DragImageFollowsTheMouseWithoutTakingTheFocus) {
  TSheet& sheet = AddSheet();
  sheet.SetFocus();
  const auto image = New<TcxDragImage>();
  image->Init({100, 100, 160, 120}, {110, 105});
  image->GetCanvas().FillRectByColor(image->GetClientRect(), clRed);
  image->MoveTo(At(sheet, {50, 50}));
  image->Show();
  EXPECT_EQ(Pixels::Of(sheet).Count(clRed, {40, 45, 100, 65}), 60 * 20);
  EXPECT_TRUE(sheet.Focused());
}

}  // namespace
}  // namespace trovana::ui
