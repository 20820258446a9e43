// The layout of records: one record, and the records that a view shows at a time.
#pragma once

#include <vector>

#include "trovana/ui/grid/view/cells/view_cell_view_info.h"

namespace trovana {
class TBitmap;
}

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomGridRecord;
class TcxCustomGridRecordsPainter;
class TcxCustomGridRecordsViewInfo;
class TcxCustomGridTableController;
class TcxCustomGridTableItem;
class TcxCustomGridTableView;
class TcxCustomGridTableViewData;
class TcxCustomGridTableViewInfo;
class TcxCustomGridTableViewInfoCacheItem;
class TcxGridTableDataCellViewInfo;

// The layout of one record: its bounds, its expand button and the states that it paints with. A
// press focuses the record; one on the expand button expands or collapses it. The rows of a view
// supply the geometry.
class TcxCustomGridRecordViewInfo : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TcxCustomGridRecordViewInfo, TcxCustomGridViewCellViewInfo)

 public:
  virtual void Create(TcxCustomGridRecordsViewInfo* recordsViewInfo, TcxCustomGridRecord* record);
  void Destroy() override;

  TcxCustomGridRecordsViewInfo* GetRecordsViewInfo() const { return FRecordsViewInfo; }
  // Null once the records have been rebuilt.
  TcxCustomGridRecord* GetGridRecord() const { return FRecord; }
  TcxCustomGridTableView* GetGridView() const;
  TcxCustomGridTableController* GetController() const;
  // The place in the records view info's list.
  int GetIndex() const;
  // The entry of the view's cache that keeps the record's height; null without a record.
  TcxCustomGridTableViewInfoCacheItem* GetCacheItem() const;

  // States, asked once for each layout.
  bool GetExpanded();
  bool GetFocused() const;
  bool GetSelected();
  const TRect& GetExpandButtonBounds() const { return FExpandButtonBounds; }

  // Lays the record out with its top left corner there.
  virtual void CalculatePosition(int left, int top);
  void Recalculate();

  // Cells and their bounds; a record of this class has none.
  virtual TRect GetBoundsForItem(TcxCustomGridTableItem* item);
  virtual TRect GetCellBounds(TcxCustomGridTableItem* item) { return {}; }
  virtual TcxGridTableDataCellViewInfo* GetCellViewInfoByItem(TcxCustomGridTableItem* item) {
    return nullptr;
  }
  virtual bool GetCellAutoHeight() { return false; }
  virtual bool HasCellBackgroundBitmap() { return HasBackgroundBitmap(); }

  // Painting.
  virtual TRect GetBackgroundBitmapBounds() { return GetBackgroundBounds(); }
  virtual TRect GetBackgroundBounds() { return Bounds; }
  virtual TRect GetExpandButtonAreaBounds() { return {}; }
  virtual TRect GetFocusRectBounds() { return Bounds; }
  virtual bool GetHideFocusRectOnExit();
  virtual bool ShowFocusRect();

  // Notices of the view.
  virtual void ControlFocusChanged() {}
  virtual void VisibilityChanged(bool visible) {}
  // Answers whether the record took the accelerator.
  virtual bool ProcessDialogChar(wchar_t key) { return false; }
  // Whether the record shows the detail view; only a master record has details.
  virtual bool ShowsDetailView(const TcxCustomGridView* /*view*/) { return false; }

  // TcxCustomGridCellViewInfo
  TBitmap* GetBackgroundBitmap() override;
  TcxCanvas& GetCanvas() override;
  // The height kept in the view's cache, measured only when the cache has none.
  int GetHeight() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  bool GetVisible() override;
  void InitHitTest(TcxCustomGridHitTest* hitTest) override;
  void Offset(int dx, int dy) override;
  void BeforeRecalculation() override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;
  bool MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift) override;

 protected:
  virtual void CalculateExpandButtonBounds(TRect& bounds) = 0;
  virtual bool CalculateSelected();
  virtual bool IsExpandButtonClickable() { return true; }
  virtual bool IsRecordHitTest(TcxCustomGridHitTest* hitTest);
  // Focuses the record; false when that freed the view.
  virtual bool FocusOnMouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                TShiftState shift);

 private:
  TcxCustomGridRecordsViewInfo* FRecordsViewInfo = nullptr;
  Link<TcxCustomGridRecord> FRecord;
  // Another view info had the record already; this one leaves its back link alone.
  bool FRecordHadViewInfo = false;
  TRect FExpandButtonBounds;
  bool FExpanded = false;
  bool FExpandedCalculated = false;
  bool FSelected = false;
  bool FSelectedCalculated = false;
};

// The records that a view lays out, from the first record index down, or up for a layout that
// measures. Record view infos are made as the layout asks for the next place, and kept when the
// view scrolls by fewer records than it shows: only the records that come into sight are made and
// calculated then.
//
// While a layout runs, each item lends one editor view data to all of its cells.
class TcxCustomGridRecordsViewInfo : public TObject {
  TROVANA_CLASS(TcxCustomGridRecordsViewInfo, TObject)

