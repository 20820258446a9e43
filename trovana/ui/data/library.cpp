#include "trovana/ui/data/library.h"

#include "trovana/platform/core/startup.h"
#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/data/support/data_strings.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/foundation/library.h"

namespace trovana::ui {
namespace {

void RegisterStrings(Startup& startup, const wchar_t* product,
                     std::span<const TResourceString* const> strings) {
  dxGetResourceStringsRepository().AddProduct(product, strings);
  startup.OnShutdown([product] { dxGetResourceStringsRepository().RemoveProduct(product); });
}

}  // namespace

void StartData(Startup& startup) {
  if (!startup.Begin("data")) return;
  StartFoundation(startup);
  RegisterStrings(startup, L"Trovana Filter", AllFilterStrings());
  RegisterStrings(startup, L"Trovana Data Controller", AllDataStrings());
  for (TcxValueTypeClass valueType : StandardValueTypes()) {
    GetValueTypeClassList().Register(valueType);
    startup.OnShutdown([valueType] { GetValueTypeClassList().Unregister(valueType); });
  }
}

}  // namespace trovana::ui
