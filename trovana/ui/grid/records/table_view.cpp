#include "trovana/ui/grid/records/table_view.h"

#include <algorithm>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/controller/data_error.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/support/data_strings.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/foundation/base/component.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/records/painters/table_painters.h"
#include "trovana/ui/grid/records/table_view_styles.h"
#include "trovana/ui/grid/records/view_infos/cell_view_infos.h"
#include "trovana/ui/grid/records/view_infos/record_view_infos.h"
#include "trovana/ui/grid/records/view_infos/table_view_info.h"
#include "trovana/ui/grid/records/view_infos/table_view_info_cache.h"
#include "trovana/ui/grid/view/changes/record_changes.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridTableView)

void TcxCustomGridTableView::Publish(PropertyTable<Self>& table) {
  table.Add("FilterBox", &Self::GetFilterBox, &Self::SetFilterBox);
  table.Add("NavigatorButtons", &Self::GetNavigatorButtons, &Self::SetNavigatorButtons);
  table.Offer("DateTimeHandling", &Self::GetDateTimeHandling, &Self::SetDateTimeHandling);
  table.Offer("Filtering", &Self::GetFiltering, &Self::SetFiltering);
  table.Offer("OptionsCustomize", &Self::GetOptionsCustomize, &Self::SetOptionsCustomize);
  table.Add("OnCanFocusRecord", &Self::OnCanFocusRecord);
  table.Add("OnCanSelectRecord", &Self::OnCanSelectRecord);
  table.Add("OnCellClick", &Self::OnCellClick);
  table.Add("OnCellDblClick", &Self::OnCellDblClick);
  table.Add("OnCustomDrawCell", &Self::OnCustomDrawCell);
  table.Add("OnCustomDrawPartBackground", &Self::OnCustomDrawPartBackground);
  table.Add("OnEditing", &Self::OnEditing);
  table.Add("OnEditChanged", &Self::OnEditChanged);
  table.Add("OnEditKeyDown", &Self::OnEditKeyDown);
  table.Add("OnEditKeyPress", &Self::OnEditKeyPress);
  table.Add("OnEditKeyUp", &Self::OnEditKeyUp);
  table.Add("OnEditValueChanged", &Self::OnEditValueChanged);
  table.Add("OnFilterControlDialogShow", &Self::OnFilterControlDialogShow);
  table.Add("OnFilterCustomization", &Self::OnFilterCustomization);
  table.Add("OnFilterDialogShow", &Self::OnFilterDialogShow);
  table.Add("OnFocusedItemChanged", &Self::OnFocusedItemChanged);
  table.Add("OnFocusedRecordChanged", &Self::OnFocusedRecordChanged);
  table.Add("OnGetCellHeight", &Self::OnGetCellHeight);
  table.Add("OnGetDragDropText", &Self::OnGetDragDropText);
  table.Add("OnInitFilteringDateRanges", &Self::OnInitFilteringDateRanges);
  table.Offer("OnInitGroupingDateRanges", &Self::OnInitGroupingDateRanges);
  table.Add("OnInitEdit", &Self::OnInitEdit);
  table.Add("OnInitEditValue", &Self::OnInitEditValue);
  table.Add("OnSelectionChanged", &Self::OnSelectionChanged);
  table.Add("OnTopRecordIndexChanged", &Self::OnTopRecordIndexChanged);
}

// Life

void TcxCustomGridTableView::CreateHandlers() {
  FItems.clear();
  FVisibleItems.clear();
  FFilterableItems.clear();
  Inherited::CreateHandlers();
  // The view info hosts the buttons, so they come after it. The view's DeletingConfirmation asks
  // before a deletion; the navigator's own question starts off.
  FNavigatorButtons = GetNavigatorButtonsClass().New(GetViewInfo());
  FNavigatorButtons->OnGetNavigator = [this](IcxNavigator*& navigator) { navigator = this; };
  FNavigatorButtons->SetConfirmDelete(false);
}

void TcxCustomGridTableView::DestroyHandlers() {
  ClearItems();
  FNavigatorButtons.reset();
  Inherited::DestroyHandlers();
  FFilterableItems.clear();
  FVisibleItems.clear();
  FItems.clear();
}

void TcxCustomGridTableView::CreateOptions() {
  Inherited::CreateOptions();
  FDateTimeHandling = GetDateTimeHandlingClass().New(this);
  FFilterBox = GetFilterBoxClass().New(this);
  FFiltering = GetFilteringClass().New(this);
  FOptionsCustomize = GetOptionsCustomizeClass().New(this);
}

void TcxCustomGridTableView::DestroyOptions() {
  FOptionsCustomize = nullptr;
  FFiltering = nullptr;
  FFilterBox = nullptr;
  FDateTimeHandling = nullptr;
  Inherited::DestroyOptions();
}

