#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "trovana/ui/editors/masks/reg_expr_parser.h"

namespace trovana::ui {

// Walks the graph of a pattern one character at a time, and remembers the way back.
class TcxRegExprAutomat {
 public:
  explicit TcxRegExprAutomat(const TcxRegExprParserAlts& alts);

  // Each answers false, and changes nothing, when the step is not possible.
  bool Advance(wchar_t& character, bool caseInsensitive);
  bool StepBack();
  void Restart() { FPath.resize(1); }

  bool IsAtStart() const { return FPath.size() == 1; }
  bool IsAtFinal() const { return HasFinal(FPath.back()); }

  // Takes the characters for which the pattern leaves no choice, up to a place where it may end.
  void CompleteLiterals(const std::function<void(wchar_t)>& added);
  // Steps back over the characters that CompleteLiterals would take.
  void RemoveCompletedLiterals(const std::function<void()>& removed);

 private:
  using TcxRegExprStates = std::vector<int>;

  // A state without an item is a junction, which the walk passes without a character.
  struct TcxRegExprState {
    std::shared_ptr<const TcxRegExprItem> Item;
    TcxRegExprStates Successors;
    bool Final = false;
  };

  int AddState(std::shared_ptr<const TcxRegExprItem> item = nullptr, bool final = false);
  void Link(int from, int to) { FStates[from].Successors.push_back(to); }
  int BuildAlternatives(const TcxRegExprParserAlts& alts, int start, bool endsPattern);
  int BuildItem(const TcxRegExprParserItem& item, int before, bool endsPattern);

  TcxRegExprStates CandidatesOf(const TcxRegExprStates& states) const;
  bool HasFinal(const TcxRegExprStates& states) const;
  std::optional<wchar_t> GetUniqueSymbol(const TcxRegExprStates& states) const;

  std::vector<TcxRegExprState> FStates;
  // The states reached at the start and after each character taken.
  std::vector<TcxRegExprStates> FPath;
};

}  // namespace trovana::ui
