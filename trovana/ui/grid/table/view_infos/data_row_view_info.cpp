#include "trovana/ui/grid/table/view_infos/data_row_view_info.h"

#include <algorithm>

#include "trovana/ui/grid/records/rows/row.h"
#include "trovana/ui/grid/table/painters/row_painters.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

namespace trovana::ui {

// TcxGridCellViewInfo

TROVANA_DEFINE_CLASS(TcxGridCellViewInfo)

TcxGridTableView* TcxGridCellViewInfo::GetGridView() const {
  return static_cast<TcxGridTableView*>(Inherited::GetGridView());
}

TcxCustomGridRow* TcxGridCellViewInfo::GetGridRecord() const {
  return static_cast<TcxCustomGridRow*>(Inherited::GetGridRecord());
}

TcxCustomGridRowViewInfo* TcxGridCellViewInfo::GetRecordViewInfo() const {
  return static_cast<TcxCustomGridRowViewInfo*>(Inherited::GetRecordViewInfo());
}

TcxGridTableViewInfo* TcxGridCellViewInfo::GetGridViewInfo() const {
  return GetRecordViewInfo()->GetGridViewInfo();
}

TcxGridLines TcxGridCellViewInfo::GetGridLines() const { return GetGridViewInfo()->GetGridLines(); }

TColor TcxGridCellViewInfo::GetBorderColor(TcxBorder /*side*/) {
  return GetGridViewInfo()->GetGridLineColor();
}

int TcxGridCellViewInfo::GetBorderWidth(TcxBorder /*side*/) {
  return GetGridViewInfo()->GetGridLineWidth();
}

TcxPaintParams TcxGridCellViewInfo::GetViewParams() {
  return GetGridView()->GetStyles()->GetDataCellParams(GetGridRecord(), nullptr, false, this, true);
}

// TcxGridDataCellViewInfo

TROVANA_DEFINE_CLASS(TcxGridDataCellViewInfo)

void TcxGridDataCellViewInfo::Destroy() {
  UnlinkMerging();
  Inherited::Destroy();
}

TcxGridTableView* TcxGridDataCellViewInfo::GetGridView() const {
  return static_cast<TcxGridTableView*>(Inherited::GetGridView());
}

TcxGridColumn* TcxGridDataCellViewInfo::GetColumn() const {
  return static_cast<TcxGridColumn*>(GetItem());
}

TcxGridDataRowViewInfo* TcxGridDataCellViewInfo::GetRecordViewInfo() const {
  return static_cast<TcxGridDataRowViewInfo*>(Inherited::GetRecordViewInfo());
}

int TcxGridDataCellViewInfo::CalculateWidth() {
  TcxGridColumn* column = GetColumn();
  return column ? GetRecordViewInfo()->GetCellWidth(column->GetVisibleIndex()) : 0;
}

TColor TcxGridDataCellViewInfo::GetBorderColor(TcxBorder /*side*/) {
  return GetRecordViewInfo()->GetGridViewInfo()->GetGridLineColor();
}

int TcxGridDataCellViewInfo::GetBorderWidth(TcxBorder /*side*/) {
  return GetRecordViewInfo()->GetGridViewInfo()->GetGridLineWidth();
}

TcxBorders TcxGridDataCellViewInfo::GetBorders() {
  TcxGridColumn* column = GetColumn();
  const bool isRight = column && column->IsMostRight();
  return GetRecordViewInfo()->GetCellBorders(isRight, true);
}

bool TcxGridDataCellViewInfo::GetMultiLine() {
  return Inherited::GetMultiLine() || GetRecordViewInfo()->GetCellAutoHeight();
}

ClassRef<TcxCustomGridCellPainter> TcxGridDataCellViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridDataCellPainter>();
}

bool TcxGridDataCellViewInfo::GetVisible() { return !FMergedIntoAbove && Inherited::GetVisible(); }

bool TcxGridDataCellViewInfo::GetVisibleForHitTest() { return Inherited::GetVisible(); }

bool TcxGridDataCellViewInfo::HasHitTestPoint(TPoint point) {
  if (FSpansBelow) return FOwnBounds.Contains(point);
  return Inherited::HasHitTestPoint(point);
}

void TcxGridDataCellViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  FOwnBounds.Offset(dx, dy);
}

void TcxGridDataCellViewInfo::BeforeRecalculation() {
  Inherited::BeforeRecalculation();
  GetRecordViewInfo()->CellRecalculated(this);
}

