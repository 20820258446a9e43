#pragma once

#include "trovana/ui/grid/table/view_infos/header_view_info.h"

namespace trovana::ui {

// The group-by box: the band above the header that shows the grouped columns as a staircase of
// header cells, or the prompt to drag a header there.
class TcxGridGroupByBoxViewInfo : public TcxGridColumnContainerViewInfo {
  TROVANA_CLASS(TcxGridGroupByBoxViewInfo, TcxGridColumnContainerViewInfo)

 public:
  static constexpr int kItemsOffsetX = 6;
  static constexpr int kItemsOffsetY = 8;
  static constexpr int kItemsSpacing = 4;

  // True only while one cell's width is measured.
  bool IsCalculatingColumnWidth() const { return FCalculatingColumnWidth; }

  // TcxGridColumnContainerViewInfo
  TcxGridColumn* GetColumn(int index) override;
  int GetColumnCount() override;
  TcxGridItemContainerKind GetKind() override { return ickGroupByBox; }
  int GetColumnWidth(TcxGridColumn* column) override;
  TRect GetItemAreaBoundsForPainting() override { return {}; }

  // TcxCustomGridPartViewInfo
  TcxGridPartAlignment GetAlignment() override { return gpaTop; }
  bool IsAutoWidth() override { return true; }
  bool IsHorzScrollable() override { return false; }

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  TcxAlignmentVert GetAlignmentVert() override { return vaCenter; }
  TBitmap* GetBackgroundBitmap() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  std::wstring GetText() override;
  TRect GetTextAreaBounds() override;
  TcxPaintParams GetViewParams() override;
  bool GetVisible() override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;

 protected:
  // TcxGridColumnContainerViewInfo
  ClassRef<TcxGridColumnHeaderViewInfo> GetItemClass() const override;
  int CalculateItemHeight() override;

 private:
  bool FCalculatingColumnWidth = false;
};

// The cell of one grouped column; as wide as its caption needs.
class TcxGridGroupByBoxColumnHeaderViewInfo : public TcxGridColumnHeaderViewInfo {
  TROVANA_CLASS(TcxGridGroupByBoxColumnHeaderViewInfo, TcxGridColumnHeaderViewInfo)

 public:
  TcxGridGroupByBoxViewInfo* GetContainer() const;

  // TcxGridColumnHeaderViewInfo
  bool IsCalculatingBestWidth() override;

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;

 protected:
  std::wstring GetCaptionText() override;
};

}  // namespace trovana::ui
