#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trovana::ui {

// One position of a standard mask: a literal, or a place for the user's input.
struct TcxStandardMaskItem {
  enum class Kind { kLiteral, kAlpha, kAlphaNumeric, kAny, kNumeric, kNumericSymbol };
  enum class CaseConversion { kUpper, kLower, kNone };

  bool IsLiteral() const { return Type == Kind::kLiteral; }

  // Converts the character's case, whether or not it may then stand here.
  bool Accepts(wchar_t& character) const;

  Kind Type = Kind::kLiteral;
  wchar_t Literal = 0;
  bool Optional = false;
  CaseConversion Conversion = CaseConversion::kNone;
};

// A mask with one character for each position of the text, such as "!(999)000-0000;1;_".
//
//   0 9   a digit, required or optional     L l   a letter      A a   a letter or a digit
//   #     a digit or a sign, optional       C c   anything      \     the next is a literal
//   > <   upper or lower case from here on, until <>            / :   the locale's separators
//
// A leading "!" aligns a short text to the right. A closing ";0" keeps the literals out of the
// value, and a further ";*" chooses the character of the unfilled positions.
class TcxStandardMask {
 public:
  void Compile(std::wstring_view mask);
  void Clear() { *this = {}; }

  int GetCount() const { return static_cast<int>(FItems.size()); }
  const std::vector<TcxStandardMaskItem>& GetItems() const { return FItems; }
  bool GetLeadingBlanks() const { return FLeadingBlanks; }
  bool GetStoresLiterals() const { return FStoresLiterals; }
  wchar_t GetBlankChar() const { return FBlankChar; }

  // Places the text into the mask, dropping the characters that fit nowhere.
  std::wstring FormatText(std::wstring_view text, bool useConverted, bool textHasLiterals) const;
  // Whether the masked text is complete. It takes on the mask's case conversions.
  bool IsFullValid(std::wstring& text) const;
  // What is stored for a masked text: blanks become spaces, and literals may be left out.
  std::wstring GetValueText(std::wstring_view text) const;

  // The masked text and the value while nothing has been typed.
  std::wstring GetEmptyText() const;
  std::wstring GetEmptyValue() const { return GetValueText(GetEmptyText()); }

 private:
  bool IsBlank(wchar_t character) const { return character == FBlankChar || character == L' '; }
  bool ReadSettings(std::wstring_view rest);

  std::vector<TcxStandardMaskItem> FItems;
  wchar_t FBlankChar = L'_';
  bool FLeadingBlanks = false;
  bool FStoresLiterals = true;
};

}  // namespace trovana::ui
