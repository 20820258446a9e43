#include "trovana/ui/grid/records/items/table_item.h"

#include <algorithm>
#include <utility>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors/edit/edit_data.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/editors/edit/view/view_data.h"
#include "trovana/ui/foundation/base/registered_classes.h"
#include "trovana/ui/foundation/controls/cursors.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/data/date_ranges.h"
#include "trovana/ui/grid/records/data/filter_value_list.h"
#include "trovana/ui/grid/records/data/stock_date_ranges.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/records/painters/table_painters.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/view_infos/cell_view_infos.h"
#include "trovana/ui/grid/records/view_infos/record_view_infos.h"
#include "trovana/ui/grid/records/view_infos/table_view_info.h"
#include "trovana/ui/grid/view/painter.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

// A best fit leaves this much room beside the widest content.
constexpr int kBestFitSpace = 2;
// A cell's default height leaves this much room above and below the editor.
constexpr int kCellHeightSpace = 2;

// The names under which a settings store keeps an item's layout.
constexpr std::wstring_view kStoredAlignmentHorz = L"AlignmentHorz";
constexpr std::wstring_view kStoredIndex = L"Index";
constexpr std::wstring_view kStoredVisible = L"Visible";
constexpr std::wstring_view kStoredSortOrder = L"SortOrder";
constexpr std::wstring_view kStoredSortIndex = L"SortIndex";
constexpr std::wstring_view kStoredWasVisibleBeforeGrouping = L"WasVisibleBeforeGrouping";

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomGridTableItem)

void TcxCustomGridTableItem::Publish(PropertyTable<Self>& table) {
  table.Add("AlternateCaption", &Self::GetAlternateCaption, &Self::SetAlternateCaption);
  table.Offer("BestFitMaxWidth", &Self::GetBestFitMaxWidth, &Self::SetBestFitMaxWidth).Default(0);
  table.Add("Caption", &Self::GetCaption, &Self::SetCaption).Stored(&Self::IsCaptionStored);
  table.Add("DataBinding", &Self::GetDataBinding, &Self::SetDataBinding);
  table.Offer("DateTimeGrouping", &Self::GetDateTimeGrouping, &Self::SetDateTimeGrouping)
      .Default(dtgDefault);
  table.Offer("GroupIndex", &Self::GetGroupIndex, &Self::SetGroupIndex).Default(-1);
  table.Offer("HeaderAlignmentHorz", &Self::GetHeaderAlignmentHorz, &Self::SetHeaderAlignmentHorz)
      .Default(taLeftJustify);
  table.Offer("HeaderAlignmentVert", &Self::GetHeaderAlignmentVert, &Self::SetHeaderAlignmentVert)
      .Default(vaTop);
  // The minimum of the item's own, which a fixed width only hides for a while.
  table
      .Offer(
          "MinWidth", [](const Self& item) { return item.FMinWidth; },
          [](Self& item, int value) { item.SetMinWidth(value); })
      .Default(kDefaultMinWidth);
  table.Offer("Options", &Self::GetOptions, &Self::SetOptions);
  // The class first, so that the properties that follow it in a form have an object to go to.
  table.Add("PropertiesClassName", &Self::GetPropertiesClassName, &Self::SetPropertiesClassName);
  table.Add("Properties", &Self::GetOwnProperties, &Self::SetProperties);
  table.Add("RepositoryItem", &Self::GetRepositoryItem, &Self::SetRepositoryItem);
  table.Offer("SortIndex", &Self::GetSortIndex, &Self::SetSortIndex).Default(-1);
  table.Offer("SortOrder", &Self::GetSortOrder, &Self::SetSortOrder)
      .Stored(&Self::IsSortOrderStored);
  table.Offer("Styles", &Self::GetStyles, &Self::SetStyles);
  table.Add("Visible", &Self::GetVisible, &Self::SetVisible).Stored(&Self::IsVisibleStored);
  table
      .Offer("VisibleForCustomization", &Self::GetVisibleForCustomization,
             &Self::SetVisibleForCustomization)
      .Stored(&Self::IsVisibleForCustomizationStored);
  table.Offer("Width", &Self::GetWidth, &Self::SetWidth).Stored(&Self::IsWidthStored);
  table.Add("PropertiesEvents", &Self::FNestedEvents);
  table.Add("StylesEvents", &Self::FNestedEvents);
  table
      .Add(
          "Tag", [](const Self& item) { return item.GetTag(); },
          [](Self& item, intptr_t value) { item.SetTag(value); })
      .Default(intptr_t{0});
  table.Add("OnCustomDrawCell", &Self::OnCustomDrawCell);
  table.Add("OnGetCellHint", &Self::OnGetCellHint);
  table.Add("OnGetDataText", &Self::OnGetDataText);
  table.Add("OnGetDisplayText", &Self::OnGetDisplayText);
  table.Add("OnGetFilterDisplayText", &Self::OnGetFilterDisplayText);
  table.Add("OnGetFilterValues", &Self::OnGetFilterValues);
  table.Add("OnGetProperties", &Self::OnGetProperties);
  table.Add("OnGetPropertiesForEdit", &Self::OnGetPropertiesForEdit);
  table.Add("OnGetStoredProperties", &Self::OnGetStoredProperties);
  table.Add("OnGetStoredPropertyValue", &Self::OnGetStoredPropertyValue);
  table.Add("OnInitFilteringDateRanges", &Self::OnInitFilteringDateRanges);
  table.Offer("OnInitGroupingDateRanges", &Self::OnInitGroupingDateRanges);
  table.Add("OnSetStoredPropertyValue", &Self::OnSetStoredPropertyValue);
  table.Add("OnUserFiltering", &Self::OnUserFiltering);
}

// Life

void TcxCustomGridTableItem::Create(TComponent* owner) {
  Inherited::Create(owner);
  FIndex = -1;
  FMinWidth = kDefaultMinWidth;
  FVisibleIndex = -1;
  FVisibleForCustomization = true;
  CreateSubClasses();
}

