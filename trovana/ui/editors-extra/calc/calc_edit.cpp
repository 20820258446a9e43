#include "trovana/ui/editors-extra/calc/calc_edit.h"

#include <cmath>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/ui/editors-extra/support/number_text.h"
#include "trovana/ui/editors-extra/support/value_edit_publishing.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/editors/container/custom_popup_window.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/text/thousand_separators.h"

namespace trovana::ui {
namespace {

// An exponent text without the trailing zeros of its mantissa.
std::wstring TrimMantissa(std::wstring text) {
  const size_t exponent = text.find_first_of(L"eE");
  if (exponent == std::wstring::npos) return text;
  std::wstring mantissa = text.substr(0, exponent);
  if (mantissa.find(FormatSettings().DecimalSeparator) != std::wstring::npos) {
    while (!mantissa.empty() && mantissa.back() == L'0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == FormatSettings().DecimalSeparator) {
      mantissa.pop_back();
    }
  }
  return mantissa + text.substr(exponent);
}

}  // namespace

std::optional<Extended> TryParseCalcText(std::wstring_view text) {
  return ParseNumberIgnoringThousands(text);
}

// TcxCalcEditPropertiesValues

TROVANA_DEFINE_CLASS(TcxCalcEditPropertiesValues)

void TcxCalcEditPropertiesValues::RestoreDefaults() {
  BeginUpdate();
  Inherited::RestoreDefaults();
  SetPrecision(false);
  EndUpdate();
}

void TcxCalcEditPropertiesValues::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  BeginUpdate();
  Inherited::Assign(source);
  SetPrecision(other->FPrecision);
  EndUpdate();
}

// TcxCustomCalcEditProperties

TROVANA_DEFINE_CLASS(TcxCustomCalcEditProperties)

void TcxCustomCalcEditProperties::Publish(PropertyTable<Self>& table) {
  table.Redefine("BeepOnError").Default(true);
  table.Offer("Precision", &Self::GetPrecision, &Self::SetPrecision)
      .Stored(&Self::IsPrecisionStored);
  table.Offer("QuickClose", &Self::GetQuickClose, &Self::SetQuickClose).Default(false);
  table.Offer("ScientificFormat", &Self::GetScientificFormat, &Self::SetScientificFormat)
      .Default(false);
  table
      .Offer("UseThousandSeparator", &Self::GetUseThousandSeparator, &Self::SetUseThousandSeparator)
      .Default(false);
}

void TcxCustomCalcEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  SetBeepOnError(true);
  SetPopupSizeable(false);
  SetImmediateDropDown(false);
}

void TcxCustomCalcEditProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  SetBeepOnError(other->GetBeepOnError());
  GetAssignedValues()->SetPrecision(false);
  if (other->GetAssignedValues()->GetPrecision()) SetPrecision(other->FPrecision);
  SetQuickClose(other->FQuickClose);
  SetScientificFormat(other->FScientificFormat);
  SetUseThousandSeparator(other->FUseThousandSeparator);
}

int TcxCustomCalcEditProperties::GetPrecision() const {
  int precision = kMaxPrecision;
  if (GetAssignedValues()->GetPrecision()) {
    precision = FPrecision;
  } else if (const auto* provider = GetDefaultValuesProvider()) {
    precision = provider->DefaultPrecision();
  }
  return std::min(precision, kMaxPrecision);
}

void TcxCustomCalcEditProperties::SetPrecision(int value) {
  if (GetAssignedValues()->GetPrecision() && value == FPrecision) return;
  const UpdateLock lock(*this);
  GetAssignedValues()->SetPrecision(true);
  FPrecision = std::clamp(value, 0, 255);
  Changed();
}

bool TcxCustomCalcEditProperties::UsesThousandSeparators(bool updatingFromValue) const {
  return FUseThousandSeparator && !FScientificFormat;
}

bool TcxCustomCalcEditProperties::IsDisplayFormatDefault(bool editFocused) const {
  const auto* provider = GetDefaultValuesProvider();
  return !editFocused && GetDisplayFormat().empty() && provider &&
         provider->IsDisplayFormatDefined(true);
}

