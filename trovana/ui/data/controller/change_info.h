// The records by which a data controller tells its owner what changed.
#pragma once

#include <vector>

#include "trovana/ui/data/controller/data_types.h"

namespace trovana::ui {

// The base of the change records; the receiver finds the kind with dynamic_cast.
struct TcxUpdateControlInfo {
  virtual ~TcxUpdateControlInfo() = default;
};

// Values or records changed, or the rows were rebuilt. An index of -1 means all.
struct TcxDataChangedInfo : TcxUpdateControlInfo {
  explicit TcxDataChangedInfo(TcxDataChangeKind kind = dckTotal, int itemIndex = -1,
                              int recordIndex = -1)
      : Kind(kind), ItemIndex(itemIndex), RecordIndex(recordIndex) {}

  TcxDataChangeKind Kind;
  int ItemIndex;
  int RecordIndex;
};

// The order of the rows, the summaries or the details changed.
struct TcxLayoutChangedInfo : TcxUpdateControlInfo {};

// The focused record's edit state changed.
struct TcxUpdateRecordInfo : TcxUpdateControlInfo {
  int RecordIndex = -1;
};

// The focus moved to another row.
struct TcxFocusedRowChangedInfo : TcxUpdateControlInfo {
  int FocusedRowIndex = -1;
  int PrevFocusedRowIndex = -1;
};

// The focus moved to another record, or entered or left the new item row.
struct TcxFocusedRecordChangedInfo : TcxUpdateControlInfo {
  int FocusedRecordIndex = -1;
  int PrevFocusedRecordIndex = -1;
  int FocusedRowIndex = -1;
  int PrevFocusedRowIndex = -1;
  bool NewItemRowFocusingChanged = false;
};

// The listed rows were selected or deselected; with none listed, any row may have been.
class TcxSelectionChangedInfo : public TcxUpdateControlInfo {
 public:
  TcxSelectionChangedInfo() = default;
  TcxSelectionChangedInfo(int prevRowIndex, int rowIndex) {
    if (prevRowIndex != -1) FRowIndexes.push_back(prevRowIndex);
    if (rowIndex != -1 && rowIndex != prevRowIndex) FRowIndexes.push_back(rowIndex);
  }

  int GetRowIndexCount() const { return static_cast<int>(FRowIndexes.size()); }
  int GetRowIndex(int position) const { return FRowIndexes.at(position); }

 private:
  std::vector<int> FRowIndexes;
};

// The incremental search started, moved on or stopped.
struct TcxSearchChangedInfo : TcxUpdateControlInfo {};

// The bookmark was set, moved or dropped.
struct TcxBookmarkChangedInfo : TcxUpdateControlInfo {};

// The groups are about to be rebuilt. Row information is not stable while this is delivered.
struct TcxGroupingChangingInfo : TcxUpdateControlInfo {};

}  // namespace trovana::ui
