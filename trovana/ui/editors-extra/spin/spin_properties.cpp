#include "trovana/ui/editors-extra/spin/spin_properties.h"

#include <cmath>
#include <limits>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/ui/editors-extra/spin/spin_edit.h"
#include "trovana/ui/editors-extra/spin/spin_view.h"
#include "trovana/ui/editors-extra/support/number_text.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {
namespace {

constexpr int kPlainTextDigits = 15;

std::wstring Trimmed(std::wstring_view text) { return std::wstring(Trim(text)); }

bool IsBelow(const Variant& value, const Variant& bound) { return value < bound; }

}  // namespace

// TcxSpinEditButtons

TROVANA_DEFINE_CLASS(TcxSpinEditButtons)

void TcxSpinEditButtons::Publish(PropertyTable<Self>& table) {
  table.Add("Position", &Self::GetPosition, &Self::SetPosition).Default(sbpVert);
  table.Add("ShowFastButtons", &Self::GetShowFastButtons, &Self::SetShowFastButtons).Default(false);
  table.Add("Visible", &Self::GetVisible, &Self::SetVisible).Default(true);
}

void TcxSpinEditButtons::Create(TcxCustomSpinEditProperties* owner) { FOwner = owner; }

TPersistent* TcxSpinEditButtons::GetOwner() const { return FOwner; }

int TcxSpinEditButtons::GetCount() const {
  if (!FVisible) return 0;
  return FShowFastButtons ? 4 : 2;
}

template <class T>
void TcxSpinEditButtons::Change(T& field, T value) {
  if (field == value) return;
  field = value;
  if (FOwner) FOwner->Changed();
}

void TcxSpinEditButtons::SetPosition(TcxSpinEditButtonsPosition value) { Change(FPosition, value); }

void TcxSpinEditButtons::SetShowFastButtons(bool value) { Change(FShowFastButtons, value); }

void TcxSpinEditButtons::SetVisible(bool value) { Change(FVisible, value); }

void TcxSpinEditButtons::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  std::optional<UpdateLock<TcxCustomEditProperties>> lock;
  if (FOwner) lock.emplace(*FOwner);
  SetPosition(other->FPosition);
  SetShowFastButtons(other->FShowFastButtons);
  SetVisible(other->FVisible);
}

// TcxSpinEditPropertiesValues

TROVANA_DEFINE_CLASS(TcxSpinEditPropertiesValues)

void TcxSpinEditPropertiesValues::RestoreDefaults() {
  Inherited::RestoreDefaults();
  SetValueType(false);
}

void TcxSpinEditPropertiesValues::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  BeginUpdate();
  Inherited::Assign(source);
  SetValueType(other->FValueType);
  EndUpdate();
}

// TcxCustomSpinEditProperties

TROVANA_DEFINE_CLASS(TcxCustomSpinEditProperties)

void TcxCustomSpinEditProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("CanEdit", &Self::GetCanEdit, &Self::SetCanEdit).Default(true);
  table.Offer("Circular", &Self::GetCircular, &Self::SetCircular).Default(false);
  table
      .Offer("ExceptionOnInvalidInput", &Self::GetExceptionOnInvalidInput,
             &Self::SetExceptionOnInvalidInput)
      .Default(false);
  table.Offer("Increment", &Self::GetIncrement, &Self::SetIncrement)
      .Stored(&Self::IsIncrementStored);
  table.Offer("LargeIncrement", &Self::GetLargeIncrement, &Self::SetLargeIncrement)
      .Stored(&Self::IsLargeIncrementStored);
  table.Offer("SpinButtons", &Self::GetSpinButtons, &Self::SetSpinButtons);
  table.Offer("UseCtrlIncrement", &Self::GetUseCtrlIncrement, &Self::SetUseCtrlIncrement)
      .Default(false);
  table.Offer("ValueType", &Self::GetValueType, &Self::SetValueType)
      .Stored(&Self::IsValueTypeStored);
  table.Offer("OnGetValue", &Self::OnGetValue);
}

void TcxCustomSpinEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  GetButtons()->Clear();
  FSpinButtons = New<TcxSpinEditButtons>(this);
  SyncEditButtons();
}