void TcxCustomGridTableView::Destroy() {
  if (TcxCustomGridTableController* controller = GetController()) {
    controller->GetEditingController()->SetEditingItem(nullptr);
  }
  Inherited::Destroy();
}

// The classes of the parts

ClassRef<TcxCustomGridController> TcxCustomGridTableView::GetControllerClass() const {
  return ClassOf<TcxCustomGridTableController>();
}

ClassRef<TcxCustomGridPainter> TcxCustomGridTableView::GetPainterClass() const {
  return ClassOf<TcxCustomGridTablePainter>();
}

ClassRef<TcxCustomGridViewData> TcxCustomGridTableView::GetViewDataClass() const {
  return ClassOf<TcxCustomGridTableViewData>();
}

ClassRef<TcxCustomGridViewInfo> TcxCustomGridTableView::GetViewInfoClass() const {
  return ClassOf<TcxCustomGridTableViewInfo>();
}

ClassRef<TcxCustomGridViewInfoCache> TcxCustomGridTableView::GetViewInfoCacheClass() const {
  return ClassOf<TcxCustomGridTableViewInfoCache>();
}

ClassRef<TcxCustomGridBackgroundBitmaps> TcxCustomGridTableView::GetBackgroundBitmapsClass() const {
  return ClassOf<TcxCustomGridTableBackgroundBitmaps>();
}

ClassRef<TcxCustomGridOptionsBehavior> TcxCustomGridTableView::GetOptionsBehaviorClass() const {
  return ClassOf<TcxCustomGridTableOptionsBehavior>();
}

ClassRef<TcxCustomGridOptionsData> TcxCustomGridTableView::GetOptionsDataClass() const {
  return ClassOf<TcxCustomGridTableOptionsData>();
}

ClassRef<TcxCustomGridOptionsSelection> TcxCustomGridTableView::GetOptionsSelectionClass() const {
  return ClassOf<TcxCustomGridTableOptionsSelection>();
}

ClassRef<TcxCustomGridOptionsView> TcxCustomGridTableView::GetOptionsViewClass() const {
  return ClassOf<TcxCustomGridTableOptionsView>();
}

ClassRef<TcxCustomGridViewStyles> TcxCustomGridTableView::GetStylesClass() const {
  return ClassOf<TcxCustomGridTableViewStyles>();
}

ClassRef<TcxCustomGridTableDateTimeHandling> TcxCustomGridTableView::GetDateTimeHandlingClass()
    const {
  return ClassOf<TcxCustomGridTableDateTimeHandling>();
}

ClassRef<TcxGridFilterBox> TcxCustomGridTableView::GetFilterBoxClass() const {
  return ClassOf<TcxGridFilterBox>();
}

ClassRef<TcxNavigatorControlButtons> TcxCustomGridTableView::GetNavigatorButtonsClass() const {
  return ClassOf<TcxNavigatorControlButtons>();
}

void TcxCustomGridTableView::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (FNavigatorButtons) FNavigatorButtons->Notification(component, operation);
}

ClassRef<TcxCustomGridTableFiltering> TcxCustomGridTableView::GetFilteringClass() const {
  return ClassOf<TcxCustomGridTableFiltering>();
}

ClassRef<TcxCustomGridTableOptionsCustomize> TcxCustomGridTableView::GetOptionsCustomizeClass()
    const {
  return ClassOf<TcxCustomGridTableOptionsCustomize>();
}

ClassRef<TcxGridItemDataBinding> TcxCustomGridTableView::GetItemDataBindingClass() const {
  const auto* services = dynamic_cast<const IcxGridItemServices*>(GetDataController());
  return services ? services->GetItemDataBindingClass() : nullptr;
}

// The parts in their own types

TcxCustomGridTableController* TcxCustomGridTableView::GetController() const {
  return static_cast<TcxCustomGridTableController*>(Inherited::GetController());
}

TcxGridEditingController* TcxCustomGridTableView::GetEditingController() const {
  TcxCustomGridTableController* controller = GetController();
  return controller ? controller->GetEditingController() : nullptr;
}

TcxCustomGridTablePainter* TcxCustomGridTableView::GetPainter() const {
  return static_cast<TcxCustomGridTablePainter*>(Inherited::GetPainter());
}

TcxCustomGridTableViewInfo* TcxCustomGridTableView::GetViewInfo() const {
  return static_cast<TcxCustomGridTableViewInfo*>(Inherited::GetViewInfo());
}

TcxCustomGridTableBackgroundBitmaps* TcxCustomGridTableView::GetBackgroundBitmaps() const {
  return static_cast<TcxCustomGridTableBackgroundBitmaps*>(Inherited::GetBackgroundBitmaps());
}

TcxCustomGridTableViewStyles* TcxCustomGridTableView::GetStyles() const {
  return static_cast<TcxCustomGridTableViewStyles*>(Inherited::GetStyles());
}

