// The working parts of FormatFloat, which the fixed formats share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "trovana/platform/core/values/decimal.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana {

// Nothing when the picture has no section for the number.
std::optional<std::wstring> FormatByPicture(std::wstring_view picture, const Decimal& number,
                                            const TFormatSettings& settings);

// Appends the digit that counts 10 to the power of `place`, then the separator (unless 0) where a
// group of thousands ends.
void AppendDigit(std::wstring& text, const Decimal& number, int place, wchar_t thousandSeparator);

// What follows the "E".
std::wstring ExponentText(int exponent, int width, bool showsPlus);

}  // namespace trovana
