#include "trovana/ui/grid/table/controller/grid_table_controller.h"

#include <algorithm>

#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/text/text_edit.h"
#include "trovana/ui/editors/text/text_properties.h"
#include "trovana/ui/foundation/controls/cursors.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/customization/column_moving.h"
#include "trovana/ui/grid/records/data/filter_value_list.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/records/rows/master_data_row.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/group_by_box_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/table/view_infos/master_row_view_info.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridTableController)
TROVANA_DEFINE_CLASS(TcxGridTableEditingController)

// TcxGridTableController

void TcxGridTableController::Create(TcxCustomGridView* gridView) { Inherited::Create(gridView); }

void TcxGridTableController::Destroy() {
  FSelectedColumns.clear();
  Inherited::Destroy();
}

TcxGridTableView* TcxGridTableController::GetGridView() const {
  return static_cast<TcxGridTableView*>(Inherited::GetGridView());
}

TcxGridTableViewInfo* TcxGridTableController::GetViewInfo() const {
  return static_cast<TcxGridTableViewInfo*>(Inherited::GetViewInfo());
}

TcxGridColumn* TcxGridTableController::GetFocusedColumn() const {
  return static_cast<TcxGridColumn*>(GetFocusedItem());
}

void TcxGridTableController::SetFocusedColumn(TcxGridColumn* column) { SetFocusedItem(column); }

// Horizontal position

int TcxGridTableController::ClampLeftPos(int value) const {
  TcxGridTableViewInfo* viewInfo = GetViewInfo();
  const int maxValue = viewInfo->GetDataWidth() - viewInfo->GetClientWidth();
  return std::max(std::min(value, maxValue), 0);
}

void TcxGridTableController::SetLeftPos(int value) {
  value = ClampLeftPos(value);
  if (value == FLeftPos) return;
  const int previous = FLeftPos;
  FLeftPos = value;
  TcxGridTableView* view = GetGridView();
  if (view->CanOffsetHorizontally()) {
    view->OffsetContent(0, previous - value, 0);
  } else {
    RelayoutForLeftPos();
  }
  view->DoLeftPosChanged();
}

void TcxGridTableController::RelayoutForLeftPos() { GetGridView()->LayoutChanged(); }

void TcxGridTableController::MakeItemVisible(TcxCustomGridTableItem* item) {
  if (!item || item->GetVisibleIndex() == -1) return;
  if (item->GetVisibleIndex() >= GetViewInfo()->GetHeaderViewInfo()->GetCount()) return;
  // The view's handlers of the scrolling may free the item, or the view with this controller.
  const TcxGridListenerLink alive(GetGridView());
  const Link<TcxCustomGridTableItem> kept(item);
  const auto gone = [&] { return !alive || !kept; };
  MakeFocusedRecordVisible();
  if (gone() || !item->CanScrollToEditor()) return;
  // Scrolling to the record may have laid the view out anew, with headers of its own.
  TcxGridTableViewInfo* viewInfo = GetViewInfo();
  TcxGridHeaderViewInfo* header = viewInfo->GetHeaderViewInfo();
  if (item->GetVisibleIndex() >= header->GetCount()) return;
  const TRect area = viewInfo->GetHScrollAreaBounds();
  TRect cell = header->GetItem(item->GetVisibleIndex())->Bounds;
  if (cell.Width() < area.Width()) {
    if (cell.Right > area.Right) {
      SetLeftPos(FLeftPos + cell.Right - area.Right);
      if (gone()) return;
      cell = viewInfo->GetHeaderViewInfo()->GetItem(item->GetVisibleIndex())->Bounds;
    }
    if (cell.Left >= area.Left) return;
  }
  SetLeftPos(FLeftPos + cell.Left - area.Left);
}

bool TcxGridTableController::IsFixedDuringForcedWidth(TcxGridColumn* column) {
  TcxCustomGridTableItem* forcing = GetGridView()->GetForcingWidthItem();
  if (!forcing) return false;
  if (column == forcing) return true;
  return !static_cast<TcxGridColumn*>(forcing)->IsLastVisible() &&
         column->GetVisibleIndex() < forcing->GetVisibleIndex();
}

// The pressed column

void TcxGridTableController::SetPressedColumn(TcxGridColumn* value) {
  if (FPressedColumn.get() == value) return;
  TcxGridColumn* previous = FPressedColumn;
  FPressedColumn = value;
  InvalidateColumnHeader(value ? value : previous);
}

void TcxGridTableController::InvalidateColumnHeader(TcxGridColumn* column) {
  TcxGridTableViewInfo* viewInfo = GetViewInfo();
  if (!column || !viewInfo || viewInfo->IsCalculating()) return;
  TcxGridTableView* view = GetGridView();
  TcxGridHeaderViewInfo* header = viewInfo->GetHeaderViewInfo();
  const int visibleIndex = column->GetVisibleIndex();
  if (visibleIndex >= 0 && visibleIndex < header->GetCount()) {
    view->ViewChangedRect(header->GetItem(visibleIndex)->Bounds);
  }
  TcxGridGroupByBoxViewInfo* groupByBox = viewInfo->GetGroupByBoxViewInfo();
  const int groupIndex = column->GetGroupIndex();
  if (groupIndex >= 0 && groupIndex < groupByBox->GetCount()) {
    view->ViewChangedRect(groupByBox->GetItem(groupIndex)->Bounds);
  }
}

