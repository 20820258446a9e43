#pragma once

#include <cstdint>

namespace trovana {

// What a stored value is. The numbers are the tags of the binary form.
enum class TValueType : uint8_t {
  vaBoolean,
  vaInteger,
  vaFloat,
  vaString,
  vaIdent,
  vaSet,
  vaBinary,
  vaList,
  vaCollection,
};
using enum TValueType;

}  // namespace trovana
