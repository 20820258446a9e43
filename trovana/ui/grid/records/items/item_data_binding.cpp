#include "trovana/ui/grid/records/items/item_data_binding.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors-extra/repository/default_items.h"
#include "trovana/ui/editors/edit/properties/default_values_provider.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/data/filter_value_list.h"
#include "trovana/ui/grid/records/table_view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridItemDataBinding)

void TcxGridItemDataBinding::Publish(PropertyTable<Self>& table) {
  table.Add("ValueType", &Self::GetValueType, &Self::SetValueType).Stored(&Self::IsValueTypeStored);
}

void TcxGridItemDataBinding::Create(TcxCustomGridTableItem* item) {
  FItem = item;
  auto* services = dynamic_cast<IcxGridItemServices*>(GetDataController());
  FDefaultValuesProvider = services->GetDefaultValuesProviderClass().New(this);
  FFilterMRUValueItems = GetFilterMRUValueItemsClass().New();
  FFilterMRUValueItems->SetMaxCount(GetGridView()->GetFiltering()->GetColumnMRUItemsListCount());
}

void TcxGridItemDataBinding::Destroy() {
  FFilterMRUValueItems = nullptr;
  FDefaultValuesProvider = nullptr;
  Inherited::Destroy();
}

TPersistent* TcxGridItemDataBinding::GetOwner() const { return FItem; }

TcxCustomGridTableView* TcxGridItemDataBinding::GetGridView() const { return FItem->GetGridView(); }

TcxCustomDataController* TcxGridItemDataBinding::GetDataController() const {
  return GetGridView()->GetDataController();
}

TcxDataFilterCriteria& TcxGridItemDataBinding::GetFilter() const {
  return GetDataController()->GetFilter();
}

void TcxGridItemDataBinding::SetData(TObject* value) {
  if (value == FData.get()) return;
  FData = value;
  FItem->Changed(gcsProperty);
}

// The value type

TcxValueTypeClass TcxGridItemDataBinding::GetValueTypeClass() const {
  return GetDataController()->GetItemValueTypeClass(FItem->GetIndex());
}

void TcxGridItemDataBinding::SetValueTypeClass(TcxValueTypeClass value) {
  GetDataController()->ChangeValueTypeClass(FItem->GetIndex(), value);
}

std::wstring TcxGridItemDataBinding::GetValueType() const {
  const TcxValueTypeClass valueType = GetValueTypeClass();
  return valueType ? valueType->GetCaption() : std::wstring();
}

void TcxGridItemDataBinding::SetValueType(const std::wstring& caption) {
  if (caption == GetValueType()) return;
  SetValueTypeClass(GetValueTypeClassList().ItemByCaption(caption));
}

bool TcxGridItemDataBinding::IsValueTypeStored() const {
  return GetValueTypeClass() != GetDefaultValueTypeClass();
}

TcxValueTypeClass TcxGridItemDataBinding::GetDefaultValueTypeClass() const {
  return ValueTypeOf<TcxStringValueType>();
}

ClassRef<TcxGridFilterMRUValueItems> TcxGridItemDataBinding::GetFilterMRUValueItemsClass() const {
  return ClassOf<TcxGridFilterMRUValueItems>();
}

// The item's defaults

TcxEditRepositoryItem* TcxGridItemDataBinding::GetDefaultRepositoryItem() const {
  return DefaultEditDataRepositoryItems().GetItemForValueType(GetValueTypeClass());
}

IcxEditDefaultValuesProvider* TcxGridItemDataBinding::GetDefaultValuesProvider() const {
  return FDefaultValuesProvider.get();
}

bool TcxGridItemDataBinding::IsDisplayTextDefinedByData(bool forDisplayOnly) const {
  const int itemIndex = FItem->GetIndex();
  TcxCustomDataController* dataController = GetDataController();
  const bool keepsText = forDisplayOnly ? dataController->GetItemKeepsText(itemIndex)
                                        : dataController->GetItemKeepsTextForEditing(itemIndex);
  return keepsText || static_cast<bool>(FItem->OnGetDataText);
}

void TcxGridItemDataBinding::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TcxGridItemDataBinding*>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  SetData(other->GetData());
  SetValueTypeClass(other->GetValueTypeClass());
}

// Filtering

TcxFilterCriteriaItem* TcxGridItemDataBinding::GetFilterCriteriaItem() const {
  return GetFilter().FindConditionByLink(FItem);
}

