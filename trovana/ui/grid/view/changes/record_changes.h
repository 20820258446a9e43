// The changes of a view that shows records, which is a TcxCustomGridTableView.
#pragma once

#include "trovana/ui/grid/view/changes/change.h"

namespace trovana::ui {

class TcxCustomGridRecord;
class TcxCustomGridTableItem;

// Rows were added or removed. It runs at once, even under a lock.
class TcxGridDataChange : public TcxCustomGridViewChange {
 public:
  using TcxCustomGridViewChange::TcxCustomGridViewChange;

  void Execute(TcxCustomGrid* grid) override;
  bool CanPostpone() const override { return false; }
};

// Recalculates a record, and repaints its cell of the item or, without one, all of it.
class TcxGridRecordChange : public TcxCustomGridViewChange {
 public:
  TcxGridRecordChange(TcxCustomGridView* gridView, TcxCustomGridTableItem* item, int recordIndex,
                      TcxCustomGridRecord* record);

  void Execute(TcxCustomGrid* grid) override;
  bool IsSameChange(const TcxCustomGridChange& other) const override;
  bool IsCoveredBy(const TcxCustomGridChange& other) const override;
  bool IsObsolete() const override;

 private:
  Link<TcxCustomGridTableItem> FItem;
  int FRecordIndex;
  Link<TcxCustomGridRecord> FRecord;
  bool FNamesItem;
};

// Shows that the focus has moved to another record, and raises the view's event.
class TcxGridFocusedRecordChange : public TcxCustomGridViewChange {
 public:
  TcxGridFocusedRecordChange(TcxCustomGridView* gridView, bool newItemRecordFocusingChanged,
                             int focusedRecordIndex, int prevFocusedRecordIndex)
      : TcxCustomGridViewChange(gridView),
        FNewItemRecordFocusingChanged(newItemRecordFocusingChanged),
        FFocusedRecordIndex(focusedRecordIndex),
        FPrevFocusedRecordIndex(prevFocusedRecordIndex) {}

  void Execute(TcxCustomGrid* grid) override;
  bool CanRunInBatch() const override { return false; }
  bool IsSameChange(const TcxCustomGridChange& other) const override;

 private:
  void InvalidateRecords() const;

  bool FNewItemRecordFocusingChanged;
  int FFocusedRecordIndex;
  int FPrevFocusedRecordIndex;
};

}  // namespace trovana::ui
