#include "trovana/ui/data/rows/data_groups.h"

#include <algorithm>

namespace trovana::ui {
namespace {

int RecordCountOf(const TcxDataGroupInfo& deepestGroup) {
  return deepestGroup.LastIndex - deepestGroup.FirstIndex + 1;
}

}  // namespace

void TcxDataGroups::SetItem(int groupIndex, TcxDataGroupInfo* group) {
  FItems.at(groupIndex) = group;
  FLookup.Parents.clear();
}

TcxDataGroupInfo* TcxDataGroups::AddGroup() {
  FLookup.Parents.clear();
  return FItems.emplace_back(&FGroups.emplace_back());
}

void TcxDataGroups::ClearGroups() {
  FLevelFields.clear();
  FItems.clear();
  FGroups.clear();
  FLookup = {};
}

const TcxDataGroups::Lookup& TcxDataGroups::GetLookup() const {
  if (!FLookup.Parents.empty()) return FLookup;
  FLookup.DeepestByPosition.clear();
  std::vector<int> lastAtLevel(GetLevelCount(), -1);
  for (int i = 0; i < GetCount(); ++i) {
    const TcxDataGroupInfo& group = *FItems[i];
    FLookup.Parents.push_back(group.Level > 0 ? lastAtLevel[group.Level - 1] : -1);
    lastAtLevel[group.Level] = i;
    if (IsDeepest(group)) FLookup.DeepestByPosition.push_back(i);
  }
  std::ranges::sort(FLookup.DeepestByPosition, {}, [this](int i) { return FItems[i]->FirstIndex; });
  return FLookup;
}

int TcxDataGroups::GetGroupLevel(int groupIndex) const {
  return IsValidIndex(groupIndex) ? FItems[groupIndex]->Level : -1;
}

int TcxDataGroups::GetAncestorIndex(int groupIndex, int level) const {
  while (groupIndex != -1 && FItems.at(groupIndex)->Level > level) {
    groupIndex = GetParentIndex(groupIndex);
  }
  return groupIndex;
}

int TcxDataGroups::NextSiblingIndex(int groupIndex) const {
  const TcxDataGroupInfo& group = *FItems[groupIndex];
  return (IsDeepest(group) ? groupIndex : group.LastIndex) + 1;
}

int TcxDataGroups::GetChildCount(int groupIndex) const {
  if (groupIndex != -1) {
    if (!IsValidIndex(groupIndex)) return 0;
    if (IsDeepest(*FItems[groupIndex])) return RecordCountOf(*FItems[groupIndex]);
  }
  const int end = groupIndex == -1 ? GetCount() : NextSiblingIndex(groupIndex);
  int count = 0;
  for (int child = groupIndex + 1; child < end; child = NextSiblingIndex(child)) ++count;
  return count;
}

int TcxDataGroups::GetChildGroupIndex(int groupIndex, int n) const {
  if (n < 0 || (groupIndex != -1 && !IsValidIndex(groupIndex))) return -1;
  const int end = groupIndex == -1 ? GetCount() : NextSiblingIndex(groupIndex);
  for (int child = groupIndex + 1; child < end; child = NextSiblingIndex(child)) {
    if (n-- == 0) return child;
  }
  return -1;
}

int TcxDataGroups::GetChildRecordListIndex(int groupIndex, int n) const {
  if (!IsValidIndex(groupIndex)) return -1;
  const TcxDataGroupInfo& group = *FItems[groupIndex];
  return IsDeepest(group) && n >= 0 && n < RecordCountOf(group) ? group.FirstIndex + n : -1;
}

int TcxDataGroups::GetFirstRecordListIndex(const TcxDataGroupInfo& group) const {
  return IsDeepest(group) ? group.FirstIndex : GetFirstRecordListIndex(*GetItem(group.FirstIndex));
}

int TcxDataGroups::FindGroupOfPosition(int position, int level) const {
  const std::vector<int>& deepest = GetLookup().DeepestByPosition;
  const auto after = std::ranges::upper_bound(deepest, position, {},
                                              [this](int i) { return FItems[i]->FirstIndex; });
  if (after == deepest.begin() || position > FItems[after[-1]]->LastIndex) return -1;
  return GetAncestorIndex(after[-1], level);
}

int TcxDataGroups::GetRowCount() const {
  if (FItems.empty()) return 0;
  const TcxDataGroupInfo& last = *FItems[FindRowOwner(GetCount() - 1)];
  return last.RowIndex + 1 + (last.Expanded ? RecordCountOf(last) : 0);
}

TcxDataGroups::RowInfo TcxDataGroups::GetRowInfo(int rowIndex) const {
  const int groupIndex = FindGroupAtOrAbove(rowIndex);
  if (groupIndex == -1) return {};
  const TcxDataGroupInfo& group = *FItems[groupIndex];
  if (group.RowIndex == rowIndex) {
    return {group.Expanded, group.Level, GetFirstRecordListIndex(group)};
  }
  return {false, GetLevelCount(), group.FirstIndex + rowIndex - group.RowIndex - 1};
}

// The last visible group whose row is not below the given one.
int TcxDataGroups::FindGroupAtOrAbove(int rowIndex) const {
  const auto after = std::ranges::upper_bound(FItems, rowIndex, {}, &TcxDataGroupInfo::RowIndex);
  return after == FItems.begin() ? -1 : FindRowOwner(static_cast<int>(after - FItems.begin()) - 1);
}

int TcxDataGroups::FindByRowIndex(int rowIndex) const {
  const int groupIndex = FindGroupAtOrAbove(rowIndex);
  return groupIndex != -1 && FItems[groupIndex]->RowIndex == rowIndex ? groupIndex : -1;
}

int TcxDataGroups::FindRowOwner(int groupIndex) const {
  int owner = groupIndex;
  for (int i = GetParentIndex(groupIndex); i != -1; i = GetParentIndex(i)) {
    if (!FItems[i]->Expanded) owner = i;
  }
  return owner;
}

int TcxDataGroups::GetGroupIndexByRowIndex(int rowIndex, int level) const {
  const int groupIndex = FindGroupAtOrAbove(rowIndex);
  if (groupIndex == -1 || level == -1) return groupIndex;
  if (level >= GetLevelCount()) return -1;
  // First descendants follow their ancestor directly, one for each level.
  const int levelsDown = level - FItems[groupIndex]->Level;
  return levelsDown > 0 ? groupIndex + levelsDown : GetAncestorIndex(groupIndex, level);
}

void TcxDataGroups::SetRowExpanded(int rowIndex, bool expanded, bool recursive) {
  const int groupIndex = FindByRowIndex(rowIndex);
  if (groupIndex == -1) return;
  const int end = recursive ? NextSiblingIndex(groupIndex) : groupIndex + 1;
  for (int i = groupIndex; i < end; ++i) FItems[i]->Expanded = expanded;
  RecalculateRowIndexes();
}

void TcxDataGroups::SetAllExpanded(bool expanded) {
  for (TcxDataGroupInfo* group : FItems) group->Expanded = expanded;
  RecalculateRowIndexes();
}

bool TcxDataGroups::ExpandPath(int groupIndex, bool includeGroup) {
  bool changed = false;
  for (int i = includeGroup ? groupIndex : GetParentIndex(groupIndex); i != -1;
       i = GetParentIndex(i)) {
    changed |= !std::exchange(FItems[i]->Expanded, true);
  }
  if (changed) RecalculateRowIndexes();
  return changed;
}

void TcxDataGroups::RecalculateRowIndexes() {
  int nextRow = 0;
  int visibleDepth = 0;
  for (TcxDataGroupInfo* group : FItems) {
    if (group->Level > visibleDepth) {
      group->RowIndex = nextRow - 1;
      continue;
    }
    group->RowIndex = nextRow++;
    visibleDepth = group->Expanded ? group->Level + 1 : group->Level;
    if (group->Expanded && IsDeepest(*group)) nextRow += RecordCountOf(*group);
  }
}

}  // namespace trovana::ui
