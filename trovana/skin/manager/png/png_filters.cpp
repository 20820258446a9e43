#include "trovana/skin/manager/png/png_filters.h"

#include <cstring>

// The vectors below never leave this file, so it does not matter to anyone that 32-bit x86
// without SSE returns them otherwise than with it, which the compiler would warn of.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace trovana::skin {
namespace {

// All bytes of a pixel are worked on at once, each in a lane wide enough for sums and differences.
constexpr int kLanes = 8;
using PixelBytes = uint8_t __attribute__((vector_size(kLanes)));
using Lanes = int16_t __attribute__((vector_size(kLanes * sizeof(int16_t))));

constexpr int16_t kByteMask = 0xFF;

template <int kBytes>
Lanes Load(const uint8_t* bytes) {
  uint64_t packed = 0;
  std::memcpy(&packed, bytes, kBytes);
  return __builtin_convertvector(reinterpret_cast<PixelBytes>(packed), Lanes);
}

template <int kBytes>
void Store(const Lanes& lanes, uint8_t* bytes) {
  const auto packed = reinterpret_cast<uint64_t>(__builtin_convertvector(lanes, PixelBytes));
  std::memcpy(bytes, &packed, kBytes);
}

// Whichever neighbour is nearest to left + above - upperLeft; ties go to the earlier one.
Lanes PaethPredictor(const Lanes& left, const Lanes& above, const Lanes& upperLeft) {
  Lanes toLeft = above - upperLeft;
  Lanes toAbove = left - upperLeft;
  Lanes toUpperLeft = toLeft + toAbove;
  toLeft = toLeft > -toLeft ? toLeft : -toLeft;
  toAbove = toAbove > -toAbove ? toAbove : -toAbove;
  toUpperLeft = toUpperLeft > -toUpperLeft ? toUpperLeft : -toUpperLeft;
  const Lanes other = toAbove <= toUpperLeft ? above : upperLeft;
  return (toLeft <= toAbove) & (toLeft <= toUpperLeft) ? left : other;
}

template <int kBytes, PngFilter kFilter>
void UnfilterPixels(std::span<uint8_t> line, const uint8_t* prior) {
  Lanes left{};
  Lanes upperLeft{};
  for (uint8_t *at = line.data(), *end = at + line.size(); at < end; at += kBytes) {
    Lanes pixel = Load<kBytes>(at);
    const Lanes above = Load<kBytes>(prior);
    if constexpr (kFilter == PngFilter::kSub) pixel += left;
    if constexpr (kFilter == PngFilter::kUp) pixel += above;
    if constexpr (kFilter == PngFilter::kAverage) pixel += (left + above) >> 1;
    if constexpr (kFilter == PngFilter::kPaeth) pixel += PaethPredictor(left, above, upperLeft);
    left = pixel & kByteMask;
    upperLeft = above;
    Store<kBytes>(left, at);
    prior += kBytes;
  }
}

template <int kBytes>
void Unfilter(PngFilter filter, std::span<uint8_t> line, const uint8_t* prior) {
  using enum PngFilter;
  switch (filter) {
    case kSub:
      return UnfilterPixels<kBytes, kSub>(line, prior);
    case kUp:
      return UnfilterPixels<kBytes, kUp>(line, prior);
    case kAverage:
      return UnfilterPixels<kBytes, kAverage>(line, prior);
    case kPaeth:
      return UnfilterPixels<kBytes, kPaeth>(line, prior);
    default:
      return;
  }
}

}  // namespace

void UnfilterRow(PngFilter filter, std::span<uint8_t> line, int pixelBytes, const uint8_t* prior) {
  switch (pixelBytes) {
    case 1:
      return Unfilter<1>(filter, line, prior);
    case 2:
      return Unfilter<2>(filter, line, prior);
    case 3:
      return Unfilter<3>(filter, line, prior);
    case 4:
      return Unfilter<4>(filter, line, prior);
    case 6:
      return Unfilter<6>(filter, line, prior);
    case 8:
      return Unfilter<8>(filter, line, prior);
  }
}

}  // namespace trovana::skin
