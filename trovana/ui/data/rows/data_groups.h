#pragma once

#include <deque>
#include <vector>

#include "trovana/platform/core/values/variant.h"

namespace trovana::ui {

class TcxCustomDataField;

// One group of records.
struct TcxDataGroupInfo {
  // A hidden group carries the row of the collapsed group that hides it.
  int RowIndex = 0;
  bool Expanded = false;
  int Level = 0;
  // At the deepest level, the group's positions in the record list; above it, the flat indexes of
  // its descendants.
  int FirstIndex = 0;
  int LastIndex = 0;
  // An array with an element for each summary item of the level; Empty until calculated.
  Variant SummaryValues;
  // The grouped value as it was compared when the group was made. It finds the group again after
  // a rebuild, whatever has become of the records that made it.
  Variant Value;
};

// The groups of all levels as one flat list, in which each group is followed by its descendants.
class TcxDataGroups {
 public:
  // What a row shows, with its record given by position in the record list.
  struct RowInfo {
    bool Expanded = false;
    int Level = 0;
    int Position = 0;
  };

  TcxDataGroups() = default;
  TcxDataGroups& operator=(TcxDataGroups&&) = default;

  int GetCount() const { return static_cast<int>(FItems.size()); }
  TcxDataGroupInfo* GetItem(int groupIndex) const { return FItems.at(groupIndex); }
  // For reordering the groups that the list already holds.
  void SetItem(int groupIndex, TcxDataGroupInfo* group);
  TcxDataGroupInfo* AddGroup();
  void ClearGroups();

  int GetLevelCount() const { return static_cast<int>(FLevelFields.size()); }
  TcxCustomDataField* GetLevelField(int level) const { return FLevelFields.at(level); }
  const std::vector<TcxCustomDataField*>& GetLevelFields() const { return FLevelFields; }
  void AddLevelField(TcxCustomDataField* field) { FLevelFields.push_back(field); }

  // The tree. The group index -1 stands for its root; answers are -1 where there is nothing.
  bool IsDeepest(const TcxDataGroupInfo& group) const { return group.Level == GetLevelCount() - 1; }
  int GetGroupLevel(int groupIndex) const;
  int GetParentIndex(int groupIndex) const { return GetLookup().Parents.at(groupIndex); }
  // The group itself when it is not deeper than the level.
  int GetAncestorIndex(int groupIndex, int level) const;
  int GetTopLevelCount() const { return GetChildCount(-1); }
  int GetTopLevelGroupIndex(int n) const { return GetChildGroupIndex(-1, n); }
  int GetChildCount(int groupIndex) const;
  int GetChildGroupIndex(int groupIndex, int n) const;
  int GetChildRecordListIndex(int groupIndex, int n) const;
  int GetFirstRecordListIndex(const TcxDataGroupInfo& group) const;
  int FindGroupOfPosition(int position, int level) const;

  // Rows.
  int GetRowCount() const;
  RowInfo GetRowInfo(int rowIndex) const;
  // The group shown in a row, or -1 for a data row.
  int FindByRowIndex(int rowIndex) const;
  // The group shown in the row that a group carries: itself or the ancestor that hides it.
  int FindRowOwner(int groupIndex) const;
  bool IsGroupVisible(int groupIndex) const { return FindRowOwner(groupIndex) == groupIndex; }
  // The group that a row shows or lies in; with a level, its relative at that level.
  int GetGroupIndexByRowIndex(int rowIndex, int level = -1) const;

  // Expansion.
  void SetRowExpanded(int rowIndex, bool expanded, bool recursive);
  void SetAllExpanded(bool expanded);
  // Expands a group's ancestors, and answers whether anything was collapsed.
  bool ExpandPath(int groupIndex, bool includeGroup);
  void RecalculateRowIndexes();

 private:
  // Derived from the flat list when first needed, so that no query has to scan it.
  struct Lookup {
    std::vector<int> Parents;
    std::vector<int> DeepestByPosition;
  };

  const Lookup& GetLookup() const;
  bool IsValidIndex(int groupIndex) const { return groupIndex >= 0 && groupIndex < GetCount(); }
  int NextSiblingIndex(int groupIndex) const;
  int FindGroupAtOrAbove(int rowIndex) const;

  std::deque<TcxDataGroupInfo> FGroups;
  std::vector<TcxDataGroupInfo*> FItems;
  std::vector<TcxCustomDataField*> FLevelFields;
  mutable Lookup FLookup;
};

}  // namespace trovana::ui
