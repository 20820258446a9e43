#include "trovana/ui/pagecontrol/support/tab_strings.h"

#include "trovana/platform/core/startup.h"
#include "trovana/ui/foundation/base/exceptions.h"

namespace trovana::ui {
namespace {

constexpr wchar_t kProduct[] = L"Trovana Page Control";

constexpr const TResourceString* kStrings[] = {
    &scxPCImageListIndexError, &scxPCNoBaseImages,
    &scxPCNoRegisteredStyles,  &scxPCPageIndexError,
    &scxPCPainterClassError,   &scxPCStandardStyleError,
    &scxPCStyleNameError,      &scxPCTabCountEqualsZero,
    &scxPCTabIndexError,       &scxPCTabVisibleIndexOutsOfBounds,
    &scxPCVisibleTabListEmpty, &scxPCAllowRotateError};

}  // namespace

void RegisterTabStrings(Startup& startup) {
  dxGetResourceStringsRepository().AddProduct(kProduct, kStrings);
  startup.OnShutdown([] { dxGetResourceStringsRepository().RemoveProduct(kProduct); });
}

void RaiseTabErrorText(std::wstring_view operation, std::wstring_view message) {
  throw EdxException(Format(L"%s: %s", operation, message));
}

}  // namespace trovana::ui
