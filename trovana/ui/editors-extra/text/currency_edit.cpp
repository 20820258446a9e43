#include "trovana/ui/editors-extra/text/currency_edit.h"

#include <cmath>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/platform/core/values/variant_error.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors-extra/repository/default_items.h"
#include "trovana/ui/editors-extra/support/number_text.h"
#include "trovana/ui/editors-extra/support/value_edit_publishing.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {
namespace {

// Digits after the first decimal separator, up to an exponent.
int CountDecimals(std::wstring_view text) {
  const size_t separator = text.find(FormatSettings().DecimalSeparator);
  if (separator == std::wstring_view::npos) return 0;
  const size_t exponent = text.find_first_of(L"eE", separator);
  int count = 0;
  for (size_t at = separator + 1; at < std::min(exponent, text.size()); ++at) {
    if (IsDigit(text[at])) ++count;
  }
  return count;
}

bool IsNullOrEmptyText(const Variant& value) {
  return value.IsNullOrEmpty() || (value.IsString() && value.ToString().empty());
}

}  // namespace

// TcxCurrencyEditPropertiesValues

TROVANA_DEFINE_CLASS(TcxCurrencyEditPropertiesValues)

void TcxCurrencyEditPropertiesValues::RestoreDefaults() {
  Inherited::RestoreDefaults();
  SetDecimalPlaces(false);
}

void TcxCurrencyEditPropertiesValues::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  BeginUpdate();
  Inherited::Assign(source);
  SetDecimalPlaces(other->FDecimalPlaces);
  EndUpdate();
}

// TcxCustomCurrencyEditProperties

TROVANA_DEFINE_CLASS(TcxCustomCurrencyEditProperties)

void TcxCustomCurrencyEditProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("DecimalPlaces", &Self::GetDecimalPlaces, &Self::SetDecimalPlaces)
      .Stored(&Self::IsDecimalPlacesStored);
  table.Offer("Nullable", &Self::GetNullable, &Self::SetNullable).Default(true);
  table.Offer("NullString", &Self::GetNullString, &Self::SetNullString);
  table
      .Offer("UseThousandSeparator", &Self::GetUseThousandSeparator, &Self::SetUseThousandSeparator)
      .Default(false);
  table.Redefine("ValidateOnEnter").Default(true);
}

void TcxCustomCurrencyEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  SetValidateOnEnter(true);
}

void TcxCustomCurrencyEditProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  GetAssignedValues()->SetDecimalPlaces(false);
  if (other->GetAssignedValues()->GetDecimalPlaces()) SetDecimalPlaces(other->FDecimalPlaces);
  SetNullable(other->FNullable);
  SetNullString(other->FNullString);
  SetUseThousandSeparator(other->FUseThousandSeparator);
}

int TcxCustomCurrencyEditProperties::GetDecimalPlaces() const {
  return IsDecimalPlacesStored() ? FDecimalPlaces : FormatSettings().CurrencyDecimals;
}

void TcxCustomCurrencyEditProperties::SetDecimalPlaces(int value) {
  if (IsDecimalPlacesStored() && value == FDecimalPlaces) return;
  const UpdateLock lock(*this);
  GetAssignedValues()->SetDecimalPlaces(true);
  FDecimalPlaces = value;
  Changed();
}

std::optional<double> TcxCustomCurrencyEditProperties::TextToValue(std::wstring_view text) const {
  std::wstring plain(text);
  std::erase(plain, FormatSettings().ThousandSeparator);
  if (plain.empty()) return 0.0;
  const std::optional<Extended> number = ParseNumberIgnoringThousands(plain);
  if (!number) return std::nullopt;
  return static_cast<double>(*number);
}

bool TcxCustomCurrencyEditProperties::HasEditFormat() const {
  const TcxEditFormat format = InternalGetEditFormat(nullptr);
  return !format.Format.empty() || format.UsesDefaultEditFormat;
}

bool TcxCustomCurrencyEditProperties::IsEditValueValid(Variant& value) const {
  if (HasEditFormat()) return true;
  const std::wstring text = Trim(value.ToString());
  if (!TextToValue(text)) return false;
  value = text;
  return true;
}

bool TcxCustomCurrencyEditProperties::IsDisplayFormatDefault(bool editFocused) const {
  const auto* provider = GetDefaultValuesProvider();
  return !editFocused && provider && provider->IsDisplayFormatDefined(true);
}

