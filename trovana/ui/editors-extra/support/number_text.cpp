#include "trovana/ui/editors-extra/support/number_text.h"

#include <algorithm>
#include <cmath>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/number_format.h"

namespace trovana::ui {

bool IsIntegerText(std::wstring_view text) {
  int value = 0;
  return TryStrToInt(Trim(text), value);
}

bool IsFloatText(std::wstring_view text) {
  constexpr double kLargestMagnitude = 1.7e308;

  const std::wstring number = Trim(text);
  const auto isDigitOrSeparator = [](wchar_t ch) {
    return (ch >= L'0' && ch <= L'9') || ch == FormatSettings().DecimalSeparator;
  };
  const auto digits = number.begin() + (number.starts_with(L'-') ? 1 : 0);
  if (!std::all_of(digits, number.end(), isDigitOrSeparator)) return false;

  const std::optional<double> value = TryStrToFloat(number);
  return value && std::abs(*value) <= kLargestMagnitude;
}

bool IsNumericInputChar(wchar_t ch, bool withDecimals) {
  if ((ch >= L'0' && ch <= L'9') || ch == L'+' || ch == L'-' || ch == L'e' || ch == L'E') {
    return true;
  }
  return withDecimals && ch == FormatSettings().DecimalSeparator;
}

std::optional<Extended> ParseNumberIgnoringThousands(std::wstring_view text) {
  constexpr Extended kSmallestMagnitude = 5e-324;
  constexpr Extended kLargestMagnitude = 1.7e308;
  std::wstring plain(text);
  std::erase(plain, FormatSettings().ThousandSeparator);
  const std::optional<Extended> number = TryStrToExtended(plain);
  if (!number) return std::nullopt;
  const Extended magnitude = std::fabs(*number);
  if (*number != 0 && (magnitude < kSmallestMagnitude || magnitude > kLargestMagnitude)) {
    return std::nullopt;
  }
  return number;
}

TcxFilterControlOperatorKinds NumericFilterOperators(bool extended) {
  TcxFilterControlOperatorKinds kinds{fokEqual,   fokNotEqual,     fokLess,  fokLessEqual,
                                      fokGreater, fokGreaterEqual, fokBlank, fokNotBlank};
  if (extended) kinds += {fokBetween, fokNotBetween, fokInList, fokNotInList};
  return kinds;
}

}  // namespace trovana::ui
