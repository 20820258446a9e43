#include "trovana/ui/editors/masks/reg_expr_state.h"

#include <algorithm>
#include <utility>

namespace trovana::ui {

void TcxRegExprStates::AppendAll(TcxRegExprStates&& other) {
  if (FItems.empty()) {
    FItems = std::move(other.FItems);
  } else {
    FItems.insert(FItems.end(), other.FItems.begin(), other.FItems.end());
  }
  other.FItems.clear();
}

TcxRegExprStates TcxRegExprStates::StepAll(wchar_t& character, bool caseInsensitive) const {
  TcxRegExprWalk walk;
  TcxRegExprStates result;
  for (TcxRegExprState* state : FItems) {
    result.AppendAll(state->StepFrom(character, caseInsensitive, walk));
  }
  return result;
}

TcxRegExprStates TcxRegExprStates::CandidatesOf() const {
  TcxRegExprWalk walk;
  TcxRegExprStates result;
  for (TcxRegExprState* state : FItems) result.AppendAll(state->NextCandidates(walk));
  return result;
}

bool TcxRegExprStates::HasFinal() const {
  return std::any_of(FItems.begin(), FItems.end(), [](auto* state) { return state->IsFinal(); });
}

std::optional<wchar_t> TcxRegExprStates::GetUniqueSymbol() const {
  std::optional<wchar_t> unique;
  for (const TcxRegExprState* state : FItems) {
    const auto* simple = dynamic_cast<const TcxRegExprSimpleState*>(state);
    const auto symbol = simple && simple->GetItem() ? simple->GetItem()->GetSymbol() : std::nullopt;
    if (!symbol || (unique && unique != symbol)) return std::nullopt;
    unique = symbol;
  }
  return unique;
}

TcxRegExprStates TcxRegExprState::Consume(wchar_t&, bool, TcxRegExprWalk&) { return {}; }

TcxRegExprStates TcxRegExprState::Expand(TcxRegExprWalk&) {
  TcxRegExprStates result;
  result.Append(*this);
  return result;
}

TcxRegExprStates TcxRegExprState::StepFrom(wchar_t& character, bool caseInsensitive,
                                           TcxRegExprWalk& walk) {
  return walk.Follow(*this, [&](TcxRegExprState& successor) {
    return successor.Consume(character, caseInsensitive, walk);
  });
}

TcxRegExprStates TcxRegExprState::NextCandidates(TcxRegExprWalk& walk) {
  return walk.Follow(*this, [&walk](TcxRegExprState& successor) { return successor.Expand(walk); });
}

TcxRegExprStates TcxRegExprSimpleState::Consume(wchar_t& character, bool caseInsensitive,
                                                TcxRegExprWalk&) {
  if (!FItem || !FItem->Matches(character, caseInsensitive)) return {};
  TcxRegExprStates result;
  result.Append(*this);
  return result;
}

TcxRegExprStates TcxRegExprBlockState::Consume(wchar_t&, bool, TcxRegExprWalk& walk) {
  walk.PassOn(*this);
  return {};
}

TcxRegExprStates TcxRegExprBlockState::Expand(TcxRegExprWalk& walk) {
  walk.PassOn(*this);
  return {};
}

void TcxRegExprWalk::PassOn(TcxRegExprState& junction) {
  const TcxRegExprStates& successors = junction.FSuccessors;
  for (int index = successors.Count() - 1; index >= 0; --index) {  // The first on top.
    TcxRegExprState& successor = successors.Items(index);
    if (std::exchange(successor.FLastWalk, FNumber) != FNumber) FPending.push_back(&successor);
  }
}

}  // namespace trovana::ui
