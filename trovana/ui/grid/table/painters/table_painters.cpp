#include "trovana/ui/grid/table/painters/table_painters.h"

#include <windows.h>

#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/color.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/records/rows/row.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/data_row_view_info.h"
#include "trovana/ui/grid/table/view_infos/footer_view_infos.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/group_by_box_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_areas.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/table/view_infos/indicator_view_info.h"
#include "trovana/ui/grid/table/view_infos/special_row_view_infos.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

namespace {

// The site scrolls pixels within the rectangle it is given, which must hold both the pixels that
// move and the place they move to.
TRect ScrollArea(TRect moved, int dx, int dy) {
  if (dx < 0) moved.Left += dx;
  if (dx > 0) moved.Right += dx;
  if (dy < 0) moved.Top += dy;
  if (dy > 0) moved.Bottom += dy;
  return moved;
}

// Paints one of the view's parts, when the view has it and shows it.
void PaintShownPart(TcxCustomGridViewCellViewInfo* part, TcxCanvas& canvas) {
  if (part && part->GetVisible()) part->Paint(&canvas);
}

}  // namespace

// TcxGridColumnContainerPainter

TROVANA_DEFINE_CLASS(TcxGridColumnContainerPainter)

TcxGridColumnContainerViewInfo* TcxGridColumnContainerPainter::GetViewInfo() const {
  return static_cast<TcxGridColumnContainerViewInfo*>(Inherited::GetViewInfo());
}

void TcxGridColumnContainerPainter::DrawItems() {
  TcxGridColumnContainerViewInfo* container = GetViewInfo();
  for (int index = 0; index < container->GetCount(); ++index) {
    if (TcxGridColumnHeaderViewInfo* item = container->GetExistingItem(index)) {
      item->Paint(&GetCanvas());
    }
  }
}

void TcxGridColumnContainerPainter::DrawBackgroundAndText() {
  const ScopedClipRegion clip(GetCanvas(), GetViewInfo()->Bounds);
  if (DrawItemsFirst()) {
    DrawItems();
    Inherited::DrawBackgroundAndText();
  } else {
    Inherited::DrawBackgroundAndText();
    DrawItems();
  }
}

// TcxGridHeaderPainter

TROVANA_DEFINE_CLASS(TcxGridHeaderPainter)

bool TcxGridHeaderPainter::DrawItemsFirst() {
  return GetViewInfo()->LookAndFeelPainter().PaintsHeaderCellsFirst();
}

// TcxGridGroupByBoxPainter

TROVANA_DEFINE_CLASS(TcxGridGroupByBoxPainter)

TcxGridGroupByBoxViewInfo* TcxGridGroupByBoxPainter::GetViewInfo() const {
  return static_cast<TcxGridGroupByBoxViewInfo*>(Inherited::GetViewInfo());
}

bool TcxGridGroupByBoxPainter::DrawItemsFirst() {
  return GetViewInfo()->LookAndFeelPainter().PaintsGroupByBoxItemsFirst();
}

void TcxGridGroupByBoxPainter::DrawBackgroundIn(const TRect& rect) {
  TcxGridGroupByBoxViewInfo* viewInfo = GetViewInfo();
  viewInfo->LookAndFeelPainter().DrawGroupByBox(GetCanvas(), rect, viewInfo->Params.Color,
                                                viewInfo->GetBackgroundBitmap());
}

void TcxGridGroupByBoxPainter::DrawBackgroundAndText() {
  Inherited::DrawBackgroundAndText();
  DrawConnectors();
}

void TcxGridGroupByBoxPainter::DrawConnectors() {
  TcxGridGroupByBoxViewInfo* viewInfo = GetViewInfo();
  TcxCanvas& canvas = GetCanvas();
  for (int index = 0; index + 1 < viewInfo->GetCount(); ++index) {
    const TRect& cell = viewInfo->GetItem(index)->Bounds;
    canvas.FillRectByColor(TRect(cell.Right - 8, cell.Bottom, cell.Right - 7, cell.Bottom + 4),
                           clBtnText);
    canvas.FillRectByColor(TRect(cell.Right - 8, cell.Bottom + 3, cell.Right + 4, cell.Bottom + 4),
                           clBtnText);
  }
}

// TcxGridFooterPainter

TROVANA_DEFINE_CLASS(TcxGridFooterPainter)

TcxGridFooterViewInfo* TcxGridFooterPainter::GetViewInfo() const {
  return static_cast<TcxGridFooterViewInfo*>(Inherited::GetViewInfo());
}

