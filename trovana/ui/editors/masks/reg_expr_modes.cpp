#include "trovana/ui/editors/masks/reg_expr_modes.h"

#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors/masks/mask_edit.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {
namespace {

// Moves the last characters of the head to the front of the tail.
void MoveToTail(std::wstring& head, std::wstring& tail, size_t count) {
  count = std::min(count, head.size());
  tail.insert(0, head, head.size() - count, count);
  head.resize(head.size() - count);
}

void MoveToHead(std::wstring& head, std::wstring& tail, size_t count) {
  count = std::min(count, tail.size());
  head.append(tail, 0, count);
  tail.erase(0, count);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxMaskEditRegExprMode)

void TcxMaskEditRegExprMode::Create(TcxCustomMaskEdit* edit,
                                    const TcxCustomMaskEditProperties* properties) {
  Inherited::Create(edit, properties);
  FExpression.CaseInsensitive = GetProperties()->GetCaseInsensitive();
}

void TcxMaskEditRegExprMode::Compile(std::wstring_view mask) {
  Inherited::Compile(mask);
  FExpression.ClearAll();
  FHead.clear();
  FTail.clear();
  FCutText.clear();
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

bool TcxMaskEditRegExprMode::CompileCopy(TcxRegExpr& copy) {
  if (!IsCompiled()) return false;
  try {
    copy.CompileFromStream(FExpression.SourceStream());
  } catch (const EcxRegExprError&) {
    return false;
  }
  return true;
}

void TcxMaskEditRegExprMode::FollowCaseRule() {
  const bool caseInsensitive = GetProperties()->GetCaseInsensitive();
  if (std::exchange(FExpression.CaseInsensitive, caseInsensitive) != caseInsensitive) {
    FCaretDirty = true;
  }
}

bool TcxMaskEditRegExprMode::IsInStep(std::wstring_view text) const {
  const auto [start, end] = Edit().GetSelection();
  const int head = CountOf(FHead);
  return (head == start || head == end) && text.size() == FHead.size() + FTail.size() &&
         text.starts_with(FHead) && text.ends_with(FTail);
}

bool TcxMaskEditRegExprMode::FollowsCaret() const {
  return HasLiveEdit() && Edit().HandleAllocated() && IsCompiled();
}

void TcxMaskEditRegExprMode::SyncHeadTail() {
  if (!FollowsCaret()) return;
  FollowCaseRule();
  const std::wstring text = Edit().GetDisplayValue();
  if (!FCaretDirty && IsInStep(text)) return;
  FCaretDirty = false;
  FExpression.Restart();
  const int caret = std::min(Edit().GetCaretCharIndex(), CountOf(text));
  FHead = text.substr(0, caret);
  FTail = text.substr(caret);
  FExpression.AdvanceText(FHead);  // A refused character stays in the head all the same.
}

bool TcxMaskEditRegExprMode::TailFits() {
  int taken = 0;
  for (wchar_t character : FTail) {
    if (!FExpression.Advance(character)) break;
    ++taken;
  }
  for (int step = 0; step < taken; ++step) FExpression.StepBack();
  return taken == CountOf(FTail);
}

void TcxMaskEditRegExprMode::DropTail() {
  std::wstring text = Edit().GetDisplayValue();
  text.erase(std::min(Edit().GetSelStart(), CountOf(text)), FTail.size());
  FTail.clear();
  Edit().ShowTypedText(text, CountOf(text));
  FCaretDirty = false;  // The head still stands where it stood.
}

void TcxMaskEditRegExprMode::StepBack() {
  FExpression.StepBack();
  MoveToTail(FHead, FTail, 1);
}

void TcxMaskEditRegExprMode::StepForward() {
  wchar_t character = FTail.front();
  FExpression.Advance(character);  // A refused character moves all the same.
  MoveToHead(FHead, FTail, 1);
}

void TcxMaskEditRegExprMode::CutSelection() {
  const auto [start, end] = Edit().GetSelection();
  const int length = end - start;
  if (start == CountOf(FHead)) {
    FCutText = FTail.substr(0, length);
    FTail.erase(0, length);
    FCutAtCaret = true;
  } else if (CountOf(FHead) == end) {
    FCutText = FHead.substr(start);
    FHead.resize(start);
    for (int step = 0; step < length; ++step) FExpression.StepBack();
    FCutAtCaret = false;
  }
}

void TcxMaskEditRegExprMode::RestoreSelection() {
  if (FCutAtCaret) {
    FTail.insert(0, FCutText);
  } else {
    FExpression.AdvanceText(FCutText);
    FHead += FCutText;
  }
  FCutText.clear();
}

bool TcxMaskEditRegExprMode::Refuse() {
  FCutText.clear();
  BeepIfAllowed();
  return false;
}

std::wstring TcxMaskEditRegExprMode::FormatMaskText(std::wstring_view text, bool) {
  if (!IsCompiled()) return {};
  // The expression leaves the head, which is built anew for the next key.
  FHead.clear();
  FTail.clear();
  FCaretDirty = true;
  FExpression.Restart();
  return FExpression.AdvanceText(text);
}

bool TcxMaskEditRegExprMode::IsTextValid(std::wstring& text) {
  if (text.empty()) return true;
  TcxRegExpr expression;
  expression.CaseInsensitive = GetProperties()->GetCaseInsensitive();
  if (!CompileCopy(expression)) return false;
  for (wchar_t character : text) {
    if (!expression.Advance(character)) return false;
  }
  return GetProperties()->IgnoreMaskBlank || expression.AtFinalState();
}

void TcxMaskEditRegExprMode::PrepareSelectAll() {
  SyncHeadTail();
  if (!IsCompiled()) return;
  FExpression.AdvanceText(FTail);
  FHead += FTail;
  FTail.clear();
}

void TcxMaskEditRegExprMode::SetModeText(std::wstring_view text) {
  if (!IsCompiled()) return;
  FExpression.Restart();
  if (PasteLength >= 1 && !text.empty()) {
    const int selStart = HasLiveEdit() ? Edit().GetSelStart() : 0;
    const size_t pasted = std::min<size_t>(selStart + PasteLength, text.size());
    FHead = text.substr(0, pasted);
    FTail = text.substr(pasted);
    FExpression.AdvanceText(FHead);
    PasteLength = 0;
  } else {
    FHead.clear();
    FTail = text;
  }
}

void TcxMaskEditRegExprMode::RefreshEditValue() {
  Inherited::RefreshEditValue();
  if (!HasLiveEdit() || !IsCompiled()) return;
  FHead = Edit().GetDisplayValue();
  FTail.clear();
  Edit().SetSelStart(CountOf(FHead));
  FExpression.Restart();
  FExpression.AdvanceText(FHead);
  FCaretDirty = false;
}

bool TcxMaskEditRegExprMode::PressChar(wchar_t& character) {
  SyncHeadTail();
  const bool cut = Edit().GetSelLength() > 0;
  if (cut) CutSelection();
  if (!FExpression.Advance(character)) {
    RestoreSelection();
    return Refuse();
  }
  FCutText.clear();
  FHead += character;
  if (TailFits()) return true;
  if (cut) {
    Edit().SendInnerKey(VK_DELETE);
    Edit().SendInnerChar(character);
  }
  DropTail();
  if (!cut) return true;
  BeepIfAllowed();
  return false;
}

bool TcxMaskEditRegExprMode::RemoveSelection(bool backspace) {
  CutSelection();
  FCutText.clear();
  if (TailFits()) return true;
  if (backspace) {
    Edit().SendInnerChar(VK_BACK);
  } else {
    Edit().SendInnerKey(VK_DELETE);
  }
  DropTail();
  BeepIfAllowed();
  return false;
}

bool TcxMaskEditRegExprMode::PressBackspace() {
  SyncHeadTail();
  if (Edit().GetSelLength() > 0) return RemoveSelection(true);
  if (FHead.empty()) return true;
  FExpression.StepBack();
  FHead.pop_back();
  if (!TailFits()) DropTail();
  return true;
}

bool TcxMaskEditRegExprMode::PressDelete() {
  SyncHeadTail();
  if (Edit().GetSelLength() > 0) return RemoveSelection(false);
  if (FTail.empty()) return true;
  FTail.erase(0, 1);
  if (TailFits()) return true;
  // The pending Delete takes the one character that is left of the tail.
  DropTail();
  if (const int length = CountOf(Edit().GetDisplayValue()); length > 0) {
    Edit().SelectSilently(length - 1, 0);
  }
  return true;
}

bool TcxMaskEditRegExprMode::PressHome() {
  SyncHeadTail();
  if (FHead.empty()) return true;
  FTail.insert(0, FHead);
  FHead.clear();
  FExpression.Restart();
  return true;
}

bool TcxMaskEditRegExprMode::PressEnd() {
  SyncHeadTail();
  if (FTail.empty()) return true;
  FExpression.AdvanceText(FTail);
  FHead += FTail;
  FTail.clear();
  return true;
}

bool TcxMaskEditRegExprMode::PressLeft() {
  SyncHeadTail();
  if (FHead.empty()) return true;
  const auto [start, end] = Edit().GetSelection();
  if (start == end || Edit().IsShiftHeld()) {
    StepBack();
  } else if (CountOf(FHead) == end) {
    for (int step = start; step < end; ++step) StepBack();
  }
  return true;
}

bool TcxMaskEditRegExprMode::PressRight() {
  SyncHeadTail();
  if (FTail.empty()) return true;
  const auto [start, end] = Edit().GetSelection();
  if (start == end || Edit().IsShiftHeld()) {
    StepForward();
  } else if (CountOf(FHead) == start) {
    for (int step = start; step < end && !FTail.empty(); ++step) StepForward();
  }
  return true;
}

TROVANA_DEFINE_CLASS(TcxMaskEditRegExprExMode)

void TcxMaskEditRegExprExMode::Create(TcxCustomMaskEdit* edit,
                                      const TcxCustomMaskEditProperties* properties) {
  Inherited::Create(edit, properties);
  Expression().OnLiteralAdded = [this](wchar_t literal) { FForcedText += literal; };
  Expression().OnLiteralRemoved = [this] { ++FRemovedCount; };
  Expression().SetAutoComplete(true);
  ResetForced();
}

void TcxMaskEditRegExprExMode::ResetForced() {
  FForcedText.clear();
  FRemovedCount = 0;
}

void TcxMaskEditRegExprExMode::ResumeAutoComplete() {
  ResetForced();
  Expression().SetAutoComplete(true);
  if (!FForcedText.empty()) Expression().StepBack();
  ResetForced();
}

void TcxMaskEditRegExprExMode::Compile(std::wstring_view mask) {
  ResetForced();
  Inherited::Compile(mask);
  DeferEditValueUpdate();
}

std::wstring TcxMaskEditRegExprExMode::GetEmptyString() {
  FProbeText.clear();
  TcxRegExpr probe;
  if (!CompileCopy(probe)) return {};
  probe.OnLiteralAdded = [this](wchar_t literal) { FProbeText += literal; };
  probe.SetAutoComplete(true);
  return FProbeText;
}

std::wstring TcxMaskEditRegExprExMode::FormatMaskText(std::wstring_view text,
                                                      bool textHasLiterals) {
  if (!IsCompiled()) return {};
  Expression().SetAutoComplete(false);
  ResetForced();
  std::wstring accepted = Inherited::FormatMaskText(text, textHasLiterals);
  Expression().SetAutoComplete(true);
  return accepted + FForcedText;
}

bool TcxMaskEditRegExprExMode::IsTextValid(std::wstring& text) {
  return text == GetEmptyString() || Inherited::IsTextValid(text);
}

void TcxMaskEditRegExprExMode::PrepareSelectAll() {
  SyncCaretEx();
  if (!IsCompiled()) return;
  Expression().SetAutoComplete(false);
  Inherited::PrepareSelectAll();
  ResumeAutoComplete();
}

void TcxMaskEditRegExprExMode::SetModeText(std::wstring_view text) {
  if (!IsCompiled()) return;
  Expression().SetAutoComplete(false);
  Expression().Restart();
  Expression().AdvanceText(text);
  ResetForced();
  Expression().SetAutoComplete(true);
  FHead = text;
  FHead += FForcedText;
  FTail.clear();
  ResetForced();
  if (HasLiveEdit()) {
    FCaretDirty = true;
    SyncCaretEx();
  }
  PasteLength = 0;
}

void TcxMaskEditRegExprExMode::StepUnitForward() {
  ResetForced();
  wchar_t character = FTail.front();
  Expression().Advance(character);
  MoveToHead(FHead, FTail, 1 + FForcedText.size());
  ResetForced();
}

void TcxMaskEditRegExprExMode::StepUnitBack() {
  ResetForced();
  const bool stepped = Expression().StepBack();
  const size_t count = FRemovedCount + (stepped ? 1 : 0);
  MoveToTail(FHead, FTail, Expression().AtStartState() || count == 0 ? FHead.size() : count);
  ResetForced();
}

void TcxMaskEditRegExprExMode::SyncCaretEx(bool toUnitEnd) {
  if (!FollowsCaret()) return;
  FollowCaseRule();
  const std::wstring text = Edit().GetDisplayValue();
  if (!IsInStep(text)) {
    FHead.clear();
    FTail = text;
    Expression().Restart();
    FCaretDirty = true;
  }
  if (!FCaretDirty) return;
  FCaretDirty = false;
  const auto [start, end] = Edit().GetSelection();
  bool caretMoved = false;
  if (CountOf(FHead) < start) {
    while (CountOf(FHead) < start && !FTail.empty()) StepUnitForward();
    caretMoved = CountOf(FHead) > start;
    if (caretMoved && !toUnitEnd) StepUnitBack();
  } else {
    while (CountOf(FHead) > start) StepUnitBack();
    caretMoved = CountOf(FHead) < start;
    if (caretMoved && toUnitEnd) StepUnitForward();
  }
  if (start < end) {
    const int selectionStart = caretMoved ? CountOf(FHead) : start;
    while (CountOf(FHead) < end && !FTail.empty()) StepUnitForward();
    Edit().SelectSilently(selectionStart, CountOf(FHead) - selectionStart);
  } else if (caretMoved) {
    Edit().SelectSilently(CountOf(FHead), 0);
  }
}

void TcxMaskEditRegExprExMode::BeforePaste() {
  SyncCaretEx();
  if (FollowsCaret() && Edit().GetSelStart() == 0) SparePrefix();
}

// The caret stands after the last pasted character, before the literals that it forces.
void TcxMaskEditRegExprExMode::AfterPaste() {
  FCaretDirty = true;
  SyncCaretEx(true);
}

void TcxMaskEditRegExprExMode::CutSelection() {
  Expression().SetAutoComplete(false);
  Inherited::CutSelection();
  ResumeAutoComplete();
}

void TcxMaskEditRegExprExMode::RestoreSelection() {
  Expression().SetAutoComplete(false);
  Inherited::RestoreSelection();
  ResumeAutoComplete();
}

bool TcxMaskEditRegExprExMode::SparePrefix() {
  Expression().Restart();
  ResetForced();
  Expression().SetAutoComplete(true);
  const std::wstring prefix = FForcedText;
  ResetForced();
  if (prefix.empty()) return false;
  std::wstring text = Edit().GetDisplayValue();
  int end = Edit().GetSelection().End;
  if (!text.starts_with(prefix)) {
    // The text lost them by other means, so they are typed again in front of it.
    Edit().SelectSilently(0, 0);
    for (const wchar_t literal : prefix) Edit().SendInnerChar(literal);
    text.insert(0, prefix);
    end += CountOf(prefix);
  }
  FHead = prefix;
  FTail = text.substr(prefix.size());
  FCutText.clear();
  Edit().SelectSilently(CountOf(prefix), std::max(end - CountOf(prefix), 0));
  return Edit().GetSelStart() > 0;  // Unless the inner edit refused them.
}

void TcxMaskEditRegExprExMode::KeepTail() {
  const int caret = Edit().GetSelStart();
  Expression().AdvanceText(FTail);
  ResetForced();
  Expression().SetAutoComplete(true);
  Expression().SetAutoComplete(false);
  Edit().SelectSilently(caret + CountOf(FTail), 0);
  for (const wchar_t literal : FForcedText) {
    FTail += literal;
    Edit().SendInnerChar(literal);
  }
  for (size_t step = 0; step < FTail.size(); ++step) Expression().StepBack();
  Edit().SelectSilently(caret, 0);
  ResetForced();
}

void TcxMaskEditRegExprExMode::KeepOrDropTail() {
  Expression().SetAutoComplete(false);
  if (TailFits()) {
    KeepTail();
  } else {
    DropTail();
  }
  ResumeAutoComplete();
}

bool TcxMaskEditRegExprExMode::PressChar(wchar_t& character) {
  SyncCaretEx();
  ResetForced();
  const auto [start, end] = Edit().GetSelection();
  if (start < end) CutSelection();
  // The literals that open the text stay; the character goes after them.
  if (start == 0 && (start < end || FHead.empty()) && SparePrefix()) {
    return PressChar(character);
  }
  if (!Expression().Advance(character)) {
    if (start < end) RestoreSelection();
    BeepIfAllowed();
    return false;
  }
  FCutText.clear();
  const std::wstring typed = character + FForcedText;
  FHead += typed;
  for (const wchar_t each : typed) Edit().SendInnerChar(each);
  KeepOrDropTail();
  return false;
}

bool TcxMaskEditRegExprExMode::PressBackspace() {
  SyncCaretEx();
  ResetForced();
  const auto [start, end] = Edit().GetSelection();
  if (start < end) {
    CutSelection();
    if (start == 0 && SparePrefix()) return PressBackspace();
    FCutText.clear();
    Edit().SendInnerChar(VK_BACK);
    KeepOrDropTail();
    return false;
  }
  if (FHead.empty()) return false;
  Expression().StepBack();
  if (Expression().AtStartState() && start == FRemovedCount) {
    // Only literals that the pattern forces stand before the caret.
    wchar_t first = FHead.front();
    Expression().Advance(first);
    ResetForced();
    BeepIfAllowed();
    return false;
  }
  const int count = std::min(FRemovedCount + 1, CountOf(FHead));
  FHead.resize(FHead.size() - count);
  for (int step = 0; step < count; ++step) Edit().SendInnerChar(VK_BACK);
  KeepOrDropTail();
  return false;
}

bool TcxMaskEditRegExprExMode::PressDelete() {
  SyncCaretEx();
  ResetForced();
  if (Edit().GetSelLength() > 0) return PressBackspace();
  if (FTail.empty()) return false;
  if (Edit().GetSelStart() == 0 && !GetEmptyString().empty()) {
    BeepIfAllowed();
    return false;
  }
  wchar_t character = FTail.front();
  const bool taken = Expression().Advance(character);
  const int count = std::min(1 + CountOf(FForcedText), CountOf(FTail));
  for (int step = 0; step < count; ++step) Edit().SendInnerKey(VK_DELETE);
  FTail.erase(0, count);
  if (taken) Expression().StepBack();
  KeepOrDropTail();
  return false;
}

bool TcxMaskEditRegExprExMode::PressHome() {
  SyncCaretEx();
  ResetForced();
  return Inherited::PressHome();
}

bool TcxMaskEditRegExprExMode::PressEnd() {
  SyncCaretEx();
  ResetForced();
  Expression().SetAutoComplete(false);
  const bool goesOn = Inherited::PressEnd();
  ResumeAutoComplete();
  return goesOn;
}

bool TcxMaskEditRegExprExMode::PressLeft() {
  SyncCaretEx();
  ResetForced();
  const auto [start, end] = Edit().GetSelection();
  if (start < end && !Edit().IsShiftHeld()) {
    if (CountOf(FHead) != end) return true;
    Expression().SetAutoComplete(false);
    Inherited::PressLeft();
    ResumeAutoComplete();
    return true;
  }
  if (FHead.empty()) return true;
  // Stepping back takes the literals completed after the character too; the caret jumps over
  // them, or to the start when only the literals that open the text stood before it.
  Inherited::PressLeft();
  const int extra =
      Expression().AtStartState() ? CountOf(FHead) : std::min(FRemovedCount, CountOf(FHead));
  MoveToTail(FHead, FTail, extra);
  for (int step = 0; step < extra; ++step) Edit().SendInnerKey(VK_LEFT);
  ResetForced();
  return true;
}

bool TcxMaskEditRegExprExMode::PressRight() {
  SyncCaretEx();
  ResetForced();
  const auto [start, end] = Edit().GetSelection();
  if (start < end && !Edit().IsShiftHeld()) {
    if (CountOf(FHead) != start) return true;
    Expression().SetAutoComplete(false);
    Inherited::PressRight();
    ResumeAutoComplete();
    return true;
  }
  if (FTail.empty()) return true;
  Inherited::PressRight();
  const int extra = std::min(CountOf(FForcedText), CountOf(FTail));
  MoveToHead(FHead, FTail, extra);
  for (int step = 0; step < extra; ++step) Edit().SendInnerKey(VK_RIGHT);
  ResetForced();
  return true;
}

}  // namespace trovana::ui
