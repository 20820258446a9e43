#include "trovana/platform/core/text/text.h"

#include <algorithm>

#include "trovana/platform/core/win32.h"

namespace trovana {
namespace {

constexpr wchar_t AsciiUpper(wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; }
constexpr wchar_t AsciiLower(wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; }
constexpr bool IsBlank(wchar_t c) { return c <= L' '; }

template <typename Text>
int LengthOf(const Text& text) {
  return static_cast<int>(text.size());
}

int LocaleCompare(std::wstring_view a, std::wstring_view b, DWORD flags) {
  // The system refuses the null pointer of a default-made view.
  if (a.empty() || b.empty()) return int{!a.empty()} - int{!b.empty()};
  return ::CompareStringW(LOCALE_USER_DEFAULT, flags, a.data(), LengthOf(a), b.data(),
                          LengthOf(b)) -
         CSTR_EQUAL;
}

std::wstring_view WithoutLeadingBlanks(std::wstring_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::wstring_view WithoutTrailingBlanks(std::wstring_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::wstring DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    const char first = bytes[2 * i];
    const char second = bytes[2 * i + 1];
    text[i] = bigEndian ? MAKEWORD(second, first) : MAKEWORD(first, second);
  }
  return text;
}

}  // namespace

int CompareText(std::wstring_view a, std::wstring_view b) {
  const auto [restOfA, restOfB] = std::ranges::mismatch(a, b, {}, AsciiUpper, AsciiUpper);
  if (restOfA == a.end()) return restOfB == b.end() ? 0 : -1;
  if (restOfB == b.end()) return 1;
  return AsciiUpper(*restOfA) < AsciiUpper(*restOfB) ? -1 : 1;
}

bool SameText(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && CompareText(a, b) == 0;
}

std::wstring UpperCase(std::wstring_view text) {
  std::wstring result(text);
  std::ranges::transform(result, result.begin(), AsciiUpper);
  return result;
}

std::wstring LowerCase(std::wstring_view text) {
  std::wstring result(text);
  std::ranges::transform(result, result.begin(), AsciiLower);
  return result;
}

int LocaleCompareStr(std::wstring_view a, std::wstring_view b) { return LocaleCompare(a, b, 0); }

int LocaleCompareText(std::wstring_view a, std::wstring_view b) {
  return LocaleCompare(a, b, NORM_IGNORECASE);
}

bool LocaleSameText(std::wstring_view a, std::wstring_view b) {
  return LocaleCompareText(a, b) == 0;
}

bool LocaleStartsText(std::wstring_view text, std::wstring_view prefix) {
  return text.size() >= prefix.size() && LocaleSameText(text.substr(0, prefix.size()), prefix);
}

std::wstring LocaleUpperCase(std::wstring_view text) {
  std::wstring result(text);
  ::CharUpperBuffW(result.data(), LengthOf(result));
  return result;
}

std::wstring LocaleLowerCase(std::wstring_view text) {
  std::wstring result(text);
  ::CharLowerBuffW(result.data(), LengthOf(result));
  return result;
}

wchar_t LocaleUpperCase(wchar_t character) {
  ::CharUpperBuffW(&character, 1);
  return character;
}

wchar_t LocaleLowerCase(wchar_t character) {
  ::CharLowerBuffW(&character, 1);
  return character;
}

int HexDigitValue(wchar_t character) {
  const size_t value = std::wstring_view(L"0123456789ABCDEF").find(AsciiUpper(character));
  return value == std::wstring_view::npos ? -1 : static_cast<int>(value);
}

std::wstring Trim(std::wstring_view text) { return std::wstring(TrimmedView(text)); }
std::wstring TrimLeft(std::wstring_view text) { return std::wstring(WithoutLeadingBlanks(text)); }
std::wstring TrimRight(std::wstring_view text) { return std::wstring(WithoutTrailingBlanks(text)); }

std::wstring_view TrimmedView(std::wstring_view text) {
  return WithoutLeadingBlanks(WithoutTrailingBlanks(text));
}

std::wstring QuotedStr(std::wstring_view text, wchar_t quote) {
  return quote + ReplaceAll(text, std::wstring(1, quote), std::wstring(2, quote)) + quote;
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to) {
  if (from.empty()) return std::wstring(text);
  std::wstring result;
  for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator) {
  std::vector<std::wstring> pieces;
  if (text.empty()) return pieces;
  for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::wstring Join(const std::vector<std::wstring>& pieces, std::wstring_view separator) {
  std::wstring result;
  for (const std::wstring& piece : pieces) {
    if (&piece != &pieces.front()) result += separator;
    result += piece;
  }
  return result;
}

std::vector<std::wstring> SplitLines(std::wstring_view text) {
  std::vector<std::wstring> lines;
  while (!text.empty()) {
    const size_t length = std::min(text.find_first_of(kLineBreak), text.size());
    lines.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
    if (text.starts_with(L'\r')) text.remove_prefix(1);
    if (text.starts_with(L'\n')) text.remove_prefix(1);
  }
  return lines;
}

std::string WideToAnsi(std::wstring_view text, unsigned codePage) {
  if (text.empty()) return {};
  const auto convert = [&](char* target, int size) {
    return ::WideCharToMultiByte(codePage, 0, text.data(), LengthOf(text), target, size, nullptr,
                                 nullptr);
  };
  std::string result(convert(nullptr, 0), '\0');
  convert(result.data(), LengthOf(result));
  return result;
}

std::wstring AnsiToWide(std::string_view text, unsigned codePage) {
  if (text.empty()) return {};
  const auto convert = [&](wchar_t* target, int size) {
    return ::MultiByteToWideChar(codePage, 0, text.data(), LengthOf(text), target, size);
  };
  std::wstring result(convert(nullptr, 0), L'\0');
  convert(result.data(), LengthOf(result));
  return result;
}

std::string WideToUtf8(std::wstring_view text) { return WideToAnsi(text, CP_UTF8); }
std::wstring Utf8ToWide(std::string_view text) { return AnsiToWide(text, CP_UTF8); }

std::wstring DecodeText(std::string_view bytes, unsigned codePage) {
  constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
  constexpr std::string_view kBigEndianMark = "\xFE\xFF";
  if (bytes.starts_with(kUtf8Mark)) return Utf8ToWide(bytes.substr(kUtf8Mark.size()));
  const bool bigEndian = bytes.starts_with(kBigEndianMark);
  if (bigEndian || bytes.starts_with(kLittleEndianMark)) {
    return DecodeUtf16(bytes.substr(sizeof(wchar_t)), bigEndian);
  }
  return AnsiToWide(bytes, codePage);
}

}  // namespace trovana
