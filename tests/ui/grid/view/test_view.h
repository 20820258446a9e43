// A view made of a few plain cells, on which the tests of the view framework drive the site, the
// controller and the cells with the real mouse and keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/ui/grid/grid_fixture.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/view/cells/view_cell_view_info.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/painter.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/grid/view/view_data.h"
#include "trovana/ui/grid/view/view_info.h"
#include "trovana/ui/grid/view/view_info_cache.h"

namespace trovana::ui {

// What a test asks of one cell; the view info makes the cells from these at each layout.
struct TestCellSpec {
  TRect Bounds;
  std::wstring Text;
  TColor Color = clAqua;
  TColor TextColor = clBlack;
  bool HotTrack = false;
  bool CaptureOnPress = false;
  bool ShowsHint = false;
  bool HotTrackCheck = false;
  // Borrowed; the cell opens it when pressed. Whether a recalculation closes it, or the new cell
  // takes it over.
  TcxCustomGridPopup* Popup = nullptr;
  bool ClosePopupOnRelease = true;
  TcxBorders Borders;
  std::function<bool(TcxCanvas& canvas)> OnCustomDraw;
  ClassRef<TcxCustomGridDragAndDropObject> DragClass;
};

// The point of a test cell.
class TTestCellHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TTestCellHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htCell; }
  TCursor Cursor() const override { return CellCursor; }
  ClassRef<TcxCustomGridDragAndDropObject> GetDragAndDropObjectClass() const override {
    return DragClass;
  }

  TCursor CellCursor = crDefault;
  ClassRef<TcxCustomGridDragAndDropObject> DragClass;
};

class TTestCell : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TTestCell, TcxCustomGridViewCellViewInfo)

 public:
  void Create(TcxCustomGridViewInfo* viewInfo, const TestCellSpec& plan) {
    Inherited::Create(viewInfo);
    Plan = plan;
  }

  TestCellSpec Plan;
  int Clicks = 0;

  TcxPaintParams GetViewParams() override;
  std::wstring GetText() override { return Plan.Text; }
  TcxBorders GetBorders() override { return Plan.Borders; }
  int GetBorderWidth(TcxBorder) override { return 1; }
  TColor GetBorderColor(TcxBorder) override { return clRed; }
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override { return ClassOf<TTestCellHitTest>(); }
  void InitHitTest(TcxCustomGridHitTest* hitTest) override;
  bool GetHotTrack() override { return Plan.HotTrack || Inherited::GetHotTrack(); }
  TcxCustomGridPopup* GetPopup() override { return Plan.Popup; }
  bool ClosePopupOnOwnerRelease() override { return Plan.ClosePopupOnRelease; }
  void Click() override { ++Clicks; }
  bool HasCustomDraw() override { return bool(Plan.OnCustomDraw); }
  bool DoCustomDraw(TcxCanvas& canvas) override { return Plan.OnCustomDraw(canvas); }

 protected:
  bool CaptureMouseOnPress() override { return Plan.CaptureOnPress; }
  bool ShowsCellHint() override { return Plan.ShowsHint; }
  bool NeedsHotTrackCheck() override { return Plan.HotTrackCheck; }
  bool OwnsPopup() override { return Plan.Popup != nullptr; }
};

class TTestViewInfo : public TcxCustomGridViewInfo {
  TROVANA_CLASS(TTestViewInfo, TcxCustomGridViewInfo)

 public:
  TTestCell* Cell(int index) const { return FCells.at(index).get(); }
  int Calculations = 0;
  // Raised once by the next calculation.
  bool FailNextCalculation = false;

 protected:
  void Calculate() override;
  void DestroyViewInfos(bool recreating) override;
  TcxCustomGridHitTest* GetNoneHitTest(TPoint point) override;

 private:
  std::vector<Owned<TTestCell>> FCells;
};

class TTestPainter : public TcxCustomGridPainter {
  TROVANA_CLASS(TTestPainter, TcxCustomGridPainter)

 protected:
  void PaintContent() override;
};

class TTestController : public TcxCustomGridController {
  TROVANA_CLASS(TTestController, TcxCustomGridController)

 public:
  std::vector<WORD> Keys;
  // The customization form to open; none names the base.
  ClassRef<TcxCustomGridCustomizationForm> FormClass;
  // Called with "up" when the mouse-up reaches the controller.
  std::function<void(const char*)> OnEvent;

  void DoKeyDown(WORD& key, TShiftState shift) override { Keys.push_back(key); }
  ClassRef<TcxCustomGridCustomizationForm> GetCustomizationFormClass() const override {
    return FormClass ? FormClass : Inherited::GetCustomizationFormClass();
  }
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
    if (OnEvent) OnEvent("up");
    Inherited::MouseUp(button, shift, x, y);
  }
};

class TTestCacheItem : public TcxCustomGridViewInfoCacheItem {
  TROVANA_CLASS(TTestCacheItem, TcxCustomGridViewInfoCacheItem)

 public:
  int Unassigned = 0;

  void UnassignValues(bool keepMaster) override { ++Unassigned; }
};

class TTestViewInfoCache : public TcxCustomGridViewInfoCache {
  TROVANA_CLASS(TTestViewInfoCache, TcxCustomGridViewInfoCache)

 protected:
  ClassRef<TcxCustomGridViewInfoCacheItem> GetItemClass(int index) const override {
    return ClassOf<TTestCacheItem>();
  }
};

class TTestView : public TcxCustomGridView {
  TROVANA_CLASS(TTestView, TcxCustomGridView)

 public:
  TTestViewInfo* GetTestViewInfo() const { return As<TTestViewInfo>(GetViewInfo()); }
  TTestController* GetTestController() const { return As<TTestController>(GetController()); }

  std::vector<TestCellSpec> Cells;
  // Drawn by the painter after the cells, unless empty.
  TRect FocusRect;
  bool HideFocusRect = false;

 protected:
  ClassRef<TcxCustomGridController> GetControllerClass() const override {
    return ClassOf<TTestController>();
  }
  ClassRef<TcxCustomDataController> GetDataControllerClass() const override;
  ClassRef<TcxCustomGridPainter> GetPainterClass() const override {
    return ClassOf<TTestPainter>();
  }
  ClassRef<TcxCustomGridViewData> GetViewDataClass() const override {
    return ClassOf<TcxCustomGridViewData>();
  }
  ClassRef<TcxCustomGridViewInfo> GetViewInfoClass() const override {
    return ClassOf<TTestViewInfo>();
  }
  ClassRef<TcxCustomGridViewInfoCache> GetViewInfoCacheClass() const override {
    return ClassOf<TTestViewInfoCache>();
  }
};

// A form with a grid that shows one test view.
class GridViewTest : public GridTest {
 protected:
  // Made with its cells, laid out and shown.
  TTestView& ShowView(std::vector<TestCellSpec> cells);
  TTestView& View() const { return *FView; }
  bool HasView() const { return FView != nullptr; }
  TcxGridLevel& Level() const { return *FLevel; }
  TcxGridSite& Site() const { return *FView->GetSite(); }
  TTestCell& Cell(int index) const { return *FView->GetTestViewInfo()->Cell(index); }
  // The screen point of a point of the site.
  TPoint OnSite(TPoint point) const { return test::At(Site(), point); }
  // Lays the view out anew, as a change of its layout does.
  void Relayout();

 private:
  TTestView* FView = nullptr;
  TcxGridLevel* FLevel = nullptr;
};

}  // namespace trovana::ui
