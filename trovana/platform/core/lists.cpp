#include "trovana/platform/core/lists.h"

#include "trovana/platform/core/exceptions.h"

namespace trovana {

void RaiseListIndexError(int index) {
  throw EListError(L"List index out of bounds (" + std::to_wstring(index) + L")");
}

}  // namespace trovana
