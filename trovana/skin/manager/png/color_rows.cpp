// The colour manager's row routines.
#include <algorithm>
#include <bit>

#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/pixels/pixel_view.h"
#include "trovana/skin/manager/png/color_manager.h"
#include "trovana/skin/manager/png/samples.h"

namespace trovana::skin {
namespace {

constexpr int kSamplesWithAlpha = 4;

// The samples of one pixel. As a result: red, green, blue and alpha.
using Pixel = std::array<uint16_t, kSamplesWithAlpha>;

// Calls `visit(column, sourceIndex)` for the columns that the mask selects.
template <class Visit>
void ForSelectedColumns(int count, uint8_t mask, Visit visit) {
  constexpr uint8_t kFirstColumn = 0x80;
  int index = 0;
  for (int column = 0; column < count; ++column) {
    if (mask & std::rotr(kFirstColumn, column)) visit(column, index++);
  }
}

bool IsBlueFirst(TPixelLayout layout) { return layout == plBGR || layout == plBGRA; }

bool IsWholeBytes(int bits) { return bits % kByteBits == 0; }

// Reverses the three colour bytes of each pixel: what nearly every picture needs, and nothing more.
void SwapRedAndBlue(const uint8_t* source, uint8_t* target, int count, bool hasAlpha) {
  if (!hasAlpha) {
    for (; count > 0; --count, source += kColorBytes, target += kColorBytes) {
      std::reverse_copy(source, source + kColorBytes, target);
    }
    return;
  }
  constexpr uint32_t kRedAndBlue = 0x00FF00FF;
  for (; count > 0; --count, source += sizeof(uint32_t), target += sizeof(uint32_t)) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, source, sizeof pixel);
    pixel = (pixel & ~kRedAndBlue) | std::rotl(pixel & kRedAndBlue, kWordBits);
    std::memcpy(target, &pixel, sizeof pixel);
  }
}

Pixel FromBytes(int red, int green, int blue, int bits) {
  const auto scaled = [bits](int value) { return Rescale(ClampByte(value), kByteBits, bits); };
  return {scaled(red), scaled(green), scaled(blue)};
}

Pixel LabToRgb(double lightness, int a, int b, int bits) {
  // The constants are those of the CIE formulas, with a straight piece for the darkest colours.
  const auto cube = [](double value) { return value * value * value; };
  const bool isDark = lightness < 7.9996;
  const double f = (lightness + 16) / 116;
  const double y = isDark ? lightness / 903.3 : cube(f);
  const double x = isDark ? y + a / 3893.5 : cube(f + a / 500.0);
  const double z = isDark ? y - b / 1557.4 : cube(f - b / 200.0);
  return FromBytes(RoundToByte((2.998 * x - 1.458 * y - 0.541 * z) * kMaxByte),
                   RoundToByte((-0.952 * x + 1.893 * y + 0.059 * z) * kMaxByte),
                   RoundToByte((0.099 * x - 0.198 * y + 1.099 * z) * kMaxByte), bits);
}

}  // namespace

void TColorManager::ConvertSingleSamples(const Row& row) const {
  const auto isHandled = [](int bits) { return bits <= kByteBits || bits == kWordBits; };
  if (!isHandled(FInBits) || !isHandled(FOutBits)) return;
  const int stride = FInLayout == plGrayAlpha ? 2 : 1;
  const bool swaps = FInFlags.Contains(lfSwapBytes) && MaxOf(FInBits, FOutBits) == kWordBits;
  if (FInBits == FOutBits && row.Mask == kAllColumns && stride == 1 && !swaps) {
    const int64_t bits = int64_t{row.Count} * FInBits;
    std::memcpy(row.Target, row.Samples[0], static_cast<size_t>((bits + 7) / kByteBits));
    return;
  }
  ForSelectedColumns(row.Count, row.Mask, [&](int column, int index) {
    uint16_t sample = ReadSample(row.Samples[0], index * stride, FInBits);
    if (swaps && FInBits == kWordBits) sample = SwapBytes(sample);
    sample = Rescale(sample, FInBits, FOutBits);
    if (swaps && FInBits != kWordBits) sample = SwapBytes(sample);
    WriteSample(row.Target, column, FOutBits, sample);
  });
}