void TcxGridDataCellViewInfo::Calculate(int left, int top, int width, int height) {
  const Link<TcxGridDataCellViewInfo> alive(this);
  Inherited::Calculate(left, top, width, height);
  if (!alive) return;
  if (!FSpansBelow) {
    FOwnBounds = Bounds;
    FOwnHeight = Bounds.Height();
  }
  if (FMergedIntoAbove) {
    // The spanning cell's text may come from a handler that frees the grid, and this cell with it.
    if (FSpanningCell) FSpanningCell->Recalculate();
    return;
  }
  // A row calculated again between layouts places its cells at their own height; a cell that
  // spans the rows below keeps reaching down to them.
  if (FSpansBelow && !FSpannedCells.empty() &&
      Bounds.Bottom != FSpannedCells.back()->FOwnBounds.Bottom) {
    AdjustMergedBounds();
  }
}

bool TcxGridDataCellViewInfo::MouseMove(TcxCustomGridHitTest* hitTest, TShiftState shift) {
  if (FMergedIntoAbove && FSpanningCell) return FSpanningCell->MouseMove(hitTest, shift);
  return Inherited::MouseMove(hitTest, shift);
}

void TcxGridDataCellViewInfo::Paint(TcxCanvas* canvas) {
  Inherited::Paint(canvas);
  // A row bitmap painted under this covered cell would hide the cell that spans it.
  if (FMergedIntoAbove && FSpanningCell &&
      GetRecordViewInfo()->GetCellsArea()->HasRowBackgroundBitmap()) {
    FSpanningCell->Paint(canvas);
  }
}

// Merging

bool TcxGridDataCellViewInfo::ContinuesMergeChain() {
  const TcxCustomGridRow* row = GetRecordViewInfo()->GetGridRecord();
  return !(row && row->GetExpanded());
}

bool TcxGridDataCellViewInfo::CanSpanCells() {
  TcxGridColumn* column = GetColumn();
  return ContinuesMergeChain() && column && column->CanCellMerging();
}

void TcxGridDataCellViewInfo::AddSpannedCell(TcxGridDataCellViewInfo* cell) {
  FSpansBelow = true;
  FSpannedCells.push_back(cell);
  cell->FMergedIntoAbove = true;
  cell->FSpanningCell = this;
}

void TcxGridDataCellViewInfo::CalculateMerging() {
  if (!FMergedIntoAbove && CanSpanCells() &&
      !GetRecordViewInfo()->GetGridViewInfo()->IsInternalUse()) {
    TcxGridDataRowViewInfo* row = GetRecordViewInfo();
    TcxCustomGridRecordsViewInfo* rows = row->GetRecordsViewInfo();
    TcxGridColumn* column = GetColumn();
    const int index = column->GetVisibleIndex();
    const Variant value = GetValue();
    TcxCustomEditProperties* properties = GetProperties();
    for (int position = row->GetIndex() + 1; position < rows->GetVisibleCount(); ++position) {
      auto* next = dynamic_cast<TcxGridDataRowViewInfo*>(rows->GetItem(position));
      if (!next || index >= next->CellCount()) break;
      TcxGridDataCellViewInfo* candidate = next->ExistingCell(index);
      if (!candidate) break;
      if (!column->AreCellMergingValuesEqual(row->GetGridRecord(), properties, value,
                                             next->GetGridRecord(), candidate->GetProperties(),
                                             candidate->GetValue())) {
        break;
      }
      AddSpannedCell(candidate);
      if (!candidate->ContinuesMergeChain()) break;
    }
  }
  AdjustMergedBounds();
}

void TcxGridDataCellViewInfo::AdjustMergedBounds() {
  if (FSpansBelow && !FSpannedCells.empty()) {
    TRect bounds = FOwnBounds;
    bounds.Bottom = FSpannedCells.back()->FOwnBounds.Bottom;
    CalculateInRect(bounds);
  } else if (!FMergedIntoAbove && Calculated && Bounds.Height() != FOwnHeight) {
    TRect bounds = Bounds;
    bounds.Bottom = bounds.Top + FOwnHeight;
    CalculateInRect(bounds);
  }
}

void TcxGridDataCellViewInfo::UnlinkMerging() {
  // Both sides forget the merge, so that no cell keeps a spanning cell that has gone.
  for (TcxGridDataCellViewInfo* cell : FSpannedCells) {
    cell->FSpanningCell = nullptr;
    cell->FMergedIntoAbove = false;
  }
  FSpannedCells.clear();
  if (FMergedIntoAbove && FSpanningCell) {
    std::erase(FSpanningCell->FSpannedCells, this);
    if (FSpanningCell->FSpannedCells.empty()) FSpanningCell->FSpansBelow = false;
  }
  FSpanningCell = nullptr;
  FMergedIntoAbove = false;
  FSpansBelow = false;
}

