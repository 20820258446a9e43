#include "trovana/ui/data/search/locate_object.h"

#include <algorithm>

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/storage/data_storage.h"

namespace trovana::ui {

void TcxDataControllerLocateObject::ReadValues(TcxValueDefReader& reader) {
  TcxDataStorage& storage = FController.GetDataStorage();
  if (FScratchRecordIndex == 0) FScratchRecordIndex = storage.AddInternalRecord();
  FController.FLocateRecordIndex = FScratchRecordIndex;
  FController.BeginLocateRead();
  ScopeExit end([this] { FController.EndLocateRead(); });
  storage.ReadRecordFromReader(FScratchRecordIndex, reader);
}

void TcxDataControllerLocateObject::DropScratchRecord() {
  if (FScratchRecordIndex == 0) return;
  FController.FLocateRecordIndex = 0;
  FController.GetDataStorage().DeleteRecord(std::exchange(FScratchRecordIndex, 0));
}

TcxDataControllerGroupLocateObject::TcxDataControllerGroupLocateObject(
    TcxCustomDataController& controller)
    : TcxDataControllerLocateObject(controller),
      FGroupedFields(controller.GetDataControllerInfo().GetGroupingFieldList().GetFields()),
      FCanBisect(std::ranges::none_of(FGroupedFields, [&](const TcxCustomDataField* field) {
        return controller.IsSortByDisplayText(*field);
      })) {}

int TcxDataControllerGroupLocateObject::FindRecordIndex() {
  const int scratch = GetScratchRecordIndex();
  if (scratch == 0) return -1;
  const int levelCount = std::min(FLevel + 1, static_cast<int>(FGroupedFields.size()));
  if (FCanBisect) return Controller().FindRecordByGroupingLevels(scratch, levelCount);
  return Controller().FindRecordByFields(
      scratch, {FGroupedFields.begin(), FGroupedFields.begin() + levelCount});
}

}  // namespace trovana::ui