void TcxGridItemDataBinding::SetFiltered(bool value) {
  if (value || !IsFiltered()) return;
  GetFilter().RemoveItemsByItemLink(FItem);
}

TcxFilterCriteriaItem* TcxGridItemDataBinding::AddFilterCondition(TcxFilterCriteriaItemList* parent,
                                                                  TcxFilterOperatorKind kind,
                                                                  const Variant& value,
                                                                  const std::wstring& displayText,
                                                                  bool replace) {
  return GetGridView()->GetViewData()->AddItemFilterCondition(parent, FItem, kind, value,
                                                              displayText, replace);
}

void TcxGridItemDataBinding::DoGetFilterDisplayText(const Variant& value,
                                                    std::wstring& text) const {
  FItem->DoGetFilterDisplayText(value, text);
}

// The handlers that filling and applying raise may free the grid, and this binding with it; the
// list, which is the caller's, then keeps what it had.
void TcxGridItemDataBinding::GetFilterValues(TcxGridFilterValueList& valueList, bool valuesOnly,
                                             bool useFilteredRecords, bool sortByDisplayText) {
  const Link<TcxGridItemDataBinding> alive(this);
  useFilteredRecords = useFilteredRecords && FItem->IsFilteredItemsListUsed();
  valueList.Load(FItem, sortByDisplayText, useFilteredRecords);
  if (!alive) return;
  FItem->DoGetFilterValues(&valueList);
  if (!alive) return;
  if (valuesOnly) {
    for (int index = valueList.GetCount() - 1; index >= 0; --index) {
      if (valueList.GetItem(index).ItemKind != vkValue) valueList.Delete(index);
    }
  } else if (FItem->IsFilterMRUItemsListUsed()) {
    FFilterMRUValueItems->AddToValueList(valueList);
  }
}

std::vector<std::wstring> TcxGridItemDataBinding::GetFilterStrings(
    TcxGridFilterValueList& valueList) {
  const Link<TcxGridItemDataBinding> alive(this);
  GetFilterValues(valueList, false, true, true);
  // The grid, and a list that its drop-down holds, go with this binding.
  if (!alive) return {};
  std::vector<std::wstring> strings;
  strings.reserve(valueList.GetCount());
  for (int index = 0; alive && index < valueList.GetCount(); ++index) {
    const TcxFilterValueItem& entry = valueList.GetItem(index);
    std::wstring text = entry.ItemText;
    DoGetFilterDisplayText(entry.ItemValue, text);
    strings.push_back(std::move(text));
  }
  return strings;
}

std::vector<int> TcxGridItemDataBinding::GetFilterValueIndexes(
    const TcxGridFilterValueList& valueList) const {
  std::vector<int> indexes;
  TcxFilterCriteriaItem* linked = GetFilterCriteriaItem();
  if (!linked) return indexes;
  const TcxFilterCriteriaItemList* list = linked->GetParent();
  if (list->IsNegated()) return indexes;
  std::vector<const TcxFilterCriteriaItem*> conditions;
  if (list->JoinsWithOr()) {
    for (int index = 0; index < list->GetCount(); ++index) {
      const auto* condition = dynamic_cast<const TcxFilterCriteriaItem*>(list->GetItem(index));
      if (condition && condition->GetLinkedObject() == FItem) conditions.push_back(condition);
    }
  } else {
    conditions.push_back(linked);
  }
  for (const TcxFilterCriteriaItem* condition : conditions) {
    const int entry = valueList.IndexOfCriteriaItem(condition);
    if (entry != -1 && valueList.GetItem(entry).ItemKind != vkCustom) indexes.push_back(entry);
  }
  return indexes;
}

void TcxGridItemDataBinding::ApplyFilterValueIndexes(TcxGridFilterValueList& valueList,
                                                     const std::vector<int>& indexes) {
  TcxDataFilterCriteria& filter = GetFilter();
  const UpdateLock lock(filter);
  filter.RemoveItemsByItemLink(FItem);
  if (indexes.empty()) return;
  TcxFilterCriteriaItemList* root = filter.GetRootList();
  TcxFilterCriteriaItemList* target = root;
  const bool rootTakesThem =
      root->GetBoolOperator() == boOr || (root->GetBoolOperator() == boAnd && indexes.size() == 1);
  if (!rootTakesThem) target = root->AddSubList(boOr);
  const Link<TcxGridItemDataBinding> alive(this);
  for (const int index : indexes) {
    valueList.ApplyFilterValue(FItem, index, false, false, target);
    if (!alive) return;
  }
}

}  // namespace trovana::ui
