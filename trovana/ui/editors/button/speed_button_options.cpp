#include "trovana/ui/editors/button/speed_button_options.h"

#include "trovana/platform/controls/actions/action.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/button/button.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxSpeedButtonOptions)

void TcxSpeedButtonOptions::Publish(PropertyTable<Self>& table) {
  table.Add("GroupIndex", &Self::GetGroupIndex, &Self::SetGroupIndex).Default(0);
  table.Add("CanBeFocused", &Self::GetCanBeFocused, &Self::SetCanBeFocused).Default(true);
  table.Add("AllowAllUp", &Self::GetAllowAllUp, &Self::SetAllowAllUp).Default(false);
  table.Add("Down", &Self::GetDown, &Self::SetDown).Default(false);
  table.Add("Flat", &Self::GetFlat, &Self::SetFlat).Default(false);
  table.Add("Transparent", &Self::GetTransparent, &Self::SetTransparent).Default(false);
}

TcxCustomButton& TcxSpeedButtonOptions::GetButton() const {
  return *As<TcxCustomButton>(GetOwner());
}

void TcxSpeedButtonOptions::SetGroupIndex(int value) {
  if (std::exchange(FGroupIndex, value) == value) return;
  if (value == 0) SetDown(false);
  AnnounceToGroup();
}

void TcxSpeedButtonOptions::SetDown(bool value) {
  if (FGroupIndex == 0) value = false;
  if (value == FDown || (FDown && !FAllowAllUp && FGroupIndex != 0)) return;
  FDown = value;
  if (value) AnnounceToGroup();
  GetButton().Invalidate();
}

void TcxSpeedButtonOptions::Change(bool& option, bool value) {
  if (std::exchange(option, value) == value) return;
  AnnounceToGroup();
  GetButton().Invalidate();
}

// A button that is being read has only some of its options yet, and must not pass those on.
void TcxSpeedButtonOptions::AnnounceToGroup() const {
  TControl& button = GetButton();
  if (FGroupIndex == 0 || !button.GetParent() || button.IsReading()) return;
  TMessage message{CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex), ToLParam(&button)};
  button.GetParent()->Broadcast(message);
}

void TcxSpeedButtonOptions::FollowGroup(const TcxSpeedButtonOptions& announcer) {
  FCanBeFocused = announcer.FCanBeFocused;
  FAllowAllUp = announcer.FAllowAllUp;
  FFlat = announcer.FFlat;
  FTransparent = announcer.FTransparent;
  GetButton().Invalidate();
  if (!announcer.FDown || !std::exchange(FDown, false)) return;
  if (auto* action = dynamic_cast<TCustomAction*>(GetButton().GetAction()))
    action->SetChecked(false);
}

void TcxSpeedButtonOptions::Assign(const TPersistent* source) {
  const auto* options = dynamic_cast<const TcxSpeedButtonOptions*>(source);
  if (!options) return Inherited::Assign(source);
  // The source may be in the group that this button joins, so all is copied before that hears of
  // it.
  FGroupIndex = options->FGroupIndex;
  FCanBeFocused = options->FCanBeFocused;
  FAllowAllUp = options->FAllowAllUp;
  FDown = options->FDown;
  FFlat = options->FFlat;
  FTransparent = options->FTransparent;
  AnnounceToGroup();
  GetButton().Invalidate();
}

}  // namespace trovana::ui