bool TcxGridFooterPainter::DrawItemsFirst() {
  return GetViewInfo()->LookAndFeelPainter().PaintsFooterCellsFirst();
}

void TcxGridFooterPainter::DrawBackgroundIn(const TRect& rect) {
  TcxGridFooterViewInfo* viewInfo = GetViewInfo();
  viewInfo->LookAndFeelPainter().DrawFooterContent(GetCanvas(), rect, viewInfo->Params);
}

void TcxGridFooterPainter::DrawBorders() {
  TcxGridFooterViewInfo* viewInfo = GetViewInfo();
  if (viewInfo->HasSeparator()) DrawSeparator();
  viewInfo->LookAndFeelPainter().DrawFooterBorder(GetCanvas(), viewInfo->GetBordersBounds());
}

void TcxGridFooterPainter::DrawSeparator() {
  TcxGridFooterViewInfo* viewInfo = GetViewInfo();
  viewInfo->LookAndFeelPainter().DrawFooterSeparator(GetCanvas(), viewInfo->GetSeparatorBounds());
}

// The areas of a header cell

TROVANA_DEFINE_CLASS(TcxGridColumnHeaderAreaPainter)

TcxGridColumnHeaderAreaViewInfo* TcxGridColumnHeaderAreaPainter::GetViewInfo() const {
  return static_cast<TcxGridColumnHeaderAreaViewInfo*>(Inherited::GetViewInfo());
}

TROVANA_DEFINE_CLASS(TcxGridColumnHeaderSortingMarkPainter)

void TcxGridColumnHeaderSortingMarkPainter::Draw() {
  auto* viewInfo = static_cast<TcxGridColumnHeaderSortingMarkViewInfo*>(GetViewInfo());
  viewInfo->LookAndFeelPainter().DrawSortingMark(GetCanvas(), viewInfo->Bounds,
                                                 viewInfo->IsAscending());
}

TROVANA_DEFINE_CLASS(TcxGridColumnHeaderFilterButtonPainter)

void TcxGridColumnHeaderFilterButtonPainter::Draw() {
  TcxGridColumnHeaderAreaViewInfo* viewInfo = GetViewInfo();
  viewInfo->LookAndFeelPainter().DrawColumnFilterButton(GetCanvas(), viewInfo->Bounds,
                                                        viewInfo->GetButtonState(),
                                                        viewInfo->GetColumn()->IsFiltered());
}

TROVANA_DEFINE_CLASS(TcxGridColumnHeaderGlyphPainter)

void TcxGridColumnHeaderGlyphPainter::Draw() {
  auto* viewInfo = static_cast<TcxGridColumnHeaderGlyphViewInfo*>(GetViewInfo());
  GetCanvas().DrawGlyph(viewInfo->Bounds.Left, viewInfo->Bounds.Top, *viewInfo->GetGlyph(), true,
                        clNone);
}

// TcxGridColumnHeaderPainter

TROVANA_DEFINE_CLASS(TcxGridColumnHeaderPainter)

TcxGridColumnHeaderViewInfo* TcxGridColumnHeaderPainter::GetViewInfo() const {
  return static_cast<TcxGridColumnHeaderViewInfo*>(Inherited::GetViewInfo());
}

bool TcxGridColumnHeaderPainter::IsOwnCanvas() const { return IsMainCanvas(); }

void TcxGridColumnHeaderPainter::DrawBackgroundAndText() {
  TcxGridColumnHeaderViewInfo* viewInfo = GetViewInfo();
  TcxButtonState state = cxbsNormal;
  if (IsOwnCanvas()) {
    state = viewInfo->GetButtonState();
    if (viewInfo->IsPressed()) state = cxbsPressed;
  }
  TcxHeaderCell cell;
  cell.Bounds = viewInfo->Bounds;
  cell.TextBounds = viewInfo->GetTextAreaBounds();
  cell.Neighbors = viewInfo->GetNeighbors();
  cell.Borders = viewInfo->Borders;
  cell.State = state;
  cell.IsLast = viewInfo->GetColumn()->IsLastVisible();
  cell.InGroupByBox = viewInfo->GetContainer()->GetKind() == ickGroupByBox;
  const std::wstring text = viewInfo->GetTextForPainting();
  TcxCellContent content;
  content.Text = text;
  content.Font = viewInfo->Params.Font;
  content.TextColor = viewInfo->Params.TextColor;
  content.Color = viewInfo->Params.Color;
  content.AlignmentHorz = viewInfo->AlignmentHorz;
  content.AlignmentVert = viewInfo->AlignmentVert;
  content.MultiLine = viewInfo->MultiLinePainting;
  content.EndEllipsis = viewInfo->GetShowEndEllipsis();
  TcxGridHeaderViewInfo* header = viewInfo->GetGridViewInfo()->GetHeaderViewInfo();
  content.OnDrawBackground = [header](TcxCanvas& canvas, const TRect& rect) {
    return header && header->DrawBackground(canvas, rect);
  };
  viewInfo->LookAndFeelPainter().DrawHeader(GetCanvas(), cell, content);
  DrawAreas();
}

