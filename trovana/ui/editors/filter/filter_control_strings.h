// The texts of the filter control and the filter dialogs.
#pragma once

#include "trovana/platform/core/text/resource_string.h"

namespace trovana {
class Startup;
}

namespace trovana::ui {

TROVANA_RESOURCE_STRING(cxSFilterBoolOperatorAnd, L"AND");
TROVANA_RESOURCE_STRING(cxSFilterBoolOperatorOr, L"OR");
TROVANA_RESOURCE_STRING(cxSFilterBoolOperatorNotAnd, L"NOT AND");
TROVANA_RESOURCE_STRING(cxSFilterBoolOperatorNotOr, L"NOT OR");
TROVANA_RESOURCE_STRING(cxSFilterRootButtonCaption, L"Filter");
TROVANA_RESOURCE_STRING(cxSFilterAddCondition, L"Add &Condition");
TROVANA_RESOURCE_STRING(cxSFilterAddGroup, L"Add &Group");
TROVANA_RESOURCE_STRING(cxSFilterRemoveRow, L"&Remove Row");
TROVANA_RESOURCE_STRING(cxSFilterClearAll, L"Clear &All");
TROVANA_RESOURCE_STRING(cxSFilterFooterAddCondition, L"press the button to add a new condition");
TROVANA_RESOURCE_STRING(cxSFilterGroupCaption, L"applies to the following conditions");
TROVANA_RESOURCE_STRING(cxSFilterRootGroupCaption, L"<root>");
TROVANA_RESOURCE_STRING(cxSFilterControlNullString, L"<empty>");
TROVANA_RESOURCE_STRING(cxSFilterErrorBuilding, L"Can't build filter from source");
TROVANA_RESOURCE_STRING(cxSFilterDialogCaption, L"Custom Filter");
TROVANA_RESOURCE_STRING(cxSFilterDialogInvalidValue, L"Invalid value");
TROVANA_RESOURCE_STRING(cxSFilterDialogUse, L"Use");
TROVANA_RESOURCE_STRING(cxSFilterDialogSingleCharacter, L"to represent any single character");
TROVANA_RESOURCE_STRING(cxSFilterDialogCharactersSeries, L"to represent any series of characters");
TROVANA_RESOURCE_STRING(cxSFilterDialogOperationAnd, L"AND");
TROVANA_RESOURCE_STRING(cxSFilterDialogOperationOr, L"OR");
TROVANA_RESOURCE_STRING(cxSFilterDialogRows, L"Show rows where:");
TROVANA_RESOURCE_STRING(cxSFilterControlDialogCaption, L"Filter builder");
TROVANA_RESOURCE_STRING(cxSFilterControlDialogNewFile, L"untitled.flt");
TROVANA_RESOURCE_STRING(cxSFilterControlDialogOpenDialogCaption, L"Open an existing filter");
TROVANA_RESOURCE_STRING(cxSFilterControlDialogSaveDialogCaption, L"Save the active filter to file");
TROVANA_RESOURCE_STRING(cxSFilterControlDialogActionSaveCaption, L"&Save As...");
TROVANA_RESOURCE_STRING(cxSFilterControlDialogActionOpenCaption, L"&Open...");
TROVANA_RESOURCE_STRING(cxSFilterControlDialogActionApplyCaption, L"&Apply");
TROVANA_RESOURCE_STRING(cxSFilterControlDialogActionOkCaption, L"OK");
TROVANA_RESOURCE_STRING(cxSFilterControlDialogActionCancelCaption, L"Cancel");
TROVANA_RESOURCE_STRING(cxSFilterControlDialogFileExt, L"flt");
TROVANA_RESOURCE_STRING(cxSFilterControlDialogFileFilter, L"Filters (*.flt)|*.flt");

void RegisterFilterControlStrings(Startup& startup);

}  // namespace trovana::ui
