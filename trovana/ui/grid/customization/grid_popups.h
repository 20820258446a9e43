// The drop-down windows that the cells of a view open: the base, the column filter popup, the list
// of recently used filters and the items' quick customization.
#pragma once

#include "trovana/ui/editors/container/custom_popup_window.h"

namespace trovana::ui {

// A drop-down window that a cell of a view opens.
class TcxCustomGridPopup : public TcxCustomPopupWindow {
  TROVANA_CLASS(TcxCustomGridPopup, TcxCustomPopupWindow)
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
