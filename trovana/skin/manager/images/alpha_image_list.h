#pragma once

#include "trovana/platform/core/collection.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"

namespace trovana::skin {

class TsAlphaImageList;

TROVANA_ENUM(TsImageFormat, ifPNG, ifICO);

// One picture of an alpha image list, kept as the bytes of the PNG or ICO file it came from.
class TsImgListItem : public TCollectionItem {
  TROVANA_CLASS(TsImgListItem, TCollectionItem)

 public:
  static void Publish(PropertyTable<Self>& table);

  TsImageFormat GetImageFormat() const { return FImageFormat; }
  void SetImageFormat(TsImageFormat value) { FImageFormat = value; }
  // For an icon: pf32bit when it already carries its alpha.
  TPixelFormat GetPixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat value) { FPixelFormat = value; }
  TMemoryStream& GetImgData() const { return FImgData; }

  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  void AssignTo(TPersistent* destination) const override;

 private:
  TsImageFormat FImageFormat = ifPNG;
  TPixelFormat FPixelFormat = pfDevice;
  mutable TMemoryStream FImgData;
};

// The pictures of an alpha image list.
class TsImgListItems : public TOwnedCollection {
  TROVANA_CLASS(TsImgListItems, TOwnedCollection)

 public:
  virtual void Create(TsAlphaImageList* owner);
  TsImgListItem* GetItem(int index) const;
  TsImgListItem* Add();
};

// An image list whose pictures keep their alpha. A form stores the picture files in Items; once
// loaded, the list turns them into icons of its 32-bit image list and drops the files, unless it
// is being designed.
class TsAlphaImageList : public TImageList {
  TROVANA_CLASS(TsAlphaImageList, TImageList)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void AfterConstruction() override;
  void Loaded() override;

  TsImgListItems* GetItems() const { return FItems.get(); }
  void SetItems(const TsImgListItems* value) { FItems->Assign(value); }

  // Replaces the pictures with those of the items.
  void MakeImages();
  void CreateImageHandle();
  void ReleaseImageHandle();

  void Assign(const TPersistent* source) override;

 protected:
  void AssignTo(TPersistent* destination) const override;
  // Draws through an icon, so that the alpha is honoured; a disabled picture looks the same.
  void DoDraw(int index, TCanvas& canvas, int x, int y, UINT style, bool enabled) override;
  // The pictures live in the items only.
  void ReadData(TStream&) override {}
  void WriteData(TStream&) const override {}

 private:
  static void CopyImages(TsAlphaImageList& destination, const TsAlphaImageList& source);
  void TakeSettingsOf(const TsAlphaImageList& source);

  Owned<TsImgListItems> FItems;
  bool FImagesMade = false;
};

}  // namespace trovana::skin
