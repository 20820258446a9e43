#pragma once

#include <memory>
#include <vector>

#include "trovana/ui/editors/masks/reg_expr_quantifier.h"
#include "trovana/ui/editors/masks/reg_expr_state.h"

namespace trovana::ui {

class TcxRegExprParserItem;

// One alternative of a pattern or a group: a sequence of items.
using TcxRegExprParserAlt = std::vector<std::unique_ptr<TcxRegExprParserItem>>;
using TcxRegExprParserAlts = std::vector<TcxRegExprParserAlt>;

// What the parser makes of a part of a pattern: a character test or a group of alternatives, with
// how often it may occur, and the states by which the graph passes through it.
class TcxRegExprParserItem {
 public:
  explicit TcxRegExprParserItem(const TcxRegExprQuantifier& quantifier)
      : FQuantifier(&quantifier) {}
  TcxRegExprParserItem(const TcxRegExprParserItem&) = delete;
  TcxRegExprParserItem& operator=(const TcxRegExprParserItem&) = delete;
  virtual ~TcxRegExprParserItem() = default;

  // Whether the item can occur without a character, by its quantifier or its content.
  virtual bool CanMatchEmpty() const = 0;
  // A copy of the whole item, with states of its own that are not linked yet.
  virtual std::unique_ptr<TcxRegExprParserItem> Duplicate() const = 0;
  // Lets a text end after the item.
  virtual void MarkFinal() = 0;

  // The graph enters the item at its entry state, and leaves it from its exit state.
  virtual TcxRegExprState& GetEntryState() = 0;
  virtual TcxRegExprState& GetExitState() = 0;
  // Links the states inside the item, and those that repeat it.
  virtual void LinkStates() = 0;

  // The items that it holds, itself included, and the levels of groups in it.
  virtual int GetSize() const { return 1; }
  virtual int GetDepth() const { return 1; }

  // Whether the item may be left out, and whether it may repeat. Only the quantifier decides:
  // "b(a)?" accepts "b", and "b(a?)" does not.
  bool AllowsNone() const { return FQuantifier->AllowsNone(); }
  bool AllowsMany() const { return FQuantifier->AllowsMany(); }
  bool HasPlainQuantifier() const { return !AllowsNone() && !AllowsMany(); }
  void ReplaceQuantifier(const TcxRegExprQuantifier& quantifier) { FQuantifier = &quantifier; }

 protected:
  const TcxRegExprQuantifier& GetQuantifier() const { return *FQuantifier; }

 private:
  const TcxRegExprQuantifier* FQuantifier;
};

// A character test, which is one state of the graph.
class TcxRegExprParserSimpleItem : public TcxRegExprParserItem {
 public:
  explicit TcxRegExprParserSimpleItem(
      std::unique_ptr<TcxRegExprItem> match,
      const TcxRegExprQuantifier& quantifier = TcxRegExprSimpleQuantifier::Instance())
      : TcxRegExprParserItem(quantifier), FState(std::move(match)) {}

  bool CanMatchEmpty() const override { return AllowsNone(); }
  std::unique_ptr<TcxRegExprParserItem> Duplicate() const override;
  void MarkFinal() override { FState.MarkFinal(); }

  TcxRegExprState& GetEntryState() override { return FState; }
  TcxRegExprState& GetExitState() override { return FState; }
  void LinkStates() override;

 private:
  TcxRegExprSimpleState FState;
};

// A group in brackets, with a junction at its start and one at its finish.
class TcxRegExprParserBlockItem : public TcxRegExprParserItem {
 public:
  explicit TcxRegExprParserBlockItem(
      const TcxRegExprQuantifier& quantifier = TcxRegExprSimpleQuantifier::Instance())
      : TcxRegExprParserItem(quantifier) {}

  const TcxRegExprParserAlts& GetAlts() const { return FAlts; }
  TcxRegExprParserAlt& AddAlt() { return FAlts.emplace_back(); }
  // Brings the size and the depth up to date with the alternatives.
  void Measure();

  bool CanMatchEmpty() const override;
  std::unique_ptr<TcxRegExprParserItem> Duplicate() const override;
  void MarkFinal() override;

  TcxRegExprState& GetEntryState() override { return FStart; }
  TcxRegExprState& GetExitState() override { return FFinish; }
  void LinkStates() override;

  int GetSize() const override { return FSize; }
  int GetDepth() const override { return FDepth; }

 private:
  TcxRegExprParserAlts FAlts;
  TcxRegExprBlockState FStart;
  TcxRegExprBlockState FFinish;
  int FSize = 1;
  int FDepth = 1;
};

// The entry states at which the alternative may begin: those of its items from the first up to
// the first that must occur.
TcxRegExprStates FirstStatesOf(const TcxRegExprParserAlt& alt);
// Whether every item of the alternative may be left out.
bool AllowsNone(const TcxRegExprParserAlt& alt);
// Links the items to those that may follow them, and the states inside each.
void LinkAlt(const TcxRegExprParserAlt& alt);
// Lets a text end after any item of the alternative after which nothing more must occur.
void MarkFinal(const TcxRegExprParserAlt& alt);

}  // namespace trovana::ui
