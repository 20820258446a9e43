#include "trovana/platform/core/values/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

constexpr int kBase = 10;
constexpr int kNibbleBits = 4;
constexpr int kNibbleMask = 0x0F;
constexpr int kInt64Digits = std::numeric_limits<uint64_t>::digits10 + 1;
// Far beyond every floating-point type, yet safe to add to.
constexpr int kExponentLimit = 100000;

// Removes a leading sign; true when it was a minus.
bool TakeSign(std::wstring_view& text) {
  const bool negative = text.starts_with(L'-');
  if (negative || text.starts_with(L'+')) text.remove_prefix(1);
  return negative;
}

void TakeDigits(std::wstring_view& text, std::string& digits) {
  for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
    digits += static_cast<char>(text.front());
  }
}

std::optional<int> ParseExponent(std::wstring_view text) {
  if (text.empty()) return 0;
  if (text.front() != L'E' && text.front() != L'e') return std::nullopt;
  text.remove_prefix(1);
  const bool negative = TakeSign(text);
  if (text.empty() || !std::ranges::all_of(text, IsDigit)) return std::nullopt;
  int exponent = 0;
  for (wchar_t digit : text) exponent = std::min(exponent * kBase + digit - L'0', kExponentLimit);
  return negative ? -exponent : exponent;
}

template <typename Float>
std::optional<Float> IfFinite(Float value) {
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

Decimal::Decimal(bool negative, std::string digits, int point)
    : FNegative(negative), FDigits(std::move(digits)) {
  FDigits.erase(FDigits.find_last_not_of('0') + 1);
  if (IsZero()) return;
  const size_t leadingZeros = FDigits.find_first_not_of('0');
  FDigits.erase(0, leadingZeros);
  FPoint = point - static_cast<int>(leadingZeros);
}

Decimal::Decimal(Extended value, int precision) {
  char buffer[2 * kInt64Digits] = {};
  auto write = [&](auto magnitude) {
    return std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::scientific,
                         std::min(precision, kInt64Digits) - 1)
        .ptr;
  };
  const Extended magnitude = std::fabs(value);
  const auto narrow = static_cast<double>(magnitude);
  char* const end = narrow == magnitude ? write(narrow) : write(magnitude);
  char* const exponent = std::find(buffer, end, 'e');
  std::string digits(buffer, exponent);
  std::erase(digits, '.');
  *this = Decimal(value < 0, std::move(digits), std::atoi(exponent + 1) + 1);
}

Decimal::Decimal(Currency value) : Decimal(FromNumber(value.Scaled)) {
  MultiplyByPowerOfTen(-Currency::kDecimals);
}

Decimal::Decimal(const TBcd& value) {
  const int count = std::min<int>(value.Precision, TBcd::kMaxDigits);
  std::string digits;
  for (int i = 0; i < count; ++i) {
    const int pair = value.Fraction[i / 2];
    digits += static_cast<char>('0' + (i % 2 == 0 ? pair >> kNibbleBits : pair & kNibbleMask));
  }
  *this = Decimal(value.SignSpecialPlaces & TBcd::kSignBit, std::move(digits),
                  count - (value.SignSpecialPlaces & TBcd::kPlacesMask));
}

Decimal Decimal::FromNumber(Extended value) {
  const Extended magnitude = std::fabs(value);
  if (magnitude != std::trunc(magnitude) || magnitude > std::numeric_limits<uint64_t>::max()) {
    return Decimal(value, kDoubleDigits);
  }
  const std::string digits = std::to_string(static_cast<uint64_t>(magnitude));
  return Decimal(value < 0, digits, static_cast<int>(digits.size()));
}

std::optional<Decimal> Decimal::Parse(std::wstring_view text, wchar_t decimalSeparator) {
  const std::wstring trimmed = Trim(text);
  text = trimmed;
  const bool negative = TakeSign(text);
  std::string digits;
  TakeDigits(text, digits);
  const int point = static_cast<int>(digits.size());
  if (text.starts_with(decimalSeparator)) {
    text.remove_prefix(1);
    TakeDigits(text, digits);
  }
  const std::optional<int> exponent = ParseExponent(text);
  if (digits.empty() || !exponent) return std::nullopt;
  return Decimal(negative, std::move(digits), point + *exponent);
}

