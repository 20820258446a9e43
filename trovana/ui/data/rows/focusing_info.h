#pragma once

namespace trovana::ui {

// Where the focus is. The record and level let it follow its row when rows move.
struct TcxDataFocusingInfo {
  void Assign(const TcxDataFocusingInfo& source) {
    *this = source;
    Changed = false;
  }
  void Reset() { Level = RecordIndex = RowIndex = -1; }
  bool IsSameFocus(const TcxDataFocusingInfo& other, bool compareRows) const {
    return RecordIndex == other.RecordIndex && Level == other.Level &&
           (!compareRows || RowIndex == other.RowIndex);
  }
  // The record is known but its row is yet to be found.
  void ReadFocusedRecord(int recordIndex) {
    Level = -1;
    RecordIndex = recordIndex;
  }
  void UpdateFromRow(int level, int recordIndex) {
    Level = level;
    RecordIndex = PrevRecordIndex = recordIndex;
  }

  int Level = -1;
  int RecordIndex = -1;
  int RowIndex = -1;
  // The record of the last UpdateFromRow, which outlasts Reset and ReadFocusedRecord.
  int PrevRecordIndex = -1;
  // The focus entered or left the new item row.
  bool Changed = false;
};

}  // namespace trovana::ui
