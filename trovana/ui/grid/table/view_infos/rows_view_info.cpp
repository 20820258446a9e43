#include "trovana/ui/grid/table/view_infos/rows_view_info.h"

#include <algorithm>

#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/records/rows/row.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/painters/table_painters.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/data_row_view_info.h"
#include "trovana/ui/grid/table/view_infos/footer_view_infos.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/table/view_infos/indicator_view_info.h"
#include "trovana/ui/grid/table/view_infos/special_row_view_infos.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

namespace trovana::ui {

// TcxCustomGridRowViewInfo

TROVANA_DEFINE_CLASS(TcxCustomGridRowViewInfo)

void TcxCustomGridRowViewInfo::Create(TcxCustomGridRecordsViewInfo* recordsViewInfo,
                                      TcxCustomGridRecord* record) {
  Inherited::Create(recordsViewInfo, record);
  if (TcxGridIndicatorViewInfo* indicator = GetGridViewInfo()->GetIndicatorViewInfo()) {
    FIndicatorItem = indicator->CreateRowItem(this);
  }
  RecreateFooters();
}

void TcxCustomGridRowViewInfo::Destroy() {
  FFootersViewInfo.reset();
  FIndicatorItem.reset();
  Inherited::Destroy();
}

void TcxCustomGridRowViewInfo::RecreateFooters() {
  FFootersViewInfo.reset();
  if (HasFooters()) FFootersViewInfo = GetFootersViewInfoClass().New(this);
}

TcxGridRowsViewInfo* TcxCustomGridRowViewInfo::GetRowsViewInfo() const {
  return static_cast<TcxGridRowsViewInfo*>(GetRecordsViewInfo());
}

TcxGridTableViewInfo* TcxCustomGridRowViewInfo::GetGridViewInfo() const {
  return GetRowsViewInfo()->GetGridViewInfo();
}

TcxGridTableView* TcxCustomGridRowViewInfo::GetGridView() const {
  return GetRowsViewInfo()->GetGridView();
}

TcxCustomGridRow* TcxCustomGridRowViewInfo::GetGridRecord() const {
  return static_cast<TcxCustomGridRow*>(Inherited::GetGridRecord());
}

int TcxCustomGridRowViewInfo::GetLevel() const {
  const TcxCustomGridRow* row = GetGridRecord();
  return row ? row->GetLevel() : 0;
}

int TcxCustomGridRowViewInfo::GetVisualLevel() const {
  return GetGridViewInfo()->GetVisualLevel(GetLevel());
}

int TcxCustomGridRowViewInfo::GetLevelIndent() const {
  return GetVisualLevel() * GetGridViewInfo()->GetLevelIndent();
}

ClassRef<TcxGridRowFootersViewInfo> TcxCustomGridRowViewInfo::GetFootersViewInfoClass() const {
  return ClassOf<TcxGridRowFootersViewInfo>();
}

// The vertical structure

int TcxCustomGridRowViewInfo::GetBottomPartsHeight() {
  int height = GetSeparatorWidth();
  if (FFootersViewInfo) height += FFootersViewInfo->Height();
  if (HasLastHorzGridLine()) height += GetGridViewInfo()->GetGridLineWidth();
  return height;
}

int TcxCustomGridRowViewInfo::CalculateHeight() { return GetBottomPartsHeight(); }

int TcxCustomGridRowViewInfo::GetMainPartHeight() { return GetHeight() - GetBottomPartsHeight(); }

int TcxCustomGridRowViewInfo::GetContentHeight() { return GetMainPartHeight(); }

int TcxCustomGridRowViewInfo::GetContentLeft() { return Bounds.Left + GetLevelIndent(); }

int TcxCustomGridRowViewInfo::GetContentWidth() { return GetWidth() - GetLevelIndent(); }

int TcxCustomGridRowViewInfo::GetWidth() { return GetRowsViewInfo()->GetDataWidth(); }

bool TcxCustomGridRowViewInfo::GetVisible() {
  return GetIndex() < GetRowsViewInfo()->GetPartVisibleCount();
}

TRect TcxCustomGridRowViewInfo::GetLastHorzGridLineBounds() {
  TRect bounds = Bounds;
  bounds.Bottom -= GetSeparatorWidth();
  bounds.Top = bounds.Bottom - GetGridViewInfo()->GetGridLineWidth();
  return bounds;
}

TRect TcxCustomGridRowViewInfo::GetSeparatorBounds() {
  TRect bounds;
  bounds.Left = GetContentLeft();
  bounds.Right = bounds.Left + GetContentWidth();
  // Below the last record of groups the separator also runs under their indents.
  int closedGroups = 0;
  const TcxCustomGridRow* row = GetGridRecord();
  while (row && closedGroups < GetLevel() && row->IsParentRecordLast(closedGroups)) {
    ++closedGroups;
  }
  TcxGridTableViewInfo* viewInfo = GetGridViewInfo();
  const int levels =
      GetVisualLevel() - viewInfo->GetVisualLevel(std::max(GetLevel() - closedGroups, 0));
  bounds.Left -= levels * viewInfo->GetLevelIndent();
  bounds.Bottom = Bounds.Bottom;
  bounds.Top = bounds.Bottom - GetSeparatorWidth();
  return bounds;
}

TColor TcxCustomGridRowViewInfo::GetSeparatorColor() {
  return GetGridView()->GetOptionsView()->GetEffectiveRowSeparatorColor();
}

int TcxCustomGridRowViewInfo::GetSeparatorWidth() {
  return HasSeparator() ? GetRowsViewInfo()->GetRowSeparatorWidth() : 0;
}

bool TcxCustomGridRowViewInfo::HasFooter(int level) {
  const TcxGridTableView* view = GetGridView();
  const TcxGridGroupFootersMode mode = view->GetOptionsView()->GetGroupFooters();
  if (mode == gfInvisible) return false;
  if (mode == gfAlwaysVisible) --level;
  const int rowLevel = GetLevel();
  if (level < 0 || level >= rowLevel) return false;
  const TcxCustomGridRow* row = GetGridRecord();
  if (!row || !row->IsParentRecordLast(level)) return false;
  const TcxGridColumn* column = view->GetGroupedColumn(rowLevel - level - 1);
  return column && column->GetOptions()->GetGroupFooters();
}

bool TcxCustomGridRowViewInfo::HasLastHorzGridLine() {
  const TcxCustomGridRow* row = GetGridRecord();
  return GetRowsViewInfo()->HasNoHorzSeparation(this) && row && row->IsLast();
}

void TcxCustomGridRowViewInfo::CheckHeight(int& height) { height = std::max(height, 1); }

// Record view info

bool TcxCustomGridRowViewInfo::GetCellAutoHeight() { return GetRowsViewInfo()->IsCellAutoHeight(); }

bool TcxCustomGridRowViewInfo::HasCellBackgroundBitmap() {
  return Inherited::HasCellBackgroundBitmap() && !GetSelected();
}

TRect TcxCustomGridRowViewInfo::GetBackgroundBounds() {
  TRect bounds = Inherited::GetBackgroundBounds();
  bounds.Left = GetContentLeft();
  bounds.Bottom = bounds.Top + GetMainPartHeight();
  return bounds;
}

TRect TcxCustomGridRowViewInfo::GetFocusRectBounds() {
  TRect bounds = Inherited::GetFocusRectBounds();
  const TcxGridLines lines = GetGridViewInfo()->GetGridLines();
  const int lineWidth = GetGridViewInfo()->GetGridLineWidth();
  bounds.Left = GetFocusRectLeft();
  if (lines != glNone) bounds.Right -= lineWidth;
  bounds.Bottom = bounds.Top + GetMainPartHeight();
  if (HasHorizontalGridLines(lines)) bounds.Bottom -= lineWidth;
  return bounds;
}

TRect TcxCustomGridRowViewInfo::GetBoundsForItem(TcxCustomGridTableItem* item) {
  TRect bounds = Inherited::GetBoundsForItem(item);
  if (!item && FIndicatorItem && FIndicatorItem->GetVisible()) {
    bounds.Left = std::min(bounds.Left, FIndicatorItem->Bounds.Left);
  }
  return bounds;
}

// The rows that have a button give the rectangle it is placed in.
void TcxCustomGridRowViewInfo::CalculateExpandButtonBounds(TRect& bounds) {
  const TRect area = bounds;
  if (area.IsEmpty()) {
    bounds = {};
    return;
  }
  const int size = GetGridViewInfo()->GetExpandButtonSize();
  bounds.Left = area.Left + GetGridViewInfo()->GetExpandButtonIndent();
  bounds.Right = bounds.Left + size;
  bounds.Top = (area.Top + area.Bottom - size) / 2;
  bounds.Bottom = bounds.Top + size;
}

bool TcxCustomGridRowViewInfo::FocusOnMouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                                TShiftState shift) {
  const Link<TcxCustomGridRow> row(GetGridRecord());
  if (!Inherited::FocusOnMouseDown(hitTest, button, shift)) return false;
  if (row && row->IsFocused() && shift.Contains(ssDouble) && row->CanExpandOnDblClick()) {
    row->ToggleExpanded();
    // Expanding rebuilds the rows, and with them this view info.
    return false;
  }
  return true;
}

