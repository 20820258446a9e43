// The data controller as a master of details, and as a detail.
#include "trovana/ui/data/controller/complete_update_lock.h"
#include "trovana/ui/data/controller/data_error.h"
#include "trovana/ui/data/details/detail_object.h"
#include "trovana/ui/data/details/relations.h"
#include "trovana/ui/data/provider/data_provider.h"

namespace trovana::ui {

bool TcxCustomDataController::IsDetailMode() const { return FMasterRelation != nullptr; }

bool TcxCustomDataController::IsDetailTemplate() const {
  return FTemplate || (IsDetailMode() && FMasterRecordIndex == -1);
}

TcxCustomDataRelation* TcxCustomDataController::GetMasterRelation() const {
  return FMasterRelation;
}

TcxCustomDataController* TcxCustomDataController::GetMasterDataController() const {
  return FMasterRelation ? FMasterRelation->GetDataController() : nullptr;
}

void TcxCustomDataController::SetMasterRelation(TcxCustomDataRelation* relation,
                                                int masterRecordIndex) {
  if (!relation && !FMasterRelation && masterRecordIndex == -1 && FMasterRecordIndex == -1) return;
  if (FDestroying) return;
  UpdateLock lock(*this);
  if (FMasterRelation) DetachFromMaster();
  FMasterRelation = relation;
  FMasterRecordIndex = masterRecordIndex;
  if (relation && masterRecordIndex == -1) {
    relation->FDetailDataController = this;
    relation->Changed();
  } else if (relation) {
    if (const auto* pattern = GetTemplateDataController()) {
      FProvider->SetRecordSource(pattern->FProvider->GetRecordSource());
    }
  }
  StructureChanged();
}

void TcxCustomDataController::DetachFromMaster() {
  if (FMasterRelation->FDetailDataController == this) {
    FMasterRelation->FDetailDataController = nullptr;
  } else {
    FProvider->SetRecordSource(nullptr);
  }
  // Its own details were cloned from templates that it found through its master.
  FreeAllDetailLinkObjects();
  FMasterRelation = nullptr;
}

void TcxCustomDataController::SetMasterRelationAsTemplate(TcxCustomDataRelation* relation,
                                                          bool isTemplate) {
  if (FDestroying) return;
  CompleteUpdateLock lock(*this);
  const bool wasTemplate = IsDetailTemplate();
  SetMasterRelation(relation, -1);
  if (isTemplate && FDataChangeReferenceCount != 0 && FMasterRelation) throw EdxException(L"!");
  FTemplateRequested = isTemplate;
  UpdateTemplateFlag(wasTemplate);
}

void TcxCustomDataController::ReleaseDataChangeReference() {
  --FDataChangeReferenceCount;
  UpdateTemplateFlag(IsDetailTemplate());
}

void TcxCustomDataController::UpdateTemplateFlag(bool wasTemplate) {
  FTemplate = FTemplateRequested && FDataChangeReferenceCount == 0;
  if (IsDetailTemplate() != wasTemplate && !IsOwnerDestroying()) RecreateStructure();
}

TcxCustomDataController* TcxCustomDataController::GetTemplateDataController() {
  if (!FMasterRelation) return this;
  const TcxCustomDataController* root = this;
  while (const auto* master = root->GetMasterDataController()) root = master;
  return root->FindTemplateOf(FMasterRelation->GetItem());
}

TcxCustomDataController* TcxCustomDataController::FindTemplateOf(
    const TObject* relationItem) const {
  for (int i = 0; FRelations && i < FRelations->GetCount(); ++i) {
    const TcxCustomDataRelation* relation = FRelations->GetRelation(i);
    TcxCustomDataController* detail = relation->GetDetailDataController();
    if (relation->GetItem() == relationItem) return detail;
    if (auto* found = detail ? detail->FindTemplateOf(relationItem) : nullptr) return found;
  }
  return nullptr;
}

void TcxCustomDataController::NotifyMasterOfDataChange() {
  TcxCustomDataController* master = GetMasterDataController();
  if (master && (IsProviderMode() || FProvider->IsKeepingEdit()) && !IsEditing()) {
    master->RecountDetailChildren();
  }
}

TcxCustomDataRelationList& TcxCustomDataController::GetRelations() const {
  if (!FRelations) {
    FRelations = std::make_unique<TcxCustomDataRelationList>(const_cast<Self&>(*this));
  }
  return *FRelations;
}

void TcxCustomDataController::DetailStructureChanged(TcxCustomDataRelation* /*relation*/) {
  if (!FDestroying) Change(dccDetailLayout);
}

bool TcxCustomDataController::GetDetailExpanded(int recordIndex) const {
  const TcxDetailObject* details = GetRelations().GetDetailObject(recordIndex);
  return details && details->GetExpanded();
}

bool TcxCustomDataController::ChangeDetailExpanding(int recordIndex, bool expand) {
  const auto isRecord = [&] { return recordIndex >= 0 && recordIndex < GetRecordCount(); };
  if ((isRecord() && GetDetailExpanded(recordIndex)) == expand) return true;
  BeforeDetailChange();
  if (!isRecord()) return false;
  const Link details(GetRelations().GetDetailObject(recordIndex));
  if (!details || !CanChangeDetailExpanding(recordIndex, expand)) return false;
  // The handler that allowed it may have freed the record's details.
  if (!details) return false;

  details->SetExpanded(expand);
  const TcxCustomDataController* master = GetMasterDataController();
  // The owner's handlers of the new layout may free this controller; then nothing is reported.
  const TcxDataListenerLink alive(this);
  if (!master || master->GetUpdateLockCount() == 0) Change(dccDetailLayout);
  if (!alive) return false;
  if (expand) {
    DoDetailExpanded(recordIndex);
  } else {
    DoDetailCollapsed(recordIndex);
  }
  return true;
}

bool TcxCustomDataController::CanChangeDetailExpanding(int recordIndex, bool expand) {
  return expand ? DoDetailExpanding(recordIndex) : DoDetailCollapsing(recordIndex);
}

bool TcxCustomDataController::DoDetailExpanding(int recordIndex) {
  bool allow = true;
  OnDetailExpanding(this, recordIndex, allow);
  return allow;
}

bool TcxCustomDataController::DoDetailCollapsing(int recordIndex) {
  bool allow = true;
  OnDetailCollapsing(this, recordIndex, allow);
  return allow;
}

void TcxCustomDataController::CollapseAllDetails() {
  BeforeDetailChange();
  UpdateLock lock(*this);
  FreeAllDetailLinkObjects();
  for (const Link<TcxDetailObject>& details : GetRelations().GetStoredDetailObjects()) {
    if (!details->GetExpanded()) continue;
    details->SetExpanded(false);
    Change(dccDetailLayout);
  }
}

int TcxCustomDataController::GetDetailActiveRelationIndex(int recordIndex) const {
  const TcxDetailObject* details = GetRelations().GetDetailObject(recordIndex);
  return details ? details->GetActiveRelationIndex() : -1;
}

void TcxCustomDataController::SetDetailActiveRelationIndex(int recordIndex, int relationIndex) {
  if (relationIndex == GetDetailActiveRelationIndex(recordIndex)) return;
  BeforeDetailChange();
  TcxDetailObject* details = GetRelations().GetDetailObject(recordIndex);
  if (!details) return;
  details->SetActiveRelationIndex(relationIndex);
  Change(dccDetailLayout);
}

bool TcxCustomDataController::GetDetailHasChildren(int recordIndex, int relationIndex) {
  if (IsDetailLinkObjectCreated(recordIndex, relationIndex)) {
    const TcxCustomDataController* detail = GetDetailDataController(recordIndex, relationIndex);
    return detail && detail->GetRecordCount() > 0;
  }
  if (!IsProviderMode() && !FProvider->IsKeepingEdit()) return false;
  TcxDetailObject* details = GetRelations().GetDetailObject(recordIndex);
  if (!details) return true;
  TcxDetailInfoObject& info = details->EnsureInfo(relationIndex);
  if (!info.HasChildrenAssigned) {
    info.HasChildren = FProvider->HasDetailRecords(recordIndex, relationIndex);
    info.HasChildrenAssigned = true;
  }
  return info.HasChildren;
}

void TcxCustomDataController::RecountDetailChildren() {
  bool changed = false;
  for (const Link<TcxDetailObject>& details : GetRelations().GetStoredDetailObjects()) {
    changed |= details->ClearHasChildren();
  }
  if (changed) Change(dccLayout);
}

Owned<TObject> TcxCustomDataController::CreateDetailLinkObject(TcxCustomDataRelation* /*relation*/,
                                                               int /*masterRecordIndex*/) {
  return nullptr;
}

TObject* TcxCustomDataController::GetDetailLinkObject(int recordIndex, int relationIndex) {
  const KeepAlive pin(this);
  if (TObject* linkObject = MakeDetailLinkObject(recordIndex, relationIndex)) return linkObject;
  if (pin.IsFreed()) return nullptr;
  // Making a detail can reload the master's records, which spoils the first attempt.
  const bool recordIsLeft = recordIndex < GetRecordCount();
  return recordIsLeft ? MakeDetailLinkObject(recordIndex, relationIndex) : nullptr;
}

TObject* TcxCustomDataController::MakeDetailLinkObject(int recordIndex, int relationIndex) {
  const Link details(GetRelations().GetDetailObject(recordIndex));
  if (!details) return nullptr;
  if (TObject* existing = details->GetLinkObject(relationIndex)) return existing;
  if (FCreatingLinkObject) return nullptr;

  Owned<TObject> linkObject;
  // The new detail's handlers may free its owner, and this controller with it.
  const KeepAlive pin(this);
  {
    TcxCustomDataController* pattern = GetTemplateDataController();
    ScopedValue creating(FCreatingLinkObject, true, this);
    ScopedValue patternCreating(pattern->FCreatingLinkObject, true, pattern);
    linkObject = CreateDetailLinkObject(FRelations->GetRelation(relationIndex), recordIndex);
  }
  if (pin.IsFreed()) return nullptr;
  if (!details || FRelations->GetStoredDetailObject(recordIndex) != details) return nullptr;
  details->SetLinkObject(relationIndex, std::move(linkObject));
  return details->GetLinkObject(relationIndex);
}

bool TcxCustomDataController::IsDetailLinkObjectCreated(int recordIndex, int relationIndex) const {
  return GetRelations().IsLinkObjectCreated(recordIndex, relationIndex);
}

TcxCustomDataController* TcxCustomDataController::GetDetailDataController(int recordIndex,
                                                                          int relationIndex) {
  TObject* linkObject = GetDetailLinkObject(recordIndex, relationIndex);
  return linkObject ? GetDetailDataControllerByLinkObject(linkObject) : nullptr;
}

void TcxCustomDataController::FreeDetailLinkObjects(int recordIndex, int relationIndex) {
  if (!IsDetailLinkObjectCreated(recordIndex, relationIndex)) return;
  UpdateLock lock(*this);
  FRelations->FreeDetailInfo(recordIndex, relationIndex);
  Change(dccDetailLayout);
}

void TcxCustomDataController::FreeAllDetailLinkObjects() {
  if (!HasRelations()) return;
  UpdateLock lock(*this);
  for (int i = 0; i < GetRecordCount(); ++i) FreeDetailLinkObjects(i, -1);
}

void TcxCustomDataController::FreeRelationLinkObjects(const TObject* relationItem) {
  if (GetRelations().FindByItem(relationItem)) return FreeAllDetailLinkObjects();
  for (const TcxDataListenerLink& detail : GetCreatedDetailsFrom(0)) {
    if (detail) detail->FreeRelationLinkObjects(relationItem);
  }
}

void TcxCustomDataController::FocusDetails(int recordIndex) {
  const int relationIndex = GetDetailActiveRelationIndex(recordIndex);
  if (relationIndex == -1 || !IsDetailLinkObjectCreated(recordIndex, relationIndex)) return;
  if (auto* detail = GetDetailDataController(recordIndex, relationIndex)) {
    detail->FocusFirstRowIfNone();
  }
}

void TcxCustomDataController::ShiftDetailMasterIndexes(int firstRecordIndex, int delta) {
  for (const TcxDataListenerLink& detail : GetCreatedDetailsFrom(firstRecordIndex)) {
    detail->FMasterRecordIndex += delta;
  }
}

bool TcxCustomDataController::HasRelations() const {
  return FRelations && FRelations->GetCount() > 0;
}

std::vector<TcxDataListenerLink> TcxCustomDataController::GetCreatedDetailsFrom(
    int firstRecordIndex) const {
  std::vector<TcxDataListenerLink> result;
  if (!HasRelations()) return result;
  for (int record = firstRecordIndex; record < GetRecordCount(); ++record) {
    const TcxDetailObject* details = FRelations->GetStoredDetailObject(record);
    for (int i = 0; details && i < details->GetLinkObjectCount(); ++i) {
      TObject* linkObject = details->GetLinkObject(i);
      if (auto* detail = linkObject ? GetDetailDataControllerByLinkObject(linkObject) : nullptr) {
        result.emplace_back(detail);
      }
    }
  }
  return result;
}

}  // namespace trovana::ui