// Column selection

void TcxGridTableController::SelectColumn(TcxGridColumn* column) {
  column->FSelected = true;
  if (std::find(FSelectedColumns.begin(), FSelectedColumns.end(), column) ==
      FSelectedColumns.end()) {
    FSelectedColumns.push_back(column);
  }
  InvalidateSelection();
}

void TcxGridTableController::UnselectColumn(TcxGridColumn* column) {
  column->FSelected = false;
  std::erase(FSelectedColumns, column);
  InvalidateSelection();
}

void TcxGridTableController::ClearColumnSelection() {
  if (FSelectedColumns.empty()) return;
  TcxGridTableView* view = GetGridView();
  view->BeginUpdate();
  while (!FSelectedColumns.empty()) FSelectedColumns.back()->SetSelected(false);
  view->EndUpdate();
}

void TcxGridTableController::SelectColumns(TcxGridColumn* fromColumn, TcxGridColumn* toColumn) {
  TcxGridTableView* view = GetGridView();
  std::vector<TcxGridColumn*> columns;
  for (int i = 0; i < view->GetVisibleColumnCount(); ++i) {
    columns.push_back(view->GetVisibleColumn(i));
  }
  if (columns.empty()) return;
  const auto indexOf = [&](TcxGridColumn* column, int fallback) {
    const auto it = std::find(columns.begin(), columns.end(), column);
    return it == columns.end() ? fallback : static_cast<int>(it - columns.begin());
  };
  int from = indexOf(fromColumn, 0);
  int to = indexOf(toColumn, static_cast<int>(columns.size()) - 1);
  if (from > to) std::swap(from, to);
  const std::vector<TcxGridColumn*> kept(columns.begin() + from, columns.begin() + to + 1);
  bool changed = static_cast<int>(kept.size()) != GetSelectedColumnCount();
  for (TcxGridColumn* column : kept) changed = changed || !column->GetSelected();
  if (!changed) return;
  {
    view->BeginUpdate();
    ClearColumnSelection();
    for (TcxGridColumn* column : kept) column->SetSelected(true);
    view->EndUpdate();
  }
  view->DoSelectionChanged();
}

// The special rows

bool TcxGridTableController::IsFilterRowFocused() const {
  auto* viewData = static_cast<TcxGridViewData*>(GetViewData());
  return viewData->HasFilterRow() && viewData->GetFilterRow() &&
         viewData->GetFilterRow()->IsFocused();
}

bool TcxGridTableController::IsNewItemRowRecordFocused() const {
  auto* viewData = static_cast<TcxGridViewData*>(GetViewData());
  return viewData->HasNewItemRecord() && viewData->GetNewItemRow() &&
         viewData->GetNewItemRow()->IsFocused();
}

bool TcxGridTableController::IsSpecialRowFocused() const {
  return IsFilterRowFocused() || IsNewItemRowRecordFocused();
}

TcxCustomGridRecord* TcxGridTableController::GetFocusedRecord() const {
  auto* viewData = static_cast<TcxGridViewData*>(GetViewData());
  if (viewData->HasFilterRow() && viewData->GetFilterRow() &&
      viewData->GetFilterRow()->GetSelected()) {
    return viewData->GetFilterRow();
  }
  const int rowIndex = GetDataController()->GetFocusedRowIndex();
  if (viewData->HasRecordAt(rowIndex)) return viewData->RecordAt(rowIndex);
  if (viewData->HasNewItemRecord() && viewData->GetNewItemRow() &&
      viewData->GetNewItemRow()->GetSelected()) {
    return viewData->GetNewItemRow();
  }
  return nullptr;
}

// Taking or letting go of the new-item row moves the data focus, and letting go posts what was
// typed into it; the filter row that takes the focus is shown anew. A handler of any of these may
// free the view, and this controller with it, or free a column, and the view's records with it.
void TcxGridTableController::FocusRecord(TcxCustomGridRecord* record) {
  TcxGridListenerLink alive(GetGridView());
  const Link<TcxCustomGridRecord> target(record);
  const auto gone = [&] { return !alive || (record && !target); };
  auto* viewData = static_cast<TcxGridViewData*>(GetViewData());
  if (viewData->HasNewItemRecord() && record != GetFocusedRecord()) {
    TcxGridNewItemRow* newItemRow = viewData->GetNewItemRow();
    if (record && record == newItemRow) {
      newItemRow->SetSelected(true);
      if (gone()) return;
    } else if (!record && IsNewItemRowRecordFocused()) {
      newItemRow->SetSelected(false);
      if (gone()) return;
    }
  }
  if (viewData->HasFilterRow()) {
    TcxGridFilterRow* filterRow = viewData->GetFilterRow();
    if (record == filterRow) {
      if (GetFocusedRecord() == filterRow) return;
      filterRow->SetSelected(true);
      if (!alive) return;
      // The data focus stays where it was.
      const int rowIndex = GetDataController()->GetFocusedRowIndex();
      record = viewData->HasRecordAt(rowIndex) ? viewData->RecordAt(rowIndex) : nullptr;
    } else if (GetFocusedRecord() == filterRow) {
      filterRow->SetSelected(false);
      if (!record || gone()) return;
    }
  }
  Inherited::FocusRecord(record);
}

