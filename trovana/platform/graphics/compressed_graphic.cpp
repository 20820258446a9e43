#include "trovana/platform/graphics/compressed_graphic.h"

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/alpha.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TCompressedGraphic)

void TCompressedGraphic::Assign(const TPersistent* source) {
  if (source == this) return;
  if (source && !dynamic_cast<const TGraphic*>(source)) return Inherited::Assign(source);
  FBitmap->Assign(source);
  FBitmap->SetTransparent(false);
  if (GetFileFormat() == ImageFileFormat::kJpeg) FBitmap->SetPixelFormat(pf24bit);
  FFile.clear();
  FHasAlpha = HasAlpha(*FBitmap);
  const auto* other = dynamic_cast<const TCompressedGraphic*>(source);
  if (other && other->GetFileFormat() == GetFileFormat()) {
    FFile = other->FFile;
    FHasAlpha = other->FHasAlpha;
  }
  Changed();
}

void TCompressedGraphic::Draw(TCanvas& canvas, const TRect& rect) const {
  if (FHasAlpha) return DrawWithAlpha(canvas.GetBareHandle(), rect, *FBitmap);
  FBitmap->Draw(canvas, rect);
}

void TCompressedGraphic::LoadFromStream(TStream& stream) { Load(stream.ReadRest()); }

void TCompressedGraphic::SaveToStream(TStream& stream) const { stream.WriteBytes(GetFile()); }

void TCompressedGraphic::ReadData(TStream& stream) {
  Load(stream.ReadBytes(stream.ReadValue<uint32_t>()));
}

void TCompressedGraphic::WriteData(TStream& stream) const {
  stream.WriteValue<uint32_t>(static_cast<uint32_t>(GetFile().size()));
  stream.WriteBytes(GetFile());
}

void TCompressedGraphic::Load(std::vector<uint8_t> file) {
  if (file.empty()) return Assign(nullptr);
  DecodeImage(file, GetFileFormat(), *FBitmap);
  FHasAlpha = FBitmap->GetPixelFormat() == pf32bit;
  FFile = std::move(file);
  Changed();
}

const std::vector<uint8_t>& TCompressedGraphic::GetFile() const {
  if (FFile.empty() && !IsEmpty()) FFile = EncodeImage(*FBitmap, GetFileFormat());
  return FFile;
}

}  // namespace trovana
