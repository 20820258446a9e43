#include "trovana/ui/data/storage/data_storage.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "trovana/ui/data/support/stream_values.h"
#include "trovana/ui/foundation/base/streams.h"

namespace trovana::ui {
namespace {

// A block starts with its flags and, where ids are used, its id.
constexpr std::byte kInUse{1};
constexpr size_t kIdOffset = sizeof(kInUse);
constexpr size_t kValuesOffsetWithId = kIdOffset + sizeof(int32_t);

}  // namespace

TcxDataStorage::TcxDataStorage() {
  LayOutValueDefs();
  FInternalValueDefs.LayOut(kIdOffset);
}

TcxDataStorage::~TcxDataStorage() {
  FDestroying = true;
  Clear();
  FValueDefs.Clear();
}

void TcxDataStorage::SetInRecordValuesOnly(bool value) { ChangeLayout(FInRecordValuesOnly, value); }

void TcxDataStorage::SetUsesRecordIds(bool value) { ChangeLayout(FUsesRecordIds, value); }

void TcxDataStorage::ChangeLayout(bool& setting, bool value) {
  if (value == setting) return;
  FValueDefs.ReleaseBlocks();
  setting = value;
  LayOutValueDefs();
  FNextRecordId = 1;
  for (int record = 0; record < GetRecordCount(); ++record) GiveRecordId(record);
}

void TcxDataStorage::LayOutValueDefs() {
  FValueDefs.LayOut(FUsesRecordIds ? kValuesOffsetWithId : kIdOffset);
}

void TcxDataStorage::SetRecordCount(int count) {
  while (GetRecordCount() > std::max(count, 0)) DeleteRecord(GetRecordCount() - 1);
  const int oldCount = GetRecordCount();
  if (count <= oldCount) return;
  FValueDefs.FBlocks.resize(count);
  for (int record = oldCount; record < count; ++record) GiveRecordId(record);
}

int TcxDataStorage::AppendRecord() {
  const int record = GetRecordCount();
  InsertRecord(record);
  return record;
}

void TcxDataStorage::InsertRecord(int index) {
  FValueDefs.FBlocks.emplace(FValueDefs.FBlocks.begin() + index);
  GiveRecordId(index);
}

int TcxDataStorage::AddInternalRecord() {
  auto& blocks = FInternalValueDefs.FBlocks;
  const auto unused =
      std::ranges::find_if(blocks, [](const auto& block) { return !block || block[0] != kInUse; });
  const int record = -1 - static_cast<int>(unused - blocks.begin());
  if (unused == blocks.end()) blocks.emplace_back();
  *NeedBlock(record) = kInUse;
  return record;
}

void TcxDataStorage::DeleteRecord(int index) {
  ValueDefsOf(index).ReleaseBlock(PositionOf(index));
  if (index < 0) return;
  FValueDefs.FBlocks.erase(FValueDefs.FBlocks.begin() + index);
  if (GetRecordCount() == 0) FNextRecordId = 1;
}

void TcxDataStorage::Clear(bool keepInternal) {
  if (!keepInternal) ClearInternalRecords();
  FValueDefs.ReleaseBlocks();
  FValueDefs.FBlocks.clear();
  FValueDefs.FBlocks.shrink_to_fit();
  FNextRecordId = 1;
}

void TcxDataStorage::ClearInternalRecords() {
  FInternalValueDefs.ReleaseBlocks();
  FInternalValueDefs.FBlocks.clear();
  OnInternalRecordsCleared(this);
}

int TcxDataStorage::GetRecordId(int record) const {
  int32_t id = 0;
  if (FUsesRecordIds && record >= 0 && BlockOf(record)) {
    std::memcpy(&id, BlockOf(record) + kIdOffset, sizeof(id));
  }
  return id;
}

void TcxDataStorage::SetRecordId(int record, int id) {
  if (!FUsesRecordIds || record < 0) return;
  std::memcpy(NeedBlock(record) + kIdOffset, &id, sizeof(int32_t));
  if (id >= FNextRecordId) FNextRecordId = id == std::numeric_limits<int>::max() ? 1 : id + 1;
}

void TcxDataStorage::GiveRecordId(int record) { SetRecordId(record, FNextRecordId); }

std::wstring TcxDataStorage::GetDisplayText(int record, const TcxValueDef& valueDef) const {
  return ResolveValueDef(record, valueDef).TextFromBlock(BlockOf(record));
}

void TcxDataStorage::SetDisplayText(int record, const TcxValueDef& valueDef,
                                    std::wstring_view text) {
  ResolveValueDef(record, valueDef).TextToBlock(NeedBlock(record), text);
}

bool TcxDataStorage::GetPreparedValue(int record, const TcxValueDef& valueDef,
                                      const void*& prepared) const {
  const void* data = GetData(record, valueDef);
  prepared = data ? valueDef.GetValueTypeClass()->PreparePointer(data) : nullptr;
  return data != nullptr;
}

void TcxDataStorage::ReadRecordFromReader(int record, TcxValueDefReader& reader) {
  NeedBlock(record);
  ReadRecordThrough(record, [&](const TcxValueDef& valueDef) {
    if (reader.Skips(valueDef)) return;
    SetValue(record, valueDef, reader.ValueOf(valueDef));
    if (valueDef.GetKeepsText()) SetDisplayText(record, valueDef, reader.TextOf(valueDef));
  });
}

void TcxDataStorage::ReadRecordThrough(int record, const std::function<void(TcxValueDef&)>& read) {
  const TcxValueDefs& list = ValueDefsOf(record);
  for (int i = 0; i < list.GetCount(); ++i) read(*list.GetItem(i));
}

void TcxDataStorage::OrderForStreaming(
    const std::function<bool(const TcxValueDef&, const TcxValueDef&)>& before) {
  std::vector<TcxValueDef*> order;
  for (const auto& item : FValueDefs.FItems) order.push_back(item.get());
  std::ranges::stable_sort(order, [&](auto* a, auto* b) { return before(*a, *b); });
  FValueDefs.FStreamingOrder = std::move(order);
}

void TcxDataStorage::EndStreamingOrder() { FValueDefs.FStreamingOrder.clear(); }

void TcxDataStorage::ReadRecordFromStream(int record, TStream& source) {
  TdxStream stream(source);
  const bool hasNoBlock = StreamReadBoolean(stream);
  if (hasNoBlock) return FValueDefs.ReleaseBlock(record);
  std::byte* block = NeedBlock(record);
  if (FUsesRecordIds) SetRecordId(record, StreamReadInteger(stream));
  for (int i = 0; i < FValueDefs.GetCount(); ++i) {
    const TcxValueDef& valueDef = *FValueDefs.GetItem(i);
    if (!valueDef.GetStreamed()) continue;
    valueDef.LoadValue(block, stream);
    valueDef.LoadDisplayText(block, stream);
  }
}

void TcxDataStorage::WriteRecordToStream(int record, TStream& destination) const {
  TdxStream stream(destination);
  const std::byte* block = BlockOf(record);
  StreamWriteBoolean(stream, block == nullptr);
  if (!block) return;
  if (FUsesRecordIds) StreamWriteInteger(stream, GetRecordId(record));
  for (int i = 0; i < FValueDefs.GetCount(); ++i) {
    const TcxValueDef& valueDef = *FValueDefs.GetItem(i);
    if (!valueDef.GetStreamed()) continue;
    valueDef.SaveValue(block, stream);
    valueDef.SaveDisplayText(block, stream);
  }
}

}  // namespace trovana::ui
