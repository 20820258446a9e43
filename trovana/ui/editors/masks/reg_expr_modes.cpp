#include "trovana/ui/editors/masks/reg_expr_modes.h"

#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors/masks/mask_edit.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxMaskEditRegExprMode)

void TcxMaskEditRegExprMode::Compile(std::wstring_view mask) {
  Inherited::Compile(mask);
  FExpression.ClearAll();
  FHead.clear();
  FTaken.clear();
  if (IsMaskBlank(mask)) return;
  try {
    TMemoryStream source;
    source.WriteWideChars(mask);
    FExpression.CompileFromStream(&source);
  } catch (const EcxRegExprError& failure) {
    std::wstring message = cxGetLocalizedResString(scxMaskEditRegExprError);
    for (const auto& error : failure.GetErrors()) message += kLineBreak + error.FormatErrorText();
    throw EcxMaskEditError(message);
  }
}

void TcxMaskEditRegExprMode::MoveHead(std::wstring_view head) {
  const bool caseInsensitive = GetProperties()->GetCaseInsensitive();
  const bool sameRules =
      std::exchange(FExpression.CaseInsensitive, caseInsensitive) == caseInsensitive;
  const size_t kept = sameRules ? std::ranges::mismatch(FHead, head).in1 - FHead.begin() : 0;
  for (; FTaken.size() > kept; FTaken.pop_back()) {
    if (FTaken.back()) FExpression.StepBack();
  }
  FHead = head;
  for (wchar_t character : FHead.substr(kept)) FTaken.push_back(FExpression.Advance(character));
}

bool TcxMaskEditRegExprMode::Accept(wchar_t& character) {
  if (!FExpression.Advance(character)) return false;
  FHead += character;
  FTaken.push_back(true);
  return true;
}

bool TcxMaskEditRegExprMode::TailFits(std::wstring_view tail) {
  const size_t headLength = FHead.size();
  if (std::ranges::all_of(tail, [this](wchar_t character) { return Accept(character); })) {
    return true;
  }
  MoveHead(FHead.substr(0, headLength));
  return false;
}

std::wstring TcxMaskEditRegExprMode::TakeForcedText() {
  std::wstring forced;
  FExpression.OnLiteralAdded = [&forced](wchar_t literal) { forced += literal; };
  FExpression.SetAutoComplete(true);
  FExpression.SetAutoComplete(false);
  FExpression.OnLiteralAdded = nullptr;
  FHead += forced;
  FTaken.resize(FHead.size(), true);
  return forced;
}

std::wstring TcxMaskEditRegExprMode::FormatMaskText(std::wstring_view text, bool) {
  if (!IsCompiled()) return {};
  MoveHead({});
  std::wstring accepted;
  for (const wchar_t character : text) {
    if (wchar_t converted = character; Accept(converted)) accepted += character;
  }
  return accepted;
}

bool TcxMaskEditRegExprMode::IsTextValid(std::wstring& text) {
  if (text.empty()) return true;
  if (!IsCompiled()) return false;
  MoveHead({});
  return TailFits(text) && (GetProperties()->IgnoreMaskBlank || FExpression.AtFinalState());
}

bool TcxMaskEditRegExprMode::PressChar(wchar_t& character) {
  const std::wstring text = Edit().GetDisplayValue();
  const auto [start, end] = Edit().GetSelection();
  MoveHead(std::wstring_view(text).substr(0, start));
  if (!Accept(character)) {
    BeepIfAllowed();
    return false;
  }
  if (TailFits(text.substr(end))) return true;
  DropTail(end > start);
  return false;
}

bool TcxMaskEditRegExprMode::PressBackspace() {
  const auto [start, end] = Edit().GetSelection();
  return Remove(start < end ? start : std::max(start - 1, 0), end);
}

bool TcxMaskEditRegExprMode::PressDelete() {
  const auto [start, end] = Edit().GetSelection();
  return Remove(start, std::max(end, start + 1));
}

bool TcxMaskEditRegExprMode::Remove(int start, int end) {
  const std::wstring text = Edit().GetDisplayValue();
  if (start == end || end > CountOf(text)) return true;
  MoveHead(std::wstring_view(text).substr(0, start));
  if (TailFits(text.substr(end))) return true;
  DropTail(Edit().GetSelLength() > 0);
  return false;
}

void TcxMaskEditRegExprMode::DropTail(bool hadSelection) {
  if (hadSelection) BeepIfAllowed();
  const std::wstring head = FHead;
  Edit().ShowTypedText(head, CountOf(head));
}

void TcxMaskEditRegExprMode::RefreshEditValue() {
  Inherited::RefreshEditValue();
  if (HasLiveEdit()) Edit().SetSelStart(CountOf(Edit().GetDisplayValue()));
}

