#pragma once

#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/base/native_control.h"
#include "trovana/platform/standard/base/sections.h"

namespace trovana {

using TSectionNotifyEvent = Event<void(TObject* sender, TSection* section)>;

// A row of column headings that can be clicked and resized.
class THeaderControl : public TNativeControl {
  TROVANA_CLASS(THeaderControl, TNativeControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  TSections& GetSections() const { return *FSections; }
  void SetSections(const TSections& value) { FSections->Assign(&value); }
  TCustomImageList* GetImages() const { return FImages.GetSender(); }
  void SetImages(TCustomImageList* value) { LinkImages(FImages, value); }

  // TControl
  void Dispatch(TMessage& message) override;

  TSectionNotifyEvent OnSectionClick;
  TSectionNotifyEvent OnSectionResize;

 protected:
  void ApplyImages() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  void ShowSections(TCollectionItem* changed);
  void HandleNotify(const TMessage& message);

  Owned<TSections> FSections;
  TChangeLink FImages;
};

// The HDF_ flags of a section, which are its LVCFMT_ flags too.
int ColumnFormatOf(const TSection& section, bool hasImages);

}  // namespace trovana