// Cell view info

void TcxCustomGridRowViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  if (FIndicatorItem) FIndicatorItem->DoOffset(0, dy);
  if (FFootersViewInfo) FFootersViewInfo->Offset(dx, dy);
}

void TcxCustomGridRowViewInfo::BeforeRecalculation() {
  Inherited::BeforeRecalculation();
  if (FFootersViewInfo) FFootersViewInfo->BeforeRecalculation();
}

void TcxCustomGridRowViewInfo::Calculate(int left, int top, int width, int height) {
  RecreateFooters();
  Inherited::Calculate(left, top, width, height);
  if (FIndicatorItem) {
    TcxGridIndicatorViewInfo* indicator = GetGridViewInfo()->GetIndicatorViewInfo();
    FIndicatorItem->Calculate(indicator->Bounds.Left, Bounds.Top, indicator->GetWidth(),
                              Bounds.Height());
  }
  if (FFootersViewInfo) {
    FFootersViewInfo->Calculate(Bounds.Left, Bounds.Top + GetHeight() - GetBottomPartsHeight());
  }
}

TcxCustomGridHitTest* TcxCustomGridRowViewInfo::GetHitTest(TPoint point) {
  if (FFootersViewInfo) {
    if (TcxCustomGridHitTest* hitTest = FFootersViewInfo->GetHitTest(point)) return hitTest;
  }
  TcxCustomGridHitTest* hitTest = Inherited::GetHitTest(point);
  if (hitTest && point.X < GetContentLeft() && IsRecordHitTest(hitTest)) {
    hitTest = cxGridGetHitTest(ClassOf<TcxGridRowLevelIndentHitTest>(), point);
    InitHitTest(hitTest);
  }
  return hitTest;
}