 public:
  virtual void Create(TcxCustomGridTableViewInfo* gridViewInfo);
  void Destroy() override;

  TcxCustomGridTableViewInfo* GetGridViewInfo() const { return FGridViewInfo; }
  TcxCustomGridTableView* GetGridView() const;
  TcxCustomGridTableController* GetController() const;
  TcxCustomGridTableViewData* GetViewData() const;
  TcxCanvas& GetCanvas() const;

  const TRect& GetBounds() const { return FBounds; }
  const TRect& GetContentBounds() const { return FContentBounds; }
  TBitmap* GetBackgroundBitmap() const { return FBackgroundBitmap; }

  // Records by place in the list. GetItem makes the record view info at the end of the list, so
  // places are asked in increasing order; it answers null for one that has lost its record.
  int GetCount() const { return static_cast<int>(FItems.size()); }
  TcxCustomGridRecordViewInfo* GetItem(int index);
  // How many records there are from the first record index on, in the layout's direction.
  int GetMaxCount() const;
  int GetVisibleCount() const { return FVisibleCount; }
  bool IsEmpty() const { return FItems.empty(); }
  int GetFirstRecordIndex() const;
  // The row index of a place, and the place of a row index; -1 for none.
  int GetRecordIndex(int position) const;
  int GetItemIndexByRecordIndex(int recordIndex) const;
  // Null when the record is not laid out.
  virtual TcxCustomGridRecordViewInfo* GetRecordViewInfo(TcxCustomGridRecord* record);
  // The cell that shows the incremental search's text, asked once for each layout.
  TcxGridTableDataCellViewInfo* GetIncSearchingCellViewInfo();

  // Layout.
  void MainCalculate();
  virtual void CalculateVisibleCount() { FVisibleCount = 0; }
  virtual bool IsRecordAutoHeight() { return IsCellAutoHeight(); }
  virtual bool IsDataRecordAutoHeight() { return IsRecordAutoHeight(); }
  virtual bool IsCellAutoHeight();
  virtual bool IsItemMultiLine(TcxCustomGridTableItem* item) { return false; }
  virtual TRect GetAreaBoundsForCell(TcxCustomGridCellViewInfo* cell);
  virtual void BeforeItemRecalculation();

  // Scrolling. A positive count means that the first record index grew by it.
  virtual bool CanOffset(int recordCount) const;
  virtual int AdjustOffsetCount(int recordCount) { return recordCount; }
  virtual void OffsetRecords(int recordCount);
  // How far the kept records moved in the last OffsetRecords.
  int GetLastItemsOffset() const { return FItemsOffset; }
  virtual void Offset(int dx, int dy);
  virtual void BeforeOffset();
  virtual void AfterOffset() {}

  virtual TcxCustomGridHitTest* GetHitTest(TPoint point);
  virtual void ControlFocusChanged();
  virtual void VisibilityChanged(bool visible);
  void Paint();

 protected:
  virtual void BeforeCalculate();
  virtual void Calculate();
  virtual void AfterCalculate();
  virtual TRect CalculateBounds();
  virtual TRect CalculateContentBounds() { return FBounds; }
  virtual TcxGridTableDataCellViewInfo* CalculateIncSearchingCellViewInfo(bool& calculated);
  virtual TBitmap* CalculateBackgroundBitmap();
  virtual ClassRef<TcxCustomGridRecordsPainter> GetPainterClass() const;

  // The geometry, which the rows give.
  virtual int GetItemLeftBound(int position) = 0;
  virtual int GetItemTopBound(int position) = 0;
  // How far kept record view infos move when the layout moves by that many records; for a
  // negative count the new records come first.
  virtual int GetItemsOffset(int recordCount) = 0;
  virtual void OffsetItem(int position, int offset) = 0;
  // For CalculateVisibleCount: the rows that are shown, fully or as the partial last one.
  void SetVisibleCount(int value) { FVisibleCount = value; }

 private:
  TcxCustomGridRecordViewInfo* CreateItem(int position);
  // The visible items of the view, which lend their editor view data to a layout.
  void CreateSharedEditViewData();
  void DestroySharedEditViewData();

  TcxCustomGridTableViewInfo* FGridViewInfo = nullptr;
  TBitmap* FBackgroundBitmap = nullptr;
  TRect FBounds;
  TRect FContentBounds;
  Link<TcxGridTableDataCellViewInfo> FIncSearchingCellViewInfo;
  bool FIncSearchingCellViewInfoCalculated = false;
  // A null entry stands for a place whose record view info has gone.
  std::vector<Owned<TcxCustomGridRecordViewInfo>> FItems;
  int FItemsOffset = 0;
  int FVisibleCount = 0;
};

}  // namespace trovana::ui
