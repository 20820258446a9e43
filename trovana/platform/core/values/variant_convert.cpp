#include <cmath>
#include <limits>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/platform/core/values/decimal.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/platform/core/values/sql_time_stamp.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/platform/core/values/variant_error.h"

namespace trovana {
namespace {

constexpr wchar_t kTrueText[] = L"True";
constexpr wchar_t kFalseText[] = L"False";
constexpr int kSingleDigits = 7;

constexpr std::pair<TVarType, const wchar_t*> kTypeNames[] = {
    {varEmpty, L"Empty"},       {varNull, L"Null"},
    {varSmallint, L"Smallint"}, {varInteger, L"Integer"},
    {varSingle, L"Single"},     {varDouble, L"Double"},
    {varCurrency, L"Currency"}, {varDate, L"Date"},
    {varOleStr, L"WideString"}, {varBoolean, L"Boolean"},
    {varVariant, L"Array"},     {varShortInt, L"ShortInt"},
    {varByte, L"Byte"},         {varWord, L"Word"},
    {varLongWord, L"LongWord"}, {varInt64, L"Int64"},
    {varUInt64, L"UInt64"},     {varString, L"AnsiString"},
    {varUString, L"String"},    {varFMTBcd, L"BCD"},
    {varObject, L"Object"},     {varSQLTimeStamp, L"SQLTimeStamp"},
};

const wchar_t* NameOf(TVarType type) {
  for (const auto& [code, name] : kTypeNames) {
    if (code == type) return name;
  }
  return L"Unknown";
}

// A whole number keeps all its digits; any other becomes the nearest double.
std::optional<Extended> NumberOf(const std::optional<Decimal>& number) {
  if (!number) return std::nullopt;
  const bool isWhole =
      number->DecimalCount() == 0 && number->Point() <= std::numeric_limits<uint64_t>::digits10 + 1;
  if (isWhole) return number->ToExtended();
  return number->ToDouble();
}

// A moment on day zero is a time of day.
std::wstring MomentText(TDateTime value) {
  return std::fabs(value) < 1 ? TimeToStr(value) : DateTimeToStr(value);
}

template <typename T, typename Make>
std::optional<Variant> MakeIf(const std::optional<T>& value, Make make) {
  if (!value) return std::nullopt;
  return make(*value);
}

template <typename T>
std::optional<Variant> MakeIf(const std::optional<T>& value) {
  return MakeIf(value, [](const T& present) { return Variant(present); });
}

}  // namespace

void Variant::RaiseConversionError(TVarType wanted) const {
  throw EVariantError(Format(L"A value of type %s cannot be converted to %s",
                             NameOf(IsArray() ? varVariant : FType), NameOf(wanted)));
}

std::optional<Extended> Variant::TryNumber() const {
  if (IsOrdinal()) {
    if (FType == varUInt64) return static_cast<uint64_t>(FInteger);
    return IsBoolean() ? -FInteger : FInteger;
  }
  if (IsString()) return NumberOf(Decimal::Parse(ToString(), FormatSettings().DecimalSeparator));
  switch (FType) {
    case varEmpty:
      return 0;
    case varSingle:
    case varDouble:
    case varDate:
      return FFloat;
    case varCurrency:
      return static_cast<Extended>(FInteger) / Currency::kScale;
    case varFMTBcd:
      return NumberOf(Decimal(StoredBcd()));
    case varSQLTimeStamp:
      return TrySQLTimeStampToDateTime(StoredTimeStamp());
    default:
      return std::nullopt;
  }
}

template <typename T>
std::optional<T> Variant::TryInteger() const {
  const std::optional<Extended> number = TryNumber();
  if (!number) return std::nullopt;
  const Extended rounded = IsOrdinal() ? *number : std::rint(*number);
  if (rounded >= std::numeric_limits<T>::min() && rounded <= std::numeric_limits<T>::max()) {
    return static_cast<T>(rounded);
  }
  return std::nullopt;
}

std::optional<bool> Variant::TryBoolean() const {
  if (IsString()) {
    const std::wstring text = Trim(ToString());
    if (SameText(text, kTrueText)) return true;
    if (SameText(text, kFalseText)) return false;
  }
  const std::optional<Extended> number = TryNumber();
  return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<Currency> Variant::TryCurrency() const {
  if (FType == varCurrency) return Currency{FInteger};
  if (FType == varFMTBcd) return Decimal(StoredBcd()).ToCurrency();
  if (IsString()) return TryStrToCurr(ToString());
  const std::optional<Extended> number = TryNumber();
  return number ? Currency::FromFloat(*number) : std::nullopt;
}

std::optional<TDateTime> Variant::TryDateTime() const {
  if (IsString()) {
    if (const auto moment = TryStrToDateTime(ToString())) return moment;
  }
  const std::optional<Extended> number = TryNumber();
  return number ? std::optional(static_cast<TDateTime>(*number)) : std::nullopt;
}

std::optional<TBcd> Variant::TryBcd() const {
  if (FType == varFMTBcd) return StoredBcd();
  if (FType == varCurrency) return Decimal(Currency{FInteger}).ToBcd();
  if (IsString()) return TryStrToBcd(ToString());
  const std::optional<Extended> number = TryNumber();
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return (FType == varSingle ? Decimal(*number, kSingleDigits) : Decimal::FromNumber(*number))
      .ToBcd();
}

std::optional<TSQLTimeStamp> Variant::TryTimeStamp() const {
  if (FType == varSQLTimeStamp) return StoredTimeStamp();
  const std::optional<TDateTime> moment = TryDateTime();
  if (!moment || !std::isfinite(*moment)) return std::nullopt;
  const TSQLTimeStamp stamp = DateTimeToSQLTimeStamp(*moment);
  return TrySQLTimeStampToDateTime(stamp) ? std::optional(stamp) : std::nullopt;
}

std::optional<std::wstring> Variant::TryString() const {
  if (const auto text = TextView()) return std::wstring(*text);
  if (IsArray()) return std::nullopt;
  switch (FType) {
    case varEmpty:
    case varNull:
      return L"";
    case varBoolean:
      return FInteger ? kTrueText : kFalseText;
    case varUInt64:
      return std::to_wstring(static_cast<uint64_t>(FInteger));
    case varSingle:
      return FloatToStrF(FFloat, ffGeneral, kSingleDigits, 0);
    case varDouble:
      return FloatToStr(FFloat);
    case varCurrency:
      return CurrToStr(Currency{FInteger});
    case varFMTBcd:
      return BcdToStr(StoredBcd());
    case varString:
      return AnsiToWide(Bytes());
    case varDate:
    case varSQLTimeStamp:
      if (const auto moment = TryDateTime()) return MomentText(*moment);
      return std::nullopt;
    case varObject:
      return std::nullopt;
    default:
      return IntToStr(FInteger);
  }
}

std::wstring Variant::ToString() const { return Require(TryString(), varUString); }

std::string Variant::ToAnsiString() const {
  return FType == varString || IsByteArray() ? std::string(Bytes()) : WideToAnsi(ToString());
}

bool Variant::ToBoolean() const { return Require(TryBoolean(), varBoolean); }

int Variant::Narrow() const { return Require(TryInteger<int>(), varInteger); }

int64_t Variant::ToInt64() const {
  if (FType == varInteger || FType == varInt64) return FInteger;
  return Require(TryInteger<int64_t>(), varInt64);
}

double Variant::ConvertToDouble() const {
  return static_cast<double>(Require(TryNumber(), varDouble));
}

Currency Variant::ToCurrency() const { return Require(TryCurrency(), varCurrency); }

TDateTime Variant::ToDateTime() const { return Require(TryDateTime(), varDate); }

TBcd Variant::ToBcd() const { return Require(TryBcd(), varFMTBcd); }

TSQLTimeStamp Variant::ToSQLTimeStamp() const { return Require(TryTimeStamp(), varSQLTimeStamp); }

TObject* Variant::ToObject() const {
  if (IsNullOrEmpty()) return nullptr;
  if (FType != varObject) RaiseConversionError(varObject);
  return StoredObject();
}

Variant Variant::CastTo(TVarType type) const { return Require(TryCastTo(type), type); }

std::optional<Variant> Variant::TryCastTo(TVarType type) const {
  if (type == varVariant || (type == FType && !IsArray())) return *this;
  switch (type) {
    case varEmpty:
      return Variant();
    case varNull:
      return Null();
    case varShortInt:
      return MakeIf(TryInteger<int8_t>());
    case varByte:
      return MakeIf(TryInteger<uint8_t>());
    case varSmallint:
      return MakeIf(TryInteger<int16_t>());
    case varWord:
      return MakeIf(TryInteger<uint16_t>());
    case varInteger:
      return MakeIf(TryInteger<int32_t>());
    case varLongWord:
      return MakeIf(TryInteger<uint32_t>());
    case varInt64:
      return MakeIf(TryInteger<int64_t>());
    case varUInt64:
      return MakeIf(TryInteger<uint64_t>());
    case varSingle:
      return MakeIf(TryNumber(), [](Extended number) { return static_cast<float>(number); });
    case varDouble:
      return MakeIf(TryNumber());
    case varCurrency:
      return MakeIf(TryCurrency());
    case varDate:
      return MakeIf(TryDateTime(), Date);
    case varBoolean:
      return MakeIf(TryBoolean());
    case varUString:
      return MakeIf(TryString());
    case varOleStr:
      return MakeIf(TryString(), WideString);
    case varString:
      return MakeIf(TryString(), [](const auto& text) { return AnsiString(WideToAnsi(text)); });
    case varFMTBcd:
      return MakeIf(TryBcd());
    case varSQLTimeStamp:
      return MakeIf(TryTimeStamp());
    default:
      return std::nullopt;
  }
}

}  // namespace trovana
