// The messages of the data controller, and how the data library reads its texts.
#pragma once

#include <span>
#include <string>

#include "trovana/platform/core/text/resource_string.h"

namespace trovana::ui {

// Looks a text up for the data library. While it is null the compiled-in texts are used.
inline std::wstring (*DataResourceStringHook)(const TResourceString& string) = nullptr;

std::wstring DataResourceString(const TResourceString& string);

TROVANA_RESOURCE_STRING(cxSDataReadError, L"Stream read error");
TROVANA_RESOURCE_STRING(cxSDataWriteError, L"Stream write error");
TROVANA_RESOURCE_STRING(cxSDataItemExistError, L"Item already exists");
TROVANA_RESOURCE_STRING(cxSDataRecordIndexError, L"RecordIndex out of range");
TROVANA_RESOURCE_STRING(cxSDataItemIndexError, L"ItemIndex out of range");
TROVANA_RESOURCE_STRING(cxSDataProviderModeError,
                        L"This operation is not supported in provider mode");
TROVANA_RESOURCE_STRING(cxSDataInvalidStreamFormat, L"Invalid stream format");
TROVANA_RESOURCE_STRING(cxSDataRowIndexError, L"RowIndex out of range");
TROVANA_RESOURCE_STRING(cxSDBDetailFilterControllerNotFound, L"DetailFilterController not found");
TROVANA_RESOURCE_STRING(cxSDBNotInGridMode, L"DataController not in GridMode");
TROVANA_RESOURCE_STRING(cxSDBKeyFieldNotFound, L"Key Field not found");

std::span<const TResourceString* const> AllDataStrings();

}  // namespace trovana::ui
