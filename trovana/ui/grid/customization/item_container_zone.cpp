#include "trovana/ui/grid/customization/item_container_zone.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridItemContainerZone)

}  // namespace trovana::ui
