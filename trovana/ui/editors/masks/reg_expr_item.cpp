#include "trovana/ui/editors/masks/reg_expr_item.h"

#include <string_view>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana::ui {

bool IsRegExprSpace(wchar_t character) {
  return character == 0 || std::wstring_view(L" \t\n\f\r").find(character) != std::wstring::npos;
}

bool TcxRegExprSymbol::Matches(wchar_t& character, bool caseInsensitive) const {
  if (caseInsensitive && LocaleUpperCase(character) == LocaleUpperCase(FSymbol))
    character = FSymbol;
  return character == FSymbol;
}

std::optional<wchar_t> TcxRegExprTimeSeparator::GetSymbol() const {
  return FormatSettings().TimeSeparator;
}

std::optional<wchar_t> TcxRegExprDateSeparator::GetSymbol() const {
  return FormatSettings().DateSeparator;
}

bool TcxRegExprEnumeration::Matches(wchar_t& character, bool caseInsensitive) const {
  if (!FInverse) return Contains(character, caseInsensitive);
  wchar_t probe = character;  // A character that no member matches keeps its case.
  return !Contains(probe, caseInsensitive);
}

std::unique_ptr<TcxRegExprItem> TcxRegExprUserEnumeration::Duplicate() const {
  auto copy = std::make_unique<TcxRegExprUserEnumeration>(IsInverse());
  for (const auto& member : FMembers) copy->Add(member->Duplicate());
  return copy;
}

bool TcxRegExprUserEnumeration::Contains(wchar_t& character, bool caseInsensitive) const {
  for (const auto& member : FMembers) {
    if (member->Matches(character, caseInsensitive)) return true;
  }
  return false;
}

bool TcxRegExprDigit::Contains(wchar_t& character, bool) const { return IsDigit(character); }

bool TcxRegExprIdLetter::Contains(wchar_t& character, bool) const {
  return IsDigit(character) || character == L'_' || (character >= L'a' && character <= L'z') ||
         (character >= L'A' && character <= L'Z');
}

}  // namespace trovana::ui
