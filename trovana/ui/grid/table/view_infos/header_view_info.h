// The column header of the table view: the containers of column cells, a column's header cell, and
// the header part, which also decides every column's width.
#pragma once

#include <vector>

#include "trovana/ui/grid/customization/item_container_zone.h"
#include "trovana/ui/grid/records/view_infos/table_view_info.h"
#include "trovana/ui/grid/table/table_types.h"

namespace trovana::ui {

struct TcxAutoWidthItem;
class TcxGridColumnContainerViewInfo;
class TcxGridColumnHeaderAreaViewInfo;
class TcxGridHeaderViewInfo;
class TcxGridTableController;
class TcxGridTableViewInfo;

// A part that holds one cell for each of some columns: the header, the group-by box and the
// footers. Its cells are made as they are first asked for.
class TcxGridColumnContainerViewInfo : public TcxCustomGridPartViewInfo {
  TROVANA_CLASS(TcxGridColumnContainerViewInfo, TcxCustomGridPartViewInfo)

 public:
  void Create(TcxCustomGridViewInfo* gridViewInfo) override;
  void Destroy() override;

  TcxGridTableView* GetGridView() const;
  TcxGridTableViewInfo* GetGridViewInfo() const;
  TcxGridTableController* GetController() const;

  // The cells, by column index; GetItem makes a missing one.
  int GetCount() const { return static_cast<int>(FItems.size()); }
  TcxGridColumnHeaderViewInfo* GetItem(int index);
  TcxGridColumnHeaderViewInfo* GetExistingItem(int index) const { return FItems[index].get(); }
  // The cached height of one cell.
  int GetItemHeight();

  virtual TcxGridColumn* GetColumn(int index) = 0;
  virtual int GetColumnCount() = 0;
  virtual TcxGridItemContainerKind GetKind() = 0;
  // The indent that the first visible column carries for the grouping levels.
  int GetColumnIndent(TcxGridColumn* column);
  virtual int GetColumnMinWidth(TcxGridColumn* column);
  virtual TcxNeighbors GetColumnNeighbors(TcxGridColumn* column) { return {}; }
  virtual int GetColumnWidth(TcxGridColumn* column);
  virtual bool GetItemMultiLine() { return false; }
  virtual bool GetItemMultiLinePainting() { return false; }
  // Where the cells paint: the horizontally scrolled area, so that they never cover the indicator.
  virtual TRect GetItemAreaBoundsForPainting();
  virtual TRect GetItemsAreaBounds() { return Bounds; }
  virtual TcxCustomGridHitTest* GetItemsHitTest(TPoint point);
  virtual TRect GetZoneBounds();
  // Where a dragged column would go; null outside the container.
  virtual Owned<TcxGridItemContainerZone> GetItemContainerZone(TPoint point);

  // TcxCustomGridCellViewInfo
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  void InitHitTest(TcxCustomGridHitTest* hitTest) override;
  void Offset(int dx, int dy) override;
  void BeforeRecalculation() override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;

 protected:
  virtual Owned<TcxGridColumnHeaderViewInfo> CreateItem(int index);
  virtual void CreateItems();
  virtual void DestroyItems();
  virtual ClassRef<TcxGridColumnHeaderViewInfo> GetItemClass() const;
  virtual int CalculateItemHeight();

