// The data controller's life: creation, copying, destruction, the classes of its parts, its modes.
#include "trovana/ui/data/controller/data_controller.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/notifier.h"
#include "trovana/ui/data/details/relations.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/search/incremental_search.h"
#include "trovana/ui/data/storage/data_storage.h"
#include "trovana/ui/data/summary/data_summary.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomDataController)

void TcxCustomDataController::Publish(PropertyTable<Self>& table) {
  table.Offer("Filter", &Self::GetFilter, &Self::SetFilter);
  table.Offer("Options", &Self::GetOptions, &Self::SetOptions)
      .Default(kDefaultDataControllerOptions);
  table.Offer("Summary", &Self::GetSummary, &Self::SetSummary);
  table.Offer("OnAfterCancel", &Self::OnAfterCancel);
  table.Offer("OnAfterDelete", &Self::OnAfterDelete);
  table.Offer("OnAfterInsert", &Self::OnAfterInsert);
  table.Offer("OnAfterPost", &Self::OnAfterPost);
  table.Offer("OnBeforeCancel", &Self::OnBeforeCancel);
  table.Offer("OnBeforeDelete", &Self::OnBeforeDelete);
  table.Offer("OnBeforeInsert", &Self::OnBeforeInsert);
  table.Offer("OnBeforePost", &Self::OnBeforePost);
  table.Offer("OnNewRecord", &Self::OnNewRecord);
  table.Offer("OnCompare", &Self::OnCompare);
  table.Offer("OnDataChanged", &Self::OnDataChanged);
  table.Offer("OnDetailCollapsing", &Self::OnDetailCollapsing);
  table.Offer("OnDetailCollapsed", &Self::OnDetailCollapsed);
  table.Offer("OnDetailExpanding", &Self::OnDetailExpanding);
  table.Offer("OnDetailExpanded", &Self::OnDetailExpanded);
  table.Offer("OnFilterRecord", &Self::GetOnFilterRecord, &Self::SetOnFilterRecord);
  table.Offer("OnGroupingChanged", &Self::OnGroupingChanged);
  table.Offer("OnRecordChanged", &Self::OnRecordChanged);
  table.Offer("OnSortingChanged", &Self::OnSortingChanged);
}

void TcxCustomDataController::Create(TComponent* owner) {
  FOwner = owner;
  FStorage = std::make_unique<TcxDataStorage>();
  FGroups = std::make_unique<TcxDataControllerGroups>(*this);
  FFields = std::make_unique<TcxCustomDataFieldList>(*this);
  FFilterList = std::make_unique<TcxDataFilterList>();
  FFilter = GetFilterClass().New(this);
  FSearch = GetSearchClass().New(this);
  FSummary = GetSummaryClass().New(this);
  FProvider = GetProviderClass().New(this);
  FInfo = std::make_unique<TcxCustomDataControllerInfo>(*this);

  auto* notifier = NewIn<TcxDataControllerNotifier>(owner);
  notifier->SetComponentStyle(csTransient);
  notifier->SetDataController(this);
  FNotifier = notifier;

  FStorage->OnInternalRecordsCleared = [this](TcxDataStorage*) { InternalRecordsCleared(); };
  FStorage->SetUsesRecordIds(UsesRecordIds());
}

void TcxCustomDataController::Destroy() {
  FDestroying = true;
  // Never released: nothing is recalculated or delivered while the parts go.
  if (FInfo) FInfo->LockUpdate();
  if (FNotifier) FNotifier->Free();
  if (FRelations) FRelations->FreeAll();
  if (FMasterRelation) DetachFromMaster();
  FSummary.reset();
  FFilter.reset();
  if (FFilterList) FFilterList->FreeAll();
  if (FStorage) FStorage->Clear();
  if (FFields) FFields->FreeAll();
  FProvider.reset();
  FSearch.reset();
  Inherited::Destroy();
}

