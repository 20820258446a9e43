#pragma once

#include <string_view>

#include "trovana/ui/editors/masks/reg_expr.h"

namespace trovana::ui {

// Compiles a pattern written as text, as the mask modes do.
inline void CompilePattern(TcxRegExpr& expression, std::wstring_view pattern) {
  TMemoryStream source;
  source.WriteWideChars(pattern);
  expression.CompileFromStream(&source);
}

}  // namespace trovana::ui
