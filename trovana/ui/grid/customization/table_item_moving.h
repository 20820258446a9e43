// Dragging an item of a view with records: where it may go, and the customization form as one
// of the places.
#pragma once

#include "trovana/ui/grid/customization/item_container_zone.h"
#include "trovana/ui/grid/view/drag/moving_object.h"
#include "trovana/ui/grid/view/grid_types.h"

namespace trovana::ui {

class TcxCustomGridTableController;
class TcxCustomGridTableItem;
class TcxCustomGridTableCustomizationForm;

// Scrolls the view sideways when the mouse nears its edges.
class TcxCustomGridTableMovingObject : public TcxCustomGridMovingObject {
  TROVANA_CLASS(TcxCustomGridTableMovingObject, TcxCustomGridMovingObject)

 public:
  TcxCustomGridTableController* GetTableController() const;
  TcxCustomGridTableCustomizationForm* GetTableCustomizationForm() const;

 protected:
  // TcxDragAndDropObject
  void DoDragAndDrop(TPoint point, bool& accepted) override;
};

// An item on its way: each move finds the container and the place within it under the mouse. A
// drop is accepted over any container.
class TcxCustomGridTableItemMovingObject : public TcxCustomGridTableMovingObject {
  TROVANA_CLASS(TcxCustomGridTableItemMovingObject, TcxCustomGridTableMovingObject)

 public:
  void Destroy() override;

  TcxCustomGridTableItem* GetMovedTableItem() const;
  TcxGridItemContainerKind GetTargetContainerKind() const { return FTargetContainerKind; }
  TcxGridItemContainerZone* GetTargetZone() const { return FTargetZone.get(); }
  TcxGridItemContainerKind GetOriginContainerKind() const { return FOriginContainerKind; }
  void SetOriginContainerKind(TcxGridItemContainerKind kind) { FOriginContainerKind = kind; }

  void SetTargetContainerKind(TcxGridItemContainerKind kind);
  // Takes the zone over. One equal to the current zone is dropped and changes nothing.
  void SetTargetZone(Owned<TcxGridItemContainerZone> zone);

 protected:
  virtual void CalculateTarget(TcxCustomGridHitTest* hitTest,
                               TcxGridItemContainerKind& containerKind,
                               Owned<TcxGridItemContainerZone>& zone);
  // A drop on the customization form hides the item: refused for one that may not be hidden.
  virtual void CheckTargetContainerKind(TcxGridItemContainerKind& containerKind);

  // TcxCustomGridMovingObject
  TcxCustomGridItemsListBox* GetCustomizationFormListBox() override;
  bool IsSourceCustomizationForm() override;

  // TcxDragAndDropObject
  void DoBeginDragAndDrop() override;
  void DoDragAndDrop(TPoint point, bool& accepted) override;
  void DoEndDragAndDrop(bool accepted) override;

 private:
  TcxGridItemContainerKind FTargetContainerKind = ickNone;
  Owned<TcxGridItemContainerZone> FTargetZone;
  TcxGridItemContainerKind FOriginContainerKind = ickNone;
};

}  // namespace trovana::ui