bool TcxCustomCalcEditProperties::IsValueSupported(const Variant& editValue) const {
  if (editValue.IsNumeric() || editValue.IsNullOrEmpty()) return true;
  if (!editValue.IsString()) return false;
  const std::wstring text = editValue.ToString();
  return text.empty() || TryStrToExtended(text).has_value();
}

Variant TcxCustomCalcEditProperties::PrepareDisplayValue(const Variant& editValue,
                                                         bool editFocused) const {
  if (editValue.IsNullOrEmpty() || (editValue.IsString() && editValue.ToString().empty())) {
    return L"";
  }
  const Extended value =
      editValue.IsString() ? StrToFloat(editValue.ToString()) : editValue.ToDouble();
  const std::wstring format = GetDisplayFormat();
  if (!editFocused && !format.empty()) return FormatFloat(format, value);
  const int precision = GetPrecision() == 0 ? kMaxPrecision : GetPrecision();
  if (FScientificFormat) return TrimMantissa(FloatToStrF(value, ffExponent, precision, 0));
  std::wstring text = FloatToStrF(value, ffGeneral, precision, 0);
  return FUseThousandSeparator ? InsertThousandSeparators(text) : text;
}

void TcxCustomCalcEditProperties::ValidateDisplayValue(Variant& displayValue,
                                                       std::wstring& errorText, bool& error,
                                                       TcxCustomEdit* edit) {
  error = false;
  Inherited::ValidateDisplayValue(displayValue, errorText, error, edit);
}

ClassRef<TcxCustomEditPropertiesValues> TcxCustomCalcEditProperties::GetAssignedValuesClassRef()
    const {
  return ClassOf<TcxCalcEditPropertiesValues>();
}

ClassRef<TcxCustomEdit> TcxCustomCalcEditProperties::GetEditControlClass() const {
  return ClassOf<TcxCalcEdit>();
}

// TcxCalcEditProperties

TROVANA_DEFINE_CLASS(TcxCalcEditProperties)

void TcxCalcEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment",
                "AssignedValues",
                "AutoSelect",
                "BeepOnError",
                "ButtonGlyph",
                "ClearKey",
                "DisplayFormat",
                "ImeMode",
                "ImeName",
                "ImmediatePost",
                "Precision",
                "ReadOnly",
                "QuickClose",
                "ScientificFormat",
                "UseLeftAlignmentOnEditing",
                "UseThousandSeparator",
                "ValidateOnEnter",
                "OnChange",
                "OnCloseUp",
                "OnEditValueChanged",
                "OnInitPopup",
                "OnPopup",
                "OnValidate"});
}

// TcxPopupCalculator

TROVANA_DEFINE_CLASS(TcxPopupCalculator)

void TcxPopupCalculator::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetPopup(true);
}

const TcxCustomLookAndFeelPainter& TcxPopupCalculator::GetPainter() const {
  if (FEdit) {
    if (const auto* skin = FEdit->GetViewInfo()->SkinPainter) return *skin;
    if (const TcxLookAndFeel* lookAndFeel = FEdit->GetPopupControlsLookAndFeel()) {
      return GetButtonPainterClass(*lookAndFeel);
    }
  }
  return Inherited::GetPainter();
}

std::wstring TcxPopupCalculator::GetEditorValue() const {
  return FEdit ? FEdit->GetText() : std::wstring();
}

void TcxPopupCalculator::SetEditorValue(std::wstring_view text) {
  if (!FEdit || !FEdit->DoEditing()) return;
  FEdit->SetInnerEditDisplayValue(std::wstring(text));
  FEdit->SetModifiedAfterEnter(true);
}

void TcxPopupCalculator::LockChange(bool lock, bool changed) {
  if (FEdit) FEdit->LockChangeEvents(lock, changed);
}

void TcxPopupCalculator::KeyDown(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  Inherited::KeyDown(key, shift);
  if (pin.IsFreed() || !FEdit) return;
  const bool alt = shift.Contains(ssAlt);
  switch (key) {
    case VK_TAB:
      return FEdit->TabFromPopup(key, shift);
    case VK_RETURN:
      return HidePopup(this, ecrAccept);
    case VK_ESCAPE:
      return HidePopup(this, ecrCancel);
    case VK_UP:
    case VK_DOWN:
      if (alt) HidePopup(this, ecrToggle);
      return;
    case VK_F4:
      if (!alt) HidePopup(this, ecrToggle);
      return;
    case VK_INSERT:
      if (shift.Contains(ssShift)) PasteFromClipboard();
      if (shift.Contains(ssCtrl)) CopyToClipboard();
      return;
    default:
      return;
  }
}

