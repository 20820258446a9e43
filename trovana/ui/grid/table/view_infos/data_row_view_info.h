// The layout of a data row of the table view and of the cells in it: one cell under each column
// header, the area that stands for the cells when there is no column, and the preview.
#pragma once

#include <vector>

#include "trovana/ui/grid/records/view_infos/cell_view_infos.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"

namespace trovana::ui {

class TcxGridColumn;
class TcxGridDataRow;
class TcxGridDataRowViewInfo;

// A cell inside a row of the table view; it draws the view's grid lines as its borders.
class TcxGridCellViewInfo : public TcxGridTableCellViewInfo {
  TROVANA_CLASS(TcxGridCellViewInfo, TcxGridTableCellViewInfo)

 public:
  TcxGridTableView* GetGridView() const;
  TcxCustomGridRow* GetGridRecord() const;
  TcxGridTableViewInfo* GetGridViewInfo() const;
  TcxCustomGridRowViewInfo* GetRecordViewInfo() const;
  TcxGridLines GetGridLines() const;

  // TcxCustomGridCellViewInfo
  TColor GetBorderColor(TcxBorder side) override;
  int GetBorderWidth(TcxBorder side) override;
  TcxPaintParams GetViewParams() override;
};

// The cell of one column in one data row. With cell merging a cell may span the equal cells of the
// rows below it, which then hide and pass the mouse on to it.
class TcxGridDataCellViewInfo : public TcxGridTableDataCellViewInfo {
  TROVANA_CLASS(TcxGridDataCellViewInfo, TcxGridTableDataCellViewInfo)

 public:
  void Destroy() override;

  TcxGridTableView* GetGridView() const;
  TcxGridColumn* GetColumn() const;
  TcxGridDataRowViewInfo* GetRecordViewInfo() const;

  // Merging.
  bool IsMergedIntoAbove() const { return FMergedIntoAbove; }
  bool SpansBelow() const { return FSpansBelow; }
  TcxGridDataCellViewInfo* GetSpanningCell() const { return FSpanningCell; }
  const std::vector<TcxGridDataCellViewInfo*>& GetSpannedCells() const { return FSpannedCells; }
  const TRect& GetOwnBounds() const { return FOwnBounds; }
  virtual void CalculateMerging();
  virtual void ResetMerging();
  // An expanded master row ends every merge.
  virtual bool ContinuesMergeChain();
  virtual bool CanSpanCells();

  // TcxGridTableDataCellViewInfo
  bool IsFocusedCell() override;

  // TcxCustomGridCellViewInfo
  int CalculateWidth() override;
  TColor GetBorderColor(TcxBorder side) override;
  TcxBorders GetBorders() override;
  int GetBorderWidth(TcxBorder side) override;
  bool GetMultiLine() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  bool GetVisible() override;
  bool GetVisibleForHitTest() override;
  bool HasHitTestPoint(TPoint point) override;
  void Offset(int dx, int dy) override;
  void BeforeRecalculation() override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  bool MouseMove(TcxCustomGridHitTest* hitTest, TShiftState shift) override;
  void Paint(TcxCanvas* canvas = nullptr) override;

 protected:
  // TcxGridTableCellViewInfo
  bool CalculateSelected() override;

 private:
  void AddSpannedCell(TcxGridDataCellViewInfo* cell);
  void UnlinkMerging();
  void AdjustMergedBounds();

  bool FMergedIntoAbove = false;
  bool FSpansBelow = false;
  TcxGridDataCellViewInfo* FSpanningCell = nullptr;
  // In row order; the cells belong to their rows.
  std::vector<TcxGridDataCellViewInfo*> FSpannedCells;
  int FOwnHeight = 0;
  TRect FOwnBounds;
};

// The rectangle of a row's cells, drawn only when the view has no visible column.
class TcxGridDataRowCellsAreaViewInfo : public TcxGridCellViewInfo {
  TROVANA_CLASS(TcxGridDataRowCellsAreaViewInfo, TcxGridCellViewInfo)

 public:
  void Create(TcxCustomGridRecordViewInfo* recordViewInfo) override;

  virtual bool HasRowBackgroundBitmap();