void TcxCustomGridTableItem::Destroy() {
  SetRepositoryItem(nullptr);
  // The editor's value is dropped unposted: a check that refused it would cut the going short,
  // and the item would stay in its view half-freed.
  if (IsEditing()) GetController()->GetEditingController()->HideEdit(false);
  if (FGridView) FGridView->RemoveItem(this);
  DestroySubClasses();
  FEditData = nullptr;
  FSharedEditViewData = nullptr;
  FCellStyle = nullptr;
  FCellStyleUseCount = 0;
  ForgetDefaultRepositoryItem();
  // The cells hold the item by a link, which its end clears.
  FCells.clear();
  Inherited::Destroy();
}

void TcxCustomGridTableItem::CreateSubClasses() {
  FFilteringDateRanges = GetFilteringDateRangesClass().New();
  FGroupingDateRanges = GetGroupingDateRangesClass().New();
  FOptions = GetOptionsClass().New(this);
  FStyles = GetStylesClass().New(this);
}

void TcxCustomGridTableItem::DestroySubClasses() {
  FProperties = nullptr;
  FEffectiveProperties = nullptr;
  FStyles = nullptr;
  FOptions = nullptr;
  FGroupingDateRanges = nullptr;
  FFilteringDateRanges = nullptr;
}

ClassRef<TcxGridFilteringDateRanges> TcxCustomGridTableItem::GetFilteringDateRangesClass() const {
  return ClassOf<TcxGridFilteringDateRanges>();
}

ClassRef<TcxGridGroupingDateRanges> TcxCustomGridTableItem::GetGroupingDateRangesClass() const {
  return ClassOf<TcxGridGroupingDateRanges>();
}

ClassRef<TcxCustomGridTableItemOptions> TcxCustomGridTableItem::GetOptionsClass() const {
  return ClassOf<TcxCustomGridTableItemOptions>();
}

ClassRef<TcxCustomGridTableItemStyles> TcxCustomGridTableItem::GetStylesClass() const {
  return ClassOf<TcxCustomGridTableItemStyles>();
}

void TcxCustomGridTableItem::CreateDataBinding() {
  FDataBinding = FGridView->GetItemDataBindingClass().New(this);
  FDataBinding->SetValueTypeClass(FDataBinding->GetDefaultValueTypeClass());
}

void TcxCustomGridTableItem::DestroyDataBinding() { FDataBinding = nullptr; }

void TcxCustomGridTableItem::SetGridView(TcxCustomGridTableView* view) {
  FGridView = view;
  if (view) {
    CreateDataBinding();
  } else {
    DestroyDataBinding();
  }
  UpdateEffectiveProperties();
  if (view) InitGroupingDateRanges();
}

// The view and its parts

TcxCustomGridTableController* TcxCustomGridTableItem::GetController() const {
  return FGridView ? FGridView->GetController() : nullptr;
}

TcxCustomDataController* TcxCustomGridTableItem::GetDataController() const {
  return FGridView ? FGridView->GetDataController() : nullptr;
}

TComponent* TcxCustomGridTableItem::GetParentComponent() const { return FGridView; }

void TcxCustomGridTableItem::SetParentComponent(TComponent* parent) {
  if (auto* view = dynamic_cast<TcxCustomGridTableView*>(parent)) view->AddItem(this);
}

void TcxCustomGridTableItem::SetDataBinding(const TcxGridItemDataBinding* value) {
  if (FDataBinding) FDataBinding->Assign(value);
}

void TcxCustomGridTableItem::Changed(TcxGridChangeScope scope) {
  if (FGridView) FGridView->Changed(scope);
}

void TcxCustomGridTableItem::PropertiesHandlerChanged(TObject* item) {
  static_cast<Self*>(item)->Changed(gcsLayout);
}

bool TcxCustomGridTableItem::IsLoading() const {
  if (FIgnoreLoadingStatus) return false;
  return TComponent::IsLoading() || (FGridView && FGridView->IsLoading());
}

void TcxCustomGridTableItem::SetIndex(int value) {
  if (!FGridView) return;
  FGridView->ChangeItemIndex(this, value);
}

void TcxCustomGridTableItem::SetTag(intptr_t value) {
  if (value == GetTag()) return;
  TComponent::SetTag(value);
  Changed(gcsProperty);
}

// Captions

std::wstring TcxCustomGridTableItem::GetCaption() const {
  return FCaptionAssigned ? FCaption : GetDefaultCaption();
}

void TcxCustomGridTableItem::SetCaption(const std::wstring& value) {
  if (value == GetCaption()) return;
  FCaption = value;
  FCaptionAssigned = true;
  CaptionChanged();
}

bool TcxCustomGridTableItem::IsCaptionStored() const {
  return FCaptionAssigned && FCaption != GetDefaultCaption();
}

std::wstring TcxCustomGridTableItem::GetDefaultCaption() const {
  return FDataBinding ? FDataBinding->GetDefaultCaption() : std::wstring();
}

void TcxCustomGridTableItem::SetAlternateCaption(const std::wstring& value) {
  if (value == FAlternateCaption) return;
  FAlternateCaption = value;
  CaptionChanged();
}

std::wstring TcxCustomGridTableItem::GetFilterCaption() const {
  return FAlternateCaption.empty() ? GetDefaultAlternateCaption() : FAlternateCaption;
}

void TcxCustomGridTableItem::CaptionChanged() {
  if (FGridView) FGridView->ItemCaptionChanged(this);
}

void TcxCustomGridTableItem::SetHeaderAlignmentHorz(TAlignment value) {
  if (value == FHeaderAlignmentHorz) return;
  FHeaderAlignmentHorz = value;
  Changed(gcsLayout);
}

void TcxCustomGridTableItem::SetHeaderAlignmentVert(TcxAlignmentVert value) {
  if (value == FHeaderAlignmentVert) return;
  FHeaderAlignmentVert = value;
  Changed(gcsLayout);
}

void TcxCustomGridTableItem::RestoreDefaults() {
  FCaptionAssigned = false;
  FCaption.clear();
  FHeaderAlignmentHorz = taLeftJustify;
  FHeaderAlignmentVert = vaTop;
  FWidthAssigned = false;
  Changed(gcsSize);
}

// Visibility

void TcxCustomGridTableItem::SetVisible(bool value) {
  if (value == GetVisible()) return;
  if (!FGridView) {
    FVisible = value;
    VisibleChanged();
    return;
  }
  const Link<TcxCustomGridTableView> view(FGridView);
  view->SaveItemVisibilities();
  FVisible = value;
  VisibleChanged();
  view->NotifyItemVisibilityChanges();
  if (view) view->UpdateCustomizationFormItems();
}

