#include "trovana/ui/editors/button/image_info.h"

#include "trovana/ui/foundation/drawing/image_list.h"

namespace trovana::ui {

TcxImageInfo::TcxImageInfo() {
  FGlyph->OnChange = [this](TObject*) { OnChange(); };
  FImagesLink.OnChange = [this](TObject*) {
    if (FImageIndex != -1) ImageChanged();
  };
}

void TcxImageInfo::SetImages(TCustomImageList* value) {
  if (value == GetImages()) return;
  if (GetImages()) GetImages()->UnRegisterChanges(&FImagesLink);
  if (value) value->RegisterChanges(&FImagesLink);
  FImagesLink.Change();
}

void TcxImageInfo::SetImageIndex(int value) {
  if (std::exchange(FImageIndex, value) != value && GetImages()) ImageChanged();
}

void TcxImageInfo::ImageChanged() const {
  if (!HasGlyph()) OnChange();
}

bool TcxImageInfo::HasPicture() const {
  return HasGlyph() || cxIsImageIndexValid(GetImages(), FImageIndex);
}

TSize TcxImageInfo::GetImageSize() const {
  if (HasGlyph()) return FGlyph->GetBounds().Size();
  return HasPicture() ? TSize(GetImages()->GetWidth(), GetImages()->GetHeight()) : TSize();
}

}  // namespace trovana::ui
