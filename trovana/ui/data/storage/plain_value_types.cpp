#include <bit>
#include <cmath>
#include <limits>

#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/data/support/stream_values.h"
#include "trovana/ui/foundation/base/streams.h"

namespace trovana::ui {
namespace {

constexpr uint64_t kSignBit = uint64_t{1} << std::numeric_limits<int64_t>::digits;

template <typename T>
const T& ValueIn(const void* data) {
  return *static_cast<const T*>(data);
}

template <typename T>
constexpr bool kStreamsAsVariant = std::same_as<T, TBcd> || std::same_as<T, TSQLTimeStamp>;

template <typename T, TVarType kType>
T Convert(const Variant& value) {
  if constexpr (kType == varBoolean) {
    return value.ToBoolean();
  } else if constexpr (std::integral<T>) {
    return static_cast<T>(value.ToInt64());
  } else if constexpr (kType == varDouble) {
    return value.ToDouble();
  } else if constexpr (kType == varDate) {
    return value.ToDateTime();
  } else if constexpr (kType == varCurrency) {
    return value.ToCurrency();
  } else if constexpr (kType == varFMTBcd) {
    return value.ToBcd();
  } else {
    return value.ToSQLTimeStamp();
  }
}

uint64_t KeyOf(int64_t value) { return static_cast<uint64_t>(value) ^ kSignBit; }
uint64_t KeyOf(Currency value) { return KeyOf(value.Scaled); }

// The two zeros are one value, and what is not a number lies above all numbers.
uint64_t KeyOf(double value) {
  if (std::isnan(value)) return std::numeric_limits<uint64_t>::max();
  const auto bits = std::bit_cast<uint64_t>(value);
  return value < 0 ? ~bits : bits | kSignBit;
}

template <typename T>
int Compare(const T& a, const T& b) {
  return (b < a) - (a < b);
}
int Compare(double a, double b) { return Compare(KeyOf(a), KeyOf(b)); }
int Compare(const TBcd& a, const TBcd& b) { return BcdCompare(a, b); }

}  // namespace

template <typename T, TVarType kType>
Variant TcxPlainValueType<T, kType>::DataToVariant(const void* data) const {
  if constexpr (kType == varDate) {
    return Variant::Date(ValueIn<T>(data));
  } else if constexpr (kType == varSQLTimeStamp) {
    const auto moment = TrySQLTimeStampToDateTime(ValueIn<T>(data));
    return moment ? Variant::Date(*moment) : Variant(ValueIn<T>(data));
  } else {
    return Variant(ValueIn<T>(data));
  }
}

template <typename T, TVarType kType>
void TcxPlainValueType<T, kType>::VariantToData(void* data, const Variant& value) const {
  *static_cast<T*>(data) = Convert<T, kType>(value);
}

template <typename T, TVarType kType>
void TcxPlainValueType<T, kType>::LoadData(void* data, TdxStream& stream) const {
  if constexpr (kStreamsAsVariant<T>) {
    const std::optional<Variant> value = StreamReadVariant(stream).TryCastTo(kType);
    if (!value) RaiseStreamReadError();
    VariantToData(data, *value);
  } else if constexpr (kType == varDouble) {
    *static_cast<T*>(data) = static_cast<T>(StreamReadExtended(stream));
  } else {
    *static_cast<T*>(data) = stream.ReadValue<T>();
  }
}

template <typename T, TVarType kType>
void TcxPlainValueType<T, kType>::SaveData(const void* data, TdxStream& stream) const {
  if constexpr (kStreamsAsVariant<T>) {
    TcxValueType::SaveData(data, stream);
  } else if constexpr (kType == varDouble) {
    StreamWriteExtended(stream, ValueIn<T>(data));
  } else {
    stream.WriteValue<T>(ValueIn<T>(data));
  }
}

template <typename T, TVarType kType>
int TcxPlainValueType<T, kType>::ComparePrepared(const void* prepared1,
                                                 const void* prepared2) const {
  return Compare(ValueIn<T>(prepared1), ValueIn<T>(prepared2));
}

template <typename T, TVarType kType>
uint64_t TcxPlainValueType<T, kType>::OrderKey(const void* data) const {
  if constexpr (std::integral<T>) {
    return KeyOf(int64_t{ValueIn<T>(data)});
  } else if constexpr (kStreamsAsVariant<T>) {
    return TcxValueType::OrderKey(data);
  } else {
    return KeyOf(ValueIn<T>(data));
  }
}

// The least 64-bit count has the key 0.
template <typename T, TVarType kType>
bool TcxPlainValueType<T, kType>::HasExactOrderKeys() const {
  return std::floating_point<T> || sizeof(T) < sizeof(int64_t);
}

template class TcxPlainValueType<int16_t, varSmallint>;
template class TcxPlainValueType<int32_t, varInteger>;
template class TcxPlainValueType<uint16_t, varWord>;
template class TcxPlainValueType<bool, varBoolean>;
template class TcxPlainValueType<double, varDouble>;
template class TcxPlainValueType<Currency, varCurrency>;
template class TcxPlainValueType<TDateTime, varDate>;
template class TcxPlainValueType<int64_t, varInt64>;
template class TcxPlainValueType<TBcd, varFMTBcd>;
template class TcxPlainValueType<TSQLTimeStamp, varSQLTimeStamp>;

}  // namespace trovana::ui
