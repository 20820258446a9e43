#include "trovana/ui/grid/records/options/filtering.h"

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/foundation/base/streams.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/filter/custom_filter_dialog.h"
#include "trovana/ui/grid/filter/filter_control_dialog.h"
#include "trovana/ui/grid/records/data/filter_value_list.h"
#include "trovana/ui/grid/records/table_view.h"

namespace trovana::ui {
namespace {

bool FiltersEqual(const TcxFilterCriteria& a, const TcxFilterCriteria& b) {
  TMemoryStream first;
  TMemoryStream second;
  a.WriteToStream(first);
  b.WriteToStream(second);
  return cxMemoryStreamsEqual(first, second);
}

TcxCustomGridTableView* TableViewOf(const TcxCustomGridOptions& options) {
  return static_cast<TcxCustomGridTableView*>(options.GetGridView());
}

}  // namespace

// TcxGridFilterBox

TROVANA_DEFINE_CLASS(TcxGridFilterBox)

void TcxGridFilterBox::Publish(PropertyTable<Self>& table) {
  table.Add("CustomizeDialog", &Self::GetCustomizeDialog, &Self::SetCustomizeDialog).Default(true);
  table
      .Add("MRUItemsListDropDownCount", &Self::GetMRUItemsListDropDownCount,
           &Self::SetMRUItemsListDropDownCount)
      .Default(0);
  table.Add("Position", &Self::GetPosition, &Self::SetPosition).Default(fpBottom);
  table.Add("Visible", &Self::GetVisible, &Self::SetVisible).Default(fvNonEmpty);
}

void TcxGridFilterBox::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TcxGridFilterBox*>(source)) {
    SetCustomizeDialog(other->GetCustomizeDialog());
    SetMRUItemsListDropDownCount(other->GetMRUItemsListDropDownCount());
    SetPosition(other->GetPosition());
    SetVisible(other->GetVisible());
  }
  Inherited::Assign(source);
}

// TcxGridItemFilterPopupOptions

TROVANA_DEFINE_CLASS(TcxGridItemFilterPopupOptions)

void TcxGridItemFilterPopupOptions::Publish(PropertyTable<Self>& table) {
  table
      .Add("ApplyMultiSelectChanges", &Self::GetApplyMultiSelectChanges,
           &Self::SetApplyMultiSelectChanges)
      .Default(fpacImmediately);
  table.Add("DropDownWidth", &Self::GetDropDownWidth, &Self::SetDropDownWidth).Default(0);
  table.Add("MaxDropDownItemCount", &Self::GetMaxDropDownItemCount, &Self::SetMaxDropDownItemCount)
      .Default(kDefaultMaxDropDownItemCount);
  table.Add("MultiSelect", &Self::GetMultiSelect, &Self::SetMultiSelect).Default(true);
}

void TcxGridItemFilterPopupOptions::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TcxGridItemFilterPopupOptions*>(source)) {
    SetApplyMultiSelectChanges(other->GetApplyMultiSelectChanges());
    SetDropDownWidth(other->GetDropDownWidth());
    SetMaxDropDownItemCount(other->GetMaxDropDownItemCount());
    SetMultiSelect(other->GetMultiSelect());
  }
  Inherited::Assign(source);
}

// TcxGridFilterMRUItem

TcxGridFilterMRUItem::TcxGridFilterMRUItem(const TcxDataFilterCriteria& filter)
    : FFilter(filter.GetDataController().CreateFilter()) {
  FFilter->AssignFrom(&filter);
}

TcxGridFilterMRUItem::~TcxGridFilterMRUItem() {
  if (FFilter) FFilter->Free();
}

std::wstring TcxGridFilterMRUItem::GetCaption() const {
  return FFilter ? FFilter->FilterCaption() : std::wstring();
}

void TcxGridFilterMRUItem::AssignTo(TcxDataFilterCriteria& filter) const {
  if (!FFilter) return;
  const UpdateLock<TcxDataFilterCriteria> lock(filter);
  filter.AssignFrom(FFilter.get());
  filter.SetActive(true);
}

bool TcxGridFilterMRUItem::FilterEquals(const TcxDataFilterCriteria& filter) const {
  return FFilter && FiltersEqual(*FFilter, filter);
}

bool TcxGridFilterMRUItem::Equals(const TcxMRUItem& other) const {
  const auto& item = static_cast<const TcxGridFilterMRUItem&>(other);
  return FFilter && item.FFilter && FiltersEqual(*FFilter, *item.FFilter);
}

