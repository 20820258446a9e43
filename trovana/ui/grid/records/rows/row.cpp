#include "trovana/ui/grid/records/rows/row.h"

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/grid/records/data/filter_value_list.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/data_row_view_info.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"

namespace trovana::ui {

// TcxCustomGridRow

TROVANA_DEFINE_CLASS(TcxCustomGridRow)

TcxGridTableView* TcxCustomGridRow::GetGridView() const {
  return static_cast<TcxGridTableView*>(Inherited::GetGridView());
}

TcxGridLevel* TcxCustomGridRow::GetGridViewLevel() const { return GetGridView()->GetLevel(); }

TcxGridViewData* TcxCustomGridRow::GetViewData() const {
  return static_cast<TcxGridViewData*>(Inherited::GetViewData());
}

bool TcxCustomGridRow::IsFilterRow() const { return GetViewData()->GetFilterRow() == this; }

// Expanding rebuilds the rows and frees this one, so the key is settled first and nothing of the
// row is used after it.
void TcxCustomGridRow::KeyDown(WORD& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
  // A key that the record took may have expanded it, which freed this row.
  if (key == 0 || !GetExpandable()) return;
  switch (key) {
    case VK_LEFT:
      if (!GetExpanded()) return;
      key = 0;
      CollapseRecord(false);
      break;
    case VK_RIGHT:
      if (GetExpanded()) return;
      key = 0;
      ExpandRecord(false);
      break;
    case VK_MULTIPLY:
      key = 0;
      GetController()->SetSpaceHandled(true);
      ExpandRecord(true);
      break;
    default:
      break;
  }
}

// TcxGridDataRow

TROVANA_DEFINE_CLASS(TcxGridDataRow)

ClassRef<TcxCustomGridRecordViewInfo> TcxGridDataRow::GetViewInfoClass() const {
  return ClassOf<TcxGridDataRowViewInfo>();
}

ClassRef<TcxCustomGridViewInfoCacheItem> TcxGridDataRow::GetViewInfoCacheItemClass() const {
  return ClassOf<TcxGridTableViewInfoCacheItem>();
}

// TcxGridNewItemRow

TROVANA_DEFINE_CLASS(TcxGridNewItemRow)

// TcxGridFilterRow

TROVANA_DEFINE_CLASS(TcxGridFilterRow)

void TcxGridFilterRow::Destroy() {
  SetSelected(false);
  Inherited::Destroy();
}

void TcxGridFilterRow::RefreshRecordInfo() { FRecordInfo = {false, 0, -1}; }

TcxFilterCriteriaItem* TcxGridFilterRow::GetShownCondition(int itemIndex) const {
  TcxCustomGridTableItem* item = GetGridView()->GetItem(itemIndex);
  TcxFilterCriteriaItem* condition = item->GetDataBinding()->GetFilterCriteriaItem();
  if (!condition) return nullptr;
  if (!IsFilterConditionSupported(condition->GetTestKind(), condition->GetOperand()))
    return nullptr;
  return condition;
}

Variant TcxGridFilterRow::GetValue(int itemIndex) const {
  const TcxFilterCriteriaItem* condition = GetShownCondition(itemIndex);
  return condition ? condition->GetOperand() : Variant::Null();
}

std::wstring TcxGridFilterRow::GetDisplayText(int itemIndex) const {
  const TcxFilterCriteriaItem* condition = GetShownCondition(itemIndex);
  return condition ? condition->GetDisplayValue() : std::wstring();
}

// A row without a condition has no display value to change.
void TcxGridFilterRow::SetDisplayText(int itemIndex, std::wstring_view text) {
  if (TcxFilterCriteriaItem* condition = GetShownCondition(itemIndex)) {
    condition->SetDisplayValue(std::wstring(text));
  }
}

// The column's value list handler may free the column or the grid: nothing of them is used
// afterwards.
void TcxGridFilterRow::SetValue(int itemIndex, const Variant& value) {
  TcxGridTableView* view = GetGridView();
  const TcxGridListenerLink alive(view);
  const Link<TcxGridTableController> controller(view->GetController());
  controller->SetApplyingFilterRowValue(true);
  const auto applied = ScopeExit([&controller] {
    if (controller) controller->SetApplyingFilterRowValue(false);
  });
  TcxCustomGridTableItem* item = view->GetItem(itemIndex);
  const Link<TcxGridItemDataBinding> binding(item->GetDataBinding());
  if (VarIsNullOrEmptyText(value)) {
    binding->SetFiltered(false);
    return;
  }
  const std::wstring displayText = GetFilterDisplayText(itemIndex, value);
  if (!alive || !binding) return;
  const TcxFilterOperatorKind kind = GetFilterOperatorKind(value, true);
  TcxDataFilterCriteria& filter = GetDataController()->GetFilter();
  const UpdateLock<TcxDataFilterCriteria> lock(filter);
  filter.SetActive(true);
  binding->AddFilterCondition(nullptr, kind, value, displayText, true);
}

void TcxGridFilterRow::SetSelected(bool value) {
  if (value == FSelected) return;
  TcxGridTableController* controller = GetGridView()->GetController();
  controller->CloseEditing(value);
  FSelected = value;
  Invalidate();
  controller->RefreshFocusedRecord();
}

void TcxGridFilterRow::KeyDown(WORD& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
  if (key != VK_ESCAPE) return;
  key = 0;
  SetSelected(false);
}

std::wstring TcxGridFilterRow::GetFilterDisplayText(int itemIndex, const Variant& value) {
  const TcxGridListenerLink alive(GetGridView());
  TcxCustomGridTableItem* item = GetGridView()->GetItem(itemIndex);
  const Owned<TcxGridFilterValueList> values = GetViewData()->CreateFilterValueList();
  // The values' texts may free the item alone, and its binding with it.
  const Link<TcxGridItemDataBinding> binding(item->GetDataBinding());
  binding->GetFilterValues(*values, true);
  if (!alive || !binding) return {};
  const int index = values->IndexOfValue(value);
  if (index != -1) return values->GetItem(index).ItemText;
  TcxCustomEditProperties* properties = item->GetPropertiesForRecord(this);
  return properties ? properties->GetDisplayText(value) : value.ToString();
}

TcxFilterOperatorKind TcxGridFilterRow::GetFilterOperatorKind(const Variant& value,
                                                              bool checkWildcards) const {
  if (!value.IsString()) return okEqual;
  if (!checkWildcards) return okLike;
  const TcxDataFilterCriteria& filter = GetDataController()->GetFilter();
  const std::wstring text = value.ToString();
  const bool hasWildcard = text.find(filter.GetPercentWildcard()) != std::wstring::npos ||
                           text.find(filter.GetUnderscoreWildcard()) != std::wstring::npos;
  return hasWildcard ? okLike : okEqual;
}

bool TcxGridFilterRow::IsFilterConditionSupported(TcxFilterOperatorKind kind,
                                                  const Variant& value) const {
  return kind == okEqual || kind == GetFilterOperatorKind(value, false);
}

}  // namespace trovana::ui
