#include "trovana/ui/editors/text/inner_text_edit.h"

#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/text/text_edit.h"
#include "trovana/ui/foundation/controls/timer.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomInnerTextEditHelper)

void TcxCustomInnerTextEditHelper::BeginImeChar() { FTypingImeChar = true; }

void TcxCustomInnerTextEditHelper::EndImeChar() {
  FTypingImeChar = false;
  if (const auto held = std::exchange(FHeldSelection, std::nullopt)) {
    Control().Select(held->Start, held->Start + held->Length);
  }
}

int TcxCustomInnerTextEditHelper::GetSelStart() const {
  return FHeldSelection ? FHeldSelection->Start : Inherited::GetSelStart();
}

void TcxCustomInnerTextEditHelper::SetSelStart(int value) {
  if (!FTypingImeChar) return Inherited::SetSelStart(value);
  FHeldSelection = Selection{value, 0};
}

int TcxCustomInnerTextEditHelper::GetSelLength() const {
  return FHeldSelection ? FHeldSelection->Length : Inherited::GetSelLength();
}

void TcxCustomInnerTextEditHelper::SetSelLength(int value) {
  if (!FTypingImeChar) return Inherited::SetSelLength(value);
  FHeldSelection = Selection{GetSelStart(), value};
}

void TcxCustomInnerTextEditHelper::SetAlignment(TAlignment value) {
  if (FAlignmentLocked) return;
  const TcxCustomTextEdit& editor = *GetEditor();
  const bool editing = editor.IsInplace() || editor.Focused();
  if (editing && editor.GetActiveProperties()->GetUseLeftAlignmentOnEditing()) {
    value = taLeftJustify;
  }
  const ScopedValue lock(FAlignmentLocked, true, this);
  Inherited::SetAlignment(value);
}

void TcxCustomInnerTextEditHelper::SetEcho(TcxEditEchoMode mode, wchar_t passwordChar) {
  Control().SetPasswordChar(mode == eemPassword ? EchoCharOf(passwordChar) : L'\0');
}

TROVANA_DEFINE_CLASS(TcxCustomInnerTextEdit)

void TcxCustomInnerTextEdit::Create(TComponent* owner) {
  FEditor = As<TcxCustomTextEdit>(owner);
  Inherited::Create(owner);
  FHelper = New<TcxCustomInnerTextEditHelper>(this);
  SetAutoSize(false);
  SetBorderStyle(bsNone);
  SetTabStop(false);
  SetParentColor(true);
  SetParentFont(false);
  FCreating = false;
}

void TcxCustomInnerTextEdit::Destroy() {
  FClickTimer.reset();
  Inherited::Destroy();
}

TcxContainer* TcxCustomInnerTextEdit::GetContainer() const { return FEditor; }

bool TcxCustomInnerTextEdit::IsServing() const {
  return !FCreating && !IsDestroying() && !FEditor->IsDestroying();
}

void TcxCustomInnerTextEdit::CreateHandle() {
  FEditor->ResetInnerControlRegion();
  Inherited::CreateHandle();
}

// The system cuts a long text that is given as the caption of a new window.
void TcxCustomInnerTextEdit::CreateWindowHandle(const TCreateParams& params) {
  TCreateParams untitled = params;
  untitled.Caption.clear();
  Inherited::CreateWindowHandle(untitled);
  if (HandleAllocated()) FHelper->CallDefWndProc(WM_SETTEXT, 0, ToLParam(params.Caption.c_str()));
}

void TcxCustomInnerTextEdit::SetMargins() {
  Tell(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 1));
}

// A resize handler may free the editor, and this edit with it.
void TcxCustomInnerTextEdit::SetBounds(int left, int top, int width, int height) {
  if (!IsServing() || FHelper->IsBoundsLocked()) return;
  TcxCustomTextEdit& editor = *FEditor;
  editor.LockInnerControlBounds(true);
  const EditScope unlock(editor, [&editor] { editor.LockInnerControlBounds(false); });
  Inherited::SetBounds(left, top, width, height);
}

bool TcxCustomInnerTextEdit::CanFocus() const { return FEditor->CanFocus(); }

void TcxCustomInnerTextEdit::UpdateAlignmentOnFocus() {
  FHelper->SetAlignment(FEditor->GetActiveProperties()->GetAlignment()->GetHorz());
}

void TcxCustomInnerTextEdit::WndProc(TMessage& message) {
  const KeepAlive pin(this);
  const KeepAlive editorPin(FEditor);
  if (IsServing() &&
      (FEditor->HandleInnerControlMessage(message) || InterceptLeftButton(message))) {
    return;
  }
  if (!pin.IsFreed()) Inherited::WndProc(message);
}

