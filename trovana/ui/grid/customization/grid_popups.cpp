#include "trovana/ui/grid/customization/grid_popups.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridPopup)
TROVANA_DEFINE_CLASS(TcxGridFilterPopup)
TROVANA_DEFINE_CLASS(TcxGridFilterMRUItemsPopup)
TROVANA_DEFINE_CLASS(TcxCustomGridCustomizationPopup)
TROVANA_DEFINE_CLASS(TcxCustomGridItemsCustomizationPopup)

}  // namespace trovana::ui
