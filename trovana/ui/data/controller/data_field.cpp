#include "trovana/ui/data/controller/data_field.h"

#include <algorithm>

#include "trovana/platform/core/lists.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/storage/data_storage.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomDataField)

void TcxCustomDataField::Create(TcxCustomDataFieldList* fieldList) {
  FFieldList = fieldList;
  FFieldList->AddField(this);
}

void TcxCustomDataField::Destroy() {
  if (FFieldList) FFieldList->RemoveField(this);
  DropValueDef();
  Inherited::Destroy();
}

TcxCustomDataController& TcxCustomDataField::OwnerController() const {
  return FFieldList->GetDataController();
}

void TcxCustomDataField::MoveTo(int index) {
  if (index != FIndex) FFieldList->MoveField(this, index);
}

void TcxCustomDataField::ChangeInternal(bool value) {
  if (value == FInternal) return;
  FInternal = value;
  FFieldList->Renumber();
}

bool TcxCustomDataField::HasStorage() const {
  return ResolveValueDef() || OwnerController().IsProviderMode();
}

void TcxCustomDataField::ShareValuesOf(TcxCustomDataField* field) {
  for (const TcxCustomDataField* link = field; link; link = link->FReferenceField) {
    if (link == this) return;
  }
  while (field && field->FReferenceField) field = field->FReferenceField;
  if (field == FReferenceField) return;
  ChangeValueTypeClass(nullptr);
  FReferenceField = field;
}

void TcxCustomDataField::ChangeValueTypeClass(TcxValueTypeClass valueType) {
  if (FReferenceField || valueType == FValueType) return;
  LockValueDef();
  FValueType = valueType;
  UnlockValueDef();
}

void TcxCustomDataField::SetKeepsTexts(bool value) {
  if (FReferenceField || value == FKeepsTexts) return;
  LockValueDef();
  FKeepsTexts = value;
  UnlockValueDef();
}

void TcxCustomDataField::LockValueDef() {
  if (FRecreateLock++ == 0) DropValueDef();
}

void TcxCustomDataField::UnlockValueDef() {
  if (--FRecreateLock == 0) BuildValueDef();
}

void TcxCustomDataField::TakeOverValues(TcxCustomDataField& source) {
  FReferenceField = nullptr;
  FValueDef = std::exchange(source.FValueDef, nullptr);
  FValueType = std::exchange(source.FValueType, nullptr);
  FKeepsTexts = source.FKeepsTexts;
  if (FValueDef) FValueDef->SetLink(this);
}

void TcxCustomDataField::BuildValueDef() {
  if (FReferenceField || !FValueType) return;
  TcxValueDefs& valueDefs = OwnerController().GetDataStorage().GetValueDefs();
  FValueDef = valueDefs.AddValueDef(FValueType, IsInternal(), this, FKeepsTexts);
}

void TcxCustomDataField::DropValueDef() {
  if (TcxValueDef* valueDef = std::exchange(FValueDef, nullptr)) {
    valueDef->GetValueDefs().DeleteValueDef(valueDef);
  }
}

TcxCustomDataField* TcxCustomDataFieldList::FindByItem(const TObject* item) const {
  if (!item) return nullptr;
  const auto found = std::ranges::find(FFields, item, &TcxCustomDataField::GetItem);
  return found != FFields.end() ? *found : nullptr;
}

void TcxCustomDataFieldList::ComponentRemoved(TComponent* component) {
  for (int i = 0; i < GetCount(); ++i) FFields[i]->ComponentRemoved(component);
}

void TcxCustomDataFieldList::FreeAll() {
  while (!FFields.empty()) FFields.back()->Free();
}

void TcxCustomDataFieldList::AddField(TcxCustomDataField* field) {
  FFields.push_back(field);
  Renumber();
}

void TcxCustomDataFieldList::RemoveField(TcxCustomDataField* field) {
  HandOverValues(*field);
  std::erase(FFields, field);
  field->FIndex = -1;
  Renumber();
  FController.FieldRemoved(field);
}

void TcxCustomDataFieldList::MoveField(TcxCustomDataField* field, int index) {
  MoveItemTo(FFields, field->FIndex, index);
  Renumber();
}

void TcxCustomDataFieldList::HandOverValues(TcxCustomDataField& field) {
  TcxCustomDataField* heir = field.FReferenceField;
  for (TcxCustomDataField* other : FFields) {
    if (other->FReferenceField != &field) continue;
    if (heir) {
      other->FReferenceField = heir;
    } else {
      heir = other;
      heir->TakeOverValues(field);
    }
  }
}

void TcxCustomDataFieldList::Renumber() {
  const auto firstInternal = std::stable_partition(
      FFields.begin(), FFields.end(), [](const auto* field) { return !field->IsInternal(); });
  FItemCount = static_cast<int>(firstInternal - FFields.begin());
  for (int i = 0; i < GetCount(); ++i) FFields[i]->FIndex = i;
}

}  // namespace trovana::ui
