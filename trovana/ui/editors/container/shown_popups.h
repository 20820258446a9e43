// The popup windows that are open, and the thread hooks that close them.
#pragma once

#include <vector>

#include "trovana/platform/core/win32.h"

namespace trovana::ui {

class TcxCustomPopupWindow;

// The oldest comes first.
const std::vector<TcxCustomPopupWindow*>& ShownPopups();
void RegisterShownPopup(TcxCustomPopupWindow* popup);
void UnregisterShownPopup(TcxCustomPopupWindow* popup);

// While locked, forms are not told that they are activated or deactivated. Locks nest.
void LockPopupActivation(bool lock);
bool IsPopupActivationLocked();

// Holds that lock for a scope.
class [[nodiscard]] PopupActivationLock {
 public:
  PopupActivationLock() { LockPopupActivation(true); }
  PopupActivationLock(const PopupActivationLock&) = delete;
  PopupActivationLock& operator=(const PopupActivationLock&) = delete;
  ~PopupActivationLock() { LockPopupActivation(false); }
};

// Set while a popup is being shown, or closed by a click: no caption turns inactive meanwhile.
bool& PopupShowingFlag();

// For the calling thread; steps of the library's start-up and shut-down.
void InstallPopupHooks();
void RemovePopupHooks();

}  // namespace trovana::ui
