#include "trovana/ui/grid/customization/grid_popups.h"

#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/view/cells/cell_view_info.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridPopup)
TROVANA_DEFINE_CLASS(TcxGridFilterPopup)
TROVANA_DEFINE_CLASS(TcxGridFilterMRUItemsPopup)
TROVANA_DEFINE_CLASS(TcxCustomGridCustomizationPopup)
TROVANA_DEFINE_CLASS(TcxCustomGridItemsCustomizationPopup)

void TcxCustomGridPopup::Create(TWinControl* ownerControl) {
  Inherited::Create(ownerControl);
  if (auto* site = dynamic_cast<TcxGridSite*>(ownerControl)) FGridView = site->GetGridView();
  SetColor(clWindow);
  SetTopMostMode(true);
  // The owner's bounds are the site's.
  OwnerParent = ownerControl;
}

void TcxCustomGridPopup::SetPopupOwner(IcxGridPopupOwner* value) {
  IcxGridPopupOwner* old = FOwner;
  if (GetVisible() && !value && old && old->ClosePopupOnOwnerRelease()) {
    // Closed first, so that the old owner hears of it.
    ClosePopup();
  }
  FOwner = value;
}

int TcxCustomGridPopup::GetMinWidth() { return GetOwnerBounds().Width() - GetBordersWidth(); }

TRect TcxCustomGridPopup::GetOwnerBounds() {
  return FOwner ? FOwner->GetPopupOwnerBounds() : TRect();
}

void TcxCustomGridPopup::InitPopup() {
  if (FGridView) {
    SetPopupBorderStyle(FGridView->LookAndFeelPainter().PopupBorderStyle());
    if (TcxCustomGrid* grid = FGridView->GetControl()) SetFont(grid->GetFont());
  }
  OwnerBounds = GetOwnerBounds();
}

void TcxCustomGridPopup::Popup(TWinControl* controlToFocus) {
  // The press that opened the popup must not keep the mouse in the site.
  ::ReleaseCapture();
  InitPopup();
  if (!controlToFocus) {
    for (int i = 0; i < GetControlCount(); ++i) {
      auto* child = dynamic_cast<TWinControl*>(GetControl(i));
      if (child && child->GetTabStop()) {
        controlToFocus = child;
        break;
      }
    }
  }
  Inherited::Popup(controlToFocus);
}

void TcxCustomGridPopup::VisibleChanged() {
  Inherited::VisibleChanged();
  if (!GetVisible() && FOwner) FOwner->PopupClosed();
}

}  // namespace trovana::ui
