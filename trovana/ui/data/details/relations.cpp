#include "trovana/ui/data/details/relations.h"

#include <algorithm>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/details/detail_object.h"
#include "trovana/ui/data/storage/data_storage.h"
#include "trovana/ui/data/storage/value_types.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomDataRelation)

void TcxCustomDataRelation::Create(TcxCustomDataRelationList* list, TObject* item) {
  FItem = item;
  list->AddRelation(this);
}

void TcxCustomDataRelation::Destroy() {
  if (TcxCustomDataController* detail = FDetailDataController) {
    detail->SetMasterRelationAsTemplate(nullptr, detail->IsDetailTemplate());
  }
  if (FList) FList->RemoveRelation(this);
  Inherited::Destroy();
}

int TcxCustomDataRelation::GetIndex() const {
  return FList ? IndexOfItem(FList->FRelations, this) : -1;
}

TcxCustomDataController* TcxCustomDataRelation::GetDataController() const {
  return FList ? &FList->GetDataController() : nullptr;
}

void TcxCustomDataRelation::Changed() {
  if (FList) FList->Changed(this);
}

TcxCustomDataRelation* TcxCustomDataRelationList::GetRelation(int index) const {
  return ItemAt(FRelations, index);
}

TcxCustomDataRelation* TcxCustomDataRelationList::FindByItem(const TObject* item) const {
  const auto found = std::ranges::find(FRelations, item, &TcxCustomDataRelation::GetItem);
  return found != FRelations.end() ? *found : nullptr;
}

int TcxCustomDataRelationList::IndexOfFirstTemplate() const {
  for (int i = 0; i < GetCount(); ++i) {
    if (FRelations[i]->GetDetailDataController()) return i;
  }
  return -1;
}

TcxCustomDataRelation* TcxCustomDataRelationList::Add(TObject* item) {
  return FController.GetRelationClass().New(this, item).release();
}

void TcxCustomDataRelationList::Assign(const TcxCustomDataRelationList& source) {
  if (&source == this) return;
  UpdateLock lock(*this);
  FreeAll();
  for (const TcxCustomDataRelation* relation : source.FRelations) {
    Add(relation->GetItem())->Assign(*relation);
  }
}

void TcxCustomDataRelationList::Move(int fromIndex, int toIndex) {
  if (fromIndex == toIndex) return;
  MoveItemTo(FRelations, fromIndex, toIndex);
  for (const auto& details : GetStoredDetailObjects()) details->RelationMoved(fromIndex, toIndex);
  Changed(nullptr);
}

void TcxCustomDataRelationList::FreeAll() {
  UpdateLock lock(*this);
  // A relation whose removal is under way, as when a handler of the details that it closes frees
  // the controller, is left to finish it.
  const std::vector<Link<TcxCustomDataRelation>> relations(FRelations.rbegin(), FRelations.rend());
  for (const Link<TcxCustomDataRelation>& relation : relations) {
    if (relation) relation->Free();
  }
}

void TcxCustomDataRelationList::EndUpdate() {
  --FLockCount;
  Changed(nullptr);
}

void TcxCustomDataRelationList::RemoveField(TcxCustomDataField* field) {
  if (field == FDataField) FDataField = nullptr;
  for (TcxCustomDataRelation* relation : FRelations) relation->RemoveDataField(field);
}

void TcxCustomDataRelationList::AddRelation(TcxCustomDataRelation* relation) {
  FRelations.push_back(relation);
  relation->FList = this;
  Changed(relation);
}

void TcxCustomDataRelationList::RemoveRelation(TcxCustomDataRelation* relation) {
  // The details closed here free their views, whose handlers may free the controller, and this
  // list with it.
  const KeepAlive pin(&FController);
  UpdateLock lock(FController);
  const int index = relation->GetIndex();
  const std::vector<Link<TcxDetailObject>> allDetails = GetStoredDetailObjects();
  for (const auto& details : allDetails) {
    if (details) details->FreeInfo(index);
  }
  std::erase(FRelations, relation);
  relation->FList = nullptr;
  if (pin.IsFreed()) return;
  for (const auto& details : allDetails) {
    if (details) details->RelationRemoved(index);
  }
  Changed(relation);
}

