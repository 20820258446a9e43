#include "trovana/ui/editors/masks/standard_mode.h"

#include "trovana/ui/editors/masks/mask_edit.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxMaskEditStandardMode)

void TcxMaskEditStandardMode::Compile(std::wstring_view mask) {
  Inherited::Compile(mask);
  FMask.Compile(IsMaskBlank(mask) ? std::wstring_view() : mask);
  DeferEditValueUpdate();
}

std::wstring TcxMaskEditStandardMode::FormatMaskText(std::wstring_view text, bool textHasLiterals) {
  if (FMask.GetCount() == 0) return std::wstring(text);
  return FMask.FormatText(text, true, textHasLiterals);
}

std::wstring TcxMaskEditStandardMode::GetDisplayText(std::wstring_view text, bool textHasLiterals) {
  if (FMask.GetCount() == 0) return std::wstring(text);
  const bool useConverted = GetProperties()->GetCharCase() == ecNormal;
  return FMask.GetValueText(FMask.FormatText(text, useConverted, textHasLiterals));
}

bool TcxMaskEditStandardMode::IsTextValid(std::wstring& text) {
  return FMask.IsFullValid(text) ||
         (GetProperties()->IgnoreMaskBlank && text == FormatMaskText({}, true));
}

bool TcxMaskEditStandardMode::IsLiteral(int index) const {
  return index >= 0 && index < FMask.GetCount() && FMask.GetLiteralItem(index);
}

int TcxMaskEditStandardMode::SkipLiterals(int index) const {
  while (IsLiteral(index)) ++index;
  return index;
}

int TcxMaskEditStandardMode::InputBefore(int index) const {
  while (IsLiteral(index - 1)) --index;
  return index - 1;
}

void TcxMaskEditStandardMode::Blank(std::wstring& text, int start, int end) const {
  for (int index = start; index < std::min(end, CountOf(text)); ++index) {
    if (IsLiteral(index)) continue;
    if (const wchar_t blank = GetBlankChar(index + 1)) text[index] = blank;
  }
}

bool TcxMaskEditStandardMode::PressChar(wchar_t& character) {
  std::wstring text = Edit().GetDisplayValue();
  const auto [start, end] = Edit().GetSelection();
  const int length = std::min(CountOf(text), FMask.GetCount());
  if (start >= length) return false;

  const int position = SkipLiterals(start);
  const bool accepted = position < length && FMask.GetItem(position).Accepts(character) &&
                        Edit().IsCharAllowed(character, position + 1);
  if (accepted && !character) BeepIfAllowed();
  const bool typed = accepted && character;
  if (!typed && position == start) return false;

  if (end - start > 1) Blank(text, start, end);
  if (typed) text[position] = character;
  Edit().ShowTypedText(text, typed ? SkipLiterals(position + 1) : position);
  return false;
}

bool TcxMaskEditStandardMode::PressBackspace() {
  if (Edit().GetSelLength() <= 1) MoveLeft();
  return PressDelete();
}

bool TcxMaskEditStandardMode::PressDelete() {
  std::wstring text = Edit().GetDisplayValue();
  const auto [start, end] = Edit().GetSelection();
  Blank(text, start, end);
  Edit().ShowTypedText(text, start);
  return false;
}

bool TcxMaskEditStandardMode::PressHome() {
  if (Edit().IsShiftHeld()) return true;
  Edit().SetSelStart(SkipLiterals(0));
  return false;
}

bool TcxMaskEditStandardMode::PressEnd() {
  if (Edit().IsShiftHeld()) return true;
  Edit().SetSelStart(CountOf(Edit().GetDisplayValue()));
  return false;
}

// With Shift the block becomes a selection that grows away from its far edge.
bool TcxMaskEditStandardMode::PressLeft() {
  if (!Edit().IsShiftHeld()) {
    MoveLeft();
    return false;
  }
  if (Edit().GetSelLength() == 1) {
    Edit().SelectSilently(Edit().GetSelStart() + 1, 0);
    Edit().SendInnerKey(VK_LEFT);
  }
  return true;
}

bool TcxMaskEditStandardMode::PressRight() {
  if (!Edit().IsShiftHeld()) {
    MoveRight();
    return false;
  }
  const auto [start, end] = Edit().GetSelection();
  if (end - start == 1 && Edit().GetCaretCharIndex() == start) Edit().SelectSilently(start, 0);
  return true;
}

void TcxMaskEditStandardMode::MoveLeft() {
  const auto [start, end] = Edit().GetSelection();
  if (end - start > 1) {
    const bool onlyLiteralsFollow = SkipLiterals(start) >= end && end >= FMask.GetCount();
    Edit().SetSelStart(onlyLiteralsFollow ? end : start);
  } else if (const int previous = InputBefore(start); previous >= 0) {
    Edit().SetSelStart(previous);
  }
}

void TcxMaskEditStandardMode::MoveRight() {
  const auto [start, end] = Edit().GetSelection();
  const int length = CountOf(Edit().GetDisplayValue());
  if (end - start <= 1) {
    if (start < length) Edit().SetSelStart(SkipLiterals(start + 1));
  } else if (end >= length) {
    Edit().SetSelStart(end);
  } else {
    const int lastInput = InputBefore(end);
    Edit().SetSelStart(lastInput >= start ? lastInput : end - 1);
  }
}

bool TcxMaskEditStandardMode::IsCaretAtStart() const {
  const auto [start, end] = Edit().GetSelection();
  return start <= SkipLiterals(0) && (end - start <= 1 || Edit().GetCaretCharIndex() == start);
}

void TcxMaskEditStandardMode::CaretMoved() {
  if (!HasLiveEdit() || !Edit().HandleAllocated() || FMask.GetCount() == 0) return;
  if (Edit().GetSelLength() == 0) Edit().SelectSilently(Edit().GetSelStart(), 1);
}

void TcxMaskEditStandardMode::BeforePaste() {
  FPasteStart = Edit().GetSelStart();
  Edit().SelectSilently(FPasteStart, PasteLength);
}

void TcxMaskEditStandardMode::AfterPaste() {
  const int last = std::max(CountOf(Edit().GetDisplayValue()) - 1, 0);
  Edit().SetSelStart(SkipLiterals(std::min(FPasteStart + PasteLength, last)));
}

void TcxMaskEditStandardMode::RefreshEditValue() {
  Inherited::RefreshEditValue();
  CaretMoved();
}

}  // namespace trovana::ui
