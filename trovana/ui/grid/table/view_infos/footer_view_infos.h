// The footers of the table view: the view's footer with the summaries of all data, and the group
// footers inside rows that close groups. Their cells stand under the header cells of their columns.
#pragma once

#include <vector>

#include "trovana/ui/grid/table/view_infos/header_view_info.h"

namespace trovana::ui {

class TcxCustomGridRowViewInfo;
class TcxDataSummaryItems;
class TcxGridRowFooterViewInfo;
class TcxGridRowFootersViewInfo;

// A footer cell: the text of one summary, in a slot laid out like its column's header cell.
class TcxGridFooterCellViewInfo : public TcxGridColumnHeaderViewInfo {
  TROVANA_CLASS(TcxGridFooterCellViewInfo, TcxGridColumnHeaderViewInfo)

 public:
  virtual void Create(TcxGridColumnContainerViewInfo* container, TcxDataSummaryItem* summaryItem);

  // Null once the item is freed.
  TcxDataSummaryItem* GetSummaryItem() const { return FSummaryItem; }

  // TcxGridColumnHeaderViewInfo
  bool CanPress() override { return false; }
  bool IsPressed() override { return false; }

  // TcxCustomGridCellViewInfo
  bool DoCustomDraw(TcxCanvas& canvas) override;
  TAlignment GetAlignmentHorz() override;
  TBitmap* GetBackgroundBitmap() override;
  TcxBorders GetBorders() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  bool GetIsDesignSelected() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  // An error while the summary text is made goes to the application.
  std::wstring GetText() override;
  TcxPaintParams GetViewParams() override;
  bool HasCustomDraw() override;
  void InitHitTest(TcxCustomGridHitTest* hitTest) override;
  int GetBestFitWidth() override;
  bool MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift) override;

 protected:
  // TcxGridColumnHeaderViewInfo
  void CreateAreaViewInfos() override {}
  int GetCellBorderWidth(const TcxCustomLookAndFeelPainter& painter) const override;

  // TcxCustomGridCellViewInfo
  void BoundsChanged() override;

  // What GetText asks of the data controller's summary.
  virtual std::wstring GetSummaryText();

 private:
  // A handler of the summary's text may free the item while the footer is laid out.
  Link<TcxDataSummaryItem> FSummaryItem;
};

// A cell of a group footer: the summary of the group that a row closes.
class TcxGridRowFooterCellViewInfo : public TcxGridFooterCellViewInfo {
  TROVANA_CLASS(TcxGridRowFooterCellViewInfo, TcxGridFooterCellViewInfo)

 public:
  TcxGridRowFooterViewInfo* GetContainer() const;

  // TcxCustomGridCellViewInfo
  TcxPaintParams GetViewParams() override;

 protected:
  std::wstring GetSummaryText() override;
};

// The view's footer, below the rows. Without multi-summaries each column shows the first of its
// summaries; with them a column's summaries are stacked in rows.
class TcxGridFooterViewInfo : public TcxGridHeaderViewInfo {
  TROVANA_CLASS(TcxGridFooterViewInfo, TcxGridHeaderViewInfo)

 public:
  int GetRowCount();
  bool IsMultiRow() { return GetRowCount() > 1; }
  int GetSummaryRowHeight();
  // Null once the item is freed.
  TcxDataSummaryItem* GetSummaryItem(int index) const { return FSummaryItems[index].Item; }

  virtual bool CanShowMultiSummaries();
  virtual int GetColumnBestFitWidth(TcxGridColumn* column);
  virtual TRect GetBordersBounds();
  virtual int GetItemLeft(TcxGridColumn* column);
  virtual int GetColumnItemTop(TcxGridColumn* column);
  virtual int GetColumnItemHeight(TcxGridColumn* column);
  virtual int GetItemRowIndex(int index);
  virtual int GetItemTop(int index);
  virtual TRect GetSeparatorBounds();
  virtual int GetSeparatorWidth();
  virtual TcxDataSummaryItems* GetSummaryItems();
  virtual bool HasSeparator() { return true; }
  virtual bool IsColumnVisible(int index);
  virtual ClassRef<TcxCustomGridHitTest> GetCellHitTestClass() const;
  // A hook after the list of summary items is made; group footers use the view footer's.
  virtual void PrepareSummaryItems(std::vector<TcxDataSummaryItem*>& items) {}

  // TcxGridHeaderViewInfo
  bool IsHeightAssigned() override { return false; }

  // TcxGridColumnContainerViewInfo
  TcxGridColumn* GetColumn(int index) override;
  int GetColumnCount() override;
  TcxGridItemContainerKind GetKind() override { return ickFooter; }
  int GetColumnWidth(TcxGridColumn* column) override;
  bool GetItemMultiLine() override;
  TRect GetItemsAreaBounds() override;

