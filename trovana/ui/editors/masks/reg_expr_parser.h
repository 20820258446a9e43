#pragma once

#include "trovana/ui/editors/masks/reg_expr_parser_item.h"
#include "trovana/ui/editors/masks/reg_expr_scanner.h"

namespace trovana::ui {

// The alternatives of a pattern, with the states of every item linked to those that may follow
// and marked where a text may end. Raises EcxRegExprError with every fault that it finds, and for
// a pattern too large to build.
TcxRegExprParserAlts ParseExpression(const TcxLexems& lexems);

}  // namespace trovana::ui
