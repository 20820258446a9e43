#include "trovana/ui/editors/masks/reg_expr.h"

#include <algorithm>

#include "trovana/ui/editors/masks/reg_expr_parser.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {

void TcxRegExpr::CompileFromStream(TStream* source) {
  // The source may be this expression's own, which clearing empties.
  auto pattern = source ? std::make_unique<TMemoryStream>() : nullptr;
  if (pattern) pattern->LoadFromStream(*source);
  ClearAll();
  if (!pattern) {
    throw EcxRegExprError(
        {{.Message = cxGetLocalizedResString(scxRegExprNotAssignedSourceStream)}});
  }
  const std::wstring text = pattern->ReadWideChars(pattern->GetSize() / sizeof(wchar_t));
  if (std::all_of(text.begin(), text.end(), IsRegExprSpace)) {
    throw EcxRegExprError({{.Message = cxGetLocalizedResString(scxRegExprEmptySourceStream)}});
  }
  FAutomat = std::make_unique<TcxRegExprAutomat>(*this, ParseExpression(ScanRegExpr(text)));
  FSource = std::move(pattern);
  AutoComplete();
}

void TcxRegExpr::ClearAll() {
  FSource.reset();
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
  if (FAutoComplete) Automat().RemoveCompletedLiterals();
  return Automat().StepBack();
}

TcxRegExprAutomat& TcxRegExpr::Automat() {
  if (!FAutomat) throw EcxEditError(cxGetLocalizedResString(scxRegExprNotCompiled));
  return *FAutomat;
}

void TcxRegExpr::AutoComplete() {
  if (FAutoComplete && FAutomat) FAutomat->CompleteLiterals();
}

}  // namespace trovana::ui