// Settings

void TcxCustomGridTableView::SetOptionsCustomize(const TcxCustomGridTableOptionsCustomize* value) {
  FOptionsCustomize->Assign(value);
}

void TcxCustomGridTableView::SetDateTimeHandling(const TcxCustomGridTableDateTimeHandling* value) {
  FDateTimeHandling->Assign(value);
}

void TcxCustomGridTableView::SetNavigatorButtons(const TcxNavigatorControlButtons* value) {
  FNavigatorButtons->Assign(value);
}

void TcxCustomGridTableView::SetFilterBox(const TcxGridFilterBox* value) {
  FFilterBox->Assign(value);
}

void TcxCustomGridTableView::SetFiltering(const TcxCustomGridTableFiltering* value) {
  FFiltering->Assign(value);
}

void TcxCustomGridTableView::RestoreDefaults() {
  Inherited::RestoreDefaults();
  const UpdateLock<TcxCustomGridView> lock(*this);
  for (TcxCustomGridTableItem* item : TItems(FItems)) item->RestoreDefaults();
}

// Items

TcxCustomGridTableItem* TcxCustomGridTableView::CreateItem() {
  TcxCustomGridTableItem* item = GetItemClass().New(GetOwner()).release();
  // The owner frees the item; without one the view does, when it goes.
  AddItem(item);
  return item;
}

void TcxCustomGridTableView::ClearItems() {
  // One update for them all: the records are not sorted and grouped anew as each item goes.
  const UpdateLock<TcxCustomGridView> lock(*this);
  while (!FItems.empty()) {
    TcxCustomGridTableItem* item = FItems.back();
    if (item->GetOwner()) {
      RemoveItem(item);
    } else {
      FreeItem(item);
    }
  }
  FNextItemID = 0;
}

void TcxCustomGridTableView::FreeItem(TcxCustomGridTableItem* item) {
  const Link<TcxCustomGridTableItem> alive(item);
  item->Free();
  // An item whose Free is already under way further up the stack, or put off, is still listed:
  // it leaves the view now, and its Destroy then finds no view to leave.
  if (alive) RemoveItem(item);
}

// The items of an owner go when it goes; the rest go with the view.
void TcxCustomGridTableView::DeferPartsFreeing(std::deque<DeferFree>& deferrals) {
  for (TcxCustomGridTableItem* item : FItems) {
    if (item->GetOwner()) deferrals.emplace_back(item);
  }
}

