#pragma once

#include "trovana/platform/core/exceptions.h"

namespace trovana::ui {

// The base of the errors that the component libraries raise.
class EdxException : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace trovana::ui
