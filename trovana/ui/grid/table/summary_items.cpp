#include "trovana/ui/grid/table/summary_items.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/table/table_view.h"

namespace trovana::ui {

namespace {

constexpr std::wstring_view kColumnProperty = L"Column";

TcxGridTableView* TableViewOf(TcxCustomDataController* dataController) {
  auto* gridDataController = dynamic_cast<TcxGridDataController*>(dataController);
  return gridDataController ? dynamic_cast<TcxGridTableView*>(gridDataController->GetGridView())
                            : nullptr;
}

}  // namespace

Variant StoredColumnName(const TcxGridColumn* column) {
  return Variant(column ? column->GetStoredObjectName() : std::wstring());
}

TcxGridColumn* FindColumnByStoredName(TcxGridTableView* view, const Variant& name) {
  if (!view || !name.IsString()) return nullptr;
  return dynamic_cast<TcxGridColumn*>(view->FindItemByStoredName(name.ToString()));
}

// TcxGridTableSummaryItem

TROVANA_DEFINE_CLASS(TcxGridTableSummaryItem)

void TcxGridTableSummaryItem::Publish(PropertyTable<Self>& table) {
  table.Add("Column", &Self::GetColumn, &Self::SetColumn);
  table.Add("DisplayText", &Self::GetDisplayText, &Self::SetDisplayText).Default(L"");
  table.Expose("Sorted");
  table
      .Add("VisibleForCustomization", &Self::GetVisibleForCustomization,
           &Self::SetVisibleForCustomization)
      .Default(true);
}

TcxGridTableView* TcxGridTableSummaryItem::GetGridView() const {
  return TableViewOf(GetDataController());
}

TcxGridColumn* TcxGridTableSummaryItem::GetColumn() const {
  return dynamic_cast<TcxGridColumn*>(GetItemLink());
}

void TcxGridTableSummaryItem::SetColumn(TcxGridColumn* value) { SetItemLink(value); }

void TcxGridTableSummaryItem::ViewChanged() {
  if (TcxGridTableView* view = GetGridView()) view->Changed(gcsProperty);
}

void TcxGridTableSummaryItem::SetDisplayText(const std::wstring& value) {
  if (value == FDisplayText) return;
  FDisplayText = value;
  ViewChanged();
}

void TcxGridTableSummaryItem::SetVisibleForCustomization(bool value) {
  if (value == FVisibleForCustomization) return;
  FVisibleForCustomization = value;
  ViewChanged();
}

bool TcxGridTableSummaryItem::GetStoredProperties(std::vector<std::wstring>& names) {
  names.emplace_back(kColumnProperty);
  return false;
}

void TcxGridTableSummaryItem::GetStoredPropertyValue(std::wstring_view name, Variant& value) {
  if (name == kColumnProperty) value = StoredColumnName(GetColumn());
}

void TcxGridTableSummaryItem::SetStoredPropertyValue(std::wstring_view name, const Variant& value) {
  if (name == kColumnProperty) SetColumn(FindColumnByStoredName(GetGridView(), value));
}

void TcxGridTableSummaryItem::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    SetDisplayText(other->GetDisplayText());
    SetVisibleForCustomization(other->GetVisibleForCustomization());
  }
}

// TcxGridTableSummaryGroupItemLink

TROVANA_DEFINE_CLASS(TcxGridTableSummaryGroupItemLink)

void TcxGridTableSummaryGroupItemLink::Publish(PropertyTable<Self>& table) {
  table.Add("Column", &Self::GetColumn, &Self::SetColumn);
}

TcxGridTableView* TcxGridTableSummaryGroupItemLink::GetGridView() const {
  return TableViewOf(GetDataController());
}

TcxGridColumn* TcxGridTableSummaryGroupItemLink::GetColumn() const {
  return dynamic_cast<TcxGridColumn*>(GetItemLink());
}

void TcxGridTableSummaryGroupItemLink::SetColumn(TcxGridColumn* value) { SetItemLink(value); }

bool TcxGridTableSummaryGroupItemLink::GetStoredProperties(std::vector<std::wstring>& names) {
  names.emplace_back(kColumnProperty);
  return true;
}

void TcxGridTableSummaryGroupItemLink::GetStoredPropertyValue(std::wstring_view name,
                                                              Variant& value) {
  if (name == kColumnProperty) value = StoredColumnName(GetColumn());
}

void TcxGridTableSummaryGroupItemLink::SetStoredPropertyValue(std::wstring_view name,
                                                              const Variant& value) {
  if (name == kColumnProperty) SetColumn(FindColumnByStoredName(GetGridView(), value));
}

}  // namespace trovana::ui
