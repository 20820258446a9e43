// Guards that pair an editor's locks. Each also keeps the editor's memory for its scope, so code
// under one may ask IsDestroying after a handler that might have freed the editor.
#pragma once

#include "trovana/ui/editors/edit/custom_edit.h"

namespace trovana::ui {

// Runs an action on the editor at the end of a scope, unless the editor has been freed.
template <class Action>
class [[nodiscard]] EditScope {
 public:
  EditScope(TcxCustomEdit& edit, Action action) : FPin(&edit), FEnd(End{FPin, action}) {}

 private:
  struct End {
    void operator()() {
      if (!Pin.IsFreed()) Undo();
    }
    const KeepAlive& Pin;
    Action Undo;
  };

  KeepAlive FPin;
  ScopeExit<End> FEnd;
};

//   const auto lock = ScopedChangeEventsLock(*this);
[[nodiscard]] inline auto ScopedChangeEventsLock(TcxCustomEdit& edit, bool invokeChanged = true) {
  edit.LockChangeEvents(true);
  return EditScope(edit, [&edit, invokeChanged] { edit.LockChangeEvents(false, invokeChanged); });
}

[[nodiscard]] inline auto ScopedClickLock(TcxCustomEdit& edit) {
  edit.LockClick(true);
  return EditScope(edit, [&edit] { edit.LockClick(false); });
}

[[nodiscard]] inline auto ScopedEditingEventLock(TcxCustomEdit& edit) {
  edit.LockEditingEvent(true);
  return EditScope(edit, [&edit] { edit.LockEditingEvent(false); });
}

// Puts EditModified and ModifiedAfterEnter back.
[[nodiscard]] inline auto ScopedModifiedFlags(TcxCustomEdit& edit) {
  edit.SaveModifiedFlags();
  return EditScope(edit, [&edit] { edit.RestoreModifiedFlags(); });
}

[[nodiscard]] inline auto ScopedUserAction(TcxCustomEdit& edit, bool userAction = true) {
  const bool saved = edit.IsUserAction();
  edit.SetUserAction(userAction);
  return EditScope(edit, [&edit, saved] { edit.SetUserAction(saved); });
}

}  // namespace trovana::ui
