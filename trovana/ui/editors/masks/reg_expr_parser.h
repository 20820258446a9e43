#pragma once

#include <memory>
#include <vector>

#include "trovana/ui/editors/masks/reg_expr_scanner.h"

namespace trovana::ui {

struct TcxRegExprParserItem;

// A sequence of items. Repetitions and references share the items that they repeat.
using TcxRegExprParserAlt = std::vector<std::shared_ptr<TcxRegExprParserItem>>;
using TcxRegExprParserAlts = std::vector<TcxRegExprParserAlt>;

struct TcxRegExprQuantifier {
  bool AllowsNone = false;
  bool AllowsMany = false;
};

// A character test or a group of alternatives, with how often it may occur.
struct TcxRegExprParserItem {
  bool HasPlainQuantifier() const { return !Quantifier.AllowsNone && !Quantifier.AllowsMany; }
  bool CanMatchEmpty() const;
  // Whether a text may end before the item. This goes by the quantifier alone: "b(a)?" accepts
  // "b", and "b(a?)" does not.
  bool IsOptional() const { return Quantifier.AllowsNone || RepeatsFromZero; }

  std::shared_ptr<const TcxRegExprItem> Match;  // Null for a group.
  TcxRegExprParserAlts Alts;
  TcxRegExprQuantifier Quantifier;
  bool RepeatsFromZero = false;
  // The number of items, and of levels, once all that is shared has been written out.
  int Size = 1;
  int Depth = 1;
};

// Raises EcxRegExprError with every fault that it finds, and for a pattern too large to build.
TcxRegExprParserAlts ParseExpression(const TcxLexems& lexems);

}  // namespace trovana::ui
