#pragma once

#include <vector>

#include "trovana/ui/editors/masks/mask_mode.h"
#include "trovana/ui/editors/masks/reg_expr.h"

namespace trovana::ui {

// Lets only such text be typed as can still grow into a match of a regular expression. What follows
// a change is dropped when it no longer fits.
class TcxMaskEditRegExprMode : public TcxMaskEditCustomMode {
  TROVANA_CLASS(TcxMaskEditRegExprMode, TcxMaskEditCustomMode)

 public:
  // TcxMaskEditCustomMode
  TcxEditMaskKind GetModeKind() const override { return emkRegExpr; }
  // Raises EcxMaskEditError, with a line for each fault of the mask.
  void Compile(std::wstring_view mask) override;
  std::wstring FormatMaskText(std::wstring_view text, bool textHasLiterals) override;
  std::wstring GetDisplayText(std::wstring_view text, bool textHasLiterals) override {
    return std::wstring(text);
  }
  bool IsTextValid(std::wstring& text) override;
  bool PressChar(wchar_t& character) override;
  bool PressBackspace() override;
  bool PressDelete() override;
  void RefreshEditValue() override;

 protected:
  bool IsCompiled() const { return FExpression.Compiled(); }
  // The head is the text that the expression has been led over. Only the part in which the new head
  // differs is walked again, so a key costs the same however long the text is.
  const std::wstring& Head() const { return FHead; }
  void MoveHead(std::wstring_view head);
  // Extends the head by the character if that can come next.
  bool Accept(wchar_t& character);
  // When it does, the head is extended by it.
  bool TailFits(std::wstring_view tail);
  // Extends the head by the literals that the pattern forces after it, and returns them.
  std::wstring TakeForcedText();

 private:
  // Takes the range out of the text; true when the inner edit can be left to do so.
  bool Remove(int start, int end);
  void DropTail(bool hadSelection);

  TcxRegExpr FExpression;
  std::wstring FHead;
  // For each character of the head, whether the expression took it.
  std::vector<bool> FTaken;
};

// Also types the literals that the pattern forces. They form one unit with the character before
// them, which the caret jumps over and deletion removes as a whole.
class TcxMaskEditRegExprExMode : public TcxMaskEditRegExprMode {
  TROVANA_CLASS(TcxMaskEditRegExprExMode, TcxMaskEditRegExprMode)

 public:
  // TcxMaskEditCustomMode
  TcxEditMaskKind GetModeKind() const override { return emkRegExprEx; }
  void Compile(std::wstring_view mask) override;
  std::wstring GetEmptyString() override { return FLeadingLiterals; }
  std::wstring FormatMaskText(std::wstring_view text, bool textHasLiterals) override;
  bool IsTextValid(std::wstring& text) override;
  bool PressChar(wchar_t& character) override;
  bool PressBackspace() override;
  bool PressDelete() override;
  bool PressLeft() override { return StepOverUnit(VK_LEFT); }
  bool PressRight() override { return StepOverUnit(VK_RIGHT); }
  void BeforePaste() override { SyncCaretEx(); }

 private:
  bool IsUnitBoundary(std::wstring_view text, int position);
  int BoundaryAtOrBefore(std::wstring_view text, int position);
  int BoundaryAtOrAfter(std::wstring_view text, int position);
  // Widens the selection to whole units, and returns the text.
  std::wstring SyncCaretEx();
  bool StepOverUnit(WORD key);
  // Leads the expression over the text before the position, or at least the leading literals.
  void MoveHeadBefore(std::wstring_view text, int position);
  void RemoveUnits(std::wstring_view text, int start, int end);
  // Shows the head, with the caret after it, and what still fits of the text from `tailStart` on.
  void KeepTail(std::wstring_view text, int tailStart);

  std::wstring FLeadingLiterals;
};

}  // namespace trovana::ui
