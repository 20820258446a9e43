#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "trovana/platform/core/values/bcd.h"
#include "trovana/platform/core/values/currency.h"
#include "trovana/platform/core/values/extended.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana {

enum class TFloatFormat {
  ffGeneral,   // The shorter of fixed and scientific; `digits` is the least exponent width.
  ffExponent,  // d.dddE+dd; `digits` is the least exponent width.
  ffFixed,     // `digits` decimals.
  ffNumber,    // As ffFixed, with thousand separators.
  ffCurrency,  // As ffNumber, in the locale's currency layout.
};
using enum TFloatFormat;

// General format with 15 significant digits. No format writes a sign before a zero.
std::wstring FloatToStr(Extended value, const TFormatSettings& settings = FormatSettings());
std::wstring CurrToStr(Currency value, const TFormatSettings& settings = FormatSettings());

// `precision` is the number of significant digits: 2 to 18 for a float; for a BCD, 0 keeps all.
std::wstring FloatToStrF(Extended value, TFloatFormat format, int precision, int digits,
                         const TFormatSettings& settings = FormatSettings());
std::wstring BcdToStrF(const TBcd& value, TFloatFormat format, int precision, int digits,
                       const TFormatSettings& settings = FormatSettings());

// Formats by a picture: "0" is a digit, "#" a digit if significant, "." the decimal separator, ","
// asks for thousand separators, "E+00" for scientific form; quoted and other characters are copied.
// Up to three sections divided by ";" serve positive values, negative values (supplying their own
// sign) and zero. An empty picture gives the general format.
std::wstring FormatFloat(std::wstring_view picture, Extended value,
                         const TFormatSettings& settings = FormatSettings());
std::wstring FormatCurr(std::wstring_view picture, Currency value,
                        const TFormatSettings& settings = FormatSettings());

// How an amount of money is written: "$" stands for the currency string and "n" for the number.
std::wstring_view CurrencyLayout(bool negative, const TFormatSettings& settings = FormatSettings());

// Accept a sign, digits with a decimal separator and an exponent, between blanks.
std::optional<double> TryStrToFloat(std::wstring_view text,
                                    wchar_t decimalSeparator = FormatSettings().DecimalSeparator);
std::optional<Extended> TryStrToExtended(
    std::wstring_view text, wchar_t decimalSeparator = FormatSettings().DecimalSeparator);
std::optional<Currency> TryStrToCurr(std::wstring_view text,
                                     wchar_t decimalSeparator = FormatSettings().DecimalSeparator);

// These raise EConvertError.
double StrToFloat(std::wstring_view text);
Currency StrToCurr(std::wstring_view text);

}  // namespace trovana
