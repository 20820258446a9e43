#include "trovana/ui/editors/edit/properties/properties.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/edit/inplace_edit_list.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/base/component.h"
#include "trovana/ui/foundation/base/registered_classes.h"

namespace trovana::ui {
namespace {

std::vector<TcxCustomEditProperties*>& LiveProperties() {
  static std::vector<TcxCustomEditProperties*> list;
  return list;
}

// The registry's classes are listed by name.
struct PropertiesRegistry : TcxRegisteredClasses {
  PropertiesRegistry() { SetSorted(true); }
};

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomEditProperties)

void TcxCustomEditProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("Alignment", &Self::GetAlignment, &Self::SetAlignment)
      .Stored(&Self::IsAlignmentStored);
  table.Offer("AssignedValues", &Self::GetAssignedValues, &Self::SetAssignedValues);
  table.Offer("AutoSelect", &Self::GetAutoSelect, &Self::SetAutoSelect).Default(true);
  table.Offer("BeepOnError", &Self::GetBeepOnError, &Self::SetBeepOnError).Default(false);
  table.Offer("Buttons", &Self::GetButtons, &Self::SetButtons);
  table.Offer("ButtonsViewStyle", &Self::GetButtonsViewStyle, &Self::SetButtonsViewStyle)
      .Default(bvsNormal);
  table.Offer("ClearKey", &Self::GetClearKey, &Self::SetClearKey).Default(scNone);
  table.Offer("ClickKey", &Self::GetClickKey, &Self::SetClickKey).Default(kDefaultClickKey);
  table.Offer("ImmediatePost", &Self::GetImmediatePost, &Self::SetImmediatePost).Default(false);
  table.Offer("MaxValue", &Self::GetMaxValue, &Self::SetMaxValue)
      .Default(0)
      .Stored(&Self::IsMaxValueStored);
  table.Offer("MinValue", &Self::GetMinValue, &Self::SetMinValue)
      .Default(0)
      .Stored(&Self::IsMinValueStored);
  table.Offer("ReadOnly", &Self::GetReadOnly, &Self::SetReadOnly).Stored(&Self::IsReadOnlyStored);
  table.Offer("Transparent", &Self::GetTransparent, &Self::SetTransparent).Default(false);
  table
      .Offer("UseLeftAlignmentOnEditing", &Self::GetUseLeftAlignmentOnEditing,
             &Self::SetUseLeftAlignmentOnEditing)
      .Stored(&Self::IsUseLeftAlignmentOnEditingStored);
  table.Offer("UseMouseWheel", &Self::GetUseMouseWheel, &Self::SetUseMouseWheel).Default(true);
  table.Offer("ValidateOnEnter", &Self::GetValidateOnEnter, &Self::SetValidateOnEnter)
      .Default(false);
  table.Offer("OnButtonClick", &Self::OnButtonClick);
  table.Offer("OnChange", &Self::OnChange);
  table.Offer("OnEditValueChanged", &Self::OnEditValueChanged);
  table.Offer("OnValidate", &Self::OnValidate);
}

void TcxCustomEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  LiveProperties().push_back(this);
  FOwnerComponent = dynamic_cast<TComponent*>(owner);
  FFreeNotificator = New<TcxFreeNotificator>(nullptr);
  FFreeNotificator->OnFreeNotification = {this, &Self::FreeNotification};
  FStoredAlignment = New<TcxEditAlignment>(this);
  FAlignment = New<TcxEditAlignment>(this);
  FAlignment->OnChanged = {this, &Self::AlignmentChanged};
  FAssignedValues = GetAssignedValuesClassRef().New(this);
  const ClassRef<TcxEditButtons> buttonsClass = GetButtonsClass();
  FButtons = buttonsClass.New(this, buttonsClass->GetButtonClass());
  FButtons->OnChange = {this, &Self::ButtonsChanged};
  FUseLeftAlignmentOnEditing = DefaultUseLeftAlignmentOnEditing();
}

// The parts last as long as the memory: a handler may free the properties in the middle of a
// change.
void TcxCustomEditProperties::Destroy() {
  RemovePropertiesFromInplaceLists(this);
  OnPropertiesChanged = nullptr;
  FOwnerComponent = nullptr;
  FProvider = nullptr;
  FFreeNotificator.reset();
  std::erase(LiveProperties(), this);
  Inherited::Destroy();
}

ClassRef<TcxCustomEditPropertiesValues> TcxCustomEditProperties::GetAssignedValuesClassRef() const {
  return ClassOf<TcxCustomEditPropertiesValues>();
}

ClassRef<TcxEditButtons> TcxCustomEditProperties::GetButtonsClass() const {
  return ClassOf<TcxEditButtons>();
}

ClassRef<TcxCustomEdit> TcxCustomEditProperties::GetEditControlClass() const {
  return ClassOf<TcxCustomEdit>();
}

