#pragma once

#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/grid/view/grid_types.h"

namespace trovana::ui {

class TcxCustomGrid;
class TcxCustomGridController;
class TcxCustomGridView;
class TcxCustomGridViewInfo;
class TcxTimer;

// The window in which one view lives. It hands painting to the view's painter and input to its
// controller.
class TcxGridSite : public TcxControl {
  TROVANA_CLASS(TcxGridSite, TcxControl)

 public:
  virtual void CreateForViewInfo(TcxCustomGridViewInfo* viewInfo);
  void Destroy() override;

  TcxCustomGridViewInfo* GetViewInfo() const { return FViewInfo; }
  TcxCustomGridView* GetGridView() const;
  TcxCustomGrid* GetGridControl() const;
  TcxCustomGridController* GetController() const;
  bool IsParked() const { return GetLeft() == kGridParkingLeft; }
  // Updates them although the grid's changes are locked.
  void ForceScrollBarsUpdate();

  // TcxControl
  TRect GetClientBounds() const override;
  // Where the horizontal scroll bar belongs at the present size, right of the view's navigator.
  TRect GetHScrollBarBounds() const override;
  bool IsDesigning() const override;
  bool IsFocused() const override;
  bool MayFocus() const override;
  bool CanFocusOnClickAt(int x, int y) override;
  bool CanFocusOnChildClick(TControl* child) const override;
  void FocusChanged() override;
  using Inherited::GetCursor;
  TCursor GetCursor(int x, int y) override;
  void CancelMouseOperations() override;
  void MouseLeave(TControl* control) override;
  void UpdateScrollBars() override;
  void BeginDragAndDrop() override;
  void DragAndDrop(TPoint point, bool& accepted) override;
  void DesignerModified() override;

  // TWinControl
  void SetFocus() override;
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;
  void KeyUp(WORD& key, TShiftState shift) override;

  // TWinControl
  HDC GetDeviceContext(HWND& window) override;

  // TControl
  void SetParent(TWinControl* parent) override;
  void SetBounds(int left, int top, int width, int height) override;
  void RequestAlign() override {}
  void WndProc(TMessage& message) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DoStartDrag(Owned<TDragObject>& dragObject) override;
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;
  void DoEndDrag(TObject* target, int x, int y) override;

  // TComponent
  bool ExecuteAction(TBasicAction* action) override;
  bool UpdateAction(TBasicAction* action) override;

 protected:
  // TcxControl
  void Paint() override;
  void BoundsChanged() override;
  void BeforeMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  bool GetDesignHitTest(int x, int y, TShiftState shift) override;
  void InitScrollBarsParameters() override;
  void Scroll(TScrollBarKind kind, TScrollCode code, int& pos) override;
  TcxMouseWheelScrollingKind GetMouseWheelScrollingKind() const override;
  bool IsScrollBarEndCheckNeeded(TScrollBarKind kind) const override;
  bool StartDragAndDrop(TPoint point) override;
  void EndDragAndDrop(bool accepted) override;
  bool CanDrag(int x, int y) override;
  bool CanAutoDragAtDesignTime(int x, int y, TShiftState shift) override { return false; }
  bool HasDragImages() const override;
  TSize GetDragImagesSize() const override;
  void DrawDragImage(TcxCanvas& canvas, const TRect& rect) override;

 private:
  // Null while the site or its view is being made or freed.
  TcxCustomGridController* LiveController() const;
  bool CanReactToResize() const;
  // Whether taking the site off its parent would take the keyboard focus with it.
  bool HoldsFocus() const;
  void HandleDeferredResize(TObject* sender);

  TcxCustomGridViewInfo* FViewInfo = nullptr;
  Owned<TcxTimer> FDeferredResizeTimer;
  TPoint FLastClientCorner;
  bool FForcingScrollBarsUpdate = false;
};

}  // namespace trovana::ui
