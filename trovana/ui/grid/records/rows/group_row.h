#pragma once

#include "trovana/ui/grid/records/rows/row.h"

namespace trovana::ui {

class TcxDataGroupSummaryItems;

// The row that heads a group.
class TcxGridGroupRow : public TcxCustomGridRow {
  TROVANA_CLASS(TcxGridGroupRow, TcxCustomGridRow)

 public:
  // Null while the grouping has changed and the rows have yet to follow.
  TcxCustomGridTableItem* GetGroupedItem() const;
  virtual Variant GetGroupValue() const;
  // "Caption : value", and that followed by the group's summaries.
  virtual std::wstring GetDisplayCaption() const;
  virtual std::wstring GetDisplayTextWithSummary() const;

  TcxDataGroupSummaryItems* GetGroupSummaryItems() const;
  bool GetGroupSummaryInfo(TcxDataGroupSummaryItems*& items, Variant& values) const;

  // TcxCustomGridRow
  bool IsData() const override { return false; }
  bool IsParent() const override;
  bool GetExpandable() const override;
  bool GetExpanded() const override { return FRecordInfo.Expanded; }
  std::wstring GetDisplayText(int itemIndex) const override;
  void SetDisplayText(int, std::wstring_view) override {}
  void SetValue(int, const Variant&) override {}
  ClassRef<TcxCustomGridRecordViewInfo> GetViewInfoClass() const override;
  ClassRef<TcxCustomGridViewInfoCacheItem> GetViewInfoCacheItemClass() const override;

 protected:
  void DoExpand(bool recurse) override;
  void DoCollapse(bool recurse) override;

 private:
  bool GroupsByDateRanges() const;
};

}  // namespace trovana::ui