 private:
  int FItemHeight = kGridAutoSize;
  std::vector<Owned<TcxGridColumnHeaderViewInfo>> FItems;
};

// The header cell of one column in a container: its caption, its areas (sizing edge, filter
// button, sorting mark, glyph), its width, and a press that sorts.
class TcxGridColumnHeaderViewInfo : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TcxGridColumnHeaderViewInfo, TcxCustomGridViewCellViewInfo)

 public:
  virtual void Create(TcxGridColumnContainerViewInfo* container, TcxGridColumn* column);
  void Destroy() override;

  TcxGridColumn* GetColumn() const { return FColumn; }
  TcxGridColumnContainerViewInfo* GetContainer() const { return FContainer; }
  TcxGridTableView* GetGridView() const;
  TcxGridTableViewInfo* GetGridViewInfo() const;
  TcxGridTableController* GetController() const;

  int GetAreaViewInfoCount() const { return static_cast<int>(FAreaViewInfos.size()); }
  TcxGridColumnHeaderAreaViewInfo* GetAreaViewInfo(int index) const {
    return FAreaViewInfos[index].get();
  }
  TcxNeighbors GetNeighbors() const { return FNeighbors; }
  int GetAdditionalHeightAtTop() const { return FAdditionalHeightAtTop; }
  int GetAdditionalWidthAtLeft() const { return FAdditionalWidthAtLeft; }
  // The width without the column's grouping indent.
  int GetRealWidth();
  // Where the column's own part begins, after the indent.
  int GetRealLeft();
  bool IsInHeader() const;

  // Widths.
  virtual int CheckWidth(int width);
  virtual int GetMaxWidth();
  virtual int GetMinWidth();
  virtual bool IsCalculatingBestWidth() { return false; }

  // The areas.
  virtual bool HasAreaAt(TAlignment alignment);
  virtual bool HasFilterButton();
  virtual bool HasGlyph();
  virtual bool HasHorzSizingEdge();
  virtual bool HasSortingMark();

  // State.
  virtual bool CanPress() { return true; }
  virtual bool IsPressed();

  // Visible while its span meets the view's client bounds.
  virtual void CheckVisible(int left, int width);

  // For the auto width of the header.
  void AutoWidthItemInit(TcxAutoWidthItem& item);

  // Places the areas and what they leave of the text area for the caption; again whenever an
  // area that shows only at times comes or goes.
  virtual void CalculateTextAreaBounds();

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  bool DoCustomDraw(TcxCanvas& canvas) override;
  TAlignment GetAlignmentHorz() override;
  TcxAlignmentVert GetAlignmentVert() override;
  TRect GetAreaBounds() override;
  TBitmap* GetBackgroundBitmap() override;
  TcxBorders GetBorders() override;
  int GetBorderWidth(TcxBorder side) override;
  TcxCanvas& GetCanvas() override;
  int GetCellHeight(int textHeight, const TcxCustomLookAndFeelPainter& painter) const override;
  int GetHeight() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  bool GetHotTrack() override;
  bool GetIsDesignSelected() override;
  bool GetMultiLine() override;
  bool GetMultiLinePainting() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  bool GetShowEndEllipsis() override;
  std::wstring GetText() override;
  TRect GetTextAreaBounds() override { return FTextAreaBounds; }
  TcxPaintParams GetViewParams() override;
  int GetWidth() override;
  void SetWidth(int value) override;
  bool HasCustomDraw() override;
  void InitHitTest(TcxCustomGridHitTest* hitTest) override;
  void Offset(int dx, int dy) override;
  void BeforeRecalculation() override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  int GetBestFitWidth() override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;
  bool MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift) override;

  // The width that the container or the auto width decided; -1 for the column's own.
  int FWidth = kGridAutoSize;

 protected:
  virtual void CreateAreaViewInfos();
  virtual std::wstring GetCaptionText();
  // The border width that a header cell of the look has; a footer cell's is another.
  virtual int GetCellBorderWidth(const TcxCustomLookAndFeelPainter& painter) const;
  void AddAreaViewInfo(Owned<TcxGridColumnHeaderAreaViewInfo> area);

  // TcxCustomGridViewCellViewInfo
  bool ShowsCellHint() override;
  // TcxCustomGridCellViewInfo
  void DoCalculateParams() override;
  void StateChanged(TcxCellDrawState prevState) override;

 private:
  bool NeedsContainerHotTrack();

  TcxGridColumnContainerViewInfo* FContainer = nullptr;
  TcxGridColumn* FColumn = nullptr;
  std::vector<Owned<TcxGridColumnHeaderAreaViewInfo>> FAreaViewInfos;
  TcxNeighbors FNeighbors;
  int FAdditionalHeightAtTop = 0;
  int FAdditionalWidthAtLeft = 0;
  // 0 until it is worked out.
  int FRealWidth = 0;
  TRect FTextAreaBounds;
};

// The part of the header that its height is asked of; a view info may choose another class.
class TcxGridHeaderViewInfoSpecific : public TObject {
  TROVANA_CLASS(TcxGridHeaderViewInfoSpecific, TObject)

 public:
  virtual void Create(TcxGridHeaderViewInfo* containerViewInfo) { FContainer = containerViewInfo; }

  TcxGridHeaderViewInfo* GetContainerViewInfo() const { return FContainer; }
  virtual int GetItemHeight();
  virtual int GetHeight() { return GetItemHeight(); }

 private:
  TcxGridHeaderViewInfo* FContainer = nullptr;
};

// The header: one cell for each visible column, above the rows. It works out the columns' widths,
// stretched to the client width with column auto width, also while it is hidden.
class TcxGridHeaderViewInfo : public TcxGridColumnContainerViewInfo {
  TROVANA_CLASS(TcxGridHeaderViewInfo, TcxGridColumnContainerViewInfo)

 public:
  void Create(TcxCustomGridViewInfo* gridViewInfo) override;
  void Destroy() override;

  TcxGridHeaderViewInfoSpecific* GetSpecific() const { return FSpecific.get(); }
  // Writes the worked-out widths into the columns, under one update of the view.
  void ApplyWidthsToColumns();
  // Asks the indicator for its cell beside the header.
  virtual void CreateIndicatorItem();
  // Fills a rectangle with the header's bitmap; false when there is none.
  virtual bool DrawBackground(TcxCanvas& canvas, const TRect& rect);
  virtual bool IsHeightAssigned();

  // TcxGridColumnContainerViewInfo
  TcxGridColumn* GetColumn(int index) override;
  int GetColumnCount() override;
  TcxGridItemContainerKind GetKind() override { return ickHeader; }
  TcxNeighbors GetColumnNeighbors(TcxGridColumn* column) override;
  bool GetItemMultiLine() override;
  bool GetItemMultiLinePainting() override;
  TRect GetZoneBounds() override;

  // TcxCustomGridPartViewInfo
  TcxGridPartAlignment GetAlignment() override { return gpaTop; }
  bool IsAutoWidth() override { return false; }
  bool IsHorzScrollable() override { return true; }

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  TBitmap* GetBackgroundBitmap() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  TcxPaintParams GetViewParams() override;
  bool GetVisible() override;
  int GetWidth() override;
  void Offset(int dx, int dy) override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;

 protected:
  virtual void CalculateAutoWidths();
  virtual void CalculateItems();
  virtual bool CalculateWidthsWhenHidden() { return true; }
  virtual bool IsColumnAutoWidth();
  void PrepareColumnWidths();

  // TcxGridColumnContainerViewInfo
  int CalculateItemHeight() override;

  // TcxCustomGridPartViewInfo
  void CalculateInvisible() override;
  void CalculateVisible() override;

 private:
  Owned<TcxGridHeaderViewInfoSpecific> FSpecific;
};

}  // namespace trovana::ui