std::wstring TcxCustomCurrencyEditProperties::GetDefaultDisplayFormat() const {
  return GetFormatController().CurrencyPattern;
}

Variant TcxCustomCurrencyEditProperties::PrepareDisplayValue(const Variant& editValue,
                                                             bool editFocused) const {
  if (IsNullOrEmptyText(editValue)) {
    if (editFocused) return L"";
    return FNullable ? Variant(FNullString) : Inherited::PrepareDisplayValue(0, false);
  }
  try {
    return Inherited::PrepareDisplayValue(editValue, editFocused);
  } catch (const EConvertError&) {
    return editFocused ? Variant(L"") : editValue;
  } catch (const EVariantError&) {
    return editFocused ? Variant(L"") : editValue;
  }
}

void TcxCustomCurrencyEditProperties::ValidateDisplayValue(Variant& displayValue,
                                                           std::wstring& errorText, bool& error,
                                                           TcxCustomEdit* edit) {
  if (!TextToValue(displayValue.ToString())) error = true;
  Inherited::ValidateDisplayValue(displayValue, errorText, error, edit);
}

ClassRef<TcxCustomEditPropertiesValues> TcxCustomCurrencyEditProperties::GetAssignedValuesClassRef()
    const {
  return ClassOf<TcxCurrencyEditPropertiesValues>();
}

ClassRef<TcxCustomEdit> TcxCustomCurrencyEditProperties::GetEditControlClass() const {
  return ClassOf<TcxCurrencyEdit>();
}

TROVANA_DEFINE_CLASS(TcxCurrencyEditProperties)

void TcxCurrencyEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment",
                "AssignedValues",
                "AutoSelect",
                "ClearKey",
                "DecimalPlaces",
                "DisplayFormat",
                "EchoMode",
                "EditFormat",
                "HideSelection",
                "ImeMode",
                "ImeName",
                "MaxLength",
                "MaxValue",
                "MinValue",
                "Nullable",
                "NullString",
                "PasswordChar",
                "ReadOnly",
                "UseDisplayFormatWhenEditing",
                "UseLeftAlignmentOnEditing",
                "UseThousandSeparator",
                "ValidateOnEnter",
                "OnChange",
                "OnEditValueChanged",
                "OnValidate"});
}

// TcxCustomCurrencyEdit

TROVANA_DEFINE_CLASS(TcxCustomCurrencyEdit)

TcxCustomEditPropertiesClass TcxCustomCurrencyEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomCurrencyEditProperties>();
}

Variant TcxCustomCurrencyEdit::PrepareEditValueHook(const Variant& displayValue, bool focused) {
  const TcxCustomCurrencyEditProperties& properties = *GetActiveProperties();
  const std::wstring text = displayValue.ToString();
  if (!text.empty() && text != properties.GetNullString()) {
    if (const std::optional<double> number = properties.TextToValue(text)) return *number;
  }
  return properties.GetNullable() ? Variant::Null() : Variant(Currency{});
}

Variant TcxCustomCurrencyEdit::GetEditingValue() {
  return PrepareEditValueHook(GetDisplayValue(), true);
}

double TcxCustomCurrencyEdit::GetValue() {
  if (Focused() && GetModifiedAfterEnter() && !IsEditValidated()) {
    const Variant value = GetEditingValue();
    return value.IsNumeric() ? value.ToDouble() : 0;
  }
  const Variant& value = GetEditValue();
  if (value.IsNullOrEmpty()) return 0;
  if (value.IsString()) {
    const std::optional<Currency> amount = TryStrToCurr(value.ToString());
    return amount ? amount->ToDouble() : 0;
  }
  return value.ToDouble();
}

void TcxCustomCurrencyEdit::SetValue(double value) {
  const TcxCustomCurrencyEditProperties& properties = *GetActiveProperties();
  if (properties.IsValueBoundDefined(TcxValueBound::kMin) && value < properties.GetMinValue()) {
    value = properties.GetMinValue();
  } else if (properties.IsValueBoundDefined(TcxValueBound::kMax) &&
             value > properties.GetMaxValue()) {
    value = properties.GetMaxValue();
  }
  SetEditValueInternal(value, false);
}

void TcxCustomCurrencyEdit::DoValueRangeCheck() {
  const auto userAction = ScopedUserAction(*this, GetModifiedAfterEnter());
  const TcxCustomCurrencyEditProperties& properties = *GetActiveProperties();
  const double value = GetValue();
  if (properties.IsValueBoundDefined(TcxValueBound::kMin) && value < properties.GetMinValue()) {
    SetValue(properties.GetMinValue());
  } else if (properties.IsValueBoundDefined(TcxValueBound::kMax) &&
             value > properties.GetMaxValue()) {
    SetValue(properties.GetMaxValue());
  }
}

