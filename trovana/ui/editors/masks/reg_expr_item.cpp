#include "trovana/ui/editors/masks/reg_expr_item.h"

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana::ui {

bool IsRegExprSpace(wchar_t character) {
  return character == 0 || std::wstring_view(L" \t\n\f\r").find(character) != std::wstring::npos;
}

bool TcxRegExprItem::Matches(wchar_t& character, bool caseInsensitive) const {
  if (!Inverse) return Contains(character, caseInsensitive);
  wchar_t probe = character;
  return !Contains(probe, caseInsensitive);
}

bool TcxRegExprItem::Contains(wchar_t& character, bool caseInsensitive) const {
  switch (Type) {
    case Kind::kSymbol:
      if (caseInsensitive && LocaleUpperCase(character) == LocaleUpperCase(First))
        character = First;
      return character == First;
    case Kind::kDateSeparator:
    case Kind::kTimeSeparator:
      return character == GetSymbol();
    case Kind::kSubrange:
      return character >= First && character <= Last;
    case Kind::kDigit:
      return IsDigit(character);
    case Kind::kIdLetter:
      return IsDigit(character) || character == L'_' || (character >= L'a' && character <= L'z') ||
             (character >= L'A' && character <= L'Z');
    case Kind::kSpace:
      return IsRegExprSpace(character);
    case Kind::kEnumeration:
      for (const TcxRegExprItem& member : Members) {
        if (member.Matches(character, caseInsensitive)) return true;
      }
      return false;
    case Kind::kAll:
      break;
  }
  return true;
}

std::optional<wchar_t> TcxRegExprItem::GetSymbol() const {
  if (Type == Kind::kDateSeparator) return FormatSettings().DateSeparator;
  if (Type == Kind::kTimeSeparator) return FormatSettings().TimeSeparator;
  return Type == Kind::kSymbol ? std::optional(First) : std::nullopt;
}

}  // namespace trovana::ui
