// TcxCustomTextEdit's selection and its clipboard operations.
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/text/inner_text_edit.h"
#include "trovana/ui/editors/text/text_edit.h"

namespace trovana::ui {
namespace {

// Never parts a surrogate pair.
void CutToLength(std::wstring& text, size_t length) {
  if (text.size() > length) text.resize(IS_LOW_SURROGATE(text[length]) ? length - 1 : length);
}

}  // namespace

bool TcxCustomTextEdit::HasSelection() const {
  if (!GetInnerEdit() || IsDestroying()) return false;
  return !IsListLike(InputMode()) || (InputMode() == timListOnly && FCompletionShown);
}

int TcxCustomTextEdit::GetSelStart() const {
  return HasSelection() ? GetInnerTextEdit()->GetSelStart() : 0;
}

int TcxCustomTextEdit::GetSelLength() const {
  return HasSelection() ? GetInnerTextEdit()->GetSelLength() : 0;
}

TcxTextSelection TcxCustomTextEdit::GetSelection() const {
  const int start = GetSelStart();
  return {start, start + GetSelLength()};
}

std::wstring TcxCustomTextEdit::GetSelText() const {
  return GetInnerEdit() ? GetInnerTextEdit()->GetSelText() : std::wstring();
}

void TcxCustomTextEdit::SetSelStart(int value) {
  if (GetInnerEdit() && InputMode() != timNoTyping) GetInnerTextEdit()->SetSelStart(value);
}

void TcxCustomTextEdit::SetSelLength(int value) {
  if (GetInnerEdit() && InputMode() != timNoTyping) GetInnerTextEdit()->SetSelLength(value);
}

void TcxCustomTextEdit::SetSelection(int start, int length) {
  SetSelStart(start);
  SetSelLength(length);
}

void TcxCustomTextEdit::SelectAll() {
  if (GetInnerEdit()) GetInnerTextEdit()->SelectAll();
}

int TcxCustomTextEdit::GetCaretCharIndex() const {
  const auto* inner = dynamic_cast<const TcxCustomInnerTextEdit*>(GetInnerControl());
  if (!inner) return 0;
  const int start = inner->GetSelStart();
  const int length = inner->GetSelLength();
  if (length == 0) return start;
  TPoint caret;
  ::GetCaretPos(caret.Native());
  const auto startX = static_cast<short>(LOWORD(inner->Send(EM_POSFROMCHAR, start)));
  return caret.X == startX ? start : start + length;
}

std::optional<TcxTextChange> TcxCustomTextEdit::PrepareTextChange(std::wstring_view inserted) {
  const TcxCustomTextEditProperties& properties = *GetActiveProperties();
  if (IsListLike(InputMode())) SelectAll();
  const std::wstring text = IsListLike(InputMode()) ? std::wstring() : GetDisplayValue();
  const int start = std::min(GetSelStart(), CountOf(text));
  const int end = std::min(GetSelection().End, CountOf(text));
  const bool limited = IsUserAction() && !IsLimitedToList(InputMode()) && properties.GetMaxLength();
  const size_t limit = limited ? properties.GetMaxLength() : text.npos;

  std::wstring result = text.substr(0, start).append(inserted);
  CutToLength(result, limit);
  const int caret = CountOf(result);
  if (caret < start) return std::nullopt;
  CutToLength(result.append(text, end), limit);

  Variant value = result;
  if (!properties.IsEditValueValid(value)) return std::nullopt;
  if ((IsUserAction() && !DoEditing()) || IsDestroying()) return std::nullopt;
  return TcxTextChange{value.ToString(), caret};
}

void TcxCustomTextEdit::SetTextAsTyped(std::wstring_view text) {
  const auto lock = ScopedChangeEventsLock(*this);
  const auto userAction = ScopedUserAction(*this, Focused());
  const std::optional<TcxTextChange> change = PrepareTextChange(text);
  if (!change) return;
  InternalSetDisplayValue(change->Text);
  SetSelStart(change->Caret);
}

void TcxCustomTextEdit::ClearSelection() {
  const auto [start, end] = GetSelection();
  if (start == end) return;
  const auto lock = ScopedChangeEventsLock(*this);
  const auto userAction = ScopedUserAction(*this, Focused());
  if (SetDisplayText(GetDisplayValue().erase(start, end - start))) SetSelStart(start);
}

void TcxCustomTextEdit::CopyToClipboard() {
  if (IsListLike(InputMode())) SelectAll();
  if (!GetSelText().empty()) GetInnerTextEdit()->CopyToClipboard();
}

void TcxCustomTextEdit::CutToClipboard() {
  if (GetSelLength() == 0) return;
  if (Focused()) return PerformInnerClipboardOperation(WM_CUT, {});
  CopyToClipboard();
  SetTextAsTyped({});
}

void TcxCustomTextEdit::PasteFromClipboard() {
  if (!Clipboard::HasText()) return;
  const std::wstring text = Clipboard::GetAsText();
  if (Focused()) return PerformInnerClipboardOperation(WM_PASTE, text);
  SetTextAsTyped(text);
}

// Left to the edit control, the operation can be undone.
void TcxCustomTextEdit::PerformInnerClipboardOperation(UINT msg, std::wstring_view inserted) {
  const auto lock = ScopedChangeEventsLock(*this);
  const auto userAction = ScopedUserAction(*this);
  if (PrepareTextChange(inserted)) GetInnerEdit()->CallDefWndProc(msg, 0, 0);
}

}  // namespace trovana::ui
