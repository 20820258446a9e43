#include "trovana/platform/core/values/variant.h"

#include <algorithm>
#include <atomic>

#include "trovana/platform/core/values/bcd.h"
#include "trovana/platform/core/values/sql_time_stamp.h"
#include "trovana/platform/core/values/variant_error.h"

namespace trovana {

struct Variant::Box {
  virtual ~Box() = default;

  std::atomic<int> References = 1;
};

template <typename T>
struct Variant::BoxOf : Box {
  explicit BoxOf(T value) : Value(std::move(value)) {}

  const T Value;
};

struct Variant::ArrayData {
  std::vector<Variant> Elements;
  int LowBound;
};

template <typename T>
Variant Variant::Boxed(TVarType type, T value) {
  Variant result;
  result.FBox = new BoxOf<T>(std::move(value));
  result.FType = type;
  result.FStorage = Storage::kBox;
  return result;
}

template <typename T>
const T& Variant::Unboxed() const {
  return static_cast<const BoxOf<T>*>(FBox)->Value;
}

Variant::Variant(const TBcd& value) : Variant(Boxed(varFMTBcd, value)) {}

Variant::Variant(const TSQLTimeStamp& value) : Variant(Boxed(varSQLTimeStamp, value)) {}

Variant Variant::AnsiString(std::string bytes) { return Boxed(varString, std::move(bytes)); }

Variant Variant::Array(std::vector<Variant> elements, int lowBound) {
  return Boxed(varVariant, ArrayData{std::move(elements), lowBound});
}

Variant Variant::ByteArray(std::string bytes) { return Boxed(varByte, std::move(bytes)); }

Variant Variant::Object(std::shared_ptr<TObject> object) {
  return Boxed(varObject, std::move(object));
}

void Variant::RetainBox() noexcept { FBox->References.fetch_add(1, std::memory_order_relaxed); }

void Variant::ReleaseShared() noexcept {
  if (FStorage == Storage::kText) {
    std::destroy_at(&FText);
  } else if (FBox->References.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    delete FBox;
  }
}

const TBcd& Variant::StoredBcd() const { return Unboxed<TBcd>(); }

const TSQLTimeStamp& Variant::StoredTimeStamp() const { return Unboxed<TSQLTimeStamp>(); }

TObject* Variant::StoredObject() const { return Unboxed<std::shared_ptr<TObject>>().get(); }

bool Variant::IsOrdinal() const {
  return FType == varInteger || FType == varSmallint || FType == varBoolean ||
         (FType >= varShortInt && FType <= varUInt64 && !IsByteArray());
}

std::string_view Variant::Bytes() const {
  if (FType != varString && !IsByteArray()) RaiseConversionError(varString);
  return Unboxed<std::string>();
}

std::span<const Variant> Variant::Elements() const {
  if (FType != varVariant) RaiseConversionError(varVariant);
  return Unboxed<ArrayData>().Elements;
}

int Variant::LowBound() const {
  if (!IsArray()) RaiseConversionError(varVariant);
  return IsByteArray() ? 0 : Unboxed<ArrayData>().LowBound;
}

int Variant::Count() const {
  return static_cast<int>(IsByteArray() ? Bytes().size() : Elements().size());
}

Variant Variant::operator[](int index) const {
  if (index < LowBound() || index > HighBound()) {
    throw EVariantError(L"The index lies outside the variant array");
  }
  if (IsByteArray()) return static_cast<uint8_t>(Bytes()[index]);
  return Elements()[index - LowBound()];
}

bool Variant::IsIdenticalTo(const Variant& other) const {
  if (FType != other.FType || FStorage != other.FStorage) return false;
  if (FStorage == Storage::kInline) return FInteger == other.FInteger;
  if (FType == varString || IsByteArray()) return Bytes() == other.Bytes();
  if (FType == varSQLTimeStamp) return StoredTimeStamp() == other.StoredTimeStamp();
  if (FType != varVariant) return *this == other;
  return LowBound() == other.LowBound() &&
         std::ranges::equal(Elements(), other.Elements(), &Variant::IsIdenticalTo);
}

}  // namespace trovana
