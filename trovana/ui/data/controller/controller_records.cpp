// The data controller's records and their values.
#include <algorithm>

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/controller/data_error.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/search/value_readers.h"
#include "trovana/ui/data/storage/data_storage.h"
#include "trovana/ui/data/support/data_strings.h"

namespace trovana::ui {

void TcxCustomDataController::CheckRecordIndex(int recordIndex) const {
  if (FNewItemRecordIndex == 0) GetNewItemRecordIndex();
  const bool valid =
      recordIndex < 0 ? IsInternalRecordInUse(recordIndex) : recordIndex < GetRecordCount();
  if (!valid) RaiseDataControllerError(cxSDataRecordIndexError);
}

bool TcxCustomDataController::IsInternalRecordInUse(int recordIndex) const {
  return recordIndex == FNewItemRecordIndex || recordIndex == FProvider->GetSavedRecordIndex() ||
         recordIndex == FLocateRecordIndex;
}

bool TcxCustomDataController::IsNewItemRecord(int recordIndex) const {
  return recordIndex < 0 && recordIndex == FNewItemRecordIndex;
}

int TcxCustomDataController::GetRecordCount() const { return FStorage->GetRecordCount(); }

void TcxCustomDataController::SetRecordCount(int count) {
  count = std::max(count, 0);
  if (IsGridMode() || count == GetRecordCount()) return;
  if (IsProviderMode()) {
    FProvider->SetSourceRecordCount(count);
  } else {
    ResizeStorage(count);
  }
}

void TcxCustomDataController::ResizeStorage(int count) {
  UpdateLock lock(*this);
  const int oldCount = GetRecordCount();
  if (HasRelations()) {
    for (int i = oldCount - 1; i >= count; --i) FreeDetailLinkObjects(i, -1);
  }
  FStorage->SetRecordCount(count);
  FInfo->CheckSelectionRecordCount();
  CheckBookmark();
  if (count < oldCount) FProvider->RecordsDeleted(count, oldCount - count);
  DataChanged(count > oldCount ? dckNewRecord : dckDeletedRecord, -1, -1);
}

int TcxCustomDataController::AppendRecord() {
  if (IsLoadOnDemand()) return LoadOnDemandAppend();
  if (IsProviderMode()) return FProvider->AppendSourceRecord();
  const int recordIndex = FStorage->AppendRecord();
  DataChanged(dckNewRecord, -1, -1);
  return recordIndex;
}

int TcxCustomDataController::InsertRecord(int recordIndex) {
  if (recordIndex < 0 || recordIndex > GetRecordCount()) {
    RaiseDataControllerError(cxSDataRecordIndexError);
  }
  if (IsLoadOnDemand()) return LoadOnDemandAppend();
  if (IsProviderMode()) return FProvider->InsertSourceRecord(recordIndex);
  FStorage->InsertRecord(recordIndex);
  FProvider->RecordInserted(recordIndex);
  RecordInserted(recordIndex);
  DataChanged(dckNewRecord, -1, -1);
  return recordIndex;
}

void TcxCustomDataController::DeleteRecord(int recordIndex) {
  CheckRecordIndex(recordIndex);
  if (IsLoadingOnDemand()) return LoadTimeDelete(recordIndex);
  // Nobody may look at the rows between the deletion and their rebuilding.
  UpdateLock lock(*this);
  if (recordIndex < 0) {
    DeleteInternalRecord(recordIndex);
  } else if (IsProviderMode()) {
    FProvider->DeleteSourceRecord(recordIndex);
  } else {
    DeleteStoredRecord(recordIndex);
  }
}

void TcxCustomDataController::DeleteStoredRecord(int recordIndex) {
  if (HasRelations()) FreeDetailLinkObjects(recordIndex, -1);
  FStorage->DeleteRecord(recordIndex);
  FProvider->RecordsDeleted(recordIndex, 1);
  RecordDeleted(recordIndex);
  FInfo->CheckSelectionRecordCount();
  if (FBookmarkRecordIndex == recordIndex) ClearBookmark();
  CheckBookmark();
  DataChanged(dckDeletedRecord, -1, -1);
}

void TcxCustomDataController::DeleteInternalRecord(int recordIndex) {
  if (recordIndex == FProvider->GetEditingRecordIndex()) FProvider->ResetEditing();
  if (recordIndex == FProvider->GetSavedRecordIndex()) FProvider->DropSavedRecord();
  if (IsNewItemRecord(recordIndex)) DropNewItemRecord();
  DataChanged(dckDeletedRecord, -1, -1);
}

void TcxCustomDataController::DropNewItemRecord() {
  FStorage->DeleteRecord(std::exchange(FNewItemRecordIndex, 0));
}

void TcxCustomDataController::RecordInserted(int recordIndex) {
  ShiftDetailMasterIndexes(recordIndex + 1, 1);
}

void TcxCustomDataController::RecordDeleted(int recordIndex) {
  ShiftDetailMasterIndexes(recordIndex, -1);
}

Variant TcxCustomDataController::GetValue(int recordIndex, int itemIndex) const {
  CheckRecordIndex(recordIndex);
  return GetFieldValue(recordIndex, GetItemField(itemIndex));
}

void TcxCustomDataController::SetValue(int recordIndex, int itemIndex, const Variant& value) {
  if (IsGridMode()) return;
  CheckRecordIndex(recordIndex);
  const TcxCustomDataField& field = GetItemField(itemIndex);
  if (recordIndex >= 0 && IsProviderMode()) {
    FProvider->SetSourceValue(recordIndex, field, value);
  } else if (const TcxValueDef* valueDef = field.ResolveValueDef()) {
    FStorage->SetValue(recordIndex, *valueDef, value);
  } else {
    return;
  }
  DataChanged(dckField, itemIndex, recordIndex);
}

std::wstring TcxCustomDataController::GetDisplayText(int recordIndex, int itemIndex) const {
  CheckRecordIndex(recordIndex);
  return GetFieldDisplayText(recordIndex, GetItemField(itemIndex));
}

void TcxCustomDataController::SetDisplayText(int recordIndex, int itemIndex,
                                             std::wstring_view text) {
  if (IsGridMode()) return;
  CheckRecordIndex(recordIndex);
  const TcxCustomDataField& field = GetItemField(itemIndex);
  if (recordIndex >= 0 && IsProviderMode()) {
    FProvider->SetSourceDisplayText(recordIndex, field, text);
  } else if (const TcxValueDef* valueDef = field.ResolveValueDef()) {
    FStorage->SetDisplayText(recordIndex, *valueDef, text);
  } else {
    return;
  }
  DataChanged(dckField, itemIndex, recordIndex);
}

Variant TcxCustomDataController::GetFieldValue(int recordIndex,
                                               const TcxCustomDataField& field) const {
  if (recordIndex >= 0) {
    if (IsProviderMode() && IsFieldServedBySource(field)) {
      return FProvider->GetSourceValue(recordIndex, field);
    }
    if (IsGridMode() && IsFieldServedBySource(field)) {
      return FProvider->GetGridValue(recordIndex, field);
    }
  }
  const TcxValueDef* valueDef = field.ResolveValueDef();
  return valueDef ? FStorage->GetValue(recordIndex, *valueDef) : Variant::Null();
}

std::wstring TcxCustomDataController::GetFieldDisplayText(int recordIndex,
                                                          const TcxCustomDataField& field) const {
  if (recordIndex >= 0 && IsFieldServedBySource(field)) {
    if (IsProviderMode()) return FProvider->GetSourceDisplayText(recordIndex, field);
    if (IsGridMode()) return FProvider->GetGridDisplayText(recordIndex, field);
  }
  const TcxValueDef* valueDef = field.ResolveValueDef();
  return valueDef ? FStorage->GetDisplayText(recordIndex, *valueDef) : std::wstring();
}

Variant TcxCustomDataController::GetRecordId(int recordIndex) const {
  if (recordIndex < 0 || recordIndex >= GetRecordCount()) {
    RaiseDataControllerError(cxSDataRecordIndexError);
  }
  if (FStorage->GetUsesRecordIds()) return FStorage->GetRecordId(recordIndex);
  return ProviderHasRecordIds() ? FProvider->GetSourceRecordId(recordIndex) : Variant::Null();
}

Variant TcxCustomDataController::GetRecordKey(
    int recordIndex, const std::vector<TcxCustomDataField*>& fields) const {
  if (fields.empty()) {
    return IsProviderMode() ? FProvider->GetSourceRecordId(recordIndex) : Variant::Null();
  }
  if (fields.size() == 1) return GetFieldValue(recordIndex, *fields.front());
  std::vector<Variant> values;
  values.reserve(fields.size());
  for (const TcxCustomDataField* field : fields) {
    values.push_back(GetFieldValue(recordIndex, *field));
  }
  return Variant::Array(std::move(values));
}

Variant TcxCustomDataController::GetGroupingValue(int recordIndex, int level) const {
  return GetValue(recordIndex, FGroups->GetGroupedItemIndex(level));
}

std::vector<Variant> TcxCustomDataController::GetGroupValues(int recordIndex) const {
  const int levelCount = FGroups->GetGroupedItemCount();
  std::vector<Variant> values(levelCount, Variant::Null());
  if (recordIndex < 0 || recordIndex >= GetRecordCount()) return values;
  for (int level = 0; level < levelCount; ++level) {
    values[level] = GetGroupingValue(recordIndex, level);
  }
  return values;
}

void TcxCustomDataController::CopyRecordValues(int sourceRecordIndex, int targetRecordIndex) {
  TcxValueDefRecordReader reader(*this, sourceRecordIndex);
  if (targetRecordIndex >= 0 && IsProviderMode()) {
    FStorage->ReadRecordThrough(targetRecordIndex, [&](const TcxValueDef& valueDef) {
      WriteValueThroughProvider(targetRecordIndex, valueDef, reader);
    });
  } else {
    FStorage->ReadRecordFromReader(targetRecordIndex, reader);
  }
  if (targetRecordIndex >= 0) DataChanged(dckRecord, -1, targetRecordIndex);
}

void TcxCustomDataController::WriteValueThroughProvider(int recordIndex,
                                                        const TcxValueDef& valueDef,
                                                        TcxValueDefReader& reader) {
  const TcxCustomDataField* field = FieldOfValueDef(valueDef);
  // A field that is being removed has no index any more.
  if (!field || field->GetIndex() == -1 || reader.Skips(valueDef)) return;
  FProvider->SetSourceValue(recordIndex, *field, reader.ValueOf(valueDef));
  if (field->ResolveKeepsTexts()) {
    FProvider->SetSourceDisplayText(recordIndex, *field, reader.TextOf(valueDef));
  }
}

}  // namespace trovana::ui
