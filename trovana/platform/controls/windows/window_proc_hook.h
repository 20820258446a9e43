#pragma once

#include <memory>

#include "trovana/platform/controls/messages.h"

namespace trovana {

class TControl;

// A hook in a control's WindowProc, by which another object hears the control's messages before
// the handling that the hook replaced.
//
// The hook is taken out only while it is the control's outermost: a procedure put over it since,
// by the program or another hook, still calls it, so it falls silent instead and passes every
// message on to what it replaced. A message under way when it goes finds it silent too, and so
// does every message once the hook is destroyed.
class TWindowProcHook {
 public:
  TWindowProcHook() = default;
  ~TWindowProcHook() { Silence(); }
  TWindowProcHook(const TWindowProcHook&) = delete;
  TWindowProcHook& operator=(const TWindowProcHook&) = delete;

  // Puts the handler over the control's WindowProc and returns what it replaced. A hook installed
  // before falls silent.
  TWndMethod Install(TControl& control, TWndMethod handler);
  // Takes the hook out of the control, or silences it where something lies over it; a null control
  // only silences it.
  void Remove(TControl* control);
  // Silences the hook without touching the control, for one that may be gone.
  void Silence();
  bool IsInstalled() const { return FHandler != nullptr; }

 private:
  // Shared with the procedure put in the control; empty once the hook is silent.
  std::shared_ptr<TWndMethod> FHandler;
  TWndMethod FHook;
  TWndMethod FReplaced;
};

}  // namespace trovana
