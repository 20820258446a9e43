// How a form follows the focus and moves it.
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/screen.h"

namespace trovana {
namespace {

void ScrollIntoView(TWinControl* control) {
  for (TWinControl* parent = control->GetParent(); parent; parent = parent->GetParent()) {
    auto* container = dynamic_cast<TScrollingWinControl*>(parent);
    if (container && container->GetAutoScroll()) container->ScrollInView(control);
  }
}

}  // namespace

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control == FActiveControl) return;
  if (control &&
      (control == this || !ContainsControl(control) || !(IsLoading() || control->CanFocus()))) {
    throw EInvalidOperation(L"Cannot focus a disabled or invisible window");
  }
  FActiveControl = control;
  if (IsLoading() || IsDestroying()) return;
  const KeepAlive pin(this);
  if (FActive) SetWindowFocus();
  if (!pin.IsFreed()) ActiveChanged();
}

void TCustomForm::FocusControl(TWinControl* control) {
  const KeepAlive pin(this);
  const bool focusFollows = FActive && control != FActiveControl;
  SetActiveControl(control == this ? nullptr : control);
  if (focusFollows || !GetShowing()) return;
  if (FMDIFrame && !FActive) ActivateMDIChild();
  SetWindowFocus();
}

void TCustomForm::SetFocus() {
  if (GetParent()) return Inherited::SetFocus();
  if (!GetVisible() || !GetEnabled()) {
    throw EInvalidOperation(L"Cannot focus a disabled or invisible window");
  }
  FocusControl(FActiveControl);
}

void TCustomForm::DefocusControl(TWinControl* control, bool removing) {
  if (removing && control->ContainsControl(FFocusedControl)) FFocusedControl = control->GetParent();
  if (control->ContainsControl(FActiveControl)) SetActiveControl(nullptr);
}

void TCustomForm::SetWindowFocus() {
  const Link<TWinControl> target = FActiveControl && !IsDesigning() ? FActiveControl.get() : this;
  HWND window = target->GetHandle();
  if (!window) return;
  ::SetFocus(window);
  if (target && ::GetFocus() == window) target->Perform(CM_UIACTIVATE);
}

void TCustomForm::HandleActivate(TMessage& message) {
  const bool active = message.WParamLo() != WA_INACTIVE;
  const bool minimized = message.WParamHi() != 0;
  if (!active || (!minimized && !GetActiveMDIChild())) return SetActive(active);
  FActive = true;
  if (!minimized) GetActiveMDIChild()->SetWindowFocus();
}

void TCustomForm::SetActive(bool value) {
  FActive = value;
  if (!value || IsDestroying()) return;
  if (!FActiveControl && !IsDesigning()) {
    FActiveControl = FindNextControl(nullptr, true, true, false);
  }
  SetWindowFocus();
}

bool TCustomForm::RedirectFocus() {
  if (IsDesigning() || IsDestroying() || GetParent()) return false;
  const TWinControl* target = FActiveControl ? FActiveControl.get() : GetActiveMDIChild();
  // While windows are being replaced the focus rests on the form; it is brought back afterwards.
  if (target && target->HandleAllocated() &&
      !target->GetControlState().Contains(csDestroyingHandle)) {
    ::SetFocus(target->GetHandle());
  }
  return target != nullptr;
}

bool TCustomForm::SetFocusedControl(TWinControl* control) {
  const KeepAlive pin(this);
  const KeepAlive controlPin(control);
  FActiveControl = control == this ? nullptr : control;
  Screen().SetActive(this, control);
  if (control->FControlState.Contains(csFocusing)) return false;
  control->FControlState.Include(csFocusing);
  const ScopeExit done([control] { control->FControlState.Exclude(csFocusing); });
  if (!BecomeFocusedForm()) return false;
  if (!FFocusedControl) FFocusedControl = this;
  if (FFocusedControl == control) return true;
  if (!MoveFocusTo(control)) return false;
  FLastFocusedControl = control;
  ScrollIntoView(control);
  Perform(CM_FOCUSCHANGED, 0, ToLParam(control));
  if (!pin.IsFreed()) ActiveChanged();
  return !controlPin.IsFreed();
}

bool TCustomForm::SendFocusMessage(TWinControl* control, UINT msg) {
  const unsigned move = ++Screen().FFocusMoves;
  ::SendMessageW(control->GetWindowHandle(), msg, 0, 0);
  return move == Screen().FFocusMoves;
}

bool TCustomForm::BecomeFocusedForm() {
  TCustomForm*& focused = Screen().FFocusedForm;
  if (focused == this) return true;
  TCustomForm* left = std::exchange(focused, nullptr);
  if ((left && !SendFocusMessage(left, CM_DEACTIVATE)) || IsDestroying()) return false;
  focused = this;
  return SendFocusMessage(this, CM_ACTIVATE) && !IsDestroying();
}

bool TCustomForm::MoveFocusTo(TWinControl* control) {
  // A handler may take any of the controls out of the form, so each step looks again.
  while (ContainsControl(control) && FFocusedControl != control) {
    if (!ContainsControl(FFocusedControl)) FFocusedControl = this;
    TWinControl* step = FFocusedControl;
    const bool leaving = !step->ContainsControl(control);
    if (leaving) {
      FFocusedControl = step->GetParent();
    } else {
      step = control;
      while (step->GetParent() != FFocusedControl) step = step->GetParent();
      FFocusedControl = step;
    }
    if (!SendFocusMessage(step, leaving ? CM_EXIT : CM_ENTER) || IsDestroying()) return false;
  }
  return ContainsControl(control);
}

void TCustomForm::KeepFocusAfterFailedExit(TWinControl* control) {
  ++Screen().FFocusMoves;
  if (!control->CanFocus()) return;
  FFocusedControl = control;
  const bool returnsInside =
      control->ContainsControl(FLastFocusedControl) && FLastFocusedControl->CanFocus();
  FActiveControl = returnsInside ? FLastFocusedControl.get() : control;
  SetWindowFocus();
}

bool TCustomForm::HandleDialogKey(const TMessage& message) {
  const TShiftState shift = KeyboardStateToShiftState();
  if (shift.Contains(ssAlt) || GetParent()) return false;
  switch (message.WParam) {
    case VK_TAB:
      if (shift.Contains(ssCtrl)) return false;
      SelectNext(FActiveControl, !shift.Contains(ssShift), true);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (!FActiveControl) return false;
      FActiveControl->GetParent()->SelectNext(
          FActiveControl, message.WParam == VK_RIGHT || message.WParam == VK_DOWN, false);
      return true;
    default:
      return false;
  }
}

void TCustomForm::HandleNextDialogControl(const TMessage& message) {
  if (message.LParamLo()) {
    ::SetFocus(message.WParamAs<HWND>());
  } else {
    SelectNext(FActiveControl, message.WParam == 0, true);
  }
}

}  // namespace trovana