// TcxGridRowsViewInfo

TROVANA_DEFINE_CLASS(TcxGridRowsViewInfo)

void TcxGridRowsViewInfo::Create(TcxCustomGridTableViewInfo* gridViewInfo) {
  Inherited::Create(gridViewInfo);
  TcxGridViewData* viewData = GetGridView()->GetViewData();
  if (IsFilterRowVisible() && viewData->GetFilterRow()) {
    FFilterRowViewInfo = GetFilterRowViewInfoClass().New(this, viewData->GetFilterRow());
  }
  if (IsNewItemRowVisible() && viewData->GetNewItemRow()) {
    FNewItemRowViewInfo = GetNewItemRowViewInfoClass().New(this, viewData->GetNewItemRow());
  }
}

void TcxGridRowsViewInfo::RemakeNewItemRowViewInfo() {
  FNewItemRowViewInfo.reset();
  if (TcxCustomGridRecord* record = GetGridView()->GetViewData()->GetNewItemRow()) {
    FNewItemRowViewInfo = GetNewItemRowViewInfoClass().New(this, record);
  }
}

void TcxGridRowsViewInfo::Destroy() {
  FNewItemRowViewInfo.reset();
  FFilterRowViewInfo.reset();
  Inherited::Destroy();
}

TcxGridTableViewInfo* TcxGridRowsViewInfo::GetGridViewInfo() const {
  return static_cast<TcxGridTableViewInfo*>(Inherited::GetGridViewInfo());
}

TcxGridTableView* TcxGridRowsViewInfo::GetGridView() const {
  return static_cast<TcxGridTableView*>(Inherited::GetGridView());
}

ClassRef<TcxGridFilterRowViewInfo> TcxGridRowsViewInfo::GetFilterRowViewInfoClass() const {
  return ClassOf<TcxGridFilterRowViewInfo>();
}

