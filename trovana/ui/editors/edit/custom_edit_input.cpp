#include "trovana/ui/editors/edit/custom_edit.h"

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/foundation/controls/control_routines.h"
#include "trovana/ui/foundation/controls/timer.h"

namespace trovana::ui {

void TcxCustomEdit::WndProc(TMessage& message) {
  if (message.Msg == WM_NCCALCSIZE && FRecalculatingFrame) {
    message.Result = 0;
    return;
  }
  Inherited::WndProc(message);
}

void TcxCustomEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_COPY:
    case WM_CUT:
    case WM_PASTE:
      return HandleClipboardMessage(message.Msg);
    case CM_DIALOGCHAR:
      if (!ClickButtonByAccelerator(message.WParamLo())) break;
      message.Result = 1;
      return;
    case CM_HINTSHOW:
      return HandleHintShow(message);
    case CM_SHOWINGCHANGED:
      if (GetShowing()) AdjustInnerControlBounds();
      break;
  }
  Inherited::Dispatch(message);
}

void TcxCustomEdit::DefaultHandler(TMessage& message) {
  // The system would hand the message to the grid, which has a menu of its own.
  if (FIsInplace && message.Msg == WM_CONTEXTMENU) return;
  Inherited::DefaultHandler(message);
}

void TcxCustomEdit::HandleClipboardMessage(UINT msg) {
  const auto byUser = ScopedUserAction(*this);
  if (msg == WM_PASTE) {
    if (!IsValueReadOnly()) PasteFromClipboard();
  } else if (msg == WM_COPY || IsValueReadOnly()) {
    CopyToClipboard();
  } else {
    CutToClipboard();
  }
}

void TcxCustomEdit::HandleHintShow(TMessage& message) {
  THintInfo& info = *message.LParamAs<THintInfo*>();
  const TcxCustomEditViewInfo& viewInfo = *GetViewInfo();
  const int part = viewInfo.GetHitPart(info.CursorPos);
  message.Result = part == kEditPartNone;
  if (part == kEditPartNone) return;
  std::wstring_view hint;
  if (part >= 0) hint = GetActiveProperties()->GetButtons()->GetItem(part)->GetHint();
  if (hint.empty() && GetShowHint()) hint = GetHint();
  info.HintStr = GetShortHint(hint);
  info.CursorRect = viewInfo.GetPartRect(part >= 0 ? viewInfo.FindButton(part) : part);
}

void TcxCustomEdit::GetTabOrderList(std::vector<TWinControl*>& list) {
  Inherited::GetTabOrderList(list);
  if (FIsInplace && GetVisible()) std::erase(list, GetParent());
}

void TcxCustomEdit::KeyDown(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  FEscapeHandled = false;
  const ScopedValue escape(FEscapePressed, key == VK_ESCAPE);
  const auto goesOn = [&] { return key != 0 && !IsDestroying(); };
  if (!IsClickKey(key, shift)) Inherited::KeyDown(key, shift);
  if (goesOn()) DoEditKeyDown(key, shift);
  if (goesOn() && WantsAfterKeyDown(key, shift)) DoAfterKeyDown(key, shift);
}

void TcxCustomEdit::DoEditKeyDown(WORD& key, TShiftState shift) {
  if (key == 0) return;
  const KeepAlive pin(this);
  if (ShortCut(key, shift) == GetActiveProperties()->GetClearKey()) {
    key = 0;
    const auto lock = ScopedChangeEventsLock(*this);
    const auto byUser = ScopedUserAction(*this);
    SetEditValueByUser(GetEmptyValue());
  } else if (IsClickKey(key, shift)) {
    key = 0;
    DiscardPendingMessages(::GetFocus(), WM_CHAR, WM_CHAR, true);
    ClickDefaultButton();
  } else if (!CanKeyChangeValue(key, shift)) {
    PassKeyOn(key, shift);
  } else if (key == VK_TAB) {
    HandleTabKey(key, shift);
  } else if (key == VK_RETURN && GetActiveProperties()->GetValidateOnEnter()) {
    key = 0;
    ValidateAndPost();
  } else if (key == VK_ESCAPE) {
    HandleEscapeKey(key);
  } else if (key >= VK_PRIOR && key <= VK_DOWN && !HandlesNavigationKeys()) {
    PassKeyOn(key, shift);
  }
}

