#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "trovana/ui/data/storage/value_type.h"

namespace trovana::ui {

class TcxDataStorage;
class TcxValueDefs;

// One column of a storage: where its null flag, data and display text lie in a record's block.
class TcxValueDef {
 public:
  TcxValueDef(TcxValueDefs& list, TcxValueTypeClass valueType, bool inRecord, TObject* link,
              bool keepsText);
  TcxValueDef(const TcxValueDef&) = delete;
  TcxValueDef& operator=(const TcxValueDef&) = delete;
  virtual ~TcxValueDef() = default;

  TcxValueDefs& GetValueDefs() const { return FList; }
  TcxValueTypeClass GetValueTypeClass() const { return FValueType; }
  bool HoldsText() const { return FValueType->IsTextType(); }
  // A value that is not in the record reads as Null and cannot be written.
  virtual bool IsInRecord() const;
  bool GetKeepsText() const { return FKeepsText && IsInRecord(); }
  bool GetStreamed() const { return FStreamed; }
  void SetStreamed(bool value) { FStreamed = value; }

  // The object that the column belongs to.
  virtual TObject* GetLink() const { return FLink; }
  void SetLink(TObject* value) { FLink = value; }
  // The definition itself, or the one that it mirrors for the internal records.
  virtual const TcxValueDef& GetMainDef() const { return *this; }

  // The value's data in a block; null when there is no block or the value is Null.
  const void* DataInBlock(const std::byte* block) const {
    const bool assigned = block && FPlace.HasBytes() && block[FPlace.Flag] != std::byte{};
    return assigned ? block + FPlace.Data : nullptr;
  }
  void PrefetchFromBlock(const std::byte* block) const {
    // Not __builtin_prefetch: the compiler drops a function that does nothing else.
    if (block) asm volatile("prefetcht0 %0" : : "m"(block[FPlace.Flag]));
  }
  Variant ValueFromBlock(const std::byte* block) const {
    const void* data = DataInBlock(block);
    return data ? FValueType->DataToVariant(data) : Variant::Null();
  }
  void ValueToBlock(std::byte* block, const Variant& value) const;
  std::wstring TextFromBlock(const std::byte* block) const;
  void TextToBlock(std::byte* block, std::wstring_view text) const;

  // Null comes before every value.
  int CompareRecordBuffers(const std::byte* block1, const std::byte* block2) const {
    return CompareData(DataInBlock(block1), DataInBlock(block2));
  }
  int CompareData(const void* data1, const void* data2) const {
    if (!data1 || !data2) return (data1 != nullptr) - (data2 != nullptr);
    return FValueType->CompareBuffers(data1, data2);
  }
  int ComparePreparedValues(bool isNull1, bool isNull2, const void* prepared1,
                            const void* prepared2) const;

  void LoadValue(std::byte* block, TdxStream& stream) const;
  void SaveValue(const std::byte* block, TdxStream& stream) const;
  void LoadDisplayText(std::byte* block, TdxStream& stream) const;
  void SaveDisplayText(const std::byte* block, TdxStream& stream) const;

 private:
  friend class TcxValueDefs;

  // Offsets in a block. No value starts a block, so 0 stands for "none".
  struct Place {
    bool HasBytes() const { return Flag != 0; }
    bool operator==(const Place&) const = default;

    size_t Flag = 0;
    size_t Data = 0;
    size_t Text = 0;
    size_t End = 0;
  };

  Place PlaceAt(size_t offset) const;
  void MoveInBlock(std::byte* block, const Place& from) const;
  void SetNull(std::byte* block) const;
  void ReleaseInBlock(std::byte* block) const;

  TcxValueDefs& FList;
  TcxValueTypeClass FValueType;
  TObject* FLink;
  Place FPlace;
  bool FInRecord;
  bool FKeepsText;
  bool FStreamed = true;
};

// The counterpart of a column in the internal records, which hold every value.
class TcxInternalValueDef : public TcxValueDef {
 public:
  TcxInternalValueDef(TcxValueDefs& list, const TcxValueDef& source);

  bool IsInRecord() const override { return true; }
  TObject* GetLink() const override { return FSource.GetLink(); }
  const TcxValueDef& GetMainDef() const override { return FSource; }

 private:
  const TcxValueDef& FSource;
};

// The columns of a set of records, together with the blocks that they lay out.
class TcxValueDefs {
 public:
  explicit TcxValueDefs(TcxDataStorage& storage);
  TcxValueDefs(const TcxValueDefs&) = delete;
  TcxValueDefs& operator=(const TcxValueDefs&) = delete;

  TcxDataStorage& GetStorage() const { return FStorage; }
  int GetCount() const { return static_cast<int>(FItems.size()); }
  // In the streaming order while the storage has one.
  TcxValueDef* GetItem(int index) const;
  int InRecordCount() const;
  size_t GetRecordSize() const { return FRecordSize; }

  // The list owns the definition. Existing records read Null for it.
  TcxValueDef* AddValueDef(TcxValueTypeClass valueType, bool inRecord, TObject* link,
                           bool keepsText);
  // Destroys the definition and its value in every record.
  void DeleteValueDef(TcxValueDef* valueDef);
  void Clear();

 protected:
  TcxValueDef* Append(std::unique_ptr<TcxValueDef> valueDef);
  // Its values have been released.
  void Remove(const TcxValueDef* valueDef);

  std::vector<std::unique_ptr<TcxValueDef>> FItems;

 private:
  friend class TcxDataStorage;
  using Block = std::unique_ptr<std::byte[]>;

  void LayOut(size_t startOffset);
  std::byte* NeedBlock(size_t position) {
    Block& block = FBlocks[position];
    if (!block) block = std::make_unique<std::byte[]>(FRecordSize);
    return block.get();
  }
  void ReleaseValues(const TcxValueDef& valueDef);
  void ReleaseBlock(size_t position);
  void ReleaseBlocks();

  TcxDataStorage& FStorage;
  std::vector<TcxValueDef*> FStreamingOrder;
  std::vector<Block> FBlocks;  // Null for a record that was never written.
  size_t FStartOffset = 0;
  size_t FRecordSize = 0;
};

// The columns of the internal records: a mirror of each main one.
class TcxInternalValueDefs : public TcxValueDefs {
 public:
  using TcxValueDefs::TcxValueDefs;

  void AddMirror(const TcxValueDef& source);
  TcxValueDef* FindBySource(const TcxValueDef& source) const;
  void RemoveBySource(const TcxValueDef& source);
};

// Supplies the values with which a record is filled.
class TcxValueDefReader {
 public:
  virtual ~TcxValueDefReader() = default;

  virtual Variant ValueOf(const TcxValueDef&) { return Variant::Null(); }
  virtual std::wstring TextOf(const TcxValueDef&) { return {}; }
  virtual bool Skips(const TcxValueDef&) { return false; }
};

}  // namespace trovana::ui