// `convert` turns the samples of a source pixel into a result of the target's depth.
template <class Convert>
void TColorManager::ConvertColors(const Row& row, int sampleCount, Convert convert) const {
  if (!IsWholeBytes(FInBits) || !IsWholeBytes(FOutBits)) return;
  const bool planar = row.Samples.size() > 1;
  const int available =
      planar ? MinOf(sampleCount, static_cast<int>(row.Samples.size())) : sampleCount;
  const int stride = FOutFlags.Contains(lfAlpha) ? kSamplesWithAlpha : kColorBytes;
  const int written = FInFlags.Contains(lfAlpha) ? stride : kColorBytes;
  ForSelectedColumns(row.Count, row.Mask, [&](int column, int index) {
    Pixel pixel{};
    for (int i = 0; i < available; ++i) {
      pixel[i] = planar ? ReadSample(row.Samples[i], index, FInBits)
                        : ReadSample(row.Samples[0], index * sampleCount + i, FInBits);
    }
    pixel = convert(pixel);
    if (IsBlueFirst(FOutLayout)) std::swap(pixel[0], pixel[2]);
    for (int i = 0; i < written; ++i) {
      WriteSample(row.Target, column * stride + i, FOutBits, pixel[i]);
    }
  });
}

void TColorManager::ConvertRgb(const Row& row) const {
  const bool hasAlpha = FInFlags.Contains(lfAlpha);
  if (FInBits == kByteBits && FOutBits == kByteBits && row.Mask == kAllColumns &&
      row.Samples.size() == 1 && !FOutFlags.Contains(lfApplyGamma) &&
      hasAlpha == FOutFlags.Contains(lfAlpha) &&
      IsBlueFirst(FInLayout) != IsBlueFirst(FOutLayout)) {
    return SwapRedAndBlue(static_cast<const uint8_t*>(row.Samples[0]),
                          static_cast<uint8_t*>(row.Target), row.Count, hasAlpha);
  }

  const bool swaps = FInBits == kWordBits && FInFlags.Contains(lfSwapBytes);
  const bool staysWide = FInBits == kWordBits && FOutBits == kWordBits;
  ConvertColors(row, hasAlpha ? kSamplesWithAlpha : kColorBytes, [&](Pixel pixel) {
    if (IsBlueFirst(FInLayout)) std::swap(pixel[0], pixel[2]);
    for (int i = 0; i < kSamplesWithAlpha; ++i) {
      if (swaps) pixel[i] = SwapBytes(pixel[i]);
      if (staysWide) continue;
      const auto byte = static_cast<uint8_t>(Rescale(pixel[i], FInBits, kByteBits));
      pixel[i] = Rescale(i == kAlphaByte ? byte : Corrected(byte), kByteBits, FOutBits);
    }
    return pixel;
  });
}

void TColorManager::ConvertCmyk(const Row& row) const {
  ConvertColors(row, kSamplesWithAlpha, [this](const Pixel& inks) {
    const uint16_t black = inks.back();
    const auto light = [&](uint16_t ink) {
      const auto covered =
          static_cast<uint16_t>(ink + black - ScaleSample(ink, black, MaxSample(FInBits)));
      return static_cast<uint16_t>(MaxSample(FOutBits) - Rescale(covered, FInBits, FOutBits));
    };
    return Pixel{light(inks[0]), light(inks[1]), light(inks[2])};
  });
}

// Samples of 16 bits count by their high byte.
void TColorManager::ConvertLab(const Row& row) const {
  constexpr double kScaledLightnessUnit = 2.55;
  constexpr int kOffset = 128;
  const int shift = FInBits - kByteBits;
  const double unit = FInFlags.Contains(lfLabScaled) ? kScaledLightnessUnit : 1;
  const auto chroma = [&](int sample) {
    sample >>= shift;
    return FInFlags.Contains(lfLabOffset) ? sample - kOffset : static_cast<int8_t>(sample);
  };
  ConvertColors(row, kColorBytes, [&](const Pixel& lab) {
    return LabToRgb((lab[0] >> shift) / unit, chroma(lab[1]), chroma(lab[2]), FOutBits);
  });
}

void TColorManager::ConvertYcc(const Row& row) const {
  ConvertColors(row, kColorBytes, [this](const Pixel& ycc) {
    const int y = Rescale(ycc[0], FInBits, kByteBits);
    const int cb = Rescale(ycc[1], FInBits, kByteBits);
    const int cr = Rescale(ycc[2], FInBits, kByteBits);
    return FromBytes(y + FCrToRed[cr], y + FCbToGreen[cb] + FCrToGreen[cr], y + FCbToBlue[cb],
                     FOutBits);
  });
}

}  // namespace trovana::skin
