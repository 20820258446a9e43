#include "trovana/ui/editors/text/text_properties.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/editors/text/text_edit.h"
#include "trovana/ui/editors/text/thousand_separators.h"

namespace trovana::ui {
namespace {

bool IsNumber(const Variant& value) { return value.IsNumeric() || value.GetType() == varFMTBcd; }

}  // namespace

TROVANA_DEFINE_CLASS(TcxTextEditPropertiesValues)

void TcxTextEditPropertiesValues::Publish(PropertyTable<Self>& table) {
  table.Add("DisplayFormat", &Self::GetDisplayFormat, &Self::SetDisplayFormat)
      .Stored(&Self::IsDisplayFormatStored);
  table.Add("EditFormat", &Self::GetEditFormat, &Self::SetEditFormat)
      .Stored(&Self::IsEditFormatStored);
  table.Add("MaxLength", &Self::GetMaxLength, &Self::SetMaxLength).Stored(false);
  table.Expose({"MaxValue", "MinValue"});
}

TcxCustomTextEditProperties& TcxTextEditPropertiesValues::TextProperties() const {
  return *As<TcxCustomTextEditProperties>(GetOwnerProperties());
}

void TcxTextEditPropertiesValues::SetMaxLength(bool value) {
  if (std::exchange(FMaxLength, value) != value) TextProperties().MaxLengthChanged();
}

// An empty format is not written, so its flag has to be.
bool TcxTextEditPropertiesValues::IsDisplayFormatStored() const {
  return FDisplayFormat && TextProperties().FDisplayFormat.empty() &&
         IsOwnerPropertyPublished(L"DisplayFormat");
}

bool TcxTextEditPropertiesValues::IsEditFormatStored() const {
  return FEditFormat && TextProperties().FEditFormat.empty() &&
         IsOwnerPropertyPublished(L"EditFormat");
}

void TcxTextEditPropertiesValues::RestoreDefaults() {
  const UpdateLock lock(*this);
  Inherited::RestoreDefaults();
  SetDisplayFormat(false);
  SetEditFormat(false);
  SetMaxLength(false);
}

void TcxTextEditPropertiesValues::Assign(const TPersistent* source) {
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return;
  SetDisplayFormat(other->FDisplayFormat);
  SetEditFormat(other->FEditFormat);
  SetMaxLength(other->FMaxLength);
}

TROVANA_DEFINE_CLASS(TcxCustomTextEditProperties)

void TcxCustomTextEditProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("CharCase", &Self::GetCharCase, &Self::SetCharCase).Default(ecNormal);
  table.Offer("DisplayFormat", &Self::GetDisplayFormat, &Self::SetDisplayFormat)
      .Stored(&Self::IsDisplayFormatStored);
  table.Offer("EchoMode", &Self::GetEchoMode, &Self::SetEchoMode).Default(eemNormal);
  table.Offer("EditFormat", &Self::GetEditFormat, &Self::SetEditFormat)
      .Stored(&Self::IsEditFormatStored);
  table.Offer("HideCursor", &Self::GetHideCursor, &Self::SetHideCursor).Stored(false);
  table.Offer("HideSelection", &Self::GetHideSelection, &Self::SetHideSelection).Default(true);
  table.Offer("ImeMode", &Self::GetImeMode, &Self::SetImeMode).Default(imDontCare);
  table.Offer("ImeName", &Self::GetImeName, &Self::SetImeName);
  table.Offer("ImmediateUpdateText", &Self::ImmediateUpdateText).Default(false);
  table.Offer("IncrementalSearch", &Self::GetIncrementalSearch, &Self::SetIncrementalSearch)
      .Default(true);
  table.Offer("LookupItems", &Self::GetLookupItems, &Self::SetLookupItems);
  table.Offer("LookupItemsSorted", &Self::GetLookupItemsSorted, &Self::SetLookupItemsSorted)
      .Default(false);
  table.Offer("MaxLength", &Self::GetMaxLength, &Self::SetMaxLength)
      .Stored(&Self::IsMaxLengthStored);
  table.Offer("OEMConvert", &Self::GetOEMConvert, &Self::SetOEMConvert).Default(false);
  table.Offer("PasswordChar", &Self::GetPasswordChar, &Self::SetPasswordChar).Default(L'\0');
  table
      .Offer("UseDisplayFormatWhenEditing", &Self::GetUseDisplayFormatWhenEditing,
             &Self::SetUseDisplayFormatWhenEditing)
      .Default(false);
  table.Offer("ViewStyle", &Self::GetViewStyle, &Self::SetViewStyle).Default(vsNormal);
  table.Offer("OnNewLookupDisplayText", &Self::OnNewLookupDisplayText);
}

