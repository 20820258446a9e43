#include "trovana/ui/foundation/drawing/image_list.h"

#include "trovana/platform/graphics/alpha.h"
#include "trovana/ui/foundation/drawing/bitmap.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxImageList)

int TcxImageList::AddImage(const TBitmap* image, const TBitmap* mask) {
  if (cxIsBitmapAssigned(image)) return Add(image, cxIsBitmapAssigned(mask) ? mask : nullptr);
  return AddMasked(cxCreateBitmap(GetWidth(), GetHeight(), pf24bit).get(), clBlack);
}

int TcxImageList::AddMaskedImage(const TBitmap* image, TColor maskColor) {
  return cxIsBitmapAssigned(image) ? AddMasked(image, maskColor) : AddImage(nullptr, nullptr);
}

void TcxImageList::ReplaceImage(int index, const TBitmap* image, const TBitmap* mask) {
  Replace(index, image, cxIsBitmapAssigned(mask) ? mask : nullptr);
}

bool TcxImageList::GetImageInfo(TCustomImageList& list, int index, TBitmap& image, TBitmap& mask) {
  if (!cxIsImageIndexValid(&list, index)) return false;
  const Owned<TBitmap> captured =
      CaptureWithAlpha({list.GetWidth(), list.GetHeight()},
                       [&](TCanvas& canvas) { list.Draw(canvas, 0, 0, index); });
  image.Assign(captured.get());
  mask.Assign(MaskFromAlpha(*captured).get());
  return true;
}

bool cxIsImageIndexValid(const TCustomImageList* list, int index) {
  return list && index >= 0 && index < list->GetCount();
}

void cxAssignImageList(TCustomImageList* list, TCustomImageList*& field, TChangeLink& changeLink,
                       TComponent* listener) {
  if (list == field) return;
  if (field) {
    field->UnRegisterChanges(&changeLink);
    if (listener) field->RemoveFreeNotification(listener);
  }
  field = list;
  if (list) {
    list->RegisterChanges(&changeLink);
    if (listener) list->FreeNotification(listener);
  }
  changeLink.Change();
}

}  // namespace trovana::ui