void TcxGridTableController::FocusedRecordChanged(int prevRowIndex, int rowIndex,
                                                  bool newItemRowChanged) {
  if (IsFilterRowFocused() && FApplyingFilterRowValue) return;
  // OnFocusedRecordChanged may free the view, and this controller with it.
  TcxGridListenerLink alive(GetGridView());
  Inherited::FocusedRecordChanged(prevRowIndex, rowIndex, newItemRowChanged);
  if (!alive) return;
  auto* viewData = static_cast<TcxGridViewData*>(GetViewData());
  if (viewData->HasFilterRow() && (newItemRowChanged || prevRowIndex != rowIndex) &&
      viewData->GetFilterRow()) {
    viewData->GetFilterRow()->SetSelected(false);
  }
}

void TcxGridTableController::RefreshFocusedRecord() {
  // The filter row lets go of the focus also while the view takes its parts away.
  if (GetGridView()->IsDestroying() || !GetDataController()) return;
  const int rowIndex = GetDataController()->GetFocusedRowIndex();
  Inherited::FocusedRecordChanged(rowIndex, rowIndex, IsNewItemRowFocused());
  GetGridView()->RefreshNavigators();
}

// The row that lets go of the focus posts its editor, whose handlers may free the view.
bool TcxGridTableController::FocusTopRecord() {
  const int top = GetTopRecordIndex();
  if (top == -1) return false;
  const TcxGridListenerLink alive(GetGridView());
  ChangeFocusedRecordIndex(top);
  return alive && GetFocusedRecordIndex() == top;
}

bool TcxGridTableController::FocusUpIntoSpecialRows() {
  auto* viewData = static_cast<TcxGridViewData*>(GetViewData());
  const bool hasNewItemRow = viewData->HasNewItemRecord();
  const bool hasFilterRow = viewData->HasFilterRow();
  // Whether a record lies above the focused one asks the focus handlers, which may free the view.
  const TcxGridListenerLink alive(GetGridView());
  if (hasNewItemRow && !IsNewItemRowRecordFocused()) {
    if (IsFilterRowFocused() || !IsFirstRecordFocused() || !alive) return false;
    viewData->GetNewItemRow()->SetFocused(true);
    return true;
  }
  if (hasFilterRow && !IsFilterRowFocused()) {
    if (!hasNewItemRow && (!IsFirstRecordFocused() || !alive)) return false;
    viewData->GetFilterRow()->SetFocused(true);
    return true;
  }
  return false;
}

bool TcxGridTableController::FocusDownFromSpecialRows() {
  auto* viewData = static_cast<TcxGridViewData*>(GetViewData());
  if (!IsFilterRowFocused()) return IsNewItemRowRecordFocused() && FocusTopRecord();
  if (viewData->HasNewItemRecord()) {
    const TcxGridListenerLink alive(GetGridView());
    viewData->GetNewItemRow()->SetFocused(true);
    return alive && IsNewItemRowRecordFocused();
  }
  if (!FocusTopRecord()) return false;
  viewData->GetFilterRow()->SetSelected(false);
  return true;
}

// The special rows let go of the focus as FocusRecord does, which may free the view.
void TcxGridTableController::DoKillFocus() {
  TcxGridListenerLink alive(GetGridView());
  auto* viewData = static_cast<TcxGridViewData*>(GetViewData());
  if (viewData->HasFilterRow() && viewData->GetFilterRow()) {
    viewData->GetFilterRow()->SetFocused(false);
    if (!alive) return;
  }
  if (viewData->HasNewItemRecord() && viewData->GetNewItemRow()) {
    viewData->GetNewItemRow()->SetFocused(false);
    if (!alive) return;
  }
  Inherited::DoKillFocus();
}

bool TcxGridTableController::CanAppend(bool checkOptions) const {
  return Inherited::CanAppend(checkOptions) &&
         !static_cast<TcxGridViewData*>(GetViewData())->HasNewItemRecord();
}

bool TcxGridTableController::CanDelete(bool checkOptions) const {
  return Inherited::CanDelete(checkOptions) && !IsSpecialRowFocused();
}

bool TcxGridTableController::CanEdit() const {
  return Inherited::CanEdit() && !IsFilterRowFocused();
}

bool TcxGridTableController::CanInsert(bool checkOptions) const {
  return Inherited::CanInsert(checkOptions) && !IsFilterRowFocused();
}

void TcxGridTableController::CloseEditing(bool beforeMove) {
  if (beforeMove) {
    int index = -1;
    FinishEditingBeforeMove(index, true);
    return;
  }
  GetEditingController()->HideEdit(!GetGridView()->InLeavingState());
}

// Focused item and cell selection

void TcxGridTableController::FocusedItemChanged(TcxCustomGridTableItem* prevFocusedItem) {
  if (!FSelectionAnchorColumn) FSelectionAnchorColumn = GetFocusedColumn();
  Inherited::FocusedItemChanged(prevFocusedItem);
}

bool TcxGridTableController::GetCellMultiSelect() const {
  return GetGridView()->GetOptionsSelection()->GetCellMultiSelect();
}

bool TcxGridTableController::NeedsCellSelectionUpdate(TcxCustomGridTableItem* prevFocusedItem) {
  return GetCellMultiSelect() && GetFocusedItem() != prevFocusedItem;
}

