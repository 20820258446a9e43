// The small areas of a column header cell: the sizing edge, the filter button, the sorting mark and
// the glyph. Each places itself in the cell and may take room from the caption.
#pragma once

#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/view/cells/view_cell_view_info.h"

namespace trovana::ui {

class TcxGridColumn;
class TcxGridColumnHeaderViewInfo;
class TcxGridTableController;

// The base of the areas of a column header cell.
class TcxGridColumnHeaderAreaViewInfo : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TcxGridColumnHeaderAreaViewInfo, TcxCustomGridViewCellViewInfo)

 public:
  virtual void Create(TcxGridColumnHeaderViewInfo* columnHeaderViewInfo);

  TcxGridColumnHeaderViewInfo* GetColumnHeaderViewInfo() const { return FColumnHeaderViewInfo; }
  TcxGridColumn* GetColumn() const;

  // Places the area in the cell's bounds or in what is left of the text area, which loses the room
  // the area takes.
  virtual void CalculateIn(const TRect& cellBounds, TRect& textAreaBounds);
  virtual bool NeedsContainerHotTrack() { return false; }
  virtual bool OccupiesSpace() { return true; }
  virtual bool UseTextAreaBounds() { return true; }

  // TcxCustomGridCellViewInfo
  TcxAlignmentVert GetAlignmentVert() override { return vaCenter; }
  TcxCanvas& GetCanvas() override;
  int GetHeight() override { return CalculateHeight(); }
  int GetWidth() override { return CalculateWidth(); }
  void InitHitTest(TcxCustomGridHitTest* hitTest) override;
  bool IsOwnHitTest(TcxCustomGridHitTest* hitTest) override;

 private:
  TcxGridColumnHeaderViewInfo* FColumnHeaderViewInfo = nullptr;
};

// The edge at the right of a header at which the column is sized; it straddles the cell's right
// edge and is not painted. A double click there applies the best fit.
class TcxGridColumnHeaderHorzSizingEdgeViewInfo : public TcxGridColumnHeaderAreaViewInfo {
  TROVANA_CLASS(TcxGridColumnHeaderHorzSizingEdgeViewInfo, TcxGridColumnHeaderAreaViewInfo)

 public:
  static constexpr int kWidth = 8;

  void CalculateIn(const TRect& cellBounds, TRect& textAreaBounds) override;
  bool OccupiesSpace() override { return false; }
  bool UseTextAreaBounds() override { return false; }

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override { return 0; }
  int CalculateWidth() override { return kWidth; }
  TAlignment GetAlignmentHorz() override { return taRightJustify; }
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override { return nullptr; }
  bool MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift) override;
};

// The button that drops down the column's filter list. Unless the view shows these buttons always,
// it shows while the header is hot or pressed, and takes room only then.
class TcxGridColumnHeaderFilterButtonViewInfo : public TcxGridColumnHeaderAreaViewInfo,
                                                public IcxGridFilterPopupOwner {
  TROVANA_CLASS(TcxGridColumnHeaderFilterButtonViewInfo, TcxGridColumnHeaderAreaViewInfo)

 public:
  // IcxGridFilterPopupOwner
  TcxCustomGridTableItem* GetFilterPopupItem() override;

  bool IsAlwaysVisible();
  bool NeedsContainerHotTrack() override { return !IsAlwaysVisible(); }
  bool OccupiesSpace() override;

  // IcxGridPopupOwner
  // A view info made again while the popup is open takes it over.
  bool ClosePopupOnOwnerRelease() override { return false; }
  TRect GetPopupOwnerBounds() override;

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  TAlignment GetAlignmentHorz() override { return taRightJustify; }
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  TcxCustomGridPopup* GetPopup() override;
  bool GetVisible() override;
  void DropDown() override;
  bool MouseMove(TcxCustomGridHitTest* hitTest, TShiftState shift) override;

 protected:
  // TcxCustomGridViewCellViewInfo
  bool NeedsHotTrackCheck() override { return true; }
  // TcxCustomGridCellViewInfo
  bool OwnsPopup() override;
  bool IsPopupFree() override;
  void StateChanged(TcxCellDrawState prevState) override;

 private:
  TcxGridTableController* GetTableController() const;
};

// The mark that tells the column's sort order.
class TcxGridColumnHeaderSortingMarkViewInfo : public TcxGridColumnHeaderAreaViewInfo {
  TROVANA_CLASS(TcxGridColumnHeaderSortingMarkViewInfo, TcxGridColumnHeaderAreaViewInfo)

 public:
  bool IsAscending();

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  TAlignment GetAlignmentHorz() override { return taRightJustify; }
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override { return nullptr; }
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
};

// The column's header glyph, aligned as the column says.
class TcxGridColumnHeaderGlyphViewInfo : public TcxGridColumnHeaderAreaViewInfo {
  TROVANA_CLASS(TcxGridColumnHeaderGlyphViewInfo, TcxGridColumnHeaderAreaViewInfo)

 public:
  TBitmap* GetGlyph() const;

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  TAlignment GetAlignmentHorz() override;
  TcxAlignmentVert GetAlignmentVert() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override { return nullptr; }
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
};

}  // namespace trovana::ui
