#include "trovana/platform/core/streaming/form_value.h"

#include <algorithm>
#include <utility>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/bcd.h"
#include "trovana/platform/core/values/sql_time_stamp.h"
#include "trovana/platform/core/values/variant.h"

namespace trovana {
namespace {

constexpr wchar_t kNullIdent[] = L"Null";
constexpr wchar_t kArrayIdent[] = L"Array";
constexpr wchar_t kByteArrayIdent[] = L"Bytes";

// In the order of TValueType.
constexpr const wchar_t* kValueDescriptions[] = {
    L"True or False", L"an integer",  L"a number", L"a string",     L"a name",
    L"a set",         L"binary data", L"a list",   L"a collection",
};

TFormValue StoreInteger(const Variant& variant) { return {variant.ToInt64()}; }
TFormValue StoreFloat(const Variant& variant) { return {variant.ToDouble()}; }

TFormValue StoreBytes(const Variant& variant) {
  const std::string_view bytes = variant.Bytes();
  return {TBytes(bytes.begin(), bytes.end())};
}

template <typename Record>
TFormValue StoreRecord(const Record& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return {TBytes(bytes, bytes + sizeof record)};
}

std::string LoadBytes(const TFormValue& value) {
  return std::string(AsChars(ValueAs<vaBinary>(value)));
}

template <typename Integer>
Integer NarrowInteger(const TFormValue& value) {
  const int64_t number = ValueAs<vaInteger>(value);
  if (!std::in_range<Integer>(number)) throw EReadError(Format(L"%d is out of range", number));
  return static_cast<Integer>(number);
}

template <typename Integer>
Variant LoadInteger(const TFormValue& value) {
  return NarrowInteger<Integer>(value);
}

template <typename Record>
Record LoadRecord(const TFormValue& value) {
  return TViewStream(ValueAs<vaBinary>(value)).ReadValue<Record>();
}

Variant LoadBcd(const TFormValue& value) {
  const auto number = LoadRecord<TBcd>(value);
  if (number.Precision > TBcd::kMaxDigits) throw EReadError(L"A BCD number has too many digits");
  return Variant(number);
}

// A variant type that is stored under its name.
struct NamedType {
  TVarType Type;
  const wchar_t* Name;
  TFormValue (*Store)(const Variant&);
  Variant (*Load)(const TFormValue&);
};

constexpr NamedType kNamedTypes[] = {
    {varShortInt, L"ShortInt", StoreInteger, LoadInteger<int8_t>},
    {varSmallint, L"Smallint", StoreInteger, LoadInteger<int16_t>},
    {varByte, L"Byte", StoreInteger, LoadInteger<uint8_t>},
    {varWord, L"Word", StoreInteger, LoadInteger<uint16_t>},
    {varLongWord, L"LongWord", StoreInteger, LoadInteger<uint32_t>},
    {varInt64, L"Int64", StoreInteger, LoadInteger<int64_t>},
    {varUInt64, L"UInt64", [](const Variant& v) { return TFormValue{v.ToString()}; },
     [](const TFormValue& v) { return Variant(ValueAs<vaString>(v)).CastTo(varUInt64); }},
    {varSingle, L"Single", StoreFloat,
     [](const TFormValue& v) { return Variant(static_cast<float>(ValueToFloat(v))); }},
    {varDate, L"Date", StoreFloat,
     [](const TFormValue& v) { return Variant::Date(ValueToFloat(v)); }},
    {varCurrency, L"Currency", [](const Variant& v) { return TFormValue{v.ToCurrency().Scaled}; },
     [](const TFormValue& v) { return Variant(Currency{ValueAs<vaInteger>(v)}); }},
    {varOleStr, L"WideString", [](const Variant& v) { return TFormValue{v.ToString()}; },
     [](const TFormValue& v) { return Variant::WideString(ValueAs<vaString>(v)); }},
    {varString, L"AnsiString", StoreBytes,
     [](const TFormValue& v) { return Variant::AnsiString(LoadBytes(v)); }},
    {varFMTBcd, L"Bcd", [](const Variant& v) { return StoreRecord(v.ToBcd()); }, LoadBcd},
    {varSQLTimeStamp, L"TimeStamp",
     [](const Variant& v) { return StoreRecord(v.ToSQLTimeStamp()); },
     [](const TFormValue& v) { return Variant(LoadRecord<TSQLTimeStamp>(v)); }},
};

TFormValue NamedValue(const wchar_t* name, TFormValue value) {
  return {TFormValue::List{{TFormValue::Ident{name}}, std::move(value)}};
}

// The elements follow the name and the low bound.
TFormValue StoreArray(const Variant& array) {
  TFormValue result = NamedValue(kArrayIdent, {int64_t{array.LowBound()}});
  for (const Variant& element : array.Elements()) {
    std::get<TFormValue::List>(result.Data).push_back(VariantToValue(element));
  }
  return result;
}

Variant LoadArray(int lowBound, std::span<const TFormValue> values) {
  if (!std::in_range<int>(int64_t{lowBound} + std::ssize(values)) || lowBound == INT32_MIN) {
    throw EReadError(L"The bounds of an array are out of range");
  }
  std::vector<Variant> elements;
  for (const TFormValue& value : values) elements.push_back(ValueToVariant(value));
  return Variant::Array(std::move(elements), lowBound);
}

Variant LoadNamed(const TFormValue::List& list) {
  if (list.size() < 2) throw EReadError(L"A variant needs a type and a value");
  const std::wstring& name = ValueAs<vaIdent>(list[0]).Name;
  if (SameText(name, kArrayIdent)) {
    return LoadArray(ValueToInteger(list[1]), std::span(list).subspan(2));
  }
  if (SameText(name, kByteArrayIdent)) return Variant::ByteArray(LoadBytes(list[1]));
  for (const NamedType& type : kNamedTypes) {
    if (SameText(name, type.Name)) return type.Load(list[1]);
  }
  throw EReadError(Format(L"%s is not a variant type", name));
}

}  // namespace

void RaiseUnexpectedValue(const TFormValue& value, TValueType expected) {
  throw EReadError(Format(L"Expected %s but found %s",
                          kValueDescriptions[static_cast<size_t>(expected)],
                          kValueDescriptions[value.Data.index()]));
}

int ValueToInteger(const TFormValue& value) { return NarrowInteger<int>(value); }

double ValueToFloat(const TFormValue& value) {
  if (value.GetType() == vaInteger) return static_cast<double>(ValueAs<vaInteger>(value));
  return ValueAs<vaFloat>(value);
}

std::wstring ValueToIdent(const TFormValue& value) {
  if (value.GetType() == vaBoolean) return ValueAs<vaBoolean>(value) ? L"True" : L"False";
  return ValueAs<vaIdent>(value).Name;
}

TFormValue VariantToValue(const Variant& variant) {
  if (variant.IsByteArray()) return NamedValue(kByteArrayIdent, StoreBytes(variant));
  switch (variant.GetType()) {
    case varEmpty:
      return {TFormValue::Ident{kNilIdent}};
    case varNull:
      return {TFormValue::Ident{kNullIdent}};
    case varBoolean:
      return {variant.ToBoolean()};
    case varInteger:
      return StoreInteger(variant);
    case varDouble:
      return StoreFloat(variant);
    case varUString:
      return {variant.ToString()};
    case varVariant:
      return StoreArray(variant);
    default:
      break;
  }
  const auto* type = std::ranges::find(kNamedTypes, variant.GetType(), &NamedType::Type);
  if (type == std::end(kNamedTypes)) throw EWriteError(L"An object in a variant cannot be stored");
  return NamedValue(type->Name, type->Store(variant));
}

Variant ValueToVariant(const TFormValue& value) {
  switch (value.GetType()) {
    case vaBoolean:
      return ValueAs<vaBoolean>(value);
    case vaInteger: {
      const int64_t number = ValueAs<vaInteger>(value);
      return std::in_range<int>(number) ? Variant(static_cast<int>(number)) : Variant(number);
    }
    case vaFloat:
      return ValueAs<vaFloat>(value);
    case vaString:
      return ValueAs<vaString>(value);
    case vaIdent: {
      const std::wstring& name = ValueAs<vaIdent>(value).Name;
      if (SameText(name, kNilIdent)) return {};
      if (SameText(name, kNullIdent)) return Variant::Null();
      throw EReadError(Format(L"%s is not a value", name));
    }
    default:
      return LoadNamed(ValueAs<vaList>(value));
  }
}

}  // namespace trovana