void TcxGridTableController::UpdateCellSelection(TShiftState shift) {
  if (shift.Contains(ssShift)) {
    SelectColumns(FSelectionAnchorColumn, GetFocusedColumn());
  } else {
    SelectFocusedRecord();
    SetSelectionAnchorToFocused();
  }
}

void TcxGridTableController::SelectFocusedRecord() {
  TcxGridTableView* view = GetGridView();
  bool changed = false;
  view->BeginUpdate();
  Inherited::SelectFocusedRecord();
  if (GetCellMultiSelect()) {
    TcxGridColumn* focused = GetFocusedColumn();
    if (!(GetSelectedColumnCount() == 1 && GetSelectedColumn(0) == focused)) {
      ClearColumnSelection();
      if (focused) focused->SetSelected(true);
      FSelectionAnchorColumn = focused;
      changed = true;
    }
  }
  view->EndUpdate();
  if (changed) view->DoSelectionChanged();
}

void TcxGridTableController::SelectAll() {
  TcxGridTableView* view = GetGridView();
  view->BeginUpdate();
  Inherited::SelectAll();
  if (GetCellMultiSelect()) SelectAllColumns();
  view->EndUpdate();
}

void TcxGridTableController::ClearSelection() {
  ClearColumnSelection();
  Inherited::ClearSelection();
}

bool TcxGridTableController::CanPostponeRecordSelection(TShiftState shift) const {
  return Inherited::CanPostponeRecordSelection(shift) && !GetCellMultiSelect();
}

bool TcxGridTableController::CanProcessMultiSelect(TcxCustomGridHitTest* hitTest,
                                                   TShiftState shift) const {
  if (!Inherited::CanProcessMultiSelect(hitTest, shift)) return false;
  if (auto* recordHitTest = dynamic_cast<TcxGridRecordHitTest*>(hitTest);
      recordHitTest && recordHitTest->GetGridRecord() &&
      static_cast<TcxCustomGridRow*>(recordHitTest->GetGridRecord())->IsFilterRow()) {
    return false;
  }
  if (GetCellMultiSelect() && !shift.Contains(ssLeft)) {
    // A right click on a selected cell keeps the selection.
    if (auto* cell = dynamic_cast<TcxGridDataCellViewInfo*>(hitTest->GetViewInfo());
        cell && cell->GetSelected()) {
      return false;
    }
  }
  return true;
}

void TcxGridTableController::DoNormalSelection(TcxCustomGridHitTest* hitTest) {
  Inherited::DoNormalSelection(hitTest);
  // A press on a row's indicator takes the whole row.
  if (GetCellMultiSelect() && dynamic_cast<TcxGridRowIndicatorHitTest*>(hitTest)) {
    SelectAllColumns();
  }
}

void TcxGridTableController::DoRangeSelection(bool clearSelection, TcxCustomGridHitTest* hitTest) {
  Inherited::DoRangeSelection(clearSelection, hitTest);
  if (!GetCellMultiSelect()) return;
  if (dynamic_cast<TcxGridRowIndicatorHitTest*>(hitTest)) {
    SelectAllColumns();
  } else {
    SelectColumns(FSelectionAnchorColumn, GetFocusedColumn());
  }
}

bool TcxGridTableController::IsKeyForMultiSelect(WORD key, TShiftState shift,
                                                 bool focusedRowChanged) const {
  if (Inherited::IsKeyForMultiSelect(key, shift, focusedRowChanged)) return true;
  if (key == VK_UP || key == VK_DOWN) return true;
  if (key == VK_HOME || key == VK_END) {
    TcxCustomGridRecord* focused = GetFocusedRecord();
    return !GetGridView()->GetOptionsSelection()->GetCellSelect() || !focused ||
           !focused->CanFocusCells();
  }
  return false;
}

void TcxGridTableController::DoKeyboardSelection(WORD& key, TShiftState shift) {
  if (!GetCellMultiSelect()) {
    Inherited::DoKeyboardSelection(key, shift);
    return;
  }
  if (shift.Contains(ssShift)) {
    // The rows from the anchor, in place of the ones selected before; the columns follow the
    // focused column (UpdateCellSelection).
    Inherited::DoRangeSelection(true, nullptr);
  } else {
    SelectFocusedRecord();
    SetSelectionAnchorToFocused();
  }
}

// Scrolling

void TcxGridTableController::CheckCoordinates() {
  Inherited::CheckCoordinates();
  SetLeftPos(FLeftPos);
}

TcxMouseWheelScrollingKind TcxGridTableController::GetMouseWheelScrollingKind() {
  return mwskVertical;
}

bool TcxGridTableController::IsScrollBarEndCheckNeeded(TScrollBarKind kind) {
  return kind == sbHorizontal;
}

void TcxGridTableController::InitScrollBarsParameters() {
  TcxGridTableViewInfo* viewInfo = GetViewInfo();
  const bool hasHorzArea = viewInfo->GetHScrollAreaBounds().Width() >= 1;
  SetScrollBarInfo(sbHorizontal, 0, viewInfo->GetDataWidth() - 1, kHorzScrollStep,
                   viewInfo->GetClientWidth(), hasHorzArea ? FLeftPos : -1, true,
                   IsNavigatorHidden());
  SetScrollBarInfo(sbVertical, 0, GetScrollBarRecordCount() - 1, 1,
                   viewInfo->GetVisibleRecordCount(), GetScrollBarPos(), true, true);
}

