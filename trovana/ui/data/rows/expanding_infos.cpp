#include "trovana/ui/data/rows/expanding_infos.h"

#include "trovana/platform/core/lists.h"
#include "trovana/ui/data/controller/data_error.h"
#include "trovana/ui/data/support/data_strings.h"

namespace trovana::ui {

int TcxDataExpandingInfos::IndexOfField(const TcxCustomDataField* field) const {
  return IndexOfItem(FFields, field);
}

void TcxDataExpandingInfos::AddField(TcxCustomDataField* field) {
  if (IndexOfField(field) != -1) RaiseDataControllerError(cxSDataItemExistError);
  FFields.push_back(field);
  ClearItems();
}

void TcxDataExpandingInfos::AddItem(int level, Variant value, TcxDataGroupStates state) {
  FItems.push_back({level, std::move(value), state});
}

void TcxDataExpandingInfos::ForgetSelection() {
  for (TcxDataExpandingInfo& item : FItems) item.State.Selected = false;
}

void TcxDataExpandingInfos::Clear() {
  ClearFields();
  ClearItems();
  FSaveStates = {};
}

void TcxDataExpandingInfos::ClearIfContains(const TcxCustomDataField* field) {
  if (IndexOfField(field) != -1) Clear();
}

}  // namespace trovana::ui
