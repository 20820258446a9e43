#include "trovana/ui/editors/edit/properties/default_values_provider.h"

#include "trovana/ui/editors/edit/properties/properties.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomEditDefaultValuesProvider)

void TcxCustomEditDefaultValuesProvider::Destroy() {
  ClearUsages();
  Inherited::Destroy();
}

void TcxCustomEditDefaultValuesProvider::ClearUsages() { DropDefaultValuesProvider(GetInstance()); }

}  // namespace trovana::ui
