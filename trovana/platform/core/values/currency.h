#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace trovana {

// An amount of money with exactly four decimals, kept as a count of ten-thousandths.
struct Currency {
  static constexpr int kDecimals = 4;
  static constexpr int64_t kScale = 10000;

  // Rounds half to even; nothing when the amount is out of range.
  static std::optional<Currency> FromFloat(long double amount);

  double ToDouble() const { return static_cast<double>(Scaled) / kScale; }

  auto operator<=>(const Currency&) const = default;  // NOLINT(modernize-use-nullptr)

  int64_t Scaled = 0;
};

}  // namespace trovana
