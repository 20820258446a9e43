// The rows of the table view: the base of every row's layout, and the layout of all rows, which
// fixes their heights and decides which of them are visible.
#pragma once

#include "trovana/ui/grid/records/view_infos/record_view_infos.h"
#include "trovana/ui/grid/table/table_types.h"

namespace trovana::ui {

class TcxCustomGridRow;
class TcxGridDataRowCellsAreaViewInfo;
class TcxGridFilterRowViewInfo;
class TcxGridIndicatorRowItemViewInfo;
class TcxGridNewItemRowViewInfo;
class TcxGridRowFootersViewInfo;
class TcxGridRowsViewInfo;
class TcxGridTableViewInfo;

// A row of the table view. From top to bottom it is made of its main part (cells and preview, or
// the group cell), the footers of the groups it closes, a last horizontal grid line where only
// vertical lines separate the groups, and the row separator. It owns its cell in the indicator.
class TcxCustomGridRowViewInfo : public TcxCustomGridRecordViewInfo {
  TROVANA_CLASS(TcxCustomGridRowViewInfo, TcxCustomGridRecordViewInfo)

 public:
  void Create(TcxCustomGridRecordsViewInfo* recordsViewInfo, TcxCustomGridRecord* record) override;
  void Destroy() override;

  TcxGridRowsViewInfo* GetRowsViewInfo() const;
  TcxGridTableViewInfo* GetGridViewInfo() const;
  TcxGridTableView* GetGridView() const;
  TcxCustomGridRow* GetGridRecord() const;
  TcxGridRowFootersViewInfo* GetFootersViewInfo() const { return FFootersViewInfo.get(); }
  TcxGridIndicatorRowItemViewInfo* GetIndicatorItem() const { return FIndicatorItem.get(); }
  // The level of the record, and its indent.
  int GetLevel() const;
  int GetLevelIndent() const;
  int GetVisualLevel() const;

  // Geometry.
  virtual int GetBottomPartsHeight();
  virtual int GetContentLeft();
  int GetContentHeight() override;
  virtual int GetContentAreaWidth() { return GetContentWidth(); }
  int GetContentWidth() override;
  virtual int GetFocusRectLeft() { return GetContentLeft(); }
  virtual int GetMainPartHeight();
  virtual int GetFullHeight() { return GetHeight(); }
  virtual int GetNonContentHeight() { return GetHeight() - GetContentHeight(); }
  virtual int GetCurrentHeight() { return GetHeight(); }
  virtual bool IsFullyVisible() { return GetHeight() == GetFullHeight(); }
  virtual TRect GetLastHorzGridLineBounds();
  virtual TRect GetSeparatorBounds();
  virtual TColor GetSeparatorColor();
  virtual int GetSeparatorWidth();
  virtual bool HasSeparator() { return true; }
  // Whether the row shows the footer of the group n levels up.
  virtual bool HasFooter(int level);
  virtual bool HasFooters() { return true; }
  virtual bool HasLastHorzGridLine();
  virtual ClassRef<TcxGridRowFootersViewInfo> GetFootersViewInfoClass() const;

  // Merging cells, which only data rows do.
  virtual void CalculateCellsMerging() {}
  virtual void ResetCellsMerging() {}

  // Sizing by the mouse.
  virtual bool CanSize() { return false; }
  virtual void CheckHeight(int& height);
  virtual void ApplyHeight(int height) = 0;

  // TcxCustomGridRecordViewInfo
  TRect GetBoundsForItem(TcxCustomGridTableItem* item) override;
  bool GetCellAutoHeight() override;
  bool HasCellBackgroundBitmap() override;
  TRect GetBackgroundBounds() override;
  TRect GetFocusRectBounds() override;

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override { return 0; }
  bool GetVisible() override;
  int GetWidth() override;
  void Offset(int dx, int dy) override;
  void BeforeRecalculation() override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;

 protected:
  // TcxCustomGridRecordViewInfo
  void CalculateExpandButtonBounds(TRect& bounds) override;
  bool FocusOnMouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                        TShiftState shift) override;

 private:
  void RecreateFooters();

  Owned<TcxGridRowFootersViewInfo> FFootersViewInfo;
  Owned<TcxGridIndicatorRowItemViewInfo> FIndicatorItem;
};

