// TcxCustomTextEdit's keys, and its completing from and stepping through the lookup items.
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/text/text_edit.h"
#include "trovana/ui/foundation/base/text.h"

namespace trovana::ui {
namespace {

constexpr wchar_t kCtrlV = L'V' - L'@';
constexpr wchar_t kCtrlX = L'X' - L'@';

std::optional<TcxLookupDirection> DirectionOf(WORD key, TShiftState shift, TcxTextInputMode mode) {
  using enum TcxLookupDirection;
  switch (key) {
    case VK_UP:
      return kPrevious;
    case VK_DOWN:
      return kNext;
    case VK_PRIOR:
      return shift.Contains(ssCtrl) ? kFirst : kPageUp;
    case VK_NEXT:
      return shift.Contains(ssCtrl) ? kLast : kPageDown;
    case VK_HOME:
    case VK_END:
      if (mode == timListOnly) return key == VK_HOME ? kFirst : kLast;
  }
  return std::nullopt;
}

}  // namespace

bool TcxCustomTextEdit::IsValidChar(wchar_t ch) const {
  return Inherited::IsValidChar(ch) || GetActiveProperties()->IsAllowedChar(ch);
}

bool TcxCustomTextEdit::IsValueChangingChar(wchar_t ch) const {
  return ch == VK_BACK || ch == kCtrlV || ch == kCtrlX || cxIsPrintableChar(ch);
}

bool TcxCustomTextEdit::IsEditorKey(WORD key, TShiftState shift) const {
  if (key == VK_DELETE || Inherited::IsEditorKey(key, shift)) return true;
  const bool steps = key == VK_PRIOR || key == VK_NEXT ||
                     ((key == VK_UP || key == VK_DOWN) && !shift.Contains(ssAlt));
  return steps && !HasPopupWindow() && CanNavigate(TcxLookupNavigation::kKeys);
}

bool TcxCustomTextEdit::IsEditorShortCut(WORD key, TShiftState shift) const {
  const TShortCut pressed = ShortCut(key, shift);
  return pressed == GetActiveProperties()->GetClearKey() ||
         pressed == GetActiveProperties()->GetClickKey();
}

void TcxCustomTextEdit::PassKeyToHost(WORD& key, TShiftState shift) {
  DoAfterKeyDown(key, shift);
  key = 0;
}

bool TcxCustomTextEdit::SwallowsDialogChar(wchar_t ch) {
  const bool closedPopup = std::exchange(FPopupClosedByKey, false);
  return closedPopup || IsInplace() || (ch == VK_RETURN && !BeepOnEnter);
}

void TcxCustomTextEdit::DoEditKeyDown(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  const bool needsCaret = key == VK_LEFT || key == VK_RIGHT || key == VK_DELETE;
  if (needsCaret && InputMode() == timListOnly && !IsEditorShortCut(key, shift)) {
    ResetCompletion();
    return PassKeyToHost(key, shift);
  }
  const bool acceptsCompletion = key == VK_RETURN && FCompletionShown;
  Inherited::DoEditKeyDown(key, shift);
  if (IsDestroying()) return;
  if (acceptsCompletion) SelectAll();
  HandleCaretKey(key, shift);
  if (!IsDestroying()) HandleNavigationKey(key, shift);
}

void TcxCustomTextEdit::HandleCaretKey(WORD& key, TShiftState shift) {
  if (key == VK_LEFT || key == VK_RIGHT) {
    const auto [start, end] = GetSelection();
    if (start < end && !shift.Contains(ssShift)) {
      SetSelStart(key == VK_RIGHT ? end : start);
      key = 0;
    }
    ResetCompletion();
  } else if (key == VK_DELETE && InputMode() == timWithList) {
    PassKeyToHost(key, shift);
  } else if (key == VK_DELETE || (key == VK_END && InputMode() != timListOnly)) {
    ResetCompletion();
  }
}

void TcxCustomTextEdit::HandleNavigationKey(WORD& key, TShiftState shift) {
  const std::optional<TcxLookupDirection> direction = DirectionOf(key, shift, InputMode());
  if (!direction || GetActiveProperties()->IsMultiLineText()) return;
  if (!CanNavigate(TcxLookupNavigation::kKeys)) return PassKeyToHost(key, shift);
  key = 0;
  NavigateLookup(*direction, false);
}

bool TcxCustomTextEdit::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  const KeepAlive pin(this);
  if (Inherited::DoMouseWheel(shift, wheelDelta, mousePos) || IsDestroying()) return true;
  if (!CanNavigate(TcxLookupNavigation::kMouseWheel) || HasPopupWindow() ||
      !CanProcessMouseWheel(shift)) {
    return false;
  }
  NavigateLookup(wheelDelta > 0 ? TcxLookupDirection::kPrevious : TcxLookupDirection::kNext, false);
  return true;
}

