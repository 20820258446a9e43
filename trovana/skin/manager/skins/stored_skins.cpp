#include "trovana/skin/manager/skins/stored_skins.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"

namespace trovana::skin {

TROVANA_DEFINE_CLASS(TsSkinGeneral)
TROVANA_DEFINE_CLASS(TsSkinImage)
TROVANA_DEFINE_CLASS(TsSkinPattern)
TROVANA_DEFINE_CLASS(TsSkinGenerals)
TROVANA_DEFINE_CLASS(TsSkinImages)
TROVANA_DEFINE_CLASS(TsSkinPatterns)
TROVANA_DEFINE_CLASS(TsStoredSkin)
TROVANA_DEFINE_CLASS(TsStoredSkins)

void TsSkinGeneral::Publish(PropertyTable<Self>& table) {
  table.Add("SectionName", &Self::SectionName);
  table.Add("ParentClass", &Self::ParentClass);
  table.Add("Color", &Self::Color);
  table.Add("ReservedBoolean", &Self::ReservedBoolean);
  table.Add("FontColor", &Self::FontColor);
  table.Add("HotFontColor", &Self::HotFontColor);
  table.Add("Transparency", &Self::Transparency);
  table.Add("GradientPercent", &Self::GradientPercent);
  table.Add("GradientData", &Self::GradientData);
  table.Add("ImagePercent", &Self::ImagePercent);
  table.Add("ShowFocus", &Self::ShowFocus);
  table.Add("FadingEnabled", &Self::FadingEnabled);
  table.Add("FadingIterations", &Self::FadingIterations);
  table.Add("HotColor", &Self::HotColor);
  table.Add("HotTransparency", &Self::HotTransparency);
  table.Add("HotGradientPercent", &Self::HotGradientPercent);
  table.Add("HotGradientData", &Self::HotGradientData);
  table.Add("HotImagePercent", &Self::HotImagePercent);
  table.Add("Name", &Self::Name);
  table.Add("GiveOwnFont", &Self::GiveOwnFont);
}

void TsSkinImage::Publish(PropertyTable<Self>& table) {
  table.Add("SectionName", &Self::SectionName);
  table.Add("Image", &Self::GetImage, &Self::SetImage);
  table.Add("Name", &Self::Name);
  table.Add("PropertyName", &Self::PropertyName);
  table.Add("Left", &Self::Left);
  table.Add("Top", &Self::Top);
  table.Add("Right", &Self::Right);
  table.Add("Bottom", &Self::Bottom);
  table.Add("ImageCount", &Self::ImageCount);
  table.Add("MaskType", &Self::MaskType);
  table.Add("BorderWidth", &Self::BorderWidth);
  table.Add("StretchMode", &Self::StretchMode);
  table.Add("ImgType", &Self::ImgType);
  table.Add("WL", &Self::WL);
  table.Add("WR", &Self::WR);
  table.Add("WT", &Self::WT);
  table.Add("WB", &Self::WB);
}

void TsSkinPattern::Publish(PropertyTable<Self>& table) {
  table.Add("SectionName", &Self::SectionName);
  table.Add("Image", &Self::GetImage, &Self::SetImage);
  table.Add("Name", &Self::Name);
  table.Add("PropertyName", &Self::PropertyName);
}

void TsSkinGenerals::Create(TsStoredSkin* owner) {
  Inherited::Create(owner, ClassOf<TsSkinGeneral>());
}

void TsSkinImages::Create(TsStoredSkin* owner) { Inherited::Create(owner, ClassOf<TsSkinImage>()); }

void TsSkinPatterns::Create(TsStoredSkin* owner) {
  Inherited::Create(owner, ClassOf<TsSkinPattern>());
}

void TsStoredSkin::Publish(PropertyTable<Self>& table) {
  table.Add("Name", &Self::Name);
  table.Add("GeneralData", &Self::GetGeneralData, &Self::SetGeneralData);
  table.Add("Images", &Self::GetImages, &Self::SetImages);
  table.Add("Patterns", &Self::GetPatterns, &Self::SetPatterns);
  table.Add("MasterBitmap", &Self::GetMasterBitmap, &Self::SetMasterBitmap);
  table.Add("Shadow1Color", &Self::Shadow1Color);
  table.Add("Shadow1Offset", &Self::Shadow1Offset);
  table.Add("Shadow1Blur", &Self::Shadow1Blur).Default(-1);
  table.Add("Shadow1Transparency", &Self::Shadow1Transparency);
  table.Add("BorderColor", &Self::BorderColor).Default(clFuchsia);
  table.Add("Version", &Self::Version);
  table.Add("Author", &Self::Author);
  table.Add("Description", &Self::Description);
}

void TsStoredSkin::Create(TCollection* collection) {
  FGeneralData = New<TsSkinGenerals>(this);
  FImages = New<TsSkinImages>(this);
  FPatterns = New<TsSkinPatterns>(this);
  Inherited::Create(collection);
}

void TsStoredSkin::Destroy() {
  Inherited::Destroy();
  FPatterns.reset();
  FImages.reset();
  FGeneralData.reset();
}

// Always written, so that a form tells a skin stored as data from a packed one.
void TsStoredSkin::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      L"Data", [this](TStream& stream) { FPackedData.LoadFromStream(stream); },
      [this](TStream& stream) { stream.WriteBytes(FPackedData.GetBytes()); }, true);
}

int TsStoredSkins::IndexOf(std::wstring_view name) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (GetItem(i)->Name == name) return i;
  }
  return -1;
}

}  // namespace trovana::skin
