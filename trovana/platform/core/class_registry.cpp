#include "trovana/platform/core/class_registry.h"

#include <algorithm>
#include <vector>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

constinit std::vector<TClass> registered;

}  // namespace

void ClassRegistry::Add(TClass added) { registered.push_back(added); }

void ClassRegistry::Remove(TClass removed) {
  const auto found = std::find(registered.rbegin(), registered.rend(), removed);
  if (found != registered.rend()) registered.erase(std::next(found).base());
}

TClass ClassRegistry::Find(std::wstring_view name) {
  const auto found = std::find_if(registered.rbegin(), registered.rend(),
                                  [name](TClass each) { return SameText(each.Name(), name); });
  return found != registered.rend() ? *found : TClass();
}

TClass ClassRegistry::Get(std::wstring_view name) {
  const TClass found = Find(name);
  if (!found) throw EClassNotFound(L"Class " + std::wstring(name) + L" not found");
  return found;
}

}  // namespace trovana