ClassRef<TcxGridNewItemRowViewInfo> TcxGridRowsViewInfo::GetNewItemRowViewInfoClass() const {
  return ClassOf<TcxGridNewItemRowViewInfo>();
}

ClassRef<TcxGridDataRowCellsAreaViewInfo> TcxGridRowsViewInfo::GetCellsAreaViewInfoClass() const {
  return ClassOf<TcxGridDataRowCellsAreaViewInfo>();
}

ClassRef<TcxCustomGridRecordsPainter> TcxGridRowsViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridRowsPainter>();
}

// Heights

void TcxGridRowsViewInfo::CalculateRowHeights() {
  FDataRowHeight = IsDataRowHeightAssigned() ? GetGridView()->GetOptionsView()->GetDataRowHeight()
                                             : CalculateDataRowHeight();
  FRowHeight = CalculateRowHeight();
  FGroupRowHeight = CalculateGroupRowHeight();
}

int TcxGridRowsViewInfo::CalculateDataRowHeight() {
  TcxGridTableView* view = GetGridView();
  TcxGridHeaderViewInfo* header = GetGridViewInfo()->GetHeaderViewInfo();
  TcxCanvas& canvas = GetCanvas();
  int height = 0;
  if (header && header->GetCount() > 0) {
    for (int index = 0; index < header->GetCount(); ++index) {
      TcxGridColumn* column = header->GetItem(index)->GetColumn();
      const TcxPaintParams params = column->GetStyles()->GetContentParams(nullptr);
      if (params.Font) {
        height = std::max(height, column->CalculateDefaultCellHeight(canvas, *params.Font));
      }
    }
  } else {
    const TcxPaintParams params = view->GetStyles()->GetRecordContentParams(nullptr, nullptr);
    if (params.Font) height = AddCellTextSpace(canvas.FontHeight(*params.Font));
  }
  return AdjustOffsetCount(height);
}

int TcxGridRowsViewInfo::CalculateGroupRowDefaultHeight(bool oneLine) {
  TcxGridTableView* view = GetGridView();
  const TcxPaintParams params = view->GetStyles()->GetGroupParams(nullptr, 0);
  const int fontHeight = params.Font ? GetCanvas().FontHeight(*params.Font) : 0;
  int height = std::max(fontHeight, GetGridViewInfo()->GetExpandButtonSize()) + 4;
  if (view->GetOptionsView()->GetGroupRowStyle() == grsStandard) {
    if (HasHorizontalGridLines(view->GetOptionsView()->GetGridLines())) {
      height += GetGridViewInfo()->GetGridLineWidth();
    }
  } else {
    if (!oneLine) height *= 2;
    height += GetGroupRowSeparatorHeight();
  }
  return height;
}

int TcxGridRowsViewInfo::CalculateGroupRowHeight() {
  const int height = GetGridView()->GetOptionsView()->GetGroupRowHeight();
  return height != 0 ? height : CalculateGroupRowDefaultHeight(false);
}

int TcxGridRowsViewInfo::GetRowScrollHeight() {
  return FDataRowHeight + GetGridView()->GetOptionsView()->GetRowSeparatorWidth();
}

int TcxGridRowsViewInfo::GetGroupRowSeparatorHeight() {
  return GetGridView()->GetOptionsView()->GetGroupRowStyle() == grsOffice11 ? 2 : 0;
}

int TcxGridRowsViewInfo::GetRowSeparatorWidth() {
  return GetGridView()->GetOptionsView()->GetRowSeparatorWidth();
}

bool TcxGridRowsViewInfo::IsDataRowHeightAssigned() {
  return GetGridViewInfo()->SupportsAutoHeight() &&
         GetGridView()->GetOptionsView()->GetDataRowHeight() != 0;
}

bool TcxGridRowsViewInfo::CanDataRowSizing() {
  return GetGridViewInfo()->SupportsAutoHeight() &&
         GetGridView()->GetOptionsCustomize()->GetDataRowSizing();
}

bool TcxGridRowsViewInfo::HasNoHorzSeparation(TcxCustomGridRowViewInfo* row) {
  if (GetGridView()->GetOptionsView()->GetGridLines() != glVertical) return false;
  return row ? row->GetSeparatorWidth() == 0 : GetRowSeparatorWidth() == 0;
}

int TcxGridRowsViewInfo::GetDataWidth() { return GetGridViewInfo()->GetDataWidth(); }