// TcxGridFilterMRUItems

TROVANA_DEFINE_CLASS(TcxGridFilterMRUItems)

TcxGridFilterMRUItem& TcxGridFilterMRUItems::GetItem(int index) const {
  return static_cast<TcxGridFilterMRUItem&>(TcxMRUItems::GetItem(index));
}

TcxGridFilterMRUItem& TcxGridFilterMRUItems::GetVisibleItem(int index) const {
  return GetItem(FVisibleIndexes.at(index));
}

void TcxGridFilterMRUItems::Add(const TcxDataFilterCriteria& filter) {
  if (filter.HasNoConditions()) return;
  AddOrPromote(std::make_unique<TcxGridFilterMRUItem>(filter));
  RefreshVisibleItems();
}

void TcxGridFilterMRUItems::DeleteEmptyItems() {
  const int count = GetCount();
  for (int index = count - 1; index >= 0; --index) {
    const TcxDataFilterCriteria& filter = GetItem(index).GetFilter();
    if (filter.HasNoConditions()) DeleteItem(index);
  }
  if (GetCount() != count) RefreshVisibleItems();
}

void TcxGridFilterMRUItems::RefreshVisibleItems() {
  const int oldCount = GetVisibleCount();
  FVisibleIndexes.clear();
  const TcxDataFilterCriteria& current =
      FFiltering->GetGridView()->GetDataController()->GetFilter();
  for (int index = 0; index < GetCount(); ++index) {
    if (!GetItem(index).FilterEquals(current)) FVisibleIndexes.push_back(index);
  }
  if (GetVisibleCount() != oldCount) {
    FFiltering->MRUItemsVisibleCountChanged(oldCount, GetVisibleCount());
  }
}

// TcxCustomGridTableFiltering

TROVANA_DEFINE_CLASS(TcxCustomGridTableFiltering)

void TcxCustomGridTableFiltering::Publish(PropertyTable<Self>& table) {
  table
      .Offer("ColumnFilteredItemsList", &Self::GetColumnFilteredItemsList,
             &Self::SetColumnFilteredItemsList)
      .Default(false);
  table.Offer("ColumnMRUItemsList", &Self::GetColumnMRUItemsList, &Self::SetColumnMRUItemsList)
      .Default(true);
  table
      .Offer("ColumnMRUItemsListCount", &Self::GetColumnMRUItemsListCount,
             &Self::SetColumnMRUItemsListCount)
      .Default(kDefaultColumnMRUItemsListCount);
  table.Offer("ColumnPopup", &Self::GetColumnPopup, &Self::SetColumnPopup);
  table.Add("MRUItemsList", &Self::GetMRUItemsList, &Self::SetMRUItemsList).Default(true);
  table.Add("MRUItemsListCount", &Self::GetMRUItemsListCount, &Self::SetMRUItemsListCount)
      .Default(kDefaultMRUItemsListCount);
}

void TcxCustomGridTableFiltering::Create(TcxCustomGridView* gridView) {
  Inherited::Create(gridView);
  FColumnPopup = GetItemPopupClass().New(gridView);
  FMRUItems = GetMRUItemsClass().New(this);
  // The list keeps the one entry that stands for the current filter beside those it shows.
  FMRUItems->SetMaxCount(FMRUItemsListCount + 1);
}

void TcxCustomGridTableFiltering::Destroy() {
  FMRUItems = nullptr;
  FColumnPopup = nullptr;
  Inherited::Destroy();
}

ClassRef<TcxGridItemFilterPopupOptions> TcxCustomGridTableFiltering::GetItemPopupClass() const {
  return ClassOf<TcxGridItemFilterPopupOptions>();
}

ClassRef<TcxGridFilterMRUItems> TcxCustomGridTableFiltering::GetMRUItemsClass() const {
  return ClassOf<TcxGridFilterMRUItems>();
}

void TcxCustomGridTableFiltering::SetColumnMRUItemsListCount(int value) {
  value = std::max(value, 0);
  if (value == FColumnMRUItemsListCount) return;
  FColumnMRUItemsListCount = value;
  for (TcxCustomGridTableItem* item : TableViewOf(*this)->GetItems()) {
    if (TcxGridItemDataBinding* binding = item->GetDataBinding()) {
      binding->GetFilterMRUValueItems().SetMaxCount(value);
    }
  }
  Changed(gcsProperty);
}

