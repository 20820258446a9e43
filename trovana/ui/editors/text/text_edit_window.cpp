// TcxCustomTextEdit's look, its window messages and what it tells a spell checker.
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/text/text_edit.h"
#include "trovana/ui/foundation/controls/spell_checker.h"

namespace trovana::ui {
namespace {

void TellSpellChecker(const TcxCustomTextEdit& edit, void (IcxSpellChecker::*news)(TWinControl*)) {
  IcxSpellChecker* checker = GetSpellChecker();
  if (checker && edit.CanCheckSpelling()) (checker->*news)(edit.GetInnerControl());
}

}  // namespace

bool TcxCustomTextEdit::UsesInnerEditBounds() const {
  return !IsListLike(InputMode()) && !InnerEditNotReady() && !IsDesigning();
}

bool TcxCustomTextEdit::DoRefreshContainer(TPoint point, TcxContainerButton button,
                                           TShiftState shift, bool isMouseEvent) {
  const KeepAlive pin(this);
  const bool changed = Inherited::DoRefreshContainer(point, button, shift, isMouseEvent);
  if (changed && !IsDestroying()) UpdateInnerEditAppearance();
  return changed;
}

void TcxCustomTextEdit::UpdateInnerEditAppearance() {
  TWinControl* inner = GetInnerControl();
  if (!inner) return;
  inner->SetColor(GetViewInfo()->BackgroundColor);
  const Owned<TFont> font = New<TFont>();
  font->Assign(&GetActiveStyle()->GetDisplayFont());
  font->SetColor(GetViewInfo()->TextColor);
  if (!inner->GetFont().Equals(*font)) inner->SetFont(*font);
}

int TcxCustomTextEdit::GetInnerEditHeight() const {
  return cxScreenCanvas().FontHeight(GetActiveStyle()->GetDisplayFont());
}

void TcxCustomTextEdit::AdjustInnerEditPosition() {
  TWinControl* inner = GetInnerControl();
  if (!inner || FPositioning) return;
  const ScopedValue positioning(FPositioning, true, this);
  const TcxCustomTextEditViewInfo& viewInfo = *GetViewInfo();
  const TRect room = viewInfo.ClientRect.Inset(GetContentParams().Offsets);
  const int height = GetInnerEditHeight();
  const int spare = std::max(room.Height() - height, 0);
  const int drops[] = {0, spare, spare / 2};
  const int top = room.Top + drops[Ord(GetActiveProperties()->GetStoredAlignment().GetVert())];
  // The extra pixel is the inner edit's right margin, which leaves room for the caret.
  const TRect bounds(room.Left, top, room.Right + 1, top + height);
  if (inner->GetBoundsRect() != bounds) inner->SetBoundsRect(bounds);

  TRect visible = viewInfo.ClientRect;
  if (IsInplace()) {
    visible.Inflate(0, -1);
  } else if (viewInfo.NativeStyle && viewInfo.ComboFrame && !IsListLike(InputMode())) {
    visible = visible.Inset({0, 0, 1, 1});
  }
  AlignControls(inner, visible);
}

std::optional<TRect> TcxCustomTextEdit::CalculateInnerControlBounds(const TRect& clientRect,
                                                                    const TControl* control) const {
  if (control == GetInnerControl() && !UsesInnerEditBounds()) return TRect();
  return Inherited::CalculateInnerControlBounds(clientRect, control);
}

void TcxCustomTextEdit::RefreshAfterValidation() {
  if (IsDestroying()) return;
  const Owned<TcxCustomEditViewData> viewData = CreateViewData();
  As<TcxCustomTextEditViewData>(viewData.get())
      ->DisplayValueToDrawValue(GetDisplayValue(), *GetViewInfo());
  if (!HandleAllocated()) return;
  RefreshViewInfoAtCursor();
  UpdateListHighlight();
  ::InvalidateRect(GetWindowHandle(), nullptr, FALSE);
}

// In a selected text the typed part stands out; in any other the completed tail does.
void TcxCustomTextEdit::UpdateListHighlight() {
  TcxCustomTextEditViewInfo& viewInfo = *GetViewInfo();
  viewInfo.HighlightLength = 0;
  if (InputMode() != timListOnly || !FCompletionShown ||
      !GetActiveProperties()->GetFixedListSelection()) {
    return;
  }
  const bool selected = viewInfo.SelectedLook;
  viewInfo.HighlightStart = selected ? 0 : GetSelStart();
  viewInfo.HighlightLength =
      selected ? CountOf(viewInfo.DisplayText) - GetSelLength() : GetSelLength();
  viewInfo.HighlightTextColor = selected ? clHighlight : clHighlightText;
  viewInfo.HighlightBackColor = selected ? clHighlightText : clHighlight;
}

void TcxCustomTextEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return AnswerText(message);
    case WM_SETTEXT:
      if (FSettingText || !GetInnerEdit()) break;
      return HandleSetText(message);
    case WM_SETFOCUS:
      if (!IsInplace() && GetInnerControl() && CanFocus()) GetInnerControl()->HandleNeeded();
      break;
    case WM_CLEAR:
      if (!IsValueReadOnly()) ClearSelection();
      return;
    default:
      if (message.Msg != SpellCheckerAutoCorrectMessage() || !GetSpellChecker()) break;
      return AutoCorrect(*message.LParamAs<const TcxSpellCheckerAutoCorrection*>());
  }
  Inherited::Dispatch(message);
  if (message.Msg != WM_COMMAND || IsDestroying()) return;
  const WORD code = message.WParamHi();
  if (code == EN_CHANGE) SpellCheckerTextChanged();
  if (code == EN_HSCROLL || code == EN_VSCROLL) SpellCheckerLayoutChanged();
}

