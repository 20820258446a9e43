#include "trovana/platform/standard/buttons/button_control.h"

#include <commctrl.h>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TButtonControl)

void TButtonControl::PublishButtonProperties(PropertyTable<Self>& table) {
  table.Expose({"Action", "Caption"});
  table.Include(PublishStockProperties);
  table.Add("WordWrap", &Self::GetWordWrap, &Self::SetWordWrap).Default(false);
}

void TButtonControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({csSetCaption, csDoubleClicks});
}

void TButtonControl::SetCheckedWithoutClick(bool value) {
  const ScopedValue silent(FClicksDisabled, true, this);
  SetChecked(value);
}

bool TButtonControl::IsOwnAccelerator(const TMessage& message) const {
  return IsAccel(message.WParamLo(), GetCaption()) && CanFocus();
}

void TButtonControl::WndProc(TMessage& message) {
  if (message.Msg == CN_COMMAND && FClicksDisabled) return;
  const bool pressed = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK;
  if (pressed && !IsDesigning() && !Focused() && CanFocus()) {
    // The control that has the focus may refuse to let it go; then there is no click.
    const ScopedValue silent(FClicksDisabled, true, this);
    ::SetFocus(GetHandle());
    if (!Focused()) return;
  }
  Inherited::WndProc(message);
}

void TButtonControl::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  CreateSubClass(params, WC_BUTTONW);
  if (FWordWrap) params.Style |= BS_MULTILINE;
}

ClassRef<TControlActionLink> TButtonControl::GetActionLinkClass() const {
  return ClassOf<TButtonActionLink>();
}

void TButtonControl::ActionChange(TObject* sender, bool checkDefaults) {
  Inherited::ActionChange(sender, checkDefaults);
  const auto* action = dynamic_cast<TCustomAction*>(sender);
  if (action && (!checkDefaults || !GetChecked())) SetCheckedWithoutClick(action->GetChecked());
}

TROVANA_DEFINE_CLASS(TButtonActionLink)

void TButtonActionLink::AssignClient(TObject* client) {
  Inherited::AssignClient(client);
  FButton = As<TButtonControl>(client);
}

bool TButtonActionLink::IsCheckedLinked() const {
  return Inherited::IsCheckedLinked() && FButton->GetChecked() == GetCustomAction()->GetChecked();
}

void TButtonActionLink::SetChecked(bool value) {
  if (IsCheckedLinked()) FButton->SetCheckedWithoutClick(value);
}

}  // namespace trovana
