// Reading and scaling the samples of which pixels are made.
#pragma once

#include <cstring>

#include "trovana/skin/manager/png/color_manager.h"

namespace trovana::skin {

inline constexpr int kByteBits = 8;
inline constexpr int kWordBits = 16;

constexpr uint16_t MaxSample(int bits) { return static_cast<uint16_t>((1 << bits) - 1); }

constexpr uint16_t Rescale(uint16_t sample, int fromBits, int toBits) {
  return ScaleSample(sample, MaxSample(toBits), MaxSample(fromBits));
}

constexpr uint16_t SwapBytes(uint16_t word) {
  return static_cast<uint16_t>(word << kByteBits | word >> kByteBits);
}

// Samples of fewer than 8 bits fill each byte from its top.
constexpr int ShiftOfSample(int index, int bits) {
  return kByteBits - bits * (index % (kByteBits / bits) + 1);
}

// `bits` is at most 8, or 16.
inline uint16_t ReadSample(const void* samples, int index, int bits) {
  const auto* bytes = static_cast<const uint8_t*>(samples);
  if (bits == kByteBits) return bytes[index];
  if (bits < kByteBits) {
    return (bytes[index / (kByteBits / bits)] >> ShiftOfSample(index, bits)) & MaxSample(bits);
  }
  uint16_t word = 0;
  std::memcpy(&word, bytes + index * sizeof word, sizeof word);
  return word;
}

inline void WriteSample(void* samples, int index, int bits, uint16_t sample) {
  auto* bytes = static_cast<uint8_t*>(samples);
  if (bits == kByteBits) {
    bytes[index] = static_cast<uint8_t>(sample);
  } else if (bits < kByteBits) {
    uint8_t& byte = bytes[index / (kByteBits / bits)];
    const int shift = ShiftOfSample(index, bits);
    byte = static_cast<uint8_t>((byte & ~(MaxSample(bits) << shift)) | sample << shift);
  } else {
    std::memcpy(bytes + index * sizeof sample, &sample, sizeof sample);
  }
}

}  // namespace trovana::skin
