#pragma once

#include <string>
#include <vector>

#include "trovana/platform/core/persistent.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/data/filter/filter_types.h"
#include "trovana/ui/data/storage/value_type.h"
#include "trovana/ui/grid/records/record_types.h"

namespace trovana::ui {

class IcxEditDefaultValuesProvider;
class TcxCustomDataController;
class TcxCustomEditDefaultValuesProvider;
class TcxDataFilterCriteria;
class TcxEditRepositoryItem;
class TcxGridFilterMRUValueItems;

// Ties an item to the data controller's field of the same index: the field's value type, the
// defaults that follow from it, and the filter conditions on it.
class TcxGridItemDataBinding : public TPersistent {
  TROVANA_CLASS(TcxGridItemDataBinding, TPersistent)

 public:
  static constexpr int kDefaultWidth = 64;

  virtual void Create(TcxCustomGridTableItem* item);

  TcxCustomGridTableItem* GetItem() const { return FItem; }
  TcxCustomGridTableView* GetGridView() const;
  TcxCustomDataController* GetDataController() const;
  TcxDataFilterCriteria& GetFilter() const;

  // Whatever the item stands for; borrowed.
  TObject* GetData() const { return FData; }
  void SetData(TObject* value);

  // Changing the value type discards the field's values. An unknown caption gives no type.
  TcxValueTypeClass GetValueTypeClass() const;
  void SetValueTypeClass(TcxValueTypeClass value);
  std::wstring GetValueType() const;
  void SetValueType(const std::wstring& caption);
  virtual void Reinitialize() {}

  // The item's defaults.
  virtual TcxValueTypeClass GetDefaultValueTypeClass() const;
  virtual std::wstring GetDefaultCaption() const { return {}; }
  virtual std::wstring GetDefaultText() const { return {}; }
  virtual int GetDefaultWidth(bool takeHeaderIntoAccount = true) const { return kDefaultWidth; }
  virtual TcxEditRepositoryItem* GetDefaultRepositoryItem() const;
  IcxEditDefaultValuesProvider* GetDefaultValuesProvider() const;
  bool IsDisplayTextDefinedByData(bool forDisplayOnly) const;

  // Conditions on the item. SetFiltered can only remove them. A null parent is the filter's root.
  TcxFilterCriteriaItem* GetFilterCriteriaItem() const;
  bool IsFiltered() const { return GetFilterCriteriaItem() != nullptr; }
  void SetFiltered(bool value);
  TcxFilterCriteriaItem* AddFilterCondition(TcxFilterCriteriaItemList* parent,
                                            TcxFilterOperatorKind kind, const Variant& value,
                                            const std::wstring& displayText = {},
                                            bool replace = true);
  void DoGetFilterDisplayText(const Variant& value, std::wstring& text) const;

  // The choices of the filter drop-down.
  TcxGridFilterMRUValueItems& GetFilterMRUValueItems() const { return *FFilterMRUValueItems; }
  void GetFilterValues(TcxGridFilterValueList& valueList, bool valuesOnly = true,
                       bool useFilteredRecords = false, bool sortByDisplayText = false);
  // Fills the list and answers the text to show for each of its entries.
  std::vector<std::wstring> GetFilterStrings(TcxGridFilterValueList& valueList);
  // The entries that the filter selects; and making it select exactly some.
  std::vector<int> GetFilterValueIndexes(const TcxGridFilterValueList& valueList) const;
  void ApplyFilterValueIndexes(TcxGridFilterValueList& valueList, const std::vector<int>& indexes);

  // TPersistent
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override;

 protected:
  void Destroy() override;
  virtual ClassRef<TcxGridFilterMRUValueItems> GetFilterMRUValueItemsClass() const;
  virtual bool IsValueTypeStored() const;

 private:
  static void Publish(PropertyTable<Self>& table);

  TcxCustomGridTableItem* FItem = nullptr;
  Link<TObject> FData;
  Owned<TcxCustomEditDefaultValuesProvider> FDefaultValuesProvider;
  Owned<TcxGridFilterMRUValueItems> FFilterMRUValueItems;
};

}  // namespace trovana::ui
