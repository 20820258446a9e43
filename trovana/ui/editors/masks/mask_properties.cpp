#include "trovana/ui/editors/masks/mask_properties.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/masks/mask_edit.h"
#include "trovana/ui/editors/masks/reg_expr_modes.h"
#include "trovana/ui/editors/masks/standard_mode.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomMaskEditProperties)

void TcxCustomMaskEditProperties::Publish(PropertyTable<Self>& table) {
  table
      .Offer("AlwaysShowBlanksAndLiterals", &Self::GetAlwaysShowBlanksAndLiterals,
             &Self::SetAlwaysShowBlanksAndLiterals)
      .Default(false);
  table.Offer("CaseInsensitive", &Self::GetCaseInsensitive, &Self::SetCaseInsensitive)
      .Default(true);
  table.Offer("IgnoreMaskBlank", &Self::IgnoreMaskBlank).Default(false);
  table.Offer("MaskKind", &Self::GetMaskKind, &Self::SetMaskKind).Default(emkStandard);
  table.Offer("EditMask", &Self::GetEditMask, &Self::SetEditMask);
  table.Redefine("ValidateOnEnter").Default(true);
}

void TcxCustomMaskEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  SetValidateOnEnter(true);
}

// The mask goes first, since the old one would refuse the new MaxLength.
void TcxCustomMaskEditProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  SetMaskKind(other->FMaskKind);
  SetEditMask(other->GetEditMask());
  Inherited::Assign(source);
  SetCaseInsensitive(other->FCaseInsensitive);
  IgnoreMaskBlank = other->IgnoreMaskBlank;
  SetAlwaysShowBlanksAndLiterals(other->FAlwaysShowBlanksAndLiterals);
}

ClassRef<TcxCustomEdit> TcxCustomMaskEditProperties::GetEditControlClass() const {
  return ClassOf<TcxMaskEdit>();
}

ClassRef<TcxMaskEditCustomMode> TcxCustomMaskEditProperties::GetModeClass() const {
  if (FMaskKind == emkStandard) return ClassOf<TcxMaskEditStandardMode>();
  if (FMaskKind == emkRegExpr) return ClassOf<TcxMaskEditRegExprMode>();
  return ClassOf<TcxMaskEditRegExprExMode>();
}

TcxEditMask TcxCustomMaskEditProperties::GetEditMask() const {
  if (FMaskKind != emkStandard || !IsMaskBlank(FEditMask)) return FEditMask;
  const auto* provider = GetDefaultValuesProvider();
  return provider ? provider->DefaultEditMask() : TcxEditMask();
}

void TcxCustomMaskEditProperties::SetEditMask(std::wstring_view value) {
  const bool changed = value != GetEditMask();
  if (changed) GetModeClass().New(nullptr, this)->Compile(value);
  FEditMask = value;
  if (changed) Changed();
}

bool TcxCustomMaskEditProperties::IsMasked() const { return !IsMaskBlank(GetEditMask()); }

void TcxCustomMaskEditProperties::SetCaseInsensitive(bool value) {
  FCaseInsensitive = value || GetCharCase() != ecNormal;
  Changed();
}

void TcxCustomMaskEditProperties::SetCharCase(TEditCharCase value) {
  if (value != ecNormal) FCaseInsensitive = true;
  Inherited::SetCharCase(value);
}

void TcxCustomMaskEditProperties::Changed() {
  FTemporaryMode.reset();
  Inherited::Changed();
}

void TcxCustomMaskEditProperties::MaxLengthChanged() {
  if (IsMasked() && GetMaxLength() != 0) return SetMaxLength(0);
  Inherited::MaxLengthChanged();
}

TcxEditDataFormatOptions TcxCustomMaskEditProperties::GetDataFormatOptions() const {
  return IsMasked() ? TcxEditDataFormatOptions() : Inherited::GetDataFormatOptions();
}

bool TcxCustomMaskEditProperties::IsValueSupported(const Variant& editValue) const {
  return IsMasked() || Inherited::IsValueSupported(editValue);
}

TcxMaskEditCustomMode& TcxCustomMaskEditProperties::GetTemporaryMode() const {
  const TcxEditMask mask = GetEditMask();
  if (!FTemporaryMode || FTemporaryMode->GetCompiledMask() != mask) {
    Owned<TcxMaskEditCustomMode> mode = GetModeClass().New(nullptr, this);
    try {
      mode->Compile(mask);
    } catch (const EcxMaskEditError&) {
      // A mask of the other syntax, as a change of MaskKind leaves one, must not stop the
      // painting: texts are shown as they are and refused on validation. The mask is recorded
      // without being read, so that it is not tried again for each text.
      mode = ClassOf<TcxMaskEditStandardMode>().New(nullptr, this);
      mode->TcxMaskEditCustomMode::Compile(mask);
    }
    FTemporaryMode = std::move(mode);
  }
  return *FTemporaryMode;
}

std::wstring TcxCustomMaskEditProperties::ApplyMask(TcxMaskEditCustomMode& mode,
                                                    std::wstring_view text, bool textHasLiterals,
                                                    bool focused) const {
  return focused || FMaskKind != emkStandard || FAlwaysShowBlanksAndLiterals
             ? mode.FormatMaskText(text, textHasLiterals)
             : mode.GetDisplayText(text, textHasLiterals);
}

Variant TcxCustomMaskEditProperties::PrepareDisplayValue(const Variant& editValue,
                                                         bool editFocused) const {
  const auto* provider = GetDefaultValuesProvider();
  if (!IsMasked() || (!editFocused && provider && provider->IsDisplayFormatDefined(true))) {
    return Inherited::PrepareDisplayValue(editValue, editFocused);
  }
  return ApplyMask(GetTemporaryMode(), editValue.ToString(), false, editFocused);
}

void TcxCustomMaskEditProperties::ValidateDisplayValue(Variant& displayValue,
                                                       std::wstring& errorText, bool& error,
                                                       TcxCustomEdit* edit) {
  if (!error && IsMasked()) {
    std::wstring text = displayValue.ToString();
    error = !GetTemporaryMode().IsTextValid(text);
    if (error) errorText = cxGetLocalizedResString(scxMaskEditInvalidEditValue);
  }
  Inherited::ValidateDisplayValue(displayValue, errorText, error, edit);
}

TROVANA_DEFINE_CLASS(TcxMaskEditProperties)

void TcxMaskEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment", "AlwaysShowBlanksAndLiterals", "AssignedValues", "AutoSelect",
                "BeepOnError", "CaseInsensitive", "CharCase", "ClearKey", "EchoMode",
                "HideSelection", "IgnoreMaskBlank", "ImeMode", "ImeName", "IncrementalSearch",
                "LookupItems", "LookupItemsSorted", "MaskKind", "EditMask"});
  table.Expose(kTextPropertiesTail);
}

}  // namespace trovana::ui
