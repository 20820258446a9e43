#include "trovana/skin/manager/common/window_proc_hook.h"

#include "trovana/platform/controls/control.h"

namespace trovana::skin {

TWndMethod WindowProcHook::Install(TControl& control, TWndMethod handler) {
  FReplaced = control.WindowProc;
  FHandler = std::make_shared<TWndMethod>(handler);
  control.WindowProc = [handler = FHandler, next = FReplaced](TMessage& message) {
    if (*handler) return (*handler)(message);
    next(message);
  };
  FHook = control.WindowProc;
  return FReplaced;
}

void WindowProcHook::Remove(TControl* control) {
  if (!FHandler) return;
  if (control && control->WindowProc == FHook) control->WindowProc = FReplaced;
  *FHandler = nullptr;
  FHandler.reset();
  FHook = nullptr;
  FReplaced = nullptr;
}

}  // namespace trovana::skin
