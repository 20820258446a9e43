#include "trovana/platform/graphics/picture.h"

#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/platform/graphics/metafile.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TPicture)

void TPicture::SetGraphic(const TGraphic* value) {
  if (!value) return Adopt(nullptr);
  Owned<TGraphic> copy = NewGraphic(ClassOf(*value));
  copy->Assign(value);
  Adopt(std::move(copy));
}

template <class Graphic>
Graphic& TPicture::Force() {
  if (!Is<Graphic>(FGraphic.get())) Adopt(NewGraphic(ClassOf<Graphic>()));
  return static_cast<Graphic&>(*FGraphic);
}

TBitmap& TPicture::GetBitmap() { return Force<TBitmap>(); }

TIcon& TPicture::GetIcon() { return Force<TIcon>(); }

TMetafile& TPicture::GetMetafile() { return Force<TMetafile>(); }

Owned<TGraphic> TPicture::NewGraphic(TGraphicClass graphicClass) {
  Owned<TGraphic> graphic = graphicClass.New();
  graphic->OnProgress = [this](TObject*, TProgressStage stage, int percentDone, bool redrawNow,
                               const TRect& rect, std::wstring_view message) {
    OnProgress(this, stage, percentDone, redrawNow, rect, message);
  };
  return graphic;
}

void TPicture::Adopt(Owned<TGraphic> graphic) {
  FGraphic = std::move(graphic);
  if (FGraphic) FGraphic->OnChange = [this](TObject*) { OnChange(this); };
  OnChange(this);
}

void TPicture::LoadFromFile(const std::wstring& fileName) {
  const std::wstring extension = ExtractFileExt(fileName);
  const TGraphicClass graphicClass =
      extension.empty() ? nullptr : FindClassByExtension(extension.substr(1));
  if (!graphicClass) {
    throw EInvalidGraphic(Format(L"Unknown picture file extension (%s)", extension));
  }
  Owned<TGraphic> graphic = NewGraphic(graphicClass);
  graphic->LoadFromFile(fileName);
  Adopt(std::move(graphic));
}

void TPicture::SaveToFile(const std::wstring& fileName) const {
  if (FGraphic) FGraphic->SaveToFile(fileName);
}

void TPicture::ReadData(TStream& stream) {
  const std::wstring className = Utf8ToWide(stream.ReadChars(stream.ReadValue<uint8_t>()));
  if (className.empty()) return Adopt(nullptr);
  const TGraphicClass graphicClass = FindClassByName(className);
  if (!graphicClass) throw EInvalidGraphic(Format(L"Unknown picture class %s", className));
  Owned<TGraphic> graphic = NewGraphic(graphicClass);
  graphic->ReadData(stream);
  Adopt(std::move(graphic));
}

void TPicture::WriteData(TStream& stream) const {
  const std::string className = FGraphic ? WideToUtf8(FGraphic->ClassName()) : std::string();
  stream.WriteValue<uint8_t>(static_cast<uint8_t>(className.size()));
  stream.WriteChars(className);
  if (FGraphic) FGraphic->WriteData(stream);
}

void TPicture::Assign(const TPersistent* source) {
  if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
    return SetGraphic(picture->GetGraphic());
  }
  const auto* graphic = dynamic_cast<const TGraphic*>(source);
  if (source && !graphic) return Inherited::Assign(source);
  SetGraphic(graphic);
}

void TPicture::AssignTo(TPersistent* destination) const {
  if (!Is<TGraphic>(destination)) return Inherited::AssignTo(destination);
  destination->Assign(GetGraphic());
}

void TPicture::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  const auto* ancestor = dynamic_cast<const TPicture*>(filer.GetAncestor());
  const TGraphic* inherited = ancestor ? ancestor->GetGraphic() : nullptr;
  filer.DefineBinaryProperty(
      L"Data", [this](TStream& stream) { ReadData(stream); },
      [this](TStream& stream) { WriteData(stream); },
      FGraphic ? !FGraphic->Equals(inherited) : inherited != nullptr);
}

}  // namespace trovana