void TcxCustomSpinEditProperties::Destroy() {
  FSpinButtons.reset();
  Inherited::Destroy();
}

void TcxCustomSpinEditProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  SetDefaultValuesProvider(other->GetDefaultValuesProvider());
  GetAssignedValues()->SetValueType(false);
  if (other->GetAssignedValues()->GetValueType()) SetValueType(other->FValueType);
  Inherited::Assign(source);
  SetCanEdit(other->FCanEdit);
  SetCircular(other->FCircular);
  SetExceptionOnInvalidInput(other->FExceptionOnInvalidInput);
  SetIncrement(other->FIncrement);
  SetLargeIncrement(other->FLargeIncrement);
  SetSpinButtons(other->GetSpinButtons());
  SetUseCtrlIncrement(other->FUseCtrlIncrement);
  OnGetValue = other->OnGetValue;
}

// A stored 0 would read back as the default; a flag of its own says that the step is 0.
void TcxCustomSpinEditProperties::DefineZeroStep(TFiler& filer, std::wstring_view name,
                                                 double& step, double Self::*ancestorStep) {
  const auto* ancestor = dynamic_cast<const Self*>(filer.GetAncestor());
  const bool hasData = step == 0 && (!ancestor || ancestor->*ancestorStep != 0);
  filer.DefineProperty(
      name,
      [this, &step](TReader& reader) {
        reader.ReadBoolean();
        step = 0;
        Changed();
      },
      [](TWriter& writer) { writer.WriteBoolean(true); }, hasData);
}

void TcxCustomSpinEditProperties::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  DefineZeroStep(filer, L"ZeroIncrement", FIncrement, &Self::FIncrement);
  DefineZeroStep(filer, L"ZeroLargeIncrement", FLargeIncrement, &Self::FLargeIncrement);
}

TcxSpinEditValueType TcxCustomSpinEditProperties::GetValueType() const {
  if (GetAssignedValues()->GetValueType()) return FValueType;
  const auto* provider = GetDefaultValuesProvider();
  if (!provider) return vtFloat;
  return provider->DefaultValueType() == entFloat ? vtFloat : vtInt;
}

void TcxCustomSpinEditProperties::SetValueType(TcxSpinEditValueType value) {
  if (GetAssignedValues()->GetValueType() && value == FValueType) return;
  const UpdateLock lock(*this);
  GetAssignedValues()->SetValueType(true);
  FValueType = value;
  Changed();
}

// The buttons that come or go already tell the editor, whose handlers may free it and these
// properties with it.
void TcxCustomSpinEditProperties::Changed() {
  const KeepAlive pin(this);
  if (FSpinButtons) SyncEditButtons();
  if (!pin.IsFreed()) Inherited::Changed();
}

void TcxCustomSpinEditProperties::SyncEditButtons() {
  TcxEditButtons& buttons = *GetButtons();
  const int count = FSpinButtons->GetCount();
  if (buttons.GetCount() == count) return;
  buttons.BeginUpdate();
  while (buttons.GetCount() < count) buttons.Add();
  while (buttons.GetCount() > count) buttons.Delete(0);
  buttons.EndUpdate();
}

TcxSpinBoundsMode TcxCustomSpinEditProperties::GetBoundsMode() const {
  if (FCircular) return TcxSpinBoundsMode::kCircular;
  return ClampsAtBounds() ? TcxSpinBoundsMode::kClamp : TcxSpinBoundsMode::kRefuse;
}

