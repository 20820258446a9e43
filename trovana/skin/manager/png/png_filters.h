#pragma once

#include <cstdint>
#include <span>

namespace trovana::skin {

// The byte before each stored row, which says what its bytes are differences from.
enum class PngFilter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

// Undoes a filter in place; an unknown one changes nothing. `prior` is the finished row above, and
// `pixelBytes` (1, 2, 3, 4, 6 or 8) divides the length of both.
void UnfilterRow(PngFilter filter, std::span<uint8_t> line, int pixelBytes, const uint8_t* prior);

}  // namespace trovana::skin
