#pragma once

#include <vector>

#include "trovana/ui/editors/masks/reg_expr_parser_item.h"

namespace trovana::ui {

class TcxRegExpr;

// Walks the graph of a pattern one character at a time, and remembers the way back.
class TcxRegExprAutomat {
 public:
  // The owner hears of the literals that completion adds and removes.
  TcxRegExprAutomat(TcxRegExpr& owner, TcxRegExprParserAlts alts);
  TcxRegExprAutomat(const TcxRegExprAutomat&) = delete;
  TcxRegExprAutomat& operator=(const TcxRegExprAutomat&) = delete;

  // Each answers false, and changes nothing, when the step is not possible.
  bool Advance(wchar_t& character, bool caseInsensitive);
  bool StepBack();
  void Restart();

  bool IsAtStart() const { return FCurrent.Count() > 0 && &FCurrent.Items(0) == &FStart; }
  bool IsAtFinal() const { return FCurrent.HasFinal(); }
  // The states that may take the next character.
  TcxRegExprStates Candidates() const { return FCurrent.CandidatesOf(); }

  // Takes the characters for which the pattern leaves no choice, up to a place where it may end.
  void CompleteLiterals();
  // Steps back over the characters that CompleteLiterals would take.
  void RemoveCompletedLiterals();

 private:
  TcxRegExpr& FOwner;
  TcxRegExprParserAlts FAlts;
  TcxRegExprSimpleState FStart;
  TcxRegExprStates FCurrent;
  // The states before each character taken.
  std::vector<TcxRegExprStates> FHistory;
};

}  // namespace trovana::ui