void TcxGridColumnHeaderPainter::DrawAreas() {
  TcxGridColumnHeaderViewInfo* viewInfo = GetViewInfo();
  const ScopedClipRegion clip(GetCanvas());
  for (int index = 0; index < viewInfo->GetAreaViewInfoCount(); ++index) {
    TcxGridColumnHeaderAreaViewInfo* area = viewInfo->GetAreaViewInfo(index);
    if (area->GetPainterClass() && area->GetVisible()) area->Paint(&GetCanvas());
  }
}

void TcxGridColumnHeaderPainter::Draw() {
  Inherited::Draw();
  if (GetViewInfo()->IsPressed() && IsOwnCanvas()) DrawPressed();
}

void TcxGridColumnHeaderPainter::DrawPressed() {
  GetViewInfo()->LookAndFeelPainter().DrawHeaderPressed(GetCanvas(), GetViewInfo()->Bounds);
}

// TcxGridFooterCellPainter

TROVANA_DEFINE_CLASS(TcxGridFooterCellPainter)

TcxGridFooterCellViewInfo* TcxGridFooterCellPainter::GetViewInfo() const {
  return static_cast<TcxGridFooterCellViewInfo*>(Inherited::GetViewInfo());
}

void TcxGridFooterCellPainter::DrawBackgroundAndText() {
  TcxGridFooterCellViewInfo* viewInfo = GetViewInfo();
  const std::wstring text = viewInfo->GetTextForPainting();
  TcxCellContent content;
  content.Text = text;
  content.Font = viewInfo->Params.Font;
  content.TextColor = viewInfo->Params.TextColor;
  content.Color = viewInfo->Params.Color;
  content.AlignmentHorz = viewInfo->AlignmentHorz;
  content.AlignmentVert = viewInfo->AlignmentVert;
  content.MultiLine = viewInfo->MultiLinePainting;
  content.OnDrawBackground = [this](TcxCanvas& canvas, const TRect& rect) {
    return DrawBackgroundBitmap(canvas, rect);
  };
  viewInfo->LookAndFeelPainter().DrawFooterCell(GetCanvas(), viewInfo->Bounds, content);
}

// The indicator

TROVANA_DEFINE_CLASS(TcxCustomGridIndicatorItemPainter)
TROVANA_DEFINE_CLASS(TcxGridIndicatorHeaderItemPainter)

bool TcxGridIndicatorHeaderItemPainter::DrawBackgroundBitmap(TcxCanvas& canvas, const TRect& rect) {
  auto* item = static_cast<TcxCustomGridIndicatorItemViewInfo*>(GetViewInfo());
  TcxGridHeaderViewInfo* header = item->GetContainer()->GetGridViewInfo()->GetHeaderViewInfo();
  return header && header->DrawBackground(canvas, rect);
}

void TcxGridIndicatorHeaderItemPainter::DrawBackgroundAndText() {
  auto* item = static_cast<TcxGridIndicatorHeaderItemViewInfo*>(GetViewInfo());
  TcxHeaderCell cell;
  cell.Bounds = item->Bounds;
  cell.TextBounds = item->Bounds;
  cell.State = item->GetButtonState();
  TcxCellContent content;
  content.Font = item->Params.Font;
  content.TextColor = item->Params.TextColor;
  content.Color = item->Params.Color;
  content.OnDrawBackground = [this](TcxCanvas& canvas, const TRect& rect) {
    return DrawBackgroundBitmap(canvas, rect);
  };
  item->LookAndFeelPainter().DrawHeader(GetCanvas(), cell, content);
  if (item->SupportsQuickCustomization()) DrawQuickCustomizationMark();
  if (item->GetState() == cdsPressed)
    item->LookAndFeelPainter().DrawHeaderPressed(GetCanvas(), item->Bounds);
}