bool TcxGridRowsViewInfo::IsFilterRowVisible() {
  return GetGridView()->GetFilterRow()->GetVisible();
}

bool TcxGridRowsViewInfo::IsNewItemRowVisible() {
  return GetGridView()->GetNewItemRow()->GetVisible();
}

bool TcxGridRowsViewInfo::IsHorzScrollable() {
  TcxGridHeaderViewInfo* header = GetGridViewInfo()->GetHeaderViewInfo();
  return !header || header->IsHorzScrollable();
}

bool TcxGridRowsViewInfo::IsRecordAutoHeight() {
  TcxGridTableView* view = GetGridView();
  return Inherited::IsRecordAutoHeight() && GetGridViewInfo()->SupportsAutoHeight() &&
         (!IsDataRowHeightAssigned() || view->HasGetCellHeight());
}

bool TcxGridRowsViewInfo::IsItemMultiLine(TcxCustomGridTableItem* item) {
  return Inherited::IsItemMultiLine(item) || IsDataRowHeightAssigned();
}

int TcxGridRowsViewInfo::AdjustOffsetCount(int recordCount) {
  int result = Inherited::AdjustOffsetCount(recordCount);
  if (HasHorizontalGridLines(GetGridView()->GetOptionsView()->GetGridLines())) {
    result += GetGridViewInfo()->GetGridLineWidth();
  }
  return result;
}

int TcxGridRowsViewInfo::GetAvailableHeight(int top) {
  return GetGridViewInfo()->IsCalculating() ? FRestHeight : GetRestHeight(top);
}

int TcxGridRowsViewInfo::GetRestHeight(int top) { return GetContentBounds().Bottom - top; }

// Layout

TRect TcxGridRowsViewInfo::CalculateBounds() {
  TRect bounds = Inherited::CalculateBounds();
  if (IsHorzScrollable()) bounds.Left -= GetGridViewInfo()->GetLeftPos();
  bounds.Right = bounds.Left + GetDataWidth();
  return bounds;
}

TRect TcxGridRowsViewInfo::CalculateContentBounds() {
  TRect bounds = Inherited::CalculateContentBounds();
  if (FFilterRowViewInfo) bounds.Top += FFilterRowViewInfo->GetHeight();
  if (FNewItemRowViewInfo) bounds.Top += FNewItemRowViewInfo->GetHeight();
  return bounds;
}

TBitmap* TcxGridRowsViewInfo::CalculateBackgroundBitmap() {
  return GetGridView()->GetBackgroundBitmaps()->GetBitmap(TcxGridTableBackgroundBitmaps::kContent);
}

void TcxGridRowsViewInfo::Calculate() {
  // The texts of the cells may come from handlers that free the grid.
  const Link<TcxGridRowsViewInfo> alive(this);
  CalculateRowHeights();
  Inherited::Calculate();
  if (!alive) return;
  const bool down = GetGridViewInfo()->GetCalculateDown();
  if (down) {
    int top = GetBounds().Top;
    const int left = GetContentBounds().Left;
    if (FFilterRowViewInfo) {
      FFilterRowViewInfo->CalculatePosition(left, top);
      if (!alive) return;
      top += FFilterRowViewInfo->GetHeight();
    }
    // A summary's text handler in the parts laid out before may have freed its item, and the
    // view's records, this row's with them, are made anew: the row shows the new one.
    if (FNewItemRowViewInfo && !FNewItemRowViewInfo->GetGridRecord()) RemakeNewItemRowViewInfo();
    if (FNewItemRowViewInfo) FNewItemRowViewInfo->CalculatePosition(left, top);
    if (!alive) return;
  }
  CalculateVisibleCount();
  if (!down || GetFirstRecordIndex() == -1) return;
  for (int position = 0; position < FPartVisibleCount; ++position) {
    TcxCustomGridRecordViewInfo* row = GetItem(position);
    if (row) row->CalculatePosition(GetItemLeftBound(position), GetItemTopBound(position));
    if (!alive) return;
  }
}