void TcxGridTableController::Scroll(TScrollBarKind kind, TScrollCode code, int& pos) {
  // A handler of the scrolling (OnTopRecordIndexChanged) may free the grid.
  TcxGridListenerLink alive(GetGridView());
  if (kind == sbHorizontal) {
    const int page = GetViewInfo()->GetHScrollAreaBounds().Width();
    switch (code) {
      case scLineUp:
        ScrollStep(dirLeft);
        break;
      case scLineDown:
        ScrollStep(dirRight);
        break;
      case scPageUp:
        SetLeftPos(FLeftPos - page);
        break;
      case scPageDown:
        SetLeftPos(FLeftPos + page);
        break;
      case scTrack:
        SetLeftPos(pos);
        break;
      default:
        break;
    }
    if (alive) pos = FLeftPos;
    return;
  }
  const bool gridMode = GetDataController()->IsGridMode();
  switch (code) {
    case scLineUp:
      ScrollStep(dirUp);
      break;
    case scLineDown:
      ScrollStep(dirDown);
      break;
    case scPageUp:
      ScrollPage(false);
      break;
    case scPageDown:
      ScrollPage(true);
      break;
    case scPosition:
      if (gridMode) SetScrollBarPos(pos);
      break;
    case scTrack:
      if (!gridMode) SetScrollBarPos(pos);
      break;
    default:
      break;
  }
  if (alive) pos = GetScrollBarPos();
}

void TcxGridTableController::ScrollPageDown() {
  const int top = GetTopRecordIndex();
  if (top == -1) return;
  const int visible = GetViewInfo()->GetVisibleRecordCount();
  // The last row of a page stays visible as the first of the next.
  SetTopRecordIndexClamped(visible < 2 ? top + 1 : top + visible - 1);
}

void TcxGridTableController::ScrollPageUp() {
  const int top = GetTopRecordIndex();
  if (top == -1) return;
  const bool gridMode = GetDataController()->IsGridMode();
  if (top == 0 && !gridMode) return;
  const int visible = GetViewInfo()->GetVisibleRecordCount();
  // Counting the page's rows raises their handlers, which may free the view.
  const TcxGridListenerLink alive(GetGridView());
  int count = GetPageRecordCount(top, false);
  if (!alive) return;
  if (gridMode && (top == 0 || (count == top + 1 && count < visible))) count = visible;
  if (count == 1) {
    SetTopRecordIndexClamped(top - 1);
  } else if (gridMode) {
    SetTopRecordIndexClamped(top - count + 1);
  } else {
    SetTopRecordIndex(top - count + 1);
  }
}

bool TcxGridTableController::IsLastDetailsSitePartlyVisible(bool oneRowOnly) {
  TcxGridTableView* view = GetGridView();
  if (!view->IsMaster() || FCheckingLastDetailsSite) return false;
  const ScopedValue<bool> checking(FCheckingLastDetailsSite, true);
  TcxGridViewData* viewData = view->GetViewData();
  if (viewData->GetRecordCount() == 0) return false;
  TcxGridTableViewInfo* viewInfo = GetViewInfo();
  const int visible = viewInfo->GetVisibleRecordCount();
  if (!oneRowOnly && visible <= 1) return false;
  const bool atEnd = GetScrollBarPos() == GetScrollBarRecordCount() - visible;
  if (!atEnd && !(oneRowOnly && visible == 1)) return false;
  TcxGridRowsViewInfo* rows = viewInfo->GetRowsViewInfo();
  if (rows->GetCount() == 0) return false;
  auto* lastRow =
      dynamic_cast<TcxGridMasterDataRowViewInfo*>(rows->GetRowViewInfo(rows->GetCount() - 1));
  if (!lastRow) return false;
  auto* masterRow = static_cast<TcxGridMasterDataRow*>(lastRow->GetGridRecord());
  if (!masterRow->GetExpanded() || !masterRow->IsActiveDetailCreated()) return false;
  TcxCustomGridView* detail = masterRow->GetActiveDetailGridView();
  if (!detail || detail->GetController()->IsDataFullyVisible()) return false;
  if (!lastRow->ShowsDetails()) return false;
  // Details held at the level's MaxDetailHeight scroll inside their own view; only those cut off
  // by the bottom of the rows need the rows to go one step further.
  TcxGridDetailsSiteViewInfo* site = lastRow->GetDetailsSiteViewInfo();
  return site && !site->IsHeightAtMax();
}

bool TcxGridTableController::IsDataFullyVisible() {
  if (!Inherited::IsDataFullyVisible()) return false;
  TcxGridRowsViewInfo* rows = GetViewInfo()->GetRowsViewInfo();
  if (!rows->IsFirstRowFullyVisible()) return false;
  return !GetGridView()->IsMaster() || !IsLastDetailsSitePartlyVisible(false);
}

int TcxGridTableController::GetLastTopRecordIndex() {
  if (IsLastDetailsSitePartlyVisible(false)) return GetTopRecordIndex() + 1;
  return Inherited::GetLastTopRecordIndex();
}

int TcxGridTableController::GetScrollBarRecordCount() {
  return Inherited::GetScrollBarRecordCount() + (IsLastDetailsSitePartlyVisible(false) ? 1 : 0);
}