void TcxCustomCurrencyEdit::PropertiesChanged(TcxCustomEditProperties* properties) {
  if (!Focused() && GetDataBinding()) GetDataBinding()->UpdateDisplayValue();
  Inherited::PropertiesChanged(properties);
}

void TcxCustomCurrencyEdit::PasteFromClipboard() {
  if (CanModify()) Inherited::PasteFromClipboard();
}

bool TcxCustomCurrencyEdit::IsValidChar(wchar_t ch) const {
  const TcxCustomCurrencyEditProperties& properties = *GetActiveProperties();
  const bool thousands =
      properties.GetUseThousandSeparator() && ch == FormatSettings().ThousandSeparator;
  if (!IsNumericInputChar(ch) && !thousands) return false;
  const std::wstring text = GetDisplayValue();
  if (properties.HasEditFormat() && CountDecimals(text) > properties.GetDecimalPlaces()) {
    return true;
  }
  const auto [start, end] = GetSelection();
  const std::wstring rest = text.substr(0, start) + text.substr(std::min<size_t>(end, text.size()));
  if (ch == L'-' && rest.empty()) return true;
  const std::wstring candidate =
      text.substr(0, start) + ch + text.substr(std::min<size_t>(end, text.size()));
  if (CountDecimals(candidate) > properties.GetDecimalPlaces()) return false;
  return properties.TextToValue(candidate).has_value();
}

void TcxCustomCurrencyEdit::DoEditKeyPress(wchar_t& key) {
  const bool thousands =
      GetActiveProperties()->GetUseThousandSeparator() && key == FormatSettings().ThousandSeparator;
  if (!thousands && (key == L'.' || key == L',')) key = FormatSettings().DecimalSeparator;
  Inherited::DoEditKeyPress(key);
}

// TcxCurrencyEdit

TROVANA_DEFINE_CLASS(TcxCurrencyEdit)

void TcxCurrencyEdit::Publish(PropertyTable<Self>& table) {
  ExposeValueEditBasics(table);
  table.Expose({"EditValue", "TextHint"});
  table.Add("Value", &Self::GetValue, &Self::SetValue).Stored(false);
}

TcxCustomEditPropertiesClass TcxCurrencyEdit::GetPropertiesClass() const {
  return ClassOf<TcxCurrencyEditProperties>();
}

// TcxFilterCurrencyEditHelper

ClassRef<TcxCustomEdit> TcxFilterCurrencyEditHelper::GetEditorClass() const {
  return ClassOf<TcxCurrencyEdit>();
}

TcxFilterControlOperatorKinds TcxFilterCurrencyEditHelper::GetAllowedOperators(
    const TcxCustomEditProperties* properties, TcxValueTypeClass valueType, bool extended) const {
  return NumericFilterOperators(extended);
}

void TcxFilterCurrencyEditHelper::SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                                            const TcxCustomEditProperties* source,
                                                            bool keepButtons) const {
  TcxFilterTextEditHelper::SetupFilterEditProperties(properties, source, keepButtons);
  auto* currency = As<TcxCustomCurrencyEditProperties>(properties);
  currency->SetMinValue(0);
  currency->SetMaxValue(0);
  currency->SetNullable(true);
  currency->SetNullString(L"");
}

TROVANA_DEFINE_CLASS(TcxEditRepositoryCurrencyItem)

void RegisterCurrencyEdit(Startup& startup) {
  startup.RegisterClasses<TcxCurrencyEdit, TcxEditRepositoryCurrencyItem>();
  RegisterEditProperties(startup, ClassOf<TcxCurrencyEditProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryCurrencyItem));
  RegisterFilterEditHelper(startup, ClassOf<TcxCurrencyEditProperties>(),
                           FilterEditHelperOf<TcxFilterCurrencyEditHelper>());
  // Each value type has an item of its own.
  RegisterDefaultEditor(startup, ValueTypeOf<TcxCurrencyValueType>(),
                        ClassOf<TcxEditRepositoryCurrencyItem>());
  RegisterDefaultEditor(startup, ValueTypeOf<TcxFMTBcdValueType>(),
                        ClassOf<TcxEditRepositoryCurrencyItem>());
}

}  // namespace trovana::ui
