#include "trovana/ui/data/controller/data_error.h"

#include "trovana/ui/data/support/data_strings.h"

namespace trovana::ui {

void RaiseDataControllerError(const TResourceString& message) {
  throw EcxInvalidDataControllerOperation(DataResourceString(message));
}

}  // namespace trovana::ui
