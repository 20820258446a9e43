#include "trovana/platform/controls/actions/control_action_link.h"

#include "trovana/platform/controls/win_control.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TControlActionLink)
TROVANA_DEFINE_CLASS(TWinControlActionLink)

void TControlActionLink::AssignClient(TObject* client) { FClient = As<TControl>(client); }

bool TControlActionLink::IsCaptionLinked() const {
  return Inherited::IsCaptionLinked() && FClient->GetCaption() == GetCustomAction()->GetCaption();
}

bool TControlActionLink::IsEnabledLinked() const {
  return Inherited::IsEnabledLinked() && FClient->GetEnabled() == GetCustomAction()->GetEnabled();
}

bool TControlActionLink::IsHintLinked() const {
  return Inherited::IsHintLinked() && FClient->GetHint() == GetCustomAction()->GetHint();
}

bool TControlActionLink::IsVisibleLinked() const {
  return Inherited::IsVisibleLinked() && FClient->GetVisible() == GetCustomAction()->GetVisible();
}

void TControlActionLink::SetCaption(std::wstring_view value) {
  if (IsCaptionLinked()) FClient->SetCaption(value);
}

void TControlActionLink::SetEnabled(bool value) {
  if (IsEnabledLinked()) FClient->SetEnabled(value);
}

void TControlActionLink::SetHint(std::wstring_view value) {
  if (IsHintLinked()) FClient->SetHint(value);
}

void TControlActionLink::SetVisible(bool value) {
  if (IsVisibleLinked()) FClient->SetVisible(value);
}

ClassRef<TControlActionLink> TControl::GetActionLinkClass() const {
  return ClassOf<TControlActionLink>();
}

ClassRef<TControlActionLink> TWinControl::GetActionLinkClass() const {
  return ClassOf<TWinControlActionLink>();
}

TBasicAction* TControl::GetAction() const {
  return FActionLink ? FActionLink->GetAction() : nullptr;
}

void TControl::SetAction(TBasicAction* value) {
  if (!value) return ReleaseAction();
  if (!FActionLink) FActionLink = GetActionLinkClass().New(this);
  FActionLink->SetAction(value);
  ActionChange(value, IsLoading());
}

void TControl::ReleaseAction() { FActionLink.reset(); }

void TControl::ActionChange(TObject* sender, bool checkDefaults) {
  const auto* action = dynamic_cast<TCustomAction*>(sender);
  if (!action) return;
  if (!checkDefaults || GetCaption().empty()) SetCaption(action->GetCaption());
  if (!checkDefaults || GetEnabled()) SetEnabled(action->GetEnabled());
  if (!checkDefaults || FHint.empty()) SetHint(action->GetHint());
  if (!checkDefaults || FVisible) SetVisible(action->GetVisible());
}

void TControl::InitiateAction() {
  const KeepAlive pin(FActionLink.get());
  if (GetAction()) FActionLink->Update();
}

void TControl::Click() {
  const KeepAlive pin(FActionLink.get());
  if (OnClick) {
    OnClick(this);
  } else if (GetAction() && !IsDesigning()) {
    FActionLink->Execute(this);
  }
}

}  // namespace trovana
