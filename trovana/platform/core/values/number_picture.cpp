#include "trovana/platform/core/values/number_picture.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace trovana {
namespace {

constexpr int kDigitsPerGroup = 3;

enum SectionIndex : size_t { kPositiveSection, kNegativeSection, kZeroSection };

struct Token {
  enum Kind { kLiteral, kDigit, kPoint, kExponent };

  Kind Type;
  wchar_t Character = 0;
};

// One of the parts of a picture between semicolons.
struct Section {
  std::vector<Token> Tokens;
  bool IsEmpty = true;
  bool HasPoint = false;
  bool IsGrouped = false;
  // Digit places before and after the point, and how many of them show a zero.
  int Integers = 0;
  int Decimals = 0;
  int ForcedIntegers = 0;
  int ForcedDecimals = 0;
  bool IsScientific = false;
  bool ExponentShowsPlus = false;
  int ExponentWidth = 0;
};

void AddDigitPlace(Section& section, bool forced) {
  section.Tokens.push_back({Token::kDigit});
  if (section.HasPoint) {
    ++section.Decimals;
    if (forced) section.ForcedDecimals = section.Decimals;
  } else {
    ++section.Integers;
    if (forced || section.ForcedIntegers > 0) ++section.ForcedIntegers;
  }
}

// `rest` starts at the sign that follows the letter.
void TakeExponent(Section& section, wchar_t letter, std::wstring_view& rest) {
  section.Tokens.push_back({Token::kExponent, letter});
  section.IsScientific = true;
  section.ExponentShowsPlus = rest.front() == L'+';
  rest.remove_prefix(1);
  for (; rest.starts_with(L'0'); rest.remove_prefix(1)) ++section.ExponentWidth;
}

void TakeQuoted(Section& section, wchar_t quote, std::wstring_view& rest) {
  const std::wstring_view text = rest.substr(0, rest.find(quote));
  for (wchar_t character : text) section.Tokens.push_back({Token::kLiteral, character});
  rest.remove_prefix(std::min(text.size() + 1, rest.size()));
}

void TakeToken(Section& section, std::wstring_view& rest) {
  const wchar_t character = rest.front();
  rest.remove_prefix(1);
  section.IsEmpty = false;
  if (character == L'0' || character == L'#') {
    AddDigitPlace(section, character == L'0');
  } else if (character == L'.') {
    if (!std::exchange(section.HasPoint, true)) section.Tokens.push_back({Token::kPoint});
  } else if (character == L',') {
    section.IsGrouped = true;
  } else if (character == L'\'' || character == L'"') {
    TakeQuoted(section, character, rest);
  } else if ((character == L'E' || character == L'e') &&
             (rest.starts_with(L'+') || rest.starts_with(L'-'))) {
    TakeExponent(section, character, rest);
  } else {
    section.Tokens.push_back({Token::kLiteral, character});
  }
}

std::vector<Section> ParsePicture(std::wstring_view rest) {
  std::vector<Section> sections(1);
  while (!rest.empty()) {
    if (rest.front() == L';') {
      sections.emplace_back();
      rest.remove_prefix(1);
    } else {
      TakeToken(sections.back(), rest);
    }
  }
  return sections;
}

Decimal RoundedFor(const Section& section, Decimal number) {
  if (section.IsScientific) {
    number.RoundToDigits(std::max(section.Integers + section.Decimals, 1));
  } else if (section.Integers + section.Decimals > 0) {
    number.RoundToDecimals(section.Decimals);
  }
  return number;
}

// Writes the digits without a sign.
std::wstring Write(const Section& section, Decimal number, const TFormatSettings& settings) {
  const bool scales = section.IsScientific && !number.IsZero();
  const int exponent = scales ? number.Point() - section.Integers : 0;
  number.MultiplyByPowerOfTen(-exponent);
  const int decimals = std::max(number.DecimalCount(), section.ForcedDecimals);
  const wchar_t separator = section.IsGrouped ? settings.ThousandSeparator : 0;

  std::wstring text;
  int unwritten = std::max(number.Point(), section.ForcedIntegers) - 1;
  // The first place of the picture also takes the digits for which it has no places.
  auto writeDownTo = [&](int place) {
    while (unwritten >= std::max(place, -decimals))
      AppendDigit(text, number, unwritten--, separator);
  };
  int place = section.Integers;
  for (const Token& token : section.Tokens) {
    switch (token.Type) {
      case Token::kLiteral:
        text += token.Character;
        break;
      case Token::kDigit:
        writeDownTo(--place);
        break;
      case Token::kPoint:
        if (section.Decimals == 0) break;
        writeDownTo(0);
        if (decimals > 0) text += settings.DecimalSeparator;
        break;
      case Token::kExponent:
        text += token.Character +
                ExponentText(exponent, section.ExponentWidth, section.ExponentShowsPlus);
        break;
    }
  }
  return text;
}

}  // namespace

std::optional<std::wstring> FormatByPicture(std::wstring_view picture, const Decimal& number,
                                            const TFormatSettings& settings) {
  const std::vector<Section> sections = ParsePicture(picture);
  auto sectionFor = [&](const Decimal& value) {
    const size_t index = value.IsZero()       ? kZeroSection
                         : value.IsNegative() ? kNegativeSection
                                              : kPositiveSection;
    return index < sections.size() && !sections[index].IsEmpty ? index : kPositiveSection;
  };
  if (sections[sectionFor(number)].IsEmpty) return std::nullopt;

  // A number that rounds to zero is written as zero.
  const Decimal rounded = RoundedFor(sections[sectionFor(number)], number);
  const size_t index = sectionFor(rounded);
  if (sections[index].IsEmpty) return L"0";
  const bool needsSign = rounded.IsNegative() && index == kPositiveSection;
  return (needsSign ? L"-" : L"") + Write(sections[index], rounded, settings);
}

void AppendDigit(std::wstring& text, const Decimal& number, int place, wchar_t thousandSeparator) {
  text += static_cast<wchar_t>(L'0' + number.DigitAt(number.Point() - 1 - place));
  if (thousandSeparator && place > 0 && place % kDigitsPerGroup == 0) text += thousandSeparator;
}

std::wstring ExponentText(int exponent, int width, bool showsPlus) {
  std::wstring text = std::to_wstring(std::abs(exponent));
  text.insert(0, std::max(width - static_cast<int>(text.size()), 0), L'0');
  if (exponent < 0) return L'-' + text;
  return showsPlus ? L'+' + text : text;
}

}  // namespace trovana