void TcxGridIndicatorHeaderItemPainter::DrawQuickCustomizationMark() {
  auto* item = static_cast<TcxCustomGridIndicatorItemViewInfo*>(GetViewInfo());
  item->LookAndFeelPainter().DrawIndicatorCustomizationMark(GetCanvas(), item->Bounds,
                                                            item->Params.TextColor);
}

TROVANA_DEFINE_CLASS(TcxGridIndicatorRowItemPainter)

void TcxGridIndicatorRowItemPainter::DrawBackgroundAndText() {
  auto* item = static_cast<TcxGridIndicatorRowItemViewInfo*>(GetViewInfo());
  item->LookAndFeelPainter().DrawIndicatorItem(
      GetCanvas(), item->Bounds, item->GetIndicatorKind(), item->Params.Color,
      [this](TcxCanvas& canvas, const TRect& rect) { return DrawBackgroundBitmap(canvas, rect); });
}

TROVANA_DEFINE_CLASS(TcxGridIndicatorFooterItemPainter)

void TcxGridIndicatorFooterItemPainter::DrawBorders() {
  auto* item = static_cast<TcxGridIndicatorFooterItemViewInfo*>(GetViewInfo());
  const TcxCustomLookAndFeelPainter& painter = item->LookAndFeelPainter();
  if (item->HasSeparator()) painter.DrawFooterSeparator(GetCanvas(), item->GetSeparatorBounds());
  painter.DrawFooterBorder(GetCanvas(), item->GetBorderBounds(bTop));
}

TROVANA_DEFINE_CLASS(TcxGridIndicatorPainter)

TcxGridIndicatorViewInfo* TcxGridIndicatorPainter::GetViewInfo() const {
  return static_cast<TcxGridIndicatorViewInfo*>(Inherited::GetViewInfo());
}

void TcxGridIndicatorPainter::DrawItems() {
  TcxGridIndicatorViewInfo* indicator = GetViewInfo();
  for (int index = 0; index < indicator->GetItemCount(); ++index) {
    indicator->GetItem(index)->Paint(&GetCanvas());
  }
}

void TcxGridIndicatorPainter::DrawBackgroundAndText() {
  if (GetViewInfo()->LookAndFeelPainter().PaintsIndicatorItemsFirst()) {
    DrawItems();
    Inherited::DrawBackgroundAndText();
  } else {
    Inherited::DrawBackgroundAndText();
    DrawItems();
  }
}

// TcxCustomGridRowPainter

TROVANA_DEFINE_CLASS(TcxCustomGridRowPainter)

TcxCustomGridRowViewInfo* TcxCustomGridRowPainter::GetViewInfo() const {
  return static_cast<TcxCustomGridRowViewInfo*>(Inherited::GetViewInfo());
}

void TcxCustomGridRowPainter::Draw() {
  TcxCustomGridRowViewInfo* row = GetViewInfo();
  if (row->GetFootersViewInfo()) DrawFooters();
  DrawIndent();
  if (row->HasLastHorzGridLine()) DrawLastHorzGridLine();
  if (row->GetSeparatorWidth() != 0) DrawSeparator();
  Inherited::Draw();
}

void TcxCustomGridRowPainter::DrawFooters() {
  GetViewInfo()->GetFootersViewInfo()->Paint(GetCanvas());
}

void TcxCustomGridRowPainter::DrawIndent() {
  TcxCustomGridRowViewInfo* row = GetViewInfo();
  TcxGridTableViewInfo* viewInfo = row->GetGridViewInfo();
  const int indent = viewInfo->GetLevelIndent();
  for (int level = 0; level < row->GetVisualLevel(); ++level) {
    TRect bounds(row->Bounds.Left + level * indent, row->Bounds.Top,
                 row->Bounds.Left + (level + 1) * indent, row->Bounds.Bottom);
    if (TcxGridRowFootersViewInfo* footers = row->GetFootersViewInfo()) {
      int top = 0;
      if (footers->GetTopBound(level, top)) bounds.Bottom = top;
    }
    DrawIndentPart(level, bounds);
  }
}

