// The summary's settings and results.
#include "trovana/ui/data/summary/data_summary.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_info.h"

namespace trovana::ui {
namespace {

constexpr TcxSummaryOptions kSelectionOptions = {soSelectedRecords, soMultipleSelectedRecords};

}  // namespace

TROVANA_DEFINE_CLASS(TcxDataSummary)

void TcxDataSummary::Publish(PropertyTable<Self>& table) {
  table.Add("DefaultGroupSummaryItems", &Self::GetDefaultGroupSummaryItems,
            &Self::SetDefaultGroupSummaryItems);
  table.Add("FooterSummaryItems", &Self::GetFooterSummaryItems, &Self::SetFooterSummaryItems);
  table.Add("SummaryGroups", &Self::GetSummaryGroups, &Self::SetSummaryGroups);
  table.Add("Options", &Self::GetOptions, &Self::SetOptions).Default(TcxSummaryOptions());
  table.Add("OnAfterSummary", &Self::OnAfterSummary);
}

void TcxDataSummary::Create(TcxCustomDataController* controller) {
  FController = controller;
  FFooterItems = New<TcxDataFooterSummaryItems>(this, GetSummaryItemClass());
  FDefaultGroupItems = New<TcxDataGroupSummaryItems>(this, GetSummaryItemClass());
  FSummaryGroups = New<TcxDataSummaryGroups>(this);
}

void TcxDataSummary::Destroy() {
  FDestroying = true;
  FSummaryGroups.reset();
  FDefaultGroupItems.reset();
  FFooterItems.reset();
  Inherited::Destroy();
}

TPersistent* TcxDataSummary::GetOwner() const { return FController; }

ClassRef<TcxDataSummaryItem> TcxDataSummary::GetSummaryItemClass() const {
  return FController->GetSummaryItemClass();
}

ClassRef<TcxDataSummaryGroupItemLink> TcxDataSummary::GetSummaryGroupItemLinkClass() const {
  return FController->GetSummaryGroupItemLinkClass();
}

void TcxDataSummary::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  LockUpdate();
  ScopeExit unlock([this] { UnlockUpdate(); });
  SetFooterSummaryItems(other->GetFooterSummaryItems());
  SetDefaultGroupSummaryItems(other->GetDefaultGroupSummaryItems());
  SetSummaryGroups(other->GetSummaryGroups());
  SetOptions(other->FOptions);
  CopyEvents(*other);
}

void TcxDataSummary::SetFooterSummaryItems(const TcxDataFooterSummaryItems& value) {
  FFooterItems->Assign(&value);
}

void TcxDataSummary::SetDefaultGroupSummaryItems(const TcxDataGroupSummaryItems& value) {
  FDefaultGroupItems->Assign(&value);
}

void TcxDataSummary::SetSummaryGroups(const TcxDataSummaryGroups& value) {
  FSummaryGroups->Assign(&value);
}

void TcxDataSummary::SetOptions(TcxSummaryOptions value) {
  if (value == FOptions) return;
  if (value.ContainsAll(kSelectionOptions)) {
    value -= FOptions.Contains(soSelectedRecords) ? soSelectedRecords : soMultipleSelectedRecords;
  }
  FOptions = value;
  DoChanged(false);
}

bool TcxDataSummary::DependsOnSelection() const { return FOptions.ContainsAny(kSelectionOptions); }

bool TcxDataSummary::WorksOnSelectedRecords() const {
  return FOptions.Contains(soSelectedRecords) ||
         (FOptions.Contains(soMultipleSelectedRecords) && FController->GetSelectedCount() > 1);
}

void TcxDataSummary::LockUpdate() {
  FController->BeginUpdate();
  ++FLockCount;
}

void TcxDataSummary::UnlockUpdate() {
  --FLockCount;
  DoChanged(false);
  FController->EndUpdate();
}

void TcxDataSummary::UnlockUpdateSilently() {
  --FLockCount;
  FController->EndUpdate();
}

void TcxDataSummary::DoChanged(bool redrawOnly) {
  if (!FInAfterSummary && FLockCount == 0) NotifyController(redrawOnly);
}

void TcxDataSummary::NotifyController(bool redrawOnly) {
  if (!FDestroying) FController->ItemSettingChanged(redrawOnly);
}

