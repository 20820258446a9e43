#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "trovana/platform/core/object.h"
#include "trovana/platform/core/values/variant.h"

namespace trovana::ui {

class TcxCustomDataProvider;

// What a record source calls one of its records or items: an index, a key or a pointer.
using TcxDataHandle = intptr_t;

// Gives the values of a record source for comparison laid out as the controller keeps the values
// of its own records. A source answers one from TcxProviderRecordSource::GetNativeCompare.
class IcxNativeCompareSource {
 public:
  // Whether the record has a value for the item and, when it has, points `data` at the value laid
  // out as the item's value type keeps it in a record: a SharedText for String and WideString, a
  // Variant for Variant and Object, the plain value for the others (int32_t for Integer, double
  // for Float, and so on). The data of one record must stay in place while the next record's is
  // asked for, so it points into the source's own records, not into a buffer that each call
  // reuses.
  virtual bool GetInfoForCompare(TcxDataHandle record, TcxDataHandle item, const void*& data) = 0;

 protected:
  ~IcxNativeCompareSource() = default;
};

// Records that live outside the controllers which show them. Attach one with
// TcxCustomDataProvider::SetRecordSource; by default handles are plain indexes.
class TcxProviderRecordSource {
 public:
  TcxProviderRecordSource() = default;
  TcxProviderRecordSource(const TcxProviderRecordSource&) = delete;
  TcxProviderRecordSource& operator=(const TcxProviderRecordSource&) = delete;
  virtual ~TcxProviderRecordSource();

  // The provider that is calling, or else the first attached one.
  TcxCustomDataProvider* GetCurrentProvider() const;
  // Makes the attached controllers read the records anew.
  virtual void DataChanged();
  // For a change after which the old handles are no longer valid: runs it between saving the
  // controllers' keys and DataChanged.
  void ChangeRecords(const std::function<void()>& change);

  virtual int GetRecordCount() = 0;
  virtual TcxDataHandle GetRecordHandle(int recordIndex) { return recordIndex; }
  virtual TcxDataHandle GetItemHandle(int itemIndex) { return itemIndex; }
  virtual Variant GetValue(TcxDataHandle record, TcxDataHandle item) = 0;
  virtual std::wstring GetDisplayText(TcxDataHandle record, TcxDataHandle item);
  virtual void SetValue(TcxDataHandle record, TcxDataHandle item, const Variant& value) = 0;

  virtual TcxDataHandle AppendRecord() = 0;
  virtual bool CanInsert() { return false; }
  virtual TcxDataHandle InsertRecord(TcxDataHandle /*before*/) { return AppendRecord(); }
  virtual void DeleteRecord(TcxDataHandle record) = 0;
  // A record is about to be edited.
  virtual void RecordNotice(int /*recordIndex*/) {}

  // With key fields, records keep their selection and details when they are renumbered.
  virtual bool HasKeyFields() { return false; }
  virtual Variant GetRecordId(TcxDataHandle /*record*/) { return Variant::Null(); }
  virtual bool HasDetailRecords(int /*recordIndex*/, int /*relationIndex*/) { return false; }

  // A source that sorts by itself keeps its records in display order. The controller finds each
  // of its records by handle in the new order, so handles that are positions, as the default
  // ones are, hand a record's focus, selection and details to whichever record takes its place.
  virtual bool SortsItself() { return false; }
  virtual void Sort() {}
  // Unless GetNativeCompare answers an object, the controller compares the values as text: the
  // Variants that GetValue answers (the display texts, for an item sorted by them), two strings by
  // the controller's text rules. An item sorted by display text, or a text item under a locale or
  // case-insensitive option, is compared so whatever the source. Without an OnCompare handler, a
  // source that ComparesItself makes that comparison between two of its records.
  virtual bool ComparesItself() { return false; }
  virtual int CompareValues(TcxDataHandle record1, TcxDataHandle record2, TcxDataHandle item);

  // A source whose values need no conversion answers here the object that gives their data, most
  // often itself, and the controller then compares them as it compares its own records: by the
  // item's value type, Null first, with no Variant made. The controller asks anew for each
  // comparison and uses the answer for that one only; it neither keeps nor frees the object, which
  // has only to live until that comparison ends. So a source may answer nullptr for as long as its
  // values need converting, and they are compared as text from the next comparison on.
  virtual IcxNativeCompareSource* GetNativeCompare() { return nullptr; }

 private:
  friend class TcxCustomDataProvider;

  // As links, because reloading one controller can free others: its details.
  std::vector<Link<TcxCustomDataProvider>> GetProviders() const;

  std::vector<TcxCustomDataProvider*> FProviders;
  TcxCustomDataProvider* FCurrentProvider = nullptr;
};

}  // namespace trovana::ui
