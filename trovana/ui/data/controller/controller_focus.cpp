// The data controller's rows, focus, selection and bookmark.
#include <algorithm>

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/summary/data_summary.h"

namespace trovana::ui {

int TcxCustomDataController::GetRowCount() const { return FInfo->GetRowCount(); }

TcxDataRowInfo TcxCustomDataController::GetRowInfo(int rowIndex) const {
  return FInfo->GetRowInfo(rowIndex);
}

Variant TcxCustomDataController::GetRowId(int rowIndex) const {
  FInfo->CheckRowIndex(rowIndex);
  return rowIndex;
}

int TcxCustomDataController::GetRowIndexByRecordIndex(int recordIndex, bool expand) {
  CheckRecordIndex(recordIndex);
  return FInfo->GetRowIndexByRecordIndex(recordIndex, expand);
}

int TcxCustomDataController::GetRowItemIndex(const TcxDataRowInfo& rowInfo, int itemIndex) const {
  const bool isGroupRow =
      !IsNewItemRecord(rowInfo.RecordIndex) && rowInfo.Level < FGroups->GetGroupedItemCount();
  return isGroupRow ? FGroups->GetGroupedItemIndex(rowInfo.Level) : itemIndex;
}

std::wstring TcxCustomDataController::GetRowDisplayText(const TcxDataRowInfo& rowInfo,
                                                        int itemIndex) const {
  return GetDisplayText(rowInfo.RecordIndex, GetRowItemIndex(rowInfo, itemIndex));
}

Variant TcxCustomDataController::GetRowValue(const TcxDataRowInfo& rowInfo, int itemIndex) const {
  return GetValue(rowInfo.RecordIndex, GetRowItemIndex(rowInfo, itemIndex));
}

int TcxCustomDataController::ForEachRow(bool selectedOnly, const TRowVisitor& visitor) {
  int answer = GetRowCount();
  for (int i = 0; i < (selectedOnly ? GetSelectedCount() : GetRowCount()); ++i) {
    const int rowIndex = selectedOnly ? GetSelectedRowIndex(i) : i;
    answer = visitor(rowIndex, GetRowInfo(rowIndex));
  }
  return answer;
}

int TcxCustomDataController::GetFocusedRowIndex() const { return FInfo->GetFocusedRowIndex(); }

int TcxCustomDataController::GetFocusedRecord() const { return FInfo->GetFocusedRecordIndex(); }

int TcxCustomDataController::GetNavigationRecord() const {
  const bool followsCursor = FProvider->IsKeepingEdit() && FProvider->IsGridBuffered();
  return followsCursor ? FProvider->GetGridFocusedRecord() : GetFocusedRecordIndex();
}

bool TcxCustomDataController::ChangeFocusedRow(int rowIndex) {
  if (rowIndex == GetFocusedRowIndex()) return true;
  const bool buffered = FProvider->IsGridBuffered();
  if (buffered && !FProvider->IsInserting() && !CanFocusedRowChange()) return false;
  for (const TcxDataListenerLink& detail : GetCreatedDetailsFrom(0)) {
    if (detail) detail->BeforeFocusedRowChange();
  }
  const KeepAlive pin(this);
  FInfo->ChangeFocusedRow(rowIndex, false);
  if (buffered && !FDestroying && FocusDetailsWithMaster() && GetFocusedRecordIndex() >= 0) {
    FocusDetails(GetFocusedRecordIndex());
  }
  return true;
}

bool TcxCustomDataController::ChangeFocusedRecordIndex(int recordIndex) {
  // Expanding the record's groups rebuilds the rows, whose owner's handlers may free this
  // controller.
  const Link<TcxCustomDataController> alive(this);
  const int rowIndex = GetRowIndexByRecordIndex(recordIndex, true);
  return alive && ChangeFocusedRow(rowIndex);
}

void TcxCustomDataController::CheckFocus() { FInfo->CheckFocus(); }

void TcxCustomDataController::FocusFirstRowIfNone() {
  if (GetFocusedRowIndex() == -1 && !IsNewItemRowActive()) ChangeFocusedRow(0);
}

bool TcxCustomDataController::FocusSelectedRow(int selectedIndex) {
  const int rowIndex = GetSelectedRowIndex(selectedIndex);
  ChangeFocusedRow(rowIndex);
  return GetFocusedRowIndex() == rowIndex;
}

void TcxCustomDataController::GotoFirst() {
  if (IsGridMode()) return FProvider->GridFirst();
  ChangeFocusedRow(0);
}

void TcxCustomDataController::GotoLast() {
  if (IsGridMode()) return FProvider->GridLast();
  ChangeFocusedRow(GetRowCount() - 1);
}

bool TcxCustomDataController::IsBOF() const {
  if (IsGridMode()) return FProvider->IsGridBof();
  return GetFocusedRowIndex() == 0 || GetRowCount() == 0;
}

bool TcxCustomDataController::IsEOF() const {
  if (IsGridMode()) return FProvider->IsGridEof();
  return GetRowCount() == 0 || GetFocusedRowIndex() == GetRowCount() - 1;
}

void TcxCustomDataController::MoveGridModeBuffer(int distance) {
  if (IsGridMode()) FProvider->GridMoveBy(distance);
}

void TcxCustomDataController::SetMultiSelect(bool value) {
  if (value == FMultiSelect) return;
  FMultiSelect = value;
  FFocusedSelected = true;
  UpdateLock lock(*this);
  if (!value) {
    ClearSelection();
  } else if (GetFocusedRowIndex() != -1) {
    ChangeRowSelection(GetFocusedRowIndex(), true);
  }
  if (FSummary->DependsOnSelection()) FSummary->DoChanged(false);
}

void TcxCustomDataController::SetFocusedSelected(bool value) {
  if (FMultiSelect || value == FFocusedSelected) return;
  FFocusedSelected = value;
  if (GetFocusedRowIndex() == -1) return;
  FDeliveredSelection = {1, GetFocusedRowIndex()};
  Change(dccSelection);
}

int TcxCustomDataController::GetSelectedCount() const {
  if (FMultiSelect) return FInfo->GetSelectedCount();
  return FFocusedSelected && GetFocusedRowIndex() != -1 ? 1 : 0;
}

int TcxCustomDataController::GetSelectedRowIndex(int selectedIndex) const {
  if (FMultiSelect) return FInfo->GetSelectedRowIndex(selectedIndex);
  return FFocusedSelected && selectedIndex == 0 ? GetFocusedRowIndex() : -1;
}

bool TcxCustomDataController::IsRowSelected(int rowIndex) const {
  if (FMultiSelect) return FInfo->IsRowSelected(rowIndex);
  return FFocusedSelected && rowIndex == GetFocusedRowIndex();
}

void TcxCustomDataController::ChangeRowSelection(int rowIndex, bool selected) {
  if (FMultiSelect) FInfo->SetRowSelected(rowIndex, selected);
}

void TcxCustomDataController::SelectRows(int fromRowIndex, int toRowIndex) {
  if (!FMultiSelect) return;
  UpdateLock lock(*this);
  const auto [first, last] = std::minmax(fromRowIndex, toRowIndex);
  for (int rowIndex = first; rowIndex <= last; ++rowIndex) ChangeRowSelection(rowIndex, true);
}

void TcxCustomDataController::SelectAll() {
  if (GetRowCount() > 0) SelectRows(0, GetRowCount() - 1);
}

void TcxCustomDataController::SelectFocusedOnly() {
  const int rowIndex = GetFocusedRowIndex();
  if (rowIndex == -1) return ClearSelection();
  SetSelectionAnchor(rowIndex);
  SelectFromAnchor(rowIndex, false);
}

void TcxCustomDataController::ReselectFocusedRow() {
  if (!FMultiSelect) return;
  UpdateLock lock(*this);
  ClearSelection();
  if (GetFocusedRowIndex() != -1) ChangeRowSelection(GetFocusedRowIndex(), true);
}

void TcxCustomDataController::ClearSelection() { FInfo->DeselectAll(); }

int TcxCustomDataController::GetSelectionAnchorRowIndex() const {
  return FInfo->GetSelection().GetAnchorRowIndex();
}

bool TcxCustomDataController::IsSelectionAnchorSet() const {
  return GetSelectionAnchorRowIndex() != -1;
}

void TcxCustomDataController::SetSelectionAnchor(int rowIndex) {
  FInfo->CheckRowIndex(rowIndex);
  FInfo->GetSelection().SetAnchorRowIndex(rowIndex);
}

void TcxCustomDataController::ResetSelectionAnchor() { FInfo->ResetSelectionAnchor(); }

void TcxCustomDataController::SelectFromAnchor(int rowIndex, bool keepSelection) {
  if (!IsSelectionAnchorSet()) return;
  UpdateLock lock(*this);
  if (!keepSelection) ClearSelection();
  SelectRows(GetSelectionAnchorRowIndex(), rowIndex);
}

void TcxCustomDataController::RefreshDeliveredSelection() {
  if (FDeliveredSelection.Count == 1 && GetSelectedCount() == 1) {
    FDeliveredSelection.RowIndex = GetSelectedRowIndex(0);
  }
}

void TcxCustomDataController::SetBookmark() {
  const int oldRecordIndex = FBookmarkRecordIndex;
  StoreBookmark();
  if (FBookmarkRecordIndex != oldRecordIndex) Change(dccBookmark);
}

void TcxCustomDataController::StoreBookmark() { FBookmarkRecordIndex = GetFocusedRecordIndex(); }

void TcxCustomDataController::ClearBookmark() {
  if (!IsBookmarkAvailable()) return;
  ResetBookmark();
  Change(dccBookmark);
}

bool TcxCustomDataController::GotoBookmark() {
  return IsBookmarkAvailable() && FocusBookmarkedRecord();
}

bool TcxCustomDataController::FocusBookmarkedRecord() {
  return ChangeFocusedRecordIndex(FBookmarkRecordIndex);
}

bool TcxCustomDataController::IsBookmarkRow(int rowIndex) const {
  return IsBookmarkAvailable() && GetRowInfo(rowIndex).RecordIndex == FBookmarkRecordIndex;
}

bool TcxCustomDataController::IsBookmarkInvalid() const {
  return FBookmarkRecordIndex >= GetRecordCount() ||
         FInfo->GetRecordListPosition(FBookmarkRecordIndex) == -1;
}

void TcxCustomDataController::CheckBookmark() {
  if (IsBookmarkAvailable() && IsBookmarkInvalid()) ClearBookmark();
}

}  // namespace trovana::ui
