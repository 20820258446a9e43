#include "trovana/ui/data/rows/selection.h"

#include <algorithm>

#include "trovana/platform/core/lists.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxDataSelection)

void TcxDataSelection::Create(TcxCustomDataController* controller) { FController = controller; }

const TcxDataSelectionItem& TcxDataSelection::GetItem(int position) const {
  return ItemAt(FItems, position);
}

bool TcxDataSelection::FindRow(int rowIndex, int& position) const {
  const auto found =
      std::ranges::lower_bound(FItems, rowIndex, {}, &TcxDataSelectionItem::RowIndex);
  position = static_cast<int>(found - FItems.begin());
  return found != FItems.end() && found->RowIndex == rowIndex;
}

int TcxDataSelection::Find(const TItemTest& test) const {
  const auto found = std::ranges::find_if(FItems, test);
  return found != FItems.end() ? static_cast<int>(found - FItems.begin()) : -1;
}

int TcxDataSelection::FindGroup(int groupIndex) const {
  return Find([=](const auto& item) { return item.IsGroup() && item.RecordIndex == groupIndex; });
}

int TcxDataSelection::FindRecord(int recordIndex) const {
  return Find([=](const auto& item) { return !item.IsGroup() && item.RecordIndex == recordIndex; });
}

bool TcxDataSelection::IsRowSelected(int rowIndex) const {
  int position = 0;
  return FindRow(rowIndex, position);
}

bool TcxDataSelection::IsRecordSelected(int recordIndex) const {
  if (!FSortedRecords) {
    FSortedRecords.emplace();
    for (const TcxDataSelectionItem& item : FItems) {
      if (!item.IsGroup()) FSortedRecords->push_back(item.RecordIndex);
    }
    std::ranges::sort(*FSortedRecords);
  }
  return std::ranges::binary_search(*FSortedRecords, recordIndex);
}

void TcxDataSelection::AddRow(int position, int rowIndex, int level, int recordIndex) {
  InsertItem(position, rowIndex, level, recordIndex);
  OnChange();
}

void TcxDataSelection::Delete(int position) {
  DeleteItem(position);
  OnChange();
}

void TcxDataSelection::DeleteIf(const TItemTest& test) {
  if (std::ranges::none_of(FItems, test)) return;
  // Moved to the end first, where deleting costs nothing.
  const auto kept = std::stable_partition(FItems.begin(), FItems.end(), std::not_fn(test));
  for (auto count = FItems.end() - kept; count > 0; --count) DeleteItem(GetItemCount() - 1);
  OnChange();
}

void TcxDataSelection::DropFilteredOut() {
  const TcxCustomDataControllerInfo& rows = FController->GetDataControllerInfo();
  DeleteIf([&](const TcxDataSelectionItem& item) {
    return !item.IsGroup() && rows.GetRecordListPosition(item.RecordIndex) == -1;
  });
}

void TcxDataSelection::ClearRows() {
  if (FItems.empty()) return;
  ClearItems();
  OnChange();
}

void TcxDataSelection::ClearRowsAndAnchor() {
  ResetAnchor();
  ClearRows();
}

void TcxDataSelection::InsertItem(int position, int rowIndex, int level, int recordIndex) {
  FSortedRecords.reset();
  trovana::InsertItem(FItems, position == -1 ? GetItemCount() : position,
                      TcxDataSelectionItem{level, recordIndex, rowIndex});
}

void TcxDataSelection::DeleteItem(int position) {
  FSortedRecords.reset();
  if (TakeItem(FItems, position).RowIndex == FAnchorRowIndex) ResetAnchor();
}

void TcxDataSelection::ClearItems() {
  FSortedRecords.reset();
  FItems.clear();
}

void TcxDataSelection::SetItemCount(int count) {
  while (GetItemCount() > std::max(count, 0)) DeleteItem(GetItemCount() - 1);
  for (int i = GetItemCount(); i < count; ++i) InsertItem(-1, i, 0, i);
}

void TcxDataSelection::SetItemRecordIndex(int position, int recordIndex) {
  FSortedRecords.reset();
  ItemAt(FItems, position).RecordIndex = recordIndex;
}

void TcxDataSelection::DropGroupItems() {
  std::erase_if(FItems, [](const TcxDataSelectionItem& item) { return item.IsGroup(); });
}

void TcxDataSelection::RenumberRows(const std::function<int(const TcxDataSelectionItem&)>& rowOf) {
  for (TcxDataSelectionItem& item : FItems) item.RowIndex = rowOf(item);
  SortByRow();
}

void TcxDataSelection::SortByRow() {
  std::ranges::sort(FItems, {}, &TcxDataSelectionItem::RowIndex);
}

}  // namespace trovana::ui
