#pragma once

#include "trovana/ui/editors/edit/edit_types.h"

namespace trovana::ui {

// Holds back an editor's OnChange and OnEditValueChanged while they are locked.
class TcxEditChangeEventsCatcher {
 public:
  explicit TcxEditChangeEventsCatcher(TcxCustomEdit& edit) : FEdit(edit) {}

  bool IsLocked() const { return FLockCount > 0; }
  // With `invokeChanged` the last unlock raises each held event once.
  void Lock(bool lock, bool invokeChanged);

  bool ChangePending = false;
  bool EditValueChangePending = false;

 private:
  TcxCustomEdit& FEdit;
  int FLockCount = 0;
};

}  // namespace trovana::ui
