#pragma once

#include <optional>
#include <vector>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/color.h"
#include "trovana/ui/grid/view/view_handler.h"

namespace trovana {
class TBitmap;
class TFont;
class TWinControl;
}  // namespace trovana

namespace trovana::ui {

class TcxCanvas;
class TcxCustomGridCellViewInfo;
class TcxCustomGridHitTest;
class TcxGridDesignSelectorViewInfo;

// The calculated layout of a view. It owns the view's site, and decides whether that is shown.
class TcxCustomGridViewInfo : public TcxGridViewHandler {
  TROVANA_CLASS(TcxCustomGridViewInfo, TcxGridViewHandler)

 public:
  void Create(TcxCustomGridView* gridView) override;
  void BeforeDestruction() override;
  void Destroy() override;

  TcxGridSite* GetSite() const { return FSite.get(); }
  TWinControl* GetSiteParent() const;
  TcxCanvas& GetCanvas() const;
  int GetFontHeight(const TFont& font) const;
  TcxGridDesignSelectorViewInfo* GetDesignSelector() const { return FDesignSelector.get(); }

  // Moves the site to the bounds, which are its parent's, and lays the view out in it.
  void MainCalculate(const TRect& bounds);
  void Recalculate();
  bool IsCalculating() const { return FCalculating; }
  // For a change that the layout under way cannot take in: the view is laid out again after it.
  void RecalculateWhenDone() { FRecalculateWhenDone = true; }
  virtual void RecreateViewInfos();

  // The size that the view needs within the limits, for the row that shows it as a detail.
  void CalculateHeight(TSize maxSize, int& height, bool& fullyVisible);
  void CalculateWidth(TSize maxSize, int& width);
  bool IsMeasuring() const { return FMeasuring; }
  // Such a view info measures, but is never shown.
  bool IsInternalUse();
  void SetInternalUse(bool value) { FInternalUse = value; }

  // Geometry, in the site's client coordinates. The bounds leave out the scroll bars.
  const TRect& GetBounds() const { return FBounds; }
  bool HasBounds() const { return !FBounds.IsEmpty(); }
  TRect GetClientBounds() { return FClientBounds ? *FClientBounds : GetDefaultClientBounds(); }
  // Fixes them until the view infos are made anew.
  void SetClientBounds(const TRect& value) { FClientBounds = value; }
  int GetClientHeight() { return GetClientBounds().Height(); }
  int GetClientWidth() { return GetClientBounds().Width(); }
  virtual void AdjustClientBounds(TRect& bounds) {}
  virtual void AdjustHScrollBarBounds(TRect& bounds) {}

  virtual TBitmap* GetBackgroundBitmap();
  virtual TColor GetBackgroundColor();

  // Hit tests; there is always an answer.
  virtual TcxCustomGridHitTest* GetHitTest(TPoint point);
  TcxCustomGridHitTest* GetHitTest(int x, int y) { return GetHitTest(TPoint(x, y)); }
  virtual TcxCustomGridHitTest* InitHitTest(TcxCustomGridHitTest* hitTest);
  // Where the mouse was when the layout began, so that a new cell under it can be hot at once.
  TPoint GetMousePos() const { return FMousePos; }
  void UpdateMousePos();

  // Shows the site if `checkView` is set and the view is visible; hides it otherwise.
  void UpdateVisibility(bool checkView);
  virtual bool CanUpdateVisibility();
  virtual bool CanReactToResize() { return !FCalculating && !FUpdatingVisibility; }
  virtual void ControlFocusChanged() {}

  // Cells that run a handler which may lay the view out anew, and so free them, register here
  // first; a freed cell leaves the list, so afterwards IsCellActive tells whether it still exists.
  void AddActiveCell(TcxCustomGridCellViewInfo* cell) { FActiveCells.push_back(cell); }
  bool IsCellActive(const TcxCustomGridCellViewInfo* cell) const;
  // One occurrence, or all of them.
  void RemoveActiveCell(const TcxCustomGridCellViewInfo* cell, bool all);

  // The controller withdraws these for the length of an operation.
  bool AllowCheckCoordinates = true;
  bool AllowHideSite = true;

 protected:
  virtual ClassRef<TcxGridSite> GetSiteClass() const;
  virtual ClassRef<TcxGridDesignSelectorViewInfo> GetDesignSelectorViewInfoClass() const;
  virtual void CreateViewInfos();
  virtual void DestroyViewInfos(bool recreating);

  // The steps of MainCalculate. A handler may free the view during any of them.
  virtual void BeforeCalculate() { UpdateMousePos(); }
  virtual void Calculate();
  virtual void AfterCalculate();
  virtual bool NeedsCoordinateCheck() { return AllowCheckCoordinates && !IsInternalUse(); }

  // These add the scroll bars to what a descendant has worked out.
  virtual void GetHeight(TSize maxSize, int& height, bool& fullyVisible);
  virtual void GetWidth(TSize maxSize, int& width);
  void AddHScrollBarHeight(int& height) const;

  virtual TRect GetDefaultClientBounds() { return FBounds; }
  virtual TPoint GetDesignSelectorPos() { return FBounds.TopLeft(); }
  virtual bool GetIsInternalUse() { return FInternalUse; }
  // A descendant searches its parts here, and then asks its parent class.
  virtual TcxCustomGridHitTest* GetNoneHitTest(TPoint point);
  virtual bool CanHideSite();
  virtual void VisibilityChanged(bool visible);

 private:
  void CreateSite();
  void DestroySite();

  std::vector<const TcxCustomGridCellViewInfo*> FActiveCells;
  Owned<TcxGridSite> FSite;
  std::optional<KeepAlive> FSitePin;
  Owned<TcxGridDesignSelectorViewInfo> FDesignSelector;
  TRect FBounds;
  std::optional<TRect> FClientBounds;
  TPoint FMousePos;
  bool FCalculating = false;
  bool FRecalculateWhenDone = false;
  bool FInternalUse = false;
  bool FMeasuring = false;
  bool FUpdatingVisibility = false;
};

}  // namespace trovana::ui
