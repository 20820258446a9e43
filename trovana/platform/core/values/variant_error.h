#pragma once

#include "trovana/platform/core/exceptions.h"

namespace trovana {

// A Variant cannot be converted to the type that an operation needs.
class EVariantError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace trovana
