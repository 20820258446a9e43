#pragma once

#include <array>

#include "trovana/ui/foundation/painters/drag_arrow.h"
#include "trovana/ui/grid/view/drag/drag_and_drop_object.h"

namespace trovana::ui {

class TcxCustomGridCellViewInfo;
class TcxCustomGridItemsListBox;
class TcxDragAndDropArrow;
class TcxDragImage;

// Moves an item: its picture follows the mouse, and two arrows point at where it would go.
class TcxCustomGridMovingObject : public TcxCustomGridDragAndDropObject {
  TROVANA_CLASS(TcxCustomGridMovingObject, TcxCustomGridDragAndDropObject)

 public:
  // Null once it has been freed.
  TObject* GetMovedItem() const { return FMovedItem; }
  void SetMovedItem(TObject* item) { FMovedItem = item; }
  // These exist from the beginning of the drag to its end.
  TcxDragImage* GetDragImage() const { return FDragImageWindow.get(); }
  TcxDragAndDropArrow* GetArrow(int index) const { return FInsertArrows.at(index).get(); }

  void AfterScrolling() override;

 protected:
  // Whether a drop outside every container hides the item.
  virtual bool CanRemove() = 0;

  // The arrows.
  virtual ClassRef<TcxDragAndDropArrow> GetArrowClass() const;
  virtual bool AreArrowsVisible() = 0;
  virtual bool AreArrowsVertical() { return true; }
  virtual TRect GetArrowAreaBounds(TcxArrowPlace place) = 0;
  virtual TRect GetArrowsClientRect();
  TcxArrowPlace GetArrowPlace(int index);
  void UpdateArrows(bool visible);

  // The picture, taken from the item's cell or else from its entry in the customization form.
  virtual ClassRef<TcxDragImage> GetDragImageClass() const;
  virtual TcxCustomGridCellViewInfo* GetSourceItemViewInfo() { return nullptr; }
  virtual bool IsSourceCustomizationForm() = 0;
  virtual TcxCustomGridItemsListBox* GetCustomizationFormListBox() = 0;
  virtual TRect GetSourceItemBounds();
  virtual void InitDragImage();
  virtual void PaintCustomizationFormItem(TcxCanvas& canvas, const TRect& rect, TObject* item);
  void UpdateDragImage(bool visible);

  // TcxDragAndDropObject
  void DirtyStateChanged() override;
  TCursor GetDragAndDropCursor(bool accepted) override;
  void DoBeginDragAndDrop() override;
  void DoDragAndDrop(TPoint point, bool& accepted) override;
  void DoEndDragAndDrop(bool accepted) override;

 private:
  Link<TObject> FMovedItem;
  Owned<TcxDragImage> FDragImageWindow;
  std::array<Owned<TcxDragAndDropArrow>, 2> FInsertArrows;
};

}  // namespace trovana::ui
