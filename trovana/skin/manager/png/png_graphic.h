#pragma once

#include <cstdint>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/skin/manager/png/color_manager.h"

namespace trovana::skin {

// What the first chunks of a PNG file say of its picture.
struct TPngHeaderInfo {
  uint32_t Width = 0;
  uint32_t Height = 0;
  TPixelLayout ColorKind = plUnknown;
  int BitDepth = 0;
  bool IsDeflated = false;
  bool IsInterlaced = false;
  bool HasGamma = false;
  float FileGamma = 1;
};

// A bitmap that loads PNG files, and draws with its alpha when it has 32 bits. It is saved, and
// stored in a form, as the bitmap that it is.
class TPNGGraphic : public TBitmap {
  TROVANA_CLASS(TPNGGraphic, TBitmap)

 public:
  // Of the file that was loaded last.
  const TPngHeaderInfo& GetHeaderInfo() const { return FHeaderInfo; }
  // The alpha of each palette entry, which a palette picture's file may give; the bitmap draws
  // without them. Empty when the file gave none.
  const TBytes& GetAlphaTable() const { return FAlphaTable; }

  // A picture without 32 bits, or any with `force`, first becomes a 32-bit one that is opaque
  // wherever it differs from its top-left pixel.
  UniqueIcon BuildIcon(bool force);

  // TBitmap
  void Assign(const TPersistent* source) override;
  void Draw(TCanvas& canvas, const TRect& rect) const override;
  // Takes PNG data only. A failure leaves the picture empty or partly filled.
  void LoadFromStream(TStream& stream) override;

 private:
  friend class PngReader;

  void KeyOutTopLeftColor();
  Owned<TBitmap> Stretched(TSize size) const;

  TPngHeaderInfo FHeaderInfo;
  TBytes FAlphaTable;
  TColor FKeyColor = clNone;  // The transparent colour that the last file named.
};

}  // namespace trovana::skin
