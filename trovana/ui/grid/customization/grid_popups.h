// The drop-down windows that the cells of a view open: the base, the column filter popup, the list
// of recently used filters and the items' quick customization.
#pragma once

#include "trovana/ui/editors/container/custom_popup_window.h"

namespace trovana::ui {

class IcxGridPopupOwner;
class TcxCustomGridView;

// A drop-down window that a cell of a view opens. It lies below that cell, its owner, which hears
// when it closes. Make it with the view's site as its owner control.
class TcxCustomGridPopup : public TcxCustomPopupWindow {
  TROVANA_CLASS(TcxCustomGridPopup, TcxCustomPopupWindow)

 public:
  void Create(TWinControl* ownerControl) override;

  TcxCustomGridView* GetGridView() const { return FGridView; }
  // The cell that opened it; null once that is gone. Taking the owner away closes a shown popup
  // when the old owner asks for that.
  IcxGridPopupOwner* GetPopupOwner() const { return FOwner; }
  void SetPopupOwner(IcxGridPopupOwner* value);
  // The owner's width less the popup's borders: no popup is narrower than its cell.
  virtual int GetMinWidth();

  // Places the popup at its owner, and gives the focus to its first tab stop.
  void Popup(TWinControl* controlToFocus) override;

 protected:
  // Prepares the popup to show: look, font and the owner's place.
  virtual void InitPopup();
  virtual TRect GetOwnerBounds();

  // TcxCustomPopupWindow
  void VisibleChanged() override;

 private:
  TcxCustomGridView* FGridView = nullptr;
  Link<IcxGridPopupOwner> FOwner;
};

// The filter choices of a column.
class TcxGridFilterPopup : public TcxCustomGridPopup {
  TROVANA_CLASS(TcxGridFilterPopup, TcxCustomGridPopup)
};

// The recently used filters of a view.
class TcxGridFilterMRUItemsPopup : public TcxCustomGridPopup {
  TROVANA_CLASS(TcxGridFilterMRUItemsPopup, TcxCustomGridPopup)
};

// A check list that shows and hides things of a view, and may reorder them.
class TcxCustomGridCustomizationPopup : public TcxCustomGridPopup {
  TROVANA_CLASS(TcxCustomGridCustomizationPopup, TcxCustomGridPopup)
};

// The check list of a view's items.
class TcxCustomGridItemsCustomizationPopup : public TcxCustomGridCustomizationPopup {
  TROVANA_CLASS(TcxCustomGridItemsCustomizationPopup, TcxCustomGridCustomizationPopup)
};

}  // namespace trovana::ui