bool TcxCustomTextEdit::CanNavigate(TcxLookupNavigation kind) const {
  return FLookupData && GetActiveProperties()->UsesLookupData() &&
         IsLookupNavigationAllowed(kind) && !FLookupData->IsEmpty();
}

void TcxCustomTextEdit::NavigateLookup(TcxLookupDirection direction, bool cycle) {
  const auto lock = ScopedChangeEventsLock(*this);
  if ((!HasPopupWindow() && !DoEditing()) || IsDestroying()) return;
  const Variant previousKey = FLookupData->GetCurrentKey();
  {
    const ScopedValue navigating(FNavigating, true);
    const auto clickLock = ScopedClickLock(*this);
    FLookupData->SelectItemByDirection(direction, cycle);
  }
  if (IsDestroying() || VarEqualsWithSameType(previousKey, FLookupData->GetCurrentKey())) return;
  MarkModifiedAndClick();
  if (!IsDestroying() && GetActiveProperties()->GetImmediatePost() && IsValueModified()) {
    PostEditValueToData(true);
  }
}

bool TcxCustomTextEdit::IsIncrementalSearchActive() const {
  return IsLimitedToList(InputMode()) ||
         (InputMode() == timTyping && GetActiveProperties()->GetIncrementalSearch());
}

void TcxCustomTextEdit::SetCompletionShown(bool value) {
  if (!FCompletionFrozen) FCompletionShown = value;
}

void TcxCustomTextEdit::ResetCompletion() {
  const bool wasShown = FCompletionShown;
  SetCompletionShown(false);
  if (wasShown != FCompletionShown && InputMode() == timListOnly) RefreshAfterValidation();
}

void TcxCustomTextEdit::DoEditKeyPress(wchar_t& key) {
  const KeepAlive pin(this);
  Inherited::DoEditKeyPress(key);
  if (IsDestroying() || (key != VK_BACK && !cxIsPrintableChar(key))) return;
  if (!FLookupData || !GetActiveProperties()->UsesLookupData() || !IsIncrementalSearchActive()) {
    return;
  }
  const auto lock = ScopedChangeEventsLock(*this);
  const Variant previousKey = FLookupData->GetCurrentKey();
  {
    const auto userAction = ScopedUserAction(*this);
    const auto clickLock = ScopedClickLock(*this);
    if (key == VK_BACK) {
      CompleteBackspace(key);
    } else {
      CompleteTypedChar(key);
    }
  }
  if (IsDestroying() || VarEqualsWithSameType(previousKey, FLookupData->GetCurrentKey())) return;
  MarkModifiedAndClick();
}

// Backspace shortens what has been typed, and not the text.
void TcxCustomTextEdit::CompleteBackspace(wchar_t& key) {
  const TcxTextInputMode mode = InputMode();
  if (IsLimitedToList(mode)) key = 0;
  if (mode == timListOnly && !GetActiveProperties()->GetFixedListSelection()) {
    return ResetCompletion();
  }
  const std::wstring text = GetDisplayValue();
  if (!FCompletionShown && (mode != timWithList || text.empty())) return;
  int typedLength = std::max(GetSelStart() - 1, 0);
  if (typedLength > 0 && IS_LOW_SURROGATE(text[typedLength])) --typedLength;
  if (LocateCandidate(text.substr(0, typedLength))) key = 0;
}