bool TcxCustomGridTableItem::IsLastVisible() const {
  return FGridView && FVisibleIndex != -1 && FVisibleIndex + 1 == FGridView->GetVisibleItemCount();
}

void TcxCustomGridTableItem::SetVisibleForCustomization(bool value) {
  if (value == FVisibleForCustomization) return;
  FVisibleForCustomization = value;
  VisibleForCustomizationChanged();
}

void TcxCustomGridTableItem::VisibleForCustomizationChanged() {
  if (FGridView) FGridView->UpdateCustomizationFormItems();
  Changed(gcsProperty);
}

bool TcxCustomGridTableItem::CanMove() const {
  if (InDesignState()) return true;
  return FGridView && FGridView->GetOptionsCustomize()->GetColumnMoving() && FOptions->GetMoving();
}

bool TcxCustomGridTableItem::CanBeMoved() const {
  return CanMove() && !(IsFirstVisible() && IsLastVisible());
}

// Width

int TcxCustomGridTableItem::GetWidth() const { return FWidthAssigned ? FWidth : GetDefaultWidth(); }

int TcxCustomGridTableItem::GetDefaultWidth() const {
  return FDataBinding ? FDataBinding->GetDefaultWidth() : TcxGridItemDataBinding::kDefaultWidth;
}

void TcxCustomGridTableItem::SetWidth(int value) {
  value = std::max(value, HasFixedWidth() ? 0 : FMinWidth);
  if (!IsLoading() && value == GetWidth()) return;
  FWidth = value;
  FWidthAssigned = true;
  Changed(gcsSize);
}

void TcxCustomGridTableItem::SetMinWidth(int value) {
  value = std::max(value, 0);
  if (value == FMinWidth) return;
  FMinWidth = value;
  if (IsLoading()) return;
  if (GetWidth() < value) {
    SetWidth(value);
  } else {
    Changed(gcsSize);
  }
}

void TcxCustomGridTableItem::SetBestFitMaxWidth(int value) {
  value = std::max(value, 0);
  if (value == FBestFitMaxWidth) return;
  FBestFitMaxWidth = value;
  Changed(gcsProperty);
}

void TcxCustomGridTableItem::ForceWidth(int width) {
  if (!FGridView) {
    SetWidth(width);
    return;
  }
  const ScopedValue<TcxCustomGridTableItem*> forcing(FGridView->FForcingWidthItem, this, FGridView);
  SetWidth(width);
}

bool TcxCustomGridTableItem::IsWidthForced() const {
  return (FGridView && FGridView->FForcingWidthItem == this) || HasFixedWidth();
}

int TcxCustomGridTableItem::GetBestFitWidth() {
  const int width = CalculateBestFitWidth();
  return FBestFitMaxWidth != 0 ? std::min(width, FBestFitMaxWidth) : width;
}

void TcxCustomGridTableItem::ApplyBestFit(bool checkSizingAbility, bool fireEvents) {
  if (!FGridView || FGridView->IsPattern()) return;
  if (checkSizingAbility && !CanChangeWidth()) return;
  // Measuring raises the handlers of every cell's style and text, which may free the grid or the
  // view; that waits until the width is applied.
  const DeferViewFreeing deferral(FGridView);
  const ScopedWaitCursor waitCursor;
  ForceWidth(GetBestFitWidth());
  Changed(gcsSize);
  NotifySizeChanged(fireEvents);
}

void TcxCustomGridTableItem::NotifySizeChanged(bool /*fireEvents*/) {
  if (!FGridView) return;
  TcxGridSite* site = FGridView->GetSite();
  if (site && site->HandleAllocated() && site->GetVisible()) site->Update();
}

int TcxCustomGridTableItem::CalculateBestFitWidth() {
  TcxCustomEditProperties* properties = GetProperties();
  if (!FGridView || !properties) return 0;
  TcxCanvas& canvas = FGridView->GetPainter()->GetCanvas();
  Owned<TcxCustomEditViewData> viewData = CreateEditViewData(properties);
  const auto release = ScopeExit([&] { DestroyEditViewData(viewData); });
  TcxCustomGridRecordsViewInfo* records = FGridView->GetViewInfo()->GetRecordsViewInfo();
  if (records && (records->IsRecordAutoHeight() || records->IsItemMultiLine(this))) {
    viewData->PaintFlags.Include(epfMultiLine);
    viewData->MaxLineCount = FGridView->GetOptionsView()->GetCellTextMaxLineCount();
  }
  const int widest = MeasureWidestCell(canvas, *viewData);
  InitStyle(*viewData->Style, FStyles->GetContentParams(nullptr), true);
  const TcxEditSizeProperties limits;
  const TcxEditFixedSize constant = viewData->CalculateNonClientSize(canvas, limits, nullptr);
  const int width = std::max(widest, constant.MinContentSize.cx) + constant.NonClientSize.cx;
  return width != 0 ? width + kBestFitSpace : 0;
}

int TcxCustomGridTableItem::MeasureWidestCell(TcxCanvas& canvas, TcxCustomEditViewData& viewData) {
  TcxCustomGridTableViewData* data = FGridView->GetViewData();
  const int maxCount = FGridView->GetOptionsBehavior()->GetBestFitMaxRecordCount();
  int first = 0;
  int last = data->GetRecordCount();
  if (maxCount != 0) {
    first = std::max(FGridView->GetController()->GetTopRecordIndex(), 0);
    last = std::min(last, first + maxCount);
  }
  const bool byValue = ValueSourceOf(GetProperties(), false) == evsValue;
  const TcxEditSizeProperties limits;
  int widest = 0;
  for (int index = first; index < last; ++index) {
    TcxCustomGridRecord* record = data->RecordAt(index);
    if (!record || !record->HasCells()) continue;
    InitStyle(*viewData.Style, FStyles->GetContentParams(record), true);
    const Variant value =
        byValue ? record->GetValue(FIndex) : Variant(record->GetDisplayText(FIndex));
    widest = std::max(widest, viewData.CalculateContentSize(canvas, value, limits).cx);
  }
  return widest;
}

