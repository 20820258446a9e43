// A hook in a control's WindowProc, by which an adapter or a provider hears the control's messages
// before the handling that it replaced.
#pragma once

#include <memory>

#include "trovana/platform/controls/messages.h"

namespace trovana {
class TControl;
}

namespace trovana::skin {

// The hook is taken out only while it is the control's outermost: a procedure put over it, by the
// program or another adapter, still calls it, so it falls silent instead and passes every message
// on to what it replaced. A message that is under way when it goes finds it silent too.
class WindowProcHook {
 public:
  // Puts the handler over the control's WindowProc; gives back what it replaced.
  TWndMethod Install(TControl& control, TWndMethod handler);
  // Takes the hook out of the control, or silences it where something lies over it.
  void Remove(TControl* control);
  bool IsInstalled() const { return FHandler != nullptr; }

 private:
  std::shared_ptr<TWndMethod> FHandler;
  TWndMethod FHook;
  TWndMethod FReplaced;
};

}  // namespace trovana::skin
