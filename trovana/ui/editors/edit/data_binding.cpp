#include "trovana/ui/editors/edit/data_binding.h"

#include "trovana/ui/editors/edit/custom_edit.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxEditDataBinding)

void TcxEditDataBinding::Create(TcxCustomEdit* edit) {
  FEdit = edit;
  FProvider = GetDefaultValuesProviderClass().New(this);
}

void TcxEditDataBinding::Destroy() {
  FProvider.reset();
  Inherited::Destroy();
}

TPersistent* TcxEditDataBinding::GetOwner() const { return FEdit; }

ClassRef<TcxCustomEditDefaultValuesProvider> TcxEditDataBinding::GetDefaultValuesProviderClass()
    const {
  return ClassOf<TcxCustomEditDefaultValuesProvider>();
}

void TcxEditDataBinding::DefaultValuesChanged() {
  TcxCustomEditProperties* properties = FEdit->GetActiveProperties();
  if (!FEdit->GetRepositoryItem()) return properties->Changed();
  // The item's other editors have their own data, and are not told.
  properties->BeginUpdate();
  properties->Changed();
  properties->EndUpdate(false);
  FEdit->PropertiesChanged(properties);
}

Variant TcxEditDataBinding::GetStoredValue() const { return FEdit->GetEditValue(); }

Variant TcxEditDataBinding::GetDisplayValue() const { return FEdit->GetDisplayValue(); }

void TcxEditDataBinding::PutDisplayValue(const Variant& value) {
  FEdit->SetInnerEditDisplayValue(value);
}

void TcxEditDataBinding::UpdateDisplayValue() { FEdit->SynchronizeDisplayValue(); }

bool TcxEditDataBinding::EnterEditMode() {
  FEdit->SetModifiedAfterEnter(true);
  return true;
}

bool TcxEditDataBinding::GetEditing() const { return FEdit->GetModifiedAfterEnter(); }

bool TcxEditDataBinding::GetModified() const { return FEdit->GetModifiedAfterEnter(); }

bool TcxEditDataBinding::IsValueUnchanged() const {
  return FEdit->IsDesigning() || !FEdit->GetModifiedAfterEnter();
}

void TcxEditDataBinding::NoteModified() {
  if (FEdit->Focused()) FEdit->SetModifiedAfterEnter(true);
}

void TcxEditDataBinding::Reset() { FEdit->RevertEditValue(); }

}  // namespace trovana::ui