bool TcxCustomInnerTextEdit::InterceptLeftButton(TMessage& message) {
  if (message.Msg != WM_LBUTTONDOWN && message.Msg != WM_LBUTTONDBLCLK) return false;
  if (!IsServing()) return true;
  // The click that turns the editor left focuses it, and starts no drag.
  if (GetAlignment() != taLeftJustify && !Focused() &&
      FEditor->GetActiveProperties()->GetUseLeftAlignmentOnEditing()) {
    // The focus replaces the window, so it must come before the window handles the click.
    SetControlState(GetControlState() + csLButtonDown);
    SetFocus();
    if (!IsServing() || !Focused()) {
      SetControlState(GetControlState() - csLButtonDown);
      return true;
    }
    RestartClickTimer();
    return false;
  }
  if (FEditor->GetDragMode() == dmAutomatic && !FEditor->IsDesigning()) {
    FEditor->BeginAutoDrag();
    return true;
  }
  if (FClickTimer && FClickTimer->GetEnabled()) {
    FClickTimer->SetEnabled(false);
    message.Msg = WM_LBUTTONDBLCLK;
  }
  return false;
}

void TcxCustomInnerTextEdit::RestartClickTimer() {
  FClickTimer = cxStartTimer(static_cast<int>(::GetDoubleClickTime()),
                             [this](TObject*) { FClickTimer->SetEnabled(false); });
}

void TcxCustomInnerTextEdit::Dispatch(TMessage& message) {
  if (!IsServing()) return Inherited::Dispatch(message);
  switch (message.Msg) {
    case WM_KEYDOWN:
      return HandleKeyDown(message);
    case WM_CHAR:
      return HandleChar(message);
    case WM_GETDLGCODE:
      return HandleGetDlgCode(message);
    case WM_SETTEXT:
      return HandleSetText(message);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      return HandleFocusMessage(message);
    case WM_CLEAR:
    case WM_CUT:
    case WM_PASTE:
    case WM_UNDO:
      return HandleClipboardMessage(message);
    case WM_ERASEBKGND:
      message.Result = TRUE;
      return;
    case WM_NCPAINT:
      return;
    case WM_IME_CHAR:
      FHelper->BeginImeChar();
      break;
    case WM_IME_COMPOSITION:
      if (!FEditor->DoEditing()) return;
      break;
  }
  Inherited::Dispatch(message);
  if (!IsServing()) return;
  switch (message.Msg) {
    case WM_SETFONT:
    case WM_SIZE:
      return SetMargins();
    case EM_SETSEL:
      return FHelper->SelectionChanged();
    case CM_MOUSELEAVE:
      FEditor->RefreshContainerAtCursor(true);
  }
}

void TcxCustomInnerTextEdit::DefaultHandler(TMessage& message) {
  if (!IsServing() || !FEditor->TryInnerControlDefaultHandler(message)) {
    Inherited::DefaultHandler(message);
  }
}

void TcxCustomInnerTextEdit::HandleKeyDown(TMessage& message) {
  const TShiftState shift = KeyDataToShiftState(message.LParam);
  if (FEditor->HasPopupWindow() && FEditor->GetILookupData() &&
      FEditor->GetActiveProperties()->IsPopupKey(message.WParamLo(), shift)) {
    const TWinControl* list = FEditor->GetILookupData()->GetListControl();
    if (list && !::SendMessageW(list->GetHandle(), WM_KEYDOWN, message.WParam, message.LParam)) {
      return;
    }
    if (!IsServing()) return;
  }
  const auto state = SaveTextEditState(*FHelper, true);
  Inherited::Dispatch(message);
  WORD key = message.WParamLo();
  if (!key || !IsServing() || FHelper->GetKeyHandled()) return;
  if (IsTextEditStateChanged(*FHelper, state) || !PassesUnusedKey(key)) return;
  FEditor->DoAfterKeyDown(key, shift);
  message.WParam = key;
}

void TcxCustomInnerTextEdit::HandleChar(TMessage& message) {
  const ScopeExit endImeChar([this] {
    if (IsServing()) FHelper->EndImeChar();
  });
  const auto state = SaveTextEditState(*FHelper, true);
  FHelper->SetKeyHandled(false);
  Inherited::Dispatch(message);
  if (IsServing() && !FHelper->GetKeyHandled() && IsTextEditStateChanged(*FHelper, state)) {
    FEditor->SetCompletionShown(false);
  }
}

void TcxCustomInnerTextEdit::HandleGetDlgCode(TMessage& message) {
  Inherited::Dispatch(message);
  message.Result |= DLGC_WANTCHARS;
  if (FEditor->WantsTabKey() && ::GetKeyState(VK_CONTROL) >= 0) message.Result |= DLGC_WANTTAB;
  if (FEditor->IsInplace() || FEditor->HasPopupWindow()) message.Result |= DLGC_WANTALLKEYS;
}

void TcxCustomInnerTextEdit::HandleFocusMessage(TMessage& message) {
  Inherited::Dispatch(message);
  // A window that is being replaced only hands the focus on to its successor.
  if (!IsServing() || GetControlState().Contains(csRecreating) || FHelper->IsAlignmentLocked()) {
    return;
  }
  if (message.Msg == WM_KILLFOCUS) FClickTimer.reset();
  UpdateAlignmentOnFocus();
  if (!IsServing()) return;
  const HWND other = message.WParamAs<HWND>();
  if (other && other == FEditor->GetWindowHandle()) {
    FEditor->RefreshContainerAtCursor(false);
  } else {
    FEditor->FocusChanged();
  }
}

