#pragma once

#include <string>

#include "trovana/ui/editors/masks/mask_mode.h"
#include "trovana/ui/editors/masks/reg_expr.h"

namespace trovana::ui {

// Lets only such text be typed as can still grow into a match of a regular expression. What follows
// a change is dropped when it no longer fits.
//
// The text is kept in two parts: the head before the caret, over which the expression has been led,
// and the tail after it. A key changes both a little at the caret, so it costs the same however
// long the text is; when the caret or the text changed in some other way, they are built anew.
class TcxMaskEditRegExprMode : public TcxMaskEditCustomMode {
  TROVANA_CLASS(TcxMaskEditRegExprMode, TcxMaskEditCustomMode)

 public:
  // TcxMaskEditCustomMode
  void Create(TcxCustomMaskEdit* edit, const TcxCustomMaskEditProperties* properties) override;
  TcxEditMaskKind GetModeKind() const override { return emkRegExpr; }
  // Raises EcxMaskEditError, with a line for each fault of the mask.
  void Compile(std::wstring_view mask) override;
  std::wstring FormatMaskText(std::wstring_view text, bool textHasLiterals) override;
  std::wstring GetDisplayText(std::wstring_view text, bool textHasLiterals) override {
    return std::wstring(text);
  }
  bool IsTextValid(std::wstring& text) override;
  void PrepareSelectAll() override;
  bool PressChar(wchar_t& character) override;
  bool PressBackspace() override;
  bool PressDelete() override;
  bool PressHome() override;
  bool PressEnd() override;
  bool PressLeft() override;
  bool PressRight() override;
  void CaretMoved() override { FCaretDirty = true; }
  void SetModeText(std::wstring_view text) override;
  void RefreshEditValue() override;

  // Takes the selection out of the head or the tail, whichever it borders on at the caret.
  virtual void CutSelection();
  // Puts back what CutSelection took.
  virtual void RestoreSelection();

 protected:
  TcxRegExpr& Expression() { return FExpression; }
  bool IsCompiled() const { return FExpression.Compiled(); }
  // Compiles a second, independent expression of the same pattern; false unless this one compiles.
  bool CompileCopy(TcxRegExpr& copy);

  // Whether there is an edit on show whose caret the head and the tail follow.
  bool FollowsCaret() const;
  // Builds the head and the tail anew from the edit when the caret moved by other means.
  void SyncHeadTail();
  // Whether the head and the tail are still those of the text and the selection on show.
  bool IsInStep(std::wstring_view text) const;
  // The case rule may change in the properties while the mode lives.
  void FollowCaseRule();
  // Whether the tail can follow the head. The expression is left where it was.
  bool TailFits();
  // Removes the tail from the edit and puts the caret at the end.
  void DropTail();
  // The caret passes one character: the expression steps back over it, or is led over it.
  void StepBack();
  void StepForward();

  std::wstring FHead;
  std::wstring FTail;
  // What CutSelection took, and whether it came from the start of the tail.
  std::wstring FCutText;
  bool FCutAtCaret = false;
  bool FCaretDirty = false;

 private:
  // Ends a refused key: the cut text is gone, and the edit beeps.
  bool Refuse();
  // Backspace or Delete on a selection; true when the inner edit is left to remove it.
  bool RemoveSelection(bool backspace);

  TcxRegExpr FExpression;
};

// Also types the literals that the pattern forces. They form one unit with the character before
// them, which the caret jumps over and deletion removes as a whole.
class TcxMaskEditRegExprExMode : public TcxMaskEditRegExprMode {
  TROVANA_CLASS(TcxMaskEditRegExprExMode, TcxMaskEditRegExprMode)

 public:
  // TcxMaskEditCustomMode
  void Create(TcxCustomMaskEdit* edit, const TcxCustomMaskEditProperties* properties) override;
  TcxEditMaskKind GetModeKind() const override { return emkRegExprEx; }
  void Compile(std::wstring_view mask) override;
  // The literals that the pattern forces at its start.
  std::wstring GetEmptyString() override;
  std::wstring FormatMaskText(std::wstring_view text, bool textHasLiterals) override;
  bool IsTextValid(std::wstring& text) override;
  void PrepareSelectAll() override;
  bool PressChar(wchar_t& character) override;
  bool PressBackspace() override;
  bool PressDelete() override;
  bool PressHome() override;
  bool PressEnd() override;
  bool PressLeft() override;
  bool PressRight() override;
  void SetModeText(std::wstring_view text) override;
  // A paste goes after the literals that open the text, and ends after those that its last
  // character forces, as typing does.
  void BeforePaste() override;
  void AfterPaste() override;

  // TcxMaskEditRegExprMode
  void CutSelection() override;
  void RestoreSelection() override;

 private:
  void ResetForced();
  // Turns auto-completion on again without taking the literals that follow the head: the tail
  // holds them already.
  void ResumeAutoComplete();
  // Moves the head and the tail so that the caret and the selection stand between units. A caret
  // within a unit goes to its start, or with toUnitEnd to its end.
  void SyncCaretEx(bool toUnitEnd = false);
  // One unit: a character with the literals forced after it.
  void StepUnitForward();
  void StepUnitBack();
  // Keeps the literals that open the text out of a selection from the start, or puts the caret
  // after them, and leads the head over them; false when the pattern forces none.
  bool SparePrefix();
  // Shows the tail again after the head, completed by the literals that it now forces.
  void KeepTail();
  void KeepOrDropTail();

  // The literals the expression reported since the last reset, and how many it took back.
  std::wstring FForcedText;
  int FRemovedCount = 0;
  // The literals a second expression reported.
  std::wstring FProbeText;
};

}  // namespace trovana::ui