void TcxCustomTextEdit::CompleteTypedChar(wchar_t& key) {
  const TcxTextInputMode mode = InputMode();
  const std::wstring text = GetDisplayValue();
  const auto [start, end] = GetSelection();
  const bool wasShown = FCompletionShown;
  const bool inMidText = start == end && end < CountOf(text) && !wasShown;
  if (mode == timTyping && (inMidText || FLookupData->IsEmpty())) return;

  const bool keepsTyped = GetActiveProperties()->GetFixedListSelection();
  const bool keepsRest = start == end && mode != timListOnly;
  bool found = LocateCandidate(text.substr(0, start) + key + (keepsRest ? text.substr(end) : L""));
  if (!found && mode == timListOnly && wasShown && (start == end || !keepsTyped)) {
    found = LocateCandidate({key});
  }
  if (!found && mode == timTyping) return;
  key = 0;
  if (found) return;
  SetCompletionShown(mode == timWithList ? !text.empty() : wasShown && keepsTyped);
  RefreshAfterValidation();
}

bool TcxCustomTextEdit::LocateCandidate(const std::wstring& candidate) {
  const auto guard = GuardTextChange();
  const std::optional<TcxLookupMatch> match = FLookupData->Locate(candidate, false);
  if (match) {
    GetDataBinding()->PutDisplayValue(match->Text + match->Tail);
    SetSelection(CountOf(match->Text), CountOf(match->Tail));
  } else if (candidate.empty() && InputMode() != timListOnly) {
    GetDataBinding()->PutDisplayValue(L"");
  }
  SetCompletionShown(match.has_value());
  RefreshAfterValidation();
  return match.has_value();
}

Variant TcxCustomTextEdit::LookupKeyToEditValue(const Variant& key) {
  return PrepareEditValueHook(FLookupData->GetDisplayText(key), UsesFocusedConversion());
}

void TcxCustomTextEdit::HandleSelectItem(TObject*) {
  const auto lock = ScopedChangeEventsLock(*this);
  const Variant value = LookupKeyToEditValue(FLookupData->GetCurrentKey());
  const bool changed = !VarEqualsWithSameType(value, GetEditValue());
  if ((!changed && !DoEditing()) || IsDestroying()) return;
  {
    const auto flags = ScopedModifiedFlags(*this);
    const auto guard = GuardTextChange();
    SetEditValue(value);
  }
  if (changed) SetModifiedAfterEnter(true);
  SelectAll();
  RefreshContainerAtCursor(false);
}

void TcxCustomTextEdit::DoNewLookupDisplayText(const std::wstring& text) {
  RaisePropertiesEvent(&TcxCustomTextEditProperties::OnNewLookupDisplayText, text);
}

int TcxCustomTextEdit::GetItemIndex() const {
  return FLookupData ? LookupKeyToItemIndex(FLookupData->GetCurrentKey()) : -1;
}

void TcxCustomTextEdit::SetItemIndex(int value) {
  if (!FLookupData) return;
  const auto lock = ScopedChangeEventsLock(*this);
  const int previous = GetItemIndex();
  {
    const auto clickLock = ScopedClickLock(*this);
    FLookupData->SetCurrentKey(ItemIndexToLookupKey(value));
    if (IsDestroying()) return;
    const Variant editValue = LookupKeyToEditValue(FLookupData->GetCurrentKey());
    if (!VarEqualsWithSameType(editValue, GetEditValue())) SetEditValue(editValue);
  }
  if (GetItemIndex() == previous) return;
  SetEditModified(false);
  Click();
}

TObject* TcxCustomTextEdit::GetLookupItemObject() const {
  const TStrings& items = GetActiveProperties()->GetLookupItems();
  const int index = GetItemIndex();
  return index >= 0 && index < items.GetCount() ? items.GetObject(index) : nullptr;
}

}  // namespace trovana::ui
