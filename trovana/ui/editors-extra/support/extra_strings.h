// The texts of the extended editors. Read them with cxGetLocalizedResString.
#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/foundation/base/resource_strings.h"

namespace trovana::ui {

void RegisterExtEditResourceStrings(Startup& startup);

TROVANA_RESOURCE_STRING(scxSEditRepositoryColorComboBoxItem,
                        L"ColorComboBox |Represents a editor with color functionality");
TROVANA_RESOURCE_STRING(scxSEditRepositoryFontNameComboBoxItem,
                        L"FontNameComboBox |Represents a editor with font functionality");
TROVANA_RESOURCE_STRING(scxSEditRepositoryLabelItem, L"Label|Represents a Label");
TROVANA_RESOURCE_STRING(scxSEditRepositoryProgressBarItem, L"ProgressBar|Represents a ProgressBar");
TROVANA_RESOURCE_STRING(scxSEditRepositoryTrackBarItem, L"TrackBar|Represents a TrackBar");
TROVANA_RESOURCE_STRING(scxSEditRepositorySpinButtonItem, L"SpinButton|Represents a SpinButton");
TROVANA_RESOURCE_STRING(scxSEditRepositoryCheckComboBox,
                        L"CheckComboBox|Represents a CheckComboBox");
TROVANA_RESOURCE_STRING(scxSEditRepositoryShellComboBoxItem,
                        L"ShellComboBox|Represents a combo box with a dropdown shell tree view");
TROVANA_RESOURCE_STRING(scxSEditRepositoryCheckGroupItem,
                        L"CheckGroup|Represents a group of check boxes");
TROVANA_RESOURCE_STRING(scxUDAssociated, L" is already associated with ");
TROVANA_RESOURCE_STRING(scxHotZoneStyleMediaPlayer9, L"MediaPlayer9");
TROVANA_RESOURCE_STRING(scxHotZoneStyleMediaPlayer8, L"MediaPlayer8");
TROVANA_RESOURCE_STRING(scxHotZoneStyleXPTaskBar, L"XPTaskBar");
TROVANA_RESOURCE_STRING(scxHotZoneStyleSimple, L"Simple");
TROVANA_RESOURCE_STRING(scxLoadingFonts, L"Loading ...");
TROVANA_RESOURCE_STRING(cxSEditCheckGroupCaptionStateDelimiter, L": ");
TROVANA_RESOURCE_STRING(cxSEditCheckGroupFilterColumnSeparator, L"; ");
TROVANA_RESOURCE_STRING(cxSEditCheckGroupChecked, L"Checked");
TROVANA_RESOURCE_STRING(cxSEditCheckGroupGrayed, L"Grayed");
TROVANA_RESOURCE_STRING(cxSEditCheckGroupUnchecked, L"Unchecked");
TROVANA_RESOURCE_STRING(cxSCheckComboBoxStatesItemsPropertyDlgCaption,
                        L"cxCheckComboBox - CheckStates editor");
TROVANA_RESOURCE_STRING(
    cxSCheckControlIncorrectItemCount,
    L"The number\u00A0of items cannot be greater than 64, if the EditValueFormat is cvfInteger");
TROVANA_RESOURCE_STRING(cxSCheckGroupStatesItemsPropertyDlgCaption,
                        L"cxCheckGroup - CheckStates editor");
TROVANA_RESOURCE_STRING(cxSCheckComboBoxEmptySelectionText, L"None selected");
TROVANA_RESOURCE_STRING(cxSColorComboBoxDefaultDescription, L"Color not selected");
TROVANA_RESOURCE_STRING(cxSEditRichEditLibraryError, L"Cannot load a RichEdit library");
TROVANA_RESOURCE_STRING(cxSEditRichEditLineInsertionError, L"RichEdit line insertion error");
TROVANA_RESOURCE_STRING(cxSEditRichEditLoadFail, L"Failed to Load Stream");
TROVANA_RESOURCE_STRING(cxSEditRichEditSaveFail, L"Failed to Save Stream");
TROVANA_RESOURCE_STRING(cxSEditRichEditSelectionSaveFail, L"Failed to selection Save Stream");
TROVANA_RESOURCE_STRING(cxSEditRichEditOleInterfaceFail,
                        L"RichEdit: failed to get IRichEditOle interface");
TROVANA_RESOURCE_STRING(cxSEditRichEditCallBackFail, L"RichEdit: failed to set callback");
TROVANA_RESOURCE_STRING(cxSEditRichEditLinkFail, L"RichEdit: cannot link to an invalid source");
TROVANA_RESOURCE_STRING(scxSEditRepositoryRichEditItem, L"RichEdit|RichEdit control");
TROVANA_RESOURCE_STRING(cxSEditRichEditUndoCaption, L"&Undo");
TROVANA_RESOURCE_STRING(cxSEditRichEditRedoCaption, L"&Redo");
TROVANA_RESOURCE_STRING(cxSEditRichEditCutCaption, L"Cu&t");
TROVANA_RESOURCE_STRING(cxSEditRichEditCopyCaption, L"&Copy");
TROVANA_RESOURCE_STRING(cxSEditRichEditPasteCaption, L"&Paste");
TROVANA_RESOURCE_STRING(cxSEditRichEditDeleteCaption, L"&Delete");
TROVANA_RESOURCE_STRING(cxSEditRichEditSelectAllCaption, L"Select &All");

}  // namespace trovana::ui
