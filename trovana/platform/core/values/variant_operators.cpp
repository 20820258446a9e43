#include <algorithm>
#include <cmath>
#include <utility>

#include "trovana/platform/core/values/decimal.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/platform/core/values/variant_error.h"

namespace trovana {
namespace {

using Order = std::optional<std::partial_ordering>;

bool IsMoment(const Variant& value) { return value.IsDate() || value.GetType() == varSQLTimeStamp; }

bool EitherIs(TVarType type, const Variant& a, const Variant& b) {
  return a.GetType() == type || b.GetType() == type;
}

template <typename T>
Order CompareIfPresent(const std::optional<T>& a, const std::optional<T>& b) {
  if (!a || !b) return std::nullopt;
  return *a <=> *b;
}

// Empty, then Null, then every value.
int RankOf(const Variant& value) { return !value.IsEmpty() + !value.IsNullOrEmpty(); }

bool CountsAsInteger(const Variant& value) {
  return value.IsEmpty() || (value.IsOrdinal() && value.GetType() != varUInt64);
}

// `sign` is 1 to add and -1 to subtract. A result that overflows its type gives nothing.
std::optional<int64_t> AddChecked(int64_t a, int64_t b, int sign) {
  int64_t result;
  const bool overflows =
      sign > 0 ? __builtin_add_overflow(a, b, &result) : __builtin_sub_overflow(a, b, &result);
  return overflows ? std::nullopt : std::optional(result);
}

std::optional<Variant> AddIntegers(const Variant& a, const Variant& b, int sign) {
  const auto sum = AddChecked(a.ToInt64(), b.ToInt64(), sign);
  if (!sum) return std::nullopt;
  if (EitherIs(varInt64, a, b) || !std::in_range<int>(*sum)) return *sum;
  return static_cast<int>(*sum);
}

std::optional<Variant> AddAmounts(const Variant& a, const Variant& b, int sign) {
  const auto left = a.TryCastTo(varCurrency);
  const auto right = b.TryCastTo(varCurrency);
  if (!left || !right) return std::nullopt;
  const auto sum = AddChecked(left->ToCurrency().Scaled, right->ToCurrency().Scaled, sign);
  if (!sum) return std::nullopt;
  return Currency{*sum};
}

std::optional<Variant> AddBcds(const Variant& a, const Variant& b, int sign) {
  const Decimal right(b.ToBcd());
  const auto sum = (Decimal(a.ToBcd()) + (sign > 0 ? right : -right)).ToBcd();
  if (!sum) return std::nullopt;
  return Variant(*sum);
}

std::optional<Variant> AddExactly(const Variant& a, const Variant& b, int sign) {
  if (CountsAsInteger(a) && CountsAsInteger(b)) return AddIntegers(a, b, sign);
  if (EitherIs(varFMTBcd, a, b)) return AddBcds(a, b, sign);
  if (EitherIs(varCurrency, a, b)) return AddAmounts(a, b, sign);
  return std::nullopt;
}

Variant Add(const Variant& a, const Variant& b, int sign) {
  if (a.IsNull() || b.IsNull()) return Variant::Null();
  if (IsMoment(a) || IsMoment(b)) {
    const TDateTime sum = a.ToDateTime() + sign * b.ToDateTime();
    const bool isSpan = sign < 0 && IsMoment(a) && IsMoment(b);
    return isSpan ? Variant(sum) : Variant::Date(sum);
  }
  if (auto sum = AddExactly(a, b, sign)) return std::move(*sum);
  return a.ToDouble() + sign * b.ToDouble();
}

}  // namespace

Order Variant::TryCompare(const Variant& other) const {
  if (FStorage == Storage::kText && other.FStorage == Storage::kText) {
    return FText.View() <=> other.FText.View();
  }
  if (IsNullOrEmpty() || other.IsNullOrEmpty()) return RankOf(*this) <=> RankOf(other);
  if (IsString() && other.IsString()) return ToString() <=> other.ToString();
  if (FType == varObject && other.FType == varObject) {
    return std::compare_three_way()(StoredObject(), other.StoredObject());
  }
  if (IsMoment(*this) || IsMoment(other))
    return CompareIfPresent(TryDateTime(), other.TryDateTime());
  if (EitherIs(varBoolean, *this, other) &&
      (FType == other.FType || IsString() || other.IsString())) {
    return CompareIfPresent(TryBoolean(), other.TryBoolean());
  }
  return TryCompareNumbers(other);
}

// A number that does not fit the other side's exact type is compared as a float.
Order Variant::TryCompareNumbers(const Variant& other) const {
  if (IsOrdinal() && other.IsOrdinal()) {
    const int64_t left = IsBoolean() ? -FInteger : FInteger;
    const int64_t right = other.IsBoolean() ? -other.FInteger : other.FInteger;
    if (!EitherIs(varUInt64, *this, other)) return left <=> right;
    return static_cast<uint64_t>(left) <=> static_cast<uint64_t>(right);
  }
  if (EitherIs(varFMTBcd, *this, other)) {
    const auto left = TryBcd();
    const auto right = other.TryBcd();
    if (left && right) return BcdCompare(*left, *right) <=> 0;
  } else if (EitherIs(varCurrency, *this, other)) {
    if (const Order order = CompareIfPresent(TryCurrency(), other.TryCurrency())) return order;
  }
  return CompareIfPresent(TryNumber(), other.TryNumber());
}

std::partial_ordering operator<=>(const Variant& a, const Variant& b) {
  if (const Order order = a.TryCompare(b)) return *order;
  if (a.IsString()) a.RaiseConversionError(b.FType);
  b.RaiseConversionError(a.FType);
}

bool operator==(const Variant& a, const Variant& b) {
  if (!a.IsArray() && !b.IsArray()) return std::is_eq(a <=> b);
  if (a.FType != varVariant || b.FType != varVariant) return a.IsIdenticalTo(b);
  return a.LowBound() == b.LowBound() && std::ranges::equal(a.Elements(), b.Elements());
}

Variant operator+(const Variant& a, const Variant& b) { return Add(a, b, 1); }

Variant operator-(const Variant& a, const Variant& b) { return Add(a, b, -1); }

Variant operator/(const Variant& a, const Variant& b) {
  if (a.IsNull() || b.IsNull()) return Variant::Null();
  const Extended divisor = b.Require(b.TryNumber(), varDouble);
  if (divisor == 0) throw EVariantError(L"Division by zero");
  const Extended quotient = a.Require(a.TryNumber(), varDouble) / divisor;
  if (a.FType == varCurrency && b.FType != varCurrency) {
    if (const auto amount = Currency::FromFloat(quotient)) return *amount;
  }
  return quotient;
}

}  // namespace trovana
