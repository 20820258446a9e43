#pragma once

#include "trovana/platform/core/text/resource_string.h"
#include "trovana/ui/foundation/base/exceptions.h"

namespace trovana::ui {

// An index is out of range, or a data controller was asked for something it cannot do.
class EcxInvalidDataControllerOperation : public EdxException {
 public:
  using EdxException::EdxException;
};

[[noreturn]] void RaiseDataControllerError(const TResourceString& message);

}  // namespace trovana::ui
