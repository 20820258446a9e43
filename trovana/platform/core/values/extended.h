#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace trovana {

// The 80-bit floating-point number.
using Extended = long double;

// An Extended as files hold it, without the padding that it has in memory.
using PackedExtended = std::array<uint8_t, 10>;

PackedExtended PackExtended(Extended value);
Extended UnpackExtended(const PackedExtended& bytes);

// Rounds half to even; nothing when the result does not fit or the value is not a number.
std::optional<int64_t> TryRound(Extended value);

// Round goes half to even and Trunc toward zero. Both stop at the ends of the 64-bit range and
// give 0 for a value that is not a number.
int64_t Round(Extended value);
int64_t Trunc(Extended value);

}  // namespace trovana