void TcxCustomTextEdit::AnswerText(TMessage& message) const {
  const std::wstring text = FSavedText ? *FSavedText : GetText();
  if (message.Msg == WM_GETTEXTLENGTH) {
    message.Result = std::ssize(text);
  } else if (message.WParam > 0) {
    auto* buffer = message.LParamAs<wchar_t*>();
    message.Result = static_cast<LRESULT>(text.copy(buffer, message.WParam - 1));
    buffer[message.Result] = L'\0';
  }
}

void TcxCustomTextEdit::HandleSetText(TMessage& message) {
  const ScopedValue setting(FSettingText, true, this);
  const auto* text = message.LParamAs<const wchar_t*>();
  message.Result = SetDisplayTextByMessage(text ? text : L"");
}

bool TcxCustomTextEdit::IsChildWindow(HWND window) const {
  return Inherited::IsChildWindow(window) ||
         (GetSpellChecker() && GetSpellChecker()->OwnsWindow(window));
}

bool TcxCustomTextEdit::CanCheckSpelling() const {
  return GetActiveProperties()->GetEchoMode() == eemNormal && !IsValueReadOnly() &&
         !IsListLike(InputMode());
}

void TcxCustomTextEdit::CheckSpelling() { TellSpellChecker(*this, &IcxSpellChecker::CheckControl); }

void TcxCustomTextEdit::SpellCheckerLayoutChanged() {
  TellSpellChecker(*this, &IcxSpellChecker::LayoutChanged);
}

void TcxCustomTextEdit::SpellCheckerSelectionChanged() {
  TellSpellChecker(*this, &IcxSpellChecker::SelectionChanged);
}

void TcxCustomTextEdit::SpellCheckerTextChanged() {
  TellSpellChecker(*this, &IcxSpellChecker::TextChanged);
}

bool TcxCustomTextEdit::HandleInnerControlMessage(TMessage& message) {
  return HandleInnerEditMessage(message) || Inherited::HandleInnerControlMessage(message);
}

bool TcxCustomTextEdit::HandleInnerEditMessage(TMessage& message) {
  if (!GetSpellChecker() || !GetInnerControl() || !GetInnerControl()->HandleAllocated()) {
    return false;
  }
  switch (message.Msg) {
    case WM_SIZE:
    case WM_SETFONT:
      SpellCheckerLayoutChanged();
      break;
    case WM_SETFOCUS:
      TellSpellChecker(*this, &IcxSpellChecker::FocusGained);
      break;
    case WM_KILLFOCUS:
      TellSpellChecker(*this, &IcxSpellChecker::FocusLost);
      break;
    case WM_UNDO:
    case EM_UNDO:
      TellSpellChecker(*this, &IcxSpellChecker::UndoPerformed);
      break;
    case WM_KEYUP:
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
      ReportCaretToSpellChecker();
      break;
    case WM_PAINT:
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
      ::PostMessageW(GetInnerControl()->GetWindowHandle(), RedrawMisspellingsMessage(), 0, 0);
      break;
    default:
      if (message.Msg != RedrawMisspellingsMessage()) break;
      CheckSpelling();
      return true;
  }
  return false;
}

void TcxCustomTextEdit::ReportCaretToSpellChecker() {
  const SpellCheckerView now{GetInnerTextEdit()->GetFirstVisibleCharIndex(), GetSelection()};
  const SpellCheckerView before = std::exchange(FSpellCheckerView, now);
  if (now.FirstVisibleChar != before.FirstVisibleChar) {
    SpellCheckerLayoutChanged();
  } else if (now.Selection != before.Selection) {
    SpellCheckerSelectionChanged();
  }
}

// The inner edit is kept from drawing, so that the passing selection does not flash.
void TcxCustomTextEdit::AutoCorrect(const TcxSpellCheckerAutoCorrection& correction) {
  const auto lock = ScopedChangeEventsLock(*this);
  IcxInnerTextEdit& inner = *GetInnerTextEdit();
  inner.CallDefWndProc(WM_SETREDRAW, FALSE, 0);
  SetSelection(correction.Start, correction.Length);
  inner.CallDefWndProc(EM_REPLACESEL, TRUE, ToLParam(correction.Replacement));
  SetSelStart(correction.NewCaretPosition);
  inner.CallDefWndProc(WM_SETREDRAW, TRUE, 0);
  Invalidate();
}

}  // namespace trovana::ui