void TcxCustomEdit::HandleTabKey(WORD& key, TShiftState shift) {
  if (!Focused() || shift.ContainsAny({ssCtrl, ssAlt}) || GetActiveProperties()->AcceptsTabKey())
    return;
  BeforeTabNavigation(shift);
  DoAfterKeyDown(key, shift);
  if (std::exchange(key, 0) == 0 || IsDestroying()) return;
  if (TCustomForm* form = GetParentForm(this)) {
    form->SelectNext(form->GetActiveControl(), !shift.Contains(ssShift), true);
  }
  if (FInnerEdit && ::GetFocus() == GetWindowHandle()) FInnerEdit->GetHostedControl()->SetFocus();
}

void TcxCustomEdit::HandleEscapeKey(WORD& key) {
  if (!FModified.AfterEnter) return;
  if (!IsBoundToDataStore() && !GetActiveProperties()->CanRestoreEditValue()) return;
  const auto lock = ScopedChangeEventsLock(*this);
  FDataBinding->Reset();
  SetEditModified(true);
  FEscapeHandled = true;
  key = 0;
}

void TcxCustomEdit::PassKeyOn(WORD& key, TShiftState shift) {
  DoAfterKeyDown(key, shift);
  key = 0;
}

void TcxCustomEdit::DoAfterKeyDown(WORD& key, TShiftState shift) {
  if (!IsDestroying()) OnAfterKeyDown(this, key, shift);
}

bool TcxCustomEdit::CanKeyChangeValue(WORD key, TShiftState shift) {
  return FDataBinding->GetModified() || !IsEditorKey(key, shift) || DoEditing();
}

void TcxCustomEdit::KeyPress(wchar_t& key) {
  if (key == VK_ESCAPE && FEscapeHandled) {
    key = 0;
    return;
  }
  const KeepAlive pin(this);
  Inherited::KeyPress(key);
  if (key != 0 && !IsDestroying()) DoEditKeyPress(key);
}

bool TcxCustomEdit::ProcessKeyPress(wchar_t& key) {
  if (cxIsPrintableChar(key) && !IsValidChar(key)) {
    key = 0;
    ::MessageBeep(MB_OK);
  } else if (!FDataBinding->GetModified() && IsValueChangingChar(key) && !DoEditing()) {
    key = 0;
  }
  return key != 0;
}

bool TcxCustomEdit::IsValidChar(wchar_t ch) const {
  const IcxEditDefaultValuesProvider* provider = GetActiveProperties()->GetDefaultValuesProvider();
  return !provider || provider->AcceptsChar(ch) || provider->AcceptsAnyChar();
}

void TcxCustomEdit::KeyUp(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  Inherited::KeyUp(key, shift);
  if (key != 0 && !IsDestroying()) DoEditKeyUp(key, shift);
}

int TcxCustomEdit::GetDefaultButtonIndex() const {
  const TcxCustomEditViewInfo& viewInfo = *GetViewInfo();
  for (int index = 0; index < viewInfo.GetButtonCount(); ++index) {
    const TcxEditButtonViewInfo& button = viewInfo.GetButton(index);
    if (button.Default && button.State != ebsDisabled) return index;
  }
  return -1;
}

bool TcxCustomEdit::IsClickKey(WORD key, TShiftState shift) const {
  return ShortCut(key, shift) == GetActiveProperties()->GetClickKey() &&
         GetDefaultButtonIndex() >= 0;
}

void TcxCustomEdit::ClickDefaultButton() {
  if (const int index = GetDefaultButtonIndex(); index >= 0) DoButtonClick(index);
}