bool TcxGridTableController::CanScroll(TcxDirection direction) const {
  switch (direction) {
    case dirLeft:
      return FLeftPos != 0;
    case dirRight:
      return ClampLeftPos(FLeftPos + kHorzScrollStep) != FLeftPos;
    case dirUp:
      return GetTopRecordIndex() != 0;
    case dirDown: {
      int next = GetTopRecordIndex() + 1;
      const_cast<TcxGridTableController*>(this)->CheckTopRecordIndex(next);
      return next != GetTopRecordIndex();
    }
    default:
      return false;
  }
}

void TcxGridTableController::ScrollStep(TcxDirection direction) {
  switch (direction) {
    case dirLeft:
      SetLeftPos(FLeftPos - kHorzScrollStep);
      break;
    case dirRight:
      SetLeftPos(FLeftPos + kHorzScrollStep);
      break;
    case dirUp:
      ScrollRecords(false, 1);
      break;
    case dirDown:
      ScrollRecords(true, 1);
      break;
    default:
      break;
  }
}

TcxDirection TcxGridTableController::GetDragScrollDirection(int x, int y) {
  const TPoint point{x, y};
  TcxGridTableViewInfo* viewInfo = GetViewInfo();
  const TRect vertArea = viewInfo->GetVScrollAreaBounds();
  if (vertArea.Contains(point)) {
    if (y < vertArea.Top + kScrollZoneWidth) return dirUp;
    if (y >= vertArea.Bottom - kScrollZoneWidth) return dirDown;
  }
  const TRect horzArea = viewInfo->GetHScrollAreaBounds();
  if (horzArea.Contains(point)) {
    if (x < horzArea.Left + kScrollZoneWidth) return dirLeft;
    if (x >= horzArea.Right - kScrollZoneWidth) return dirRight;
  }
  return dirNone;
}

void TcxGridTableController::CheckHorzDragScrolling(TPoint point) {
  const TRect area = GetViewInfo()->GetHScrollAreaBounds();
  TcxDirection direction = dirNone;
  if (area.Contains(point)) {
    if (point.X < area.Left + kScrollZoneWidth) {
      direction = dirLeft;
    } else if (point.X >= area.Right - kScrollZoneWidth) {
      direction = dirRight;
    }
  }
  SetScrollDirection(direction);
}

bool TcxGridTableController::GetPullFocusing() const {
  return Inherited::GetPullFocusing() || GetCellMultiSelect();
}

void TcxGridTableController::PullFocusingScroll(TcxDirection direction) {
  // A pull ends at the row's last cell: it does not run on through the rows.
  if (direction == dirLeft || direction == dirRight) {
    FocusNextCell(direction == dirRight, true, false);
  }
  Inherited::PullFocusingScroll(direction);
}

bool TcxGridTableController::GetPullFocusingScrollingDirection(int x, int y,
                                                               TcxDirection& direction) {
  if (Inherited::GetPullFocusingScrollingDirection(x, y, direction)) return true;
  const TRect area = GetViewInfo()->GetVScrollAreaBounds();
  if (x < area.Left) {
    direction = dirLeft;
    return true;
  }
  if (x >= area.Right) {
    direction = dirRight;
    return true;
  }
  return false;
}

std::unique_ptr<TcxCustomGridDragOpenInfo> TcxGridTableController::GetDragOpenInfo(
    TcxCustomGridHitTest* hitTest) {
  if (auto info = Inherited::GetDragOpenInfo(hitTest)) return info;
  auto* tabHitTest = dynamic_cast<TcxGridDetailsSiteTabHitTest*>(hitTest);
  if (!tabHitTest || !tabHitTest->TabLevel) return nullptr;
  auto* masterRow = dynamic_cast<TcxGridMasterDataRow*>(tabHitTest->MasterRecord.get());
  if (!masterRow) return nullptr;
  return std::make_unique<TcxGridDragOpenInfoMasterDataRowTab>(tabHitTest->TabLevel, masterRow);
}

void TcxGridTableController::CalculateCustomizationFormBoundsHook(TRect& bounds) {
  TcxGridHeaderViewInfo* header = GetViewInfo()->GetHeaderViewInfo();
  TcxGridSite* site = GetGridView()->GetSite();
  if (!site || !site->HandleAllocated()) return;
  const int headerBottom = site->ClientToScreen(TPoint{0, header->Bounds.Bottom}).Y;
  if (bounds.Top < headerBottom) bounds.Offset(0, headerBottom - bounds.Top);
}

bool TcxGridTableController::GetDesignHitTest(TcxCustomGridHitTest* hitTest) {
  if (Inherited::GetDesignHitTest(hitTest)) return true;
  if (auto* footerCell = dynamic_cast<TcxGridFooterCellHitTest*>(hitTest);
      footerCell && footerCell->SummaryItem) {
    return true;
  }
  switch (hitTest->GetHitTestCode()) {
    case htTab:
    case htExpandButton:
    case htColumnHeader:
    case htIndicatorHeader:
    case htGroupSummary:
      return true;
    default:
      return false;
  }
}

// Keys

void TcxGridTableController::KeyDown(WORD& key, TShiftState shift) {
  TcxCustomGridTableItem* prevFocusedItem = GetFocusedItem();
  TcxGridListenerLink alive(GetGridView());
  Inherited::KeyDown(key, shift);
  if (!alive) return;
  if (key != 0 && NeedsCellSelectionUpdate(prevFocusedItem)) UpdateCellSelection(shift);
}

