#include "trovana/platform/core/persistent.h"

#include "trovana/platform/core/exceptions.h"

namespace trovana {
namespace {

[[noreturn]] void RaiseAssignError(const TPersistent* source, const TPersistent& destination) {
  throw EConvertError(L"Cannot assign a " + std::wstring(source ? source->ClassName() : L"nil") +
                      L" to a " + std::wstring(destination.ClassName()));
}

}  // namespace

TROVANA_DEFINE_CLASS(TPersistent)

void TPersistent::Assign(const TPersistent* source) {
  if (!source) RaiseAssignError(nullptr, *this);
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* destination) const { RaiseAssignError(this, *destination); }

}  // namespace trovana