void TcxCustomInnerTextEdit::HandleClipboardMessage(TMessage& message) {
  const auto userAction = ScopedUserAction(*FEditor);
  if (message.Msg == WM_UNDO) {
    Inherited::Dispatch(message);
    if (IsServing()) FEditor->UndoPerformed();
  } else if (GetReadOnly()) {
    if (message.Msg == WM_CUT) FEditor->CopyToClipboard();
  } else if (message.Msg == WM_CUT) {
    FEditor->CutToClipboard();
  } else if (message.Msg == WM_PASTE) {
    FEditor->PasteFromClipboard();
  } else {
    FEditor->ClearSelection();
  }
}

// A multi-line window reports no text that is set on it, and a single-line one reports it as any
// change. One that comes from outside the editor, from another program for instance, is taken as a
// whole, as the editor's new value, and the window's report waits until the editor has taken it. A
// refused one gives way to the text shown before, as quietly as it came; the answer stays the
// window's.
void TcxCustomInnerTextEdit::HandleSetText(TMessage& message) {
  if (FEditor->IsSettingInnerText()) return Inherited::Dispatch(message);
  const std::wstring shownBefore = GetText();
  {
    const ScopedValue holding(FHoldingChange, true, this);
    Inherited::Dispatch(message);
  }
  const bool changed = std::exchange(FChangeHeld, false) && GetText() != shownBefore;
  if (!message.Result || !IsServing() || FEditor->TakeTextSetOnInnerEdit(changed)) return;
  if (!IsServing() || GetText() == shownBefore) return;
  const ScopedValue holding(FHoldingChange, true, this);
  FHelper->CallDefWndProc(WM_SETTEXT, 0, ToLParam(shownBefore.c_str()));
  FChangeHeld = false;
}

void TcxCustomInnerTextEdit::Change() {
  if (FHoldingChange) {
    FChangeHeld = true;
    return;
  }
  Inherited::Change();
}

void TcxCustomInnerTextEdit::KeyDown(WORD& key, TShiftState shift) {
  FClickTimer.reset();
  FHelper->SetKeyHandled(false);
  FEditor->KeyDown(key, shift);
  if (!IsServing()) return;
  if (key) return Inherited::KeyDown(key, shift);
  FHelper->SetKeyHandled(true);
}

void TcxCustomInnerTextEdit::KeyPress(wchar_t& key) {
  if (key == VK_TAB) key = 0;
  if (key) FEditor->KeyPress(key);
  if (!IsServing()) return;
  if ((key == VK_RETURN || key == VK_ESCAPE) && FEditor->SwallowsDialogChar(key)) key = 0;
  if (key) return Inherited::KeyPress(key);
  FHelper->SetKeyHandled(true);
}

void TcxCustomInnerTextEdit::KeyUp(WORD& key, TShiftState shift) {
  if (key == VK_TAB) key = 0;
  if (key) FEditor->KeyUp(key, shift);
  if (key && IsServing()) Inherited::KeyUp(key, shift);
}

void TcxCustomInnerTextEdit::Click() {
  Inherited::Click();
  if (IsServing()) FEditor->Click();
}

void TcxCustomInnerTextEdit::DblClick() {
  Inherited::DblClick();
  if (IsServing()) FEditor->DblClick();
}

void TcxCustomInnerTextEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseDown(button, shift, x, y);
  if (IsServing()) FEditor->InnerControlMouseDown(button, shift, x + GetLeft(), y + GetTop());
}

void TcxCustomInnerTextEdit::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  if (IsServing()) FEditor->MouseMove(shift, x + GetLeft(), y + GetTop());
}

void TcxCustomInnerTextEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseUp(button, shift, x, y);
  if (IsServing()) FEditor->MouseUp(button, shift, x + GetLeft(), y + GetTop());
}

void TcxCustomInnerTextEdit::DragOver(TObject* source, int x, int y, TDragState state,
                                      bool& accept) {
  FEditor->DragOver(source, x + GetLeft(), y + GetTop(), state, accept);
}

void TcxCustomInnerTextEdit::DragDrop(TObject* source, int x, int y) {
  FEditor->DragDrop(source, x + GetLeft(), y + GetTop());
}

bool TcxCustomInnerTextEdit::ExecuteAction(TBasicAction* action) {
  return Inherited::ExecuteAction(action) || FEditor->GetDataBinding()->ExecuteAction(action);
}

bool TcxCustomInnerTextEdit::UpdateAction(TBasicAction* action) {
  return Inherited::UpdateAction(action) || FEditor->GetDataBinding()->UpdateAction(action);
}

}  // namespace trovana::ui
