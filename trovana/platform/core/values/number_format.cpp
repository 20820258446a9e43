#include "trovana/platform/core/values/number_format.h"

#include <algorithm>
#include <cmath>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/decimal.h"
#include "trovana/platform/core/values/number_picture.h"

namespace trovana {
namespace {

constexpr int kLeastPrecision = 2;
constexpr int kMaxExponentWidth = 4;
// The general format writes 0.00001 in full and anything smaller with an exponent.
constexpr int kLeastFixedPoint = -4;

// By the system's codes.
constexpr std::wstring_view kPositiveLayouts[] = {L"$n", L"n$", L"$ n", L"n $"};
constexpr std::wstring_view kNegativeLayouts[] = {
    L"($n)", L"-$n",  L"$-n",  L"$n-",  L"(n$)", L"-n$",  L"n-$",   L"n$-",
    L"-n $", L"-$ n", L"n $-", L"$ n-", L"$ -n", L"n- $", L"($ n)", L"(n $)"};

std::optional<std::wstring> NonFiniteText(Extended value) {
  if (std::isfinite(value)) return std::nullopt;
  if (std::isnan(value)) return L"NAN";
  return value < 0 ? L"-INF" : L"INF";
}

std::wstring SignOf(const Decimal& number) { return number.IsNegative() ? L"-" : L""; }

std::wstring UnsignedText(const Decimal& number, int decimals, bool grouped,
                          const TFormatSettings& settings) {
  std::wstring text;
  for (int place = std::max(number.Point(), 1) - 1; place >= -decimals; --place) {
    if (place == -1) text += settings.DecimalSeparator;
    AppendDigit(text, number, place, grouped ? settings.ThousandSeparator : 0);
  }
  return text;
}

std::wstring CurrencyText(const Decimal& number, int decimals, const TFormatSettings& settings) {
  std::wstring text;
  for (wchar_t part : CurrencyLayout(number.IsNegative(), settings)) {
    if (part == L'$') {
      text += settings.CurrencyString;
    } else if (part == L'n') {
      text += UnsignedText(number, decimals, true, settings);
    } else {
      text += part;
    }
  }
  return text;
}

std::wstring ScientificText(Decimal number, int decimals, int exponentWidth, bool showsPlus,
                            const TFormatSettings& settings) {
  const int exponent = number.IsZero() ? 0 : number.Point() - 1;
  number.MultiplyByPowerOfTen(-exponent);
  return SignOf(number) + UnsignedText(number, decimals, false, settings) + L'E' +
         ExponentText(exponent, exponentWidth > kMaxExponentWidth ? 0 : exponentWidth, showsPlus);
}

std::wstring PlainText(const Decimal& number, const TFormatSettings& settings) {
  return SignOf(number) + UnsignedText(number, number.DecimalCount(), false, settings);
}

// `number` has no more than `precision` digits.
std::wstring FormatDecimal(Decimal number, TFloatFormat format, int precision, int digits,
                           const TFormatSettings& settings) {
  if (format == ffExponent) return ScientificText(number, precision - 1, digits, true, settings);
  if (number.Point() > precision || (format == ffGeneral && number.Point() < kLeastFixedPoint)) {
    return ScientificText(number, number.DigitCount() - 1, format == ffGeneral ? digits : 0, false,
                          settings);
  }
  if (format == ffGeneral) return PlainText(number, settings);

  const int decimals = std::clamp(digits, 0, TBcd::kMaxPlaces);
  number.RoundToDecimals(decimals);
  if (format == ffCurrency) return CurrencyText(number, decimals, settings);
  return SignOf(number) + UnsignedText(number, decimals, format == ffNumber, settings);
}

}  // namespace

std::wstring_view CurrencyLayout(bool negative, const TFormatSettings& settings) {
  const auto pick = [](const auto& layouts, int code) {
    return layouts[HasIndex(layouts, code) ? code : 0];
  };
  return negative ? pick(kNegativeLayouts, settings.NegCurrFormat)
                  : pick(kPositiveLayouts, settings.CurrencyFormat);
}

std::wstring FloatToStr(Extended value, const TFormatSettings& settings) {
  return FloatToStrF(value, ffGeneral, Decimal::kDoubleDigits, 0, settings);
}

std::wstring CurrToStr(Currency value, const TFormatSettings& settings) {
  return PlainText(Decimal(value), settings);
}

std::wstring FloatToStrF(Extended value, TFloatFormat format, int precision, int digits,
                         const TFormatSettings& settings) {
  if (const auto text = NonFiniteText(value)) return *text;
  precision = std::clamp(precision, kLeastPrecision, Decimal::kExtendedDigits);
  Decimal number(value, Decimal::kExtendedDigits);
  number.RoundToDigits(precision);
  return FormatDecimal(number, format, precision, digits, settings);
}

std::wstring BcdToStrF(const TBcd& value, TFloatFormat format, int precision, int digits,
                       const TFormatSettings& settings) {
  Decimal number(value);
  if (precision <= 0) {
    if (format == ffGeneral) return PlainText(number, settings);
    precision = std::max({number.DigitCount(), number.Point(), 1});
  }
  precision = std::min(precision, TBcd::kMaxDigits);
  number.RoundToDigits(precision);
  return FormatDecimal(number, format, precision, digits, settings);
}

std::wstring FormatFloat(std::wstring_view picture, Extended value,
                         const TFormatSettings& settings) {
  if (const auto text = NonFiniteText(value)) return *text;
  const auto text = FormatByPicture(picture, Decimal::FromNumber(value), settings);
  return text ? *text : FloatToStr(value, settings);
}

std::wstring FormatCurr(std::wstring_view picture, Currency value,
                        const TFormatSettings& settings) {
  const auto text = FormatByPicture(picture, Decimal(value), settings);
  return text ? *text : CurrToStr(value, settings);
}

std::optional<double> TryStrToFloat(std::wstring_view text, wchar_t decimalSeparator) {
  const auto number = Decimal::Parse(text, decimalSeparator);
  return number ? number->ToDouble() : std::nullopt;
}

std::optional<Extended> TryStrToExtended(std::wstring_view text, wchar_t decimalSeparator) {
  const auto number = Decimal::Parse(text, decimalSeparator);
  return number ? number->ToExtended() : std::nullopt;
}

std::optional<Currency> TryStrToCurr(std::wstring_view text, wchar_t decimalSeparator) {
  const auto number = Decimal::Parse(text, decimalSeparator);
  return number ? number->ToCurrency() : std::nullopt;
}

double StrToFloat(std::wstring_view text) {
  if (const auto value = TryStrToFloat(text)) return *value;
  throw EConvertError(Format(L"'%s' is not a valid floating point value", text));
}

Currency StrToCurr(std::wstring_view text) {
  if (const auto value = TryStrToCurr(text)) return *value;
  throw EConvertError(Format(L"'%s' is not a valid currency value", text));
}

}  // namespace trovana