void TcxCustomTextEditProperties::Create(TPersistent* owner) {
  FLookupItems = New<TStringList>();
  FLookupItems->SetDuplicates(dupAccept);
  FLookupItems->OnChange = {this, &Self::LookupItemsChanged};
  Inherited::Create(owner);
  GetFormatController().AddListener(this);
}

void TcxCustomTextEditProperties::Destroy() {
  GetFormatController().RemoveListener(this);
  if (FLookupItems) FLookupItems->OnChange = nullptr;
  Inherited::Destroy();
}

void TcxCustomTextEditProperties::Assign(const TPersistent* source) {
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other || other == this) return;
  SetCharCase(other->FCharCase);
  SetEchoMode(other->FEchoMode);
  SetFixedListSelection(other->FFixedListSelection);
  SetHideCursor(other->FHideCursor);
  SetHideSelection(other->FHideSelection);
  ImmediateUpdateText = other->ImmediateUpdateText;
  SetIncrementalSearch(other->FIncrementalSearch);
  SetExactLookupMatch(other->FExactLookupMatch);
  AllowedChars = other->AllowedChars;

  SetLookupItemsSorted(false);
  SetLookupItems(*other->FLookupItems);
  SetLookupItemsSorted(other->GetLookupItemsSorted());

  GetAssignedValues()->SetDisplayFormat(false);
  if (other->IsDisplayFormatStored()) SetDisplayFormat(other->FDisplayFormat);
  GetAssignedValues()->SetEditFormat(false);
  if (other->IsEditFormatStored()) SetEditFormat(other->FEditFormat);
  GetAssignedValues()->SetMaxLength(false);
  if (other->IsMaxLengthStored()) SetMaxLength(other->FMaxLength);

  SetOEMConvert(other->FOEMConvert);
  SetImeMode(other->FImeMode);
  SetImeName(other->FImeName);
  SetPasswordChar(other->FPasswordChar);
  SetUseDisplayFormatWhenEditing(other->FUseDisplayFormatWhenEditing);
  OnNewLookupDisplayText = other->OnNewLookupDisplayText;
}

// Older forms hold this in place of AssignedValues.DisplayFormat.
void TcxCustomTextEditProperties::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      L"IsDisplayFormatAssigned",
      [this](TReader& reader) { GetAssignedValues()->SetDisplayFormat(reader.ReadBoolean()); },
      nullptr, false);
}

ClassRef<TcxCustomEditPropertiesValues> TcxCustomTextEditProperties::GetAssignedValuesClassRef()
    const {
  return ClassOf<TcxTextEditPropertiesValues>();
}

ClassRef<TcxCustomEdit> TcxCustomTextEditProperties::GetEditControlClass() const {
  return ClassOf<TcxTextEdit>();
}

