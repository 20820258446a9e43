#pragma once

#include "trovana/ui/grid/records/data/table_view_data.h"
#include "trovana/ui/grid/records/rows/row.h"

namespace trovana::ui {

class TcxGridMasterDataRow;

// The rows of a table view: group, master and data rows, the new item row and the filter row.
class TcxGridViewData : public TcxCustomGridTableViewData {
  TROVANA_CLASS(TcxGridViewData, TcxCustomGridTableViewData)

 public:
  TcxGridTableView* GetGridView() const;

  // Null where there is none.
  TcxCustomGridRow* RowAt(int index) { return static_cast<TcxCustomGridRow*>(RecordAt(index)); }
  TcxGridNewItemRow* GetNewItemRow() const {
    return static_cast<TcxGridNewItemRow*>(GetNewItemRecord());
  }
  TcxGridFilterRow* GetFilterRow() const { return FFilterRow.get(); }
  virtual bool HasFilterRow() const;
  void CheckFilterRow();

  // TcxCustomGridTableViewData
  TcxCustomGridView* MakeDetailVisible(TcxGridLevel* level) override;
  TcxCustomGridRecord* RecordOfKind(TcxGridRecordKind kind, int index) override;
  TcxGridRecordKind KindOfRecord(const TcxCustomGridRecord* record) const override;
  bool HasNewItemRecord() const override;
  void CollapseAll(bool recurse) override;
  void ExpandAll(bool recurse) override;

 protected:
  void Destroy() override;
  ClassRef<TcxCustomGridRecord> GetRecordClass(const TcxDataRowInfo& rowInfo) const override;
  ClassRef<TcxCustomGridRecord> GetNewItemRecordClass() const override;

  virtual ClassRef<TcxGridFilterRow> GetFilterRowClass() const;
  // An expanded master row on screen; failing that, the first from the top, which is expanded.
  virtual TcxGridMasterDataRow* FindMasterRowForDetail();

 private:
  void DestroyFilterRow();

  Owned<TcxGridFilterRow> FFilterRow;
};

}  // namespace trovana::ui
