#pragma once

#include <vector>

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomDataControllerInfo;
class TcxCustomDataField;
class TcxDataGroups;

// A controller's grouping: the grouped items, expansion, and the tree of groups. A group index
// counts the groups of all levels in tree order; -1 is the root.
class TcxDataControllerGroups {
 public:
  explicit TcxDataControllerGroups(TcxCustomDataController& controller) : FController(controller) {}

  int GetGroupedItemCount() const;
  int GetGroupedItemIndex(int level) const;
  // The level at which an item or field is grouped, or -1.
  int GetItemGroupIndex(int itemIndex) const;
  int GetLevelOfField(const TcxCustomDataField* field) const;
  void ChangeItemGroupIndex(int itemIndex, int level);
  void ClearGrouping();

  void ChangeExpanding(int rowIndex, bool expanded, bool recursive);
  void FullCollapse();
  void FullExpand();

  int GetGroupIndexOfRow(int rowIndex) const;
  int GetGroupLevel(int groupIndex) const;
  // The children of a deepest group are its records.
  int GetChildCount(int groupIndex) const;
  int GetChildGroupIndex(int groupIndex, int n) const;
  int GetChildRecord(int groupIndex, int n) const;
  void CollectRecordIndexes(std::vector<int>& list, int groupIndex) const;
  void CollectRecordIndexesOfRow(std::vector<int>& list, int rowIndex) const;
  bool IsRowInGroup(int rowIndex, int groupRowIndex) const;

 private:
  TcxCustomDataControllerInfo& Info() const;
  TcxDataGroups& DataGroups() const;
  void NotifyGroupingChanging();

  TcxCustomDataController& FController;
};

}  // namespace trovana::ui