ClassRef<TcxCustomEditStyle> TcxCustomEditProperties::GetStyleClass() const {
  return ClassOf<TcxEditStyle>();
}

ClassRef<TcxCustomEditViewData> TcxCustomEditProperties::GetViewDataClass() const {
  return ClassOf<TcxCustomEditViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomEditProperties::GetViewInfoClass() const {
  return ClassOf<TcxCustomEditViewInfo>();
}

void TcxCustomEditProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TcxCustomEditProperties*>(source);
  if (!other) return Inherited::Assign(source);
  if (other == this) return;
  const UpdateLock lock(*this);
  FAutoSelect = other->FAutoSelect;
  FBeepOnError = other->FBeepOnError;
  FButtonsViewStyle = other->FButtonsViewStyle;
  FClearKey = other->FClearKey;
  FClickKey = other->FClickKey;
  FImmediatePost = other->FImmediatePost;
  FProvider = other->FProvider;
  FTransparent = other->FTransparent;
  FUseLeftAlignmentOnEditing = other->FUseLeftAlignmentOnEditing;
  FUseMouseWheel = other->FUseMouseWheel;
  FValidateOnEnter = other->FValidateOnEnter;
  SetButtons(other->GetButtons());
  SetAlignment(other->GetAlignment());

  FAssignedValues->SetMaxValue(false);
  FAssignedValues->SetMinValue(false);
  FAssignedValues->SetReadOnly(false);
  if (other->IsMaxValueStored()) SetMaxValue(other->GetMaxValue());
  if (other->IsMinValueStored()) SetMinValue(other->GetMinValue());
  if (other->IsReadOnlyStored()) SetReadOnly(other->GetReadOnly());

  OnButtonClick = other->OnButtonClick;
  OnChange = other->OnChange;
  OnEditValueChanged = other->OnEditValueChanged;
  OnValidate = other->OnValidate;
}

Owned<TcxCustomEditProperties> TcxCustomEditProperties::CreateSameClassInstance() const {
  return ClassOf(*this).New(nullptr);
}

TcxEditAlignment* TcxCustomEditProperties::GetAlignment() const {
  FAlignment->CopyFrom(*FStoredAlignment);
  if (!FAlignment->IsHorzStored()) FAlignment->FHorz = GetDefaultHorzAlignment();
  return FAlignment.get();
}

void TcxCustomEditProperties::SetAlignment(const TcxEditAlignment* value) {
  FStoredAlignment->Assign(value);
  Changed();
}

void TcxCustomEditProperties::AlignmentChanged(TObject* sender) {
  FStoredAlignment->CopyFrom(*FAlignment);
  Changed();
}

TAlignment TcxCustomEditProperties::GetDefaultHorzAlignment() const {
  return FProvider ? FProvider->DefaultAlignment() : FStoredAlignment->GetHorz();
}

bool TcxCustomEditProperties::IsAlignmentStored() const {
  return FStoredAlignment->IsHorzStored() || FStoredAlignment->IsVertStored();
}

bool TcxCustomEditProperties::IsUseLeftAlignmentOnEditingStored() const {
  return FUseLeftAlignmentOnEditing != DefaultUseLeftAlignmentOnEditing();
}

void TcxCustomEditProperties::SetAssignedValues(const TcxCustomEditPropertiesValues* value) {
  FAssignedValues->Assign(value);
}

template <class T>
void TcxCustomEditProperties::SetAssigned(bool& assigned, T& field, T value) {
  if (assigned && field == value) return;
  assigned = true;
  field = value;
  Changed();
}

double TcxCustomEditProperties::GetMaxValue() const {
  if (IsMaxValueStored()) return FMaxValue;
  return FProvider ? FProvider->DefaultMaxValue() : 0;
}

void TcxCustomEditProperties::SetMaxValue(double value) {
  SetAssigned(FAssignedValues->FMaxValue, FMaxValue, value);
}

double TcxCustomEditProperties::GetMinValue() const {
  if (IsMinValueStored()) return FMinValue;
  return FProvider ? FProvider->DefaultMinValue() : 0;
}

void TcxCustomEditProperties::SetMinValue(double value) {
  SetAssigned(FAssignedValues->FMinValue, FMinValue, value);
}

bool TcxCustomEditProperties::GetReadOnly() const {
  if (IsReadOnlyStored()) return FReadOnly;
  return FProvider && FProvider->DefaultReadOnly();
}

void TcxCustomEditProperties::SetReadOnly(bool value) {
  SetAssigned(FAssignedValues->FReadOnly, FReadOnly, value);
}

void TcxCustomEditProperties::RestoreDefaults() {
  const UpdateLock lock(*this);
  if (FStoredAlignment->IsHorzStored()) Changed();
  FStoredAlignment->Reset();
  FAssignedValues->RestoreDefaults();
}