void TcxGridRowsViewInfo::CalculateVisibleCount() {
  Inherited::CalculateVisibleCount();
  FPartVisibleCount = 0;
  FIsFirstRowFullyVisible = true;
  if (GetFirstRecordIndex() == -1 || GetMaxCount() == 0) return;
  const bool down = GetGridViewInfo()->GetCalculateDown();
  const TRect& content = GetContentBounds();
  int visible = 0;
  int top = content.Top;
  for (int position = 0; position < GetMaxCount(); ++position) {
    auto* row = static_cast<TcxCustomGridRowViewInfo*>(GetItem(position));
    if (!row) break;
    ++FPartVisibleCount;
    FRestHeight = content.Bottom - top;
    top += row->GetFullHeight();
    if (top > content.Bottom) break;
    ++visible;
    if (top == content.Bottom) break;
  }
  if (visible == FPartVisibleCount && visible > 0) {
    auto* checked = static_cast<TcxCustomGridRowViewInfo*>(GetItem(down ? visible - 1 : 0));
    if (checked && !checked->IsFullyVisible()) --visible;
  }
  if (visible == 0) {
    visible = 1;
    FIsFirstRowFullyVisible = false;
  }
  SetVisibleCount(visible);
}

void TcxGridRowsViewInfo::AfterCalculate() {
  for (int position = 0; position < GetCount(); ++position) {
    if (auto* row = static_cast<TcxCustomGridRowViewInfo*>(GetItem(position))) {
      row->CalculateCellsMerging();
    }
  }
  Inherited::AfterCalculate();
}

void TcxGridRowsViewInfo::AfterOffset() {
  for (int position = 0; position < GetCount(); ++position) {
    if (auto* row = static_cast<TcxCustomGridRowViewInfo*>(GetItem(position))) {
      row->ResetCellsMerging();
    }
  }
  for (int position = 0; position < GetCount(); ++position) {
    if (auto* row = static_cast<TcxCustomGridRowViewInfo*>(GetItem(position))) {
      row->CalculateCellsMerging();
    }
  }
  Inherited::AfterOffset();
}

int TcxGridRowsViewInfo::GetItemLeftBound(int /*position*/) { return GetContentBounds().Left; }

int TcxGridRowsViewInfo::GetItemTopBound(int position) {
  if (position == 0) return GetContentBounds().Top;
  TcxCustomGridRecordViewInfo* previous = GetItem(position - 1);
  return previous ? previous->Bounds.Bottom : GetContentBounds().Top;
}

int TcxGridRowsViewInfo::GetItemsOffset(int recordCount) {
  int offset = 0;
  const int count = std::min(std::abs(recordCount), GetCount());
  for (int position = 0; position < count; ++position) {
    if (TcxCustomGridRecordViewInfo* row = GetItem(position)) offset += row->GetHeight();
  }
  return recordCount > 0 ? -offset : offset;
}

void TcxGridRowsViewInfo::OffsetItem(int position, int offset) {
  if (TcxCustomGridRecordViewInfo* row = GetItem(position)) row->DoOffset(0, offset);
}

void TcxGridRowsViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  if (FFilterRowViewInfo) FFilterRowViewInfo->DoOffset(dx, 0);
  if (FNewItemRowViewInfo) FNewItemRowViewInfo->DoOffset(dx, 0);
  for (int position = 0; position < GetCount(); ++position) {
    if (TcxCustomGridRecordViewInfo* row = GetItem(position)) row->DoOffset(dx, 0);
  }
}

TcxCustomGridHitTest* TcxGridRowsViewInfo::GetHitTest(TPoint point) {
  if (TcxCustomGridHitTest* hitTest = Inherited::GetHitTest(point)) return hitTest;
  if (FFilterRowViewInfo) {
    if (TcxCustomGridHitTest* hitTest = FFilterRowViewInfo->GetHitTest(point)) return hitTest;
  }
  if (FNewItemRowViewInfo) return FNewItemRowViewInfo->GetHitTest(point);
  return nullptr;
}

TcxCustomGridRecordViewInfo* TcxGridRowsViewInfo::GetRecordViewInfo(TcxCustomGridRecord* record) {
  if (!record) return nullptr;
  TcxGridViewData* viewData = GetGridView()->GetViewData();
  if (FFilterRowViewInfo && record == viewData->GetFilterRow()) return FFilterRowViewInfo.get();
  if (FNewItemRowViewInfo && record == viewData->GetNewItemRow()) return FNewItemRowViewInfo.get();
  return Inherited::GetRecordViewInfo(record);
}

}  // namespace trovana::ui
