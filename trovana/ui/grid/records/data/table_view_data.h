#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "trovana/ui/data/filter/filter_types.h"
#include "trovana/ui/grid/records/data/record.h"
#include "trovana/ui/grid/view/view_data.h"

namespace trovana::ui {

class TcxCustomDataField;

// A view's record objects, each made when its row is first asked for, and the rules by which dates
// and editors turn values into texts and groups.
class TcxCustomGridTableViewData : public TcxCustomGridViewData {
  TROVANA_CLASS(TcxCustomGridTableViewData, TcxCustomGridViewData)

 public:
  TcxCustomGridTableView* GetGridView() const;
  TcxCustomGridTableController* GetController() const;
  TcxCustomGridTableViewInfo* GetViewInfo() const;

  // Records, by row index. The lookups answer null where there is none.
  int GetRecordCount() const { return FRecordCount; }
  bool HasRecordAt(int index) const { return index >= 0 && index < FRecordCount; }
  TcxCustomGridRecord* RecordAt(int index);
  TcxCustomGridRecord* GetRecordByRecordIndex(int recordIndex) override;
  virtual TcxCustomGridRecord* RecordOfKind(TcxGridRecordKind kind, int index);
  virtual TcxGridRecordKind KindOfRecord(const TcxCustomGridRecord* record) const;

  TcxCustomGridRecord* GetEditingRecord() const { return FEditingRecord; }
  void UpdateEditingRecord();

  virtual bool HasNewItemRecord() const { return false; }
  TcxCustomGridRecord* GetNewItemRecord() const { return FNewItemRecord.get(); }
  void CheckNewItemRecord();

  // Frees all record objects.
  virtual void Refresh(int recordCount);
  // Keeps the objects, and has them ask for their rows again.
  void RefreshRecords();
  // Set while the rows are known to stay as they are, as when a master row turns to another of its
  // details: a change of the data controller's layout then keeps the records and refreshes them.
  bool GetKeepsRecords() const { return FKeepsRecords; }
  void SetKeepsRecords(bool value) { FKeepsRecords = value; }

  virtual void CollapseAll(bool recurse);
  virtual void ExpandAll(bool recurse);

  // Filtering. A null parent is the filter's root. No condition is added, and null is the answer,
  // when the item's text handler frees the grid.
  TcxFilterCriteriaItem* AddItemFilterCondition(TcxFilterCriteriaItemList* parent,
                                                TcxCustomGridTableItem* item,
                                                TcxFilterOperatorKind kind, const Variant& value,
                                                std::wstring displayText, bool replace);
  Owned<TcxGridFilterValueList> CreateFilterValueList() const;

  // The editor's text for a value, or for the period that it lies in when an operation is given.
  // Without an operation there is none for an editor that works on the text.
  virtual std::optional<std::wstring> GetPropertiesDisplayText(
      int recordIndex, int itemIndex, std::optional<TcxGridDataOperation> operation = {}) const;

  // Date ranges.
  virtual bool IsDateRangeItem(const TcxCustomGridTableItem& item,
                               TcxGridDataOperation operation) const;
  virtual bool IsDateRangeComparison(const TcxCustomDataField& field,
                                     TcxGridDataOperation operation) const;
  virtual Variant GetDateRangeValue(const TcxCustomGridTableItem& item, const Variant& value,
                                    TcxGridDataOperation operation) const;
  virtual std::wstring GetDateRangeDisplayText(int recordIndex, int itemIndex,
                                               TcxGridDataOperation operation) const;
  virtual int CompareDateRangeValues(const TcxCustomDataField& field, const Variant& value1,
                                     const Variant& value2, TcxGridDataOperation operation) const;

 protected:
  void Destroy() override;

  virtual ClassRef<TcxCustomGridRecord> GetRecordClass(const TcxDataRowInfo& rowInfo) const = 0;
  virtual ClassRef<TcxCustomGridRecord> GetNewItemRecordClass() const { return nullptr; }
  virtual ClassRef<TcxGridFilterValueList> GetFilterValueListClass() const;

 private:
  TcxCustomGridRecord* CreateRecord(int index);
  void DestroyRecords();

  // By row index, and sparse, so that a refresh costs the same for any number of rows.
  std::unordered_map<int, Owned<TcxCustomGridRecord>> FRecords;
  int FRecordCount = 0;
  Owned<TcxCustomGridRecord> FNewItemRecord;
  Link<TcxCustomGridRecord> FEditingRecord;
  bool FKeepsRecords = false;
};

}  // namespace trovana::ui