int TcxCustomGridTableItem::CalculateDefaultCellHeight(TcxCanvas& canvas, const TFont& font) {
  TcxCustomEditProperties* properties = GetProperties();
  if (!properties) return 0;
  TcxCustomEditStyle* style = GetCellStyle();
  const auto release = ScopeExit([this] { ReleaseCellStyle(); });
  style->SetFont(font);
  const TSize size = properties->GetEditSize(canvas, style, true, Variant::Null(),
                                             TcxEditSizeProperties{-1, 0, -1});
  return size.cy != 0 ? size.cy + kCellHeightSpace : 0;
}

// Sorting and grouping

bool TcxCustomGridTableItem::Supports(TcxEditOperation operation) const {
  const TcxCustomEditProperties* properties = GetProperties();
  return properties && properties->GetSupportedOperations().Contains(operation);
}

bool TcxCustomGridTableItem::CanSort() const {
  return FGridView && Supports(eopSorting) &&
         FGridView->GetOptionsCustomize()->GetColumnSorting() && FOptions->GetSorting();
}

bool TcxCustomGridTableItem::CanGroup() const {
  return FGridView && Supports(eopSorting) &&
         FGridView->GetOptionsCustomize()->GetColumnGrouping() && FOptions->GetGrouping();
}

TcxDataSortOrder TcxCustomGridTableItem::GetSortOrder() const {
  TcxCustomDataController* dataController = GetDataController();
  return dataController ? dataController->GetItemSortOrder(FIndex) : soNone;
}

void TcxCustomGridTableItem::SetSortOrder(TcxDataSortOrder value) {
  if (value == GetSortOrder() || !FGridView) return;
  const ScopedWaitCursor waitCursor;
  GetDataController()->SetItemSortOrder(FIndex, value);
}

int TcxCustomGridTableItem::GetSortIndex() const {
  TcxCustomDataController* dataController = GetDataController();
  return dataController ? dataController->GetItemSortingIndex(FIndex) : -1;
}

void TcxCustomGridTableItem::SetSortIndex(int value) {
  if (!FGridView) return;
  if (FGridView->IsAssigningItems() && value != -1) {
    FGridView->FPendingSortIndexes.emplace_back(value, this);
    return;
  }
  ChangeSortIndex(value);
}

void TcxCustomGridTableItem::ChangeSortIndex(int value) {
  if (value == GetSortIndex()) return;
  const ScopedWaitCursor waitCursor;
  GetDataController()->SetItemSortingIndex(FIndex, value);
}

bool TcxCustomGridTableItem::IsSortByDisplayText(bool byDefault) const {
  switch (FOptions->GetSortByDisplayText()) {
    case isbtOn:
      return true;
    case isbtOff:
      return false;
    default:
      // An editor that shows values of its own sorts by what it shows, as the controller does.
      return byDefault && ValueSourceOf(GetProperties(), false) == evsValue;
  }
}

int TcxCustomGridTableItem::GetGroupIndex() const {
  TcxCustomDataController* dataController = GetDataController();
  return dataController ? dataController->GetGroups().GetItemGroupIndex(FIndex) : -1;
}

void TcxCustomGridTableItem::SetGroupIndex(int value) {
  if (!FGridView) return;
  if (FGridView->IsAssigningItems() && value != -1) {
    FGridView->FPendingGroupIndexes.emplace_back(value, this);
    return;
  }
  ChangeGroupIndex(value);
}

void TcxCustomGridTableItem::ChangeGroupIndex(int value) {
  if (value == GetGroupIndex()) return;
  const ScopedWaitCursor waitCursor;
  if (GetGroupIndex() == -1 && !FGridView->IsAfterAssigningItems()) {
    FWasVisibleBeforeGrouping = IsShown();
  }
  GetDataController()->GetGroups().ChangeItemGroupIndex(FIndex, value);
}

// Filtering

bool TcxCustomGridTableItem::CanFilter(bool forPopup) const {
  if (!FGridView || !Supports(eopFiltering) || !FOptions->GetFiltering()) return false;
  if (!forPopup) return true;
  return FGridView->GetOptionsCustomize()->GetColumnFiltering() && FOptions->GetFilteringPopup();
}

void TcxCustomGridTableItem::SetFiltered(bool value) {
  if (FDataBinding) FDataBinding->SetFiltered(value);
}

bool TcxCustomGridTableItem::IsFilteredItemsListUsed() const {
  return FGridView && FGridView->GetFiltering()->GetColumnFilteredItemsList() &&
         FOptions->GetFilteringFilteredItemsList();
}

bool TcxCustomGridTableItem::IsFilterMRUItemsListUsed() const {
  return FGridView && FGridView->GetFiltering()->GetColumnMRUItemsList() &&
         FOptions->GetFilteringMRUItemsList() && !IsFilterPopupMultiSelect();
}

bool TcxCustomGridTableItem::IsFilterPopupMultiSelect() const {
  return FGridView && FGridView->GetFiltering()->GetColumnPopup()->GetMultiSelect() &&
         FOptions->GetFilteringPopupMultiSelect();
}

// Dates

void TcxCustomGridTableItem::SetDateTimeGrouping(TcxGridDateTimeGrouping value) {
  if (value == FDateTimeGrouping) return;
  FDateTimeGrouping = value;
  DateTimeGroupingChanged();
}

void TcxCustomGridTableItem::DateTimeGroupingChanged() {
  InitGroupingDateRanges();
  if (TcxCustomDataController* dataController = GetDataController()) dataController->Refresh();
}

bool TcxCustomGridTableItem::HoldsDates() const {
  return FDataBinding && ValueTypeClassIsDateTime(FDataBinding->GetValueTypeClass());
}

TcxGridDateTimeFilters TcxCustomGridTableItem::GetDateTimeFilters() const {
  return FGridView ? FGridView->GetDateTimeHandling()->GetFilters() : TcxGridDateTimeFilters{};
}

bool TcxCustomGridTableItem::IgnoresTimeForFiltering() const {
  return HoldsDates() && FGridView->GetDateTimeHandling()->GetIgnoreTimeForFiltering() &&
         FOptions->GetIgnoreTimeForFiltering();
}

