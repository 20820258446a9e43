#pragma once

#include "trovana/ui/foundation/base/exceptions.h"

namespace trovana::ui {

// The base of the editors' errors.
class EcxEditError : public EdxException {
 public:
  using EdxException::EdxException;
};

}  // namespace trovana::ui
