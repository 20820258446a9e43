#pragma once

#include <vector>

#include "trovana/platform/core/values/variant.h"

namespace trovana::ui {

class TcxCustomDataField;

// Which of a group's two states are meant.
struct TcxDataGroupStates {
  bool Expanded = false;
  bool Selected = false;

  bool IsEmpty() const { return !Expanded && !Selected; }
  bool Includes(TcxDataGroupStates other) const {
    return (Expanded || !other.Expanded) && (Selected || !other.Selected);
  }
};

// The state of one group, which is known by its value.
struct TcxDataExpandingInfo {
  int Level = 0;
  Variant Value;
  TcxDataGroupStates State;
};

// Remembers the expanded and the selected groups, in tree order, while the groups are rebuilt.
class TcxDataExpandingInfos {
 public:
  TcxDataGroupStates GetSaveStates() const { return FSaveStates; }
  void SetSaveStates(TcxDataGroupStates states) { FSaveStates = states; }

  int GetFieldCount() const { return static_cast<int>(FFields.size()); }
  TcxCustomDataField* GetField(int level) const { return FFields.at(level); }
  const std::vector<TcxCustomDataField*>& GetFields() const { return FFields; }
  int IndexOfField(const TcxCustomDataField* field) const;
  void AddField(TcxCustomDataField* field);
  void ClearFields() { FFields.clear(); }

  int GetItemCount() const { return static_cast<int>(FItems.size()); }
  const TcxDataExpandingInfo& GetItem(int index) const { return FItems.at(index); }
  void AddItem(int level, Variant value, TcxDataGroupStates state);
  void ClearItems() { FItems.clear(); }

  void ForgetSelection();
  void Clear();
  void ClearIfContains(const TcxCustomDataField* field);

 private:
  std::vector<TcxCustomDataField*> FFields;
  std::vector<TcxDataExpandingInfo> FItems;
  TcxDataGroupStates FSaveStates;
};

}  // namespace trovana::ui