void TcxGridDataCellViewInfo::ResetMerging() { UnlinkMerging(); }

bool TcxGridDataCellViewInfo::CalculateSelected() {
  const bool own = Inherited::CalculateSelected();
  if (!FSpansBelow) return own;
  TcxGridTableView* view = GetGridView();
  const bool multiSelect = view->GetOptionsSelection()->GetMultiSelect();
  const bool anySpanned = std::ranges::any_of(
      FSpannedCells, [](TcxGridDataCellViewInfo* cell) { return cell->GetSelected(); });
  if (multiSelect && !view->GetOptionsSelection()->GetInvertSelect() && !GetColumn()->IsFocused()) {
    return own || anySpanned;
  }
  if (GetRecordViewInfo()->GetFocused()) return own;
  for (TcxGridDataCellViewInfo* cell : FSpannedCells) {
    if (cell->GetRecordViewInfo()->GetFocused()) return cell->GetSelected();
  }
  return own || (multiSelect && anySpanned);
}

bool TcxGridDataCellViewInfo::IsFocusedCell() {
  if (FSpansBelow && !GetRecordViewInfo()->GetFocused()) {
    for (TcxGridDataCellViewInfo* cell : FSpannedCells) {
      if (cell->GetRecordViewInfo()->GetFocused()) return cell->IsFocusedCell();
    }
  }
  return Inherited::IsFocusedCell();
}

// TcxGridDataRowCellsAreaViewInfo

TROVANA_DEFINE_CLASS(TcxGridDataRowCellsAreaViewInfo)

void TcxGridDataRowCellsAreaViewInfo::Create(TcxCustomGridRecordViewInfo* recordViewInfo) {
  Inherited::Create(recordViewInfo);
  Visible = GetGridView()->GetVisibleColumnCount() == 0;
}

bool TcxGridDataRowCellsAreaViewInfo::HasRowBackgroundBitmap() {
  return GetRecordViewInfo()->HasBackgroundBitmap();
}

TcxBorders TcxGridDataRowCellsAreaViewInfo::GetBorders() {
  auto* row = static_cast<TcxGridDataRowViewInfo*>(GetRecordViewInfo());
  TcxGridPreviewCellViewInfo* preview = row->GetPreview();
  const bool previewBelow =
      preview && GetGridView()->GetPreview()->GetPlace() != ppTop && preview->GetHeight() != 0;
  return row->GetCellBorders(true, !previewBelow);
}

// TcxGridPreviewCellViewInfo

TROVANA_DEFINE_CLASS(TcxGridPreviewCellViewInfo)

int TcxGridPreviewCellViewInfo::GetHeight() {
  auto* cacheItem =
      dynamic_cast<TcxGridTableViewInfoCacheItem*>(GetRecordViewInfo()->GetCacheItem());
  if (!cacheItem) return CalculateHeight();
  if (!cacheItem->IsPreviewHeightAssigned()) cacheItem->SetPreviewHeight(CalculateHeight());
  return cacheItem->GetPreviewHeight();
}

int TcxGridPreviewCellViewInfo::CalculateHeight() {
  const TcxGridPreview* preview = GetGridView()->GetPreview();
  int height = 0;
  if (preview->GetAutoHeight()) {
    height = Inherited::CalculateHeight();
  } else if (preview->GetMaxLineCount() != 0) {
    ResolveParams();
    const int lineHeight = Params.Font ? GetCanvas().FontHeight(*Params.Font) : 0;
    height = preview->GetMaxLineCount() * lineHeight + 4;
  }
  if (height != 0 &&
      HasHorizontalGridLines(GetRecordViewInfo()->GetGridViewInfo()->GetGridLines())) {
    height += GetRecordViewInfo()->GetGridViewInfo()->GetGridLineWidth();
  }
  return height;
}

// As wide as the cells, which in a master row stand right of the expand button's strip.
int TcxGridPreviewCellViewInfo::CalculateWidth() {
  return GetRecordViewInfo()->GetContentAreaWidth();
}

bool TcxGridPreviewCellViewInfo::GetAutoHeight() {
  return GetGridView()->GetPreview()->GetAutoHeight();
}

