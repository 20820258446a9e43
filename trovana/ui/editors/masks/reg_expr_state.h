#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "trovana/ui/editors/masks/reg_expr_item.h"

namespace trovana::ui {

class TcxRegExprState;
class TcxRegExprWalk;

// A list of states of one pattern's graph, which it does not own.
class TcxRegExprStates {
 public:
  void Append(TcxRegExprState& state) { FItems.push_back(&state); }
  // Takes over the states of the other list.
  void AppendAll(TcxRegExprStates&& other);
  int Count() const { return static_cast<int>(FItems.size()); }
  TcxRegExprState& Items(int index) const { return *FItems[index]; }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

  // The states that take the character after these. Where case is ignored, a matching symbol
  // gives the character the pattern's case.
  TcxRegExprStates StepAll(wchar_t& character, bool caseInsensitive) const;
  // The states that may take the next character after these.
  TcxRegExprStates CandidatesOf() const;
  // Whether a text may end at one of them.
  bool HasFinal() const;
  // The character that each of them stands for, if they all stand for the same one.
  std::optional<wchar_t> GetUniqueSymbol() const;

 private:
  std::vector<TcxRegExprState*> FItems;
};

// A place in the graph of a pattern, from which its successors may follow. A simple state takes
// a character; a block state is the junction at the start or the finish of a group, which the
// graph passes without one.
class TcxRegExprState {
 public:
  TcxRegExprState() = default;
  TcxRegExprState(const TcxRegExprState&) = delete;
  TcxRegExprState& operator=(const TcxRegExprState&) = delete;
  virtual ~TcxRegExprState() = default;

  // The states that take the character here: a simple state itself when its item matches, and
  // what a junction's successors consume.
  virtual TcxRegExprStates Consume(wchar_t& character, bool caseInsensitive, TcxRegExprWalk& walk);
  // The states that take characters for which this one stands: the state itself, and what a
  // junction's successors expand to.
  virtual TcxRegExprStates Expand(TcxRegExprWalk& walk);

  bool IsFinal() const { return FFinal; }

  void Link(TcxRegExprState& successor) { FSuccessors.Append(successor); }
  void LinkAll(TcxRegExprStates&& successors) { FSuccessors.AppendAll(std::move(successors)); }
  // The states that take the character after this one: what its successors consume.
  TcxRegExprStates StepFrom(wchar_t& character, bool caseInsensitive, TcxRegExprWalk& walk);
  // The states that may take the next character after this one: what its successors expand to.
  TcxRegExprStates NextCandidates(TcxRegExprWalk& walk);

 protected:
  bool FFinal = false;

 private:
  friend class TcxRegExprWalk;

  TcxRegExprStates FSuccessors;
  uint64_t FLastWalk = 0;
};

// A state that takes a character when its item matches it.
class TcxRegExprSimpleState : public TcxRegExprState {
 public:
  // The start of a graph has no item.
  explicit TcxRegExprSimpleState(std::unique_ptr<TcxRegExprItem> item = nullptr)
      : FItem(std::move(item)) {}

  const TcxRegExprItem* GetItem() const { return FItem.get(); }
  // A text may end here.
  void MarkFinal() { FFinal = true; }

  TcxRegExprStates Consume(wchar_t& character, bool caseInsensitive, TcxRegExprWalk& walk) override;

 private:
  std::unique_ptr<TcxRegExprItem> FItem;
};

// The junction at the start or the finish of a group. It stands for its successors, and passes a
// character on to them.
class TcxRegExprBlockState : public TcxRegExprState {
 public:
  TcxRegExprStates Consume(wchar_t& character, bool caseInsensitive, TcxRegExprWalk& walk) override;
  TcxRegExprStates Expand(TcxRegExprWalk& walk) override;
};

// One pass over a graph: a step by a character, or a look at what may come next. It hands out
// each state once, so that a loop of junctions ends and overlapping alternatives add nothing. A
// junction hands its successors back to the walk rather than visiting them itself, so that a long
// chain of junctions costs no stack.
class TcxRegExprWalk {
 public:
  TcxRegExprWalk() : FNumber(++FLastNumber) {}
  TcxRegExprWalk(const TcxRegExprWalk&) = delete;
  TcxRegExprWalk& operator=(const TcxRegExprWalk&) = delete;

  // Visits, in order, the successors of the state that this walk has not yet met, and those that
  // the visits pass on, and returns what the visits return.
  template <typename Visit>
  TcxRegExprStates Follow(TcxRegExprState& state, Visit visit);
  // Has the successors of the junction visited next.
  void PassOn(TcxRegExprState& junction);

 private:
  static inline uint64_t FLastNumber = 0;

  uint64_t FNumber;
  std::vector<TcxRegExprState*> FPending;  // The next to visit at the back.
};

template <typename Visit>
TcxRegExprStates TcxRegExprWalk::Follow(TcxRegExprState& state, Visit visit) {
  TcxRegExprStates result;
  const size_t outer = FPending.size();
  PassOn(state);
  while (FPending.size() > outer) {
    TcxRegExprState& next = *FPending.back();
    FPending.pop_back();
    result.AppendAll(visit(next));
  }
  return result;
}

}  // namespace trovana::ui
