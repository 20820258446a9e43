// Whether a text, without the blanks round it, is a number.
#pragma once

#include <string_view>

namespace trovana::ui {

bool IsIntegerText(std::wstring_view text);
// Only digits, a leading minus and the locale's decimal separator: no plus and no exponent.
bool IsFloatText(std::wstring_view text);

}  // namespace trovana::ui
