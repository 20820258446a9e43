#include "trovana/ui/grid/view/default_values_provider.h"

#include "trovana/ui/grid/records/items/item_data_binding.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridDefaultValuesProvider)

// The item's data binding knows whether the data supplies the texts.
bool TcxGridDefaultValuesProvider::IsDisplayFormatDefined(bool forDisplayOnly) const {
  const auto* binding = dynamic_cast<const TcxGridItemDataBinding*>(GetOwner());
  return binding && binding->GetItem() && binding->IsDisplayTextDefinedByData(forDisplayOnly);
}

}  // namespace trovana::ui
