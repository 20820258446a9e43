#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "trovana/platform/core/set.h"
#include "trovana/platform/graphics/bitmap.h"

namespace trovana::skin {

// The colour manager was given a depth, or a pair of layouts, that it cannot convert.
class EColorConversionError : public Exception {
 public:
  using Exception::Exception;
};

// The samples of a pixel, in their order.
TROVANA_ENUM(TPixelLayout, plUnknown, plIndexed, plGray, plGrayAlpha, plRGB, plRGBA, plBGR, plBGRA,
             plOther, plCMYK, plLab, plYCbCr, plPhotoYCC);

// lfAlpha follows from the layout. lfApplyGamma belongs to the target, the others to the source:
// 16-bit samples are big-endian; L* runs to 255 instead of 100; a* and b* are stored plus 128.
TROVANA_ENUM(TLayoutFlag, lfAlpha, lfApplyGamma, lfSwapBytes, lfLabScaled, lfLabOffset);
using TLayoutFlags = Set<TLayoutFlag>;

// How the entries of a palette are stored. The fourth sample of a quadruple is skipped.
enum class TPaletteFormat {
  kTriples8,
  kQuadruples8,
  kPlanes8,
  kPlanes8Quad,
  kTriples16,
  kQuadruples16,
  kPlanes16,
  kPlanes16Quad,
};

constexpr uint16_t ScaleSample(uint16_t value, uint16_t multiplier, uint16_t divisor) {
  return static_cast<uint16_t>(uint32_t{value} * multiplier / divisor);
}

// Converts rows of pixels from the sample layout of a file into that of a bitmap, and builds the
// palettes that go with them.
class TColorManager {
 public:
  // One pointer for interleaved samples, or one for each plane.
  using Sources = std::span<const void* const>;

  static constexpr uint8_t kAllColumns = 0xFF;
  static constexpr float kDefaultDisplayGamma = 2.2f;

  TColorManager() { SetGammaPair(1, kDefaultDisplayGamma); }

  // From 1 to 16.
  void SetInSampleBits(int value) { Configure(FInBits, CheckedBits(value)); }
  void SetOutSampleBits(int value) { Configure(FOutBits, CheckedBits(value)); }
  // From 1 to 4.
  void SetInSamples(int value) { Configure(FInSamples, CheckedSamples(value)); }
  void SetOutSamples(int value) { Configure(FOutSamples, CheckedSamples(value)); }
  void SetInLayout(TPixelLayout value) { Configure(FInLayout, value); }
  void SetOutLayout(TPixelLayout value) { Configure(FOutLayout, value); }
  // lfAlpha is put in by the next conversion, from the layout.
  TLayoutFlags GetInFlags() const { return FInFlags; }
  void SetInFlags(TLayoutFlags value) { FInFlags = value; }
  TLayoutFlags GetOutFlags() const { return FOutFlags; }
  void SetOutFlags(TLayoutFlags value) { FOutFlags = value; }

  // Builds the gamma table for the depths that are set now. A value not above 0 is the default.
  void SetGammaPair(float fileGamma, float displayGamma);
  // The sample as the target gets it: through the gamma table if it has lfApplyGamma.
  uint8_t Corrected(uint8_t sample) const {
    return FOutFlags.Contains(lfApplyGamma) ? FGammaTable[sample] : sample;
  }

  // The bitmap format that holds the target's pixels, or the source's.
  TPixelFormat PixelFormatFor(bool target) const;

  // Fills `count` columns of a row. Bit 7 of the mask stands for the first column, and the mask
  // repeats; a column whose bit is clear is left alone and takes no pixel from the source.
  void ConvertLine(Sources sources, void* target, int count, uint8_t mask = kAllColumns);

  // The entries are spread out, or thinned, to match the indexes that ConvertLine writes.
  UniquePalette MakePalette(Sources data, TPaletteFormat format, int count, bool blueFirst) const;
  UniquePalette MakeGrayPalette(bool whiteFirst) const;

 private:
  static constexpr int kByteValues = 256;

  struct Row {
    Sources Samples;
    void* Target;
    int Count;
    uint8_t Mask;
  };
  using RowRoutine = void (TColorManager::*)(const Row&) const;
  using ChromaTable = std::array<int, kByteValues>;

  [[noreturn]] static void ConversionFailed(const wchar_t* message);
  static int CheckedBits(int bits);
  static int CheckedSamples(int samples);

  template <class Value>
  void Configure(Value& field, Value value) {
    FDirty |= field != value;
    field = value;
  }

  void SelectRowRoutine();
  RowRoutine FindRowRoutine() const;
  void BuildChromaTables(int crOffset, int cbOffset);

  // The row routines, in color_rows.cpp.
  void ConvertSingleSamples(const Row& row) const;
  void ConvertRgb(const Row& row) const;
  void ConvertCmyk(const Row& row) const;
  void ConvertLab(const Row& row) const;
  void ConvertYcc(const Row& row) const;
  template <class Convert>
  void ConvertColors(const Row& row, int sampleCount, Convert convert) const;

  int FInBits = 8;
  int FOutBits = 8;
  int FInSamples = 3;
  int FOutSamples = 3;
  TPixelLayout FInLayout = plRGB;
  TPixelLayout FOutLayout = plBGR;
  bool FDirty = true;
  RowRoutine FRowRoutine = nullptr;
  TLayoutFlags FInFlags;
  TLayoutFlags FOutFlags;
  float FFileGamma = 1;
  float FDisplayGamma = kDefaultDisplayGamma;
  std::array<uint8_t, kByteValues> FGammaTable{};
  // Of red, green and blue in the luma of YCbCr.
  std::array<float, 3> FLumaWeights{0.299f, 0.587f, 0.114f};
  ChromaTable FCrToRed{};
  ChromaTable FCbToBlue{};
  ChromaTable FCrToGreen{};
  ChromaTable FCbToGreen{};
};

}  // namespace trovana::skin
