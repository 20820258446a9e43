// Skins kept inside a skin manager and saved with its form, so that a program needs no skin files.
// A stored skin holds the bytes of a packed skin, or the skin as data: its global values, a master
// bitmap, and collections of sections, images and JPEG patterns.
#pragma once

#include <string>

#include "trovana/platform/core/collection.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/jpeg.h"
#include "trovana/skin/manager/skins/skin_data.h"

namespace trovana::skin {

class TsStoredSkin;

// One section of a stored skin. FontColor and HotFontColor hold five integers between blanks.
class TsSkinGeneral : public TCollectionItem {
  TROVANA_CLASS(TsSkinGeneral, TCollectionItem)

 public:
  std::wstring SectionName;
  std::wstring ParentClass;
  TColor Color = clBlack;
  bool ReservedBoolean = false;
  std::wstring FontColor;
  std::wstring HotFontColor;
  int Transparency = 0;
  int GradientPercent = 0;
  std::wstring GradientData;
  int ImagePercent = 0;
  bool ShowFocus = false;
  bool FadingEnabled = false;
  int FadingIterations = 0;
  TColor HotColor = clBlack;
  int HotTransparency = 0;
  int HotGradientPercent = 0;
  std::wstring HotGradientData;
  int HotImagePercent = 0;
  std::wstring Name;
  bool GiveOwnFont = false;

  static void Publish(PropertyTable<Self>& table);
};

// One image: with a Name, in its own Image; without, at (Left, Top, Right, Bottom) of the stored
// skin's master bitmap.
class TsSkinImage : public TCollectionItem {
  TROVANA_CLASS(TsSkinImage, TCollectionItem)

 public:
  std::wstring SectionName;
  std::wstring Name;
  std::wstring PropertyName;
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int ImageCount = 0;
  int MaskType = 0;
  int BorderWidth = 0;
  int StretchMode = 0;
  TacImgType ImgType = itisaBorder;
  int WL = 0;
  int WR = 0;
  int WT = 0;
  int WB = 0;

  static void Publish(PropertyTable<Self>& table);

  TBitmap& GetImage() const { return *FImage; }
  void SetImage(const TBitmap& value) { FImage->Assign(&value); }

 private:
  Owned<TBitmap> FImage = New<TBitmap>();
};

// One JPEG pattern. Items may share a picture: one whose Image is empty takes that of the first
// item of the same Name that has one.
class TsSkinPattern : public TCollectionItem {
  TROVANA_CLASS(TsSkinPattern, TCollectionItem)

 public:
  std::wstring SectionName;
  std::wstring Name;
  std::wstring PropertyName;

  static void Publish(PropertyTable<Self>& table);

  TJPEGImage& GetImage() const { return *FImage; }
  void SetImage(const TJPEGImage& value) { FImage->Assign(&value); }

 private:
  Owned<TJPEGImage> FImage = New<TJPEGImage>();
};

// The collections of a stored skin, which they belong to.
class TsSkinGenerals : public TOwnedCollection {
  TROVANA_CLASS(TsSkinGenerals, TOwnedCollection)

 public:
  void Create(TsStoredSkin* owner);
  TsSkinGeneral* GetItem(int index) const { return As<TsSkinGeneral>(Inherited::GetItem(index)); }
  TsSkinGeneral* Add() { return As<TsSkinGeneral>(Inherited::Add()); }
};

class TsSkinImages : public TOwnedCollection {
  TROVANA_CLASS(TsSkinImages, TOwnedCollection)

 public:
  void Create(TsStoredSkin* owner);
  TsSkinImage* GetItem(int index) const { return As<TsSkinImage>(Inherited::GetItem(index)); }
  TsSkinImage* Add() { return As<TsSkinImage>(Inherited::Add()); }
};

class TsSkinPatterns : public TOwnedCollection {
  TROVANA_CLASS(TsSkinPatterns, TOwnedCollection)

 public:
  void Create(TsStoredSkin* owner);
  TsSkinPattern* GetItem(int index) const { return As<TsSkinPattern>(Inherited::GetItem(index)); }
  TsSkinPattern* Add() { return As<TsSkinPattern>(Inherited::Add()); }
};

// A skin stored in a manager. Its "Data" holds a packed skin; when that is empty, the skin is the
// rest of its properties.
class TsStoredSkin : public TCollectionItem {
  TROVANA_CLASS(TsStoredSkin, TCollectionItem)

 public:
  TColor Shadow1Color = clBlack;
  int Shadow1Offset = 0;
  int Shadow1Transparency = 0;
  double Version = 0;
  std::wstring Author;
  std::wstring Description;

  std::wstring Name;
  int Shadow1Blur = -1;
  TColor BorderColor = clFuchsia;

  static void Publish(PropertyTable<Self>& table);

  // Setting them copies the other collection, which raises for one with items.
  TsSkinGenerals& GetGeneralData() const { return *FGeneralData; }
  void SetGeneralData(const TsSkinGenerals& value) { FGeneralData->Assign(&value); }
  TsSkinImages& GetImages() const { return *FImages; }
  void SetImages(const TsSkinImages& value) { FImages->Assign(&value); }
  TsSkinPatterns& GetPatterns() const { return *FPatterns; }
  void SetPatterns(const TsSkinPatterns& value) { FPatterns->Assign(&value); }
  TBitmap& GetMasterBitmap() const { return *FMasterBitmap; }
  void SetMasterBitmap(const TBitmap& value) { FMasterBitmap->Assign(&value); }

  // The bytes of a packed skin, or none.
  TMemoryStream& GetPackedData() { return FPackedData; }
  const TMemoryStream& GetPackedData() const { return FPackedData; }

  // TCollectionItem
  void DefineProperties(TFiler& filer) override;

 protected:
  void Create(TCollection* collection) override;
  void Destroy() override;

 private:
  Owned<TsSkinGenerals> FGeneralData;
  Owned<TsSkinImages> FImages;
  Owned<TsSkinPatterns> FPatterns;
  Owned<TBitmap> FMasterBitmap = New<TBitmap>();
  TMemoryStream FPackedData;
};

// The skins of a manager.
class TsStoredSkins : public TOwnedCollection {
  TROVANA_CLASS(TsStoredSkins, TOwnedCollection)

 public:
  void Create(TPersistent* manager) { Inherited::Create(manager, ClassOf<TsStoredSkin>()); }

  TsStoredSkin* GetItem(int index) const { return As<TsStoredSkin>(Inherited::GetItem(index)); }
  TsStoredSkin* Add() { return As<TsStoredSkin>(Inherited::Add()); }
  // The first of that name, compared exactly; -1 when there is none.
  int IndexOf(std::wstring_view name) const;

  // The stored skins change only through the collection itself and form streaming.
  void Assign(const TPersistent*) override {}
};

}  // namespace trovana::skin
