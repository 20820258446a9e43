#include "trovana/ui/editors/filter/filter_edit_helper.h"

#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/edit/inplace_edit_list.h"
#include "trovana/ui/editors/filter/filter_control_strings.h"

namespace trovana::ui {
namespace {

constexpr TcxFilterControlOperatorKinds kPatternOperators{fokLike, fokNotLike};

}  // namespace

TcxFilterControlOperatorKinds TcxCustomFilterEditHelper::GetAllowedOperators(
    const TcxCustomEditProperties* properties, TcxValueTypeClass valueType, bool extended) const {
  const auto kinds =
      TcxFilterControlOperatorKinds::Range(fokEqual, extended ? fokNotInList : fokNotBlank);
  return valueType && valueType->IsTextType() ? kinds : kinds - kPatternOperators;
}

void TcxCustomFilterEditHelper::SetupFilterEdit(TcxCustomEdit* edit,
                                                const TcxCustomEditProperties* source) const {
  SetupFilterEditProperties(edit->GetActiveProperties(), source, KeepsButtons());
}

void TcxCustomFilterEditHelper::SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                                          const TcxCustomEditProperties* source,
                                                          bool keepButtons) const {
  const UpdateLock lock(*properties);
  properties->Assign(source);
  properties->GetAlignment()->SetHorz(taLeftJustify);
  properties->GetAlignment()->SetVert(taTopJustify);
  properties->SetBeepOnError(false);
  if (!keepButtons) properties->GetButtons()->Clear();
  properties->SetReadOnly(false);
  properties->SetValidateOnEnter(true);
  if (!KeepsDefaultValuesProvider(source)) properties->SetDefaultValuesProvider(nullptr);
  ResetPropertiesEvents(properties);
}

void TcxCustomFilterEditHelper::ResetPropertiesEvents(TcxCustomEditProperties* properties) const {
  if (!properties) return;
  properties->OnButtonClick = nullptr;
  properties->OnChange = nullptr;
  properties->OnEditValueChanged = nullptr;
  properties->OnValidate = nullptr;
}

TcxFilterEditValue TcxCustomFilterEditHelper::ReadFilterValue(
    TcxCustomEdit* edit, const TcxCustomEditProperties* properties) const {
  return {edit->GetEditValue(), properties->GetDisplayText(edit->GetEditValue())};
}

bool TcxCustomFilterEditHelper::CheckValue(TcxValueTypeClass valueType, Variant& value) const {
  return valueType->CoerceValue(value);
}

void TcxFilterEditsController::AddPair(TClass propertiesClass,
                                       TcxCustomFilterEditHelperClass helper) {
  TcxRegisteredClassList::AddPair(GetRegistrationKey(propertiesClass), helper);
}

void TcxFilterEditsController::RemovePair(TClass propertiesClass,
                                          TcxCustomFilterEditHelperClass helper) {
  TcxRegisteredClassList::RemovePair(GetRegistrationKey(propertiesClass), helper);
}

TcxCustomFilterEditHelperClass TcxFilterEditsController::LookupHelper(
    TClass propertiesClass) const {
  return propertiesClass ? LookupRegisteredClass(GetRegistrationKey(propertiesClass)) : nullptr;
}

TcxFilterEditsController& FilterEditsController() {
  static TcxFilterEditsController controller;
  return controller;
}

void RegisterFilterEditHelper(Startup& startup, TClass propertiesClass,
                              TcxCustomFilterEditHelperClass helper) {
  FilterEditsController().AddPair(propertiesClass, helper);
  startup.OnShutdown([=] { FilterEditsController().RemovePair(propertiesClass, helper); });
}

Owned<TcxCustomEdit> CreateFilterEditor(TcxCustomFilterEditHelperClass helper,
                                        const TcxCustomEditProperties* source) {
  Owned<TcxCustomEdit> edit = helper->GetEditorClass().New(nullptr);
  helper->SetupFilterEdit(edit.get(), source);
  return edit;
}

TcxCustomEdit* CreateFilterEditor(TcxCustomFilterEditHelperClass helper,
                                  const TcxCustomEditProperties* source,
                                  TcxInplaceEditList& edits) {
  TcxCustomEdit* edit = edits.GetEditByClass(helper->GetEditorClass()->GetPropertiesClass());
  helper->SetupFilterEdit(edit, source);
  return edit;
}

void ValidateFilterValue(Variant& value, TcxFilterControlOperatorKind kind,
                         TcxCustomFilterEditHelperClass helper, TcxValueTypeClass valueType) {
  if (!valueType) return;
  if (value.IsString() && value.ToString().empty() && !valueType->IsTextType())
    value = Variant::Null();
  if (value.IsNull() || kPatternOperators.Contains(kind)) return;
  bool valid = false;
  try {
    valid = helper->CheckValue(valueType, value);
  } catch (const Exception&) {
    // However the check fails, the user is told the same.
  }
  if (!valid) RaiseFilterControlError(cxGetLocalizedResString(cxSFilterDialogInvalidValue));
}

void RaiseFilterControlError(std::wstring_view text) {
  throw EcxFilterControlError(std::wstring(text));
}

}  // namespace trovana::ui
