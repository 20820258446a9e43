#include "trovana/ui/data/rows/controller_groups.h"

#include <algorithm>

#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_info.h"

namespace trovana::ui {

TcxCustomDataControllerInfo& TcxDataControllerGroups::Info() const {
  return FController.GetDataControllerInfo();
}

TcxDataGroups& TcxDataControllerGroups::DataGroups() const { return Info().GetDataGroups(); }

int TcxDataControllerGroups::GetGroupedItemCount() const {
  return Info().GetGroupingFieldList().GetCount();
}

int TcxDataControllerGroups::GetGroupedItemIndex(int level) const {
  return Info().GetGroupingFieldList().GetSortInfo(level).Field->GetIndex();
}

int TcxDataControllerGroups::GetItemGroupIndex(int itemIndex) const {
  return GetLevelOfField(&FController.GetItemField(itemIndex));
}

int TcxDataControllerGroups::GetLevelOfField(const TcxCustomDataField* field) const {
  return Info().GetGroupingFieldList().GetFieldGroupIndex(field);
}

void TcxDataControllerGroups::ChangeItemGroupIndex(int itemIndex, int level) {
  const int oldLevel = GetItemGroupIndex(itemIndex);
  const int lastLevel = GetGroupedItemCount() - (oldLevel == -1 ? 0 : 1);
  if (std::clamp(level, -1, lastLevel) == oldLevel) return;
  // The post of the edit in progress may free the controller, or the item with its field.
  const TcxDataListenerLink alive(&FController);
  const Link<TcxCustomDataField> field(&FController.GetItemField(itemIndex));
  NotifyGroupingChanging();
  if (alive && field) Info().SetFieldGroupIndex(field.get(), level);
}

void TcxDataControllerGroups::ClearGrouping() {
  const TcxDataListenerLink alive(&FController);
  if (GetGroupedItemCount() > 0) NotifyGroupingChanging();
  if (alive) Info().RemoveGrouping();
}

// The edit in progress is posted first, and a handler of the post may free the controller, and
// these groups with it.
void TcxDataControllerGroups::NotifyGroupingChanging() {
  const TcxDataListenerLink alive(&FController);
  FController.BeforeSorting();
  if (alive) FController.FMarkers.GroupingChanged = true;
}

void TcxDataControllerGroups::ChangeExpanding(int rowIndex, bool expanded, bool recursive) {
  Info().SetRowExpanded(rowIndex, expanded, recursive);
}

void TcxDataControllerGroups::FullCollapse() { Info().CollapseAllGroups(); }

void TcxDataControllerGroups::FullExpand() { Info().ExpandAllGroups(); }

int TcxDataControllerGroups::GetGroupIndexOfRow(int rowIndex) const {
  return DataGroups().GetGroupIndexByRowIndex(rowIndex);
}

int TcxDataControllerGroups::GetGroupLevel(int groupIndex) const {
  return DataGroups().GetGroupLevel(groupIndex);
}

int TcxDataControllerGroups::GetChildCount(int groupIndex) const {
  return DataGroups().GetChildCount(groupIndex);
}

int TcxDataControllerGroups::GetChildGroupIndex(int groupIndex, int n) const {
  return DataGroups().GetChildGroupIndex(groupIndex, n);
}

int TcxDataControllerGroups::GetChildRecord(int groupIndex, int n) const {
  const int position = DataGroups().GetChildRecordListIndex(groupIndex, n);
  return position != -1 ? Info().GetRecordIndexAt(position) : -1;
}

void TcxDataControllerGroups::CollectRecordIndexes(std::vector<int>& list, int groupIndex) const {
  const TcxDataGroups& groups = DataGroups();
  const int level = groups.GetGroupLevel(groupIndex);
  if (level == -1 && groupIndex != -1) return;
  for (int i = std::max(groupIndex, 0); i == groupIndex || groups.GetGroupLevel(i) > level; ++i) {
    const TcxDataGroupInfo& group = *groups.GetItem(i);
    if (!groups.IsDeepest(group)) continue;
    for (int position = group.FirstIndex; position <= group.LastIndex; ++position) {
      list.push_back(Info().GetRecordIndexAt(position));
    }
  }
}

void TcxDataControllerGroups::CollectRecordIndexesOfRow(std::vector<int>& list,
                                                        int rowIndex) const {
  if (const int groupIndex = GetGroupIndexOfRow(rowIndex); groupIndex != -1) {
    CollectRecordIndexes(list, groupIndex);
  }
}

bool TcxDataControllerGroups::IsRowInGroup(int rowIndex, int groupRowIndex) const {
  const int groupIndex = GetGroupIndexOfRow(groupRowIndex);
  if (groupIndex == -1) return false;
  return DataGroups().GetAncestorIndex(GetGroupIndexOfRow(rowIndex), GetGroupLevel(groupIndex)) ==
         groupIndex;
}

}  // namespace trovana::ui