void TcxCustomGridRowPainter::DrawIndentPart(int level, const TRect& bounds) {
  TcxCustomGridRowViewInfo* row = GetViewInfo();
  TcxGridTableViewInfo* viewInfo = row->GetGridViewInfo();
  const TcxGridLines lines = viewInfo->GetGridLines();
  const int lineWidth = viewInfo->GetGridLineWidth();
  const TcxCustomGridRow* record = row->GetGridRecord();
  const int levelOffset = row->GetLevel() - level - 1;
  const bool lastOfGroup = record && levelOffset >= 0 && record->IsParentRecordLast(levelOffset);
  TRect indent = bounds;
  // With horizontal grid lines the indent gives up a line at its right edge, and under the last
  // row of its group one at its bottom, so that the lines enclose the group's rows; with vertical
  // lines alone it keeps its whole width.
  if (HasHorizontalGridLines(lines)) indent.Right -= lineWidth;
  if (HasHorizontalGridLines(lines) && lastOfGroup) indent.Bottom -= lineWidth;
  if (lastOfGroup && !row->HasFooter(levelOffset)) indent.Bottom -= row->GetSeparatorWidth();
  TcxCanvas& canvas = GetCanvas();
  if (TBitmap* bitmap = viewInfo->GetRecordsBackgroundBitmap()) {
    canvas.FillRect(indent, bitmap);
  } else {
    canvas.FillRectByColor(indent, viewInfo->GetLevelBackgroundColor(level));
  }
  const TColor lineColor = viewInfo->GetGridLineColor();
  canvas.FillRectByColor(TRect(indent.Right, bounds.Top, bounds.Right, indent.Bottom), lineColor);
  canvas.FillRectByColor(TRect(indent.Left, indent.Bottom, bounds.Right,
                               std::min(indent.Bottom + lineWidth, bounds.Bottom)),
                         lineColor);
}

void TcxCustomGridRowPainter::DrawLastHorzGridLine() {
  TcxCustomGridRowViewInfo* row = GetViewInfo();
  GetCanvas().FillRectByColor(row->GetLastHorzGridLineBounds(),
                              row->GetGridViewInfo()->GetGridLineColor());
}

void TcxCustomGridRowPainter::DrawSeparator() {
  TcxCustomGridRowViewInfo* row = GetViewInfo();
  GetCanvas().FillRectByColor(row->GetSeparatorBounds(), row->GetSeparatorColor());
}

// TcxGridRowsPainter

TROVANA_DEFINE_CLASS(TcxGridRowsPainter)

TcxGridRowsViewInfo* TcxGridRowsPainter::GetViewInfo() const {
  return static_cast<TcxGridRowsViewInfo*>(Inherited::GetViewInfo());
}

void TcxGridRowsPainter::Paint() {
  TcxGridRowsViewInfo* rows = GetViewInfo();
  if (TcxGridFilterRowViewInfo* filterRow = rows->GetFilterRowViewInfo()) {
    filterRow->Paint(&GetCanvas());
  }
  if (TcxGridNewItemRowViewInfo* newItemRow = rows->GetNewItemRowViewInfo()) {
    newItemRow->Paint(&GetCanvas());
  }
  Inherited::Paint();
}

void TcxGridRowsPainter::PaintRowCells(TcxCustomGridRowViewInfo* rowViewInfo, TcxCanvas& canvas) {
  auto* row = dynamic_cast<TcxGridDataRowViewInfo*>(rowViewInfo);
  if (!row) return;
  for (int index = 0; index < row->CellCount(); ++index) {
    if (TcxGridDataCellViewInfo* cell = row->ExistingCell(index)) cell->Paint(&canvas);
  }
  row->GetCellsArea()->Paint(&canvas);
}

// TcxGridTablePainter

TROVANA_DEFINE_CLASS(TcxGridTablePainter)

TcxGridTableViewInfo* TcxGridTablePainter::GetViewInfo() const {
  return static_cast<TcxGridTableViewInfo*>(Inherited::GetViewInfo());
}

void TcxGridTablePainter::AddGridLine(const TRect& rect) {
  if (FCollectingGridLines) FGridLines.push_back(rect);
}

void TcxGridTablePainter::PaintContent() {
  DrawGroupByBox();
  DrawFilterBar();
  DrawIndicator();
  DrawHeader();
  DrawFooter();
  Inherited::PaintContent();
}

void TcxGridTablePainter::DrawGroupByBox() {
  PaintShownPart(GetViewInfo()->GetGroupByBoxViewInfo(), GetCanvas());
}

void TcxGridTablePainter::DrawIndicator() {
  PaintShownPart(GetViewInfo()->GetIndicatorViewInfo(), GetCanvas());
}

