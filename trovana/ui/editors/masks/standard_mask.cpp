#include "trovana/ui/editors/masks/standard_mask.h"

#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana::ui {
namespace {

using CaseConversion = TcxStandardMaskManyItem::CaseConversion;
using ItemPtr = std::unique_ptr<const TcxStandardMaskCustomItem>;

template <class Item>
ItemPtr MakeInput(CaseConversion conversion, bool optional) {
  return std::make_unique<Item>(conversion, optional);
}

constexpr struct {
  wchar_t Symbol;
  ItemPtr (*Make)(CaseConversion, bool);
  bool Optional;
} kInputSymbols[] = {
    {L'0', MakeInput<TcxStandardMaskNumericItem>, false},
    {L'9', MakeInput<TcxStandardMaskNumericItem>, true},
    {L'#', MakeInput<TcxStandardMaskNumericSymbolItem>, true},
    {L'L', MakeInput<TcxStandardMaskAlphaItem>, false},
    {L'l', MakeInput<TcxStandardMaskAlphaItem>, true},
    {L'A', MakeInput<TcxStandardMaskAlphaNumericItem>, false},
    {L'a', MakeInput<TcxStandardMaskAlphaNumericItem>, true},
    {L'C', MakeInput<TcxStandardMaskASCIIItem>, false},
    {L'c', MakeInput<TcxStandardMaskASCIIItem>, true},
};

constexpr int kCaseDistance = L'a' - L'A';

bool IsUpper(wchar_t character) { return character >= L'A' && character <= L'Z'; }
bool IsLower(wchar_t character) { return character >= L'a' && character <= L'z'; }
bool IsLetter(wchar_t character) { return IsUpper(character) || IsLower(character); }

ItemPtr Literal(wchar_t character) {
  return std::make_unique<TcxStandardMaskLiteralItem>(character);
}

ItemPtr ItemFor(wchar_t symbol, CaseConversion conversion) {
  for (const auto& input : kInputSymbols) {
    if (input.Symbol == symbol) return input.Make(conversion, input.Optional);
  }
  if (symbol == L'/') return Literal(FormatSettings().DateSeparator);
  if (symbol == L':') return Literal(FormatSettings().TimeSeparator);
  return Literal(symbol);
}

bool Skip(std::wstring_view& text, wchar_t character) {
  if (!text.starts_with(character)) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

bool TcxStandardMaskManyItem::Accepts(wchar_t& character) const {
  if (FConversion == CaseConversion::kUpper && IsLower(character)) character -= kCaseDistance;
  if (FConversion == CaseConversion::kLower && IsUpper(character)) character += kCaseDistance;
  return AcceptsConverted(character);
}

bool TcxStandardMaskAlphaItem::AcceptsConverted(wchar_t character) const {
  return IsLetter(character);
}

bool TcxStandardMaskAlphaNumericItem::AcceptsConverted(wchar_t character) const {
  return IsLetter(character) || IsDigit(character);
}

bool TcxStandardMaskNumericItem::AcceptsConverted(wchar_t character) const {
  return IsDigit(character);
}

bool TcxStandardMaskNumericSymbolItem::AcceptsConverted(wchar_t character) const {
  return IsDigit(character) || character == L'+' || character == L'-';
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
      FItems.push_back(escaped ? Literal(mask.front()) : ItemFor(mask.front(), conversion));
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

const TcxStandardMaskLiteralItem* TcxStandardMask::GetLiteralItem(int index) const {
  return dynamic_cast<const TcxStandardMaskLiteralItem*>(FItems[index].get());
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
      const bool literal = GetLiteralItem(static_cast<int>(position));
      if (literal && skipsLiterals) continue;
      wchar_t converted = character;
      if (FItems[position]->Accepts(converted)) {
        result[position] = useConverted ? converted : character;
      } else if (literal || !IsBlank(character)) {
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
    if (FItems[position]->Accepts(text[position])) continue;
    const auto* input = dynamic_cast<const TcxStandardMaskManyItem*>(FItems[position].get());
    if (!input || !input->GetOptional() || !IsBlank(text[position])) return false;
  }
  return true;
}

std::wstring TcxStandardMask::GetValueText(std::wstring_view text) const {
  std::wstring value;
  for (size_t position = 0; position < std::min(text.size(), FItems.size()); ++position) {
    if (!GetLiteralItem(static_cast<int>(position))) {
      value += text[position] == FBlankChar ? L' ' : text[position];
    } else if (FStoresLiterals) {
      value += text[position];
    }
  }
  return value;
}

std::wstring TcxStandardMask::GetEmptyText() const {
  std::wstring text;
  for (int index = 0; index < GetCount(); ++index) {
    const TcxStandardMaskLiteralItem* literal = GetLiteralItem(index);
    text += literal ? literal->GetLiteral() : FBlankChar;
  }
  return text;
}

}  // namespace trovana::ui