int TcxCustomGridTableView::IndexOfItem(const TcxCustomGridTableItem* item) const {
  const auto found = std::find(FItems.begin(), FItems.end(), item);
  return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

TcxCustomGridTableItem* TcxCustomGridTableView::FindItemByID(int id) const {
  for (TcxCustomGridTableItem* item : FItems) {
    if (item->GetID() == id) return item;
  }
  return nullptr;
}

TcxCustomGridTableItem* TcxCustomGridTableView::FindItemByName(std::wstring_view name) const {
  for (TcxCustomGridTableItem* item : FItems) {
    if (item->GetName() == name) return item;
  }
  return nullptr;
}

TcxCustomGridTableItem* TcxCustomGridTableView::FindItemByStoredName(std::wstring_view name) const {
  if (GetStoringName().empty()) return FindItemByName(name);
  // The names come from a store: one that is no number, or too large for one, names no item.
  int id = 0;
  return TryStrToInt(name, id) ? FindItemByID(id) : nullptr;
}

int TcxCustomGridTableView::GetGroupedItemCount() const {
  return GetDataController()->GetGroups().GetGroupedItemCount();
}

TcxCustomGridTableItem* TcxCustomGridTableView::GetGroupedItem(int level) const {
  return GetItem(GetDataController()->GetGroups().GetGroupedItemIndex(level));
}

int TcxCustomGridTableView::GetSortedItemCount() const {
  return GetDataController()->GetSortingItemCount();
}

TcxCustomGridTableItem* TcxCustomGridTableView::GetSortedItem(int position) const {
  return GetItem(GetDataController()->GetSortingItemIndex(position));
}

void TcxCustomGridTableView::ApplyBestFit(TcxCustomGridTableItem* item, bool checkSizingAbility,
                                          bool fireEvents) {
  if (item) {
    item->ApplyBestFit(checkSizingAbility, fireEvents);
    return;
  }
  const DeferViewFreeing deferral(this);
  const UpdateLock<TcxCustomGridView> lock(*this);
  for (TcxCustomGridTableItem* visible : TItems(FVisibleItems)) {
    visible->ApplyBestFit(checkSizingAbility, fireEvents);
  }
}

// Adding, removing and moving items

void TcxCustomGridTableView::AddItem(TcxCustomGridTableItem* item) {
  if (GetComponentStyle().Contains(csTransient)) {
    TComponentStyle style = item->GetComponentStyle();
    style.Include(csTransient);
    item->SetComponentStyle(style);
  }
  // The data controller refuses an item that it has already; it does so before the view lists it
  // and gives it an ID, so that a refused item leaves no trace.
  if (IndexOfItem(item) != -1 || GetDataController()->GetFields().FindByItem(item)) {
    RaiseDataControllerError(cxSDataItemExistError);
  }
  FItems.push_back(item);
  ItemIndexChanged(item, -1);
  item->FID = GetNextID();
  GetDataController()->AddItem(item);
  item->SetGridView(this);
  const TcxGridListenerLink alive(this);
  item->SetVisible(true);
  if (alive) RefreshFilterableItemsList();
}

void TcxCustomGridTableView::RemoveItem(TcxCustomGridTableItem* item) {
  if (IndexOfItem(item) == -1) return;
  const TcxGridListenerLink alive(this);
  {
    const UpdateLock<TcxCustomGridView> lock(*this);
    if (GetOptionsBehavior()->GetIncSearchItem() == item) {
      GetOptionsBehavior()->SetIncSearchItem(nullptr);
    }
    // Hiding the item moves the focus, whose handler may free the view, which takes the item out
    // as it goes, or free other items, which moves this one.
    item->SetVisible(false);
    if (!alive) return;
    const int oldIndex = IndexOfItem(item);
    if (oldIndex == -1) return;
    FItems.erase(FItems.begin() + oldIndex);
    item->FIndex = -1;
    ItemIndexChanged(item, oldIndex);
    GetDataController()->RemoveItem(item);
  }
  // The update's end rebuilds the rows, whose handlers may free the view.
  item->SetGridView(nullptr);
  if (!alive) return;
  FFiltering->GetMRUItems()->DeleteEmptyItems();
  ReleaseID(item->FID);
  RefreshFilterableItemsList();
  UpdateCustomizationFormItems();
  SynchronizeClones(true);
}

void TcxCustomGridTableView::ChangeItemIndex(TcxCustomGridTableItem* item, int index) {
  index = std::clamp(index, 0, GetItemCount() - 1);
  const int oldIndex = item->GetIndex();
  if (index == oldIndex) return;
  FItems.erase(FItems.begin() + oldIndex);
  FItems.insert(FItems.begin() + index, item);
  ItemIndexChanged(item, oldIndex);
  if (item->GetVisible()) RefreshVisibleItemsList();
  GetDataController()->UpdateItemIndexes();
}

void TcxCustomGridTableView::ItemIndexChanged(TcxCustomGridTableItem* /*item*/, int /*oldIndex*/) {
  RefreshItemIndexes();
}

void TcxCustomGridTableView::RefreshItemIndexes() {
  for (int index = 0; index < GetItemCount(); ++index) FItems[index]->FIndex = index;
}

void TcxCustomGridTableView::ReleaseID(int id) {
  if (id + 1 == FNextItemID) --FNextItemID;
}

void TcxCustomGridTableView::RefreshVisibleItemsList() {
  FVisibleItems.clear();
  for (TcxCustomGridTableItem* item : FItems) {
    if (item->IsShown()) {
      item->FVisibleIndex = CountOf(FVisibleItems);
      FVisibleItems.push_back(item);
    } else {
      item->FVisibleIndex = -1;
    }
  }
}

void TcxCustomGridTableView::RefreshFilterableItemsList() {
  if (InDestroyingState()) return;
  FFilterableItems.clear();
  for (TcxCustomGridTableItem* item : FItems) {
    if (item->IsFilterable()) FFilterableItems.push_back(item);
  }
}

void TcxCustomGridTableView::SaveItemVisibilities() {
  for (TcxCustomGridTableItem* item : FItems) item->FWasShown = item->FVisibleIndex != -1;
}

void TcxCustomGridTableView::NotifyItemVisibilityChanges() {
  const TcxGridListenerLink alive(this);
  const UpdateLock<TcxCustomGridView> lock(*this);
  for (const Link<TcxCustomGridTableItem>& item :
       std::vector<Link<TcxCustomGridTableItem>>(FItems.begin(), FItems.end())) {
    // A focus handler may free the view or an item.
    if (!alive) return;
    if (!item) continue;
    const bool shown = item->IsShown();
    if (shown != item->FWasShown) ItemVisibilityChanged(item.get(), shown);
  }
}

void TcxCustomGridTableView::ItemVisibilityChanged(TcxCustomGridTableItem* item, bool visible) {
  TcxCustomGridTableController* controller = GetController();
  if (!visible && controller->GetIncSearchingItem() == item) controller->CancelIncSearching();
  // The search for another item to focus starts where the hidden one stood.
  const int oldVisibleIndex = item->GetVisibleIndex();
  RefreshVisibleItemsList();
  item->Changed(gcsSize);
  if (visible) {
    if (!controller->GetFocusedItem()) item->SetFocused(true);
  } else if (controller->GetFocusedItem() == item) {
    if (!controller->FocusNextItem(oldVisibleIndex - 1, true, false, false)) {
      controller->SetFocusedItem(nullptr);
    }
  }
}

void TcxCustomGridTableView::ItemCaptionChanged(TcxCustomGridTableItem* item) {
  const bool affectsSize =
      !item || item->IsShown() || item->GetGroupIndex() != -1 || item->IsFiltered();
  Changed(affectsSize ? gcsSize : gcsProperty);
  UpdateCustomizationFormItems();
}

// Assigning items all at once

void TcxCustomGridTableView::BeginAssignItems() {
  BeforeAssignItems();
  FAssigningItemsFlag = true;
}

void TcxCustomGridTableView::EndAssignItems() {
  FAssigningItemsFlag = false;
  const ScopedValue<bool> after(FAfterAssigningItemsFlag, true);
  AfterAssignItems();
}

void TcxCustomGridTableView::BeforeAssignItems() {
  FPendingGroupIndexes.clear();
  FPendingSortIndexes.clear();
}

// The positions are taken in order, so that a later item asked for an earlier one than another
// does not depend on the order in which they were read.
TcxCustomGridTableView::TItems TcxCustomGridTableView::TakeInOrder(TPendingOrder& order) {
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  TItems items;
  for (const auto& [position, item] : std::exchange(order, {})) {
    if (item) items.push_back(item.get());
  }
  return items;
}

void TcxCustomGridTableView::AfterAssignItems() {
  const TItems grouped = TakeInOrder(FPendingGroupIndexes);
  const TItems sorted = TakeInOrder(FPendingSortIndexes);
  for (int position = 0; position < CountOf(grouped); ++position) {
    grouped[position]->ChangeGroupIndex(position);
  }
  for (int position = 0; position < CountOf(sorted); ++position) {
    sorted[position]->ChangeSortIndex(position);
  }
}

void TcxCustomGridTableView::ReadState(TReader& reader) {
  BeginAssignItems();
  const auto end = ScopeExit([this] { EndAssignItems(); });
  Inherited::ReadState(reader);
}

void TcxCustomGridTableView::SetName(std::wstring_view name) {
  const std::wstring oldName(GetName());
  Inherited::SetName(name);
  if (oldName == GetName() || oldName.empty()) return;
  const std::vector<TComponent*> items(FItems.begin(), FItems.end());
  cxRenameOwnedComponentsByPrefix(*this, oldName, items);
}

void TcxCustomGridTableView::CollectLinkedComponents(std::vector<TComponent*>& list) {
  Inherited::CollectLinkedComponents(list);
  for (TcxCustomGridTableItem* item : FItems) item->GetStyles()->CollectLinkedComponents(list);
}

std::vector<TComponent*> TcxCustomGridTableView::GetChildren(TComponent* root) {
  std::vector<TComponent*> children = Inherited::GetChildren(root);
  for (TcxCustomGridTableItem* item : FItems) {
    if (item->GetOwner() == root) children.push_back(item);
  }
  return children;
}

void TcxCustomGridTableView::SetChildOrder(TComponent* child, int order) {
  auto* item = dynamic_cast<TcxCustomGridTableItem*>(child);
  if (item && IndexOfItem(item) != -1) {
    item->SetIndex(order);
    return;
  }
  Inherited::SetChildOrder(child, order);
}

// Records

TcxCustomGridRecord* TcxCustomGridTableView::GetMasterGridRecord() const {
  auto* master = dynamic_cast<TcxCustomGridTableView*>(GetMasterGridView());
  if (!master) return nullptr;
  const int rowIndex = GetMasterRowIndex();
  if (rowIndex == -1) return nullptr;
  return master->GetViewData()->RecordAt(rowIndex);
}

void TcxCustomGridTableView::MakeMasterRecordVisible() {
  if (FSuppressMasterRecordReveal) return;
  auto* master = dynamic_cast<TcxCustomGridTableView*>(GetMasterGridView());
  if (!master) return;
  TcxCustomGridRecord* record = GetMasterGridRecord();
  if (record) master->GetController()->MakeRecordVisible(record);
}

int TcxCustomGridTableView::GetInitialDetailIndex() const {
  TcxGridLevel* level = GetLevel();
  if (!level || level->GetCount() == 0) return -1;
  if (TcxCustomGrid* grid = GetControl(); grid && grid->IsDestroying()) return -1;
  return 0;
}

// Editing

bool TcxCustomGridTableView::FocusItemEditor(int itemIndex) {
  TcxCustomGridTableItem* item = GetItem(itemIndex);
  item->SetEditing(true);
  return item->IsEditing();
}

void TcxCustomGridTableView::UpdateEditingValue() {
  if (TcxGridEditingController* editing = GetEditingController()) editing->UpdateValue();
}

void TcxCustomGridTableView::RefreshEditorValue() {
  if (TcxGridEditingController* editing = GetEditingController()) editing->UpdateEditIfNeeded();
}

// Heights and scrolling

bool TcxCustomGridTableView::HasVariableCellHeight() const {
  TcxCustomGridTableViewInfo* viewInfo = GetViewInfo();
  TcxCustomGridRecordsViewInfo* records = viewInfo ? viewInfo->GetRecordsViewInfo() : nullptr;
  return (records && records->IsCellAutoHeight()) || HasGetCellHeight();
}

bool TcxCustomGridTableView::CanUseFixedRecordHeight() const { return !HasVariableCellHeight(); }

bool TcxCustomGridTableView::HasVariableRecordHeight() const {
  if (HasVariableCellHeight()) return true;
  return std::any_of(FItems.begin(), FItems.end(), [](const TcxCustomGridTableItem* item) {
    return bool(item->OnGetProperties);
  });
}

bool TcxCustomGridTableView::IsFocusedRecordHeightDependent() const {
  return HasVariableCellHeight() && GetOptionsView()->GetShowEditButtons() == gsebForFocusedRecord;
}

bool TcxCustomGridTableView::CanOffsetRecords(int recordDelta) const {
  TcxCustomGrid* grid = GetControl();
  if ((grid && grid->IsChangeLocked()) || !GetIsVisible()) return false;
  return GetViewInfo()->CanOffsetRecords(recordDelta);
}

void TcxCustomGridTableView::OffsetContent(int recordDelta, int dx, int dy) {
  // The records that come into sight raise their cells' handlers, which may free the view or the
  // grid; that waits until the offset is done.
  const DeferViewFreeing deferral(this);
  TcxCustomGridTableViewInfo* viewInfo = GetViewInfo();
  viewInfo->DoOffset(recordDelta, dx, dy);
  GetPainter()->DoOffset(recordDelta, dx, dy);
}

// Selection painting

bool TcxCustomGridTableView::DrawSelection() const {
  return IsControlFocused() || !GetOptionsSelection()->GetHideSelection();
}

bool TcxCustomGridTableView::DrawRecordActive(const TcxCustomGridRecord* record) const {
  return IsControlFocused() || record == GetController()->GetDragHighlightedRecord();
}

bool TcxCustomGridTableView::DrawRecordFocused(const TcxCustomGridRecord* record) const {
  return record && record == GetController()->GetFocusedRecord() && IsFocusedView();
}

bool TcxCustomGridTableView::DrawRecordSelected(const TcxCustomGridRecord* record) const {
  if (!record) return false;
  const bool selected =
      record->GetSelected() && (IsFocusedView() || GetOptionsSelection()->GetMultiSelect());
  return selected || record == GetController()->GetDragHighlightedRecord();
}

// A record without cells of its own, or whose cells cannot be focused one by one, is selected as a
// whole.
bool TcxCustomGridTableView::IsCellSelected(TcxCustomGridRecord* record,
                                            TcxCustomGridTableItem* item,
                                            TcxGridTableCellViewInfo* cell,
                                            bool useViewInfo) const {
  if (!record->HasCells() || !record->CanFocusCells()) return true;
  const bool recordFocused = useViewInfo && record->GetViewInfo()
                                 ? record->GetViewInfo()->GetFocused()
                                 : DrawRecordFocused(record);
  const bool isFocusedCell = recordFocused && item == GetController()->GetFocusedItem();
  if (GetOptionsSelection()->GetInvertSelect()) return !isFocusedCell;
  if (!GetOptionsSelection()->GetMultiSelect() && !isFocusedCell) return false;
  auto* dataCell = dynamic_cast<TcxGridTableDataCellViewInfo*>(cell);
  return !(dataCell && dataCell->IsEditing());
}

bool TcxCustomGridTableView::DrawCellSelected(TcxCustomGridRecord* record,
                                              TcxCustomGridTableItem* item, bool useViewInfo,
                                              TcxGridTableCellViewInfo* cell) const {
  if (cell && !cell->CanDrawSelected()) return false;
  if (!record) return false;
  const bool recordSelected = useViewInfo && record->GetViewInfo()
                                  ? record->GetViewInfo()->GetSelected()
                                  : DrawRecordSelected(record);
  return recordSelected && IsCellSelected(record, item, cell, useViewInfo) && DrawSelection();
}

// Reactions to the data controller

void TcxCustomGridTableView::UpdateControl(const TcxUpdateControlInfo& info) {
  if (InDestroyingState()) return;
  const TcxGridListenerLink alive(this);
  React(info);
  if (!alive) return;
  RefreshNavigators();
  if (alive) Inherited::UpdateControl(info);
}

void TcxCustomGridTableView::React(const TcxUpdateControlInfo& info) {
  if (Is<TcxDataChangedInfo>(&info)) {
    DataChanged();
  } else if (Is<TcxLayoutChangedInfo>(&info)) {
    DataLayoutChanged();
  } else if (const auto* focus = dynamic_cast<const TcxFocusedRecordChangedInfo*>(&info)) {
    GetController()->FocusedRecordChanged(focus->PrevFocusedRowIndex, focus->FocusedRowIndex,
                                          focus->NewItemRowFocusingChanged);
  } else if (const auto* selection = dynamic_cast<const TcxSelectionChangedInfo*>(&info)) {
    SelectionChanged(*selection);
  } else if (Is<TcxSearchChangedInfo>(&info)) {
    SearchChanged();
  } else if (const auto* record = dynamic_cast<const TcxUpdateRecordInfo*>(&info)) {
    RecordChanged(record->RecordIndex);
  } else if (Is<TcxGroupingChangingInfo>(&info)) {
    GroupingChanging();
  }
}

void TcxCustomGridTableView::DataChanged() {
  GetController()->ForgetDragHighlightedRecord();
  for (TcxCustomGridTableItem* item : TItems(FItems)) item->DataChanged();
  // The change runs at once, and the texts of its layout may come from handlers that free the grid.
  const TcxGridListenerLink alive(this);
  PostChange(std::make_unique<TcxGridDataChange>(this));
  if (!alive) return;
  RefreshEditorValue();
  SynchronizeClones(true);
}

void TcxCustomGridTableView::DataLayoutChanged() {
  // The records' texts may come from handlers that free the grid.
  const TcxGridListenerLink alive(this);
  TcxCustomGridTableViewData* viewData = GetViewData();
  if (viewData->GetKeepsRecords()) {
    viewData->RefreshRecords();
  } else {
    viewData->Refresh(GetDataController()->GetRowCount());
  }
  if (!alive) return;
  SizeChanged(false, false);
  if (!alive) return;
  RefreshEditorValue();
  SynchronizeClones(true);
}

void TcxCustomGridTableView::FocusedRecordChanged(int prevRowIndex, int rowIndex,
                                                  bool newItemRowChanged) {
  PostChange(std::make_unique<TcxGridFocusedRecordChange>(this, newItemRowChanged, rowIndex,
                                                          prevRowIndex));
}

void TcxCustomGridTableView::GroupingChanging() {
  for (TcxCustomGridTableItem* item : TItems(FItems)) item->RefreshGroupingDateRanges();
}

void TcxCustomGridTableView::RecordChanged(int recordIndex) {
  TcxCustomGridTableViewData* viewData = GetViewData();
  viewData->UpdateEditingRecord();
  // The record's cells, or the whole layout, are calculated again, and their styles may come from
  // handlers that free the grid.
  const TcxGridListenerLink alive(this);
  if (HasVariableRecordHeight()) {
    SizeChanged(false, false);
  } else if (TcxCustomGridRecord* record = viewData->GetRecordByRecordIndex(recordIndex)) {
    record->Invalidate();
  } else {
    LayoutChanged(true);
  }
  if (alive) RefreshEditorValue();
}

void TcxCustomGridTableView::RecordCountChanged() {
  const int rowCount = GetDataController()->GetRowCount();
  if (TcxCustomGridViewInfoCache* cache = GetViewInfoCache()) cache->SetCount(rowCount);
  GetViewData()->Refresh(rowCount);
  // The grid would tell its notification subscribers here; nothing subscribes to them.
}

void TcxCustomGridTableView::SearchChanged() {
  TcxCustomGridTableController* controller = GetController();
  TcxCustomGridRecord* record = controller->GetFocusedRecord();
  if (!record) return;
  record->Invalidate(controller->GetIncSearchingItem());
}

// The layout, or a record shown anew, raises the handlers of its cells, which may free the view.
void TcxCustomGridTableView::SelectionChanged(const TcxSelectionChangedInfo& info) {
  const TcxGridListenerLink alive(this);
  if (info.GetRowIndexCount() == 0) {
    LayoutChanged(true);
  } else {
    for (int position = 0; position < info.GetRowIndexCount(); ++position) {
      if (TcxCustomGridRecord* record = GetViewData()->RecordAt(info.GetRowIndex(position))) {
        record->Invalidate();
      }
      if (!alive) return;
    }
  }
  if (alive && !IsLoading()) DoSelectionChanged();
}

void TcxCustomGridTableView::ItemValueTypeClassChanged(int itemIndex) {
  GetItem(itemIndex)->ValueTypeClassChanged();
}

void TcxCustomGridTableView::FilterChanged() { FFiltering->FilterChanged(); }

// The buttons' states ask the records whether they may take the focus, whose handler may free the
// view or the grid; that waits until every navigator is refreshed.
void TcxCustomGridTableView::RefreshNavigators() {
  const DeferViewFreeing deferral(this);
  TcxCustomGridTableViewInfo* viewInfo = GetViewInfo();
  if (viewInfo && viewInfo->GetNavigatorSiteViewInfo() && GetOptionsView()->GetNavigator()) {
    viewInfo->RefreshNavigator();
  }
  FNavigatorNotifier.RefreshNavigators();
  if (TcxCustomGrid* grid = GetControl(); grid && grid->GetFocusedView() == this) {
    grid->RefreshNavigators();
  }
}

// TcxCustomGridView

bool TcxCustomGridTableView::IsDetailVisible(const TcxCustomGridView* detail) const {
  const int rowIndex = detail->GetMasterRowIndex();
  if (rowIndex == -1) return false;
  const int recordIndex = detail->GetMasterGridRecordIndex();
  if (recordIndex < 0 || recordIndex >= GetDataController()->GetRecordCount()) return false;
  TcxCustomGridRecord* record = GetViewData()->RecordAt(rowIndex);
  return record && record->GetViewInfo() && record->GetViewInfo()->ShowsDetailView(detail);
}

void TcxCustomGridTableView::VisibleDetailsChanged(TcxGridLevel* level, int oldCount,
                                                   int newCount) {
  Inherited::VisibleDetailsChanged(level, oldCount, newCount);
  if (IsPattern()) {
    ForEachClone([&](TcxCustomGridView& clone) {
      const UpdateLock<TcxCustomGridView> lock(clone);
      clone.VisibleDetailsChanged(level, oldCount, newCount);
    });
    return;
  }
  if (oldCount == 0 || newCount == 0) DataChanged();
}

bool TcxCustomGridTableView::GetIsControlFocused() const {
  if (Inherited::GetIsControlFocused()) return true;
  TcxGridEditingController* editing = GetEditingController();
  if (editing && editing->IsEditing() && editing->GetEdit() && editing->GetEdit()->Focused()) {
    return true;
  }
  TcxCustomGridTableController* controller = GetController();
  return controller && controller->HasShownPopup();
}

bool TcxCustomGridTableView::GetTabStopAllowed() const {
  TcxGridEditingController* editing = GetEditingController();
  return Inherited::GetTabStopAllowed() && !(editing && editing->IsEditing());
}

void TcxCustomGridTableView::AfterLoadOrAssign() {
  TcxCustomGridTableController* controller = GetController();
  if (!controller->GetFocusedItem()) controller->FocusFirstItem();
}

void TcxCustomGridTableView::DoLoaded() {
  const UpdateLock<TcxCustomGridView> lock(*this);
  Inherited::DoLoaded();
  DataChanged();
}

// IcxNavigator

bool TcxCustomGridTableView::CanAppendRecord() { return GetController()->CanAppend(true); }

bool TcxCustomGridTableView::CanDeleteRecord() { return GetController()->CanDelete(true); }

bool TcxCustomGridTableView::CanEditRecord() { return GetController()->CanEdit(); }

bool TcxCustomGridTableView::CanInsertRecord() { return GetController()->CanInsert(true); }

bool TcxCustomGridTableView::IsDataActive() { return GetDataController()->GetActive(); }

bool TcxCustomGridTableView::IsAtFirstRecord() {
  auto* services = dynamic_cast<IcxGridItemServices*>(GetDataController());
  return services && services->IsFocusOnFirstRecord();
}

bool TcxCustomGridTableView::IsAtLastRecord() {
  auto* services = dynamic_cast<IcxGridItemServices*>(GetDataController());
  return services && services->IsFocusOnLastRecord();
}

bool TcxCustomGridTableView::IsEditingRecord() { return GetDataController()->IsEditing(); }

bool TcxCustomGridTableView::HasBookmark() { return GetDataController()->IsBookmarkAvailable(); }

void TcxCustomGridTableView::DropBookmark() { GetDataController()->ClearBookmark(); }

// IcxFilterControl

TcxFilterCriteria* TcxCustomGridTableView::GetCriteria() const {
  return &GetDataController()->GetFilter();
}

std::wstring TcxCustomGridTableView::GetCaption(int index) const {
  return GetFilterableItem(index)->GetFilterCaption();
}

std::wstring TcxCustomGridTableView::GetItemLinkName(int index) const {
  return std::wstring(GetFilterableItem(index)->GetName());
}

TcxCustomEditProperties* TcxCustomGridTableView::GetProperties(int index) const {
  return GetFilterableItem(index)->GetProperties();
}

TcxValueTypeClass TcxCustomGridTableView::GetValueType(int index) const {
  return GetFilterableItem(index)->GetDataBinding()->GetValueTypeClass();
}

}  // namespace trovana::ui