// The rows of the table view, laid out in the client bounds that the table view info leaves them,
// with the filter row and the new item row fixed above them. They scroll horizontally with the
// header.
class TcxGridRowsViewInfo : public TcxCustomGridRecordsViewInfo {
  TROVANA_CLASS(TcxGridRowsViewInfo, TcxCustomGridRecordsViewInfo)

 public:
  void Create(TcxCustomGridTableViewInfo* gridViewInfo) override;
  void Destroy() override;

  TcxGridTableViewInfo* GetGridViewInfo() const;
  TcxGridTableView* GetGridView() const;
  TcxCustomGridRowViewInfo* GetRowViewInfo(int index) {
    return static_cast<TcxCustomGridRowViewInfo*>(GetItem(index));
  }
  TcxGridFilterRowViewInfo* GetFilterRowViewInfo() const { return FFilterRowViewInfo.get(); }
  TcxGridNewItemRowViewInfo* GetNewItemRowViewInfo() const { return FNewItemRowViewInfo.get(); }

  int GetDataRowHeight() const { return FDataRowHeight; }
  int GetGroupRowHeight() const { return FGroupRowHeight; }
  int GetRowHeight() const { return FRowHeight; }
  int GetPartVisibleCount() const { return FPartVisibleCount; }
  bool IsFirstRowFullyVisible() const { return FIsFirstRowFullyVisible; }
  // The room left from a top to the bottom of the content: during a layout, that of the row being
  // laid out.
  int GetAvailableHeight(int top);
  int GetRestHeight(int top);

  // Heights.
  virtual int CalculateDataRowHeight();
  virtual int CalculateGroupRowDefaultHeight(bool oneLine);
  virtual int CalculateGroupRowHeight();
  virtual int CalculateRowHeight() { return FDataRowHeight; }
  virtual int GetRowScrollHeight();
  virtual int GetGroupRowSeparatorHeight();
  virtual int GetRowSeparatorWidth();
  virtual bool IsDataRowHeightAssigned();
  virtual bool CanDataRowSizing();
  // With vertical grid lines only and no separator, nothing divides the rows; for a row, that row.
  virtual bool HasNoHorzSeparation(TcxCustomGridRowViewInfo* row = nullptr);
  virtual int GetDataWidth();
  virtual bool IsFilterRowVisible();
  virtual bool IsNewItemRowVisible();
  virtual bool IsHorzScrollable();
  virtual ClassRef<TcxGridDataRowCellsAreaViewInfo> GetCellsAreaViewInfoClass() const;

  // TcxCustomGridRecordsViewInfo
  void CalculateVisibleCount() override;
  bool IsRecordAutoHeight() override;
  bool IsItemMultiLine(TcxCustomGridTableItem* item) override;
  int AdjustOffsetCount(int recordCount) override;
  void Offset(int dx, int dy) override;
  void AfterOffset() override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;
  TcxCustomGridRecordViewInfo* GetRecordViewInfo(TcxCustomGridRecord* record) override;

 protected:
  virtual void CalculateRowHeights();
  virtual ClassRef<TcxGridFilterRowViewInfo> GetFilterRowViewInfoClass() const;
  virtual ClassRef<TcxGridNewItemRowViewInfo> GetNewItemRowViewInfoClass() const;

  // TcxCustomGridRecordsViewInfo
  void Calculate() override;
  void AfterCalculate() override;
  TRect CalculateBounds() override;
  TRect CalculateContentBounds() override;
  TBitmap* CalculateBackgroundBitmap() override;
  ClassRef<TcxCustomGridRecordsPainter> GetPainterClass() const override;
  int GetItemLeftBound(int position) override;
  int GetItemTopBound(int position) override;
  int GetItemsOffset(int recordCount) override;
  void OffsetItem(int position, int offset) override;

 private:
  // For the view's new item record, after the records were made anew.
  void RemakeNewItemRowViewInfo();

  int FRowHeight = 0;
  Owned<TcxGridFilterRowViewInfo> FFilterRowViewInfo;
  int FGroupRowHeight = 0;
  Owned<TcxGridNewItemRowViewInfo> FNewItemRowViewInfo;
  int FRestHeight = 0;
  int FDataRowHeight = 0;
  bool FIsFirstRowFullyVisible = true;
  int FPartVisibleCount = 0;
};

}  // namespace trovana::ui
