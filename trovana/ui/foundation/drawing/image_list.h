#pragma once

#include "trovana/platform/graphics/image_list.h"

namespace trovana::ui {

// An image list whose images can be taken out again as picture and mask.
class TcxImageList : public TImageList {
  TROVANA_CLASS(TcxImageList, TImageList)

 public:
  // Both give the new index. A null image adds a blank one, to be replaced later.
  int AddImage(const TBitmap* image, const TBitmap* mask);
  int AddMaskedImage(const TBitmap* image, TColor maskColor);
  void ReplaceImage(int index, const TBitmap* image, const TBitmap* mask);

  // Copies an image of any list: `image` gets 32 bits with alpha, `mask` is white where the image
  // is transparent. False for an index that does not exist.
  static bool GetImageInfo(TCustomImageList& list, int index, TBitmap& image, TBitmap& mask);
};

bool cxIsImageIndexValid(const TCustomImageList* list, int index);

// Points `field` at another list, moving the change link and the free notification of `listener`
// (which may be null) along, and then signals the link. Nothing happens for the same list.
void cxAssignImageList(TCustomImageList* list, TCustomImageList*& field, TChangeLink& changeLink,
                       TComponent* listener);

}  // namespace trovana::ui
