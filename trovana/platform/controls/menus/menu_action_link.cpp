#include "trovana/platform/controls/menus/menu_action_link.h"

#include "trovana/platform/controls/menus/menu_item.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TMenuActionLink)

void TMenuActionLink::AssignClient(TObject* client) { FClient = As<TMenuItem>(client); }

void TMenuActionLink::SetCaption(std::wstring_view value) {
  if (FClient->GetCaption() == GetCustomAction()->GetCaption()) FClient->SetCaption(value);
}

void TMenuActionLink::SetChecked(bool value) {
  if (FClient->GetChecked() == GetCustomAction()->GetChecked()) FClient->SetChecked(value);
}

void TMenuActionLink::SetEnabled(bool value) {
  if (FClient->GetEnabled() == GetCustomAction()->GetEnabled()) FClient->SetEnabled(value);
}

void TMenuActionLink::SetHint(std::wstring_view value) {
  if (FClient->GetHint() == GetCustomAction()->GetHint()) FClient->SetHint(value);
}

void TMenuActionLink::SetImageIndex(int value) {
  if (FClient->GetImageIndex() == GetCustomAction()->GetImageIndex()) FClient->SetImageIndex(value);
}

void TMenuActionLink::SetShortCut(TShortCut value) {
  if (FClient->GetShortCut() == GetCustomAction()->GetShortCut()) FClient->SetShortCut(value);
}

void TMenuActionLink::SetVisible(bool value) {
  if (FClient->GetVisible() == GetCustomAction()->GetVisible()) FClient->SetVisible(value);
}

}  // namespace trovana
