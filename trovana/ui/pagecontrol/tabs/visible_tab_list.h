#pragma once

#include <vector>

#include "trovana/platform/core/lists.h"

namespace trovana::ui {

class TcxCustomTabControl;
class TcxTab;

// The tabs whose Visible is on, in order. A position in it is a tab's "visible index".
class TcxVisibleTabList {
 public:
  explicit TcxVisibleTabList(const TcxCustomTabControl* control) : FControl(control) {}

  int GetCount() const { return CountOf(FIndexes); }
  TcxTab& GetTab(int visibleIndex) const;
  // The position is that of the tab, or where it would be inserted.
  bool Find(int tabIndex, int& position) const;
  int IndexOf(int tabIndex) const;

  void Add(int tabIndex);
  void Remove(int tabIndex) { std::erase(FIndexes, tabIndex); }
  void Rebuild();

 private:
  const TcxCustomTabControl* FControl;
  std::vector<int> FIndexes;
};

}  // namespace trovana::ui