Variant TcxCustomSpinEditProperties::GetValueTypeLimit(TcxValueBound bound) const {
  const bool low = bound == TcxValueBound::kMin;
  if (GetValueType() == vtFloat) return low ? -kFloatLimit : kFloatLimit;
  return low ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

Variant TcxCustomSpinEditProperties::VarToValueType(const Variant& value) const {
  if (GetValueType() == vtFloat) return value.ToDouble();
  // Round stops at the ends of the range, so that a bound far out keeps its sign.
  if (value.IsFloat() || value.IsDate()) return Round(value.ToDouble());
  return value.ToInt64();
}

Variant TcxCustomSpinEditProperties::SetVariantType(const Variant& value) const {
  return value.IsNumeric() ? VarToValueType(value) : value;
}

Variant TcxCustomSpinEditProperties::GetMinEditValue() const {
  if (!IsValueBoundDefined(TcxValueBound::kMin)) return GetValueTypeLimit(TcxValueBound::kMin);
  return VarToValueType(GetMinValue());
}

Variant TcxCustomSpinEditProperties::GetMaxEditValue() const {
  if (!IsValueBoundDefined(TcxValueBound::kMax)) return GetValueTypeLimit(TcxValueBound::kMax);
  return VarToValueType(GetMaxValue());
}

Variant TcxCustomSpinEditProperties::ClampValueToBounds(const Variant& value) const {
  if (!value.IsNumeric()) return value;
  if (IsValueBoundDefined(TcxValueBound::kMin) && IsBelow(value, GetMinEditValue())) {
    return GetMinEditValue();
  }
  if (IsValueBoundDefined(TcxValueBound::kMax) && IsBelow(GetMaxEditValue(), value)) {
    return GetMaxEditValue();
  }
  return value;
}

std::optional<Variant> TcxCustomSpinEditProperties::TryTextToEditValue(
    std::wstring_view text) const {
  if (GetValueType() == vtInt) {
    int64_t number = 0;
    if (!TryStrToInt64(text, number)) return std::nullopt;
    return Variant(number);
  }
  const std::optional<Extended> number = TryStrToExtended(text);
  if (!number || std::fabs(*number) > kFloatLimit) return std::nullopt;
  return Variant(static_cast<double>(*number));
}

Variant TcxCustomSpinEditProperties::ConvertEditValue(const Variant& value) const {
  if (value.IsNullOrEmpty() || (value.IsString() && value.ToString().empty())) {
    return VarToValueType(0);
  }
  return VarToValueType(value);
}

std::wstring TcxCustomSpinEditProperties::ValueToPlainText(const Variant& value) const {
  if (value.IsOrdinal()) return std::to_wstring(value.ToInt64());
  return FloatToStrF(value.ToDouble(), ffGeneral, kPlainTextDigits, 0);
}

bool TcxCustomSpinEditProperties::IsDisplayFormatDefault(bool editFocused) const {
  return !editFocused && GetDisplayFormat().empty();
}

Variant TcxCustomSpinEditProperties::GetEmptyDisplayValue() const {
  return PrepareDisplayValue(ClampValueToBounds(VarToValueType(0)), true);
}

bool TcxCustomSpinEditProperties::IsEditValueValid(Variant& value) const {
  if (!Inherited::IsEditValueValid(value)) return false;
  if (!IsDisplayValueNumeric()) return true;
  const std::wstring text = Trimmed(value.ToString());
  if (text.empty()) return true;
  try {
    const std::optional<Variant> number = TryTextToEditValue(text);
    if (!number) return false;
    if (IsBelow(*number, GetMinEditValue()) || IsBelow(GetMaxEditValue(), *number)) {
      value = ValueToPlainText(*number);
    }
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

// An empty text, like Null, stands for 0.
bool TcxCustomSpinEditProperties::AcceptValue(Variant& value) const {
  const bool emptyText = value.IsString() && value.ToString().empty();
  if (!emptyText && (value.IsString() || value.IsNumeric())) {
    const std::optional<Variant> number = TryTextToEditValue(Trimmed(value.ToString()));
    if (!number) return false;
    value = *number;
  } else if (!emptyText && !value.IsNullOrEmpty() && !value.IsDate()) {
    return false;
  }
  try {
    value = SetVariantType(ConvertEditValue(value));
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TcxCustomSpinEditProperties::IsValueSupported(const Variant& editValue) const {
  Variant copy = editValue;
  return AcceptValue(copy);
}

void TcxCustomSpinEditProperties::ValidateDisplayValue(Variant& displayValue,
                                                       std::wstring& errorText, bool& error,
                                                       TcxCustomEdit* edit) {
  auto* spin = dynamic_cast<TcxCustomSpinEdit*>(edit);
  if (spin && !error) {
    Variant value;
    if (spin->IsTextEdited()) {
      // Without ExceptionOnInvalidInput a text that is no number quietly gives the last good value.
      const bool read = spin->TryDisplayValueToEditValue(displayValue, false, errorText, value);
      error = !read && FExceptionOnInvalidInput;
    } else {
      value = spin->GetInternalValue();
    }
    if (!error) {
      if (value.IsNullOrEmpty()) value = ClampValueToBounds(VarToValueType(0));
      value = SetVariantType(value);
      const bool below = IsBelow(value, GetMinEditValue());
      const bool above = IsBelow(GetMaxEditValue(), value);
      if (!FExceptionOnInvalidInput) {
        if (below) value = GetMinEditValue();
        if (!below && above) value = GetMaxEditValue();
        displayValue = ValueToPlainText(value);
      } else if (below || above) {
        error = true;
        errorText = cxGetLocalizedResString(cxSEditValueOutOfBounds);
      } else {
        displayValue = ValueToPlainText(value);
      }
    }
  }
  DoValidateDisplayValue(displayValue, errorText, error, edit);
}

Owned<TcxCustomEditViewData> TcxCustomSpinEditProperties::CreateViewData(TcxCustomEditStyle* style,
                                                                         bool isInplace,
                                                                         bool previewMode) {
  Owned<TcxCustomEditViewData> viewData = Inherited::CreateViewData(style, isInplace, previewMode);
  if (auto* spinData = dynamic_cast<TcxSpinEditViewData*>(viewData.get())) {
    const auto* edit = dynamic_cast<const TcxCustomSpinEdit*>(GetOwner());
    spinData->PressedButtonCode = edit ? edit->GetPressedButtonCode() : 0;
  }
  return viewData;
}

ClassRef<TcxCustomEditPropertiesValues> TcxCustomSpinEditProperties::GetAssignedValuesClassRef()
    const {
  return ClassOf<TcxSpinEditPropertiesValues>();
}

ClassRef<TcxCustomEdit> TcxCustomSpinEditProperties::GetEditControlClass() const {
  return ClassOf<TcxSpinEdit>();
}

ClassRef<TcxCustomEditViewData> TcxCustomSpinEditProperties::GetViewDataClass() const {
  return ClassOf<TcxSpinEditViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomSpinEditProperties::GetViewInfoClass() const {
  return ClassOf<TcxSpinEditViewInfo>();
}

// TcxSpinEditProperties

TROVANA_DEFINE_CLASS(TcxSpinEditProperties)

void TcxSpinEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment",
                "AssignedValues",
                "AutoSelect",
                "BeepOnError",
                "CanEdit",
                "ClearKey",
                "DisplayFormat",
                "EchoMode",
                "EditFormat",
                "ExceptionOnInvalidInput",
                "HideSelection",
                "ImeMode",
                "ImeName",
                "ImmediatePost",
                "Increment",
                "LargeIncrement",
                "MaxValue",
                "MinValue",
                "PasswordChar",
                "ReadOnly",
                "SpinButtons",
                "UseCtrlIncrement",
                "UseDisplayFormatWhenEditing",
                "UseLeftAlignmentOnEditing",
                "ValidateOnEnter",
                "ValueType",
                "OnChange",
                "OnEditValueChanged",
                "OnGetValue",
                "OnValidate"});
}

// TcxFilterSpinEditHelper

ClassRef<TcxCustomEdit> TcxFilterSpinEditHelper::GetEditorClass() const {
  return ClassOf<TcxSpinEdit>();
}

TcxFilterControlOperatorKinds TcxFilterSpinEditHelper::GetAllowedOperators(
    const TcxCustomEditProperties* properties, TcxValueTypeClass valueType, bool extended) const {
  return NumericFilterOperators(extended);
}

void TcxFilterSpinEditHelper::SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                                        const TcxCustomEditProperties* source,
                                                        bool keepButtons) const {
  TcxFilterMaskEditHelper::SetupFilterEditProperties(properties, source, keepButtons);
  As<TcxCustomSpinEditProperties>(properties)->SetCanEdit(true);
}

}  // namespace trovana::ui
