#pragma once

#include "trovana/ui/editors/edit/properties/default_values_provider.h"

namespace trovana::ui {

// Lends defaults to the edit properties of an item; its owner is the item's data binding.
class TcxGridDefaultValuesProvider : public TcxCustomEditDefaultValuesProvider {
  TROVANA_CLASS(TcxGridDefaultValuesProvider, TcxCustomEditDefaultValuesProvider)

 public:
  bool IsDisplayFormatDefined(bool forDisplayOnly) const override;
};

}  // namespace trovana::ui
