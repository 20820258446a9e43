#include "trovana/ui/editors/text/inner_edit_bridge.h"

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors/text/text_edit.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxInnerEditBridge)

void TcxInnerEditBridge::Create(TPersistent* owner) {
  Inherited::Create(owner);
  FControl = As<TCustomEdit>(owner);
}

TcxCustomTextEdit* TcxInnerEditBridge::GetEditor() const {
  return As<TcxCustomTextEdit>(FControl->GetOwner());
}

TcxContainer* TcxInnerEditBridge::GetContainer() const { return GetEditor(); }

LRESULT TcxInnerEditBridge::CallDefWndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  const HWND window = FControl->GetHandle();
  return ::CallWindowProcW(FControl->GetDefWndProc(), window, msg, wParam, lParam);
}

void TcxInnerEditBridge::LockBounds(bool lock) {
  FBoundsLockCount = std::max(FBoundsLockCount + (lock ? 1 : -1), 0);
}

void TcxInnerEditBridge::FocusKeepingSelection() {
  const Link<TCustomEdit> control = FControl;
  const ScopeExit restore([&control, autoSelect = control->GetAutoSelect()] {
    if (control) control->SetAutoSelect(autoSelect);
  });
  control->SetAutoSelect(false);
  control->SetFocus();
}

TcxCustomInnerTextEditPrevState SaveTextEditState(IcxInnerTextEdit& innerEdit, bool saveText) {
  TcxCustomInnerTextEditPrevState state{innerEdit.GetSelStart(), innerEdit.GetSelLength(), {}};
  if (saveText) state.Text = innerEdit.GetEditValue().ToString();
  return state;
}

bool IsTextEditStateChanged(IcxInnerTextEdit& innerEdit,
                            const TcxCustomInnerTextEditPrevState& state) {
  return !innerEdit.GetHostedControl()->HandleAllocated() ||
         innerEdit.GetSelStart() != state.SelStart || innerEdit.GetSelLength() != state.SelLength ||
         (state.Text && !LocaleSameText(*state.Text, innerEdit.GetEditValue().ToString()));
}

}  // namespace trovana::ui
