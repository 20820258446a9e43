#pragma once

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"

namespace trovana::ui {

// Where a button's picture comes from: a bitmap or, without one, an image of a list.
class TcxImageInfo {
 public:
  TcxImageInfo();

  TBitmap& GetGlyph() const { return *FGlyph; }
  void SetGlyph(const TBitmap* value) { FGlyph->Assign(value); }
  // Null once the list has been freed.
  TCustomImageList* GetImages() const { return FImagesLink.GetSender(); }
  void SetImages(TCustomImageList* value);
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);

  bool HasGlyph() const { return !FGlyph->IsEmpty(); }
  bool HasPicture() const;
  // Empty without a picture.
  TSize GetImageSize() const;

  Event<void()> OnChange;

 private:
  void ImageChanged() const;

  Owned<TBitmap> FGlyph = New<TBitmap>();
  TChangeLink FImagesLink;
  int FImageIndex = -1;
};

}  // namespace trovana::ui
