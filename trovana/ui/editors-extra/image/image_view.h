#pragma once

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/picture.h"
#include "trovana/ui/editors-extra/image/image_properties.h"
#include "trovana/ui/editors/edit/view/view_data.h"

namespace trovana::ui {

// The look of an image editor or a cell: the picture, where it goes, and the caption shown without
// one. An editor lends its own picture; a cell's is made for it and freed with it.
class TcxImageViewInfo : public TcxCustomEditViewInfo {
  TROVANA_CLASS(TcxImageViewInfo, TcxCustomEditViewInfo)

 public:
  TPicture* GetPicture() const { return FPicture; }
  // Lends a picture, or with null frees the one that is owned.
  void SetPicture(TPicture* picture);
  // Makes an own picture unless there is one.
  TPicture& EnsurePicture();
  bool HasPicture() const { return FPicture && !FPicture->IsEmpty(); }

  // Where the picture lies within the client rectangle.
  TRect GetPictureRect() const;
  bool IsCaptionShown() const { return !HasPicture() && !Caption.empty(); }

  // TcxCustomEditViewInfo
  void PaintContent(TcxCanvas& canvas) override;

  std::wstring Caption;
  bool Center = true;
  bool Proportional = true;
  bool Stretch = false;
  bool ShowFocusRect = false;
  // The top left of what is shown of a picture larger than the editor.
  TPoint ScrollOffset;

 private:
  void PaintPicture(TcxCanvas& canvas, const TRect& pictureRect, const TRect& client);

  TPicture* FPicture = nullptr;
  Owned<TPicture> FOwnPicture;
  Owned<TBitmap> FTempBitmap;
};

// Fills the view info of an image editor or a cell.
class TcxImageViewData : public TcxCustomEditViewData {
  TROVANA_CLASS(TcxImageViewData, TcxCustomEditViewData)

 public:
  TcxCustomImageProperties* GetProperties() const {
    return static_cast<TcxCustomImageProperties*>(Properties);
  }

  // TcxCustomEditViewData
  void EditValueToDrawValue(TcxCanvas& canvas, const Variant& editValue,
                            TcxCustomEditViewInfo& viewInfo) override;
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;

 protected:
  // TcxCustomEditViewData
  TSize GetEditContentSize(TcxCanvas& canvas, const Variant& editValue,
                           const TcxEditSizeProperties& limits) override;
};

}  // namespace trovana::ui