void TcxPopupCalculator::KeyPress(wchar_t& key) {
  const KeepAlive pin(this);
  const wchar_t typed = key;
  Inherited::KeyPress(key);
  if (pin.IsFreed() || !FEdit) return;
  if (typed == L'=' && FEdit->GetActiveProperties()->GetQuickClose()) HidePopup(this, ecrAccept);
}

// TcxCustomCalcEdit

TROVANA_DEFINE_CLASS(TcxCustomCalcEdit)

void TcxCustomCalcEdit::Initialize() {
  Inherited::Initialize();
  SetValue(0);
  FCalculator = New<TcxPopupCalculator>(nullptr);
  FCalculator->SetEdit(this);
  FCalculator->SetAutoFontSize(false);
  FCalculator->OnHidePopup = [this](TObject* sender, TcxEditCloseReason reason) {
    HidePopupRequested(sender, reason);
  };
  GetProperties()->SetPopupControl(FCalculator.get());
}

void TcxCustomCalcEdit::Destroy() {
  if (GetDroppedDown()) CloseUp(ecrCancel);
  FCalculator.reset();
  Inherited::Destroy();
}

TcxCustomEditPropertiesClass TcxCustomCalcEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomCalcEditProperties>();
}

Extended TcxCustomCalcEdit::GetValue() const {
  const Variant& value = GetEditValue();
  if (value.IsNullOrEmpty() || (value.IsString() && value.ToString().empty())) return 0;
  return value.IsString() ? StrToFloat(value.ToString()) : value.ToDouble();
}

void TcxCustomCalcEdit::SetValue(Extended value) {
  SetEditValueInternal(static_cast<double>(value), false);
}

bool TcxCustomCalcEdit::CanDropDown() const {
  return !GetActiveProperties()->GetReadOnly() && GetDataBinding()->IsDataAccessible();
}

void TcxCustomCalcEdit::CreatePopupWindow() {
  Inherited::CreatePopupWindow();
  if (GetPopupWindow()) GetPopupWindow()->SetModal(false);
}

void TcxCustomCalcEdit::DoInitPopup() {
  GetActiveProperties()->SetPopupControl(FCalculator.get());
  Inherited::DoInitPopup();
}

void TcxCustomCalcEdit::InitializePopupWindow() {
  Inherited::InitializePopupWindow();
  FCalculator->HandleNeeded();
  FCalculator->GetFont().Assign(&GetActiveEditStyle()->GetDisplayFont());
  FCalculator->CalculateMetrics(FCalculator->GetClientWidth(), FCalculator->GetClientHeight());
}

// The popup handler may free the editor, and with it the calculator.
void TcxCustomCalcEdit::PopupWindowShowed(TObject* sender) {
  const KeepAlive pin(this);
  Inherited::PopupWindowShowed(sender);
  if (!pin.IsFreed()) FCalculator->ResetKeyState();
}

// An error gives way to 0, whose change handler may free the editor.
void TcxCustomCalcEdit::PopupWindowClosed(TObject* sender) {
  const KeepAlive pin(this);
  if (GetText() == cxGetLocalizedResString(scxSCalcError)) SetEditValue(0.0);
  if (pin.IsFreed()) return;
  if (GetActiveProperties()->GetAutoSelect()) {
    SelectAll();
  } else {
    SetSelection(CountOf(GetText()), 0);
  }
  Inherited::PopupWindowClosed(sender);
}

// The refresh may place the inner edit anew, and its resize handler may free the editor.
void TcxCustomCalcEdit::PropertiesChanged(TcxCustomEditProperties* properties) {
  if (GetActiveProperties()->IsFormatChanging()) return;
  const KeepAlive pin(this);
  Inherited::PropertiesChanged(properties);
  if (pin.IsFreed() || InnerEditNotReady() || !FCalculator) return;
  FCalculator->SetBeepOnError(GetActiveProperties()->GetBeepOnError());
  FCalculator->SetPrecision(GetActiveProperties()->GetPrecision());
  const bool locked = GetActiveProperties()->IsUpdateLocked();
  GetActiveProperties()->LockUpdate(true);
  GetActiveProperties()->SetPopupControl(FCalculator.get());
  GetActiveProperties()->LockUpdate(locked);
}