void TcxDataSummary::SortedItemChanged() { FController->NotifySortingBySummaryChanged(); }

void TcxDataSummary::UnlinkField(const TcxCustomDataField* field) {
  bool changed = false;
  for (const TCollection* collection : GetLinkedCollections()) {
    for (TCollectionItem* entry : collection->GetItems()) {
      auto& item = static_cast<TcxCustomDataSummaryItem&>(*entry);
      if (item.FField != field) continue;
      item.FField = nullptr;
      changed = true;
    }
  }
  if (changed) DoChanged(false);
}

std::vector<TCollection*> TcxDataSummary::GetLinkedCollections() const {
  std::vector<TCollection*> collections = {FFooterItems.get(), FDefaultGroupItems.get()};
  for (int i = 0; i < FSummaryGroups->GetCount(); ++i) {
    collections.push_back(&FSummaryGroups->GetItem(i)->GetSummaryItems());
    collections.push_back(&FSummaryGroups->GetItem(i)->GetLinks());
  }
  return collections;
}

bool TcxDataSummary::IsValueIndexValid(const Variant& values, int index) const {
  return values.IsArray() && index >= 0 && index < values.Count();
}

Variant TcxDataSummary::GetFooterValue(int index) const {
  return IsValueIndexValid(FFooterValues, index) ? FFooterValues[index] : Variant::Null();
}

std::wstring TcxDataSummary::GetFooterSummaryText(int index) const {
  return FFooterItems->GetItem(index)->FormatValue(GetFooterValue(index), true);
}

TcxDataGroupSummaryItems* TcxDataSummary::GetGroupSummaryItemsForLevel(int level) const {
  const auto& grouping = FController->GetDataControllerInfo().GetGroupingFieldList();
  if (level < 0 || level >= grouping.GetCount()) return nullptr;
  const TcxDataSummaryGroup* group =
      FSummaryGroups->FindGroupOfItem(grouping.GetSortInfo(level).Field->GetItem());
  return group ? &group->GetSummaryItems() : FDefaultGroupItems.get();
}

bool TcxDataSummary::GetGroupSummaryInfo(int rowIndex, TcxDataGroupSummaryItems*& items,
                                         Variant& values) const {
  const TcxDataGroups& groups = FController->GetDataControllerInfo().GetDataGroups();
  const int groupIndex = groups.GetGroupIndexByRowIndex(rowIndex);
  items = GetGroupSummaryItemsForLevel(groups.GetGroupLevel(groupIndex));
  values = items ? groups.GetItem(groupIndex)->SummaryValues : Variant();
  return !values.IsEmpty();
}

std::wstring TcxDataSummary::GetGroupSummaryText(int rowIndex) const {
  TcxDataGroupSummaryItems* items = nullptr;
  Variant values;
  return GetGroupSummaryInfo(rowIndex, items, values) ? items->GetGroupSummaryText(values)
                                                      : std::wstring();
}

std::wstring TcxDataSummary::GetGroupFooterSummaryText(int rowIndex, int level, int index) const {
  const TcxDataGroups& groups = FController->GetDataControllerInfo().GetDataGroups();
  const int groupIndex = groups.GetGroupIndexByRowIndex(rowIndex, level);
  const TcxDataGroupSummaryItems* items = GetGroupSummaryItemsForLevel(level);
  if (groupIndex == -1 || !items || index >= items->GetCount()) return {};
  const Variant values = groups.GetItem(groupIndex)->SummaryValues;
  if (!IsValueIndexValid(values, index)) return {};
  return items->GetItem(index)->FormatValue(values[index], true);
}

TcxDataSummaryItems* TcxDataSummary::GetMatchingSummaryItems(
    const TcxDataSummary& other, const TcxDataSummaryItems& items) const {
  if (&items == FFooterItems.get()) return other.FFooterItems.get();
  if (&items == FDefaultGroupItems.get()) return other.FDefaultGroupItems.get();
  for (int i = 0; i < FSummaryGroups->GetCount() && i < other.FSummaryGroups->GetCount(); ++i) {
    if (&items == &FSummaryGroups->GetItem(i)->GetSummaryItems()) {
      return &other.FSummaryGroups->GetItem(i)->GetSummaryItems();
    }
  }
  return nullptr;
}

}  // namespace trovana::ui
