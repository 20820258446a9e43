// The painters of the table view's rows and of the cells in them. They decide only what is drawn,
// in which order and with which clipping; the view infos measure.
#pragma once

#include "trovana/ui/grid/control/details_site_tabs.h"
#include "trovana/ui/grid/table/painters/table_painters.h"

namespace trovana::ui {

class TcxGridDataRowViewInfo;
class TcxGridGroupRowViewInfo;
class TcxGridMasterDataRowViewInfo;
class TcxGridNewItemRowViewInfo;

// A data cell or the preview. In a view with columns it hands its borders to the table painter,
// which draws all grid lines at once; without columns it draws them and cuts itself out.
class TcxGridDataCellPainter : public TcxGridTableDataCellPainter {
  TROVANA_CLASS(TcxGridDataCellPainter, TcxGridTableDataCellPainter)

 protected:
  void DrawBorder(TcxBorder side) override;
  bool NeedsExcludeFromClipRect() override;
};

// A data row: its cells and its preview, then what every row draws.
class TcxGridDataRowPainter : public TcxCustomGridRowPainter {
  TROVANA_CLASS(TcxGridDataRowPainter, TcxCustomGridRowPainter)

 public:
  TcxGridDataRowViewInfo* GetViewInfo() const;

 protected:
  virtual bool CanDrawCells() { return true; }
  virtual void DrawCells();

  void Draw() override;
};

// The new item row and the filter row: while they show their info text, the text on their
// background in place of the cells.
class TcxGridNewItemRowPainter : public TcxGridDataRowPainter {
  TROVANA_CLASS(TcxGridNewItemRowPainter, TcxGridDataRowPainter)

 public:
  TcxGridNewItemRowViewInfo* GetViewInfo() const;

 protected:
  bool CanDrawCells() override;
  void DrawBackground() override;
  void Draw() override;
  void DrawSeparator() override;
};

// The level tabs on the left of a master row's details, with the row's bottom grid line.
class TcxGridMasterDataRowDetailsSiteTabsPainter : public TcxGridDetailsSiteTabsPainter {
  TROVANA_CLASS(TcxGridMasterDataRowDetailsSiteTabsPainter, TcxGridDetailsSiteTabsPainter)

 protected:
  virtual void DrawBottomGridLine();

  void Paint() override;
};

// The cell of a master row's expand button, whose right border runs only beside the details.
class TcxGridExpandButtonCellPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxGridExpandButtonCellPainter, TcxCustomGridCellPainter)

 protected:
  void DrawBorder(TcxBorder side) override;
};

// A master row: its details first when it is expanded, then the data row; its expand button cell
// never paints over its cells.
class TcxGridMasterDataRowPainter : public TcxGridDataRowPainter {
  TROVANA_CLASS(TcxGridMasterDataRowPainter, TcxGridDataRowPainter)

 public:
  TcxGridMasterDataRowViewInfo* GetViewInfo() const;

 protected:
  virtual void DrawDetailsSite();
  virtual void DrawExpandButtonCell();

  bool IsVisibleInClip() override;
  void Draw() override;
  void DrawCells() override;
};

// The cell of a group row; under the level indent of an expanded group its bottom line gives way
// to the group's background.
class TcxGridGroupCellPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxGridGroupCellPainter, TcxCustomGridCellPainter)

 protected:
  void DrawBorder(TcxBorder side) override;
};

// A summary of a group row, with the separator that follows it.
class TcxGridGroupSummaryCellPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxGridGroupSummaryCellPainter, TcxCustomGridCellPainter)

 protected:
  void Draw() override;
};

// A group row: its group cell, its summaries, then what every row draws.
class TcxGridGroupRowPainter : public TcxCustomGridRowPainter {
  TROVANA_CLASS(TcxGridGroupRowPainter, TcxCustomGridRowPainter)

 public:
  TcxGridGroupRowViewInfo* GetViewInfo() const;

 protected:
  virtual void DrawSummaryCells();

  void DrawBackground() override {}
  void Draw() override;
  void DrawSeparator() override;
};

}  // namespace trovana::ui