void TcxCustomDataRelationList::Changed(TcxCustomDataRelation* relation) {
  if (FLockCount != 0) return;
  UpdateLock lock(FController);
  UpdateDataField();
  FController.DetailStructureChanged(relation);
}

void TcxCustomDataRelationList::UpdateDataField() {
  if (FRelations.empty()) {
    if (FDataField) FDataField->Free();
  } else if (!FDataField) {
    FDataField = FController.AddInternalField();
    FDataField->ChangeValueTypeClass(ValueTypeOf<TcxObjectValueType>());
  }
}

TcxDetailObject* TcxCustomDataRelationList::GetStoredDetailObject(int recordIndex) const {
  const TcxDataStorage& storage = FController.GetDataStorage();
  if (!FDataField || recordIndex < 0 || recordIndex >= storage.GetRecordCount()) return nullptr;
  return static_cast<TcxDetailObject*>(
      storage.GetValue(recordIndex, *FDataField->ResolveValueDef()).ToObject());
}

std::vector<Link<TcxDetailObject>> TcxCustomDataRelationList::GetStoredDetailObjects() const {
  std::vector<Link<TcxDetailObject>> result;
  for (int i = 0; FDataField && i < FController.GetRecordCount(); ++i) {
    if (TcxDetailObject* details = GetStoredDetailObject(i)) result.emplace_back(details);
  }
  return result;
}

TcxDetailObject* TcxCustomDataRelationList::GetDetailObject(int recordIndex) {
  FController.CheckRecordIndex(recordIndex);
  if (!FDataField || recordIndex < 0) return nullptr;
  TcxDetailObject* details = GetStoredDetailObject(recordIndex);
  const TcxCustomDataRelationList* relations = FindTemplateRelations();
  if (!relations) {
    if (!details) return nullptr;
    for (int i = 0; i < details->GetLinkObjectCount(); ++i) DetachDetail(details->GetLinkObject(i));
    details->ClearInfos();
    StoreDetailObject(recordIndex, nullptr);
    return nullptr;
  }
  if (!details) {
    Owned<TcxDetailObject> created = New<TcxDetailObject>();
    details = created.get();
    details->SetActiveRelationIndex(FController.GetDefaultActiveRelationIndex());
    StoreDetailObject(recordIndex, std::move(created));
  }
  details->SyncWithRelations(*relations);
  return details;
}

// A clone's own relations have no templates; those of its template have.
const TcxCustomDataRelationList* TcxCustomDataRelationList::FindTemplateRelations() const {
  const TcxCustomDataController* pattern = FController.GetTemplateDataController();
  if (!pattern || pattern->GetRelations().IndexOfFirstTemplate() == -1) return nullptr;
  return &pattern->GetRelations();
}

void TcxCustomDataRelationList::StoreDetailObject(int recordIndex, Owned<TcxDetailObject> details) {
  FController.GetDataStorage().SetValue(
      recordIndex, *FDataField->ResolveValueDef(),
      details ? Variant::Object(std::move(details)) : Variant::Null());
}

void TcxCustomDataRelationList::DetachDetail(TObject* linkObject) const {
  if (!linkObject) return;
  if (auto* detail = FController.GetDetailDataControllerByLinkObject(linkObject)) {
    detail->SetMasterRelation(nullptr, -1);
  }
}

bool TcxCustomDataRelationList::FreeDetailInfo(int recordIndex, int relationIndex) {
  FController.CheckRecordIndex(recordIndex);
  TcxDetailObject* details = GetStoredDetailObject(recordIndex);
  if (!details) return false;
  if (relationIndex == -1) {
    details->ClearInfos();
  } else {
    details->FreeInfo(relationIndex);
  }
  return true;
}

bool TcxCustomDataRelationList::IsLinkObjectCreated(int recordIndex, int relationIndex) const {
  FController.CheckRecordIndex(recordIndex);
  const TcxDetailObject* details = GetStoredDetailObject(recordIndex);
  if (!details) return false;
  return relationIndex == -1 ? !details->HasNoLinkObjects()
                             : details->GetLinkObject(relationIndex) != nullptr;
}

}  // namespace trovana::ui
