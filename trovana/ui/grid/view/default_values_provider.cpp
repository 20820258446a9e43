#include "trovana/ui/grid/view/default_values_provider.h"

#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/records/items/table_item.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridDefaultValuesProvider)

// The text comes from elsewhere when the controller keeps the item's texts, for display or for
// editing as the flag says, or when a handler supplies them.
bool TcxGridDefaultValuesProvider::IsDisplayFormatDefined(bool forDisplayOnly) const {
  const auto* binding = dynamic_cast<const TcxGridItemDataBinding*>(GetOwner());
  const TcxCustomGridTableItem* item = binding ? binding->GetItem() : nullptr;
  if (!item) return false;
  if (item->OnGetDataText) return true;
  const TcxCustomDataController* data = binding->GetDataController();
  if (!data) return false;
  const int index = item->GetIndex();
  return forDisplayOnly ? data->GetItemKeepsTextForEditing(index) : data->GetItemKeepsText(index);
}

}  // namespace trovana::ui