void TcxCustomGridTableFiltering::SetMRUItemsListCount(int value) {
  value = std::max(value, 0);
  if (value == FMRUItemsListCount) return;
  FMRUItemsListCount = value;
  FMRUItems->SetMaxCount(value == 0 ? 0 : value + 1);
  FMRUItems->RefreshVisibleItems();
  Changed(gcsProperty);
}

void TcxCustomGridTableFiltering::AddFilterToMRUItems(const TcxDataFilterCriteria* filter) {
  FMRUItems->Add(filter ? *filter : GetGridView()->GetDataController()->GetFilter());
}

bool TcxCustomGridTableFiltering::IsMRUItemsListAvailable() const {
  return FMRUItemsList && FMRUItems->GetVisibleCount() > 0;
}

void TcxCustomGridTableFiltering::MRUItemsVisibleCountChanged(int oldCount, int newCount) {
  if (FMRUItemsList && (oldCount == 0 || newCount == 0)) Changed(gcsSize);
}

void TcxCustomGridTableFiltering::ShowFilterDialog(TcxCustomGridTableItem* item) {
  TcxCustomGridTableView* view = TableViewOf(*this);
  // The view's handlers, and the dialog's OK, which sets the filter, may free the view, its grid
  // or its form.
  const Link<TcxCustomGridTableFiltering> alive(this);
  if (view->DoFilterDialogShow(item) || !alive) return;
  TcxDataFilterCriteria& filter = view->GetDataController()->GetFilter();
  TcxCustomGrid* grid = view->GetControl();
  if (!item || IsFilterTooComplex(filter)) {
    if (view->DoFilterCustomization() || !alive) return;
    ShowFilterControlDialog(
        view, view->GetLookAndFeel(), clDefault, grid ? &grid->GetFont() : nullptr, L"",
        [view](TObject* sender) { view->OnFilterControlDialogShow(sender); },
        [this](TObject*) { FilterApplied(); });
    return;
  }
  const bool applied =
      ShowCustomFilterDialog(filter, item, item->GetProperties(), grid ? &grid->GetFont() : nullptr,
                             view->GetLookAndFeel(), item->GetDataBinding()->GetValueTypeClass(),
                             item->GetFilterCaption());
  if (applied && alive) FilterApplied();
}

// Turning the filter on raises its change handlers, which may free the grid.
void TcxCustomGridTableFiltering::FilterApplied() {
  TcxDataFilterCriteria& filter = GetGridView()->GetDataController()->GetFilter();
  const Link<TcxCustomGridTableFiltering> alive(this);
  if (!filter.GetActive()) filter.SetActive(true);
  if (alive) AddFilterToMRUItems();
}

void TcxCustomGridTableFiltering::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  TcxCustomGridTableView* view = TableViewOf(*this);
  TcxGridFilterBox* filterBox = view->GetFilterBox();
  filer.DefineProperty(L"CustomizeDialog", [filterBox](TReader& reader) {
    filterBox->SetCustomizeDialog(reader.ReadBoolean());
  });
  filer.DefineProperty(L"DropDownWidth", [this](TReader& reader) {
    FColumnPopup->SetDropDownWidth(reader.ReadInteger());
  });
  filer.DefineProperty(L"MaxDropDownCount", [this](TReader& reader) {
    FColumnPopup->SetMaxDropDownItemCount(reader.ReadInteger());
  });
  filer.DefineProperty(L"MRUItemsListDropDownCount", [filterBox](TReader& reader) {
    filterBox->SetMRUItemsListDropDownCount(reader.ReadInteger());
  });
  filer.DefineProperty(L"Position", [filterBox](TReader& reader) {
    if (const auto position = EnumFromName<TcxGridFilterPosition>(reader.ReadIdent())) {
      filterBox->SetPosition(*position);
    }
  });
  filer.DefineProperty(L"Visible", [filterBox](TReader& reader) {
    if (const auto visible = EnumFromName<TcxGridFilterVisible>(reader.ReadIdent())) {
      filterBox->SetVisible(*visible);
    }
  });
}

void TcxCustomGridTableFiltering::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TcxCustomGridTableFiltering*>(source)) {
    SetColumnFilteredItemsList(other->GetColumnFilteredItemsList());
    SetColumnMRUItemsList(other->GetColumnMRUItemsList());
    SetColumnMRUItemsListCount(other->GetColumnMRUItemsListCount());
    SetColumnPopup(other->GetColumnPopup());
    SetMRUItemsList(other->GetMRUItemsList());
    SetMRUItemsListCount(other->GetMRUItemsListCount());
    return;
  }
  Inherited::Assign(source);
}

}  // namespace trovana::ui