  // TcxCustomGridPartViewInfo
  TcxGridPartAlignment GetAlignment() override { return gpaBottom; }

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  TBitmap* GetBackgroundBitmap() override;
  TcxBorders GetBorders() override;
  int GetBorderWidth(TcxBorder side) override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  TcxPaintParams GetViewParams() override;
  bool GetVisible() override;
  void Offset(int dx, int dy) override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;

 protected:
  virtual int CalculateRowCount();
  virtual void CalculateItem(int index);

  // TcxGridHeaderViewInfo
  void CalculateItems() override;
  bool CalculateWidthsWhenHidden() override { return false; }
  bool IsColumnAutoWidth() override { return false; }

  // TcxGridColumnContainerViewInfo
  Owned<TcxGridColumnHeaderViewInfo> CreateItem(int index) override;
  void CreateItems() override;
  void DestroyItems() override;
  ClassRef<TcxGridColumnHeaderViewInfo> GetItemClass() const override;
  int CalculateItemHeight() override;

  // TcxCustomGridPartViewInfo
  TRect GetBoundsRect() override;

 private:
  // A summary shown, with its column as it was when the footer was made: a handler of the
  // summary's text may free the item while the footer is laid out.
  struct SummarySlot {
    Link<TcxDataSummaryItem> Item;
    TcxGridColumn* Column = nullptr;
  };

  int FRowCount = 0;
  std::vector<SummarySlot> FSummaryItems;
};

// A group footer inside a row: the summaries of one group level, indented by its level.
class TcxGridRowFooterViewInfo : public TcxGridFooterViewInfo {
  TROVANA_CLASS(TcxGridRowFooterViewInfo, TcxGridFooterViewInfo)

 public:
  virtual void Create(TcxGridRowFootersViewInfo* container, int level);

  TcxGridRowFootersViewInfo* GetContainer() const { return FContainer; }
  TcxCustomGridRowViewInfo* GetRowViewInfo() const;
  // The index for which the row's HasFooter holds; lower ones stand for inner groups.
  int GetLevel() const { return FLevel; }
  int GetGroupLevel();
  int GetIndent();
  virtual int GetVisualLevel();

  // TcxGridFooterViewInfo
  bool CanShowMultiSummaries() override;
  TcxDataSummaryItems* GetSummaryItems() override;
  bool HasSeparator() override { return false; }
  ClassRef<TcxCustomGridHitTest> GetCellHitTestClass() const override;
  void PrepareSummaryItems(std::vector<TcxDataSummaryItem*>& items) override;

  // TcxGridColumnContainerViewInfo
  int GetColumnWidth(TcxGridColumn* column) override;
  TRect GetItemAreaBoundsForPainting() override;
  bool GetItemMultiLinePainting() override;

  // TcxCustomGridPartViewInfo
  bool IsPart() override { return false; }

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  TcxPaintParams GetViewParams() override;
  bool GetVisible() override { return true; }

 protected:
  ClassRef<TcxGridColumnHeaderViewInfo> GetItemClass() const override;

 private:
  TcxGridRowFootersViewInfo* FContainer = nullptr;
  int FLevel = 0;
};

// The group footers of one row, stacked from the innermost group outwards.
class TcxGridRowFootersViewInfo : public TObject {
  TROVANA_CLASS(TcxGridRowFootersViewInfo, TObject)

 public:
  virtual void Create(TcxCustomGridRowViewInfo* rowViewInfo);
  void Destroy() override;

  TcxCustomGridRowViewInfo* GetRowViewInfo() const { return FRowViewInfo; }
  int Count() const { return static_cast<int>(FItems.size()); }
  TcxGridRowFooterViewInfo* Items(int index) const { return FItems[index].get(); }
  int Height();
  int GetCellBestFitWidth(TcxGridColumn* column);
  // The top of the first footer at or above a level; false when there is none.
  bool GetTopBound(int level, int& top);
  void Paint(TcxCanvas& canvas);

  virtual void BeforeRecalculation();
  virtual void Calculate(int left, int top);
  virtual int CalculateHeight();
  virtual TcxCustomGridHitTest* GetHitTest(TPoint point);
  virtual void Offset(int dx, int dy);

 protected:
  virtual ClassRef<TcxGridRowFooterViewInfo> GetItemClass() const;

 private:
  TcxCustomGridRowViewInfo* FRowViewInfo = nullptr;
  std::vector<Owned<TcxGridRowFooterViewInfo>> FItems;
  int FHeight = kGridAutoSize;
};

}  // namespace trovana::ui
