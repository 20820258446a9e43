#pragma once

#include <string_view>

#include "trovana/platform/core/object.h"

namespace trovana::gallery {

// The folder of the library that defines the class, such as "ui/grid", or "gallery" for the
// gallery's own. A class that is defined by a macro of its library takes the library of its
// nearest ancestor that is not.
std::string_view LibraryOf(TClass type);

}  // namespace trovana::gallery
