#pragma once

#include <string>

#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/foundation/controls/mouse_tracking.h"
#include "trovana/ui/grid/view/view_handler.h"

namespace trovana {
class THintWindow;
}

namespace trovana::ui {

class TcxCustomGridCellViewInfo;
class TcxCustomGridCustomizationForm;
class TcxDataSummaryItem;
class TcxCustomGridDragAndDropObject;
class TcxCustomGridHitTest;
class TcxCustomGridViewCellViewInfo;
class TcxGridViewDesignController;
class TcxTimer;
struct TcxGridCellHint;

// Takes a view's input from its site: it routes the mouse to the cells, starts drags, shows cell
// hints and keeps the customization form.
class TcxCustomGridController : public TcxGridViewHandler, public IcxMouseTrackingCaller {
  TROVANA_CLASS(TcxCustomGridController, TcxGridViewHandler)

 public:
  void Destroy() override;

  // Focus.
  virtual void SetFocus(bool notifyMaster);
  virtual void DoSetFocus(bool notifyMaster);
  virtual void BeforeKillFocus() {}
  virtual void DoKillFocus();
  bool IsFocusing() const { return FFocusing; }
  virtual bool MayFocus() { return true; }
  virtual bool CanFocusOnClick(int x, int y) { return true; }
  virtual bool HasFocusedControls() { return false; }
  virtual void DetailFocused(TcxCustomGridView* detail) {}
  virtual void DoEnter() {}
  virtual void DoExit() {}
  virtual void ControlFocusChanged();
  void PostControlFocusChange();

  // Keys.
  virtual void WndProc(TMessage& message);
  virtual void KeyDown(WORD& key, TShiftState shift) { DoKeyDown(key, shift); }
  virtual void DoKeyDown(WORD& key, TShiftState shift) {}
  virtual void KeyPress(wchar_t& key) {}
  virtual void KeyUp(WORD& key, TShiftState shift) {}
  // Accelerators are offered to the master view, whose row holds the tabs of this one.
  virtual bool ProcessDialogChar(wchar_t key);
  virtual bool ProcessDetailDialogChar(TcxCustomGridView* detail, wchar_t key) { return false; }

  // Mouse.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseLeave() { HideHint(); }
  virtual void CancelMouseOperations() {}
  virtual TCursor GetCursor(int x, int y);
  virtual bool IsOwnHitTest(TcxCustomGridHitTest* hitTest);
  // Whether the last press was the second of a double click.
  bool IsDblClick() const { return FDblClick; }
  TcxCustomGridCellViewInfo* GetMouseCaptureViewInfo() const;

  // Painting and layout.
  virtual void BeforePaint();
  virtual void AfterPaint();
  void CheckCoordinatesNow();
  bool IsCheckingCoordinates() const { return FCheckingCoordinates; }

  // Scrolling.
  virtual void InitScrollBarsParameters() {}
  virtual void Scroll(TScrollBarKind kind, TScrollCode code, int& pos) {}
  virtual TcxMouseWheelScrollingKind GetMouseWheelScrollingKind() { return mwskNone; }
  virtual bool IsScrollBarEndCheckNeeded(TScrollBarKind kind) { return false; }
  virtual bool IsDataFullyVisible() { return true; }
  void SetScrollBarInfo(TScrollBarKind kind, int min, int max, int step, int page, int pos,
                        bool allowShow, bool allowHide);
  // A forced update is made even while the grid's changes are locked.
  void UpdateScrollBars(bool forced);

  // Dragging within the site.
  virtual bool StartDragAndDrop(TPoint point);
  virtual void BeginDragAndDrop() {}
  virtual void DragAndDrop(TPoint point, bool& accepted) {}
  virtual void EndDragAndDrop(bool accepted) {}
  bool IsDragAndDropInProcess() const;
  TcxCustomGridDragAndDropObject* GetDragAndDropObject() const;
  void SetDragAndDropObjectClass(ClassRef<TcxCustomGridDragAndDropObject> value);

