#include "trovana/ui/editors/edit/custom_edit.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/support/input_routines.h"

namespace trovana::ui {
namespace {

void CountLock(int& count, bool lock) { count = std::max(count + (lock ? 1 : -1), 0); }

}  // namespace

void TcxCustomEdit::SetEditValue(const Variant& value) {
  const auto lock = ScopedClickLock(*this);
  SetEditValueByUser(value);
}

void TcxCustomEdit::SetEditValueByUser(const Variant& value) {
  if (FEditingEventLockCount == 0) SetEditValueInternal(value, true);
}

void TcxCustomEdit::SetEditValueInternal(const Variant& value, bool useEditingQuery) {
  const KeepAlive pin(this);
  if (useEditingQuery && IsRefusedUserAction()) return;
  const bool changed =
      GetActiveProperties()->ComparesEditValueOnSet() && !VarEqualsForEditValue(value, FEditValue);
  FEditValue = value;
  SynchronizeDisplayValue();
  if (FUserAction) {
    SetModifiedAfterEnter(true);
  } else {
    SetEditModified(false);
  }
  if (!changed) return;
  NotifyEditValueChanged();
  if (!GetActiveProperties()->SeparatesChangeEvents()) FireChangeEvents();
}

Variant TcxCustomEdit::GetEditingValue() {
  return Focused() && !FIsEditValidated && FModified.AfterEnter ? GetValueForValidation()
                                                                : FEditValue;
}

void TcxCustomEdit::SetInternalDisplayValue(const Variant& value) {
  const auto flags = ScopedModifiedFlags(*this);
  InternalSetDisplayValue(value);
}

Variant TcxCustomEdit::PrepareDisplayValue(const Variant& editValue, bool focused) const {
  return GetActiveProperties()->PrepareDisplayValue(editValue, focused);
}

bool TcxCustomEdit::UsesFocusedConversion() const {
  return Focused() || !GetActiveProperties()->IsConversionFocusDependent();
}

void TcxCustomEdit::RevertEditValue() {
  if (!FModified.AfterEnter || !GetActiveProperties()->CanRestoreEditValue()) return;
  const auto lock = ScopedChangeEventsLock(*this);
  FModified.AfterEnter = false;
  SetEditValueInternal(IsBoundToDataStore() ? FDataBinding->GetStoredValue() : FPrevEditValue,
                       false);
  SetEditModified(true);
  SelectAll();
  if (GetActiveProperties()->GetImmediatePost() && IsValueModified()) PostEditValueToData(false);
}

void TcxCustomEdit::SetEditModified(bool value) {
  FModified.EditModified = value;
  if (!value) FModified.AfterEnter = false;
}

void TcxCustomEdit::SetModifiedAfterEnter(bool value) {
  FModified.AfterEnter = value;
  if (!value) return;
  FModified.EditModified = true;
  FIsEditValidated = false;
}

void TcxCustomEdit::MarkModifiedAndClick() {
  SetModifiedAfterEnter(true);
  Click();
}

void TcxCustomEdit::RestoreModifiedFlags() {
  FModified = TakeItem(FSavedModified, CountOf(FSavedModified) - 1);
}

bool TcxCustomEdit::IsValueModified() const { return !FDataBinding->IsValueUnchanged(); }

bool TcxCustomEdit::IsBoundToDataStore() const {
  return FDataBinding && FDataBinding->GetDefaultValuesProvider()->IsDataStorage();
}

bool TcxCustomEdit::IsReadOnly() const {
  return FProperties && GetActiveProperties()->GetReadOnly();
}

bool TcxCustomEdit::IsValueReadOnly() const {
  return IsReadOnly() || !FDataBinding->IsDataAccessible();
}

bool TcxCustomEdit::CanModify() const {
  const TcxCustomEditProperties& properties = *GetActiveProperties();
  if (FIsInplace) return properties.CanModify();
  if (properties.GetAssignedValues()->GetReadOnly()) return !properties.GetReadOnly();
  const IcxEditDefaultValuesProvider& provider = *FDataBinding->GetDefaultValuesProvider();
  return provider.IsDataEditable() && provider.CanEnterEditMode();
}

bool TcxCustomEdit::DoEditing() {
  if (!CanStartEditing()) return false;
  if (FDataBinding->GetModified() || FQueryingEditing) return true;
  if (!CanModify()) return false;
  const KeepAlive pin(this);
  const ScopedValue querying(FQueryingEditing, true);
  return QueryEditing() && !IsDestroying();
}

bool TcxCustomEdit::QueryEditing() {
  bool canEdit = true;
  if (FIsInplace) {
    const auto lock = ScopedEditingEventLock(*this);
    OnEditing(this, canEdit);
    return canEdit;
  }
  const bool wasEditing = FDataBinding->IsModified();
  OnEditing(this, canEdit);
  if (!canEdit || IsDestroying()) return false;
  if (wasEditing) {
    FDataBinding->NoteModified();
    return true;
  }
  const auto lock = ScopedEditingEventLock(*this);
  return FDataBinding->EnterEditMode();
}

void TcxCustomEdit::LockChangeEvents(bool lock, bool invokeChanged) {
  FChangeEvents.Lock(lock, invokeChanged);
}

void TcxCustomEdit::LockClick(bool lock) { CountLock(FClickLockCount, lock); }

void TcxCustomEdit::LockEditingEvent(bool lock) { CountLock(FEditingEventLockCount, lock); }

void TcxCustomEdit::LockValidation(bool lock) { CountLock(FValidationLockCount, lock); }

void TcxCustomEdit::ChangeHandler(TObject* sender) {
  if (Focused()) {
    SetModifiedAfterEnter(true);
  } else if (!GetActiveProperties()->IsChanging()) {
    FDataBinding->NoteModified();
  }
  FireChangeEvents();
}

void TcxCustomEdit::FireChangeEvents() {
  if (!CanRaiseChangeEvents()) return;
  const KeepAlive pin(this);
  if (HasHandler(&TcxCustomEditProperties::OnChange)) {
    RaiseChangeEvent(&Self::DoOnChange, FChangeEvents.ChangePending);
  }
  const TcxCustomEditProperties& properties = *GetActiveProperties();
  if (!properties.SeparatesChangeEvents() && !properties.ComparesEditValueOnSet())
    NotifyEditValueChanged();
}

void TcxCustomEdit::NotifyEditValueChanged() {
  if (CanRaiseChangeEvents() && HasHandler(&TcxCustomEditProperties::OnEditValueChanged)) {
    RaiseChangeEvent(&Self::DoOnEditValueChanged, FChangeEvents.EditValueChangePending);
  }
}

void TcxCustomEdit::RaiseChangeEvent(void (TcxCustomEdit::*raise)(), bool& pending) {
  if (ChangeEventsLocked()) {
    pending = true;
    return;
  }
  if (!FIsInplace) return (this->*raise)();
  // The handler is to find the editor modified, so that it can post the value.
  const auto flags = ScopedModifiedFlags(*this);
  SetModifiedAfterEnter(true);
  (this->*raise)();
}

void TcxCustomEdit::DoOnChange() { RaisePropertiesEvent(&TcxCustomEditProperties::OnChange); }

void TcxCustomEdit::DoOnEditValueChanged() {
  RaisePropertiesEvent(&TcxCustomEditProperties::OnEditValueChanged);
}

void TcxCustomEdit::DoClosePopup(TcxEditCloseReason reason) {
  RaisePropertiesEvent(&TcxCustomEditProperties::OnClosePopup, reason);
}

void TcxCustomEdit::DoOnValidate(Variant& displayValue, std::wstring& errorText, bool& error) {
  RaisePropertiesEvent(&TcxCustomEditProperties::OnValidate, displayValue, errorText, error);
}

bool TcxCustomEdit::HasValidateHandler() const {
  return HasHandler(&TcxCustomEditProperties::OnValidate);
}

bool TcxCustomEdit::ValidateEditValue(bool raiseOnError) {
  if (!FModified.AfterEnter || FIsEditValidated || FValidationLockCount > 0) return true;
  const KeepAlive pin(this);
  const ScopedValue validating(FValidating, true);
  Variant displayValue = GetDisplayValue();
  std::wstring errorText;
  bool error = false;
  if (TcxCustomEditProperties* properties = GetActiveProperties(); properties->CanValidate()) {
    const KeepAlive propertiesPin(properties);
    properties->ValidateDisplayValue(displayValue, errorText, error, this);
  }
  if (IsDestroying()) return false;
  if (error) {
    RejectDisplayValue(displayValue, errorText, raiseOnError);
    return false;
  }
  if (IsRefusedUserAction()) return true;
  SetInternalDisplayValue(displayValue);
  if (!FIsInplace && !Focused()) FModified.AfterEnter = false;
  FIsEditValidated = true;
  return true;
}

void TcxCustomEdit::RejectDisplayValue(const Variant& displayValue, std::wstring_view errorText,
                                       bool raise) {
  const EditScope showCorrection(*this, [&] {
    if (StringsEqual(GetDisplayValue(), displayValue.ToString(), true)) return;
    SetInnerEditDisplayValue(displayValue);
    if (!GetVisible()) return;
    SelectAll();
    if (!UsesInnerEditBounds()) RefreshAfterValidation();
  });
  if (!raise) return;
  ReportValidationError(errorText, true);
  Application().ProcessMessages();
}

void TcxCustomEdit::ReportValidationError(std::wstring_view errorText, bool abort) {
  const KeepAlive pin(this);
  if (!CanTakeFocus()) {
    FIsEditValidated = true;
  } else if (GetVisible() && !Focused()) {
    const ScopedValue focusing(FFocusingForError, true);
    SetFocus();
    SelectAll();
  }
  if (GetActiveProperties()->GetBeepOnError()) ::MessageBeep(MB_OK);
  if (!errorText.empty()) throw EcxEditValidationError(std::wstring(errorText));
  if (abort) throw EAbort();
}

void TcxCustomEdit::PostEditValueToData(bool validate) {
  const KeepAlive pin(this);
  if (validate) {
    const auto byProgram = ScopedUserAction(*this, false);
    if (!ValidateEditValue(true)) return;
  }
  BeginPostEditValue();
  const EditScope end(*this, [this] { EndPostEditValue(); });
  if (FIsInplace) {
    OnPostEditValue(this);
    SetEditModified(false);
    return;
  }
  try {
    if (FDataBinding->IsModified()) FDataBinding->StoreValue(FEditValue);
  } catch (...) {
    ReportValidationError({}, false);
    throw;
  }
}

void TcxCustomEdit::ValidateAndPost() {
  const auto lock = ScopedChangeEventsLock(*this);
  if (ValidateEditValue(true) && IsValueModified()) PostEditValueToData(false);
}

void TcxCustomEdit::DoEnter() {
  if (IsDestroying() || FFocusingForError) return;
  const KeepAlive pin(this);
  EnterEdit();
  RefreshContainerAtCursor(false);
}

void TcxCustomEdit::EnterEdit() {
  {
    const auto flags = ScopedModifiedFlags(*this);
    Inherited::DoEnter();
    if (IsDestroying()) return;
    if (GetActiveProperties()->CanRestoreEditValue()) FPrevEditValue = FEditValue;
    FDataBinding->UpdateDisplayValue();
  }
  FModified.AfterEnter = false;
}

void TcxCustomEdit::DoExit() {
  if (IsDestroying() || FFocusingForError) return;
  const auto byProgram = ScopedUserAction(*this, false);
  {
    const auto flags = ScopedModifiedFlags(*this);
    {
      const auto lock = ScopedChangeEventsLock(*this);
      if (!ValidateEditValue(true)) return;
      if (!FIsInplace && IsValueModified()) PostEditValueToData(false);
    }
    if (IsDestroying()) return;
    if (UpdatesDisplayOnExit()) FDataBinding->UpdateDisplayValue();
    RefreshAfterValidation();
    RefreshContainerAtCursor(false);
  }
  Inherited::DoExit();
  FModified.AfterEnter = false;
}

void TcxCustomEdit::FocusChanged() {
  const bool focused = Focused() && Application().GetActive();
  if (IsDestroying() || std::exchange(FFocusedAndActive, focused) == focused) return;
  const KeepAlive pin(this);
  Inherited::FocusChanged();
  if (!IsDestroying()) FocusChangedHook();
}

void TcxCustomEdit::FocusChangedHook() {
  RefreshAfterValidation();
  // A dialog that closes by its default button never makes the editor exit.
  const TCustomForm* form = GetParentForm(this);
  if (form && form->GetFormState().Contains(fsModal) && !form->GetVisible() &&
      form->GetModalResult() != mrNone && form->GetModalResult() != mrCancel) {
    ValidateEditValue(false);
  }
}

bool TcxCustomEdit::IsFocusedOrActive() const {
  if (Focused()) return true;
  const TCustomForm* form = GetParentForm(this);
  const TWinControl* active = form ? form->GetActiveControl() : nullptr;
  return active && (active == this || active == GetInnerControl());
}

void TcxCustomEdit::FocusInnerControl() {
  if (!FInnerEdit) return Inherited::FocusInnerControl();
  FInnerEdit->FocusKeepingSelection();
}

}  // namespace trovana::ui