void TcxCustomEditProperties::SetDefaultValuesProvider(IcxEditDefaultValuesProvider* provider) {
  FProvider = provider;
  if (Is<TcxCustomEdit>(FOwnerComponent)) Changed();
}

bool TcxCustomEditProperties::IsProviderFormatDefined() const {
  const TcxEditDataFormatOptions options = GetDataFormatOptions();
  return FProvider && options.Contains(dfoDisplay) &&
         FProvider->IsDisplayFormatDefined(!options.Contains(dfoKeepWhileEditing));
}

bool TcxCustomEditProperties::UsesDataDisplayFormat(bool editFocused) const {
  return !editFocused && IsProviderFormatDefined();
}

bool TcxCustomEditProperties::IsDataDisplayFormatUsedForEditing() const {
  return !IsDisplayFormatDefault(true) && IsDisplayFormatDefault(false) &&
         IsProviderFormatDefined();
}

bool TcxCustomEditProperties::CanModify() const {
  if (GetReadOnly()) return false;
  return IsReadOnlyStored() || !FProvider ||
         (FProvider->IsDataEditable() && FProvider->CanEnterEditMode());
}

void TcxCustomEditProperties::Changed() {
  if (IsUpdateLocked() || (FOwnerComponent && FOwnerComponent->IsDestroying())) {
    FChangedWhileLocked = true;
    return;
  }
  const ScopedValue depth(FChangeDepth, FChangeDepth + 1, this);
  OnPropertiesChanged(this);
}

void TcxCustomEditProperties::BeginUpdate() {
  if (FUpdateCount++ == 0) FChangedWhileLocked = false;
}

void TcxCustomEditProperties::EndUpdate(bool invalidate) {
  if (FUpdateCount == 0) return;
  if (--FUpdateCount == 0 && invalidate && FChangedWhileLocked) Changed();
}

Variant TcxCustomEditProperties::PrepareDisplayValue(const Variant& editValue,
                                                     bool editFocused) const {
  return editValue;
}

bool TcxCustomEditProperties::AreEditValuesEqual(const Variant& a, const Variant& b) const {
  return VarIsEqual(PrepareDisplayValue(a, false), PrepareDisplayValue(b, false));
}

std::wstring TcxCustomEditProperties::GetValidationErrorText(const TcxCustomEdit* edit) const {
  return cxGetLocalizedResString(cxSEditValidateErrorText);
}

void TcxCustomEditProperties::ValidateDisplayValue(Variant& displayValue, std::wstring& errorText,
                                                   bool& error, TcxCustomEdit* edit) {
  if (!CanValidate()) return;
  if (errorText.empty()) errorText = GetValidationErrorText(edit);
  DoValidateDisplayValue(displayValue, errorText, error, edit);
}

bool TcxCustomEditProperties::DoValidateDisplayValue(Variant& displayValue, std::wstring& errorText,
                                                     bool& error, TcxCustomEdit* edit) {
  if (!edit || !edit->HasValidateHandler()) return false;
  const KeepAlive pin(edit);
  const Variant before = displayValue;
  edit->DoOnValidate(displayValue, errorText, error);
  if (!error || pin.IsFreed()) return false;
  if (!StringsEqual(displayValue.ToString(), before.ToString(), true)) return true;
  displayValue = edit->GetDisplayValue();
  return false;
}

TcxEditOperations TcxCustomEditProperties::GetSupportedOperations() const {
  return FButtons->GetCount() > 0 ? eopButtons : TcxEditOperations();
}

Owned<TcxCustomEditViewData> TcxCustomEditProperties::CreateViewData(TcxCustomEditStyle* style,
                                                                     bool isInplace,
                                                                     bool previewMode) {
  auto viewData = GetViewDataClass().New(this, style, isInplace);
  viewData->PreviewMode = previewMode;
  return viewData;
}

TSize TcxCustomEditProperties::GetEditSize(TcxCanvas& canvas, TcxCustomEditStyle* style,
                                           bool isInplace, const Variant& editValue,
                                           const TcxEditSizeProperties& limits) {
  return CreateViewData(style, isInplace)->CalculateEditSize(canvas, editValue, limits);
}

void DropDefaultValuesProvider(const TObject* provider) {
  const auto& list = LiveProperties();
  // By index, for an override may make or free properties.
  for (int index = 0; index < CountOf(list); ++index) {
    IcxEditDefaultValuesProvider* used = list[index]->GetDefaultValuesProvider();
    if (used && used->GetInstance() == provider) list[index]->DefaultValuesProviderDestroyed();
  }
}

TcxRegisteredClasses& GetEditPropertiesRegistry() {
  static PropertiesRegistry registry;
  return registry;
}

}  // namespace trovana::ui
