#include "trovana/ui/editors/container/shown_popups.h"

#include "trovana/platform/core/assert.h"
#include "trovana/ui/editors/container/custom_popup_window.h"

namespace trovana::ui {
namespace {

std::vector<TcxCustomPopupWindow*>& Popups() {
  static std::vector<TcxCustomPopupWindow*> popups;
  return popups;
}

constinit int activationLockCount = 0;

}  // namespace

const std::vector<TcxCustomPopupWindow*>& ShownPopups() { return Popups(); }

void RegisterShownPopup(TcxCustomPopupWindow* popup) {
  TROVANA_ASSERT(!IsPopupWindowShown(popup));
  Popups().push_back(popup);
}

void UnregisterShownPopup(TcxCustomPopupWindow* popup) {
  TROVANA_ASSERT(IsPopupWindowShown(popup));
  std::erase(Popups(), popup);
}

void LockPopupActivation(bool lock) {
  activationLockCount = std::max(activationLockCount + (lock ? 1 : -1), 0);
}

bool IsPopupActivationLocked() { return activationLockCount > 0; }

bool& PopupShowingFlag() {
  static constinit bool showing = false;
  return showing;
}

}  // namespace trovana::ui
