#include "trovana/ui/grid/navigator/navigator_source.h"

#include <algorithm>

#include "trovana/ui/grid/navigator/navigator_owner.h"

namespace trovana::ui {

void TcxNavigatorControlNotifier::AddNavigator(IcxNavigatorOwner* navigator) {
  if (navigator && std::ranges::find(FNavigators, navigator) == FNavigators.end()) {
    FNavigators.push_back(navigator);
  }
}

void TcxNavigatorControlNotifier::RemoveNavigator(IcxNavigatorOwner* navigator) {
  std::erase(FNavigators, navigator);
}

// A navigator may leave the list while it refreshes.
void TcxNavigatorControlNotifier::RefreshNavigators() {
  for (IcxNavigatorOwner* navigator : std::vector(FNavigators)) {
    if (std::ranges::find(FNavigators, navigator) != FNavigators.end()) {
      navigator->RefreshNavigator();
    }
  }
}

}  // namespace trovana::ui
