#include "trovana/platform/graphics/graphic.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/streaming/filer.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TGraphic)

void TGraphic::SetTransparent(bool value) {
  if (std::exchange(FTransparent, value) != value) Changed();
}

void TGraphic::SetModified(bool value) {
  if (value) return Changed();
  FModified = false;
}

void TGraphic::LoadFromFile(const std::wstring& fileName) {
  TFileStream file(fileName, fmOpenRead);
  LoadFromStream(file);
}

void TGraphic::SaveToFile(const std::wstring& fileName) const {
  TMemoryStream content;  // A graphic that cannot be saved must not cost the old file.
  SaveToStream(content);
  content.SaveToFile(fileName);
}

bool TGraphic::Equals(const TGraphic* other) const {
  if (!other || typeid(*this) != typeid(*other)) return false;
  if (IsEmpty() || other->IsEmpty()) return IsEmpty() == other->IsEmpty();
  TMemoryStream ownData;
  TMemoryStream otherData;
  WriteData(ownData);
  other->WriteData(otherData);
  return std::ranges::equal(ownData.GetBytes(), otherData.GetBytes());
}

void TGraphic::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  const auto* ancestor = dynamic_cast<const TGraphic*>(filer.GetAncestor());
  filer.DefineBinaryProperty(
      L"Data", [this](TStream& stream) { ReadData(stream); },
      [this](TStream& stream) { WriteData(stream); }, ancestor ? !Equals(ancestor) : !IsEmpty());
}

void TGraphic::Changed() {
  FModified = true;
  OnChange(this);
}

void TGraphic::Progress(TProgressStage stage, int percentDone, bool redrawNow, const TRect& rect,
                        std::wstring_view message) {
  OnProgress(this, stage, percentDone, redrawNow, rect, message);
}

}  // namespace trovana
