#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/ui/editors/masks/reg_expr_automat.h"
#include "trovana/ui/editors/masks/reg_expr_error.h"

namespace trovana::ui {

// A mask written as a regular expression. It follows a text as it is typed, and knows at each
// moment whether the text can still match, whether it is complete, and what must come next.
//
//   . \d \w \s   any character, a digit, a letter or digit, a space (capitals invert)
//   [a-z] [^0]   a class            ( | )   a group of alternatives, which \1 to \9 repeat
//   ? * + {n,m}  repetition         / : \p  the locale's date, time and decimal separators
//   'a b' \( \x41   literals; white space outside apostrophes is ignored
class TcxRegExpr {
 public:
  // Reads the pattern, as UTF-16 text, from the whole of the source. Raises EcxRegExprError, and
  // the expression is then not compiled.
  void CompileFromStream(TStream* source);
  void ClearAll();
  bool Compiled() const { return FAutomat != nullptr; }
  // The pattern when compiled, else null; another expression compiles the same pattern from it.
  TStream* SourceStream() { return FSource.get(); }

  // With auto-completion the expression takes by itself the literals that the pattern forces, at
  // the start and after each character, and gives them up again before a step back.
  bool GetAutoComplete() const { return FAutoComplete; }
  void SetAutoComplete(bool value);

  // The following raise EcxEditError unless the expression is compiled.

  // False when the character cannot come next. Where case is ignored, it gets the pattern's case.
  bool Advance(wchar_t& character);
  // Advances, without completing, over those characters that fit, and returns them.
  std::wstring AdvanceText(std::wstring_view text);
  bool StepBack();
  void Restart() { Automat().Restart(); }
  bool AtStartState() { return Automat().IsAtStart(); }
  bool AtFinalState() { return Automat().IsAtFinal(); }

  bool CaseInsensitive = false;
  Event<void(wchar_t literal)> OnLiteralAdded;
  Event<void()> OnLiteralRemoved;

 private:
  TcxRegExprAutomat& Automat();
  void AutoComplete();

  std::unique_ptr<TMemoryStream> FSource;
  std::unique_ptr<TcxRegExprAutomat> FAutomat;
  bool FAutoComplete = false;
};

}  // namespace trovana::ui
