#pragma once

#include "trovana/ui/foundation/drag/drag_and_drop_object.h"

namespace trovana::ui {

class TcxCustomGridController;
class TcxCustomGridCustomizationForm;
class TcxCustomGridHitTest;
class TcxCustomGridView;
class TcxCustomGridViewInfo;

// A drag inside the site of a view, such as moving or sizing a column.
class TcxCustomGridDragAndDropObject : public TcxDragAndDropObject {
  TROVANA_CLASS(TcxCustomGridDragAndDropObject, TcxDragAndDropObject)

 public:
  // The hit test names what is dragged; a descendant keeps that, not the hit test.
  virtual void Init(TPoint point, TcxCustomGridHitTest* hitTest) { FStartPoint = point; }
  TPoint GetStartPoint() const { return FStartPoint; }

  TcxCustomGridView* GetGridView() const;
  TcxCustomGridController* GetController() const;
  TcxCustomGridViewInfo* GetViewInfo() const;
  // Null while it is closed.
  TcxCustomGridCustomizationForm* GetCustomizationForm() const;

  // The controller brackets each paint and each step of scrolling with these.
  virtual void BeforePaint() {}
  virtual void AfterPaint() {}
  virtual void BeforeScrolling() {}
  virtual void AfterScrolling() {}

 protected:
  // A drop counts only where the last move accepted it; it focuses the site.
  void DoDragAndDrop(TPoint point, bool& accepted) override;
  void AfterDragAndDrop(bool accepted) override;

 private:
  TPoint FStartPoint;
  bool FAccepted = false;
};

}  // namespace trovana::ui
