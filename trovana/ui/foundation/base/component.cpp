#include "trovana/ui/foundation/base/component.h"

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxComponent)

void TcxComponent::UpdateLinkedComponentSlots() {
  if (!InDesignState() || IsDestroying() || !GetOwner()) return;
  std::vector<TComponent*> linked;
  CollectLinkedComponents(linked);
  FLinkedComponents.assign(linked.begin(), linked.end());
}

void TcxComponent::Loaded() {
  Inherited::Loaded();
  UpdateLinkedComponentSlots();
}

TROVANA_DEFINE_CLASS(TcxFreeNotificator)

void TcxFreeNotificator::WatchComponent(TComponent* component) {
  if (!component || HasItem(FWatched, component)) return;
  FWatched.push_back(component);
  component->FreeNotification(this);
}

void TcxFreeNotificator::UnwatchComponent(TComponent* component) {
  if (std::erase(FWatched, component) > 0) component->RemoveFreeNotification(this);
}

void TcxFreeNotificator::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  // An owner also reports components that merely leave it, and ones that are not watched.
  if (operation == opRemove && component->IsDestroying() && std::erase(FWatched, component) > 0) {
    OnFreeNotification(component);
  }
}

void cxRenameOwnedComponentsByPrefix(const TComponent& container, std::wstring_view oldName,
                                     std::span<TComponent* const> items) {
  if (oldName.empty() || container.GetComponentState().Contains(csAncestor)) return;
  for (TComponent* item : items) {
    const std::wstring& name = item->GetName();
    if (item->GetOwner() != container.GetOwner() || name.size() <= oldName.size() ||
        !SameText(name.substr(0, oldName.size()), oldName)) {
      continue;
    }
    try {
      item->SetName(container.GetName() + name.substr(oldName.size()));
    } catch (const EComponentError&) {
      // The item keeps its name.
    }
  }
}

}  // namespace trovana::ui