int TcxGridPreviewCellViewInfo::GetMaxLineCount() {
  return GetGridView()->GetPreview()->GetMaxLineCount();
}

TBitmap* TcxGridPreviewCellViewInfo::GetBackgroundBitmap() {
  return GetGridView()->GetBackgroundBitmaps()->GetBitmap(TcxGridTableBackgroundBitmaps::kPreview);
}

TcxBorders TcxGridPreviewCellViewInfo::GetBorders() {
  TcxGridDataRowViewInfo* row = GetRecordViewInfo();
  const bool onTop = GetGridView()->GetPreview()->GetPlace() == ppTop;
  return row->GetCellBorders(true, !(onTop && row->CellCount() > 0));
}

TRect TcxGridPreviewCellViewInfo::GetEditViewDataContentOffsets() {
  TRect offsets = Inherited::GetEditViewDataContentOffsets();
  const TcxGridPreview* preview = GetGridView()->GetPreview();
  offsets.Left = preview->GetLeftIndent() - 1;
  offsets.Right = preview->GetRightIndent() - 1;
  return offsets;
}

ClassRef<TcxCustomGridHitTest> TcxGridPreviewCellViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridPreviewHitTest>();
}

TRect TcxGridPreviewCellViewInfo::GetTextAreaBounds() {
  TRect bounds = Inherited::GetTextAreaBounds();
  const TcxGridPreview* preview = GetGridView()->GetPreview();
  bounds.Left += -2 + preview->GetLeftIndent();
  bounds.Right -= -2 + preview->GetRightIndent();
  return bounds;
}

// TcxGridDataRowViewInfo

TROVANA_DEFINE_CLASS(TcxGridDataRowViewInfo)

void TcxGridDataRowViewInfo::Create(TcxCustomGridRecordsViewInfo* recordsViewInfo,
                                    TcxCustomGridRecord* record) {
  Inherited::Create(recordsViewInfo, record);
  TcxGridHeaderViewInfo* header = GetGridViewInfo()->GetHeaderViewInfo();
  FCells.resize(header ? header->GetCount() : 0);
  FCellsArea = GetCellsAreaClass().New(this);
  if (HasPreview())
    FPreview = GetPreviewClass().New(this, GetGridView()->GetPreview()->GetColumn());
}

void TcxGridDataRowViewInfo::Destroy() {
  FPreview.reset();
  FCellsArea.reset();
  FCells.clear();
  Inherited::Destroy();
}

TcxGridDataRow* TcxGridDataRowViewInfo::GetGridRecord() const {
  return static_cast<TcxGridDataRow*>(Inherited::GetGridRecord());
}

ClassRef<TcxGridDataRowCellsAreaViewInfo> TcxGridDataRowViewInfo::GetCellsAreaClass() const {
  return GetRowsViewInfo()->GetCellsAreaViewInfoClass();
}

ClassRef<TcxGridDataCellViewInfo> TcxGridDataRowViewInfo::GetCellClass() const {
  return ClassOf<TcxGridDataCellViewInfo>();
}

ClassRef<TcxGridPreviewCellViewInfo> TcxGridDataRowViewInfo::GetPreviewClass() const {
  return ClassOf<TcxGridPreviewCellViewInfo>();
}

bool TcxGridDataRowViewInfo::HasPreview() { return GetGridView()->IsPreviewVisible(); }

TcxGridDataCellViewInfo* TcxGridDataRowViewInfo::CellByIndex(int index) {
  if (!FCells[index]) {
    TcxGridColumn* column = GetGridViewInfo()->GetHeaderViewInfo()->GetItem(index)->GetColumn();
    FCells[index] = GetCellClass().New(this, column);
  }
  return FCells[index].get();
}

bool TcxGridDataRowViewInfo::IsCellVisible(int index) {
  return GetGridViewInfo()->GetHeaderViewInfo()->GetItem(index)->Visible;
}

TcxBorders TcxGridDataRowViewInfo::GetCellBorders(bool isRight, bool isBottom) {
  return GetGridViewInfo()->GetCellBorders(isRight, isBottom);
}

// Heights

bool TcxGridDataRowViewInfo::GetCellAutoHeight() {
  TcxGridTableView* view = GetGridView();
  return (view->GetOptionsView()->GetCellAutoHeight() || view->HasGetCellHeight()) &&
         (view->GetOptionsView()->GetDataRowHeight() == 0 || view->HasGetCellHeight());
}

