// Whether a text, without the blanks round it, is a number.
#pragma once

#include <optional>
#include <string_view>

#include "trovana/platform/core/values/extended.h"
#include "trovana/ui/editors/filter/filter_operators.h"

namespace trovana::ui {

bool IsIntegerText(std::wstring_view text);
// Only digits, a leading minus and the locale's decimal separator: no plus and no exponent.
bool IsFloatText(std::wstring_view text);

// What can be typed into a number: digits, signs, an exponent, and (with decimals) the locale's
// decimal separator.
bool IsNumericInputChar(wchar_t ch, bool withDecimals = true);
// The number of a text from which every thousand separator is removed, if it is 0 or its
// magnitude lies between 5e-324 and 1.7e308.
std::optional<Extended> ParseNumberIgnoringThousands(std::wstring_view text);
// The comparisons that number editors offer in a filter; `extended` adds the ranges and lists.
TcxFilterControlOperatorKinds NumericFilterOperators(bool extended);

}  // namespace trovana::ui
