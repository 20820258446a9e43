#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "trovana/platform/core/values/bcd.h"
#include "trovana/platform/core/values/currency.h"
#include "trovana/platform/core/values/extended.h"

namespace trovana {

// A number as a sign and decimal digits: the form through which the other kinds of number are
// parsed, rounded and written.
class Decimal {
 public:
  // The significant digits that a double is good for, and an Extended.
  static constexpr int kDoubleDigits = 15;
  static constexpr int kExtendedDigits = 18;

  Decimal() = default;
  // `value` is finite.
  Decimal(Extended value, int precision);
  explicit Decimal(Currency value);
  explicit Decimal(const TBcd& value);
  // All the digits of a 64-bit integer, else those of a double. `value` is finite.
  static Decimal FromNumber(Extended value);
  static std::optional<Decimal> Parse(std::wstring_view text, wchar_t decimalSeparator);

  bool IsZero() const { return FDigits.empty(); }
  bool IsNegative() const { return FNegative && !IsZero(); }
  int DigitCount() const { return static_cast<int>(FDigits.size()); }
  // How many digits lie before the point; negative for zeros right after it.
  int Point() const { return FPoint; }
  int DecimalCount() const { return DigitCount() > FPoint ? DigitCount() - FPoint : 0; }
  // 0 is the first significant digit; there are zeros on both sides.
  int DigitAt(int index) const {
    return index >= 0 && index < DigitCount() ? FDigits[index] - '0' : 0;
  }

  // Halves round away from zero.
  void RoundToDigits(int count);
  void RoundToDecimals(int count) { RoundToDigits(FPoint + count); }
  void MultiplyByPowerOfTen(int exponent);

  Decimal operator-() const;
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  // -1, 0 or 1.
  friend int Compare(const Decimal& a, const Decimal& b);

  // Nothing when the number is too large for the type.
  std::optional<double> ToDouble() const;
  std::optional<Extended> ToExtended() const;
  std::optional<Currency> ToCurrency() const;
  std::optional<TBcd> ToBcd() const;

 private:
  Decimal(bool negative, std::string digits, int point);

  int CompareMagnitude(const Decimal& other) const;
  std::string ScientificText() const;

  bool FNegative = false;
  std::string FDigits;  // Neither starts nor ends with a zero.
  int FPoint = 0;
};

}  // namespace trovana