int TcxGridDataRowViewInfo::CalculateHeight() {
  TcxGridRowsViewInfo* rows = GetRowsViewInfo();
  int height = 0;
  if (GetCellAutoHeight()) {
    for (int index = 0; index < CellCount(); ++index) {
      height = std::max(height, CellByIndex(index)->CalculateHeight());
    }
    if (HasHorizontalGridLines(GetGridViewInfo()->GetGridLines())) {
      height += GetGridViewInfo()->GetGridLineWidth();
    }
    if (!GetGridView()->HasGetCellHeight()) height = std::max(height, rows->GetRowHeight());
  } else {
    height = rows->GetRowHeight();
  }
  if (FPreview) height += FPreview->GetHeight();
  return height + Inherited::CalculateHeight();
}

int TcxGridDataRowViewInfo::CalculateRowCellHeight() {
  if (!GetCellAutoHeight()) return GetRowsViewInfo()->GetDataRowHeight();
  return GetContentHeight();
}

int TcxGridDataRowViewInfo::GetContentHeight() {
  int height = Inherited::GetContentHeight();
  if (FPreview) height -= FPreview->GetHeight();
  return height;
}

int TcxGridDataRowViewInfo::GetCellHeight(int index) {
  TcxGridDataCellViewInfo* cell = ExistingCell(index);
  if (cell && cell->SpansBelow()) return cell->GetOwnBounds().Height();
  return FRowCellHeight;
}

int TcxGridDataRowViewInfo::GetCellLeft(int index) {
  TcxGridColumnHeaderViewInfo* header = GetGridViewInfo()->GetHeaderViewInfo()->GetItem(index);
  return header->Bounds.Right - header->GetRealWidth();
}

int TcxGridDataRowViewInfo::GetCellTop(int index) {
  return GetGridViewInfo()->GetColumnTopOffset(index) + FCellsRect.Top;
}

int TcxGridDataRowViewInfo::GetCellWidth(int index) {
  return GetGridViewInfo()->GetHeaderViewInfo()->GetItem(index)->GetRealWidth();
}

// Layout

// The cells begin where the focus rectangle does: right of the level indent, and in a master row
// right of its expand button strip too, which the cells rectangle must leave to that strip.
TRect TcxGridDataRowViewInfo::CalculateCellsRect() {
  TRect rect;
  rect.Left = GetFocusRectLeft();
  rect.Right = rect.Left + GetContentAreaWidth();
  rect.Top = Bounds.Top;
  rect.Bottom = rect.Top + GetMainPartHeight();
  if (FPreview) {
    const int previewHeight = FPreview->GetHeight();
    if (GetGridView()->GetPreview()->GetPlace() == ppTop) {
      rect.Top += previewHeight;
    } else {
      rect.Bottom -= previewHeight;
    }
  }
  return rect;
}

void TcxGridDataRowViewInfo::CalculateCell(int index) {
  CellByIndex(index)->Calculate(GetCellLeft(index), GetCellTop(index), kGridAutoSize,
                                GetCellHeight(index));
}

void TcxGridDataRowViewInfo::Calculate(int left, int top, int width, int height) {
  Inherited::Calculate(left, top, width, height);
  FCellsRect = CalculateCellsRect();
  if (FPreview) {
    const bool onTop = GetGridView()->GetPreview()->GetPlace() == ppTop;
    FPreview->Calculate(FCellsRect.Left, onTop ? Bounds.Top : FCellsRect.Bottom);
  }
  FRowCellHeight = CalculateRowCellHeight();
  // A cell's text may come from a handler that frees the grid.
  const Link<TcxGridDataRowViewInfo> alive(this);
  for (int index = 0; index < CellCount(); ++index) {
    if (IsCellVisible(index)) CalculateCell(index);
    if (!alive) return;
  }
  if (FCellsArea->Visible) FCellsArea->CalculateInRect(FCellsRect);
}

void TcxGridDataRowViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  FCellsRect.Offset(dx, dy);
  for (int index = 0; index < CellCount(); ++index) {
    TcxGridDataCellViewInfo* cell = ExistingCell(index);
    if (IsCellVisible(index)) {
      if (cell && cell->Calculated) {
        cell->DoOffset(dx, dy);
      } else {
        CalculateCell(index);
      }
    } else if (dx != 0 && cell) {
      // A horizontal scroll drops the cells whose columns have left the view.
      FCells[index].reset();
    }
  }
  FCellsArea->DoOffset(dx, dy);
  if (FPreview) FPreview->DoOffset(dx, dy);
}

