#include "trovana/ui/editors/filter/filter_control_strings.h"

#include "trovana/platform/core/startup.h"
#include "trovana/ui/foundation/base/resource_strings.h"

namespace trovana::ui {
namespace {

constexpr std::wstring_view kProductKey = L"Trovana Filter Control";

constexpr const TResourceString* kStrings[] = {
    &cxSFilterBoolOperatorAnd,
    &cxSFilterBoolOperatorOr,
    &cxSFilterBoolOperatorNotAnd,
    &cxSFilterBoolOperatorNotOr,
    &cxSFilterRootButtonCaption,
    &cxSFilterAddCondition,
    &cxSFilterAddGroup,
    &cxSFilterRemoveRow,
    &cxSFilterClearAll,
    &cxSFilterFooterAddCondition,
    &cxSFilterGroupCaption,
    &cxSFilterRootGroupCaption,
    &cxSFilterControlNullString,
    &cxSFilterErrorBuilding,
    &cxSFilterDialogCaption,
    &cxSFilterDialogInvalidValue,
    &cxSFilterDialogUse,
    &cxSFilterDialogSingleCharacter,
    &cxSFilterDialogCharactersSeries,
    &cxSFilterDialogOperationAnd,
    &cxSFilterDialogOperationOr,
    &cxSFilterDialogRows,
    &cxSFilterControlDialogCaption,
    &cxSFilterControlDialogNewFile,
    &cxSFilterControlDialogOpenDialogCaption,
    &cxSFilterControlDialogSaveDialogCaption,
    &cxSFilterControlDialogActionSaveCaption,
    &cxSFilterControlDialogActionOpenCaption,
    &cxSFilterControlDialogActionApplyCaption,
    &cxSFilterControlDialogActionOkCaption,
    &cxSFilterControlDialogActionCancelCaption,
    &cxSFilterControlDialogFileExt,
    &cxSFilterControlDialogFileFilter,
};

}  // namespace

void RegisterFilterControlStrings(Startup& startup) {
  dxGetResourceStringsRepository().AddProduct(kProductKey, kStrings);
  startup.OnShutdown([] { dxGetResourceStringsRepository().RemoveProduct(kProductKey); });
}

}  // namespace trovana::ui
