// The records of the table view: the base of its rows, and the rows that have cells.
#pragma once

#include "trovana/ui/data/filter/filter_types.h"
#include "trovana/ui/grid/records/data/record.h"

namespace trovana::ui {

class TcxGridLevel;
class TcxGridTableView;
class TcxGridViewData;

// A record of a table view. Left, Right and the keypad's asterisk collapse and expand it.
class TcxCustomGridRow : public TcxCustomGridRecord {
  TROVANA_CLASS(TcxCustomGridRow, TcxCustomGridRecord)

 public:
  TcxGridTableView* GetGridView() const;
  TcxGridLevel* GetGridViewLevel() const;
  TcxGridViewData* GetViewData() const;

  bool IsFilterRow() const;
  bool IsNewItemRow() const { return IsNewItemRecord(); }
  virtual bool CanExpandOnDblClick() const { return GetExpandable(); }
  // Whether its cells take part in the selection of columns.
  virtual bool HasSelectableCells() const { return false; }

  void KeyDown(WORD& key, TShiftState shift) override;
};

// A row that shows a record's values.
class TcxGridDataRow : public TcxCustomGridRow {
  TROVANA_CLASS(TcxGridDataRow, TcxCustomGridRow)

 public:
  bool HasCells() const override { return true; }
  bool HasSelectableCells() const override { return true; }
  ClassRef<TcxCustomGridRecordViewInfo> GetViewInfoClass() const override;
  ClassRef<TcxCustomGridViewInfoCacheItem> GetViewInfoCacheItemClass() const override;
};

// The row in which a new record is entered.
class TcxGridNewItemRow : public TcxGridDataRow {
  TROVANA_CLASS(TcxGridNewItemRow, TcxGridDataRow)

 public:
  bool HasSelectableCells() const override { return false; }
};

// The row whose cells show and set one filter condition for each column.
class TcxGridFilterRow : public TcxGridNewItemRow {
  TROVANA_CLASS(TcxGridFilterRow, TcxGridNewItemRow)

 public:
  void RefreshRecordInfo() override;
  Variant GetValue(int itemIndex) const override;
  void SetValue(int itemIndex, const Variant& value) override;
  std::wstring GetDisplayText(int itemIndex) const override;
  void SetDisplayText(int itemIndex, std::wstring_view text) override;

  // Being selected is this row's way of having the focus.
  bool GetSelected() const override { return FSelected; }
  void SetSelected(bool value) override;
  bool CanFocusCells() const override { return true; }
  bool GetVisible() const override { return true; }
  void KeyDown(WORD& key, TShiftState shift) override;

 protected:
  void Destroy() override;

  virtual std::wstring GetFilterDisplayText(int itemIndex, const Variant& value);
  virtual TcxFilterOperatorKind GetFilterOperatorKind(const Variant& value,
                                                      bool checkWildcards) const;
  virtual bool IsFilterConditionSupported(TcxFilterOperatorKind kind, const Variant& value) const;

 private:
  TcxFilterCriteriaItem* GetShownCondition(int itemIndex) const;

  bool FSelected = false;
};

}  // namespace trovana::ui
