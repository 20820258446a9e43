#include "trovana/ui/data/storage/value_def.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "trovana/platform/core/lists.h"
#include "trovana/ui/data/storage/data_storage.h"
#include "trovana/ui/data/support/stream_values.h"
#include "trovana/ui/foundation/base/streams.h"

namespace trovana::ui {
namespace {

constexpr std::byte kNull{0};
constexpr std::byte kAssigned{1};

// A type's size is a multiple of its alignment, so the size tells what is enough.
size_t AlignFor(size_t size, size_t offset) {
  const size_t alignment = size_t{1} << std::countr_zero(size | alignof(int64_t));
  return (offset + alignment - 1) / alignment * alignment;
}

SharedText& TextAt(std::byte* place) { return *reinterpret_cast<SharedText*>(place); }
const SharedText& TextAt(const std::byte* place) {
  return *reinterpret_cast<const SharedText*>(place);
}

}  // namespace

TcxValueDef::TcxValueDef(TcxValueDefs& list, TcxValueTypeClass valueType, bool inRecord,
                         TObject* link, bool keepsText)
    : FList(list), FValueType(valueType), FLink(link), FInRecord(inRecord), FKeepsText(keepsText) {}

bool TcxValueDef::IsInRecord() const {
  return FInRecord || !FList.GetStorage().GetInRecordValuesOnly();
}

void TcxValueDef::ValueToBlock(std::byte* block, const Variant& value) const {
  if (!FPlace.HasBytes()) return;
  if (value.IsNull()) return SetNull(block);
  const bool wasNull = block[FPlace.Flag] == kNull;
  FValueType->VariantToData(block + FPlace.Data, value);
  if (wasNull) block[FPlace.Flag] = kAssigned;
}

std::wstring TcxValueDef::TextFromBlock(const std::byte* block) const {
  if (block && FPlace.Text) return TcxValueType::TextCellToString(TextAt(block + FPlace.Text));
  const void* data = DataInBlock(block);
  return data ? FValueType->DefaultDisplayText(data) : std::wstring();
}

void TcxValueDef::TextToBlock(std::byte* block, std::wstring_view text) const {
  if (FPlace.Text) TcxValueType::StringToTextCell(TextAt(block + FPlace.Text), text);
}

int TcxValueDef::ComparePreparedValues(bool isNull1, bool isNull2, const void* prepared1,
                                       const void* prepared2) const {
  if (isNull1 || isNull2) return isNull2 - isNull1;
  return FValueType->ComparePrepared(prepared1, prepared2);
}

void TcxValueDef::LoadValue(std::byte* block, TdxStream& stream) const {
  const bool isNull = StreamReadBoolean(stream);
  if (isNull) return SetNull(block);
  if (!FPlace.HasBytes()) RaiseStreamReadError();
  FValueType->LoadData(block + FPlace.Data, stream);
  block[FPlace.Flag] = kAssigned;
}

void TcxValueDef::SaveValue(const std::byte* block, TdxStream& stream) const {
  const void* data = DataInBlock(block);
  StreamWriteBoolean(stream, data == nullptr);
  if (data) FValueType->SaveData(data, stream);
}

void TcxValueDef::LoadDisplayText(std::byte* block, TdxStream& stream) const {
  if (FPlace.Text) TcxValueType::LoadTextCell(TextAt(block + FPlace.Text), stream);
}

void TcxValueDef::SaveDisplayText(const std::byte* block, TdxStream& stream) const {
  if (FPlace.Text) TcxValueType::SaveTextCell(TextAt(block + FPlace.Text), stream);
}

TcxValueDef::Place TcxValueDef::PlaceAt(size_t offset) const {
  if (!IsInRecord()) return {.End = offset};
  const size_t size = FValueType->ValueByteCount();
  Place place{.Flag = offset, .Data = AlignFor(size, offset + sizeof(kAssigned))};
  place.End = place.Data + size;
  if (FKeepsText) {
    place.Text = AlignFor(sizeof(SharedText), place.End);
    place.End = place.Text + sizeof(SharedText);
  }
  return place;
}

// Values only move down, and none of them knows its own address.
void TcxValueDef::MoveInBlock(std::byte* block, const Place& from) const {
  if (!FPlace.HasBytes()) return;
  block[FPlace.Flag] = block[from.Flag];
  std::memmove(block + FPlace.Data, block + from.Data, FValueType->ValueByteCount());
  if (FPlace.Text) std::memmove(block + FPlace.Text, block + from.Text, sizeof(SharedText));
}

void TcxValueDef::SetNull(std::byte* block) const {
  if (!DataInBlock(block)) return;
  block[FPlace.Flag] = kNull;
  FValueType->ReleaseData(block + FPlace.Data);
  std::memset(block + FPlace.Data, 0, FValueType->ValueByteCount());
}

void TcxValueDef::ReleaseInBlock(std::byte* block) const {
  if (FPlace.Text) TcxValueType::ReleaseTextCell(TextAt(block + FPlace.Text));
  SetNull(block);
}

TcxInternalValueDef::TcxInternalValueDef(TcxValueDefs& list, const TcxValueDef& source)
    : TcxValueDef(list, source.GetValueTypeClass(), true, nullptr, source.GetKeepsText()),
      FSource(source) {}

TcxValueDefs::TcxValueDefs(TcxDataStorage& storage) : FStorage(storage) {}

TcxValueDef* TcxValueDefs::GetItem(int index) const {
  return FStreamingOrder.empty() ? ItemAt(FItems, index).get() : ItemAt(FStreamingOrder, index);
}

int TcxValueDefs::InRecordCount() const {
  return static_cast<int>(std::ranges::count_if(FItems, &TcxValueDef::IsInRecord));
}

TcxValueDef* TcxValueDefs::AddValueDef(TcxValueTypeClass valueType, bool inRecord, TObject* link,
                                       bool keepsText) {
  auto valueDef = std::make_unique<TcxValueDef>(*this, valueType, inRecord, link, keepsText);
  FStorage.FInternalValueDefs.AddMirror(*valueDef);
  return Append(std::move(valueDef));
}

void TcxValueDefs::DeleteValueDef(TcxValueDef* valueDef) {
  // The values go first, while every definition can still answer an object that dies with them.
  FStorage.FInternalValueDefs.ReleaseValues(*FStorage.FInternalValueDefs.FindBySource(*valueDef));
  ReleaseValues(*valueDef);
  // Blocks that hold a record's id outlive their last value.
  if (valueDef->IsInRecord() && InRecordCount() == 1 && !FStorage.GetUsesRecordIds())
    ReleaseBlocks();
  FStorage.FInternalValueDefs.RemoveBySource(*valueDef);
  Remove(valueDef);
}

void TcxValueDefs::Clear() {
  while (!FItems.empty()) DeleteValueDef(FItems.back().get());
}

TcxValueDef* TcxValueDefs::Append(std::unique_ptr<TcxValueDef> valueDef) {
  valueDef->FPlace = valueDef->PlaceAt(FRecordSize);
  const size_t newSize = valueDef->FPlace.End;
  for (Block& block : FBlocks) {
    if (!block) continue;
    Block grown = std::make_unique<std::byte[]>(newSize);
    std::memcpy(grown.get(), block.get(), FRecordSize);
    block = std::move(grown);
  }
  FRecordSize = newSize;
  return FItems.emplace_back(std::move(valueDef)).get();
}

void TcxValueDefs::ReleaseValues(const TcxValueDef& valueDef) {
  for (size_t i = 0; i < FBlocks.size(); ++i) {
    if (FBlocks[i]) valueDef.ReleaseInBlock(FBlocks[i].get());
  }
}

void TcxValueDefs::Remove(const TcxValueDef* valueDef) {
  std::erase(FStreamingOrder, valueDef);
  RemoveItemFrom(FItems, valueDef);

  std::vector<TcxValueDef::Place> oldPlaces;
  for (const auto& item : FItems) oldPlaces.push_back(item->FPlace);
  LayOut(FStartOffset);
  // The values before the removed one keep their places, so that taking away the last column
  // moves nothing: a store whose columns go from the last one on is not compacted in every record
  // for each of them.
  size_t firstMoved = 0;
  while (firstMoved < FItems.size() && FItems[firstMoved]->FPlace == oldPlaces[firstMoved]) {
    ++firstMoved;
  }
  if (firstMoved == FItems.size()) return;
  for (const Block& block : FBlocks) {
    for (size_t i = firstMoved; block && i < FItems.size(); ++i) {
      FItems[i]->MoveInBlock(block.get(), oldPlaces[i]);
    }
  }
}

void TcxValueDefs::LayOut(size_t startOffset) {
  FStartOffset = FRecordSize = startOffset;
  for (const auto& item : FItems) {
    item->FPlace = item->PlaceAt(FRecordSize);
    FRecordSize = item->FPlace.End;
  }
}

// The block leaves its record first: an object that is freed with it may still ask the storage.
void TcxValueDefs::ReleaseBlock(size_t position) {
  const Block block = std::move(FBlocks[position]);
  for (size_t i = 0; block && i < FItems.size(); ++i) FItems[i]->ReleaseInBlock(block.get());
}

void TcxValueDefs::ReleaseBlocks() {
  for (size_t i = 0; i < FBlocks.size(); ++i) ReleaseBlock(i);
}

void TcxInternalValueDefs::AddMirror(const TcxValueDef& source) {
  Append(std::make_unique<TcxInternalValueDef>(*this, source));
}

TcxValueDef* TcxInternalValueDefs::FindBySource(const TcxValueDef& source) const {
  for (const auto& item : FItems) {
    if (&item->GetMainDef() == &source) return item.get();
  }
  return nullptr;
}

void TcxInternalValueDefs::RemoveBySource(const TcxValueDef& source) {
  if (const TcxValueDef* mirror = FindBySource(source)) Remove(mirror);
}

}  // namespace trovana::ui