void Decimal::RoundToDigits(int count) {
  if (count >= DigitCount()) return;
  // The extra zero in front takes the carry of 99...9.
  std::string digits = '0' + FDigits.substr(0, std::max(count, 0));
  if (DigitAt(count) >= kBase / 2) {
    digits.erase(digits.find_last_not_of('9') + 1);
    ++digits.back();
  }
  *this = Decimal(FNegative, std::move(digits), FPoint + 1);
}

void Decimal::MultiplyByPowerOfTen(int exponent) {
  if (!IsZero()) FPoint += exponent;
}

Decimal Decimal::operator-() const { return Decimal(!FNegative, FDigits, FPoint); }

Decimal operator+(const Decimal& a, const Decimal& b) {
  if (a.CompareMagnitude(b) < 0) return b + a;
  const int direction = a.IsNegative() == b.IsNegative() ? 1 : -1;
  const int point = std::max(a.FPoint, b.FPoint) + 1;
  std::string digits(point + std::max(a.DecimalCount(), b.DecimalCount()), '0');
  int carry = 0;
  for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
    const int sum =
        a.DigitAt(i - point + a.FPoint) + direction * b.DigitAt(i - point + b.FPoint) + carry;
    carry = sum < 0 ? -1 : sum / kBase;
    digits[i] = static_cast<char>('0' + sum - carry * kBase);
  }
  return Decimal(a.FNegative, std::move(digits), point);
}

int Decimal::CompareMagnitude(const Decimal& other) const {
  if (IsZero() || other.IsZero()) return other.IsZero() - IsZero();
  const int difference =
      FPoint != other.FPoint ? FPoint - other.FPoint : FDigits.compare(other.FDigits);
  return (difference > 0) - (difference < 0);
}

int Compare(const Decimal& a, const Decimal& b) {
  const int sign = a.IsNegative() ? -1 : 1;
  return a.IsNegative() == b.IsNegative() ? sign * a.CompareMagnitude(b) : sign;
}

// Without a point, so that the C library's locale plays no part.
std::string Decimal::ScientificText() const {
  return (IsNegative() ? "-0" : "0") + FDigits + 'e' + std::to_string(FPoint - DigitCount());
}

std::optional<double> Decimal::ToDouble() const {
  return IfFinite(std::strtod(ScientificText().c_str(), nullptr));
}

std::optional<Extended> Decimal::ToExtended() const {
  return IfFinite(std::strtold(ScientificText().c_str(), nullptr));
}

std::optional<Currency> Decimal::ToCurrency() const {
  Decimal scaled = *this;
  scaled.MultiplyByPowerOfTen(Currency::kDecimals);
  const std::optional<Extended> count = scaled.ToExtended();
  const std::optional<int64_t> rounded = count ? TryRound(*count) : std::nullopt;
  return rounded ? std::optional(Currency{*rounded}) : std::nullopt;
}

std::optional<TBcd> Decimal::ToBcd() const {
  Decimal rounded = *this;
  rounded.RoundToDecimals(std::clamp(TBcd::kMaxDigits - FPoint, 0, TBcd::kMaxPlaces));
  if (rounded.FPoint > TBcd::kMaxDigits) return std::nullopt;

  TBcd result;
  result.Precision = static_cast<uint8_t>(std::max(rounded.FPoint, 0) + rounded.DecimalCount());
  result.SignSpecialPlaces =
      static_cast<uint8_t>(rounded.DecimalCount() | (rounded.IsNegative() ? TBcd::kSignBit : 0));
  for (int i = 0; i < result.Precision; ++i) {
    const int digit = rounded.DigitAt(i + std::min(rounded.FPoint, 0));
    result.Fraction[i / 2] |= static_cast<uint8_t>(i % 2 == 0 ? digit << kNibbleBits : digit);
  }
  return result;
}

}  // namespace trovana
