#include "trovana/ui/editors/masks/reg_expr_automat.h"

#include <utility>

#include "trovana/ui/editors/masks/reg_expr.h"

namespace trovana::ui {

TcxRegExprAutomat::TcxRegExprAutomat(TcxRegExpr& owner, TcxRegExprParserAlts alts)
    : FOwner(owner), FAlts(std::move(alts)) {
  for (const TcxRegExprParserAlt& alt : FAlts) {
    FStart.LinkAll(FirstStatesOf(alt));
    if (AllowsNone(alt)) FStart.MarkFinal();
  }
  FCurrent.Append(FStart);
}

bool TcxRegExprAutomat::Advance(wchar_t& character, bool caseInsensitive) {
  TcxRegExprStates reached = FCurrent.StepAll(character, caseInsensitive);
  if (reached.Count() == 0) return false;
  FHistory.push_back(std::exchange(FCurrent, std::move(reached)));
  return true;
}

bool TcxRegExprAutomat::StepBack() {
  if (FHistory.empty()) return false;
  FCurrent = std::move(FHistory.back());
  FHistory.pop_back();
  return true;
}

void TcxRegExprAutomat::Restart() {
  FHistory.clear();
  FCurrent = {};
  FCurrent.Append(FStart);
}

// Every loop of a pattern has a way out to what follows it, so a run of forced literals ends at a
// final state or at a choice.
void TcxRegExprAutomat::CompleteLiterals() {
  while (!IsAtFinal()) {
    TcxRegExprStates candidates = Candidates();
    const std::optional<wchar_t> symbol = candidates.GetUniqueSymbol();
    if (!symbol) return;
    FOwner.OnLiteralAdded(*symbol);
    FHistory.push_back(std::exchange(FCurrent, std::move(candidates)));
  }
}

// A literal had been forced when the states before it left no choice and no way to end.
void TcxRegExprAutomat::RemoveCompletedLiterals() {
  while (!FHistory.empty() && FCurrent.GetUniqueSymbol()) {
    const TcxRegExprStates& previous = FHistory.back();
    if (previous.HasFinal() || !previous.CandidatesOf().GetUniqueSymbol()) return;
    FOwner.OnLiteralRemoved();
    StepBack();
  }
}

}  // namespace trovana::ui
