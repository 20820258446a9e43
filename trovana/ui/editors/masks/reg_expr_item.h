#pragma once

#include <optional>
#include <vector>

namespace trovana::ui {

// The white space that a pattern ignores and that \s matches.
bool IsRegExprSpace(wchar_t character);

// A test of one character.
struct TcxRegExprItem {
  enum class Kind {
    kSymbol,
    kDateSeparator,
    kTimeSeparator,
    kSubrange,
    kDigit,
    kIdLetter,
    kSpace,
    kAll,
    kEnumeration,
  };

  // Where case is ignored, a matching symbol gives the character its own case.
  bool Matches(wchar_t& character, bool caseInsensitive) const;
  // The character that the item stands for, if it is a symbol or a separator.
  std::optional<wchar_t> GetSymbol() const;

  Kind Type = Kind::kSymbol;
  bool Inverse = false;
  wchar_t First = 0;
  wchar_t Last = 0;
  std::vector<TcxRegExprItem> Members;

 private:
  bool Contains(wchar_t& character, bool caseInsensitive) const;
};

}  // namespace trovana::ui
