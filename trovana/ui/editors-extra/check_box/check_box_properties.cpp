#include "trovana/ui/editors-extra/check_box/check_box_properties.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors-extra/check_box/check_box.h"
#include "trovana/ui/editors-extra/check_box/check_box_view.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/editors/text/text_edit.h"

namespace trovana::ui {
namespace {

// The filter's items, in the order of their indexes.
constexpr int kFilterCheckedItem = 0;
constexpr int kFilterUncheckedItem = 1;

bool DiffersFrom(std::wstring_view text, const TResourceString& defaultText) {
  return !StringsEqual(text, cxGetLocalizedResString(defaultText), true);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomCheckBoxProperties)

void TcxCustomCheckBoxProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("Alignment", &Self::GetHorzAlignment, &Self::SetHorzAlignment)
      .Stored(&Self::IsHorzAlignmentStored);
  table.Offer("AllowGrayed", &Self::GetAllowGrayed, &Self::SetAllowGrayed).Default(false);
  table.Offer("DisplayChecked", &Self::GetDisplayChecked, &Self::SetDisplayChecked)
      .Stored(&Self::IsDisplayCheckedStored);
  table.Offer("DisplayGrayed", &Self::GetDisplayGrayed, &Self::SetDisplayGrayed)
      .Stored(&Self::IsDisplayGrayedStored);
  table.Offer("DisplayUnchecked", &Self::GetDisplayUnchecked, &Self::SetDisplayUnchecked)
      .Stored(&Self::IsDisplayUncheckedStored);
  table.Offer("FullFocusRect", &Self::GetFullFocusRect, &Self::SetFullFocusRect).Default(false);
  table.Offer("Glyph", &Self::GetGlyph, &Self::SetGlyph).Stored(&Self::IsGlyphStored);
  table.Offer("GlyphCount", &Self::GetGlyphCount, &Self::SetGlyphCount).Default(kDefaultGlyphCount);
  table.Offer("MultiLine", &Self::GetMultiLine, &Self::SetMultiLine).Default(false);
  table.Offer("NullStyle", &Self::GetNullStyle, &Self::SetNullStyle).Default(nssGrayedChecked);
  table
      .Offer("UseAlignmentWhenInplace", &Self::GetUseAlignmentWhenInplace,
             &Self::SetUseAlignmentWhenInplace)
      .Default(false);
  table.Offer("ValueChecked", &Self::GetValueChecked, &Self::SetValueChecked)
      .Stored(&Self::IsValueCheckedStored);
  table.Offer("ValueGrayed", &Self::GetValueGrayed, &Self::SetValueGrayed)
      .Stored(&Self::IsValueGrayedStored);
  table.Offer("ValueUnchecked", &Self::GetValueUnchecked, &Self::SetValueUnchecked)
      .Stored(&Self::IsValueUncheckedStored);
}

void TcxCustomCheckBoxProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  FDisplayChecked = cxGetLocalizedResString(cxSEditCheckBoxChecked);
  FDisplayGrayed = cxGetLocalizedResString(cxSEditCheckBoxGrayed);
  FDisplayUnchecked = cxGetLocalizedResString(cxSEditCheckBoxUnchecked);
}

TcxCheckBoxState TcxCustomCheckBoxProperties::GetState(const Variant& editValue) const {
  if (VarEqualsStrict(editValue, FValueChecked)) return cbsChecked;
  if (VarEqualsStrict(editValue, FValueUnchecked)) return cbsUnchecked;
  return cbsGrayed;
}

Variant TcxCustomCheckBoxProperties::GetStateValue(TcxCheckBoxState state) const {
  switch (state) {
    case cbsUnchecked:
      return FValueUnchecked;
    case cbsChecked:
      return FValueChecked;
    case cbsGrayed:
      break;
  }
  return FValueGrayed;
}

void TcxCustomCheckBoxProperties::SetCaption(std::wstring_view value) {
  FCaptionAssigned = true;
  if (value == FCaption) return;
  FCaption = value;
  Changed();
}

TBitmap* TcxCustomCheckBoxProperties::GetGlyph() const {
  if (!FGlyph) {
    FGlyph = New<TBitmap>();
    FGlyph->OnChange = [self = const_cast<Self*>(this)](TObject*) { self->Changed(); };
  }
  return FGlyph.get();
}

