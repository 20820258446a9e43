#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trovana::ui {

// One position of a standard mask. It tells whether a character may stand there, and may change the
// character's case in place first.
class TcxStandardMaskCustomItem {
 public:
  virtual ~TcxStandardMaskCustomItem() = default;
  virtual bool Accepts(wchar_t& character) const = 0;
};

// A position that holds one character of the mask itself.
class TcxStandardMaskLiteralItem : public TcxStandardMaskCustomItem {
 public:
  explicit TcxStandardMaskLiteralItem(wchar_t literal) : FLiteral(literal) {}

  wchar_t GetLiteral() const { return FLiteral; }
  // Exactly the literal, case and all.
  bool Accepts(wchar_t& character) const override { return character == FLiteral; }

 private:
  wchar_t FLiteral;
};

// A place for the user's input. Each kind of input has its own test.
class TcxStandardMaskManyItem : public TcxStandardMaskCustomItem {
 public:
  enum class CaseConversion { kUpper, kLower, kNone };

  TcxStandardMaskManyItem(CaseConversion conversion, bool optional)
      : FConversion(conversion), FOptional(optional) {}

  CaseConversion GetConversion() const { return FConversion; }
  // Whether the position may stay blank in a complete text.
  bool GetOptional() const { return FOptional; }

  // Converts the character's case, whether or not it may then stand here.
  bool Accepts(wchar_t& character) const final;

 protected:
  virtual bool AcceptsConverted(wchar_t character) const = 0;

 private:
  CaseConversion FConversion;
  bool FOptional;
};

// A letter, "A" to "Z" in either case.
class TcxStandardMaskAlphaItem : public TcxStandardMaskManyItem {
 public:
  using TcxStandardMaskManyItem::TcxStandardMaskManyItem;

 protected:
  bool AcceptsConverted(wchar_t character) const override;
};

// A letter or a digit.
class TcxStandardMaskAlphaNumericItem : public TcxStandardMaskManyItem {
 public:
  using TcxStandardMaskManyItem::TcxStandardMaskManyItem;

 protected:
  bool AcceptsConverted(wchar_t character) const override;
};

// Any character at all.
class TcxStandardMaskASCIIItem : public TcxStandardMaskManyItem {
 public:
  using TcxStandardMaskManyItem::TcxStandardMaskManyItem;

 protected:
  bool AcceptsConverted(wchar_t) const override { return true; }
};

// A digit.
class TcxStandardMaskNumericItem : public TcxStandardMaskManyItem {
 public:
  using TcxStandardMaskManyItem::TcxStandardMaskManyItem;

 protected:
  bool AcceptsConverted(wchar_t character) const override;
};

// A digit or a sign.
class TcxStandardMaskNumericSymbolItem : public TcxStandardMaskManyItem {
 public:
  using TcxStandardMaskManyItem::TcxStandardMaskManyItem;

 protected:
  bool AcceptsConverted(wchar_t character) const override;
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
  const TcxStandardMaskCustomItem& GetItem(int index) const { return *FItems[index]; }
  // The literal at the position, or nullptr for a place of input.
  const TcxStandardMaskLiteralItem* GetLiteralItem(int index) const;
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

  std::vector<std::unique_ptr<const TcxStandardMaskCustomItem>> FItems;
  wchar_t FBlankChar = L'_';
  bool FLeadingBlanks = false;
  bool FStoresLiterals = true;
};

}  // namespace trovana::ui
