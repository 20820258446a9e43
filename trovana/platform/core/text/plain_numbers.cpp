#include <algorithm>
#include <charconv>
#include <limits>
#include <type_traits>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

constexpr unsigned kDecimal = 10;
constexpr unsigned kHexadecimal = 16;

bool Skip(std::wstring_view& text, std::wstring_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

template <typename Integer>
bool ParseInteger(std::wstring_view text, Integer& value) {
  using Unsigned = std::make_unsigned_t<Integer>;
  text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
  const bool negative = Skip(text, L"-");
  if (!negative) Skip(text, L"+");
  const bool hexadecimal = Skip(text, L"$") || Skip(text, L"0x") || Skip(text, L"0X");
  if (text.empty()) return false;

  const unsigned base = hexadecimal ? kHexadecimal : kDecimal;
  const Unsigned limit = hexadecimal ? std::numeric_limits<Unsigned>::max()
                                     : Unsigned{std::numeric_limits<Integer>::max()} + negative;
  Unsigned magnitude = 0;
  for (const wchar_t character : text) {
    const auto digit = static_cast<unsigned>(HexDigitValue(character));
    if (digit >= base || magnitude > (limit - digit) / base) return false;
    magnitude = magnitude * base + digit;
  }
  value = static_cast<Integer>(negative ? 0 - magnitude : magnitude);
  return true;
}

template <typename Integer>
Integer RequireInteger(std::wstring_view text) {
  Integer value = 0;
  if (!ParseInteger(text, value)) throw EConvertError(Format(L"'%s' is not an integer", text));
  return value;
}

}  // namespace

std::wstring IntToStr(int64_t value) { return std::to_wstring(value); }

std::wstring IntToHex(uint64_t value, int minDigits) {
  std::wstring digits;
  do {
    digits += L"0123456789ABCDEF"[value % kHexadecimal];
    value /= kHexadecimal;
  } while (value != 0 || std::ssize(digits) < minDigits);
  std::ranges::reverse(digits);
  return digits;
}

bool TryStrToInt(std::wstring_view text, int& value) { return ParseInteger(text, value); }
bool TryStrToInt64(std::wstring_view text, int64_t& value) { return ParseInteger(text, value); }
int StrToInt(std::wstring_view text) { return RequireInteger<int>(text); }
int64_t StrToInt64(std::wstring_view text) { return RequireInteger<int64_t>(text); }

int StrToIntDef(std::wstring_view text, int fallback) {
  int value = 0;
  return TryStrToInt(text, value) ? value : fallback;
}

std::wstring FloatToPlainText(double value) {
  constexpr size_t kMaxLength = 32;
  char text[kMaxLength];
  return std::wstring(text, std::to_chars(text, text + kMaxLength, value).ptr);
}

bool TryPlainTextToFloat(std::wstring_view text, double& value) {
  if (Skip(text, L"+") && text.starts_with(L'-')) return false;
  const std::string bytes = WideToUtf8(text);
  const char* end = bytes.data() + bytes.size();
  const auto result = std::from_chars(bytes.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace trovana
