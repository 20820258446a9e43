#pragma once

#include "trovana/ui/grid/customization/table_item_moving.h"

namespace trovana::ui {

class TcxGridColumn;
class TcxGridTableView;
class TcxGridTableViewInfo;

// Dragging a column header within the header, into or within the group-by box, out of the view,
// or back from the customization form.
class TcxGridColumnHeaderMovingObject : public TcxCustomGridTableItemMovingObject {
  TROVANA_CLASS(TcxGridColumnHeaderMovingObject, TcxCustomGridTableItemMovingObject)

 public:
  TcxGridColumn* GetColumn() const;
  TcxGridTableView* GetTableView() const;
  TcxGridTableViewInfo* GetTableViewInfo() const;

  // TcxCustomGridDragAndDropObject
  void Init(TPoint point, TcxCustomGridHitTest* hitTest) override;

 protected:
  // The column's new Index for a drop in the header.
  virtual void ApplyHeaderPosition();
  virtual TRect GetHeaderArrowAreaBounds(TcxArrowPlace place);
  // Whether the drop would put the column anywhere but where it is.
  virtual bool IsDestPositionChanged();

  // TcxCustomGridTableItemMovingObject
  void CalculateTarget(TcxCustomGridHitTest* hitTest, TcxGridItemContainerKind& containerKind,
                       Owned<TcxGridItemContainerZone>& zone) override;
  void CheckTargetContainerKind(TcxGridItemContainerKind& containerKind) override;

  // TcxCustomGridMovingObject
  bool CanRemove() override;
  bool AreArrowsVisible() override;
  TRect GetArrowAreaBounds(TcxArrowPlace place) override;
  TRect GetArrowsClientRect() override;
  TcxCustomGridCellViewInfo* GetSourceItemViewInfo() override;

  // TcxDragAndDropObject
  void DoEndDragAndDrop(bool accepted) override;

 private:
  int GetZoneIndex() const;
  // What the drop does; whether the column's place changed.
  bool DropOnHeader();
  bool DropOnGroupByBox();
  bool DropOutside();
};

}  // namespace trovana::ui
