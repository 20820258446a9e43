// Sizing a column by its header's right edge and a row by its bottom edge. The new edge shows as an
// inverted line while the mouse moves; the size is applied on release.
#pragma once

#include "trovana/ui/grid/view/drag/drag_and_drop_object.h"

namespace trovana::ui {

class TcxCustomGridRecord;
class TcxCustomGridRowViewInfo;
class TcxGridColumn;
class TcxGridColumnHeaderViewInfo;
class TcxGridTableView;
class TcxGridTableViewInfo;

// The base of sizing by dragging an edge of the table view's elements.
class TcxCustomGridSizingObject : public TcxCustomGridDragAndDropObject {
  TROVANA_CLASS(TcxCustomGridSizingObject, TcxCustomGridDragAndDropObject)

 public:
  TcxGridTableView* GetGridView() const;
  TcxGridTableViewInfo* GetViewInfo() const;

  int GetStartSize() const { return FStartSize; }
  int GetSizingPointX() const { return FSizingPointX; }
  int GetSizingPointY() const { return FSizingPointY; }
  virtual int GetCurrentSize();
  int GetDeltaSize();
  virtual bool IsHorizontalSizing() { return true; }
  virtual TRect GetSizedElementBounds() = 0;
  virtual int GetSizingLineWidth() = 0;
  TRect GetSizingLineBounds();

  // TcxCustomGridDragAndDropObject
  void Init(TPoint point, TcxCustomGridHitTest* hitTest) override;
  // A paint under the line would take it away, and the next inversion would draw it where it
  // was: the line is taken away before each paint and drawn again after it.
  void BeforePaint() override;
  void AfterPaint() override;

  // TcxDragAndDropObject
  // It begins on the press itself.
  bool GetImmediateStart() const override { return true; }

 protected:
  virtual TRect GetHorzSizingLineBounds();
  virtual TRect GetVertSizingLineBounds();
  void SetStartSize(int value) { FStartSize = value; }

  // TcxDragAndDropObject
  void DirtyStateChanged() override;
  TCursor GetDragAndDropCursor(bool accepted) override;
  void DoDragAndDrop(TPoint point, bool& accepted) override;

 private:
  int FStartSize = 0;
  int FSizingPointX = 0;
  int FSizingPointY = 0;
};

// Sizing a column by the right edge of its header cell.
class TcxCustomGridColumnSizingObject : public TcxCustomGridSizingObject {
  TROVANA_CLASS(TcxCustomGridColumnSizingObject, TcxCustomGridSizingObject)

 public:
  TcxGridColumn* GetSizedColumn() const { return FSizedColumn; }
  TcxGridColumnHeaderViewInfo* GetSizedHeaderCell() const;

  TRect GetSizedElementBounds() override;
  int GetSizingLineWidth() override { return 1; }

  // TcxCustomGridDragAndDropObject
  void Init(TPoint point, TcxCustomGridHitTest* hitTest) override;

 private:
  Link<TcxGridColumn> FSizedColumn;
};

// Stays within the column's minimum and maximum width; a release that changed the width forces it
// on the column and fires OnColumnSizeChanged.
class TcxGridColumnHorzSizingObject : public TcxCustomGridColumnSizingObject {
  TROVANA_CLASS(TcxGridColumnHorzSizingObject, TcxCustomGridColumnSizingObject)

 public:
  int GetCurrentSize() override;

 protected:
  void DoBeginDragAndDrop() override;
  void DoEndDragAndDrop(bool accepted) override;
};

// A release gives the row, and with it all data rows, the new height.
class TcxGridRowSizingObject : public TcxCustomGridSizingObject {
  TROVANA_CLASS(TcxGridRowSizingObject, TcxCustomGridSizingObject)

 public:
  // Null once the rows have been laid out again.
  TcxCustomGridRowViewInfo* GetSizedRow() const;

  int GetCurrentSize() override;
  bool IsHorizontalSizing() override { return false; }
  TRect GetSizedElementBounds() override;
  int GetSizingLineWidth() override { return 1; }

  // TcxCustomGridDragAndDropObject
  void Init(TPoint point, TcxCustomGridHitTest* hitTest) override;

 protected:
  void DoBeginDragAndDrop() override;
  void DoEndDragAndDrop(bool accepted) override;

 private:
  Link<TcxCustomGridRecord> FSizedRecord;
};

}  // namespace trovana::ui
