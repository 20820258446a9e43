// The events of a view with records, and what its navigator's buttons do.
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/grid/navigator/navigator_source.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/data/date_ranges.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/records/table_view.h"

namespace trovana::ui {

bool TcxCustomGridTableView::DoCanFocusRecord(TcxCustomGridRecord* record) {
  bool allow = true;
  OnCanFocusRecord(this, record, allow);
  return allow;
}

bool TcxCustomGridTableView::DoCanSelectRecord(int rowIndex) {
  bool allow = true;
  if (OnCanSelectRecord) OnCanSelectRecord(this, GetViewData()->RecordAt(rowIndex), allow);
  return allow;
}

bool TcxCustomGridTableView::DoCellClick(TcxGridTableDataCellViewInfo* cell, TMouseButton button,
                                         TShiftState shift) {
  bool handled = false;
  OnCellClick(this, cell, button, shift, handled);
  return handled;
}

bool TcxCustomGridTableView::DoCellDblClick(TcxGridTableDataCellViewInfo* cell, TMouseButton button,
                                            TShiftState shift) {
  bool handled = false;
  OnCellDblClick(this, cell, button, shift, handled);
  return handled;
}

void TcxCustomGridTableView::DoCustomDrawCell(TcxCanvas& canvas, TcxGridTableDataCellViewInfo* cell,
                                              bool& done) {
  if (HasCustomDrawCell()) OnCustomDrawCell(this, canvas, cell, done);
}

void TcxCustomGridTableView::DoCustomDrawPartBackground(TcxCanvas& canvas,
                                                        TcxCustomGridCellViewInfo* part,
                                                        bool& done) {
  if (HasCustomDrawPartBackground()) OnCustomDrawPartBackground(this, canvas, part, done);
}

bool TcxCustomGridTableView::DoEditing(TcxCustomGridTableItem* item) {
  bool allow = true;
  OnEditing(this, item, allow);
  return allow;
}

void TcxCustomGridTableView::DoEditChanged(TcxCustomGridTableItem* item) {
  OnEditChanged(this, item);
}

void TcxCustomGridTableView::DoEditKeyDown(TcxCustomGridTableItem* item, TcxCustomEdit* edit,
                                           WORD& key, TShiftState shift) {
  OnEditKeyDown(this, item, edit, key, shift);
}

void TcxCustomGridTableView::DoEditKeyPress(TcxCustomGridTableItem* item, TcxCustomEdit* edit,
                                            wchar_t& key) {
  OnEditKeyPress(this, item, edit, key);
}

void TcxCustomGridTableView::DoEditKeyUp(TcxCustomGridTableItem* item, TcxCustomEdit* edit,
                                         WORD& key, TShiftState shift) {
  OnEditKeyUp(this, item, edit, key, shift);
}

void TcxCustomGridTableView::DoEditValueChanged(TcxCustomGridTableItem* item) {
  OnEditValueChanged(this, item);
}

bool TcxCustomGridTableView::DoFilterCustomization() {
  bool done = false;
  OnFilterCustomization(this, done);
  return done;
}

bool TcxCustomGridTableView::DoFilterDialogShow(TcxCustomGridTableItem* item) {
  bool done = false;
  OnFilterDialogShow(this, item, done);
  return done;
}

void TcxCustomGridTableView::DoFocusedItemChanged(TcxCustomGridTableItem* prevItem,
                                                  TcxCustomGridTableItem* item) {
  OnFocusedItemChanged(this, prevItem, item);
}

// The grid would tell its notification subscribers first; nothing subscribes to them.
void TcxCustomGridTableView::DoFocusedRecordChanged(int prevRowIndex, int rowIndex,
                                                    bool newItemRowChanged) {
  if (!OnFocusedRecordChanged) return;
  TcxCustomGridTableViewData* viewData = GetViewData();
  TcxCustomGridRecord* prevRecord = viewData->RecordAt(prevRowIndex);
  TcxCustomGridRecord* record = viewData->RecordAt(rowIndex);
  OnFocusedRecordChanged(this, prevRecord, record, newItemRowChanged);
}

void TcxCustomGridTableView::DoGetCellHeight(TcxCustomGridRecord* record,
                                             TcxCustomGridTableItem* item,
                                             TcxGridTableDataCellViewInfo* cell, int& height) {
  if (HasGetCellHeight()) OnGetCellHeight(this, record, item, cell, height);
}

std::wstring TcxCustomGridTableView::DoGetDragDropText(TcxCustomGridRecord* record,
                                                       TcxCustomGridTableItem* item) {
  std::wstring text;
  if (record && item) text = record->GetDisplayText(item->GetIndex());
  OnGetDragDropText(this, record, item, text);
  return text;
}

void TcxCustomGridTableView::DoInitEdit(TcxCustomGridTableItem* item, TcxCustomEdit* edit) {
  OnInitEdit(this, item, edit);
}

void TcxCustomGridTableView::DoInitEditValue(TcxCustomGridTableItem* item, TcxCustomEdit* edit,
                                             Variant& value) {
  OnInitEditValue(this, item, edit, value);
}

void TcxCustomGridTableView::DoInitFilteringDateRanges(TcxCustomGridTableItem* item) {
  if (HasInitFilteringDateRanges()) {
    OnInitFilteringDateRanges(item, &item->GetFilteringDateRanges());
  }
}

void TcxCustomGridTableView::DoInitGroupingDateRanges(TcxCustomGridTableItem* item) {
  if (HasInitGroupingDateRanges()) OnInitGroupingDateRanges(item, &item->GetGroupingDateRanges());
}

void TcxCustomGridTableView::DoSelectionChanged() { OnSelectionChanged(this); }

void TcxCustomGridTableView::DoTopRecordIndexChanged() { OnTopRecordIndexChanged(this); }

// The navigator's buttons

void TcxCustomGridTableView::GoToNextRecord() {
  const Link<TcxCustomGridTableController> controller(GetController());
  const bool appendAllowed = controller->IsAppendAllowed();
  controller->SetAppendAllowed(false);
  const auto restore = ScopeExit([&] {
    if (controller) controller->SetAppendAllowed(appendAllowed);
  });
  controller->FocusNext(false, true);
}

void TcxCustomGridTableView::ExecuteButtonAction(int buttonIndex) {
  TcxCustomGridTableController* controller = GetController();
  TcxCustomDataController* dataController = GetDataController();
  switch (buttonIndex) {
    case nbiFirst:
      controller->FocusFirstRecord(true);
      break;
    case nbiPriorPage:
      controller->FocusPrevPage(true);
      break;
    case nbiPrior:
      controller->FocusPrev(false, true);
      break;
    case nbiNext:
      GoToNextRecord();
      break;
    case nbiNextPage:
      controller->FocusNextPage(true);
      break;
    case nbiLast:
      controller->FocusLastRecord(false, true);
      break;
    case nbiInsert:
      controller->CreateNewRecord(false);
      break;
    case nbiAppend:
      controller->CreateNewRecord(true);
      break;
    case nbiDelete:
      controller->DeleteSelection();
      break;
    case nbiEdit: {
      // The data controller's events may free the view.
      const TcxGridListenerLink alive(this);
      dataController->Edit();
      if (!alive) break;
      if (TcxCustomGridTableItem* item = controller->GetFocusedItem()) item->SetEditing(true);
      break;
    }
    case nbiPost: {
      const TcxGridListenerLink alive(this);
      controller->GetEditingController()->UpdateValue();
      if (alive) dataController->Post();
      break;
    }
    case nbiCancel:
      dataController->Cancel();
      break;
    case nbiRefresh:
      dataController->Refresh();
      break;
    case nbiSaveBookmark:
      dataController->SetBookmark();
      break;
    case nbiGotoBookmark:
      dataController->GotoBookmark();
      break;
    case nbiFilter:
      GetFiltering()->ShowFilterDialog();
      break;
    default:
      break;
  }
}

}  // namespace trovana::ui
