// The texts of the tab controls.
#pragma once

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/foundation/base/resource_strings.h"

namespace trovana {
class Startup;
}

namespace trovana::ui {

TROVANA_RESOURCE_STRING(scxPCImageListIndexError, L"Index (%d) must be between 0 and %d");
TROVANA_RESOURCE_STRING(scxPCNoBaseImages, L"BaseImages is not assigned");
TROVANA_RESOURCE_STRING(scxPCNoRegisteredStyles, L"There are no styles registered");
TROVANA_RESOURCE_STRING(scxPCPageIndexError,
                        L"%d is an invalid PageIndex value.  PageIndex must be between 0 and %d");
TROVANA_RESOURCE_STRING(scxPCPainterClassError, L"PCPainterClass is nil");
TROVANA_RESOURCE_STRING(scxPCStandardStyleError, L"%s is an unsupported standard style");
TROVANA_RESOURCE_STRING(scxPCStyleNameError, L"%s is an unregistered style name");
TROVANA_RESOURCE_STRING(scxPCTabCountEqualsZero, L"Tabs.Count = 0");
TROVANA_RESOURCE_STRING(scxPCTabIndexError, L"Tab's index (%d) out of bounds");
TROVANA_RESOURCE_STRING(scxPCTabVisibleIndexOutsOfBounds,
                        L"TabVisibleIndex (%d) must be between 0 and %d");
TROVANA_RESOURCE_STRING(scxPCVisibleTabListEmpty, L"There are no visible tabs");
TROVANA_RESOURCE_STRING(scxPCAllowRotateError, L"%s style does not support rotation of tabs");

void RegisterTabStrings(Startup& startup);

// Raises EdxException with "Class.Operation: " before the message.
[[noreturn]] void RaiseTabErrorText(std::wstring_view operation, std::wstring_view message);

template <class... Arguments>
[[noreturn]] void RaiseTabError(std::wstring_view operation, const TResourceString& message,
                                const Arguments&... arguments) {
  RaiseTabErrorText(operation, Format(cxGetLocalizedResString(message), arguments...));
}

}  // namespace trovana::ui
