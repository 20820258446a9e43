#pragma once

#include <vector>

#include "trovana/ui/grid/table/table_types.h"
#include "trovana/ui/grid/view/cells/view_cell_view_info.h"

namespace trovana::ui {

class TcxCustomGridIndicatorItemViewInfo;
class TcxCustomGridRowViewInfo;
class TcxGridIndicatorRowItemViewInfo;
class TcxGridTableViewInfo;

// The indicator: the narrow column at the left of a table view that shows each row's state, with a
// cell beside the header and one beside the footer.
class TcxGridIndicatorViewInfo : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TcxGridIndicatorViewInfo, TcxCustomGridViewCellViewInfo)

 public:
  void Destroy() override;

  TcxGridTableView* GetGridView() const;
  TcxGridTableViewInfo* GetGridViewInfo() const;

  int GetItemCount() const { return static_cast<int>(FItems.size()); }
  TcxCustomGridIndicatorItemViewInfo* GetItem(int index) const { return FItems[index]; }
  // Made with the indicator as their container; owned by the indicator or by their row.
  TcxCustomGridIndicatorItemViewInfo* AddItem(
      ClassRef<TcxCustomGridIndicatorItemViewInfo> itemClass);
  void RemoveItem(TcxCustomGridIndicatorItemViewInfo* item);
  // Made and laid out at the indicator's left, in its width.
  TcxCustomGridIndicatorItemViewInfo* CreateItem(
      ClassRef<TcxCustomGridIndicatorItemViewInfo> itemClass, int top, int height);
  Owned<TcxGridIndicatorRowItemViewInfo> CreateRowItem(TcxCustomGridRowViewInfo* rowViewInfo);
  // Empty for a record without a row cell.
  TRect GetRowItemBounds(TcxCustomGridRecord* record);
  // The indicator shows for quick customization even when it is off, to carry its header cell.
  virtual bool IsVisibleForCustomization();
  virtual ClassRef<TcxGridIndicatorRowItemViewInfo> GetRowItemClass() const;

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  TBitmap* GetBackgroundBitmap() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  TcxPaintParams GetViewParams() override;
  bool GetVisible() override;
  int GetWidth() override { return CalculateWidth(); }
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;

 private:
  // The header and footer cells are owned here, the row cells by their rows, which go first; every
  // item leaves the list when it goes.
  std::vector<TcxCustomGridIndicatorItemViewInfo*> FItems;
  std::vector<Owned<TcxCustomGridIndicatorItemViewInfo>> FOwnedItems;
};

// The base of the indicator's cells.
class TcxCustomGridIndicatorItemViewInfo : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TcxCustomGridIndicatorItemViewInfo, TcxCustomGridViewCellViewInfo)

 public:
  virtual void Create(TcxGridIndicatorViewInfo* container);
  void Destroy() override;

  TcxGridIndicatorViewInfo* GetContainer() const { return FContainer; }
  TcxGridTableView* GetGridView() const;

  // TcxCustomGridCellViewInfo
  int CalculateWidth() override;
  bool DoCustomDraw(TcxCanvas& canvas) override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  TcxPaintParams GetViewParams() override;
  bool HasCustomDraw() override;

 private:
  TcxGridIndicatorViewInfo* FContainer = nullptr;
};

// The cell beside the header, which drops down the quick customization of the columns.
class TcxGridIndicatorHeaderItemViewInfo : public TcxCustomGridIndicatorItemViewInfo {
  TROVANA_CLASS(TcxGridIndicatorHeaderItemViewInfo, TcxCustomGridIndicatorItemViewInfo)

 public:
  bool SupportsQuickCustomization();

  // IcxGridPopupOwner
  bool ClosePopupOnOwnerRelease() override { return false; }

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override { return 0; }
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  bool GetHotTrack() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  TcxCustomGridPopup* GetPopup() override;
  TcxPaintParams GetViewParams() override;

 protected:
  // TcxCustomGridViewCellViewInfo
  bool ShowsCellHint() override;
  bool HintOnlyWhenTruncated() override { return false; }
  std::wstring GetHintText() override;
  TRect GetHintTextRect(TPoint point) override;
  // TcxCustomGridCellViewInfo
  bool OwnsPopup() override;
};

// The cell beside a row: its image tells whether the row is focused, edited, new, selected or the
// filter row, and its bottom edge sizes the row.
class TcxGridIndicatorRowItemViewInfo : public TcxCustomGridIndicatorItemViewInfo {
  TROVANA_CLASS(TcxGridIndicatorRowItemViewInfo, TcxCustomGridIndicatorItemViewInfo)

 public:
  static constexpr int kSizingEdgeHalfHeight = 4;

  TcxCustomGridRowViewInfo* GetRowViewInfo() const { return FRowViewInfo; }
  void SetRowViewInfo(TcxCustomGridRowViewInfo* value) { FRowViewInfo = value; }
  virtual TcxIndicatorKind GetIndicatorKind();
  bool HasRowSizingEdge();
  TRect GetRowSizingEdgeBounds();

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override { return 0; }
  TBitmap* GetBackgroundBitmap() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  void InitHitTest(TcxCustomGridHitTest* hitTest) override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;
  bool MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift) override;

 private:
  TcxCustomGridRowViewInfo* FRowViewInfo = nullptr;
};

// The cell beside the footer.
class TcxGridIndicatorFooterItemViewInfo : public TcxCustomGridIndicatorItemViewInfo {
  TROVANA_CLASS(TcxGridIndicatorFooterItemViewInfo, TcxCustomGridIndicatorItemViewInfo)

 public:
  bool HasSeparator();
  TRect GetSeparatorBounds();

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override { return 0; }
  TBitmap* GetBackgroundBitmap() override;
  TRect GetBorderBounds(TcxBorder side) override;
  TcxBorders GetBorders() override;
  int GetBorderWidth(TcxBorder side) override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
};

}  // namespace trovana::ui
