#include "trovana/platform/controls/windows/window_proc_hook.h"

#include "trovana/platform/controls/control.h"

namespace trovana {

TWndMethod TWindowProcHook::Install(TControl& control, TWndMethod handler) {
  Silence();
  FReplaced = control.WindowProc;
  FHandler = std::make_shared<TWndMethod>(std::move(handler));
  control.WindowProc = [handler = FHandler, next = FReplaced](TMessage& message) {
    if (*handler) return (*handler)(message);
    next(message);
  };
  FHook = control.WindowProc;
  return FReplaced;
}

void TWindowProcHook::Remove(TControl* control) {
  if (!FHandler) return;
  if (control && control->WindowProc == FHook) control->WindowProc = FReplaced;
  Silence();
}

void TWindowProcHook::Silence() {
  if (FHandler) *FHandler = nullptr;
  FHandler.reset();
  FHook = nullptr;
  FReplaced = nullptr;
}

}  // namespace trovana
