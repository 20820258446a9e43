// What a column's filter drop-down offers.
#pragma once

#include <string>

#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/foundation/base/mru_items.h"
#include "trovana/ui/grid/records/record_types.h"

namespace trovana::ui {

class TcxCustomGridDateRange;

// An entry that the application added; choosing it raises the item's OnUserFiltering.
inline constexpr auto vkUser = static_cast<TcxFilterValueItemKind>(4);
// A relative date, whose value is the operator's number, or a period, whose value is its bounds.
inline constexpr auto vkDateFilter = static_cast<TcxFilterValueItemKind>(8);

// A column's values, with relative dates, years and months for a date column.
class TcxGridFilterValueList : public TcxDataFilterValueList {
  TROVANA_CLASS(TcxGridFilterValueList, TcxDataFilterValueList)

 public:
  using Inherited::Load;
  virtual void Load(TcxCustomGridTableItem* item, bool sortByDisplayText, bool filteredRecordsOnly);

  // Turns an entry into conditions on the item. A null parent is the filter's root.
  void ApplyFilterValue(TcxCustomGridTableItem* item, int index, bool addToMRU, bool replace = true,
                        TcxFilterCriteriaItemList* parent = nullptr);

  int IndexOfCriteriaItem(const TcxFilterCriteriaItem* condition) const override;

 protected:
  virtual Set<TcxFilterOperatorKind> GetDateOperators() const;
  virtual void AddRelativeDateFilters(TcxCustomGridTableItem* item);
  virtual void AddFilteringDateRanges(TcxCustomGridTableItem* item);
  virtual void AddDateRangeEntries(const TcxCustomGridDateRange& range, bool ignoreTime);

  static std::wstring FormatBetweenText(const Variant& bounds, TcxCustomGridTableItem* item);

 private:
  void ApplyDateFilter(TcxCustomGridTableItem* item, const Variant& value, bool replace,
                       TcxFilterCriteriaItemList* parent);
};

// A value that a column was filtered by.
struct TcxGridFilterMRUValueItem : TcxMRUItem {
  TcxGridFilterMRUValueItem(Variant value, std::wstring displayText)
      : Value(std::move(value)), DisplayText(std::move(displayText)) {}

  bool Equals(const TcxMRUItem& other) const override;

  Variant Value;
  std::wstring DisplayText;
};

// The values that a column was last filtered by, the newest first.
class TcxGridFilterMRUValueItems : public TObject, public TcxMRUItems {
  TROVANA_CLASS(TcxGridFilterMRUValueItems, TObject)

 public:
  TcxGridFilterMRUValueItem& GetItem(int index) const;
  void AddValue(const Variant& value, const std::wstring& displayText);
  void AddToValueList(TcxFilterValueList& valueList) const;
};

}  // namespace trovana::ui
