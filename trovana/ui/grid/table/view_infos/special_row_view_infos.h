// The layout of the new item row and the filter row, which stand above the data rows and may show
// an info text in place of their cells.
#pragma once

#include "trovana/ui/grid/table/view_infos/data_row_view_info.h"

namespace trovana::ui {

class TcxGridSpecialRowOptions;

// The new item row, which stands above the data rows and shows its info text while it is not
// focused.
class TcxGridNewItemRowViewInfo : public TcxGridDataRowViewInfo {
  TROVANA_CLASS(TcxGridNewItemRowViewInfo, TcxGridDataRowViewInfo)

 public:
  virtual std::wstring GetInfoText();
  virtual TcxGridSpecialRowOptions* GetOptions();
  virtual bool ShowInfoText();
  virtual int GetInfoTextStyleIndex();

  // TcxGridDataRowViewInfo
  int GetCellLeft(int index) override;
  int GetCellWidth(int index) override;
  bool HasPreview() override { return false; }

  // TcxCustomGridRowViewInfo
  TColor GetSeparatorColor() override;
  int GetSeparatorWidth() override;
  bool HasFooters() override { return false; }
  bool HasLastHorzGridLine() override { return false; }

  // TcxCustomGridRecordViewInfo
  bool GetCellAutoHeight() override { return false; }

  // TcxCustomGridCellViewInfo
  TAlignment GetAlignmentHorz() override { return taCenter; }
  TcxAlignmentVert GetAlignmentVert() override { return vaCenter; }
  // Measured once for the life of the view info.
  int GetHeight() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  std::wstring GetText() override;
  TRect GetTextAreaBounds() override;
  TcxPaintParams GetViewParams() override;

 protected:
  // TcxCustomGridRecordViewInfo
  bool CalculateSelected() override;

 private:
  int FCachedHeight = 0;
};

// The filter row, which shows its info text while the view has no filter and the row is not
// focused.
class TcxGridFilterRowViewInfo : public TcxGridNewItemRowViewInfo {
  TROVANA_CLASS(TcxGridFilterRowViewInfo, TcxGridNewItemRowViewInfo)

 public:
  TcxGridSpecialRowOptions* GetOptions() override;
  bool ShowInfoText() override;
  int GetInfoTextStyleIndex() override;
};

}  // namespace trovana::ui
