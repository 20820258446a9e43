#include "tests/gallery/class_libraries.h"

#include <map>

namespace trovana::gallery {
namespace {

// The build finds each TROVANA_DEFINE_CLASS that begins a line of a library's sources.
const std::map<std::wstring_view, std::string_view> kLibraries = {
#include "class_libraries.inc"
};

}  // namespace

std::string_view LibraryOf(TClass type) {
  for (TClass each = type; each; each = each.Parent()) {
    if (const auto found = kLibraries.find(each.Name()); found != kLibraries.end()) {
      return found->second;
    }
  }
  return "?";
}

}  // namespace trovana::gallery