void TcxGridDataRowViewInfo::BeforeRecalculation() {
  Inherited::BeforeRecalculation();
  FCellsArea->BeforeRecalculation();
  for (const auto& cell : FCells) {
    if (cell) cell->BeforeRecalculation();
  }
  if (FPreview) FPreview->BeforeRecalculation();
}

ClassRef<TcxCustomGridCellPainter> TcxGridDataRowViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridDataRowPainter>();
}

TRect TcxGridDataRowViewInfo::GetBoundsForPainting() {
  TRect bounds = Inherited::GetBoundsForPainting();
  for (const auto& cell : FCells) {
    if (cell && cell->SpansBelow()) bounds.Bottom = std::max(bounds.Bottom, cell->Bounds.Bottom);
  }
  return bounds;
}

TRect TcxGridDataRowViewInfo::GetBackgroundBitmapBounds() {
  TRect bounds = Inherited::GetBackgroundBitmapBounds();
  if (FPreview && FPreview->HasBackgroundBitmap()) {
    bounds.Top = FCellsRect.Top;
    bounds.Bottom = FCellsRect.Bottom;
  }
  return bounds;
}

TRect TcxGridDataRowViewInfo::GetBoundsForItem(TcxCustomGridTableItem* item) {
  TRect bounds = Inherited::GetBoundsForItem(item);
  // A covered cell's look is its spanning cell's, which begins in a row above: the whole of
  // that cell shows the change.
  for (const auto& cell : FCells) {
    if (!cell) continue;
    if (!item && cell->SpansBelow()) {
      bounds.Bottom = std::max(bounds.Bottom, cell->Bounds.Bottom);
    } else if ((!item || cell->GetItem() == item) && cell->IsMergedIntoAbove() &&
               cell->GetSpanningCell()) {
      bounds.Top = std::min(bounds.Top, cell->GetSpanningCell()->Bounds.Top);
      bounds.Bottom = std::max(bounds.Bottom, cell->GetSpanningCell()->Bounds.Bottom);
    }
  }
  return bounds;
}

TRect TcxGridDataRowViewInfo::GetCellBounds(TcxCustomGridTableItem* item) {
  const int index = item ? item->GetVisibleIndex() : -1;
  if (index >= 0 && index < CellCount() && ExistingCell(index)) return ExistingCell(index)->Bounds;
  return Inherited::GetCellBounds(item);
}

TcxGridTableDataCellViewInfo* TcxGridDataRowViewInfo::GetCellViewInfoByItem(
    TcxCustomGridTableItem* item) {
  const auto* column = dynamic_cast<const TcxGridColumn*>(item);
  if (column && column->IsPreview()) return FPreview.get();
  const int index = item ? item->GetVisibleIndex() : -1;
  if (index < 0 || index >= CellCount() || GetGridView()->InDestroyingState()) return nullptr;
  return ExistingCell(index);
}

TcxCustomGridHitTest* TcxGridDataRowViewInfo::GetHitTest(TPoint point) {
  TcxCustomGridHitTest* hitTest = Inherited::GetHitTest(point);
  if (!hitTest || !IsRecordHitTest(hitTest)) return hitTest;
  for (const auto& cell : FCells) {
    if (!cell) continue;
    if (TcxCustomGridHitTest* cellHitTest = cell->GetHitTest(point)) return cellHitTest;
  }
  if (FPreview) {
    if (TcxCustomGridHitTest* previewHitTest = FPreview->GetHitTest(point)) return previewHitTest;
  }
  return hitTest;
}

// Merging

void TcxGridDataRowViewInfo::CalculateCellsMerging() {
  for (const auto& cell : FCells) {
    if (cell && cell->Calculated) cell->CalculateMerging();
  }
}

void TcxGridDataRowViewInfo::ResetCellsMerging() {
  for (const auto& cell : FCells) {
    if (cell) cell->ResetMerging();
  }
}

// Sizing

bool TcxGridDataRowViewInfo::CanSize() { return GetRowsViewInfo()->CanDataRowSizing(); }

void TcxGridDataRowViewInfo::CheckHeight(int& height) {
  const int nonCell = GetHeight() - GetContentHeight();
  height -= nonCell;
  Inherited::CheckHeight(height);
  GetGridView()->GetOptionsView()->CheckDataRowHeight(height);
  height += nonCell;
}

void TcxGridDataRowViewInfo::ApplyHeight(int height) {
  if (height == GetHeight()) return;
  GetGridView()->GetOptionsView()->SetDataRowHeight(height - (GetHeight() - GetContentHeight()));
}

}  // namespace trovana::ui
