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

}  // namespace trovana::ui
