#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/values/variant.h"

namespace trovana::ui {

class TdxStream;

// Says how one kind of value lives in a record: its bytes, its variant, its order, its text and its
// stream form. Value types have no state; ValueTypeOf gives the one object of each. `data` points
// at a value's bytes, which start out as zeros.
class TcxValueType {
 public:
  virtual std::wstring_view ClassName() const = 0;
  // The class name without "Tcx" and "ValueType".
  virtual std::wstring GetCaption() const;
  virtual TVarType VariantTypeCode() const { return varVariant; }
  virtual bool IsTextType() const { return false; }
  // Converts the value to this type; answers false and leaves it when it cannot be converted.
  virtual bool CoerceValue(Variant& value) const;

  virtual size_t ValueByteCount() const { return 0; }
  virtual Variant DataToVariant(const void* data) const;
  // Leaves the data as it was when the value cannot be converted.
  virtual void VariantToData(void* data, const Variant& value) const;
  virtual void ReleaseData(void* data) const;
  virtual std::wstring DefaultDisplayText(const void* data) const;
  virtual void LoadData(void* data, TdxStream& stream) const;
  virtual void SaveData(const void* data, TdxStream& stream) const;

  // Negative, zero or positive.
  virtual int CompareBuffers(const void* data1, const void* data2) const;

  // A number that lets a sort do without the records: of two values with different keys the one
  // with the smaller key is the smaller. When keys are exact, equal keys mean equal values and no
  // key is 0; otherwise CompareBuffers decides between equal keys.
  virtual uint64_t OrderKey(const void* data) const;
  virtual bool HasExactOrderKeys() const { return false; }

  // A prepared pointer is the data pointer, or null for a text that has no cell.
  virtual const void* PreparePointer(const void* data) const { return data; }
  virtual int ComparePrepared(const void* prepared1, const void* prepared2) const;
  virtual Variant PreparedToVariant(const void* prepared) const;

  // The cells that hold string values and display texts.
  static std::wstring TextCellToString(const SharedText& cell) { return std::wstring(cell.View()); }
  static void StringToTextCell(SharedText& cell, std::wstring_view text) {
    cell = SharedText(text);
  }
  static void ReleaseTextCell(SharedText& cell) { cell = SharedText(); }
  static void LoadTextCell(SharedText& cell, TdxStream& stream);
  static void SaveTextCell(const SharedText& cell, TdxStream& stream);

 protected:
  ~TcxValueType() = default;
};

using TcxValueTypeClass = const TcxValueType*;

// The one object of a value type: ValueTypeOf<TcxIntegerValueType>().
template <typename T>
TcxValueTypeClass ValueTypeOf() {
  static constexpr T kInstance{};
  return &kInstance;
}

// The value types that a column can choose by caption, in the order of their registration.
class TcxValueTypeClassList {
 public:
  void Register(TcxValueTypeClass valueType);
  void Unregister(TcxValueTypeClass valueType);

  const std::vector<TcxValueTypeClass>& GetItems() const { return FItems; }
  // The case must match; null when there is none.
  TcxValueTypeClass ItemByCaption(std::wstring_view caption) const;

 private:
  std::vector<TcxValueTypeClass> FItems;
};

TcxValueTypeClassList& GetValueTypeClassList();

}  // namespace trovana::ui