bool TcxCustomGridTableItem::ShowsDateTimeFilters(bool relative) const {
  if (!HoldsDates()) return false;
  const TcxGridDateTimeFilters filters = GetDateTimeFilters();
  if (relative) {
    for (const TcxGridDateTimeFilter filter :
         {dtfRelativeDays, dtfRelativeDayPeriods, dtfRelativeWeeks, dtfRelativeMonths,
          dtfRelativeYears, dtfPastFuture}) {
      if (filters.Contains(filter)) return true;
    }
    return false;
  }
  return filters.Contains(dtfMonths) || filters.Contains(dtfYears) ||
         FGridView->HasInitFilteringDateRanges() || static_cast<bool>(OnInitFilteringDateRanges);
}

bool TcxCustomGridTableItem::UsesGroupingDateRanges(bool checkEvents) const {
  if (!HoldsDates()) return false;
  if (checkEvents) {
    return FGridView->HasInitGroupingDateRanges() || static_cast<bool>(OnInitGroupingDateRanges);
  }
  return !FGroupingDateRanges->HasNoRanges();
}

void TcxCustomGridTableItem::InitFilteringDateRanges() {
  if (!FGridView) return;
  FFilteringDateRanges->Setup(FGridView->GetDateTimeHandling(), GetDateTimeFilters());
  DoInitFilteringDateRanges();
}

void TcxCustomGridTableItem::InitGroupingDateRanges() {
  if (!FGridView) return;
  TcxCustomGridTableDateTimeHandling* handling = FGridView->GetDateTimeHandling();
  const TcxGridDateTimeGrouping grouping =
      FDateTimeGrouping == dtgDefault ? handling->GetGrouping() : FDateTimeGrouping;
  FGroupingDateRanges->Setup(handling, grouping);
  DoInitGroupingDateRanges();
}

void TcxCustomGridTableItem::RefreshGroupingDateRanges() {
  if (UsesGroupingDateRanges(true)) InitGroupingDateRanges();
}

void TcxCustomGridTableItem::DoInitFilteringDateRanges() {
  FGridView->DoInitFilteringDateRanges(this);
  OnInitFilteringDateRanges(this, FFilteringDateRanges.get());
}

void TcxCustomGridTableItem::DoInitGroupingDateRanges() {
  FGridView->DoInitGroupingDateRanges(this);
  OnInitGroupingDateRanges(this, FGroupingDateRanges.get());
}

// The editor

TcxCustomEditProperties* TcxCustomGridTableItem::GetProperties() const {
  InitProperties(FEffectiveProperties);
  return FEffectiveProperties;
}

void TcxCustomGridTableItem::SetProperties(const TcxCustomEditProperties* value) {
  if (FProperties && value) FProperties->Assign(value);
}

void TcxCustomGridTableItem::SetPropertiesClassName(const std::wstring& name) {
  SetPropertiesClass(
      GetEditPropertiesRegistry().FindByClassName(name).Cast<TcxCustomEditProperties>());
}

void TcxCustomGridTableItem::ReleaseEditorOf(TcxCustomEditProperties* properties) {
  if (!properties || !FGridView) return;
  if (TcxCustomGridTableController* controller = GetController()) {
    controller->GetEditingController()->PropertiesRemoved(properties);
  }
}

void TcxCustomGridTableItem::SetPropertiesClass(ClassRef<TcxCustomEditProperties> value) {
  if (value == FPropertiesClass) return;
  ReleaseEditorOf(FProperties.get());
  FPropertiesClass = value;
  FProperties = nullptr;
  UpdateEffectiveProperties();
  if (value) {
    FProperties = value.New(this);
    FProperties->OnPropertiesChanged = [this](TObject*) {
      if (!FGridView || !FGridView->IsPattern()) PropertiesChanged();
    };
  }
  UpdateEffectiveProperties();
  PropertiesChanged();
}

void TcxCustomGridTableItem::SetRepositoryItem(TcxEditRepositoryItem* value) {
  if (value == FRepositoryItem) return;
  if (FRepositoryItem) {
    FRepositoryItem->RemoveListener(this);
    ReleaseEditorOf(FRepositoryItem->GetProperties());
  }
  FRepositoryItem = value;
  if (value) value->AddListener(this);
  UpdateEffectiveProperties();
  PropertiesChanged();
}

void TcxCustomGridTableItem::RepositoryItemChanged(TcxEditRepositoryItem* /*item*/) {
  if (!FGridView || !FGridView->IsPattern()) PropertiesChanged();
}

void TcxCustomGridTableItem::RepositoryItemRemoved(TcxEditRepositoryItem* item) {
  if (item == FDefaultRepositoryItem) {
    FDefaultRepositoryItem = nullptr;
    UpdateEffectiveProperties();
  } else if (item == FRepositoryItem) {
    FRepositoryItem = nullptr;
    UpdateEffectiveProperties();
    PropertiesChanged();
  }
}

void TcxCustomGridTableItem::ForgetDefaultRepositoryItem() {
  if (!FDefaultRepositoryItem) return;
  FDefaultRepositoryItem->RemoveListener(this);
  FDefaultRepositoryItem = nullptr;
}

void TcxCustomGridTableItem::UpdateEffectiveProperties() {
  ForgetDefaultRepositoryItem();
  FEffectiveProperties = nullptr;
  if (!FGridView) return;
  if (!FRepositoryItem && FProperties) {
    FEffectiveProperties = FProperties.get();
  } else if (FRepositoryItem) {
    FEffectiveProperties = FRepositoryItem->GetProperties();
  } else if (!IsDestroying() && FDataBinding) {
    FDefaultRepositoryItem = FDataBinding->GetDefaultRepositoryItem();
    if (FDefaultRepositoryItem) {
      FDefaultRepositoryItem->AddListener(this);
      FEffectiveProperties = FDefaultRepositoryItem->GetProperties();
    }
  }
  if (!IsDestroying() && FEffectiveProperties) GetDataController()->Refresh();
}

void TcxCustomGridTableItem::PropertiesChanged() {
  // While the editing controller exchanges an editor's properties, the pattern's items ignore it.
  if (FGridView) {
    const auto* pattern =
        static_cast<const TcxCustomGridTableView*>(FGridView->GetPatternGridView());
    if (pattern->FEditorPropertiesChanging) return;
  }
  if (FGridView && !IsDestroying()) FGridView->RefreshFilterableItemsList();
  if (FEditData) FEditData->Clear();
  if (!FGridView || IsDestroying()) return;
  if (!GetDataController()->ItemDataChanged(FIndex)) Changed(gcsSize);
}