TROVANA_DEFINE_CLASS(TcxMaskEditRegExprExMode)

void TcxMaskEditRegExprExMode::Compile(std::wstring_view mask) {
  FLeadingLiterals.clear();
  Inherited::Compile(mask);
  FLeadingLiterals = TakeForcedText();
  DeferEditValueUpdate();
}

std::wstring TcxMaskEditRegExprExMode::FormatMaskText(std::wstring_view text,
                                                      bool textHasLiterals) {
  const std::wstring accepted = Inherited::FormatMaskText(text, textHasLiterals);
  return accepted + TakeForcedText();
}

bool TcxMaskEditRegExprExMode::IsTextValid(std::wstring& text) {
  return text == FLeadingLiterals || Inherited::IsTextValid(text);
}

bool TcxMaskEditRegExprExMode::IsUnitBoundary(std::wstring_view text, int position) {
  if (position <= 0 || position >= CountOf(text)) return true;
  MoveHead(text.substr(0, position));
  return TakeForcedText().empty();
}

int TcxMaskEditRegExprExMode::BoundaryAtOrBefore(std::wstring_view text, int position) {
  while (!IsUnitBoundary(text, position)) --position;
  return std::max(position, 0);
}

int TcxMaskEditRegExprExMode::BoundaryAtOrAfter(std::wstring_view text, int position) {
  while (!IsUnitBoundary(text, position)) ++position;
  return std::min(position, CountOf(text));
}

std::wstring TcxMaskEditRegExprExMode::SyncCaretEx() {
  std::wstring text = Edit().GetDisplayValue();
  const auto [start, end] = Edit().GetSelection();
  const int unitStart = BoundaryAtOrBefore(text, start);
  const int unitEnd = start < end ? BoundaryAtOrAfter(text, end) : unitStart;
  if (unitStart != start || unitEnd != end) Edit().SelectSilently(unitStart, unitEnd - unitStart);
  return text;
}

// The key itself makes the last step, so that Shift has its usual effect.
bool TcxMaskEditRegExprExMode::StepOverUnit(WORD key) {
  const std::wstring text = SyncCaretEx();
  const auto [start, end] = Edit().GetSelection();
  if (start < end && !Edit().IsShiftHeld()) return true;
  const int caret = start == end || Edit().GetCaretCharIndex() == start ? start : end;
  const int target =
      key == VK_LEFT ? BoundaryAtOrBefore(text, caret - 1) : BoundaryAtOrAfter(text, caret + 1);
  for (int steps = std::abs(target - caret); steps > 1; --steps) Edit().SendInnerKey(key);
  return true;
}

void TcxMaskEditRegExprExMode::MoveHeadBefore(std::wstring_view text, int position) {
  MoveHead(position <= CountOf(FLeadingLiterals) ? FLeadingLiterals : text.substr(0, position));
}

bool TcxMaskEditRegExprExMode::PressChar(wchar_t& character) {
  const std::wstring text = SyncCaretEx();
  const auto [start, end] = Edit().GetSelection();
  MoveHeadBefore(text, start);
  if (Accept(character)) {
    TakeForcedText();
    KeepTail(text, end);
  } else {
    BeepIfAllowed();
  }
  return false;
}

bool TcxMaskEditRegExprExMode::PressBackspace() {
  const std::wstring text = SyncCaretEx();
  const auto [start, end] = Edit().GetSelection();
  RemoveUnits(text, start < end ? start : BoundaryAtOrBefore(text, start - 1), end);
  return false;
}

bool TcxMaskEditRegExprExMode::PressDelete() {
  const std::wstring text = SyncCaretEx();
  const auto [start, end] = Edit().GetSelection();
  RemoveUnits(text, start, start < end ? end : BoundaryAtOrAfter(text, start + 1));
  return false;
}

void TcxMaskEditRegExprExMode::RemoveUnits(std::wstring_view text, int start, int end) {
  if (start == end) return;
  if (end <= CountOf(FLeadingLiterals)) {
    BeepIfAllowed();
    return;
  }
  MoveHeadBefore(text, start);
  KeepTail(text, end);
}

void TcxMaskEditRegExprExMode::KeepTail(std::wstring_view text, int tailStart) {
  tailStart = std::min(std::max(tailStart, CountOf(FLeadingLiterals)), CountOf(text));
  std::wstring result = Head();
  const int caret = CountOf(result);
  if (const std::wstring_view tail = text.substr(tailStart); TailFits(tail)) {
    result += tail;
    result += TakeForcedText();
  }
  Edit().ShowTypedText(result, caret);
}

}  // namespace trovana::ui