void TcxCustomCheckBoxProperties::SetGlyph(const TBitmap* value) {
  const UpdateLock lock(*this);
  if (value) {
    GetGlyph()->Assign(value);
  } else {
    FGlyph.reset();
  }
  Changed();
}

void TcxCustomCheckBoxProperties::SetGlyphCount(int value) {
  if (value == FGlyphCount) return;
  FGlyphCount = value;
  if (FGlyph) Changed();
}

bool TcxCustomCheckBoxProperties::IsLoading() {
  const TComponent* owner = FindOwnerComponent(this);
  return owner && owner->IsLoading();
}

bool TcxCustomCheckBoxProperties::IsOneOfTheValues(const Variant& value) const {
  return VarEqualsWithSameType(value, FValueChecked) ||
         VarEqualsWithSameType(value, FValueGrayed) ||
         VarEqualsWithSameType(value, FValueUnchecked);
}

void TcxCustomCheckBoxProperties::SetValueChecked(const Variant& value) {
  if (!IsLoading() && (value.IsNull() || IsOneOfTheValues(value))) return;
  FValueChecked = value;
  Changed();
}

void TcxCustomCheckBoxProperties::SetValueGrayed(const Variant& value) {
  if (!IsLoading() && IsOneOfTheValues(value)) return;
  FValueGrayed = value;
  Changed();
}

void TcxCustomCheckBoxProperties::SetValueUnchecked(const Variant& value) {
  if (!IsLoading() && (value.IsNull() || IsOneOfTheValues(value))) return;
  FValueUnchecked = value;
  Changed();
}

bool TcxCustomCheckBoxProperties::SetValues(const Variant& checked, const Variant& grayed,
                                            const Variant& unchecked) {
  if (checked.IsNull() || unchecked.IsNull() || VarEqualsWithSameType(checked, grayed) ||
      VarEqualsWithSameType(checked, unchecked) || VarEqualsWithSameType(grayed, unchecked)) {
    return false;
  }
  FValueChecked = checked;
  FValueGrayed = grayed;
  FValueUnchecked = unchecked;
  Changed();
  return true;
}

bool TcxCustomCheckBoxProperties::IsDisplayCheckedStored() const {
  return DiffersFrom(FDisplayChecked, cxSEditCheckBoxChecked);
}

bool TcxCustomCheckBoxProperties::IsDisplayGrayedStored() const {
  return DiffersFrom(FDisplayGrayed, cxSEditCheckBoxGrayed);
}

bool TcxCustomCheckBoxProperties::IsDisplayUncheckedStored() const {
  return DiffersFrom(FDisplayUnchecked, cxSEditCheckBoxUnchecked);
}

bool TcxCustomCheckBoxProperties::IsValueCheckedStored() const {
  return !VarEqualsWithSameType(FValueChecked, true);
}

bool TcxCustomCheckBoxProperties::IsValueUncheckedStored() const {
  return !VarEqualsWithSameType(FValueUnchecked, false);
}

ClassRef<TcxCustomEdit> TcxCustomCheckBoxProperties::GetEditControlClass() const {
  return ClassOf<TcxCheckBox>();
}

ClassRef<TcxCustomEditStyle> TcxCustomCheckBoxProperties::GetStyleClass() const {
  return ClassOf<TcxCheckBoxStyle>();
}

