// The provider's life, and its forwarding to a record source.
#include "trovana/ui/data/provider/data_provider.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/storage/data_storage.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomDataProvider)

void TcxCustomDataProvider::Create(TcxCustomDataController* controller) {
  FController = controller;
}

void TcxCustomDataProvider::Destroy() {
  DropSavedRecord();
  DetachSource();
  Inherited::Destroy();
}

void TcxCustomDataProvider::SetRecordSource(TcxProviderRecordSource* source) {
  if (source == FSource || (source && !CanUseRecordSource())) return;
  DetachSource();
  FSource = source;
  if (source) source->FProviders.push_back(this);
  if (FController->FDestroying) return;
  ScopedValue setting(FController->FInSetRecordSource, true, FController);
  FController->RecreateStructure();
}

void TcxCustomDataProvider::DetachSource() {
  TcxProviderRecordSource* source = std::exchange(FSource, nullptr);
  if (!source) return;
  std::erase(source->FProviders, this);
  if (source->FCurrentProvider == this) source->FCurrentProvider = nullptr;
}

TcxProviderRecordSource& TcxCustomDataProvider::Source() const {
  FSource->FCurrentProvider = const_cast<Self*>(this);
  return *FSource;
}

void TcxCustomDataProvider::ActiveChanged(bool active) {
  UpdateLock lock(*FController);
  FController->SetActive(active);
  ResetEditing();
}

void TcxCustomDataProvider::DataChanged(TcxDataChangeKind kind, int itemIndex, int recordIndex) {
  UpdateLock lock(*FController);
  if (!IsLocked()) FController->DataChanged(kind, itemIndex, recordIndex);
  if (FDataChangedLocked) return ResetChanging();
  ResetEditing();
}

void TcxCustomDataProvider::CursorMoved() {
  TcxCustomDataControllerInfo& rows = FController->GetDataControllerInfo();
  if (!IsLocating() || !rows.IsFocusing()) rows.NoteFocusedRecordChanged();
  ResetChanging();
}

void TcxCustomDataProvider::StructureChanged() { FController->StructureChanged(); }

bool TcxCustomDataProvider::SourceHasKeys() const { return FSource && Source().HasKeyFields(); }

bool TcxCustomDataProvider::IsSourceSorting() const { return FSource && Source().SortsItself(); }

bool TcxCustomDataProvider::IsSourceComparing() const {
  return FSource && Source().ComparesItself();
}

bool TcxCustomDataProvider::IsSourceNativeCompare() const {
  return FSource && Source().GetNativeCompare() != nullptr;
}

// Each record keeps its handle, and with it its focus, selection and details; only its place is
// the source's.
void TcxCustomDataProvider::SortBySource(std::vector<int>& recordIndexes) {
  if (!FSource) return;
  TcxProviderRecordSource& source = Source();
  source.Sort();
  const int count = source.GetRecordCount();
  std::unordered_map<TcxDataHandle, int> places;
  places.reserve(count);
  for (int place = 0; place < count; ++place) places.emplace(source.GetRecordHandle(place), place);
  std::vector<std::pair<int, int>> placed;
  placed.reserve(recordIndexes.size());
  for (const int recordIndex : recordIndexes) {
    const auto place = places.find(GetRecordHandle(recordIndex));
    placed.emplace_back(place != places.end() ? place->second : count, recordIndex);
  }
  std::ranges::sort(placed);
  std::ranges::transform(placed, recordIndexes.begin(), &std::pair<int, int>::second);
}

void TcxCustomDataProvider::NotifySourceDataChanged() {
  if (FSource) Source().DataChanged();
}

void TcxCustomDataProvider::StoreRecordHandles() {
  if (!FSource) return;
  TcxDataStorage& storage = FController->GetDataStorage();
  const TcxValueDef& handles = *FController->FRecordHandlesField->ResolveValueDef();
  storage.SetRecordCount(Source().GetRecordCount());
  for (int i = 0; i < storage.GetRecordCount(); ++i) {
    storage.SetValue(i, handles, Source().GetRecordHandle(i));
  }
}

TcxDataHandle TcxCustomDataProvider::GetRecordHandle(int recordIndex) const {
  const TcxValueDef& handles = *FController->FRecordHandlesField->ResolveValueDef();
  const Variant handle = FController->GetDataStorage().GetValue(recordIndex, handles);
  return static_cast<TcxDataHandle>(handle.ToInt64());
}

TcxDataHandle TcxCustomDataProvider::GetItemHandle(const TcxCustomDataField& field) const {
  return Source().GetItemHandle(field.GetIndex());
}

// From the end, where a new record most likely is.
int TcxCustomDataProvider::FindRecordByHandle(TcxDataHandle handle) const {
  int recordIndex = FController->GetRecordCount() - 1;
  while (recordIndex >= 0 && GetRecordHandle(recordIndex) != handle) --recordIndex;
  return recordIndex;
}

