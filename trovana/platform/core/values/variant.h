#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/values/currency.h"
#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/core/values/shared_text.h"

namespace trovana {

class TObject;
struct TBcd;
struct TSQLTimeStamp;

enum class TVarType : uint16_t {
  varEmpty = 0,
  varNull = 1,
  varSmallint = 2,
  varInteger = 3,
  varSingle = 4,
  varDouble = 5,
  varCurrency = 6,
  varDate = 7,
  varOleStr = 8,  // Wide string.
  varBoolean = 11,
  varVariant = 12,  // The element type of an array of variants.
  varShortInt = 16,
  varByte = 17,
  varWord = 18,
  varLongWord = 19,
  varInt64 = 20,
  varUInt64 = 21,
  varString = 256,   // 8-bit string, which may hold raw bytes.
  varUString = 258,  // Unicode string: what a std::wstring becomes.
  varFMTBcd = 272,
  varSQLTimeStamp = 273,
  varObject = 274,
};
using enum TVarType;

// A value that carries its type. Integers, floats, currency, dates and Booleans live in the object
// itself; everything else is immutable and shared between copies, so copying never allocates.
// Whatever cannot be converted raises EVariantError (variant_error.h).
class Variant {
 public:
  // Empty.
  Variant() noexcept : FInteger(0) {}

  // The C++ type picks the type code. A TDateTime is a double: make dates with Date.
  template <std::integral T>
  requires(!std::same_as<T, wchar_t> && !std::same_as<T, char>) Variant(T value)
  noexcept : FType(IntegerType<T>()), FInteger(static_cast<int64_t>(value)) {}
  template <std::floating_point T>
  Variant(T value) noexcept
      : FType(std::same_as<T, float> ? varSingle : varDouble), FFloat(static_cast<double>(value)) {}
  Variant(Currency value) noexcept : FType(varCurrency), FInteger(value.Scaled) {}
  Variant(std::wstring_view text) : Variant(SharedText(text)) {}
  Variant(const std::wstring& text) : Variant(SharedText(text)) {}
  Variant(const wchar_t* text) : Variant(SharedText(text)) {}
  Variant(std::nullptr_t) = delete;
  // `type` is varUString or varOleStr.
  explicit Variant(SharedText text, TVarType type = varUString) noexcept
      : FType(type), FStorage(Storage::kText), FText(std::move(text)) {}
  explicit Variant(const TBcd& value);
  explicit Variant(const TSQLTimeStamp& value);

  static Variant Null() noexcept {
    Variant result;
    result.FType = varNull;
    return result;
  }
  static Variant Date(TDateTime value) noexcept {
    Variant result(value);
    result.FType = varDate;
    return result;
  }
  static Variant WideString(std::wstring_view text) { return Variant(SharedText(text), varOleStr); }
  static Variant AnsiString(std::string bytes);
  static Variant Array(std::vector<Variant> elements, int lowBound = 0);
  static Variant ByteArray(std::string bytes);
  // Takes an Owned<T>. The object is freed with the last copy of the variant.
  static Variant Object(std::shared_ptr<TObject> object);

  Variant(const Variant& other) noexcept { CopyFrom(other); }
  Variant(Variant&& other) noexcept { MoveFrom(other); }
  Variant& operator=(Variant other) noexcept {
    Release();
    MoveFrom(other);
    return *this;
  }
  ~Variant() { Release(); }

  // For an array, the type of its elements.
  TVarType GetType() const { return FType; }
  bool IsEmpty() const { return FType == varEmpty; }
  bool IsNull() const { return FType == varNull; }
  bool IsNullOrEmpty() const { return IsNull() || IsEmpty(); }
  bool IsBoolean() const { return FType == varBoolean; }
  bool IsDate() const { return FType == varDate; }
  bool IsString() const { return FStorage == Storage::kText || FType == varString; }
  bool IsOrdinal() const;  // An integer or a Boolean.
  bool IsFloat() const { return FType == varSingle || FType == varDouble || FType == varCurrency; }
  bool IsNumeric() const { return IsOrdinal() || IsFloat(); }
  bool IsArray() const { return FType == varVariant || IsByteArray(); }
  bool IsByteArray() const { return FType == varByte && FStorage == Storage::kBox; }

  // Empty converts to zero, False or "". Null gives "" as text and converts to nothing else. True
  // is -1, floats round half to even, and texts follow the format settings.
  std::wstring ToString() const;
  std::string ToAnsiString() const;
  SharedText ToSharedText() const {
    return FStorage == Storage::kText ? FText : SharedText(ToString());
  }
  bool ToBoolean() const;
  int ToInteger() const { return FType == varInteger ? static_cast<int>(FInteger) : Narrow(); }
  int64_t ToInt64() const;
  double ToDouble() const { return FType == varDouble ? FFloat : ConvertToDouble(); }
  Currency ToCurrency() const;
  TDateTime ToDateTime() const;
  TBcd ToBcd() const;
  TSQLTimeStamp ToSQLTimeStamp() const;
  // Null for Null and Empty.
  TObject* ToObject() const;

