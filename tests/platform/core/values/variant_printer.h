#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/variant.h"

namespace trovana {

inline void PrintTo(const Variant& value, std::ostream* out) {
  const auto text = value.TryCastTo(varUString);
  *out << (text ? WideToUtf8(text->ToString()) : "...") << " (type "
       << static_cast<int>(value.GetType()) << ")";
}

// The same type as well as the same value.
MATCHER_P(IsExactly, expected, "") { return arg.IsIdenticalTo(expected); }

}  // namespace trovana