void TcxGridTableController::DoKeyDown(WORD& key, TShiftState shift) {
  TcxGridTableView* view = GetGridView();
  TcxGridListenerLink alive(view);
  switch (key) {
    case VK_PRIOR:
      if (FocusUpIntoSpecialRows() || !alive) return;
      if (IsSpecialRowFocused()) {
        key = 0;
        return;
      }
      break;
    case VK_NEXT:
      if (FocusDownFromSpecialRows() || !alive) return;
      break;
    case VK_LEFT:
    case VK_RIGHT:
      if (CanFocusRecordCells() && FocusNextCell(key == VK_RIGHT)) return;
      if (!alive) return;
      break;
    default:
      break;
  }
  Inherited::DoKeyDown(key, shift);
  if (!alive) return;
  TcxCustomGridRecord* focused = GetFocusedRecord();
  const bool cellsFocusable = focused && focused->CanFocusCells() && CanFocusRecordCells();
  switch (key) {
    case VK_END:
      if (shift.Contains(ssCtrl) || !cellsFocusable) {
        FocusLastRecord(false, false);
      } else {
        // Backwards from before the first item reaches the last one only by cycling.
        FocusNextItem(-1, false, true, false);
      }
      break;
    case VK_HOME:
      if (shift.Contains(ssCtrl) || !cellsFocusable) {
        FocusFirstRecord(false);
      } else {
        FocusFirstItem();
      }
      break;
    case VK_LEFT:
      ScrollStep(dirLeft);
      break;
    case VK_RIGHT:
      ScrollStep(dirRight);
      break;
    case VK_UP:
    case VK_DOWN: {
      const bool up = key == VK_UP;
      const bool moved = up ? FocusUpIntoSpecialRows() : FocusDownFromSpecialRows();
      if (!alive) return;
      if (!moved) {
        const bool specialRowFocused = IsSpecialRowFocused();
        const int start = specialRowFocused ? -1 : GetFocusedRecordIndex();
        const bool details = !shift.Contains(ssShift);
        const bool found = FocusNextRecord(start, !up, false, details, details);
        if (!alive) return;
        if (up && !found && specialRowFocused) key = 0;
      }
      if (!GetMultiSelect() && view->GetSite()) view->GetSite()->Update();
      break;
    }
    default:
      break;
  }
}

// Mouse

void TcxGridTableController::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TcxGridTableView* view = GetGridView();
  TcxGridListenerLink alive(view);
  Inherited::MouseUp(button, shift, x, y);
  if (!alive) return;
  TcxGridSite* site = view->GetSite();
  if (TcxGridColumn* column = FPressedColumn; column && site && site->IsMouseInPressedArea(x, y)) {
    SortByHeaderClick(column, shift);
    if (!alive) return;
  }
  SetPressedColumn(nullptr);
}

void TcxGridTableController::Ungroup() {
  TcxGridTableView* view = GetGridView();
  const UpdateLock<TcxCustomGridView> lock(*view);
  for (int level = view->GetGroupedColumnCount() - 1; level >= 0; --level) {
    view->GetGroupedColumn(level)->SetVisible(true);
  }
  view->GetDataController()->GetGroups().ClearGrouping();
}

void TcxGridTableController::SortByHeaderClick(TcxGridColumn* column, TShiftState shift) {
  if (!column->CanSort()) return;
  TcxGridTableView* view = GetGridView();
  TcxGridListenerLink alive(view);
  // Each change of the sorting or the grouping posts the edit in progress first, and a handler of
  // the post may free the column, or the view with this controller; the click then changes no more.
  const Link<TcxGridColumn> clicked(column);
  const auto gone = [&] { return !alive || !clicked; };
  TcxCustomDataController* data = view->GetDataController();
  const bool groupBySorting = view->GetOptionsCustomize()->GetGroupBySorting();
  const auto sort = [&] {
    if (shift.Contains(ssCtrl)) {
      if (groupBySorting && column->GetGroupIndex() == 0 && column->CanGroup()) {
        column->SetGroupIndex(-1);
        if (gone()) return;
        column->SetVisible(true);
      }
      column->SetSortOrder(soNone);
      if (!groupBySorting || gone()) return;
      for (int i = 0; i < view->GetSortedItemCount(); ++i) {
        TcxCustomGridTableItem* item = view->GetSortedItem(i);
        if (!item->CanGroup()) continue;
        item->SetGroupIndex(0);
        return;
      }
      return;
    }
    // The order is read before the sorting is cleared, so that a plain click alternates.
    const TcxDataSortOrder order = column->GetSortOrder();
    if (!shift.Contains(ssShift) && column->GetGroupIndex() == -1) {
      if (groupBySorting && column->CanGroup()) Ungroup();
      if (gone()) return;
      data->ClearSorting(true);
      if (gone()) return;
    }
    column->SetSortOrder(order == soAscending ? soDescending : soAscending);
    if (gone()) return;
    if (groupBySorting && column->GetSortIndex() == 0 && view->GetGroupedItemCount() == 0 &&
        column->CanGroup()) {
      column->SetGroupIndex(0);
    }
  };
  {
    ScopedWaitCursor waitCursor;
    view->BeginUpdate();
    try {
      sort();
    } catch (...) {
      if (alive) view->EndUpdate();
      if (alive) MakeFocusedRecordVisible();
      throw;
    }
    if (alive) view->EndUpdate();
  }
  if (alive) MakeFocusedRecordVisible();
}

