// Comparing, cutting, converting and formatting text.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trovana {

inline constexpr wchar_t kLineBreak[] = L"\r\n";

// For names and keywords: only the letters a to z have a case, whatever the user's locale.
// Comparisons answer -1, 0 or 1.
int CompareText(std::wstring_view a, std::wstring_view b);
bool SameText(std::wstring_view a, std::wstring_view b);
std::wstring UpperCase(std::wstring_view text);
std::wstring LowerCase(std::wstring_view text);

// Orders the keys of a map as CompareText does.
struct TextLess {
  using is_transparent = void;
  bool operator()(std::wstring_view a, std::wstring_view b) const { return CompareText(a, b) < 0; }
};

// For what the user reads: by the rules of the user's locale. Those named "Text" ignore case.
int LocaleCompareStr(std::wstring_view a, std::wstring_view b);
int LocaleCompareText(std::wstring_view a, std::wstring_view b);
bool LocaleSameText(std::wstring_view a, std::wstring_view b);
bool LocaleStartsText(std::wstring_view text, std::wstring_view prefix);
std::wstring LocaleUpperCase(std::wstring_view text);
std::wstring LocaleLowerCase(std::wstring_view text);
wchar_t LocaleUpperCase(wchar_t character);
wchar_t LocaleLowerCase(wchar_t character);

constexpr bool IsDigit(wchar_t character) { return character >= L'0' && character <= L'9'; }

// The value of a hexadecimal digit, or -1 for any other character.
int HexDigitValue(wchar_t character);

// These remove spaces and control characters.
std::wstring Trim(std::wstring_view text);
std::wstring TrimLeft(std::wstring_view text);
std::wstring TrimRight(std::wstring_view text);
// Trims without a copy, for texts that are only read: the view lies inside the text given.
std::wstring_view TrimmedView(std::wstring_view text);

// Encloses the text in quotes and doubles those inside it.
std::wstring QuotedStr(std::wstring_view text, wchar_t quote = L'\'');

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to);

// The pieces between separators, empty ones included; an empty text has none.
std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator);
std::wstring Join(const std::vector<std::wstring>& pieces, std::wstring_view separator);

// Lines end at CR, LF or CR LF; a break at the very end starts no further line.
std::vector<std::wstring> SplitLines(std::wstring_view text);

inline constexpr unsigned kSystemCodePage = 0;
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string WideToAnsi(std::wstring_view text, unsigned codePage = kSystemCodePage);
std::wstring AnsiToWide(std::string_view text, unsigned codePage = kSystemCodePage);
std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);

// The text in a file's bytes: UTF-8 or UTF-16 after a byte-order mark, else in the code page.
std::wstring DecodeText(std::string_view bytes, unsigned codePage = kSystemCodePage);

std::wstring IntToStr(int64_t value);
std::wstring IntToHex(uint64_t value, int minDigits = 1);

// An integer is leading spaces, a sign, then decimal digits or hexadecimal ones after "$" or "0x".
// Hexadecimal digits may set the sign bit. StrToInt and StrToInt64 raise EConvertError.
bool TryStrToInt(std::wstring_view text, int& value);
bool TryStrToInt64(std::wstring_view text, int64_t& value);
int StrToInt(std::wstring_view text);
int64_t StrToInt64(std::wstring_view text);
int StrToIntDef(std::wstring_view text, int fallback);

// For files: with a point whatever the locale, and the shortest text that reads back the same.
std::wstring FloatToPlainText(double value);
bool TryPlainTextToFloat(std::wstring_view text, double& value);

// One argument of Format, which keeps its type.
struct FormatArgument {
  FormatArgument(std::wstring_view text) : Value(text) {}
  FormatArgument(const std::wstring& text) : Value(std::wstring_view(text)) {}
  FormatArgument(const wchar_t* text) : Value(std::wstring_view(text)) {}
  FormatArgument(const wchar_t& character) : Value(std::wstring_view(&character, 1)) {}
  template <std::integral T>
  FormatArgument(T number) : Value(static_cast<int64_t>(number)), Size(sizeof(T)) {}
  FormatArgument(double number) : Value(number) {}

  std::variant<std::wstring_view, int64_t, double> Value;
  int Size = 0;  // Of an integer, in bytes: how much of a negative number %u and %x show.
};

std::wstring FormatList(std::wstring_view format, std::initializer_list<FormatArgument> arguments);

// Replaces each "%[index:][-][width][.precision]type" with an argument. The types are s (text),
// d, u, x (integers; the precision is the least number of digits) and f (fixed, with a point);
// "%%" is a percent sign. Raises EConvertError when an argument is missing or of another type.
template <typename... Arguments>
std::wstring Format(std::wstring_view format, const Arguments&... arguments) {
  return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace trovana
