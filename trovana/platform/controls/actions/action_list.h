#pragma once

#include <vector>

#include "trovana/platform/controls/actions/action.h"

namespace trovana {

// The actions of a form, with their images; it runs them by their shortcuts. When it is freed, so
// are those of its actions that have an owning component.
class TCustomActionList : public TComponent {
  TROVANA_CLASS(TCustomActionList, TComponent)

 public:
  const std::vector<TCustomAction*>& GetActions() const { return FActions; }

  TCustomImageList* GetImages() const { return FImages; }
  void SetImages(TCustomImageList* value);

  // Runs the action whose shortcut the key message is; false when there is no enabled one.
  bool IsShortCut(const TMessage& message);

  // TComponent
  std::vector<TComponent*> GetChildren(TComponent* root) override;

 protected:
  void Destroy() override;

 private:
  friend class TCustomAction;

  std::vector<TCustomAction*> FActions;
  Link<TCustomImageList> FImages;
};

// An action list with its properties published.
class TActionList : public TCustomActionList {
  TROVANA_CLASS(TActionList, TCustomActionList)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
