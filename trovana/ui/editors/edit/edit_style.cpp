#include "trovana/ui/editors/edit/edit_style.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/edit/custom_edit.h"

namespace trovana::ui {
namespace {

constexpr std::wstring_view kValueNames[] = {L"ButtonStyle",      L"ButtonTransparency",
                                             L"PopupBorderStyle", L"GradientButtons",
                                             L"Gradient",         L"GradientDirection"};

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomEditStyle)

void TcxCustomEditStyle::Publish(PropertyTable<Self>& table) {
  table.Offer("BorderStyle", &Self::GetBorderStyle, &Self::SetBorderStyle)
      .Stored(&Self::IsStored<csvBorderStyle>);
  table.Offer("ButtonStyle", &Self::GetButtonStyle, &Self::SetButtonStyle)
      .Stored(&Self::IsStored<esvButtonStyle>);
  table.Offer("ButtonTransparency", &Self::GetButtonTransparency, &Self::SetButtonTransparency)
      .Stored(&Self::IsStored<esvButtonTransparency>);
  table.Offer("Gradient", &Self::GetGradient, &Self::SetGradient)
      .Stored(&Self::IsStored<esvGradient>);
  table.Offer("GradientDirection", &Self::GetGradientDirection, &Self::SetGradientDirection)
      .Stored(&Self::IsStored<esvGradientDirection>);
  table.Offer("PopupBorderStyle", &Self::GetPopupBorderStyle, &Self::SetPopupBorderStyle)
      .Stored(&Self::IsStored<esvPopupBorderStyle>);
}

void TcxCustomEditStyle::Create(TPersistent* owner, bool directAccess,
                                TcxContainerStyle* parentStyle, TcxContainerState state) {
  // First, for it decides which controller the inherited Create takes.
  FEdit = dynamic_cast<TcxCustomEdit*>(owner);
  Inherited::Create(owner, directAccess, parentStyle, state);
}

void TcxCustomEditStyle::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TcxCustomEditStyle*>(source);
  if (!other) return Inherited::Assign(source);
  const StyleChangeLock lock(*this);
  FValues = other->FValues;
  Inherited::Assign(source);
  NotifyChanged();
}

template <class T>
T TcxCustomEditStyle::LookUp(TcxContainerStyleValue value, T Values::*field) const {
  if (const auto* style = dynamic_cast<const TcxCustomEditStyle*>(FindAssigningStyle(value))) {
    return style->FValues.*field;
  }
  return IsRootStyle() ? Values().*field : GetBaseStyle()->LookUp(value, field);
}

template <class T>
void TcxCustomEditStyle::SetOnBaseStyle(TcxContainerStyleValue value, T Values::*field,
                                        T newValue) {
  TcxCustomEditStyle& base = *GetBaseStyle();
  base.AssignValue(value, base.FValues.*field, newValue);
}

TcxEditButtonStyle TcxCustomEditStyle::GetButtonStyle() const {
  return LookUp(esvButtonStyle, &Values::ButtonStyle);
}

void TcxCustomEditStyle::SetButtonStyle(TcxEditButtonStyle value) {
  AssignValue(esvButtonStyle, FValues.ButtonStyle, value);
}

TcxEditButtonTransparency TcxCustomEditStyle::GetButtonTransparency() const {
  return LookUp(esvButtonTransparency, &Values::ButtonTransparency);
}

void TcxCustomEditStyle::SetButtonTransparency(TcxEditButtonTransparency value) {
  SetOnBaseStyle(esvButtonTransparency, &Values::ButtonTransparency, value);
}

bool TcxCustomEditStyle::GetGradient() const { return LookUp(esvGradient, &Values::Gradient); }

void TcxCustomEditStyle::SetGradient(bool value) {
  SetOnBaseStyle(esvGradient, &Values::Gradient, value);
}

bool TcxCustomEditStyle::GetGradientButtons() const {
  return LookUp(esvGradientButtons, &Values::GradientButtons);
}

void TcxCustomEditStyle::SetGradientButtons(bool value) {
  SetOnBaseStyle(esvGradientButtons, &Values::GradientButtons, value);
}

TcxEditGradientDirection TcxCustomEditStyle::GetGradientDirection() const {
  return LookUp(esvGradientDirection, &Values::GradientDirection);
}

void TcxCustomEditStyle::SetGradientDirection(TcxEditGradientDirection value) {
  SetOnBaseStyle(esvGradientDirection, &Values::GradientDirection, value);
}

TcxEditPopupBorderStyle TcxCustomEditStyle::GetPopupBorderStyle() const {
  return LookUp(esvPopupBorderStyle, &Values::PopupBorderStyle);
}

void TcxCustomEditStyle::SetPopupBorderStyle(TcxEditPopupBorderStyle value) {
  SetOnBaseStyle(esvPopupBorderStyle, &Values::PopupBorderStyle, value);
}

void TcxCustomEditStyle::SetPopupCloseButton(bool value) {
  TcxCustomEditStyle& base = *GetBaseStyle();
  if (std::exchange(base.FValues.PopupCloseButton, value) != value) base.NotifyChanged();
}

bool TcxCustomEditStyle::HasFrame() const {
  return Inherited::HasFrame() && !(FEdit && FEdit->IsInplace());
}

int TcxCustomEditStyle::GetValueCount() const {
  return Inherited::GetValueCount() + kEditStyleValues.Count();
}

std::wstring_view TcxCustomEditStyle::GetValueName(TcxContainerStyleValue value) const {
  const int index = Ord(value) - Ord(esvButtonStyle);
  return HasIndex(kValueNames, index) ? kValueNames[index] : Inherited::GetValueName(value);
}

TcxContainerStyleValues TcxCustomEditStyle::GetHiddenExtendedStyleValues() const {
  return Inherited::GetHiddenExtendedStyleValues() + (kEditStyleValues - esvButtonStyle);
}

TcxStyleController* TcxCustomEditStyle::GetDefaultStyleController() const {
  if (IsDirectAccess() || (FEdit && FEdit->IsInplace())) return nullptr;
  return GetDefaultEditStyleController();
}

TROVANA_DEFINE_CLASS(TcxEditStyle)

void TcxEditStyle::Publish(PropertyTable<Self>& table) {
  table.Expose(
      {"ButtonStyle", "ButtonTransparency", "Gradient", "GradientDirection", "PopupBorderStyle"});
}

TROVANA_DEFINE_CLASS(TcxEditStyleController)

void TcxEditStyleController::Publish(PropertyTable<Self>& table) {
  const auto assign = [](Self& self, TcxContainerState state, const TcxEditStyle* style) {
    self.GetStyles().AssignStateStyle(state, style);
  };
  table.Add("Style", &Self::GetStyleByState, assign, cstNormal);
  table.Add("StyleDisabled", &Self::GetStyleByState, assign, cstDisabled);
  table.Add("StyleFocused", &Self::GetStyleByState, assign, cstFocused);
  table.Add("StyleHot", &Self::GetStyleByState, assign, cstHot);
  table.Expose("OnStyleChanged");
}

TcxEditStyleController* GetDefaultEditStyleController() {
  return dynamic_cast<TcxEditStyleController*>(GetDefaultStyleController());
}

}  // namespace trovana::ui
