#include "trovana/platform/core/values/extended.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace trovana {
namespace {

using Int64Limits = std::numeric_limits<int64_t>;

static_assert(std::numeric_limits<Extended>::digits > Int64Limits::digits,
              "Extended must be the 80-bit format, which holds every 64-bit integer");

}  // namespace

PackedExtended PackExtended(Extended value) {
  PackedExtended bytes;
  std::memcpy(bytes.data(), &value, bytes.size());
  return bytes;
}

Extended UnpackExtended(const PackedExtended& bytes) {
  Extended value = 0;
  std::memcpy(&value, bytes.data(), bytes.size());
  return value;
}

std::optional<int64_t> TryRound(Extended value) {
  const Extended rounded = std::rint(value);
  if (rounded >= Int64Limits::min() && rounded <= Int64Limits::max()) {
    return static_cast<int64_t>(rounded);
  }
  return std::nullopt;
}

int64_t Round(Extended value) {
  if (std::isnan(value)) return 0;
  return TryRound(value).value_or(value < 0 ? Int64Limits::min() : Int64Limits::max());
}

int64_t Trunc(Extended value) { return Round(std::trunc(value)); }

}  // namespace trovana
