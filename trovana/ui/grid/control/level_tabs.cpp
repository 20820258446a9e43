#include "trovana/ui/grid/control/level_tabs.h"

#include <algorithm>

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/foundation/drawing/image_list.h"
#include "trovana/ui/grid/control/grid.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridLevelTabs)

void TcxGridLevelTabs::Publish(PropertyTable<Self>& table) {
  table.Add("CaptionAlignment", &Self::GetCaptionAlignment, &Self::SetCaptionAlignment)
      .Default(taCenter);
  table.Add("ImageBorder", &Self::GetImageBorder, &Self::SetImageBorder).Default(0);
  table.Add("Images", &Self::GetImages, &Self::SetImages);
  table.Add("Slants", &Self::GetSlants, &Self::SetSlants);
  table.Add("Style", &Self::GetStyle, &Self::SetStyle).Default(0);
}

void TcxGridLevelTabs::Create(TcxCustomGrid* grid) {
  FOwnerGrid = grid;
  FFreeNotificator = New<TcxFreeNotificator>(nullptr);
  FFreeNotificator->OnFreeNotification = [this](TComponent* component) {
    if (component == FImages) SetImages(nullptr);
  };
  FSlants = New<TcxTabSlants>(this);
  FSlants->OnChange = [this](TObject*) { Changed(); };
  FImagesChangeLink.OnChange = [this](TObject*) { Changed(); };
}

void TcxGridLevelTabs::Destroy() {
  FOwnerGrid = nullptr;
  if (FImages) {
    FFreeNotificator->UnwatchComponent(FImages);
    cxAssignImageList(nullptr, FImages, FImagesChangeLink, nullptr);
  }
  FFreeNotificator.reset();
  FSlants.reset();
  Inherited::Destroy();
}

TPersistent* TcxGridLevelTabs::GetOwner() const { return FOwnerGrid; }

void TcxGridLevelTabs::Assign(const TPersistent* source) {
  const auto* tabs = dynamic_cast<const TcxGridLevelTabs*>(source);
  if (!tabs) return Inherited::Assign(source);
  SetCaptionAlignment(tabs->GetCaptionAlignment());
  SetImageBorder(tabs->GetImageBorder());
  SetImages(tabs->GetImages());
  SetSlants(tabs->GetSlants());
  SetStyle(tabs->GetStyle());
}

void TcxGridLevelTabs::SetCaptionAlignment(TAlignment value) {
  if (value == FCaptionAlignment) return;
  FCaptionAlignment = value;
  Changed();
}

void TcxGridLevelTabs::SetImageBorder(int value) {
  value = std::max(value, 0);
  if (value == FImageBorder) return;
  FImageBorder = value;
  Changed();
}

void TcxGridLevelTabs::SetImages(TCustomImageList* value) {
  if (value == FImages) return;
  if (FImages) FFreeNotificator->UnwatchComponent(FImages);
  // The change link reports the new list, which the grid measures anew.
  cxAssignImageList(value, FImages, FImagesChangeLink, nullptr);
  FFreeNotificator->WatchComponent(FImages);
}

void TcxGridLevelTabs::SetStyle(TcxPCStyleID value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

void TcxGridLevelTabs::Changed() {
  if (FOwnerGrid) FOwnerGrid->SizeChanged();
}

}  // namespace trovana::ui