void TcxCustomDataController::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TcxCustomDataController*>(source);
  if (!other) return Inherited::Assign(source);
  SetOptions(other->FOptions);
  SetFilter(other->GetFilter());
  SetSummary(other->GetSummary());
  OnAfterCancel = other->OnAfterCancel;
  OnAfterDelete = other->OnAfterDelete;
  OnAfterInsert = other->OnAfterInsert;
  OnAfterPost = other->OnAfterPost;
  OnBeforeCancel = other->OnBeforeCancel;
  OnBeforeDelete = other->OnBeforeDelete;
  OnBeforeInsert = other->OnBeforeInsert;
  OnBeforePost = other->OnBeforePost;
  SetOnFilterRecord(other->FOnFilterRecord);
  OnNewRecord = other->OnNewRecord;
  OnCompare = other->OnCompare;
  OnDataChanged = other->OnDataChanged;
  OnDetailCollapsing = other->OnDetailCollapsing;
  OnDetailCollapsed = other->OnDetailCollapsed;
  OnDetailExpanding = other->OnDetailExpanding;
  OnDetailExpanded = other->OnDetailExpanded;
  OnGroupingChanged = other->OnGroupingChanged;
  OnRecordChanged = other->OnRecordChanged;
  OnSortingChanged = other->OnSortingChanged;
}

void TcxCustomDataController::SetOptions(TcxDataControllerOptions value) {
  if (value == FOptions) return;
  FOptions = value;
  Refresh();
}

void TcxCustomDataController::SetFilter(const TcxDataFilterCriteria& value) {
  FFilter->AssignFrom(&value);
}

void TcxCustomDataController::SetSummary(const TcxDataSummary& value) { FSummary->Assign(&value); }

ClassRef<TcxCustomDataField> TcxCustomDataController::GetFieldClass() const {
  return ClassOf<TcxCustomDataField>();
}

ClassRef<TcxDataFilterCriteria> TcxCustomDataController::GetFilterClass() const {
  return ClassOf<TcxDataFilterCriteria>();
}

ClassRef<TcxCustomDataProvider> TcxCustomDataController::GetProviderClass() const {
  return ClassOf<TcxCustomDataProvider>();
}

ClassRef<TcxCustomDataRelation> TcxCustomDataController::GetRelationClass() const {
  return ClassOf<TcxCustomDataRelation>();
}

ClassRef<TcxDataControllerSearch> TcxCustomDataController::GetSearchClass() const {
  return ClassOf<TcxDataControllerSearch>();
}

ClassRef<TcxDataSelection> TcxCustomDataController::GetSelectionClass() const {
  return ClassOf<TcxDataSelection>();
}

ClassRef<TcxSortingBySummaryEngine> TcxCustomDataController::GetSortingBySummaryEngineClass()
    const {
  return nullptr;
}

ClassRef<TcxDataSummary> TcxCustomDataController::GetSummaryClass() const {
  return ClassOf<TcxDataSummary>();
}

ClassRef<TcxDataSummaryGroupItemLink> TcxCustomDataController::GetSummaryGroupItemLinkClass()
    const {
  return ClassOf<TcxDataSummaryGroupItemLink>();
}

ClassRef<TcxDataSummaryItem> TcxCustomDataController::GetSummaryItemClass() const {
  return ClassOf<TcxDataSummaryItem>();
}

bool TcxCustomDataController::IsProviderMode() const {
  return FProvider->GetRecordSource() != nullptr;
}

bool TcxCustomDataController::IsGridMode() const { return FProvider->IsGridMode(); }

bool TcxCustomDataController::IsProviderLocked() const {
  return FProvider && FProvider->IsLocked();
}

bool TcxCustomDataController::IsOwnerLoading() const { return FOwner && FOwner->IsLoading(); }

bool TcxCustomDataController::IsOwnerReading() const { return FOwner && FOwner->IsReading(); }

bool TcxCustomDataController::IsOwnerDestroying() const { return FOwner && FOwner->IsDestroying(); }

bool TcxCustomDataController::IsUnbound() const {
  return FProvider->CanUseRecordSource() && !IsProviderMode();
}

bool TcxCustomDataController::IsImmediatePost() const {
  return FOptions.Contains(dcoImmediatePost) || FProvider->IsImmediatePost();
}

bool TcxCustomDataController::IsFieldServedBySource(const TcxCustomDataField& field) const {
  const TcxCustomDataField* reference = field.GetReferenceField();
  return !field.IsInternal() || (reference && !reference->IsInternal());
}

bool TcxCustomDataController::IsGridModeStructureChanged() const {
  return FStructureChanged && IsGridMode();
}

bool TcxCustomDataController::IsStructureReloadNeeded() const {
  return FStructureRecreated || IsProviderMode();
}

bool TcxCustomDataController::ProviderHasRecordIds() const {
  return IsProviderMode() && FProvider->SourceHasKeys();
}

TROVANA_DEFINE_CLASS(TcxDataController)

void TcxDataController::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetActive(true);
}

}  // namespace trovana::ui
