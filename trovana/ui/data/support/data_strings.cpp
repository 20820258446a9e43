#include "trovana/ui/data/support/data_strings.h"

namespace trovana::ui {

std::wstring DataResourceString(const TResourceString& string) {
  return DataResourceStringHook ? DataResourceStringHook(string) : string.Text;
}

std::span<const TResourceString* const> AllDataStrings() {
  static constexpr const TResourceString* kStrings[] = {
      &cxSDataReadError,           &cxSDataWriteError,     &cxSDataItemExistError,
      &cxSDataRecordIndexError,    &cxSDataItemIndexError, &cxSDataProviderModeError,
      &cxSDataInvalidStreamFormat, &cxSDataRowIndexError,  &cxSDBDetailFilterControllerNotFound,
      &cxSDBNotInGridMode,         &cxSDBKeyFieldNotFound,
  };
  return kStrings;
}

}  // namespace trovana::ui