void TcxGridTablePainter::DrawHeader() {
  PaintShownPart(GetViewInfo()->GetHeaderViewInfo(), GetCanvas());
}

void TcxGridTablePainter::DrawFooter() {
  PaintShownPart(GetViewInfo()->GetFooterViewInfo(), GetCanvas());
}

void TcxGridTablePainter::DrawRecords() {
  FGridLines.clear();
  FCollectingGridLines = true;
  const auto release = ScopeExit([this] {
    FCollectingGridLines = false;
    FGridLines.clear();
  });
  Inherited::DrawRecords();
  DrawGridLines();
}

void TcxGridTablePainter::DrawGridLines() {
  if (FGridLines.empty()) return;
  std::vector<POINT> points;
  points.reserve(FGridLines.size() * 2);
  for (const TRect& line : FGridLines) {
    points.push_back({line.Left, line.Top});
    if (line.Height() == 1) {
      points.push_back({line.Right, line.Top});
    } else {
      points.push_back({line.Left, line.Bottom});
    }
  }
  const std::vector<DWORD> counts(FGridLines.size(), 2);
  HDC dc = GetCanvas().GetHandle();
  HPEN pen = CreatePen(PS_SOLID, 1, ColorToRGB(GetViewInfo()->GetGridLineColor()));
  HGDIOBJ previous = SelectObject(dc, pen);
  PolyPolyline(dc, points.data(), counts.data(), static_cast<DWORD>(counts.size()));
  SelectObject(dc, previous);
  DeleteObject(pen);
}

bool TcxGridTablePainter::CanOffset(int recordCount, int dx, int dy) {
  if (!Inherited::CanOffset(recordCount, dx, dy)) return false;
  auto* view = static_cast<TcxGridTableView*>(GetGridView());
  TcxGridTableViewInfo* viewInfo = GetViewInfo();
  TcxGridTableBackgroundBitmaps* bitmaps = view->GetBackgroundBitmaps();
  if (bitmaps->GetBitmap(TcxGridTableBackgroundBitmaps::kFooter)) return false;
  if (recordCount == 0) {
    if (view->IsMaster() || bitmaps->GetBitmap(TcxGridTableBackgroundBitmaps::kHeader)) {
      return false;
    }
    TcxGridRowsViewInfo* rows = viewInfo->GetRowsViewInfo();
    if (TcxGridFilterRowViewInfo* row = rows->GetFilterRowViewInfo(); row && row->ShowInfoText()) {
      return false;
    }
    if (TcxGridNewItemRowViewInfo* row = rows->GetNewItemRowViewInfo();
        row && row->ShowInfoText()) {
      return false;
    }
    return true;
  }
  for (int index = 0; index < view->GetVisibleColumnCount(); ++index) {
    if (view->GetVisibleColumn(index)->CanCellMerging()) return false;
  }
  return true;
}

void TcxGridTablePainter::OffsetRecords(int recordCount) {
  TcxGridTableViewInfo* viewInfo = GetViewInfo();
  TcxGridSite* site = GetGridView()->GetSite();
  // The records have moved already: their first one's offset is the distance.
  const int dy = viewInfo->GetRowsViewInfo()->GetLastItemsOffset();
  TRect moved;
  TRect uncovered;
  viewInfo->GetVScrollRects(dy, moved, uncovered);
  site->ScrollWindow(0, dy, ScrollArea(moved, 0, dy));
  site->InvalidateRect(uncovered, false);
  TcxGridEditingController* editing = GetGridView()->GetController()->GetEditingController();
  editing->UpdateEditPosition();
  if (editing->IsEditing() && editing->GetEdit()) editing->GetEdit()->UpdateWithChildren();
}

void TcxGridTablePainter::OffsetHorizontally(int dx, int /*dy*/) {
  TcxGridTableViewInfo* viewInfo = GetViewInfo();
  TcxGridSite* site = GetGridView()->GetSite();
  TRect moved;
  TRect uncovered;
  viewInfo->GetHScrollRects(dx, moved, uncovered);
  if (!moved.IsEmpty()) site->ScrollWindow(dx, 0, ScrollArea(moved, dx, 0));
  if (!uncovered.IsEmpty()) site->InvalidateRect(uncovered, false);
  GetGridView()->GetController()->GetEditingController()->UpdateEditPosition();
  site->Update();
}

}  // namespace trovana::ui