bool TcxCustomEdit::ClickButtonByAccelerator(WORD character) {
  if (!CanFocus()) return false;
  const TcxCustomEditViewInfo& viewInfo = *GetViewInfo();
  for (int index = 0; index < viewInfo.GetButtonCount(); ++index) {
    const TcxEditButtonViewInfo& button = viewInfo.GetButton(index);
    if (button.State == ebsDisabled || !IsAccel(character, button.Caption)) continue;
    DoButtonClick(index);
    return true;
  }
  return false;
}

void TcxCustomEdit::DoButtonClick(int visibleIndex) {
  const int buttonIndex = GetViewInfo()->GetButton(visibleIndex).ButtonIndex;
  RaisePropertiesEvent(&TcxCustomEditProperties::OnButtonClick, buttonIndex);
}

int TcxCustomEdit::GetButtonIndexAt(TPoint point) const {
  const TcxCustomEditViewInfo& viewInfo = *GetViewInfo();
  for (int index = 0; index < viewInfo.GetButtonCount(); ++index) {
    if (viewInfo.GetButton(index).Bounds.Contains(point)) return index;
  }
  return -1;
}

void TcxCustomEdit::ProcessButtonStateChanges(const TcxCustomEditViewInfo& previous) {
  const TcxCustomEditViewInfo& viewInfo = *GetViewInfo();
  const int released = previous.PressedButtonIndex;
  const int pressed = viewInfo.PressedButtonIndex;
  if (pressed == released) return;
  const KeepAlive pin(this);
  // Each hook may change the buttons, or free the editor.
  const auto exists = [&](int index) {
    return !IsDestroying() && HasIndex(viewInfo.ButtonsInfo, index);
  };
  const bool clicked = released == viewInfo.HotButtonIndex;
  if (exists(released)) DoButtonUp(released);
  if (clicked && exists(released)) DoButtonClick(released);
  if (exists(pressed)) ButtonClickHook(pressed);
}

void TcxCustomEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  // The first click went to the grid, so the system does not see the two as a double click.
  if (button == mbLeft && FClickTimer->GetEnabled()) {
    FClickTimer->SetEnabled(false);
    if (GetButtonIndexAt({x, y}) < 0) DblClick();
    if (IsDestroying()) return;
  }
  Inherited::MouseDown(button, shift, x, y);
  if (IsDestroying()) return;
  ForwardPressToInnerEdit(button, shift, {x, y});
  if (button == mbLeft && GetMouseCapture())
    FCaptureButtonIndex = GetViewInfo()->PressedButtonIndex;
}

// A press that was replayed on the editor still has to place the inner edit's caret.
void TcxCustomEdit::ForwardPressToInnerEdit(TMouseButton button, TShiftState shift, TPoint point) {
  if (!FInnerEdit || IsInnerControlPressed() || !HandleAllocated()) return;
  const TWinControl& inner = *FInnerEdit->GetHostedControl();
  const TPoint screenPoint = ClientToScreen(point);
  if (!inner.HandleAllocated() || ::WindowFromPoint(screenPoint) != inner.GetWindowHandle()) return;
  constexpr UINT kPressMessages[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  FInnerEdit->CallDefWndProc(kPressMessages[Ord(button)], cxShiftStateToMouseKeys(shift),
                             PointToLParam(inner.ScreenToClient(screenPoint)));
}

void TcxCustomEdit::Click() {
  if (IsDestroying() || FClickLockCount > 0 || (IsLoading() && !AllowsClickWhileLoading())) return;
  Inherited::Click();
}

void TcxCustomEdit::DblClick() {
  const TPoint point = ScreenToClient(GetCursorPosition());
  if (GetButtonIndexAt(point) < 0) return Inherited::DblClick();
  // On a button it is a second click; the press itself follows as MouseDown.
  Click();
}

bool TcxCustomEdit::CanProcessMouseWheel(TShiftState shift) const {
  return !FIsInplace || GetActiveProperties()->GetUseMouseWheel() || shift.Contains(ssCtrl);
}

}  // namespace trovana::ui
