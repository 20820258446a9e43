#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "trovana/ui/editors/masks/reg_expr_item.h"

namespace trovana::ui {

// One word of a pattern.
struct TcxLexem {
  enum class Kind { kItem, kOperator, kNumber, kReference };

  bool IsOperator(wchar_t symbol) const { return Code == Kind::kOperator && Value[0] == symbol; }

  Kind Code = Kind::kItem;
  std::wstring Value;  // The character, or the digits of a number.
  int Line = 0;
  int Column = 0;
  // What the lexem matches when it stands for a character.
  TcxRegExprItem Item;
};

using TcxLexems = std::vector<TcxLexem>;

// Raises EcxRegExprError with every fault that it finds.
TcxLexems ScanRegExpr(std::wstring_view pattern);

}  // namespace trovana::ui
