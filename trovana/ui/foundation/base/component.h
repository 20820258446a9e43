#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "trovana/platform/core/component.h"

namespace trovana::ui {

// The base of the libraries' components. At design time it keeps a list of the components outside
// its form that it depends on.
class TcxComponent : public TComponent {
  TROVANA_CLASS(TcxComponent, TComponent)

 public:
  bool InDesignState() const { return IsDesigning(); }

  virtual void CollectLinkedComponents(std::vector<TComponent*>& list) {}
  void UpdateLinkedComponentSlots();
  std::span<const Link<TComponent>> GetLinkedComponentSlots() const { return FLinkedComponents; }

  void Loaded() override;

 private:
  std::vector<Link<TComponent>> FLinkedComponents;
};

// Tells an object that is no component itself when a component that it refers to is freed.
class TcxFreeNotificator : public TComponent {
  TROVANA_CLASS(TcxFreeNotificator, TComponent)

 public:
  // Null is ignored.
  void WatchComponent(TComponent* component);
  void UnwatchComponent(TComponent* component);

  void Notification(TComponent* component, TOperation operation) override;

  Event<void(TComponent* sender)> OnFreeNotification;

 private:
  std::vector<TComponent*> FWatched;
};

// Follows the renaming of a container: each item of its owner whose name starts with the old name
// gets the container's present name in that place. Names that are refused stay as they are, and so
// do all of them when the container comes from an inherited form.
void cxRenameOwnedComponentsByPrefix(const TComponent& container, std::wstring_view oldName,
                                     std::span<TComponent* const> items);

}  // namespace trovana::ui
