#include "trovana/ui/data/rows/sorting_field_list.h"

#include <algorithm>
#include <utility>

#include "trovana/platform/core/lists.h"

namespace trovana::ui {

TcxSortingFieldInfo TcxSortingFieldList::GetSortInfo(int index) const {
  return ItemAt(FEntries, index);
}

int TcxSortingFieldList::FindField(const TcxCustomDataField* field) const {
  const auto found = std::ranges::find(FEntries, field, &TcxSortingFieldInfo::Field);
  return found != FEntries.end() ? static_cast<int>(found - FEntries.begin()) : -1;
}

TcxDataSortOrder TcxSortingFieldList::GetFieldSortOrder(const TcxCustomDataField* field) const {
  const int index = FindField(field);
  return index != -1 ? FEntries[index].SortOrder : soNone;
}

void TcxSortingFieldList::AddEntry(TcxCustomDataField* field, TcxDataSortOrder order) {
  InsertEntry(GetCount(), field, order);
}

void TcxSortingFieldList::InsertEntry(int index, TcxCustomDataField* field,
                                      TcxDataSortOrder order) {
  InsertItem(FEntries, index, TcxSortingFieldInfo{field, order});
  Changed();
}

void TcxSortingFieldList::DeleteEntry(int index) {
  TakeItem(FEntries, index);
  Changed();
}

void TcxSortingFieldList::ClearEntries() {
  while (!FEntries.empty()) DeleteEntry(0);
}

void TcxSortingFieldList::MoveEntry(int index, int newIndex) {
  if (index == newIndex) return;
  MoveItemTo(FEntries, index, newIndex);
  Changed();
}

void TcxSortingFieldList::SetEntrySortOrder(int index, TcxDataSortOrder order) {
  if (std::exchange(ItemAt(FEntries, index).SortOrder, order) != order) Changed();
}

void TcxSortingFieldList::RemoveField(const TcxCustomDataField* field) {
  if (const int index = FindField(field); index != -1) DeleteEntry(index);
}

void TcxSortingFieldList::AppendMissing(const TcxSortingFieldList& other) {
  for (const auto& [field, order] : other) {
    if (FindField(field) == -1) AddEntry(field, order);
  }
}

void TcxSortingFieldList::ApplySortOrder(TcxCustomDataField* field, TcxDataSortOrder order) {
  if (order == soNone) return RemoveField(field);
  const int index = FindField(field);
  if (index == -1) return AddEntry(field, order);
  SetEntrySortOrder(index, order);
}

void TcxSortingFieldList::NotifyIfContains(const TcxCustomDataField* field) {
  if (FindField(field) != -1) Changed();
}

void TcxSortingFieldList::Changed() {
  if (FOnChange) FOnChange();
}

void TcxGroupingFieldList::SetFieldGroupIndex(TcxCustomDataField* field, int groupIndex) {
  if (groupIndex < 0) return RemoveField(field);
  const int index = FindField(field);
  if (index == -1) return InsertEntry(std::min(groupIndex, GetCount()), field, soAscending);
  MoveEntry(index, std::min(groupIndex, GetCount() - 1));
}

void TcxGroupingFieldList::SyncSortOrders(const TcxSortingFieldList& sorting) {
  for (const TcxSortingFieldInfo& entry : *this) {
    ApplySortOrder(entry.Field, sorting.GetFieldSortOrder(entry.Field));
  }
}

std::vector<TcxCustomDataField*> TcxGroupingFieldList::GetFields() const {
  std::vector<TcxCustomDataField*> fields;
  for (const TcxSortingFieldInfo& entry : *this) fields.push_back(entry.Field);
  return fields;
}

void TcxGroupingFieldList::ApplySortOrder(TcxCustomDataField* field, TcxDataSortOrder order) {
  TcxSortingFieldList::ApplySortOrder(field, order == soNone ? soAscending : order);
}

}  // namespace trovana::ui
