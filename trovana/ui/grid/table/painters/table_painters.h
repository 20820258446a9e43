// The painters of the table view: of the whole view, of its column containers and their cells, of
// the indicator, and the common part of its rows. What is painted first wins: every part cuts its
// bounds out of the clip region once it has painted.
#pragma once

#include <vector>

#include "trovana/ui/grid/records/painters/table_painters.h"

namespace trovana::ui {

class TcxCustomGridRowViewInfo;
class TcxGridColumnContainerViewInfo;
class TcxGridColumnHeaderAreaViewInfo;
class TcxGridColumnHeaderViewInfo;
class TcxGridFooterCellViewInfo;
class TcxGridFooterViewInfo;
class TcxGridGroupByBoxViewInfo;
class TcxGridIndicatorViewInfo;
class TcxGridRowsViewInfo;
class TcxGridTableViewInfo;

// A container of column cells, clipped to its bounds.
class TcxGridColumnContainerPainter : public TcxCustomGridPartPainter {
  TROVANA_CLASS(TcxGridColumnContainerPainter, TcxCustomGridPartPainter)

 public:
  TcxGridColumnContainerViewInfo* GetViewInfo() const;

 protected:
  virtual void DrawItems();
  virtual bool DrawItemsFirst() { return true; }

  // TcxCustomGridCellPainter
  void DrawBackgroundAndText() override;
  bool NeedsExcludeFromClipRect() override { return true; }
};

// The header, whose cells are painted before or after its background as the look wants.
class TcxGridHeaderPainter : public TcxGridColumnContainerPainter {
  TROVANA_CLASS(TcxGridHeaderPainter, TcxGridColumnContainerPainter)

 protected:
  bool DrawItemsFirst() override;
};

// The group-by box, with the connectors between its cells.
class TcxGridGroupByBoxPainter : public TcxGridColumnContainerPainter {
  TROVANA_CLASS(TcxGridGroupByBoxPainter, TcxGridColumnContainerPainter)

 public:
  TcxGridGroupByBoxViewInfo* GetViewInfo() const;

 protected:
  bool DrawItemsFirst() override;
  void DrawBackgroundIn(const TRect& rect) override;
  void DrawBackgroundAndText() override;
  virtual void DrawConnectors();
};

// The footer: its background, its cells as the look orders them, its borders and the separator
// above it.
class TcxGridFooterPainter : public TcxGridColumnContainerPainter {
  TROVANA_CLASS(TcxGridFooterPainter, TcxGridColumnContainerPainter)

 public:
  TcxGridFooterViewInfo* GetViewInfo() const;

 protected:
  bool DrawItemsFirst() override;
  void DrawBackgroundIn(const TRect& rect) override;
  void DrawBorders() override;
  virtual void DrawSeparator();
};

// The areas of a header cell.
class TcxGridColumnHeaderAreaPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxGridColumnHeaderAreaPainter, TcxCustomGridCellPainter)

 public:
  TcxGridColumnHeaderAreaViewInfo* GetViewInfo() const;

 protected:
  bool NeedsExcludeFromClipRect() override { return true; }
};

// The mark of a sorted column, ascending or descending.
class TcxGridColumnHeaderSortingMarkPainter : public TcxGridColumnHeaderAreaPainter {
  TROVANA_CLASS(TcxGridColumnHeaderSortingMarkPainter, TcxGridColumnHeaderAreaPainter)

 protected:
  void Draw() override;
};

// The button that drops down a column's filter list, marked while the column is filtered.
class TcxGridColumnHeaderFilterButtonPainter : public TcxGridColumnHeaderAreaPainter {
  TROVANA_CLASS(TcxGridColumnHeaderFilterButtonPainter, TcxGridColumnHeaderAreaPainter)

 protected:
  void Draw() override;
};

// The glyph of a header cell.
class TcxGridColumnHeaderGlyphPainter : public TcxGridColumnHeaderAreaPainter {
  TROVANA_CLASS(TcxGridColumnHeaderGlyphPainter, TcxGridColumnHeaderAreaPainter)

 protected:
  void Draw() override;
};

// A column header cell: drawn whole by the look, with its state, and then its areas.
class TcxGridColumnHeaderPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxGridColumnHeaderPainter, TcxCustomGridCellPainter)

 public:
  TcxGridColumnHeaderViewInfo* GetViewInfo() const;

 protected:
  virtual void DrawAreas();
  virtual void DrawPressed();
  // Painting into a drag image leaves the cell in its normal state.
  bool IsOwnCanvas() const;

  // TcxCustomGridCellPainter
  void DrawBackgroundAndText() override;
  void DrawBorders() override {}
  void Draw() override;
  bool NeedsExcludeFromClipRect() override { return true; }
};

