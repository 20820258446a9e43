#include "trovana/platform/core/values/currency.h"

#include "trovana/platform/core/values/extended.h"

namespace trovana {

std::optional<Currency> Currency::FromFloat(long double amount) {
  const std::optional<int64_t> scaled = TryRound(amount * kScale);
  if (!scaled) return std::nullopt;
  return Currency{*scaled};
}

}  // namespace trovana