  // TcxGridTableCellViewInfo
  bool CanDrawSelected() override { return true; }

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override { return 0; }
  int CalculateWidth() override { return 0; }
  TcxBorders GetBorders() override;
};

// A row's preview: the text of the preview column across the whole row, below or above the cells.
class TcxGridPreviewCellViewInfo : public TcxGridDataCellViewInfo {
  TROVANA_CLASS(TcxGridPreviewCellViewInfo, TcxGridDataCellViewInfo)

 public:
  // The height kept in the record's cache, measured only when the cache has none.
  int GetHeight() override;

  // TcxGridTableDataCellViewInfo
  TRect GetEditViewDataContentOffsets() override;

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  TBitmap* GetBackgroundBitmap() override;
  TcxBorders GetBorders() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  bool GetMultiLine() override { return true; }
  TRect GetTextAreaBounds() override;

 protected:
  // TcxGridTableDataCellViewInfo
  bool AllowsZeroHeight() override { return true; }
  bool GetAutoHeight() override;
  int GetMaxLineCount() override;
};

// One data row: a cell for each visible column, made when first needed and dropped when a
// horizontal scroll takes its column out of sight.
class TcxGridDataRowViewInfo : public TcxCustomGridRowViewInfo {
  TROVANA_CLASS(TcxGridDataRowViewInfo, TcxCustomGridRowViewInfo)

 public:
  void Create(TcxCustomGridRecordsViewInfo* recordsViewInfo, TcxCustomGridRecord* record) override;
  void Destroy() override;

  TcxGridDataRow* GetGridRecord() const;
  const TRect& GetCellsRect() const { return FCellsRect; }
  TcxGridDataRowCellsAreaViewInfo* GetCellsArea() const { return FCellsArea.get(); }
  TcxGridPreviewCellViewInfo* GetPreview() const { return FPreview.get(); }
  bool HasPreviewCell() const { return FPreview != nullptr; }
  int GetRowCellHeight() const { return FRowCellHeight; }

  // The cells by visible index; CellByIndex makes a missing one.
  int CellCount() const { return static_cast<int>(FCells.size()); }
  TcxGridDataCellViewInfo* CellByIndex(int index);
  TcxGridDataCellViewInfo* ExistingCell(int index) const { return FCells[index].get(); }

  virtual void CalculateCell(int index);
  virtual int GetCellHeight(int index);
  virtual int GetCellLeft(int index);
  virtual int GetCellTop(int index);
  virtual int GetCellWidth(int index);
  virtual bool IsCellVisible(int index);
  virtual TcxBorders GetCellBorders(bool isRight, bool isBottom);
  virtual bool HasPreview();
  virtual void CellRecalculated(TcxGridDataCellViewInfo* cell) {}

  // TcxCustomGridRowViewInfo
  void CalculateCellsMerging() override;
  void ResetCellsMerging() override;
  bool CanSize() override;
  void CheckHeight(int& height) override;
  int GetContentHeight() override;
  void ApplyHeight(int height) override;

  // TcxCustomGridRecordViewInfo
  bool GetCellAutoHeight() override;
  TRect GetBackgroundBitmapBounds() override;
  TRect GetBoundsForItem(TcxCustomGridTableItem* item) override;
  TRect GetCellBounds(TcxCustomGridTableItem* item) override;
  TcxGridTableDataCellViewInfo* GetCellViewInfoByItem(TcxCustomGridTableItem* item) override;

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  void Offset(int dx, int dy) override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  void BeforeRecalculation() override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  TRect GetBoundsForPainting() override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;

 protected:
  virtual int CalculateRowCellHeight();
  virtual TRect CalculateCellsRect();
  virtual ClassRef<TcxGridDataRowCellsAreaViewInfo> GetCellsAreaClass() const;
  virtual ClassRef<TcxGridDataCellViewInfo> GetCellClass() const;
  virtual ClassRef<TcxGridPreviewCellViewInfo> GetPreviewClass() const;

 private:
  int FRowCellHeight = 0;
  TRect FCellsRect;
  Owned<TcxGridDataRowCellsAreaViewInfo> FCellsArea;
  // One slot for each column visible when the row was made; null until the cell is needed.
  std::vector<Owned<TcxGridDataCellViewInfo>> FCells;
  Owned<TcxGridPreviewCellViewInfo> FPreview;
};

}  // namespace trovana::ui
