// Grouping the digits of a number while it is still text.
#pragma once

#include <string>
#include <string_view>

namespace trovana::ui {

// Groups the whole part anew; blanks round the number and its exponent stay as they are.
std::wstring InsertThousandSeparators(std::wstring_view text);
std::wstring RemoveThousandSeparators(std::wstring_view text);
// Cuts off and returns everything from the first "E", in either case.
std::wstring ExtractExponent(std::wstring& text);

}  // namespace trovana::ui
