#include "trovana/skin/manager/png/color_manager.h"

#include <algorithm>
#include <cmath>

#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/pixels/pixel_view.h"
#include "trovana/skin/manager/png/samples.h"

namespace trovana::skin {
namespace {

using Layouts = Set<TPixelLayout>;

constexpr Layouts kAlphaLayouts = {plGrayAlpha, plRGBA, plBGRA};
constexpr Layouts kRgbLayouts = {plRGB, plRGBA, plBGR, plBGRA};

constexpr int kMaxSamples = 4;
constexpr int kMaxHighColorBits = 5;

constexpr int kChromaOffset = 128;
constexpr int kPhotoCrOffset = 137;
constexpr int kPhotoCbOffset = 156;

// The system's LOGPALETTE with room for all its entries.
struct LogicalPalette {
  UniquePalette Create() const {
    return UniquePalette(GdiCheck(::CreatePalette(reinterpret_cast<const LOGPALETTE*>(this))));
  }

  WORD Version = 0x300;
  WORD Count = 0;
  std::array<PALETTEENTRY, kMaxByte + 1> Entries{};
};

void Relay(LogicalPalette& palette, int sourceBits, int targetBits) {
  const auto original = palette.Entries;
  palette.Count = MaxSample(targetBits) + 1;
  for (uint16_t index = 0; index < palette.Count; ++index) {
    const size_t source = Rescale(index, targetBits, sourceBits);
    palette.Entries[index] = source < original.size() ? original[source] : PALETTEENTRY{};
  }
}

}  // namespace

void TColorManager::ConversionFailed(const wchar_t* message) {
  throw EColorConversionError(message);
}

int TColorManager::CheckedBits(int bits) {
  if (InRange(bits, 1, kWordBits)) return bits;
  ConversionFailed(L"Color depth is invalid. Bits per sample must be 1, 2, 4, 8 or 16.");
}

int TColorManager::CheckedSamples(int samples) {
  if (InRange(samples, 1, kMaxSamples)) return samples;
  ConversionFailed(L"Sample count per pixel does not correspond to the given color scheme.");
}

void TColorManager::SetGammaPair(float fileGamma, float displayGamma) {
  FFileGamma = fileGamma > 0 ? fileGamma : 1;
  FDisplayGamma = displayGamma > 0 ? displayGamma : kDefaultDisplayGamma;
  const double exponent = 1 / (double{FFileGamma} * FDisplayGamma);
  const int maxOut = MaxSample(MinOf(FOutBits, kByteBits));
  const int maxIn = FInBits >= kByteBits ? kMaxByte : maxOut;
  for (int i = 0; i <= maxIn; ++i) {
    FGammaTable[i] = RoundToByte(std::pow(static_cast<double>(i) / maxIn, exponent) * maxOut);
  }
}

TPixelFormat TColorManager::PixelFormatFor(bool target) const {
  const int bits = target ? FOutBits : FInBits;
  switch (target ? FOutSamples : FInSamples) {
    case 1:
      if (bits >= kByteBits) return pf8bit;
      if (bits == 1) return pf1bit;
      return bits <= kByteBits / 2 ? pf4bit : pfCustom;
    case kColorBytes:
      return bits <= kMaxHighColorBits ? pf15bit : pf24bit;
    case kMaxSamples:
      return bits >= kByteBits ? pf32bit : pfCustom;
    default:
      return pfCustom;
  }
}

void TColorManager::ConvertLine(Sources sources, void* target, int count, uint8_t mask) {
  if (FDirty) SelectRowRoutine();
  if (!FRowRoutine) ConversionFailed(L"Color conversion failed. Could not find a proper method.");
  (this->*FRowRoutine)({sources, target, count, mask});
}

void TColorManager::SelectRowRoutine() {
  FRowRoutine = nullptr;
  if (Layouts{plIndexed, plGray, plGrayAlpha}.Contains(FInLayout) !=
      Layouts{plIndexed, plGray}.Contains(FOutLayout)) {
    ConversionFailed(L"Conversion between indexed and non-indexed pixel formats is not supported.");
  }
  FInFlags.Put(lfAlpha, kAlphaLayouts.Contains(FInLayout));
  FOutFlags.Put(lfAlpha, kAlphaLayouts.Contains(FOutLayout));
  if (FInLayout == plYCbCr) BuildChromaTables(kChromaOffset, kChromaOffset);
  if (FInLayout == plPhotoYCC) BuildChromaTables(kPhotoCrOffset, kPhotoCbOffset);
  FRowRoutine = FindRowRoutine();
  FDirty = false;
}

TColorManager::RowRoutine TColorManager::FindRowRoutine() const {
  const auto [fewer, more] = std::minmax(FInBits, FOutBits);
  const bool toColor = kRgbLayouts.Contains(FOutLayout);
  const struct {
    Layouts From;
    bool Applies;
    RowRoutine Routine;
  } routines[] = {
      {plIndexed, true, &TColorManager::ConvertSingleSamples},
      {plGray, more != kWordBits || fewer >= kByteBits, &TColorManager::ConvertSingleSamples},
      {plGrayAlpha, fewer % kByteBits == 0 && more % kByteBits == 0,
       &TColorManager::ConvertSingleSamples},
      {kRgbLayouts, toColor, &TColorManager::ConvertRgb},
      {plCMYK, toColor, &TColorManager::ConvertCmyk},
      {plLab, toColor, &TColorManager::ConvertLab},
      {{plYCbCr, plPhotoYCC}, toColor, &TColorManager::ConvertYcc},
  };
  for (const auto& row : routines) {
    if (row.Applies && row.From.Contains(FInLayout)) return row.Routine;
  }
  return nullptr;
}

void TColorManager::BuildChromaTables(int crOffset, int cbOffset) {
  const auto [red, green, blue] = FLumaWeights;
  const float redFactor = 2 - 2 * red;
  const float blueFactor = 2 - 2 * blue;
  const float redToGreen = red * redFactor / green;
  const float blueToGreen = blue * blueFactor / green;
  const auto scaled = [](float factor, int chroma) {
    return static_cast<int>(std::lrint(double{factor} * chroma));
  };
  for (int i = 0; i < kByteValues; ++i) {
    FCrToRed[i] = scaled(redFactor, i - crOffset);
    FCbToBlue[i] = scaled(blueFactor, i - cbOffset);
    FCrToGreen[i] = -scaled(redToGreen, i - crOffset);
    FCbToGreen[i] = -scaled(blueToGreen, i - cbOffset);
  }
}

UniquePalette TColorManager::MakePalette(Sources data, TPaletteFormat format, int count,
                                         bool blueFirst) const {
  using enum TPaletteFormat;
  const int bits = format >= kTriples16 ? kWordBits : kByteBits;
  const bool planar = Set{kPlanes8, kPlanes8Quad, kPlanes16, kPlanes16Quad}.Contains(format);
  const int stride = format == kQuadruples8 || format == kQuadruples16 ? kMaxSamples : kColorBytes;
  const auto channel = [&](int entry, int number) {
    const int place = blueFirst ? kColorBytes - 1 - number : number;
    uint16_t sample = planar ? ReadSample(data[number], entry, bits)
                             : ReadSample(data[0], entry * stride + place, bits);
    if (bits == kWordBits && FInFlags.Contains(lfSwapBytes)) sample = SwapBytes(sample);
    return Corrected(static_cast<uint8_t>(Rescale(sample, bits, kByteBits)));
  };

  LogicalPalette palette;
  const int given = std::clamp(count, 0, kByteValues);
  palette.Count = static_cast<WORD>(MaxOf(given, 1));  // The system makes no empty palette.
  for (int i = 0; i < given; ++i)
    palette.Entries[i] = {channel(i, 0), channel(i, 1), channel(i, 2)};
  if (FOutBits <= kByteBits && FInBits != FOutBits) Relay(palette, FInBits, FOutBits);
  return palette.Create();
}

UniquePalette TColorManager::MakeGrayPalette(bool whiteFirst) const {
  const int last = MaxSample(MinOf(FOutBits * FOutSamples, kByteBits));
  LogicalPalette palette;
  palette.Count = static_cast<WORD>(last + 1);
  for (int i = 0; i <= last; ++i) {
    const uint8_t level = Corrected(static_cast<uint8_t>(i * (kMaxByte / last)));
    palette.Entries[whiteFirst ? last - i : i] = {level, level, level};
  }
  return palette.Create();
}

}  // namespace trovana::skin