ClassRef<TcxCustomEditViewData> TcxCustomCheckBoxProperties::GetViewDataClass() const {
  return ClassOf<TcxCustomCheckBoxViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomCheckBoxProperties::GetViewInfoClass() const {
  return ClassOf<TcxCustomCheckBoxViewInfo>();
}

bool TcxCustomCheckBoxProperties::AreEditValuesEqual(const Variant& a, const Variant& b) const {
  return GetState(a) == GetState(b);
}

std::wstring TcxCustomCheckBoxProperties::GetDisplayText(const Variant& editValue, bool) const {
  switch (GetState(editValue)) {
    case cbsUnchecked:
      return FDisplayUnchecked;
    case cbsChecked:
      return FDisplayChecked;
    case cbsGrayed:
      break;
  }
  return FDisplayGrayed;
}

TcxEditSpecialFeatures TcxCustomCheckBoxProperties::GetSpecialFeatures() const {
  return Inherited::GetSpecialFeatures() + esfCheckMark;
}

TcxEditOperations TcxCustomCheckBoxProperties::GetSupportedOperations() const {
  return {eopHotTrack, eopEditing, eopFiltering,   eopButtons,
          eopCaption,  eopSorting, eopTransparency};
}

bool TcxCustomCheckBoxProperties::IsValueSupported(const Variant& editValue) const {
  return Inherited::IsValueSupported(editValue) && IsOneOfTheValues(editValue);
}

Variant TcxCustomCheckBoxProperties::PrepareDisplayValue(const Variant& editValue, bool) const {
  return Variant(static_cast<std::uint8_t>(GetState(editValue)));
}

void TcxCustomCheckBoxProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  FAllowGrayed = other->FAllowGrayed;
  FDisplayChecked = other->FDisplayChecked;
  FDisplayGrayed = other->FDisplayGrayed;
  FDisplayUnchecked = other->FDisplayUnchecked;
  SetFullFocusRect(other->FFullFocusRect);
  SetGlyph(other->GetGlyphIfAny());
  SetGlyphCount(other->FGlyphCount);
  SetMultiLine(other->FMultiLine);
  SetNullStyle(other->FNullStyle);
  SetUseAlignmentWhenInplace(other->FUseAlignmentWhenInplace);
  SetValues(other->FValueChecked, other->FValueGrayed, other->FValueUnchecked);
}

// Older forms hold the caption of the control here.
void TcxCustomCheckBoxProperties::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      L"Caption", [this](TReader& reader) { SetCaption(reader.ReadString()); }, nullptr, false);
}

TROVANA_DEFINE_CLASS(TcxCheckBoxProperties)

void TcxCheckBoxProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment", "AllowGrayed", "AssignedValues", "ClearKey", "DisplayChecked",
                "DisplayGrayed", "DisplayUnchecked", "FullFocusRect", "Glyph", "GlyphCount",
                "ImmediatePost", "MultiLine", "NullStyle", "ReadOnly", "UseAlignmentWhenInplace",
                "ValueChecked", "ValueGrayed", "ValueUnchecked"});
  table.Expose({"OnChange", "OnEditValueChanged", "OnValidate"});
}

TcxFilterControlOperatorKinds TcxFilterCheckBoxHelper::GetAllowedOperators(
    const TcxCustomEditProperties*, TcxValueTypeClass, bool) const {
  return {fokEqual, fokNotEqual, fokBlank, fokNotBlank};
}

void TcxFilterCheckBoxHelper::SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                                        const TcxCustomEditProperties* source,
                                                        bool keepButtons) const {
  std::vector<std::wstring> texts;
  if (const auto* check = dynamic_cast<const TcxCustomCheckBoxProperties*>(source)) {
    texts = {check->GetDisplayText(check->GetValueChecked()),
             check->GetDisplayText(check->GetValueUnchecked())};
  }
  SetupFixedListProperties(properties, source, keepButtons, texts);
}

TcxFilterEditValue TcxFilterCheckBoxHelper::ReadFilterValue(
    TcxCustomEdit* edit, const TcxCustomEditProperties* properties) const {
  const auto& check = *As<TcxCustomCheckBoxProperties>(properties);
  const int index = As<TcxCustomTextEdit>(edit)->GetItemIndex();
  if (index != kFilterCheckedItem && index != kFilterUncheckedItem) return {Variant::Null(), {}};
  const Variant& value =
      index == kFilterCheckedItem ? check.GetValueChecked() : check.GetValueUnchecked();
  return {value, check.GetDisplayText(value)};
}

void TcxFilterCheckBoxHelper::AssignFilterValue(TcxCustomEdit* edit,
                                                const TcxCustomEditProperties* properties,
                                                const Variant& value) const {
  const auto& check = *As<TcxCustomCheckBoxProperties>(properties);
  const auto state = static_cast<TcxCheckBoxState>(
      check.PrepareDisplayValue(value, edit->UsesFocusedConversion()).ToInteger());
  constexpr int kItems[] = {kFilterUncheckedItem, kFilterCheckedItem, -1};
  As<TcxCustomTextEdit>(edit)->SetItemIndex(kItems[Ord(state)]);
}

}  // namespace trovana::ui
