#pragma once

#include <functional>
#include <string>

#include "trovana/platform/core/event.h"
#include "trovana/ui/data/storage/value_def.h"

namespace trovana {
class TStream;
}

namespace trovana::ui {

// Keeps records of typed values. The main records are numbered from 0; the internal ones, which
// serve as scratch space, from -1 downwards. Checking indexes is the caller's business.
class TcxDataStorage {
 public:
  TcxDataStorage();
  ~TcxDataStorage();

  TcxValueDefs& GetValueDefs() { return FValueDefs; }
  const TcxValueDefs& GetValueDefs() const { return FValueDefs; }
  TcxValueDefs& ValueDefsOf(int record) { return record < 0 ? FInternalValueDefs : FValueDefs; }
  bool IsDestroying() const { return FDestroying; }

  // Changing either setting empties every main record.
  bool GetInRecordValuesOnly() const { return FInRecordValuesOnly; }
  void SetInRecordValuesOnly(bool value);
  bool GetUsesRecordIds() const { return FUsesRecordIds; }
  void SetUsesRecordIds(bool value);

  int GetRecordCount() const { return static_cast<int>(FValueDefs.FBlocks.size()); }
  void SetRecordCount(int count);
  int AppendRecord();
  void InsertRecord(int index);
  // Answers the first unused negative index.
  int AddInternalRecord();
  // Other internal records keep their indexes.
  void DeleteRecord(int index);
  void Clear(bool keepInternal = false);
  void ClearInternalRecords();

  // Only main records have ids, and only while the storage uses them; 0 is no id.
  int GetRecordId(int record) const;
  void SetRecordId(int record, int id);

  // A main definition serves for internal records too.
  Variant GetValue(int record, const TcxValueDef& valueDef) const {
    return ResolveValueDef(record, valueDef).ValueFromBlock(BlockOf(record));
  }
  void SetValue(int record, const TcxValueDef& valueDef, const Variant& value) {
    ResolveValueDef(record, valueDef).ValueToBlock(NeedBlock(record), value);
  }
  std::wstring GetDisplayText(int record, const TcxValueDef& valueDef) const;
  void SetDisplayText(int record, const TcxValueDef& valueDef, std::wstring_view text);

  // These work on the typed cells, with no variant and no allocation. Null comes first.
  const void* GetData(int record, const TcxValueDef& valueDef) const {
    return ResolveValueDef(record, valueDef).DataInBlock(BlockOf(record));
  }
  int CompareRecords(int record1, int record2, const TcxValueDef& valueDef) const {
    return valueDef.CompareData(GetData(record1, valueDef), GetData(record2, valueDef));
  }
  // See TcxValueType::OrderKey; 0 for Null.
  uint64_t GetOrderKey(int record, const TcxValueDef& valueDef) const {
    const void* data = GetData(record, valueDef);
    return data ? valueDef.GetValueTypeClass()->OrderKey(data) : 0;
  }
  // Has the processor fetch a main record's value, which will be read soon.
  void Prefetch(int record, const TcxValueDef& valueDef) const {
    if (record < GetRecordCount()) valueDef.PrefetchFromBlock(BlockOf(record));
  }
  // False when the value is Null.
  bool GetPreparedValue(int record, const TcxValueDef& valueDef, const void*& prepared) const;

  void ReadRecordFromReader(int record, TcxValueDefReader& reader);
  // Calls `read` with each definition of the record.
  void ReadRecordThrough(int record, const std::function<void(TcxValueDef&)>& read);

  // A record's streamed values go in the order that `before` gives, until EndStreamingOrder.
  void OrderForStreaming(const std::function<bool(const TcxValueDef&, const TcxValueDef&)>& before);
  void EndStreamingOrder();
  void ReadRecordFromStream(int record, TStream& stream);
  void WriteRecordToStream(int record, TStream& stream) const;

  Event<void(TcxDataStorage* sender)> OnInternalRecordsCleared;

 private:
  friend class TcxValueDefs;

  static size_t PositionOf(int record) { return record < 0 ? -(record + 1) : record; }
  const TcxValueDef& ResolveValueDef(int record, const TcxValueDef& valueDef) const {
    const TcxValueDefs& list = record < 0 ? FInternalValueDefs : FValueDefs;
    if (&valueDef.GetValueDefs() == &list) return valueDef;
    return record < 0 ? *FInternalValueDefs.FindBySource(valueDef) : valueDef.GetMainDef();
  }
  const std::byte* BlockOf(int record) const {
    return (record < 0 ? FInternalValueDefs : FValueDefs).FBlocks[PositionOf(record)].get();
  }
  std::byte* NeedBlock(int record) { return ValueDefsOf(record).NeedBlock(PositionOf(record)); }

  void LayOutValueDefs();
  void ChangeLayout(bool& setting, bool value);
  void GiveRecordId(int record);

  TcxValueDefs FValueDefs{*this};
  TcxInternalValueDefs FInternalValueDefs{*this};
  int FNextRecordId = 1;
  bool FInRecordValuesOnly = false;
  bool FUsesRecordIds = false;
  bool FDestroying = false;
};

}  // namespace trovana::ui
