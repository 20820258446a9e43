#include "trovana/ui/editors/masks/reg_expr_automat.h"

#include <algorithm>

namespace trovana::ui {
namespace {

// The index from which every item of the alternative can be the last one matched; -1 when the
// alternative can be left out altogether.
int LastRequiredIndex(const TcxRegExprParserAlt& alt) {
  int index = static_cast<int>(alt.size()) - 1;
  while (index >= 0 && alt[index]->IsOptional()) --index;
  return index;
}

}  // namespace

TcxRegExprAutomat::TcxRegExprAutomat(const TcxRegExprParserAlts& alts) {
  const bool acceptsEmpty = std::any_of(alts.begin(), alts.end(),
                                        [](const auto& alt) { return LastRequiredIndex(alt) < 0; });
  const int start = AddState(nullptr, acceptsEmpty);
  BuildAlternatives(alts, start, true);
  FPath = {{start}};
}

int TcxRegExprAutomat::AddState(std::shared_ptr<const TcxRegExprItem> item, bool final) {
  FStates.push_back({.Item = std::move(item), .Final = final});
  return static_cast<int>(FStates.size()) - 1;
}

// Both builders return the junction that follows what they have built.
int TcxRegExprAutomat::BuildAlternatives(const TcxRegExprParserAlts& alts, int start,
                                         bool endsPattern) {
  const int finish = AddState();
  for (const TcxRegExprParserAlt& alt : alts) {
    const int lastRequired = LastRequiredIndex(alt);
    int reached = start;
    for (int index = 0; index < std::ssize(alt); ++index) {
      reached = BuildItem(*alt[index], reached, endsPattern && index >= lastRequired);
    }
    Link(reached, finish);
  }
  return finish;
}

int TcxRegExprAutomat::BuildItem(const TcxRegExprParserItem& item, int before, bool endsPattern) {
  const int entry = AddState(item.Match, item.Match && endsPattern);
  const int exit = item.Match ? entry : BuildAlternatives(item.Alts, entry, endsPattern);
  const int after = AddState();
  Link(before, entry);
  Link(exit, after);
  if (item.Quantifier.AllowsNone) Link(before, after);
  if (item.Quantifier.AllowsMany) Link(exit, entry);
  return after;
}

// Each state is visited once, so neither loops of junctions nor overlapping alternatives cost more.
auto TcxRegExprAutomat::CandidatesOf(const TcxRegExprStates& states) const -> TcxRegExprStates {
  std::vector<bool> visited(FStates.size());
  TcxRegExprStates candidates;
  TcxRegExprStates sources = states;
  for (size_t next = 0; next < sources.size(); ++next) {
    for (int successor : FStates[sources[next]].Successors) {
      if (visited[successor]) continue;
      visited[successor] = true;
      (FStates[successor].Item ? candidates : sources).push_back(successor);
    }
  }
  std::sort(candidates.begin(), candidates.end());  // Into the order of the pattern.
  return candidates;
}

bool TcxRegExprAutomat::HasFinal(const TcxRegExprStates& states) const {
  return std::any_of(states.begin(), states.end(),
                     [this](int each) { return FStates[each].Final; });
}

std::optional<wchar_t> TcxRegExprAutomat::GetUniqueSymbol(const TcxRegExprStates& states) const {
  std::optional<wchar_t> unique;
  for (int state : states) {
    const auto symbol = FStates[state].Item ? FStates[state].Item->GetSymbol() : std::nullopt;
    if (!symbol || (unique && unique != symbol)) return std::nullopt;
    unique = symbol;
  }
  return unique;
}

bool TcxRegExprAutomat::Advance(wchar_t& character, bool caseInsensitive) {
  TcxRegExprStates reached;
  for (int state : CandidatesOf(FPath.back())) {
    if (FStates[state].Item->Matches(character, caseInsensitive)) reached.push_back(state);
  }
  if (reached.empty()) return false;
  FPath.push_back(std::move(reached));
  return true;
}

bool TcxRegExprAutomat::StepBack() {
  if (IsAtStart()) return false;
  FPath.pop_back();
  return true;
}

void TcxRegExprAutomat::CompleteLiterals(const std::function<void(wchar_t)>& added) {
  // A run longer than the graph is a loop that never reaches an end.
  for (size_t taken = 0; taken < FStates.size() && !IsAtFinal(); ++taken) {
    TcxRegExprStates candidates = CandidatesOf(FPath.back());
    const std::optional<wchar_t> symbol = GetUniqueSymbol(candidates);
    if (!symbol) return;
    added(*symbol);
    FPath.push_back(std::move(candidates));
  }
}

void TcxRegExprAutomat::RemoveCompletedLiterals(const std::function<void()>& removed) {
  while (!IsAtStart() && GetUniqueSymbol(FPath.back())) {
    const TcxRegExprStates& previous = FPath[FPath.size() - 2];
    if (HasFinal(previous) || !GetUniqueSymbol(CandidatesOf(previous))) return;
    removed();
    FPath.pop_back();
  }
}

}  // namespace trovana::ui