  Variant CastTo(TVarType type) const;
  std::optional<Variant> TryCastTo(TVarType type) const;

  // The characters of a wide or Unicode string, without a copy; nothing for other types.
  std::optional<std::wstring_view> TextView() const {
    if (FStorage != Storage::kText) return std::nullopt;
    return FText.View();
  }
  // The content of an 8-bit string or a byte array.
  std::string_view Bytes() const;

  // Arrays have one dimension. Elements serves arrays of variants only.
  int LowBound() const;
  int HighBound() const { return LowBound() + Count() - 1; }
  int Count() const;
  Variant operator[](int index) const;
  std::span<const Variant> Elements() const;

  // The same type and the same value; never converts and never raises.
  bool IsIdenticalTo(const Variant& other) const;

  // Convert both sides to a common type: a number against a text compares as numbers, anything
  // against a date as dates, two texts by their code units. Null equals only Null and lies below
  // every value, and Empty below Null. Arrays are equal or not, but have no order.
  friend bool operator==(const Variant& a, const Variant& b);
  friend std::partial_ordering operator<=>(const Variant& a, const Variant& b);
  // Nothing where <=> raises.
  std::optional<std::partial_ordering> TryCompare(const Variant& other) const;

  // Numeric also for texts. Null gives Null; integers widen to Int64 and then to Double as needed.
  friend Variant operator+(const Variant& a, const Variant& b);
  friend Variant operator-(const Variant& a, const Variant& b);
  // Gives a Double, or a Currency for a Currency divided by a plain number.
  friend Variant operator/(const Variant& a, const Variant& b);

 private:
  enum class Storage : uint8_t { kInline, kText, kBox };
  struct Box;
  template <typename T>
  struct BoxOf;
  struct ArrayData;

  template <typename T>
  static constexpr TVarType IntegerType() {
    constexpr bool kSigned = std::signed_integral<T>;
    if (std::same_as<T, bool>) return varBoolean;
    if (sizeof(T) == sizeof(int8_t)) return kSigned ? varShortInt : varByte;
    if (sizeof(T) == sizeof(int16_t)) return kSigned ? varSmallint : varWord;
    if (sizeof(T) == sizeof(int32_t)) return kSigned ? varInteger : varLongWord;
    return kSigned ? varInt64 : varUInt64;
  }

  template <typename T>
  static Variant Boxed(TVarType type, T value);
  template <typename T>
  const T& Unboxed() const;
  const TBcd& StoredBcd() const;
  const TSQLTimeStamp& StoredTimeStamp() const;
  TObject* StoredObject() const;

  void CopyFrom(const Variant& other) noexcept {
    FType = other.FType;
    FStorage = other.FStorage;
    if (FStorage == Storage::kText) {
      std::construct_at(&FText, other.FText);
      return;
    }
    FInteger = other.FInteger;
    if (FStorage == Storage::kBox) RetainBox();
  }
  void MoveFrom(Variant& other) noexcept {
    FType = std::exchange(other.FType, varEmpty);
    FStorage = std::exchange(other.FStorage, Storage::kInline);
    if (FStorage == Storage::kText) {
      std::construct_at(&FText, std::move(other.FText));
    } else {
      FInteger = other.FInteger;
    }
    other.FInteger = 0;
  }
  void Release() noexcept {
    if (FStorage != Storage::kInline) ReleaseShared();
  }
  void RetainBox() noexcept;
  void ReleaseShared() noexcept;

  template <typename T>
  T Require(std::optional<T> converted, TVarType wanted) const {
    if (!converted) RaiseConversionError(wanted);
    return std::move(*converted);
  }
  [[noreturn]] void RaiseConversionError(TVarType wanted) const;
  int Narrow() const;
  double ConvertToDouble() const;
  std::optional<long double> TryNumber() const;
  template <typename T>
  std::optional<T> TryInteger() const;
  std::optional<bool> TryBoolean() const;
  std::optional<Currency> TryCurrency() const;
  std::optional<TDateTime> TryDateTime() const;
  std::optional<TBcd> TryBcd() const;
  std::optional<TSQLTimeStamp> TryTimeStamp() const;
  std::optional<std::wstring> TryString() const;
  std::optional<std::partial_ordering> TryCompareNumbers(const Variant& other) const;

  TVarType FType = varEmpty;
  Storage FStorage = Storage::kInline;
  union {
    int64_t FInteger;  // Also a Boolean (0 or 1) and a Currency's count.
    double FFloat;     // Also a Single and a date.
    SharedText FText;
    Box* FBox;
  };
};

}  // namespace trovana