void TcxCustomDataProvider::ChangeSourceRecords(const std::function<void()>& change) {
  ScopedValue keepEdit(FDataChangedLocked, true, this);
  // The handles must be read anew even in the midst of a bulk load.
  ScopedValue unlocked(FLockCount, 0, this);
  Source().ChangeRecords(change);
}

int TcxCustomDataProvider::AppendSourceRecord() {
  return InsertSourceRecord(FController->GetRecordCount());
}

int TcxCustomDataProvider::InsertSourceRecord(int recordIndex) {
  if (!FSource) return -1;
  UpdateLock lock(*FController);
  const bool inserts = recordIndex < FController->GetRecordCount() && Source().CanInsert();
  TcxDataHandle handle = 0;
  ChangeSourceRecords([&] {
    handle =
        inserts ? Source().InsertRecord(GetRecordHandle(recordIndex)) : Source().AppendRecord();
  });
  const int newRecordIndex = FindRecordByHandle(handle);
  if (newRecordIndex != -1) RecordInserted(newRecordIndex);
  return newRecordIndex;
}

void TcxCustomDataProvider::DeleteSourceRecord(int recordIndex) {
  if (!FSource) return;
  ChangeSourceRecords([&] {
    Source().DeleteRecord(GetRecordHandle(recordIndex));
    RecordsDeleted(recordIndex, 1);
  });
}

void TcxCustomDataProvider::SetSourceRecordCount(int count) {
  if (!FSource) return;
  const int oldCount = FController->GetRecordCount();
  ChangeSourceRecords([&] {
    for (int i = oldCount; i < count; ++i) Source().AppendRecord();
    for (int i = oldCount - 1; i >= count; --i) Source().DeleteRecord(GetRecordHandle(i));
    if (count < oldCount) RecordsDeleted(count, oldCount - count);
  });
}

Variant TcxCustomDataProvider::GetSourceValue(int recordIndex,
                                              const TcxCustomDataField& field) const {
  if (!FSource) return Variant::Null();
  return Source().GetValue(GetRecordHandle(recordIndex), GetItemHandle(field));
}

void TcxCustomDataProvider::SetSourceValue(int recordIndex, const TcxCustomDataField& field,
                                           const Variant& value) {
  if (FSource) Source().SetValue(GetRecordHandle(recordIndex), GetItemHandle(field), value);
}

std::wstring TcxCustomDataProvider::GetSourceDisplayText(int recordIndex,
                                                         const TcxCustomDataField& field) const {
  if (!FSource) return {};
  return Source().GetDisplayText(GetRecordHandle(recordIndex), GetItemHandle(field));
}

Variant TcxCustomDataProvider::GetSourceRecordId(int recordIndex) const {
  return FSource ? Source().GetRecordId(GetRecordHandle(recordIndex)) : Variant::Null();
}

bool TcxCustomDataProvider::HasDetailRecords(int recordIndex, int relationIndex) const {
  return FSource && Source().HasDetailRecords(recordIndex, relationIndex);
}

// The internal records keep their values in the storage; the others' are the source's. A source
// that has stopped giving its data since the controller settled on this comparison is compared
// as text.
int TcxCustomDataProvider::Compare(int recordIndex1, int recordIndex2,
                                   const TcxCustomDataField& field) const {
  IcxNativeCompareSource* native = FSource ? Source().GetNativeCompare() : nullptr;
  if (FSource && !native) return FController->CompareAsText(recordIndex1, recordIndex2, field);
  const TcxValueDef& valueDef = *field.ResolveValueDef();
  const void* data1 = nullptr;
  const void* data2 = nullptr;
  const bool assigned1 = GetDataForCompare(native, recordIndex1, field, data1);
  const bool assigned2 = GetDataForCompare(native, recordIndex2, field, data2);
  return valueDef.ComparePreparedValues(!assigned1, !assigned2, data1, data2);
}

bool TcxCustomDataProvider::GetDataForCompare(IcxNativeCompareSource* native, int recordIndex,
                                              const TcxCustomDataField& field,
                                              const void*& data) const {
  if (recordIndex >= 0 && native) {
    return native->GetInfoForCompare(GetRecordHandle(recordIndex), GetItemHandle(field), data);
  }
  return FController->GetDataStorage().GetPreparedValue(recordIndex, *field.ResolveValueDef(),
                                                        data);
}

int TcxCustomDataProvider::CompareBySource(int recordIndex1, int recordIndex2,
                                           const TcxCustomDataField& field) const {
  return Source().CompareValues(GetRecordHandle(recordIndex1), GetRecordHandle(recordIndex2),
                                GetItemHandle(field));
}

Variant TcxCustomDataProvider::GetGridValue(int /*recordIndex*/,
                                            const TcxCustomDataField& /*field*/) const {
  return Variant::Null();
}

std::wstring TcxCustomDataProvider::GetGridDisplayText(int /*recordIndex*/,
                                                       const TcxCustomDataField& /*field*/) const {
  return {};
}

std::unique_ptr<TcxValueDefReader> TcxCustomDataProvider::CreateValueDefReader() {
  return std::make_unique<TcxValueDefReader>();
}

}  // namespace trovana::ui
