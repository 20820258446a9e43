// The fourteen value types of the library.
#pragma once

#include <span>

#include "trovana/platform/core/values/bcd.h"
#include "trovana/platform/core/values/sql_time_stamp.h"
#include "trovana/ui/data/storage/value_type.h"

namespace trovana::ui {

// Text; its data is a SharedText. It streams in the system's code page unless the stream is
// Unicode.
class TcxStringValueType : public TcxValueType {
 public:
  std::wstring_view ClassName() const override { return L"TcxStringValueType"; }
  TVarType VariantTypeCode() const override { return varString; }
  bool IsTextType() const override { return true; }
  bool CoerceValue(Variant& value) const override;
  size_t ValueByteCount() const override { return sizeof(SharedText); }
  Variant DataToVariant(const void* data) const override;
  void VariantToData(void* data, const Variant& value) const override;
  void ReleaseData(void* data) const override;
  void LoadData(void* data, TdxStream& stream) const override;
  void SaveData(const void* data, TdxStream& stream) const override;
  int CompareBuffers(const void* data1, const void* data2) const override;
  uint64_t OrderKey(const void* data) const override;
  const void* PreparePointer(const void* data) const override;
  int ComparePrepared(const void* prepared1, const void* prepared2) const override;
  Variant PreparedToVariant(const void* prepared) const override;
};

// Text that always streams as UTF-16.
class TcxWideStringValueType : public TcxStringValueType {
 public:
  std::wstring_view ClassName() const override { return L"TcxWideStringValueType"; }
  TVarType VariantTypeCode() const override { return varOleStr; }
  Variant DataToVariant(const void* data) const override;
  void LoadData(void* data, TdxStream& stream) const override;
  void SaveData(const void* data, TdxStream& stream) const override;
};

// What the types share whose data is one plain T, read as a variant of type `kType`.
template <typename T, TVarType kType>
class TcxPlainValueType : public TcxValueType {
 public:
  TVarType VariantTypeCode() const override { return kType; }
  size_t ValueByteCount() const override { return sizeof(T); }
  Variant DataToVariant(const void* data) const override;
  void VariantToData(void* data, const Variant& value) const override;
  void LoadData(void* data, TdxStream& stream) const override;
  void SaveData(const void* data, TdxStream& stream) const override;
  int ComparePrepared(const void* prepared1, const void* prepared2) const override;
  uint64_t OrderKey(const void* data) const override;
  bool HasExactOrderKeys() const override;
};

// A signed 16-bit integer; a larger value keeps its low bits.
class TcxSmallintValueType : public TcxPlainValueType<int16_t, varSmallint> {
 public:
  std::wstring_view ClassName() const override { return L"TcxSmallintValueType"; }
};

// A signed 32-bit integer; a larger value keeps its low bits.
class TcxIntegerValueType : public TcxPlainValueType<int32_t, varInteger> {
 public:
  std::wstring_view ClassName() const override { return L"TcxIntegerValueType"; }
};

// An unsigned 16-bit integer; a larger value keeps its low bits.
class TcxWordValueType : public TcxPlainValueType<uint16_t, varWord> {
 public:
  std::wstring_view ClassName() const override { return L"TcxWordValueType"; }
};

// False or True.
class TcxBooleanValueType : public TcxPlainValueType<bool, varBoolean> {
 public:
  std::wstring_view ClassName() const override { return L"TcxBooleanValueType"; }
};

// A double, which streams as an 80-bit number.
class TcxFloatValueType : public TcxPlainValueType<double, varDouble> {
 public:
  std::wstring_view ClassName() const override { return L"TcxFloatValueType"; }
};

// An amount with four decimals.
class TcxCurrencyValueType : public TcxPlainValueType<Currency, varCurrency> {
 public:
  std::wstring_view ClassName() const override { return L"TcxCurrencyValueType"; }
};

// A date with a time.
class TcxDateTimeValueType : public TcxPlainValueType<TDateTime, varDate> {
 public:
  std::wstring_view ClassName() const override { return L"TcxDateTimeValueType"; }
};

// A signed 64-bit integer.
class TcxLargeIntValueType : public TcxPlainValueType<int64_t, varInt64> {
 public:
  std::wstring_view ClassName() const override { return L"TcxLargeIntValueType"; }
};

// An exact decimal number, which streams as its text.
class TcxFMTBcdValueType : public TcxPlainValueType<TBcd, varFMTBcd> {
 public:
  std::wstring_view ClassName() const override { return L"TcxFMTBcdValueType"; }
};

// A time stamp, which reads and streams as a date.
class TcxSQLTimeStampValueType : public TcxPlainValueType<TSQLTimeStamp, varSQLTimeStamp> {
 public:
  std::wstring_view ClassName() const override { return L"TcxSQLTimeStampValueType"; }
};

// Any value as it is given; its data is a Variant.
class TcxVariantValueType : public TcxValueType {
 public:
  std::wstring_view ClassName() const override { return L"TcxVariantValueType"; }
  size_t ValueByteCount() const override { return sizeof(Variant); }
  Variant DataToVariant(const void* data) const override;
  void VariantToData(void* data, const Variant& value) const override;
  void ReleaseData(void* data) const override;
  int ComparePrepared(const void* prepared1, const void* prepared2) const override;
};

// An object given as Variant::Object, which is freed when no record and no variant holds it any
// more. Other values are refused. Nothing is streamed: a value read back holds no object.
class TcxObjectValueType : public TcxVariantValueType {
 public:
  std::wstring_view ClassName() const override { return L"TcxObjectValueType"; }
  TVarType VariantTypeCode() const override { return varObject; }
  void VariantToData(void* data, const Variant& value) const override;
  void LoadData(void* data, TdxStream& stream) const override;
  void SaveData(const void*, TdxStream&) const override {}
};

// All of the above, in the order in which the library registers them.
std::span<const TcxValueTypeClass> StandardValueTypes();

// True for the date-time and time stamp types themselves, not for their descendants.
bool ValueTypeClassIsDateTime(TcxValueTypeClass valueType);

}  // namespace trovana::ui
