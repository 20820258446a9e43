#pragma once

#include "trovana/platform/controls/menus/menu.h"

namespace trovana {

// The menu bar of a form.
class TMainMenu : public TMenu {
  TROVANA_CLASS(TMainMenu, TMenu)

 public:
  void Destroy() override;

  // Shows the top items of another menu, as of an MDI child, on this bar. They replace the items
  // that have their group index, and otherwise stand in the order of the groups. One menu is merged
  // at a time; null takes it out.
  void Merge(TMainMenu* menu);
  // Takes the menu out if it is the merged one.
  void Unmerge(TMainMenu* menu);

  // TMenu
  std::vector<TMenuItem*> GetTopItems() const override;

 protected:
  bool IsBar() const override { return true; }
  void TopItemsChanged() override;

 private:
  TMainMenu* FGuest = nullptr;
  TMainMenu* FHost = nullptr;
};

}  // namespace trovana
