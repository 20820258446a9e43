#pragma once

#include <vector>

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/imaging.h"

namespace trovana {

// A picture that keeps its compressed file beside the decoded pixels, so that saving it again
// loses nothing. A descendant only names the file format.
class TCompressedGraphic : public TGraphic {
  TROVANA_CLASS(TCompressedGraphic, TGraphic)

 public:
  const TBitmap& GetBitmap() const { return *FBitmap; }

  // TGraphic. Assign takes null (empties) or any graphic; a bitmap can be assigned from this one.
  void Assign(const TPersistent* source) override;
  bool IsEmpty() const override { return FBitmap->IsEmpty(); }
  int GetWidth() const override { return FBitmap->GetWidth(); }
  int GetHeight() const override { return FBitmap->GetHeight(); }
  bool GetTransparent() const override { return FHasAlpha; }
  void Draw(TCanvas& canvas, const TRect& rect) const override;
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  // A 32-bit count and the file.
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) const override;

 protected:
  virtual ImageFileFormat GetFileFormat() const = 0;

 private:
  void Load(std::vector<uint8_t> file);
  const std::vector<uint8_t>& GetFile() const;

  Owned<TBitmap> FBitmap = New<TBitmap>();
  bool FHasAlpha = false;
  mutable std::vector<uint8_t> FFile;  // Made on demand for assigned pixels.
};

}  // namespace trovana
