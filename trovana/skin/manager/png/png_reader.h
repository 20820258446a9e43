#pragma once

#include <cstdint>
#include <span>

#include "trovana/skin/manager/compression/lz77_decoder.h"
#include "trovana/skin/manager/png/color_manager.h"
#include "trovana/skin/manager/png/png_chunks.h"
#include "trovana/skin/manager/png/png_graphic.h"

namespace trovana::skin {

// Reads one PNG file, from the stream's position on, into an empty picture.
class PngReader {
 public:
  PngReader(TPNGGraphic& picture, TStream& source);

  void Load();

 private:
  struct Pass;

  bool ReadHeaderSummary();
  bool ReadHeader();
  float ReadGamma();
  void CheckSize() const;
  void ReadChunks();
  bool SkipChunk();

  void ReadPalette();
  void ApplyGamma();
  TColor ReadColor();
  void ReadBackground();
  void ReadTransparency();
  void ConfigureColor();

  void ReadImageData();
  void PrepareBitmap();
  void ReadPass(const Pass& pass);
  void FillRows(const Pass& pass, int y, int pixels);
  void ReportRows(const Pass& pass, int y, int rows);
  bool InflateRow(std::span<uint8_t> row);
  void Progress(TProgressStage stage, int percent = 0, std::wstring_view message = {});

  int64_t RowBytes(int64_t pixels) const;

  TPNGGraphic& FPicture;
  TPngHeaderInfo& FHeader;
  TStream& FSource;
  int64_t FImageDataBytes = 0;  // Of the image-data chunks before the end chunk.
  PngChunks FChunks;
  TColorManager FColors;
  TLZ77Decoder FInflater{Z_PARTIAL_FLUSH, false};
  // What is left of the image-data chunk that the inflater is being fed.
  const uint8_t* FInputCursor = nullptr;
  size_t FCompressedLeft = 0;
  UniquePalette FPaletteHandle;
  TColor FBackdropColor = clWhite;
  TRect FProgressRect;
  bool FUsesAdam7 = false;
};

}  // namespace trovana::skin