  // Dragging between controls.
  virtual bool CanDrag(int x, int y) { return true; }
  virtual void BeforeStartDrag() {}
  virtual void StartDrag(Owned<TDragObject>& dragObject) {}
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {}
  virtual void DragDrop(TObject* source, int x, int y) {}
  virtual void DoEndDrag(TObject* target, int x, int y) {}
  virtual bool HasDragImages() { return false; }
  virtual TSize GetDragImagesSize() { return {}; }
  virtual void DrawDragImage(TcxCanvas& canvas, const TRect& rect) {}

  // The hint of a cell; it stays while the mouse is in the area.
  void ShowHint(const TRect& hintArea, TcxCustomGridViewCellViewInfo* cell, const TFont& font,
                const TcxGridCellHint& hint);
  void HideHint();
  TcxCustomGridViewCellViewInfo* GetHintCell() const { return FHintCell; }
  THintWindow* GetHintWindow() const { return FHintWindow.get(); }

  // The customization form. A pattern view, or one without a window, never opens it.
  bool GetCustomization() const { return FCustomization; }
  void SetCustomization(bool value);
  virtual void EndCustomization(bool value);
  TcxCustomGridCustomizationForm* GetCustomizationForm() const { return FCustomizationForm; }
  // On the screen. Until some have been set, the form opens in the site's bottom right corner.
  TRect GetCustomizationFormBounds();
  void SetCustomizationFormBounds(const TRect& value) { FCustomizationFormBounds = value; }
  // These reach the form while it is open.
  virtual void RefreshCustomizationForm();
  void UpdateCustomizationFormItems();

  // Designing. There is a design controller only while the view is being designed.
  TcxGridViewDesignController* GetDesignController();
  virtual bool GetDesignHitTest(TcxCustomGridHitTest* hitTest);
  virtual TObject* GetDesignObject(TObject* object);
  void DesignerModified();

 protected:
  virtual void CheckCoordinates() {}

  virtual ClassRef<THintWindow> GetHintWindowClass() const;
  virtual bool CanShowHint();
  virtual bool PtInHintArea(TPoint point);

  virtual ClassRef<TcxCustomGridCustomizationForm> GetCustomizationFormClass() const;
  virtual int GetCustomizationFormDefaultWidth() { return 180; }
  virtual int GetCustomizationFormDefaultHeight() { return 300; }
  virtual void CalculateCustomizationFormBoundsHook(TRect& bounds) {}
  virtual void CustomizationChanged();

  virtual ClassRef<TcxGridViewDesignController> GetDesignControllerClass() const;

 private:
  // IcxMouseTrackingCaller
  void MouseTrackingLeave() override { MouseLeave(); }
  bool PtInCaller(TPoint point) override { return PtInHintArea(point); }

  // A clone's summary item stands for the item at its index in the pattern's matching collection.
  TcxDataSummaryItem* FindPatternSummaryItem(const TcxDataSummaryItem& item) const;
  TcxCustomGridCellViewInfo* MouseTarget(const TcxCustomGridHitTest& hitTest) const;
  TRect CalculateHintBounds(const TcxGridCellHint& hint) const;
  // In the site's client coordinates.
  TRect HintTrackingBounds() const;
  void CheckHint(TObject* sender);
  void StopHintChecker();
  void ShowCustomizationForm();
  void HideCustomizationForm();

  // Freed here, unless it has closed itself.
  Link<TcxCustomGridCustomizationForm> FCustomizationForm;
  TRect FCustomizationFormBounds;
  bool FCustomization = false;
  Owned<TcxGridViewDesignController> FDesignController;

  Owned<THintWindow> FHintWindow;
  Owned<TcxTimer> FHintChecker;
  TcxCustomGridViewCellViewInfo* FHintCell = nullptr;
  TRect FHintArea;
  TRect FHintTextRect;
  std::wstring FHintText;

  bool FCheckingCoordinates = false;
  bool FDblClick = false;
  bool FFocusing = false;
};

}  // namespace trovana::ui