void TcxGridTableController::CancelMouseOperations() {
  Inherited::CancelMouseOperations();
  SetPressedColumn(nullptr);
}

void TcxGridTableController::EndDragAndDrop(bool accepted) {
  SetPressedColumn(nullptr);
  Inherited::EndDragAndDrop(accepted);
}

// Classes

ClassRef<TcxCustomGridDragAndDropObject> TcxGridTableController::GetColumnHeaderMovingObjectClass()
    const {
  return ClassOf<TcxGridColumnHeaderMovingObject>();
}

ClassRef<TcxGridEditingController> TcxGridTableController::GetEditingControllerClass() const {
  return ClassOf<TcxGridTableEditingController>();
}

// Percent wildcards of the filter row

int TcxGridTableController::EndsWithPercentWildcard(const std::wstring& text) const {
  const wchar_t wildcard = GetDataController()->GetFilter().GetPercentWildcard();
  return !text.empty() && text.back() == wildcard ? static_cast<int>(text.size()) : 0;
}

void TcxGridTableController::AddPercentWildcard(Variant& value) const {
  if (!value.IsString()) return;
  std::wstring text = value.ToString();
  if (text.empty() || EndsWithPercentWildcard(text) != 0) return;
  text += GetDataController()->GetFilter().GetPercentWildcard();
  value = text;
}

void TcxGridTableController::RemovePercentWildcard(Variant& value) const {
  if (!value.IsString()) return;
  std::wstring text = value.ToString();
  if (EndsWithPercentWildcard(text) == 0) return;
  text.pop_back();
  value = text;
}

// TcxGridTableEditingController

TcxGridTableController* TcxGridTableEditingController::GetController() const {
  return static_cast<TcxGridTableController*>(Inherited::GetController());
}

bool TcxGridTableEditingController::IsFilterRowFocused() const {
  return GetController()->IsFilterRowFocused();
}

bool TcxGridTableEditingController::IsApplyingImmediately() const {
  return IsFilterRowFocused() &&
         static_cast<TcxGridTableView*>(GetGridView())->GetFilterRow()->GetApplyChanges() ==
             fracImmediately;
}

bool TcxGridTableEditingController::NeedsHideEditOnRecordChange() const {
  return Inherited::NeedsHideEditOnRecordChange() ||
         static_cast<TcxGridViewData*>(GetController()->GetViewData())->HasFilterRow();
}

bool TcxGridTableEditingController::CanInitEditing() const {
  // The filter row can always be edited.
  return IsFilterRowFocused() || Inherited::CanInitEditing();
}

bool TcxGridTableEditingController::CanUpdateEditValue() const {
  return Inherited::CanUpdateEditValue() && !FApplyingFilterImmediately;
}

void TcxGridTableEditingController::HandleEditChange() {
  Inherited::HandleEditChange();
  if (!IsApplyingImmediately() || !GetEdit() || !GetEditingItem()) return;
  const ScopedValue<bool> applying(FApplyingFilterImmediately, true);
  GetEditingItem()->SetEditValue(GetEdit()->GetEditingValue());
}

void TcxGridTableEditingController::ProcessEditKeyDown(WORD& key, TShiftState shift) {
  if (key == VK_ESCAPE && IsApplyingImmediately() && GetEdit()) GetEdit()->RequestRevert();
  Inherited::ProcessEditKeyDown(key, shift);
}

void TcxGridTableEditingController::InitEdit() {
  // The value's handlers may free the grid, and the view with it.
  const TcxGridListenerLink alive(GetGridView());
  Inherited::InitEdit();
  if (!alive || !IsFilterRowFocused() || !GetEdit()) return;
  GetEdit()->GetActiveProperties()->SetReadOnly(false);
  if (static_cast<TcxGridTableView*>(GetGridView())->GetFilterRow()->GetApplyChanges() ==
      fracOnCellExit) {
    FillFilterLookupItems();
  }
}

void TcxGridTableEditingController::FillFilterLookupItems() {
  auto* edit = dynamic_cast<TcxCustomTextEdit*>(GetEdit());
  if (!edit || edit->GetActiveProperties() != edit->GetProperties() || !GetEditingItem()) return;
  Owned<TcxGridFilterValueList> values = GetController()->GetViewData()->CreateFilterValueList();
  // The values' texts come from handlers that may free the grid, and the editor with it.
  const Link<TcxCustomTextEdit> alive(edit);
  GetEditingItem()->GetDataBinding()->GetFilterValues(*values);
  if (!alive) return;
  TStringList& lookupItems = edit->GetActiveProperties()->GetLookupItems();
  lookupItems.BeginUpdate();
  try {
    lookupItems.Clear();
    for (int i = 0; i < values->GetCount(); ++i) {
      lookupItems.Add(values->GetItem(i).ItemValue.ToString());
    }
  } catch (...) {
    lookupItems.EndUpdate();
    throw;
  }
  lookupItems.EndUpdate();
}

void TcxGridTableEditingController::RequestDataUpdate() {
  if (IsFilterRowFocused()) {
    UpdateValue();
  } else {
    Inherited::RequestDataUpdate();
  }
}

}  // namespace trovana::ui
