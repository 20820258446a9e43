#include <algorithm>
#include <charconv>
#include <climits>
#include <limits>
#include <optional>
#include <span>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

// Formats come from translations too; none has a use for a wider field.
constexpr size_t kMaxFieldSize = 4096;
constexpr size_t kDefaultDecimals = 2;

std::wstring PadWithZeros(std::wstring digits, size_t minDigits) {
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), L'0');
  return digits;
}

std::wstring FixedText(double value, size_t decimals) {
  constexpr size_t kSignDigitAndPoint = 3;
  std::string text(std::numeric_limits<double>::max_exponent10 + kSignDigitAndPoint + decimals, 0);
  char* end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed,
                            static_cast<int>(decimals))
                  .ptr;
  return std::wstring(text.data(), end);
}

// Works through one format from left to right.
class Formatter {
 public:
  Formatter(std::wstring_view format, std::span<const FormatArgument> arguments)
      : FFormat(format), FRest(format), FArguments(arguments) {}

  std::wstring Run() {
    std::wstring result;
    while (!FRest.empty()) {
      const wchar_t character = Take();
      if (character != L'%' || Skip(L'%')) {
        result += character;
      } else {
        result += TakeField();
      }
    }
    return result;
  }

 private:
  [[noreturn]] void Fail() const {
    throw EConvertError(L"The format '" + std::wstring(FFormat) + L"' does not fit its arguments");
  }

  wchar_t Take() {
    if (FRest.empty()) Fail();
    const wchar_t character = FRest.front();
    FRest.remove_prefix(1);
    return character;
  }

  bool Skip(wchar_t character) {
    if (!FRest.starts_with(character)) return false;
    FRest.remove_prefix(1);
    return true;
  }

  size_t TakeNumber() {
    size_t number = 0;
    while (!FRest.empty() && IsDigit(FRest.front())) {
      number = number * 10 + (Take() - L'0');
      if (number > kMaxFieldSize) Fail();
    }
    return number;
  }

  std::wstring TakeField() {
    size_t width = TakeNumber();
    if (Skip(L':')) {
      FNext = width;
      width = TakeNumber();
    }
    const bool alignLeft = Skip(L'-');
    if (alignLeft) width = TakeNumber();
    const auto precision = Skip(L'.') ? std::optional(TakeNumber()) : std::nullopt;
    if (FNext >= FArguments.size()) Fail();
    std::wstring text = Convert(FArguments[FNext++], Take(), precision);
    if (text.size() < width) text.insert(alignLeft ? text.size() : 0, width - text.size(), L' ');
    return text;
  }

  std::wstring Convert(const FormatArgument& argument, wchar_t type,
                       std::optional<size_t> precision) const {
    switch (LocaleLowerCase(type)) {
      case L's':
        return std::wstring(
            Get<std::wstring_view>(argument).substr(0, precision.value_or(std::wstring::npos)));
      case L'd': {
        const std::wstring text = IntToStr(Get<int64_t>(argument));
        const size_t signLength = text.starts_with(L'-');
        return text.substr(0, signLength) +
               PadWithZeros(text.substr(signLength), precision.value_or(0));
      }
      case L'u':
        return PadWithZeros(std::to_wstring(GetUnsigned(argument)), precision.value_or(0));
      case L'x':
        return PadWithZeros(IntToHex(GetUnsigned(argument)), precision.value_or(0));
      case L'f':
        return FixedText(Get<double>(argument), precision.value_or(kDefaultDecimals));
      default:
        Fail();
    }
  }

  template <typename T>
  T Get(const FormatArgument& argument) const {
    const T* value = std::get_if<T>(&argument.Value);
    if (!value) Fail();
    return *value;
  }

  uint64_t GetUnsigned(const FormatArgument& argument) const {
    const auto bits = static_cast<uint64_t>(Get<int64_t>(argument));
    return bits & (UINT64_MAX >> (sizeof bits - argument.Size) * CHAR_BIT);
  }

  std::wstring_view FFormat;
  std::wstring_view FRest;
  std::span<const FormatArgument> FArguments;
  size_t FNext = 0;
};

}  // namespace

std::wstring FormatList(std::wstring_view format, std::initializer_list<FormatArgument> arguments) {
  return Formatter(format, arguments).Run();
}

}  // namespace trovana
