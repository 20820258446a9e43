#include "trovana/platform/controls/actions/action_list.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/image_list.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TCustomActionList)

void TCustomActionList::Destroy() {
  while (!FActions.empty()) {
    TCustomAction* action = FActions.back();
    action->SetActionList(nullptr);
    if (action->GetOwner()) action->Free();
  }
  Inherited::Destroy();
}

void TCustomActionList::SetImages(TCustomImageList* value) { FImages = value; }

bool TCustomActionList::IsShortCut(const TMessage& message) {
  const TShortCut shortCut = ShortCutFromMessage(message);
  if (shortCut == scNone) return false;
  const auto found = std::ranges::find(FActions, shortCut, &TCustomAction::GetShortCut);
  if (found == FActions.end()) return false;
  const Link action(*found);
  action->Update();
  if (!action || !action->GetEnabled()) return false;
  action->SetActionComponent(nullptr);
  action->Execute();
  return true;
}

std::vector<TComponent*> TCustomActionList::GetChildren(TComponent* root) {
  std::vector<TComponent*> children;
  for (TCustomAction* action : FActions) {
    if (action->GetOwner() == root) children.push_back(action);
  }
  return children;
}

TROVANA_DEFINE_CLASS(TActionList)

void TActionList::Publish(PropertyTable<Self>& table) {
  table.Add("Images", &Self::GetImages, &Self::SetImages);
}

}  // namespace trovana
