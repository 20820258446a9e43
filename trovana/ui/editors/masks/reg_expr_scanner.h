#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trovana::ui {

// What a lexem of a pattern stands for.
enum class TcxLexemCode : uint8_t {
  kSymbol,    // a literal character
  kOperator,  // ( ) * + ? | [ {, and , } inside a count, and ] ^ - inside a class
  kNumber,    // the digits of a repeat count
  kAll,       // .
  kIdLetter,  // \w, and \W its complement
  kNotIdLetter,
  kDigit,  // \d, and \D
  kNotDigit,
  kSpace,  // \s, and \S
  kNotSpace,
  kReference,      // \1 to \9
  kDateSeparator,  // /
  kTimeSeparator,  // :
};

// One word of a pattern.
struct TcxLexem {
  bool IsOperator(wchar_t symbol) const {
    return Code == TcxLexemCode::kOperator && Value[0] == symbol;
  }

  int Column = 0;
  TcxLexemCode Code = TcxLexemCode::kSymbol;
  int Line = 0;
  std::wstring Value;  // The character, or the digits of a number.
};

using TcxLexems = std::vector<TcxLexem>;

// Raises EcxRegExprError with every fault that it finds.
TcxLexems ScanRegExpr(std::wstring_view pattern);

}  // namespace trovana::ui
