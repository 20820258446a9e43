#pragma once

#include <string_view>

#include "trovana/platform/core/object.h"

namespace trovana {

// The classes that can be found by name, as form streaming must. Libraries fill it at start-up
// through Startup::RegisterClasses.
class ClassRegistry {
 public:
  // A class may be added several times and stays until it has been removed as often. Of two
  // classes with one name the later answers.
  static void Add(TClass added);
  static void Remove(TClass removed);

  // Names match in any case. For an unknown one Find gives none and Get raises EClassNotFound.
  static TClass Find(std::wstring_view name);
  static TClass Get(std::wstring_view name);
};

}  // namespace trovana