void TcxCustomCalcEdit::FormatChanged() { GetDataBinding()->UpdateDisplayValue(); }

void TcxCustomCalcEdit::DoEnter() {
  SynchronizeDisplayValue();
  Inherited::DoEnter();
}

void TcxCustomCalcEdit::DoExit() {
  Inherited::DoExit();
  if (!IsDestroying()) SynchronizeDisplayValue();
}

Variant TcxCustomCalcEdit::PrepareEditValueHook(const Variant& displayValue, bool focused) {
  const TcxCustomCalcEditProperties& properties = *GetActiveProperties();
  std::wstring text = displayValue.ToString();
  if (properties.UsesThousandSeparators(false)) text = RemoveThousandSeparators(text);
  text = Trim(text);
  if (text.empty()) return Variant::Null();
  const std::optional<Extended> number = TryStrToExtended(text);
  return number ? Variant(static_cast<double>(*number)) : Variant::Null();
}

Variant TcxCustomCalcEdit::GetEditingValue() {
  return PrepareEditValueHook(GetDisplayValue(), true);
}

void TcxCustomCalcEdit::PasteFromClipboard() {
  if (DoEditing()) FCalculator->PasteFromClipboard();
}

bool TcxCustomCalcEdit::IsValidChar(wchar_t ch) const {
  if (!IsNumericInputChar(ch)) return false;
  const std::wstring text = GetDisplayValue();
  const auto [start, end] = GetSelection();
  const std::wstring result =
      text.substr(0, start) + ch + text.substr(std::min<size_t>(end, text.size()));
  if (ch == L'-' && result == L"-") return true;
  return TryParseCalcText(result).has_value();
}

void TcxCustomCalcEdit::DoEditKeyPress(wchar_t& key) {
  if (key == L'.' || key == L',') key = FormatSettings().DecimalSeparator;
  if (key >= L' ' && !IsValidChar(key)) {
    key = 0;
    if (GetActiveProperties()->GetBeepOnError()) ::MessageBeep(MB_OK);
    return;
  }
  Inherited::DoEditKeyPress(key);
}

// TcxCalcEdit

TROVANA_DEFINE_CLASS(TcxCalcEdit)

void TcxCalcEdit::Publish(PropertyTable<Self>& table) {
  ExposeValueEditBasics(table);
  table.Expose({"EditValue", "TextHint"});
  table.Add("Value", &Self::GetValue, &Self::SetValue).Stored(false);
}

TcxCustomEditPropertiesClass TcxCalcEdit::GetPropertiesClass() const {
  return ClassOf<TcxCalcEditProperties>();
}

// TcxFilterCalcEditHelper

ClassRef<TcxCustomEdit> TcxFilterCalcEditHelper::GetEditorClass() const {
  return ClassOf<TcxCalcEdit>();
}

TcxFilterControlOperatorKinds TcxFilterCalcEditHelper::GetAllowedOperators(
    const TcxCustomEditProperties* properties, TcxValueTypeClass valueType, bool extended) const {
  return NumericFilterOperators(extended);
}

void TcxFilterCalcEditHelper::SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                                        const TcxCustomEditProperties* source,
                                                        bool keepButtons) const {
  TcxFilterMaskEditHelper::SetupFilterEditProperties(properties, source, keepButtons);
  As<TcxCustomCalcEditProperties>(properties)->SetQuickClose(true);
}

TROVANA_DEFINE_CLASS(TcxEditRepositoryCalcItem)

void RegisterCalcEdit(Startup& startup) {
  startup.RegisterClasses<TcxCalcEdit, TcxEditRepositoryCalcItem>();
  RegisterEditProperties(startup, ClassOf<TcxCalcEditProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryCalcItem));
  RegisterFilterEditHelper(startup, ClassOf<TcxCalcEditProperties>(),
                           FilterEditHelperOf<TcxFilterCalcEditHelper>());
}

}  // namespace trovana::ui
