#include "trovana/ui/pagecontrol/support/tab_image_list.h"

#include "trovana/ui/foundation/base/component.h"
#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/image_list.h"
#include "trovana/ui/pagecontrol/painters/custom_painter.h"
#include "trovana/ui/pagecontrol/support/tab_strings.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxPCImageList)

void TcxPCImageList::Create(TcxCustomTabControl* control) {
  FControl = control;
  FChangeLink.OnChange = {this, &Self::BaseImagesChanged};
  FFreeNotificator = New<TcxFreeNotificator>(nullptr);
  FFreeNotificator->OnFreeNotification = [this](TComponent* freed) {
    if (freed == FBaseImages) SetBaseImages(nullptr);
  };
}

void TcxPCImageList::Destroy() {
  FFreeNotificator.reset();
  Inherited::Destroy();
}

void TcxPCImageList::SetBaseImages(TCustomImageList* images) {
  if (images == FBaseImages) return;
  FFreeNotificator->UnwatchComponent(FBaseImages);
  FFreeNotificator->WatchComponent(images);
  cxAssignImageList(images, FBaseImages, FChangeLink, nullptr);
}

void TcxPCImageList::SetRotation(TcxTabTextDirection rotation) {
  if (std::exchange(FRotation, rotation) != rotation) FRotatedImages.clear();
}

TSize TcxPCImageList::GetImageSize() const {
  if (!FBaseImages) return {};
  const TSize size(FBaseImages->GetWidth(), FBaseImages->GetHeight());
  return size.IsEmpty() ? TSize() : size;
}

TSize TcxPCImageList::GetRotatedImageSize() const {
  const TSize size = GetImageSize();
  return FRotation == TcxTabTextDirection::kHorizontal ? size : TSize(size.cy, size.cx);
}

void TcxPCImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled,
                          TColor background) {
  constexpr wchar_t kOperation[] = L"TcxPCImageList.Draw";
  const int count = FBaseImages ? FBaseImages->GetCount() : 0;
  if (count == 0) RaiseTabError(kOperation, scxPCNoBaseImages);
  if (index < 0 || index >= count) {
    RaiseTabError(kOperation, scxPCImageListIndexError, index, count - 1);
  }
  if (FControl->GetPainter().IsNativePainting()) {
    FBaseImages->Draw(canvas, x, y, index, enabled);
  } else if (FRotation == TcxTabTextDirection::kHorizontal ||
             FControl->GetPainter().HasShadedTabs()) {
    // What lies under the image of a shaded tab depends on the tab, so no copy can be kept.
    canvas.Draw(x, y, Render(index, enabled, background).get());
  } else {
    canvas.Draw(x, y, &GetRotatedImage(index, enabled, background));
  }
}

Owned<TBitmap> TcxPCImageList::Render(int index, bool enabled, TColor background) {
  Owned<TBitmap> bitmap = cxCreateBitmapFromSize(GetImageSize(), pf32bit);
  TcxCanvas(bitmap->GetCanvas()).FillRectByColor(bitmap->GetBounds(), background);
  OnPrepareBitmap(*bitmap);
  FBaseImages->Draw(bitmap->GetCanvas(), 0, 0, index, enabled);
  cxRotateBitmap(*bitmap, RotationOf(FRotation));
  return bitmap;
}

const TBitmap& TcxPCImageList::GetRotatedImage(int index, bool enabled, TColor background) {
  FRotatedImages.resize(FBaseImages->GetCount());
  RotatedImage& image = FRotatedImages[index];
  if (!image.Bitmap || image.Background != background || image.Enabled != enabled) {
    image = {Render(index, enabled, background), background, enabled};
  }
  return *image.Bitmap;
}

void TcxPCImageList::BaseImagesChanged(TObject* sender) {
  FRotatedImages.clear();
  OnChange(this);
}

}  // namespace trovana::ui
