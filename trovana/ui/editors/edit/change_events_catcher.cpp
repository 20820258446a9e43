#include "trovana/ui/editors/edit/change_events_catcher.h"

#include "trovana/ui/editors/edit/custom_edit.h"

namespace trovana::ui {

void TcxEditChangeEventsCatcher::Lock(bool lock, bool invokeChanged) {
  if (lock) {
    if (FLockCount++ == 0) ChangePending = EditValueChangePending = false;
    return;
  }
  if (FLockCount == 0 || --FLockCount > 0 || !invokeChanged) return;
  const KeepAlive pin(&FEdit);
  // A handler that locks and unlocks must not lose the second event.
  const bool valueChanged = std::exchange(EditValueChangePending, false);
  if (std::exchange(ChangePending, false) && FEdit.CanRaiseChangeEvents()) FEdit.DoOnChange();
  if (valueChanged && FEdit.CanRaiseChangeEvents()) FEdit.DoOnEditValueChanged();
}

}  // namespace trovana::ui
