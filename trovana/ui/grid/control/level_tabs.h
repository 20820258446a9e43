// The look that all the level tab controls of a grid share.
#pragma once

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/core/persistent.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/foundation/base/component.h"
#include "trovana/ui/pagecontrol/support/tab_slants.h"
#include "trovana/ui/pagecontrol/support/tab_types.h"

namespace trovana::ui {

class TcxCustomGrid;

// Every change, also one of the image list's pictures, has the grid measured anew.
class TcxGridLevelTabs : public TPersistent {
  TROVANA_CLASS(TcxGridLevelTabs, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  virtual void Create(TcxCustomGrid* grid);
  void Destroy() override;
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override;

  TcxCustomGrid* GetOwnerGrid() const { return FOwnerGrid; }
  TAlignment GetCaptionAlignment() const { return FCaptionAlignment; }
  void SetCaptionAlignment(TAlignment value);
  int GetImageBorder() const { return FImageBorder; }
  void SetImageBorder(int value);
  // Null once the list has been freed.
  TCustomImageList* GetImages() const { return FImages; }
  void SetImages(TCustomImageList* value);
  TcxTabSlants* GetSlants() const { return FSlants.get(); }
  void SetSlants(const TcxTabSlants* value) { FSlants->Assign(value); }
  // 0 is the style of the look and feel.
  TcxPCStyleID GetStyle() const { return FStyle; }
  void SetStyle(TcxPCStyleID value);

 private:
  void Changed();

  TcxCustomGrid* FOwnerGrid = nullptr;
  Owned<TcxFreeNotificator> FFreeNotificator;
  Owned<TcxTabSlants> FSlants;
  TChangeLink FImagesChangeLink;
  TCustomImageList* FImages = nullptr;
  TAlignment FCaptionAlignment = taCenter;
  int FImageBorder = 0;
  TcxPCStyleID FStyle = 0;
};

}  // namespace trovana::ui
