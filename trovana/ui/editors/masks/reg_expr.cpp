#include "trovana/ui/editors/masks/reg_expr.h"

#include <algorithm>

#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {

void TcxRegExpr::Compile(std::wstring_view pattern) {
  std::wstring source(pattern);  // The view may be of the pattern that is about to be cleared.
  ClearAll();
  if (std::all_of(source.begin(), source.end(), IsRegExprSpace)) {
    throw EcxRegExprError({{.Message = cxGetLocalizedResString(scxRegExprEmptySourceStream)}});
  }
  FAutomat.emplace(ParseExpression(ScanRegExpr(source)));
  FPattern = std::move(source);
  AutoComplete();
}

void TcxRegExpr::ClearAll() {
  FPattern.clear();
  FAutomat.reset();
}

void TcxRegExpr::SetAutoComplete(bool value) {
  FAutoComplete = value;
  AutoComplete();
}

bool TcxRegExpr::Advance(wchar_t& character) {
  if (!Automat().Advance(character, CaseInsensitive)) return false;
  AutoComplete();
  return true;
}

std::wstring TcxRegExpr::AdvanceText(std::wstring_view text) {
  TcxRegExprAutomat& automat = Automat();
  std::wstring accepted;
  for (const wchar_t character : text) {
    wchar_t converted = character;
    if (automat.Advance(converted, CaseInsensitive)) accepted += character;
  }
  return accepted;
}

bool TcxRegExpr::StepBack() {
  if (FAutoComplete) Automat().RemoveCompletedLiterals(OnLiteralRemoved);
  return Automat().StepBack();
}

TcxRegExprAutomat& TcxRegExpr::Automat() {
  if (!FAutomat) throw EcxEditError(cxGetLocalizedResString(scxRegExprNotCompiled));
  return *FAutomat;
}

void TcxRegExpr::AutoComplete() {
  if (FAutoComplete && FAutomat) FAutomat->CompleteLiterals(OnLiteralAdded);
}

}  // namespace trovana::ui
