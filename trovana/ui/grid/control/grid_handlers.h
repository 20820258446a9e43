// The objects that lay out, paint and take the mouse for the grid's own area, around its views.
#pragma once

#include <memory>
#include <optional>

#include "trovana/platform/controls/control.h"
#include "trovana/ui/grid/control/details_site.h"
#include "trovana/ui/grid/control/drag_open_info.h"

namespace trovana::ui {

class TcxGridDesignController;
class TcxGridViewInfo;
class TcxCustomGridController;
class TcxTimer;

// An object that works for one grid.
class TcxCustomGridHandler : public TObject {
  TROVANA_CLASS(TcxCustomGridHandler, TObject)

 public:
  virtual void Create(TcxCustomGrid* grid) { FOwnerGrid = grid; }

  TcxCustomGrid* GetOwnerGrid() const { return FOwnerGrid; }
  TcxCustomGridView* GetActiveView() const;
  TcxCustomGridController* GetActiveController() const;
  TcxGridViewInfo* GetViewInfo() const;

 private:
  TcxCustomGrid* FOwnerGrid = nullptr;
};

// Takes the grid's own mouse input, and opens what a drag rests on.
class TcxGridController : public TcxCustomGridHandler {
  TROVANA_CLASS(TcxGridController, TcxCustomGridHandler)

 public:
  void Destroy() override;

  virtual void ControlFocusChanged();
  virtual void CancelMouseOperations();
  virtual TCursor GetCursor(int x, int y) { return crDefault; }
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y) {}

  virtual void StartDrag(Owned<TDragObject>& dragObject) {}
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void EndDrag(TObject* target, int x, int y) { StopDragOpen(); }
  // The wait goes on when the target is the one that is waited for already.
  void StartDragOpen(std::unique_ptr<TcxCustomGridDragOpenInfo> target);
  void StopDragOpen();

  // Null unless the grid is being designed.
  TcxGridDesignController* GetDesignController();

 protected:
  virtual ClassRef<TcxGridDesignController> GetDesignControllerClass() const;
  virtual std::unique_ptr<TcxCustomGridDragOpenInfo> GetDragOpenInfo(TcxCustomGridHitTest* hitTest);

 private:
  void HandleDragOpenTimer(TObject* sender);

  Owned<TcxGridDesignController> FDesignController;
  std::unique_ptr<TcxCustomGridDragOpenInfo> FDragOpenTarget;
  Owned<TcxTimer> FDragOpenTimer;
};

// Paints the tabs, the frame and the background of the grid.
class TcxGridPainter : public TcxCustomGridHandler {
  TROVANA_CLASS(TcxGridPainter, TcxCustomGridHandler)

 public:
  TcxCanvas& GetCanvas() const;
  virtual void PaintAll() { Paint(); }
  virtual void Invalidate(bool includeChildren);
  virtual void InvalidateRect(const TRect& rect);

 protected:
  virtual void Paint();
};

// The layout of the grid: the details site of its root level.
class TcxGridViewInfo : public TcxCustomGridHandler {
  TROVANA_CLASS(TcxGridViewInfo, TcxCustomGridHandler)

 public:
  void Create(TcxCustomGrid* grid) override;
  void Destroy() override;

  TcxGridTopDetailsSiteViewInfo* GetTopSite() const { return FTopSite.get(); }
  virtual void Calculate();
  virtual TcxCustomGridHitTest* GetHitTest(int x, int y);

 protected:
  virtual ClassRef<TcxGridTopDetailsSiteViewInfo> GetDetailsSiteViewInfoClass() const;
  virtual void CreateViewInfos();
  virtual void DestroyViewInfos();

 private:
  Owned<TcxGridTopDetailsSiteViewInfo> FTopSite;
  std::optional<TcxCustomGridDetailsSiteViewInfoCachedInfo> FTopSiteCache;
};

}  // namespace trovana::ui
