#include "trovana/platform/controls/actions/action_link.h"

#include "trovana/platform/core/lists.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TBasicActionLink)
TROVANA_DEFINE_CLASS(TActionLink)

void TBasicActionLink::Create(TObject* client) {
  Inherited::Create();
  AssignClient(client);
}

void TBasicActionLink::Destroy() {
  if (FAction) RemoveItemFrom(FAction->FLinks, this);
  FAction = nullptr;
  Inherited::Destroy();
}

void TBasicActionLink::SetAction(TBasicAction* value) {
  if (value == FAction) return;
  if (FAction) RemoveItemFrom(FAction->FLinks, this);
  FAction = value;
  if (FAction) FAction->FLinks.push_back(this);
}

bool TBasicActionLink::Execute(TComponent* component) {
  if (!FAction) return false;
  FAction->SetActionComponent(component);
  return FAction->Execute();
}

bool TBasicActionLink::Update() { return FAction && FAction->Update(); }

}  // namespace trovana