// A footer cell: its summary text, painted in the look's footer cell.
class TcxGridFooterCellPainter : public TcxGridColumnHeaderPainter {
  TROVANA_CLASS(TcxGridFooterCellPainter, TcxGridColumnHeaderPainter)

 public:
  TcxGridFooterCellViewInfo* GetViewInfo() const;

 protected:
  void DrawBackgroundAndText() override;
  void DrawBorders() override {}
};

// The base of the indicator's cells.
class TcxCustomGridIndicatorItemPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxCustomGridIndicatorItemPainter, TcxCustomGridCellPainter)

 protected:
  bool NeedsExcludeFromClipRect() override { return true; }
};

// The indicator's cell beside the header, with the quick-customization mark where the view
// offers it.
class TcxGridIndicatorHeaderItemPainter : public TcxCustomGridIndicatorItemPainter {
  TROVANA_CLASS(TcxGridIndicatorHeaderItemPainter, TcxCustomGridIndicatorItemPainter)

 protected:
  bool DrawBackgroundBitmap(TcxCanvas& canvas, const TRect& rect) override;
  void DrawBackgroundAndText() override;
  virtual void DrawQuickCustomizationMark();
};

// The indicator's cell of a row, with the mark of the row's kind.
class TcxGridIndicatorRowItemPainter : public TcxCustomGridIndicatorItemPainter {
  TROVANA_CLASS(TcxGridIndicatorRowItemPainter, TcxCustomGridIndicatorItemPainter)

 protected:
  void DrawBackgroundAndText() override;
};

// The indicator's cell beside the footer, with the footer's separator and border.
class TcxGridIndicatorFooterItemPainter : public TcxCustomGridIndicatorItemPainter {
  TROVANA_CLASS(TcxGridIndicatorFooterItemPainter, TcxCustomGridIndicatorItemPainter)

 protected:
  void DrawBorders() override;
};

// The indicator: the column beside the rows, with a cell for the header, each row and the footer.
class TcxGridIndicatorPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxGridIndicatorPainter, TcxCustomGridCellPainter)

 public:
  TcxGridIndicatorViewInfo* GetViewInfo() const;

 protected:
  virtual void DrawItems();

  // TcxCustomGridCellPainter
  void DrawBackgroundAndText() override;
  bool NeedsExcludeFromClipRect() override { return true; }
};

// What every row draws besides its cells: its group footers, its level indents, its last
// horizontal grid line and its separator.
class TcxCustomGridRowPainter : public TcxCustomGridRecordPainter {
  TROVANA_CLASS(TcxCustomGridRowPainter, TcxCustomGridRecordPainter)

 public:
  TcxCustomGridRowViewInfo* GetViewInfo() const;

 protected:
  virtual void DrawFooters();
  virtual void DrawIndent();
  virtual void DrawIndentPart(int level, const TRect& bounds);
  virtual void DrawLastHorzGridLine();
  virtual void DrawSeparator();

  // TcxCustomGridCellPainter
  void Draw() override;
};

// The rows: the filter row, the new item row, then the others.
class TcxGridRowsPainter : public TcxCustomGridRecordsPainter {
  TROVANA_CLASS(TcxGridRowsPainter, TcxCustomGridRecordsPainter)

 public:
  TcxGridRowsViewInfo* GetViewInfo() const;

  // The cells of a data row, then its cells area.
  static void PaintRowCells(TcxCustomGridRowViewInfo* row, TcxCanvas& canvas);

  void Paint() override;
};

// The whole table view. Cells hand their grid lines to it, and it draws them all at once, after
// the rows, in one call; it scrolls painted pixels where it may.
class TcxGridTablePainter : public TcxCustomGridTablePainter {
  TROVANA_CLASS(TcxGridTablePainter, TcxCustomGridTablePainter)

 public:
  TcxGridTableViewInfo* GetViewInfo() const;

  // Only while the records paint; a rectangle one pixel high becomes a horizontal line along its
  // top, any other a vertical line along its left.
  void AddGridLine(const TRect& rect);

 protected:
  virtual void DrawFooter();
  virtual void DrawGroupByBox();
  virtual void DrawHeader();
  virtual void DrawIndicator();
  virtual void DrawGridLines();

  // TcxCustomGridTablePainter
  void PaintContent() override;
  bool CanOffset(int recordCount, int dx, int dy) override;
  void DrawRecords() override;
  void OffsetRecords(int recordCount) override;
  void OffsetHorizontally(int dx, int dy) override;

 private:
  std::vector<TRect> FGridLines;
  bool FCollectingGridLines = false;
};

}  // namespace trovana::ui
