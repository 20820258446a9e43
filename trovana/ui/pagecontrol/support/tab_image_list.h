#pragma once

#include <vector>

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/pagecontrol/support/tab_types.h"

namespace trovana::ui {

class TcxCustomTabControl;
class TcxFreeNotificator;

// The images of a tab control, with turned copies of them for vertical tabs.
class TcxPCImageList : public TObject {
  TROVANA_CLASS(TcxPCImageList, TObject)

 public:
  void Create(TcxCustomTabControl* control);
  void Destroy() override;

  TCustomImageList* GetBaseImages() const { return FBaseImages; }
  void SetBaseImages(TCustomImageList* images);
  void SetRotation(TcxTabTextDirection rotation);
  // Empty without images.
  TSize GetImageSize() const;
  TSize GetRotatedImageSize() const;

  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled, TColor background);

  TNotifyEvent OnChange;
  // Lets the painter put the tab's body under the image.
  Event<void(TBitmap& bitmap)> OnPrepareBitmap;

 private:
  struct RotatedImage {
    Owned<TBitmap> Bitmap;
    TColor Background = clNone;
    bool Enabled = true;
  };

  Owned<TBitmap> Render(int index, bool enabled, TColor background);
  const TBitmap& GetRotatedImage(int index, bool enabled, TColor background);
  void BaseImagesChanged(TObject* sender);

  TcxCustomTabControl* FControl = nullptr;
  TCustomImageList* FBaseImages = nullptr;
  TChangeLink FChangeLink;
  Owned<TcxFreeNotificator> FFreeNotificator;
  TcxTabTextDirection FRotation = TcxTabTextDirection::kHorizontal;
  std::vector<RotatedImage> FRotatedImages;
};

}  // namespace trovana::ui
