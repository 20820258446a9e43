#include "trovana/ui/editors/masks/standard_mask.h"

#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana::ui {
namespace {

using Kind = TcxStandardMaskItem::Kind;
using CaseConversion = TcxStandardMaskItem::CaseConversion;

constexpr struct {
  wchar_t Symbol;
  Kind Type;
  bool Optional;
} kInputSymbols[] = {
    {L'0', Kind::kNumeric, false},      {L'9', Kind::kNumeric, true},
    {L'#', Kind::kNumericSymbol, true}, {L'L', Kind::kAlpha, false},
    {L'l', Kind::kAlpha, true},         {L'A', Kind::kAlphaNumeric, false},
    {L'a', Kind::kAlphaNumeric, true},  {L'C', Kind::kAny, false},
    {L'c', Kind::kAny, true},
};

constexpr int kCaseDistance = L'a' - L'A';

bool IsUpper(wchar_t character) { return character >= L'A' && character <= L'Z'; }
bool IsLower(wchar_t character) { return character >= L'a' && character <= L'z'; }

TcxStandardMaskItem ItemFor(wchar_t symbol, CaseConversion conversion) {
  for (const auto& input : kInputSymbols) {
    if (input.Symbol == symbol) return {input.Type, 0, input.Optional, conversion};
  }
  if (symbol == L'/') return {.Literal = FormatSettings().DateSeparator};
  if (symbol == L':') return {.Literal = FormatSettings().TimeSeparator};
  return {.Literal = symbol};
}

bool Skip(std::wstring_view& text, wchar_t character) {
  if (!text.starts_with(character)) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

bool TcxStandardMaskItem::Accepts(wchar_t& character) const {
  if (Conversion == CaseConversion::kUpper && IsLower(character)) character -= kCaseDistance;
  if (Conversion == CaseConversion::kLower && IsUpper(character)) character += kCaseDistance;
  const bool letter = IsUpper(character) || IsLower(character);
  switch (Type) {
    case Kind::kLiteral:
      return character == Literal;
    case Kind::kAlpha:
      return letter;
    case Kind::kAlphaNumeric:
      return letter || IsDigit(character);
    case Kind::kNumeric:
      return IsDigit(character);
    case Kind::kNumericSymbol:
      return IsDigit(character) || character == L'+' || character == L'-';
    case Kind::kAny:
      break;
  }
  return true;
}

void TcxStandardMask::Compile(std::wstring_view mask) {
  Clear();
  FLeadingBlanks = Skip(mask, L'!');
  CaseConversion conversion = CaseConversion::kNone;
  while (!mask.empty() && !ReadSettings(mask)) {
    if (Skip(mask, L'>')) {
      conversion = CaseConversion::kUpper;
    } else if (Skip(mask, L'<')) {
      conversion = Skip(mask, L'>') ? CaseConversion::kNone : CaseConversion::kLower;
    } else {
      const bool escaped = Skip(mask, L'\\');
      if (mask.empty()) return;
      FItems.push_back(escaped ? TcxStandardMaskItem{.Literal = mask.front()}
                               : ItemFor(mask.front(), conversion));
      mask.remove_prefix(1);
    }
  }
}

// The settings count only as the very end of the mask.
bool TcxStandardMask::ReadSettings(std::wstring_view rest) {
  const bool dropsLiterals = rest.starts_with(L";0");
  if (!dropsLiterals && !rest.starts_with(L";1")) return false;
  rest.remove_prefix(2);
  if (rest.size() == 2 && rest.front() == L';') {
    FBlankChar = rest.back();
  } else if (!rest.empty()) {
    return false;
  }
  FStoresLiterals = !dropsLiterals;
  return true;
}

std::wstring TcxStandardMask::FormatText(std::wstring_view text, bool useConverted,
                                         bool textHasLiterals) const {
  const auto inReadingOrder = [this](size_t step, size_t count) {
    return FLeadingBlanks ? count - 1 - step : step;
  };
  const bool skipsLiterals = !FStoresLiterals && !textHasLiterals;
  std::wstring result = GetEmptyText();
  size_t firstFree = 0;
  for (size_t read = 0; read < text.size(); ++read) {
    const wchar_t character = text[inReadingOrder(read, text.size())];
    for (size_t step = firstFree; step < FItems.size(); ++step) {
      const size_t position = inReadingOrder(step, FItems.size());
      const TcxStandardMaskItem& item = FItems[position];
      if (item.IsLiteral() && skipsLiterals) continue;
      wchar_t converted = character;
      if (item.Accepts(converted)) {
        result[position] = useConverted ? converted : character;
      } else if (item.IsLiteral() || !IsBlank(character)) {
        continue;
      }
      firstFree = step + 1;
      break;
    }
  }
  return result;
}

bool TcxStandardMask::IsFullValid(std::wstring& text) const {
  if (text.size() != FItems.size()) return false;
  for (size_t position = 0; position < text.size(); ++position) {
    const TcxStandardMaskItem& item = FItems[position];
    if (!item.Accepts(text[position]) && !(item.Optional && IsBlank(text[position]))) return false;
  }
  return true;
}

std::wstring TcxStandardMask::GetValueText(std::wstring_view text) const {
  std::wstring value;
  for (size_t position = 0; position < std::min(text.size(), FItems.size()); ++position) {
    if (!FItems[position].IsLiteral()) {
      value += text[position] == FBlankChar ? L' ' : text[position];
    } else if (FStoresLiterals) {
      value += text[position];
    }
  }
  return value;
}

std::wstring TcxStandardMask::GetEmptyText() const {
  std::wstring text;
  for (const auto& item : FItems) text += item.IsLiteral() ? item.Literal : FBlankChar;
  return text;
}

}  // namespace trovana::ui