ClassRef<TcxCustomEditViewData> TcxCustomTextEditProperties::GetViewDataClass() const {
  return ClassOf<TcxCustomTextEditViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomTextEditProperties::GetViewInfoClass() const {
  return ClassOf<TcxCustomTextEditViewInfo>();
}

ClassRef<TcxCustomTextEditLookupData> TcxCustomTextEditProperties::GetLookupDataClass() const {
  return ClassOf<TcxCustomTextEditLookupData>();
}

TcxEditOperations TcxCustomTextEditProperties::GetSupportedOperations() const {
  return Inherited::GetSupportedOperations() + TcxEditOperations{eopAutoHeight, eopEditing,
                                                                 eopFiltering,  eopAlignment,
                                                                 eopIncSearch,  eopSorting};
}

void TcxCustomTextEditProperties::SetAlignment(const TcxEditAlignment* value) {
  const UpdateLock lock(*this);
  Inherited::SetAlignment(value);
}

void TcxCustomTextEditProperties::AlignmentChanged(TObject* sender) {
  const UpdateLock lock(*this);
  Inherited::AlignmentChanged(sender);
}

void TcxCustomTextEditProperties::FormatChanged() {
  const ScopedValue changing(FFormatChanging, true, this);
  Changed();
}

int TcxCustomTextEditProperties::GetMaxLength() const {
  return IsMaxLengthStored() ? FMaxLength : GetDefaultMaxLength();
}

int TcxCustomTextEditProperties::GetDefaultMaxLength() const {
  const auto* provider = GetDefaultValuesProvider();
  return provider ? provider->DefaultMaxLength() : 0;
}

void TcxCustomTextEditProperties::SetMaxLength(int value) {
  value = std::max(value, 0);
  if (IsMaxLengthStored() && value == FMaxLength) return;
  GetAssignedValues()->FMaxLength = true;
  FMaxLength = value;
  MaxLengthChanged();
}

TcxTextEditViewStyle TcxCustomTextEditProperties::GetViewStyle() const {
  if (GetButtonsViewStyle() == bvsButtonsOnly) return vsButtonsOnly;
  if (GetButtonsViewStyle() == bvsButtonsAutoWidth) return vsButtonsAutoWidth;
  return FHideCursor ? vsHideCursor : vsNormal;
}

void TcxCustomTextEditProperties::SetViewStyle(TcxTextEditViewStyle value) {
  static constexpr TcxEditButtonsViewStyle kButtonsStyles[] = {bvsNormal, bvsNormal, bvsButtonsOnly,
                                                               bvsButtonsAutoWidth};
  if (value == GetViewStyle()) return;
  const UpdateLock lock(*this);
  SetButtonsViewStyle(kButtonsStyles[Ord(value)]);
  SetHideCursor(value != vsNormal);
}

void TcxCustomTextEditProperties::SetFixedListSelection(bool value) {
  const bool changed = std::exchange(FFixedListSelection, value) != value;
  if (changed && GetInputMode() == timListOnly) Changed();
}

bool TcxCustomTextEditProperties::IsLookupItem(std::wstring_view text) const {
  return FLookupItems->IndexOf(text) != -1;
}

std::wstring TcxCustomTextEditProperties::GetDisplayFormat() const {
  if (IsDisplayFormatStored()) return FDisplayFormat;
  const auto* provider = GetDefaultValuesProvider();
  std::wstring format = provider ? provider->DefaultDisplayFormat() : std::wstring();
  return format.empty() ? GetDefaultDisplayFormat() : format;
}

void TcxCustomTextEditProperties::SetDisplayFormat(std::wstring_view value) {
  SetFormat(GetAssignedValues()->FDisplayFormat, FDisplayFormat, value);
}

void TcxCustomTextEditProperties::SetEditFormat(std::wstring_view value) {
  SetFormat(GetAssignedValues()->FEditFormat, FEditFormat, value);
}

void TcxCustomTextEditProperties::SetFormat(bool& assigned, std::wstring& field,
                                            std::wstring_view value) {
  if (std::exchange(assigned, true) && field == value) return;
  field = value;
  Changed();
}

TcxEditFormat TcxCustomTextEditProperties::InternalGetEditFormat(const TcxCustomEdit* edit) const {
  if (IsEditFormatStored()) return {.Format = FEditFormat};
  const auto* provider = GetDefaultValuesProvider();
  if (provider) {
    const bool bound = edit && edit->IsBoundToDataStore();
    if (!bound && provider->HasOwnTextConversion()) return {.Format = {}, .HasOwnConversion = true};
    std::wstring format = provider->DefaultEditFormat();
    if (!format.empty()) return {.Format = std::move(format)};
  }
  TcxEditFormat result{.Format = GetDisplayFormat()};
  result.UsesDefaultEditFormat = provider && result.Format.empty() && !IsDisplayFormatStored() &&
                                 !GetDataFormatOptions().Contains(dfoKeepWhileEditing) &&
                                 provider->UsesDefaultEditFormat();
  if (!FUseDisplayFormatWhenEditing) result.Format.clear();
  return result;
}

std::wstring TcxCustomTextEditProperties::FormatEditedNumber(const Variant& value) const {
  const TcxEditFormat format = InternalGetEditFormat(nullptr);
  if (!format.Format.empty()) return FormatFloat(format.Format, value.ToDouble());

  const auto* provider = GetDefaultValuesProvider();
  const int precision = provider ? provider->DefaultPrecision()
                                 : TcxCustomEditDefaultValuesProvider::kDefaultPrecision;
  std::wstring text = value.ToString();
  const std::optional<TBcd> number = TryStrToBcd(text);
  if (format.UsesDefaultEditFormat) {
    return number ? BcdToStrF(*number, ffFixed, precision, FormatSettings().CurrencyDecimals)
                  : text;
  }
  if (number) text = BcdToStrF(*number, ffGeneral, precision, 0);
  return UsesThousandSeparators(false) ? InsertThousandSeparators(text) : text;
}

Variant TcxCustomTextEditProperties::PrepareDisplayValue(const Variant& editValue,
                                                         bool editFocused) const {
  if (!HasNumericDisplay()) {
    return editValue.IsArray() ? Variant(L"") : Variant(editValue.ToSharedText());
  }
  if (editValue.IsNullOrEmpty() || (editValue.IsString() && editValue.ToString().empty())) {
    return L"";
  }
  if (!IsNumber(editValue) && !editValue.IsString()) {
    throw EConvertError(cxGetLocalizedResString(cxSEditNumericValueConvertError));
  }
  if (editFocused) return FormatEditedNumber(editValue);
  const std::wstring format = GetDisplayFormat();
  return format.empty() ? editValue.ToString() : FormatFloat(format, editValue.ToDouble());
}

std::wstring TcxCustomTextEditProperties::GetDisplayText(const Variant& editValue,
                                                         bool fullText) const {
  const bool focused = !fullText && !IsConversionFocusDependent();
  std::wstring text = IsDataDisplayFormatUsedForEditing()
                          ? editValue.ToString()
                          : TextEditValueToDisplayValue(*this, editValue, focused).ToString();
  ApplyEchoAndCharCase(text);
  return text;
}

bool TcxCustomTextEditProperties::AreEditValuesEqual(const Variant& a, const Variant& b) const {
  return StringsEqual(GetDisplayText(a, true), GetDisplayText(b, true), true);
}

void TcxCustomTextEditProperties::ApplyCharCase(std::wstring& text) const {
  if (FCharCase == ecUpperCase) text = LocaleUpperCase(text);
  if (FCharCase == ecLowerCase) text = LocaleLowerCase(text);
}

void TcxCustomTextEditProperties::ApplyEchoAndCharCase(std::wstring& text) const {
  if (FEchoMode == eemPassword) {
    text.assign(text.size(), EchoCharOf(FPasswordChar));
  } else {
    ApplyCharCase(text);
  }
}

bool TcxCustomTextEditProperties::IsValueSupported(const Variant& editValue) const {
  if (!editValue.IsString()) return true;
  Variant copy = editValue;
  return IsEditValueValid(copy);
}

bool TcxCustomTextEditProperties::IsEditValueValid(Variant& value) const {
  const bool needsItem = IsLimitedToList(GetInputMode()) && UsesLookupData();
  if (!needsItem && FCharCase == ecNormal) return true;
  std::wstring text = value.ToString();
  if (text.empty()) return true;
  if (needsItem && !IsLookupItem(text)) return false;
  ApplyCharCase(text);
  value = text;
  return true;
}

bool TcxCustomTextEditProperties::IsValueBoundDefined(TcxValueBound bound) const {
  if (IsMinValueStored() == IsMaxValueStored()) return GetMaxValue() > GetMinValue();
  return bound == TcxValueBound::kMin ? IsMinValueStored() : IsMaxValueStored();
}

bool TcxCustomTextEditProperties::IsValueRangeDefined() const {
  return IsValueBoundDefined(TcxValueBound::kMin) || IsValueBoundDefined(TcxValueBound::kMax);
}

void TcxCustomTextEditProperties::ValidateDisplayValue(Variant& displayValue,
                                                       std::wstring& errorText, bool& error,
                                                       TcxCustomEdit* edit) {
  if (edit && HasNumericDisplay() && IsValueRangeDefined()) {
    ValidateValueRange(displayValue, errorText, error, edit);
  }
  Inherited::ValidateDisplayValue(displayValue, errorText, error, edit);
}

void TcxCustomTextEditProperties::ValidateValueRange(const Variant& displayValue,
                                                     std::wstring& errorText, bool& error,
                                                     TcxCustomEdit* edit) {
  const Variant value = edit->PrepareEditValueHook(displayValue, edit->UsesFocusedConversion());
  if (!IsNumber(value) && !value.IsDate()) return;
  const double number = value.ToDouble();
  if ((IsValueBoundDefined(TcxValueBound::kMin) && number < GetMinValue()) ||
      (IsValueBoundDefined(TcxValueBound::kMax) && number > GetMaxValue())) {
    error = true;
    errorText = cxGetLocalizedResString(cxSEditValueOutOfBounds);
  }
}

TROVANA_DEFINE_CLASS(TcxTextEditProperties)

void TcxTextEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment", "AssignedValues", "AutoSelect", "BeepOnError", "CharCase", "ClearKey",
                "EchoMode", "HideSelection", "ImeMode", "ImeName", "IncrementalSearch",
                "LookupItems", "LookupItemsSorted"});
  table.Expose(kTextPropertiesTail);
}

Variant TextEditValueToDisplayValue(const TcxCustomTextEditProperties& properties,
                                    const Variant& editValue, bool editFocused) {
  if (properties.IsValueSupported(editValue)) {
    return properties.PrepareDisplayValue(editValue, editFocused);
  }
  return editValue.IsDate() ? FormatDateTime({}, editValue.ToDateTime()) : editValue.ToString();
}

}  // namespace trovana::ui
