#pragma once

#include "trovana/ui/grid/records/rows/row.h"

namespace trovana::ui {

class TcxCustomGridView;

// A data row that expands to show one of its details. A detail index is that of a child level.
class TcxGridMasterDataRow : public TcxGridDataRow {
  TROVANA_CLASS(TcxGridMasterDataRow, TcxGridDataRow)

 public:
  int GetDetailCount() const;
  // Makes the view if need be, which may free this row.
  TcxCustomGridView* GetDetailGridView(int index) const;
  bool IsDetailCreated(int index) const;
  bool HasDetailChildren(int index) const;
  virtual bool HasChildren() const;
  bool IsFilterEmpty() const;

  // The detail that is shown, or -1. Asking moves on from one that is hidden or, unless the level
  // shows those, empty.
  int GetActiveDetailIndex();
  int GetStoredActiveDetailIndex() const;
  void SetActiveDetailIndex(int index);
  void ActivateDetailLevel(TcxGridLevel* level);
  TcxGridLevel* GetActiveDetailLevel();
  TcxCustomGridView* GetActiveDetailGridView();
  bool IsActiveDetailCreated();

  // TcxCustomGridRow
  bool GetExpandable() const override;
  bool GetExpanded() const override;
  void ToggleExpanded() override;
  bool CanExpandOnDblClick() const override;
  TcxCustomGridRecord* FirstFocusableDetailRecord() override;
  TcxCustomGridRecord* LastFocusableDetailRecord(bool recursive) override;
  ClassRef<TcxCustomGridRecordViewInfo> GetViewInfoClass() const override;
  ClassRef<TcxCustomGridViewInfoCacheItem> GetViewInfoCacheItemClass() const override;

 protected:
  void DoExpand(bool recurse) override;
  void DoCollapse(bool recurse) override;

 private:
  int ChooseActiveDetailIndex(int storedIndex) const;
  TcxCustomGridTableView* GetShownDetail();
};

}  // namespace trovana::ui
