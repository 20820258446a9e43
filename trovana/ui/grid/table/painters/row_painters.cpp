#include "trovana/ui/grid/table/painters/row_painters.h"

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/records/rows/group_row.h"
#include "trovana/ui/grid/records/rows/row.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/data_row_view_info.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/group_row_view_info.h"
#include "trovana/ui/grid/table/view_infos/master_row_view_info.h"
#include "trovana/ui/grid/table/view_infos/special_row_view_infos.h"

namespace trovana::ui {

// TcxGridDataCellPainter

TROVANA_DEFINE_CLASS(TcxGridDataCellPainter)

bool TcxGridDataCellPainter::NeedsExcludeFromClipRect() {
  auto* cell = static_cast<TcxGridDataCellViewInfo*>(GetViewInfo());
  return cell->GetRecordViewInfo()->GetCellsArea()->Visible;
}

void TcxGridDataCellPainter::DrawBorder(TcxBorder side) {
  if (NeedsExcludeFromClipRect()) {
    Inherited::DrawBorder(side);
    return;
  }
  // The table painter draws the grid lines of all cells at once, after the last row.
  auto* cell = static_cast<TcxGridDataCellViewInfo*>(GetViewInfo());
  cell->GetGridView()->GetPainter()->AddGridLine(cell->GetBorderBounds(side));
}

// TcxGridDataRowPainter

TROVANA_DEFINE_CLASS(TcxGridDataRowPainter)

TcxGridDataRowViewInfo* TcxGridDataRowPainter::GetViewInfo() const {
  return static_cast<TcxGridDataRowViewInfo*>(Inherited::GetViewInfo());
}

void TcxGridDataRowPainter::Draw() {
  if (CanDrawCells()) {
    // Cells may cut themselves out of the clip region.
    const ScopedClipRegion clip(GetCanvas());
    DrawCells();
  }
  Inherited::Draw();
}

void TcxGridDataRowPainter::DrawCells() {
  TcxGridDataRowViewInfo* row = GetViewInfo();
  TcxGridRowsPainter::PaintRowCells(row, GetCanvas());
  TcxGridPreviewCellViewInfo* preview = row->GetPreview();
  if (preview && preview->GetHeight() != 0) preview->Paint(&GetCanvas());
}

// TcxGridNewItemRowPainter

TROVANA_DEFINE_CLASS(TcxGridNewItemRowPainter)

TcxGridNewItemRowViewInfo* TcxGridNewItemRowPainter::GetViewInfo() const {
  return static_cast<TcxGridNewItemRowViewInfo*>(Inherited::GetViewInfo());
}

bool TcxGridNewItemRowPainter::CanDrawCells() { return GetViewInfo()->GetText().empty(); }

void TcxGridNewItemRowPainter::DrawBackground() {
  TcxGridNewItemRowViewInfo* row = GetViewInfo();
  if (row->ShowInfoText() && !row->HasBackgroundBitmap()) {
    TRect content = row->Bounds;
    content.Left = row->GetContentLeft();
    content.Bottom -= row->GetSeparatorWidth();
    GetCanvas().FillRectByColor(content, row->Params.Color);
    return;
  }
  Inherited::DrawBackground();
}

void TcxGridNewItemRowPainter::Draw() {
  Inherited::Draw();
  DrawText();
}

void TcxGridNewItemRowPainter::DrawSeparator() {
  TcxGridNewItemRowViewInfo* row = GetViewInfo();
  TcxHeaderCell cell;
  cell.Bounds = row->GetSeparatorBounds();
  cell.TextBounds = cell.Bounds;
  cell.State = cxbsNormal;
  TcxCellContent content;
  content.Color = row->GetSeparatorColor();
  content.TextColor = row->LookAndFeelPainter().DefaultHeaderTextColor();
  row->LookAndFeelPainter().DrawHeader(GetCanvas(), cell, content);
}

// TcxGridMasterDataRowDetailsSiteTabsPainter

TROVANA_DEFINE_CLASS(TcxGridMasterDataRowDetailsSiteTabsPainter)

void TcxGridMasterDataRowDetailsSiteTabsPainter::Paint() {
  Inherited::Paint();
  auto* tabs = static_cast<TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo*>(GetViewInfo());
  if (tabs->HasBottomGridLine()) DrawBottomGridLine();
}

void TcxGridMasterDataRowDetailsSiteTabsPainter::DrawBottomGridLine() {
  auto* tabs = static_cast<TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo*>(GetViewInfo());
  GetCanvas().FillRectByColor(tabs->GetBottomGridLineBounds(), tabs->GetGridLineColor());
}

// TcxGridExpandButtonCellPainter

TROVANA_DEFINE_CLASS(TcxGridExpandButtonCellPainter)

void TcxGridExpandButtonCellPainter::DrawBorder(TcxBorder side) {
  Inherited::DrawBorder(side);
  auto* cell = static_cast<TcxGridExpandButtonCellViewInfo*>(GetViewInfo());
  if (side != bRight || cell->HasBackgroundBitmap()) return;
  // Beside the data part the right strip takes the cell's colour: the line runs only beside the
  // details.
  TRect strip = cell->ClientBounds();
  strip.Left = strip.Right;
  strip.Right += cell->GetBorderWidth(bRight);
  strip.Top = cell->Bounds.Top;
  strip.Bottom = cell->GetBorderBounds(bRight).Top;
  GetCanvas().FillRectByColor(strip, cell->Params.Color);
}

// TcxGridMasterDataRowPainter

TROVANA_DEFINE_CLASS(TcxGridMasterDataRowPainter)

TcxGridMasterDataRowViewInfo* TcxGridMasterDataRowPainter::GetViewInfo() const {
  return static_cast<TcxGridMasterDataRowViewInfo*>(Inherited::GetViewInfo());
}

bool TcxGridMasterDataRowPainter::IsVisibleInClip() {
  if (Inherited::IsVisibleInClip()) return true;
  TcxGridMasterDataRowViewInfo* row = GetViewInfo();
  TcxGridDetailsAreaViewInfo* details = row->GetDetailsAreaViewInfo();
  return row->ShowsDetails() && details && GetCanvas().RectVisible(details->Bounds);
}

void TcxGridMasterDataRowPainter::Draw() {
  if (GetViewInfo()->ShowsDetails()) DrawDetailsSite();
  Inherited::Draw();
}

void TcxGridMasterDataRowPainter::DrawDetailsSite() {
  TcxGridMasterDataRowViewInfo* row = GetViewInfo();
  TcxGridDetailsSiteViewInfo* site = row->GetDetailsSiteViewInfo();
  if (!site) return;
  site->Paint(GetCanvas());
  row->GetGridView()->GetPainter()->ExcludeFromBackground(site->GetBounds());
}

void TcxGridMasterDataRowPainter::DrawCells() {
  Inherited::DrawCells();
  DrawExpandButtonCell();
}

void TcxGridMasterDataRowPainter::DrawExpandButtonCell() {
  TcxGridMasterDataRowViewInfo* row = GetViewInfo();
  const ScopedClipRegion clip(GetCanvas());
  GetCanvas().ExcludeClipRect(row->GetCellsRect());
  row->GetExpandButtonCellViewInfo()->Paint(&GetCanvas());
}

// TcxGridGroupCellPainter

TROVANA_DEFINE_CLASS(TcxGridGroupCellPainter)

void TcxGridGroupCellPainter::DrawBorder(TcxBorder side) {
  Inherited::DrawBorder(side);
  auto* cell = static_cast<TcxGridGroupCellViewInfo*>(GetViewInfo());
  const TcxCustomGridRow* row = cell->GetGridRecord();
  if (side != bBottom || !row || !row->GetExpanded()) return;
  // Under the level indent the line gives way to the group's background.
  const TRect border = cell->GetBorderBounds(bBottom);
  const TRect strip(cell->Bounds.Left, border.Top, border.Left, border.Bottom);
  TcxGridTableView* view = cell->GetGridView();
  if (TBitmap* bitmap =
          view->GetBackgroundBitmaps()->GetBitmap(TcxGridTableBackgroundBitmaps::kGroup)) {
    GetCanvas().FillRect(strip, bitmap);
  } else {
    GetCanvas().FillRectByColor(strip,
                                view->GetStyles()->GetGroupParams(nullptr, row->GetLevel()).Color);
  }
}

// TcxGridGroupSummaryCellPainter

TROVANA_DEFINE_CLASS(TcxGridGroupSummaryCellPainter)

void TcxGridGroupSummaryCellPainter::Draw() {
  Inherited::Draw();
  auto* cell = static_cast<TcxGridGroupSummaryCellViewInfo*>(GetViewInfo());
  if (TcxGridGroupRowSpacerViewInfo* separator = cell->GetSeparator())
    separator->Paint(&GetCanvas());
}

// TcxGridGroupRowPainter

TROVANA_DEFINE_CLASS(TcxGridGroupRowPainter)

TcxGridGroupRowViewInfo* TcxGridGroupRowPainter::GetViewInfo() const {
  return static_cast<TcxGridGroupRowViewInfo*>(Inherited::GetViewInfo());
}

void TcxGridGroupRowPainter::Draw() {
  GetViewInfo()->GetGroupCell()->Paint(&GetCanvas());
  DrawSummaryCells();
  Inherited::Draw();
}

void TcxGridGroupRowPainter::DrawSummaryCells() {
  TcxGridGroupRowViewInfo* row = GetViewInfo();
  if (TcxGridGroupRowSpacerViewInfo* spacer = row->GetSummaryBeginSpacer()) {
    spacer->Paint(&GetCanvas());
  }
  for (int index = 0; index < row->GetSummaryCellCount(); ++index) {
    row->GetSummaryCell(index)->Paint(&GetCanvas());
  }
  if (TcxGridGroupRowSpacerViewInfo* spacer = row->GetSummaryEndSpacer()) {
    spacer->Paint(&GetCanvas());
  }
}

void TcxGridGroupRowPainter::DrawSeparator() {
  TcxGridGroupRowViewInfo* row = GetViewInfo();
  const TRect indent = row->GetSeparatorIndentBounds();
  if (!indent.IsEmpty()) DrawIndentPart(row->GetVisualLevel(), indent);
  Inherited::DrawSeparator();
}

}  // namespace trovana::ui