TcxCustomEditProperties* TcxCustomGridTableItem::GetPropertiesForRecord(
    TcxCustomGridRecord* record) {
  TcxCustomEditProperties* properties = GetProperties();
  if (!OnGetProperties) return properties;
  // A handler that frees this item frees the properties it answered with; the caller has none.
  const Link<TcxCustomGridTableItem> alive(this);
  OnGetProperties(this, record, properties);
  if (!alive) return nullptr;
  InitProperties(properties);
  return properties;
}

TcxCustomEditProperties* TcxCustomGridTableItem::GetPropertiesForRecordIndex(int recordIndex) {
  if (!OnGetProperties || !FGridView) return GetProperties();
  TcxCustomGridRecord* record = FGridView->GetViewData()->GetRecordByRecordIndex(recordIndex);
  return record ? GetPropertiesForRecord(record) : GetProperties();
}

TcxCustomEditProperties* TcxCustomGridTableItem::GetPropertiesForEdit() {
  TcxCustomGridRecord* record = GetController()->GetFocusedRecord();
  // A handler that frees this item frees the properties it answered with; the caller has none.
  const Link<TcxCustomGridTableItem> alive(this);
  TcxCustomEditProperties* properties = GetPropertiesForRecord(record);
  if (!alive) return nullptr;
  DoGetPropertiesForEdit(record, properties);
  if (!alive) return nullptr;
  InitProperties(properties);
  return properties;
}

void TcxCustomGridTableItem::DoGetPropertiesForEdit(TcxCustomGridRecord* record,
                                                    TcxCustomEditProperties*& properties) {
  OnGetPropertiesForEdit(this, record, properties);
}

TcxCustomEditProperties* TcxCustomGridTableItem::GetEditingProperties() {
  TcxGridEditingController* editing = GetController()->GetEditingController();
  if (editing->IsEditing()) {
    // The editing item's properties handler may free this item.
    const Link<TcxCustomGridTableItem> alive(this);
    if (TcxCustomEditProperties* properties = editing->GetEditingProperties()) return properties;
    if (!alive) return nullptr;
  }
  return GetPropertiesForEdit();
}

void TcxCustomGridTableItem::InitProperties(TcxCustomEditProperties* properties) const {
  if (!properties || !FDataBinding) return;
  properties->LockUpdate(true);
  properties->SetDefaultValuesProvider(FDataBinding->GetDefaultValuesProvider());
  properties->LockUpdate(false);
}

// An editor that shows a formatted value of its own works on the value; a plain text editor works
// on the controller's text.
TcxDataEditValueSource TcxCustomGridTableItem::ValueSourceOf(
    const TcxCustomEditProperties* properties, bool editFocused) {
  if (!properties) return evsText;
  return properties->IsDisplayFormatDefault(editFocused) ? evsText : evsValue;
}

// Focus and searching

bool TcxCustomGridTableItem::CanFocus(TcxCustomGridRecord* record) const {
  if (!FGridView || !IsShown() || !FOptions->GetFocusing()) return false;
  return record ? record->CanFocusCells() : FGridView->GetOptionsSelection()->GetCellSelect();
}

bool TcxCustomGridTableItem::IsFocused() const {
  return FGridView && GetController()->GetFocusedItem() == this;
}

void TcxCustomGridTableItem::SetFocused(bool value) {
  if (!FGridView) return;
  TcxCustomGridTableController* controller = GetController();
  if (value) {
    if (CanFocus(controller->GetFocusedRecord())) controller->SetFocusedItem(this);
    return;
  }
  if (!IsFocused()) return;
  if (!controller->FocusNextItem(FVisibleIndex, true, true, false)) {
    controller->SetFocusedItem(nullptr);
  }
}

bool TcxCustomGridTableItem::CanIncrementalSearch() const {
  return FGridView && Supports(eopIncSearch) && FGridView->GetOptionsBehavior()->GetIncSearch() &&
         FOptions->GetIncSearch();
}

bool TcxCustomGridTableItem::IsIncSearching() const {
  return FGridView && GetController()->GetIncSearchingItem() == this;
}

// Editing

bool TcxCustomGridTableItem::CanEdit() const {
  return FGridView && FGridView->GetOptionsData()->GetEditing() && FOptions->GetEditing();
}

bool TcxCustomGridTableItem::CanStartEditing() const {
  if (!FGridView) return false;
  TcxCustomGridTableController* controller = GetController();
  TcxCustomGridRecord* record = controller->GetFocusedRecord();
  return CanFocus(record) && CanEdit() && GetFocusedCellViewInfo() &&
         GetDataController()->GetAllowedEditOperations().Contains(deoInplaceEdit);
}

bool TcxCustomGridTableItem::CanModifyData() {
  return GetDataController()->PrepareItemEdit(FIndex);
}

bool TcxCustomGridTableItem::IsEditing() const {
  return FGridView && GetController()->GetEditingItem() == this;
}

void TcxCustomGridTableItem::SetEditing(bool value) {
  if (!FGridView) return;
  TcxGridEditingController* editing = GetController()->GetEditingController();
  if (value) {
    editing->SetEditingItem(this);
  } else if (IsEditing()) {
    editing->SetEditingItem(nullptr);
  }
}

Variant TcxCustomGridTableItem::GetEditValue() {
  if (!FGridView || !GetController()->GetFocusedRecord()) return Variant();
  // The properties' handlers may free this item, or the grid and the view.
  const Link<TcxCustomGridTableItem> alive(this);
  const TcxGridListenerLink viewAlive(FGridView);
  TcxCustomEditProperties* properties = GetEditingProperties();
  if (!alive || !viewAlive) return Variant();
  return GetDataController()->GetEditValue(FIndex, ValueSourceOf(properties, true));
}

void TcxCustomGridTableItem::SetEditValue(const Variant& value) {
  // The properties' handlers may free this item; the value then has nowhere to go.
  const Link<TcxCustomGridTableItem> alive(this);
  TcxCustomEditProperties* properties = GetEditingProperties();
  if (!alive) return;
  GetDataController()->SetEditValue(FIndex, value, ValueSourceOf(properties, true));
}

