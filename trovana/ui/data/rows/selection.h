#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/object.h"

namespace trovana::ui {

class TcxCustomDataController;

// One selected row. A group row has the level -1 and its group's index in place of a record.
struct TcxDataSelectionItem {
  static constexpr int kGroupLevel = -1;

  bool IsGroup() const { return Level == kGroupLevel; }

  int Level = 0;
  int RecordIndex = 0;
  int RowIndex = 0;
};

// The selected rows in ascending order, each with its record or group so that it can follow them.
class TcxDataSelection : public TObject {
  TROVANA_CLASS(TcxDataSelection, TObject)

 public:
  using TItemTest = std::function<bool(const TcxDataSelectionItem&)>;

  virtual void Create(TcxCustomDataController* controller);

  int GetItemCount() const { return static_cast<int>(FItems.size()); }
  const TcxDataSelectionItem& GetItem(int position) const;
  const std::vector<TcxDataSelectionItem>& GetItems() const { return FItems; }
  // When the row is not found, `position` is where it would go.
  virtual bool FindRow(int rowIndex, int& position) const;
  int FindGroup(int groupIndex) const;
  int FindRecord(int recordIndex) const;
  bool IsRowSelected(int rowIndex) const;
  bool IsRecordSelected(int recordIndex) const;

  int GetAnchorRowIndex() const { return FAnchorRowIndex; }
  void SetAnchorRowIndex(int rowIndex) { FAnchorRowIndex = rowIndex; }
  virtual void ResetAnchor() { FAnchorRowIndex = -1; }

  // These report a change.
  virtual void AddRow(int position, int rowIndex, int level, int recordIndex);
  void Delete(int position);
  void DeleteIf(const TItemTest& test);
  void DropFilteredOut();
  void ClearRows();
  void ClearRowsAndAnchor();

  // These do not. The position -1 appends.
  virtual void InsertItem(int position, int rowIndex, int level, int recordIndex);
  virtual void DeleteItem(int position);
  virtual void ClearItems();
  virtual void SetItemCount(int count);
  void SetItemRecordIndex(int position, int recordIndex);
  void DropGroupItems();
  void RenumberRows(const std::function<int(const TcxDataSelectionItem&)>& rowOf);
  void SortByRow();

  Event<void()> OnChange;

 private:
  int Find(const TItemTest& test) const;

  TcxCustomDataController* FController = nullptr;
  std::vector<TcxDataSelectionItem> FItems;
  // The selected records in ascending order; dropped by every change and made on demand.
  mutable std::optional<std::vector<int>> FSortedRecords;
  int FAnchorRowIndex = -1;
};

}  // namespace trovana::ui
