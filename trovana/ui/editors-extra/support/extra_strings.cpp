#include "trovana/ui/editors-extra/support/extra_strings.h"

namespace trovana::ui {
namespace {

constexpr wchar_t kProductKey[] = L"Trovana Extended Editors";

constexpr const TResourceString* kStrings[] = {
    &scxSEditRepositoryColorComboBoxItem,
    &scxSEditRepositoryFontNameComboBoxItem,
    &scxSEditRepositoryLabelItem,
    &scxSEditRepositoryProgressBarItem,
    &scxSEditRepositoryTrackBarItem,
    &scxSEditRepositorySpinButtonItem,
    &scxSEditRepositoryCheckComboBox,
    &scxSEditRepositoryShellComboBoxItem,
    &scxSEditRepositoryCheckGroupItem,
    &scxUDAssociated,
    &scxHotZoneStyleMediaPlayer9,
    &scxHotZoneStyleMediaPlayer8,
    &scxHotZoneStyleXPTaskBar,
    &scxHotZoneStyleSimple,
    &scxLoadingFonts,
    &cxSEditCheckGroupCaptionStateDelimiter,
    &cxSEditCheckGroupFilterColumnSeparator,
    &cxSEditCheckGroupChecked,
    &cxSEditCheckGroupGrayed,
    &cxSEditCheckGroupUnchecked,
    &cxSCheckComboBoxStatesItemsPropertyDlgCaption,
    &cxSCheckControlIncorrectItemCount,
    &cxSCheckGroupStatesItemsPropertyDlgCaption,
    &cxSCheckComboBoxEmptySelectionText,
    &cxSColorComboBoxDefaultDescription,
    &cxSEditRichEditLibraryError,
    &cxSEditRichEditLineInsertionError,
    &cxSEditRichEditLoadFail,
    &cxSEditRichEditSaveFail,
    &cxSEditRichEditSelectionSaveFail,
    &cxSEditRichEditOleInterfaceFail,
    &cxSEditRichEditCallBackFail,
    &cxSEditRichEditLinkFail,
    &scxSEditRepositoryRichEditItem,
    &cxSEditRichEditUndoCaption,
    &cxSEditRichEditRedoCaption,
    &cxSEditRichEditCutCaption,
    &cxSEditRichEditCopyCaption,
    &cxSEditRichEditPasteCaption,
    &cxSEditRichEditDeleteCaption,
    &cxSEditRichEditSelectAllCaption,
};

}  // namespace

void RegisterExtEditResourceStrings(Startup& startup) {
  dxGetResourceStringsRepository().AddProduct(kProductKey, [](TdxProductResourceStrings& product) {
    for (const TResourceString* string : kStrings) product.AddResourceString(*string);
  });
  startup.OnShutdown([] { dxGetResourceStringsRepository().RemoveProduct(kProductKey); });
}

}  // namespace trovana::ui