bool TcxCustomGridTableItem::IsEditorPartlyHidden() const {
  if (!CanScrollToEditor()) return false;
  TcxGridTableDataCellViewInfo* cell = GetFocusedCellViewInfo();
  if (!cell) return false;
  const TRect editBounds = cell->GetEditBounds();
  const TRect client = FGridView->GetViewInfo()->GetClientBounds();
  return editBounds.Left < client.Left || editBounds.Top < client.Top ||
         editBounds.Right > client.Right || editBounds.Bottom > client.Bottom;
}

// Cells

void TcxCustomGridTableItem::RemoveCell(TcxGridTableDataCellViewInfo* cell) {
  std::erase(FCells, cell);
}

TcxGridTableDataCellViewInfo* TcxCustomGridTableItem::GetFocusedCellViewInfo() const {
  if (!FGridView) return nullptr;
  TcxCustomGridRecord* record = GetController()->GetFocusedRecord();
  if (!record || !record->HasCells() || !record->GetViewInfo()) return nullptr;
  return record->GetViewInfo()->GetCellViewInfoByItem(const_cast<Self*>(this));
}

bool TcxCustomGridTableItem::SupportsAutoHeight() const { return Supports(eopAutoHeight); }

bool TcxCustomGridTableItem::ShowButtons(bool forFocusedRecord) const {
  switch (FOptions->GetShowEditButtons()) {
    case isebAlways:
      return true;
    case isebNever:
      return false;
    default:
      break;
  }
  switch (FGridView->GetOptionsView()->GetShowEditButtons()) {
    case gsebAlways:
      return true;
    case gsebForFocusedRecord:
      return forFocusedRecord;
    default:
      return false;
  }
}

TcxCustomEditStyle* TcxCustomGridTableItem::GetCellStyle() {
  if (!FCellStyle) FCellStyle = CreateCellStyle();
  ++FCellStyleUseCount;
  return FCellStyle.get();
}

void TcxCustomGridTableItem::ReleaseCellStyle() {
  if (FCellStyleUseCount == 0) return;
  if (--FCellStyleUseCount == 0) FCellStyle = nullptr;
}

Owned<TcxCustomEditStyle> TcxCustomGridTableItem::CreateCellStyle() {
  TcxCustomEditProperties* properties = GetProperties();
  const ClassRef<TcxCustomEditStyle> styleClass =
      properties ? properties->GetStyleClass() : ClassOf<TcxCustomEditStyle>();
  Owned<TcxCustomEditStyle> style = styleClass.New(nullptr, false, nullptr, cstNormal);
  if (FGridView && FGridView->GetControl()) {
    style->GetLookAndFeel()->SetMasterLookAndFeel(FGridView->GetLookAndFeel());
  }
  return style;
}

void TcxCustomGridTableItem::InitStyle(TcxCustomEditStyle& style, const TcxPaintParams& params,
                                       bool forFocusedRecord) const {
  style.SetColor(params.Color);
  if (params.Font) style.SetFont(*params.Font);
  style.SetTextColor(params.TextColor);
  style.SetButtonTransparency(ShowButtons(forFocusedRecord) ? ebtNone : ebtHideInactive);
  style.SetHotTrack(true);
}

Owned<TcxCustomEditViewData> TcxCustomGridTableItem::CreateEditViewData(
    TcxCustomEditProperties* properties) {
  if (!properties) return nullptr;
  Owned<TcxCustomEditViewData> viewData = properties->CreateViewData(GetCellStyle(), true);
  viewData->OnPrepareDisplayText = [this](TObject*, std::wstring& text) {
    DoGetDisplayText(FViewDataRecord.get(), text);
  };
  return viewData;
}

void TcxCustomGridTableItem::DestroyEditViewData(Owned<TcxCustomEditViewData>& viewData) {
  if (!viewData) return;
  viewData = nullptr;
  ReleaseCellStyle();
}

void TcxCustomGridTableItem::CreateSharedEditViewData() {
  FSharedEditViewData = CreateEditViewData(GetProperties());
}

TcxCustomEditViewData* TcxCustomGridTableItem::GetCellEditViewData(
    TcxCustomEditProperties* properties, Owned<TcxCustomEditViewData>& created) {
  if (OnGetProperties || !FSharedEditViewData) {
    created = CreateEditViewData(properties);
    return created.get();
  }
  return FSharedEditViewData.get();
}

void TcxCustomGridTableItem::SetViewDataRecord(TcxCustomEditViewData& /*viewData*/,
                                               TcxCustomGridRecord* record) {
  FViewDataRecord = record;
}

// Notices

void TcxCustomGridTableItem::DataChanged() {
  if (FDataBinding) FDataBinding->Reinitialize();
}

void TcxCustomGridTableItem::ValueTypeClassChanged() {
  if (!FDataBinding) return;
  FDataBinding->GetFilterMRUValueItems().ClearItems();
  FDataBinding->Reinitialize();
  UpdateEffectiveProperties();
  if (FProperties) FProperties->Changed();
}

// Raising the events

void TcxCustomGridTableItem::DoCustomDrawCell(TcxCanvas& canvas,
                                              TcxGridTableDataCellViewInfo* viewInfo, bool& done) {
  OnCustomDrawCell(FGridView, canvas, viewInfo, done);
}

void TcxCustomGridTableItem::DoGetCellHint(TcxCustomGridRecord* record,
                                           TcxGridTableDataCellViewInfo* cell, TPoint mousePos,
                                           std::wstring& text, bool& isMultiLine, TRect& textRect) {
  OnGetCellHint(this, record, cell, mousePos, text, isMultiLine, textRect);
}

void TcxCustomGridTableItem::DoGetDataText(int recordIndex, std::wstring& text) {
  OnGetDataText(this, recordIndex, text);
}

void TcxCustomGridTableItem::DoGetDisplayText(TcxCustomGridRecord* record, std::wstring& text) {
  OnGetDisplayText(this, record, text);
}

void TcxCustomGridTableItem::DoGetFilterDisplayText(const Variant& value, std::wstring& text) {
  OnGetFilterDisplayText(this, value, text);
}

void TcxCustomGridTableItem::DoGetFilterValues(TcxDataFilterValueList* valueList) {
  OnGetFilterValues(this, valueList);
}

void TcxCustomGridTableItem::DoUserFiltering(const Variant& value,
                                             const std::wstring& displayText) {
  OnUserFiltering(this, value, displayText);
}

// Stored settings

