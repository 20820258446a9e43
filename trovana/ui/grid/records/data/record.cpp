#include "trovana/ui/grid/records/data/record.h"

#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/view_infos/record_view_infos.h"
#include "trovana/ui/grid/view/changes/record_changes.h"

namespace trovana::ui {
namespace {

constexpr WORD kImeProcessKey = 229;

bool IsOpeningKey(WORD key) { return key == VK_RETURN || key == VK_F2 || key == kImeProcessKey; }

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomGridRecord)

void TcxCustomGridRecord::Create(TcxCustomGridTableViewData* viewData, int index,
                                 const TcxDataRowInfo& recordInfo) {
  FViewData = viewData;
  FIndex = index;
  FRecordInfo = recordInfo;
}

TcxCustomGridTableView* TcxCustomGridRecord::GetGridView() const {
  return FViewData->GetGridView();
}

TcxCustomGridTableController* TcxCustomGridRecord::GetController() const {
  return FViewData->GetController();
}

TcxCustomDataController* TcxCustomGridRecord::GetDataController() const {
  return FViewData->GetDataController();
}

void TcxCustomGridRecord::RefreshRecordInfo() {
  TcxCustomDataController* dataController = GetDataController();
  if (IsNewItemRecord()) {
    FRecordInfo = {false, 0, dataController->GetNewItemRecordIndex()};
  } else {
    FRecordInfo = dataController->GetRowInfo(FIndex);
  }
}

bool TcxCustomGridRecord::IsValid() const {
  return GetRecordIndex() >= 0 && GetRecordIndex() < GetDataController()->GetRecordCount();
}

bool TcxCustomGridRecord::IsNewItemRecord() const { return FViewData->GetNewItemRecord() == this; }

bool TcxCustomGridRecord::IsLast() const { return FIndex == FViewData->GetRecordCount() - 1; }

TcxCustomGridRecord* TcxCustomGridRecord::GetParentRecord() const {
  if (GetLevel() == 0) return GetGridView()->GetMasterGridRecord();
  for (int index = FIndex - 1; index >= 0; --index) {
    TcxCustomGridRecord* record = FViewData->RecordAt(index);
    if (record->GetLevel() < GetLevel()) return record;
  }
  return nullptr;
}

bool TcxCustomGridRecord::IsParentRecordLast(int levelOffset) const {
  if (IsLast()) return true;
  const TcxCustomGridRecord* next = FViewData->RecordAt(FIndex + 1);
  return next->GetLevel() < GetLevel() - levelOffset;
}

int TcxCustomGridRecord::GetLastParentRecordCount() const {
  int count = 0;
  while (count < GetLevel() && IsParentRecordLast(count)) ++count;
  return count;
}

// Values

int TcxCustomGridRecord::GetValueCount() const { return GetDataController()->GetItemCount(); }

Variant TcxCustomGridRecord::GetValue(int itemIndex) const {
  return GetDataController()->GetRowValue(FRecordInfo, itemIndex);
}

void TcxCustomGridRecord::SetValue(int itemIndex, const Variant& value) {
  GetDataController()->SetValue(GetRecordIndex(), itemIndex, value);
}

std::wstring TcxCustomGridRecord::GetDisplayText(int itemIndex) const {
  return GetDataController()->GetRowDisplayText(FRecordInfo, itemIndex);
}

void TcxCustomGridRecord::SetDisplayText(int itemIndex, std::wstring_view text) {
  GetDataController()->SetDisplayText(GetRecordIndex(), itemIndex, text);
}

// Expanding

void TcxCustomGridRecord::ChangeExpanded(bool value) {
  if (value == GetExpanded()) return;
  if (value) {
    ExpandRecord(false);
  } else {
    CollapseRecord(false);
  }
}

void TcxCustomGridRecord::ExpandRecord(bool recurse) {
  if (GetExpandable()) DoExpand(recurse);
}

void TcxCustomGridRecord::CollapseRecord(bool recurse) {
  if (GetExpandable()) DoCollapse(recurse);
}

// Focus, selection and editing

bool TcxCustomGridRecord::CanFocus() { return GetGridView()->DoCanFocusRecord(this); }

bool TcxCustomGridRecord::CanFocusCells() const {
  return GetGridView()->GetOptionsSelection()->GetCellSelect();
}

bool TcxCustomGridRecord::IsFocused() const { return GetController()->GetFocusedRecord() == this; }

// Both ways go through the controller's FocusRecord, where the filter row and the new-item row
// keep a focus of their own beside the data controller's focused row.
void TcxCustomGridRecord::SetFocused(bool value) {
  TcxCustomGridTableController* controller = GetController();
  if (value) {
    controller->FocusRecord(this);
  } else if (IsFocused()) {
    controller->FocusRecord(nullptr);
  }
}

bool TcxCustomGridRecord::GetSelected() const {
  if (IsNewItemRecord()) return GetDataController()->IsNewItemRowActive();
  return GetDataController()->IsRowSelected(FIndex);
}

void TcxCustomGridRecord::SetSelected(bool value) {
  if (IsNewItemRecord()) {
    GetDataController()->SetNewItemRowFocused(value);
  } else if (GetGridView()->GetOptionsSelection()->GetMultiSelect()) {
    GetDataController()->ChangeRowSelection(FIndex, value);
  }
}

bool TcxCustomGridRecord::IsEditing() const { return FViewData->GetEditingRecord() == this; }

void TcxCustomGridRecord::KeyDown(WORD& key, TShiftState shift) {
  if (IsOpeningKey(key)) {
    OpenEditorByKey(key, shift);
  } else if (key == VK_ADD || key == VK_SUBTRACT) {
    if (!GetExpandable()) return;
    const bool expand = key == VK_ADD;
    key = 0;
    // Expanding refreshes the rows, which frees this record; nothing of it is used after.
    GetController()->SetSpaceHandled(true);
    if (expand) {
      ExpandRecord(false);
    } else {
      CollapseRecord(false);
    }
  }
}

void TcxCustomGridRecord::OpenEditorByKey(WORD& key, TShiftState shift) {
  if (!HasCells()) return;
  TcxCustomGridTableItem* item = GetController()->GetFocusedItem();
  if (!item) return;
  const bool shiftAllowed = shift.IsEmpty() || (key == VK_RETURN && shift == TShiftState{ssShift});
  if (!shiftAllowed) return;
  // The editor's handlers may free the grid, and this record with it, or the item; the key is
  // then spent.
  const Link<TcxCustomGridRecord> alive(this);
  const Link<TcxCustomGridTableItem> itemAlive(item);
  item->SetEditing(true);
  if (!alive || !itemAlive) {
    key = 0;
    return;
  }
  if (item->IsEditing() && key != kImeProcessKey) key = 0;
}

// On screen

void TcxCustomGridRecord::SetViewInfo(TcxCustomGridRecordViewInfo* value) { FViewInfo = value; }

bool TcxCustomGridRecord::GetVisible() const {
  if (IsNewItemRecord()) return true;
  return FViewInfo && FViewInfo->GetVisible();
}

void TcxCustomGridRecord::MakeVisible() { GetController()->MakeRecordVisible(this); }

void TcxCustomGridRecord::Invalidate(TcxCustomGridTableItem* item) {
  if (!HasViewInfo()) return;
  TcxCustomGridTableView* view = GetGridView();
  view->PostChange(std::make_unique<TcxGridRecordChange>(view, item, FIndex, this));
}

}  // namespace trovana::ui