std::wstring TcxCustomGridTableItem::GetStoredObjectName() const {
  if (FGridView && !FGridView->GetStoringName().empty()) return std::to_wstring(FID);
  return std::wstring(GetName());
}

bool TcxCustomGridTableItem::GetStoredProperties(std::vector<std::wstring>& names) {
  for (const std::wstring_view name :
       {kStoredAlignmentHorz, kStoredIndex, kStoredVisible, kStoredSortOrder, kStoredSortIndex,
        kStoredWasVisibleBeforeGrouping}) {
    names.emplace_back(name);
  }
  OnGetStoredProperties(this, names);
  return true;
}

void TcxCustomGridTableItem::GetStoredPropertyValue(std::wstring_view name, Variant& value) {
  if (name == kStoredAlignmentHorz) {
    const TcxCustomEditProperties* properties = GetProperties();
    const TAlignment alignment = properties ? properties->GetAlignment()->GetHorz() : taLeftJustify;
    value = static_cast<uint8_t>(alignment);
  } else if (name == kStoredIndex) {
    value = FIndex;
  } else if (name == kStoredVisible) {
    value = GetVisible();
  } else if (name == kStoredSortOrder) {
    value = static_cast<uint8_t>(GetSortOrder());
  } else if (name == kStoredSortIndex) {
    value = GetSortIndex();
  } else if (name == kStoredWasVisibleBeforeGrouping) {
    value = FWasVisibleBeforeGrouping;
  } else {
    OnGetStoredPropertyValue(this, name, value);
  }
}

void TcxCustomGridTableItem::SetStoredPropertyValue(std::wstring_view name, const Variant& value) {
  if (name == kStoredAlignmentHorz) {
    RestoreAlignment(value);
  } else if (name == kStoredIndex) {
    if (FGridView) FGridView->RestoreItemIndex(this, value.ToInteger());
  } else if (name == kStoredVisible) {
    SetVisible(value.ToBoolean());
  } else if (name == kStoredSortOrder) {
    const int order = value.ToInteger();
    if (order >= Ord(soNone) && order <= Ord(soDescending)) {
      SetSortOrder(static_cast<TcxDataSortOrder>(order));
    }
  } else if (name == kStoredSortIndex) {
    // A position that no item can have is ignored.
    const int position = value.ToInteger();
    if (FGridView && position >= -1 && position < FGridView->GetItemCount()) {
      SetSortIndex(position);
    }
  } else if (name == kStoredWasVisibleBeforeGrouping) {
    FWasVisibleBeforeGrouping = value.ToBoolean();
  } else {
    OnSetStoredPropertyValue(this, name, value);
  }
}

void TcxCustomGridTableItem::RestoreAlignment(const Variant& value) {
  const int stored = value.ToInteger();
  if (stored < Ord(taLeftJustify) || stored > Ord(taCenter)) return;
  const auto alignment = static_cast<TAlignment>(stored);
  TcxCustomEditProperties* properties = GetProperties();
  if (!properties || properties->GetAlignment()->GetHorz() == alignment) return;
  if (!FRepositoryItem && !FProperties) {
    SetPropertiesClass(ClassOf(*properties));
    properties = GetProperties();
  }
  properties->GetAlignment()->SetHorz(alignment);
}

// Copies and forms

void TcxCustomGridTableItem::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TcxCustomGridTableItem*>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  SetAlternateCaption(other->GetAlternateCaption());
  SetBestFitMaxWidth(other->GetBestFitMaxWidth());
  SetDataBinding(other->GetDataBinding());
  const std::wstring oldCaption = GetCaption();
  FCaptionAssigned = other->FCaptionAssigned;
  FCaption = FCaptionAssigned ? other->GetCaption() : std::wstring();
  if (GetCaption() != oldCaption) CaptionChanged();
  SetDateTimeGrouping(other->GetDateTimeGrouping());
  SetGroupIndex(other->GetGroupIndex());
  SetHeaderAlignmentHorz(other->GetHeaderAlignmentHorz());
  SetHeaderAlignmentVert(other->GetHeaderAlignmentVert());
  SetMinWidth(other->GetMinWidth());
  SetOptions(other->GetOptions());
  SetPropertiesClass(other->GetPropertiesClass());
  SetProperties(other->GetOwnProperties());
  SetRepositoryItem(other->GetRepositoryItem());
  SetSortOrder(other->GetSortOrder());
  SetSortIndex(other->GetSortIndex());
  SetStyles(other->GetStyles());
  SetTag(other->GetTag());
  SetVisible(other->GetVisible());
  SetVisibleForCustomization(other->GetVisibleForCustomization());
  if (other->FWidthAssigned) {
    SetWidth(other->GetWidth());
  } else if (std::exchange(FWidthAssigned, false)) {
    Changed(gcsSize);
  }
  AssignEvents(*other);
}

void TcxCustomGridTableItem::AssignEvents(const TcxCustomGridTableItem& source) {
  OnCustomDrawCell = source.OnCustomDrawCell;
  OnGetCellHint = source.OnGetCellHint;
  OnGetDataText = source.OnGetDataText;
  OnGetDisplayText = source.OnGetDisplayText;
  OnGetFilterDisplayText = source.OnGetFilterDisplayText;
  OnGetFilterValues = source.OnGetFilterValues;
  OnGetProperties = source.OnGetProperties;
  OnGetPropertiesForEdit = source.OnGetPropertiesForEdit;
  OnGetStoredProperties = source.OnGetStoredProperties;
  OnGetStoredPropertyValue = source.OnGetStoredPropertyValue;
  OnInitFilteringDateRanges = source.OnInitFilteringDateRanges;
  OnInitGroupingDateRanges = source.OnInitGroupingDateRanges;
  OnSetStoredPropertyValue = source.OnSetStoredPropertyValue;
  OnUserFiltering = source.OnUserFiltering;
}

void TcxCustomGridTableItem::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      L"Hidden", [this](TReader& reader) { SetVisibleForCustomization(!reader.ReadBoolean()); });
  filer.DefineProperty(
      L"IsCaptionAssigned", [this](TReader& reader) { FCaptionAssigned = reader.ReadBoolean(); },
      [this](TWriter& writer) { writer.WriteBoolean(FCaptionAssigned); },
      FCaptionAssigned && FCaption.empty());
}

}  // namespace trovana::ui
