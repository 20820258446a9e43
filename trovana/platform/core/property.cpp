#include "trovana/platform/core/property.h"

#include <algorithm>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

using enum PropertyKind;

std::wstring SetToText(std::span<const IntegerName> members, uint64_t bits) {
  std::wstring text;
  for (const IntegerName& member : members) {
    if ((bits >> member.Value & 1) == 0) continue;
    if (!text.empty()) text += L',';
    text += member.Name;
  }
  return L'[' + text + L']';
}

std::optional<int64_t> TextToSet(std::span<const IntegerName> members, std::wstring_view text) {
  constexpr std::wstring_view kSeparators = L"[], \t";
  uint64_t bits = 0;
  for (size_t start; (start = text.find_first_not_of(kSeparators)) != text.npos;) {
    const auto name = text.substr(start, text.find_first_of(kSeparators, start) - start);
    const auto member = FindValue(members, name);
    if (!member) return std::nullopt;
    bits |= uint64_t{1} << *member;
    text.remove_prefix(start + name.size());
  }
  return static_cast<int64_t>(bits);
}

uint64_t AllBits(std::span<const IntegerName> members) {
  uint64_t bits = 0;
  for (const IntegerName& member : members) bits |= uint64_t{1} << member.Value;
  return bits;
}

}  // namespace

PropertyValue PropertyInfo::GetValue(const TObject& object) const {
  PropertyValue value;
  FAccessor->Get(const_cast<TObject&>(object), value);  // A getter may make its value on demand.
  return value;
}

void PropertyInfo::SetValue(TObject& object, const PropertyValue& value) const {
  if (!FCanWrite) throw EPropertyError(L"Property " + FName + L" is read-only");
  if (!Accepts(value)) {
    RaiseInvalidValue(value.Object ? value.Object->ClassName() : std::to_wstring(value.Ordinal));
  }
  FAccessor->Set(object, value);
}

bool PropertyInfo::Accepts(const PropertyValue& value) const {
  switch (Kind()) {
    case kInteger:
    case kChar:
      return value.Ordinal >= FType.Min && value.Ordinal <= FType.Max;
    case kEnumeration:
      return !FindName(FType.Names, value.Ordinal).empty();
    case kSet:
      return (value.Ordinal & ~AllBits(FType.Names)) == 0;
    case kObject:
      return !value.Object || value.Object->InheritsFrom(FType.Class);
    default:
      return true;
  }
}

int64_t PropertyInfo::GetOrdinal(const TObject& object) const {
  Require(IsOrdinal());
  return GetValue(object).Ordinal;
}

void PropertyInfo::SetOrdinal(TObject& object, int64_t value) const {
  Require(IsOrdinal());
  SetValue(object, {.Ordinal = value});
}

double PropertyInfo::GetFloat(const TObject& object) const {
  Require(Kind() == kFloat);
  return GetValue(object).Float;
}

void PropertyInfo::SetFloat(TObject& object, double value) const {
  Require(Kind() == kFloat);
  SetValue(object, {.Float = value});
}

Variant PropertyInfo::GetVariant(const TObject& object) const {
  Require(Kind() == kVariant);
  return GetValue(object).Any;
}

void PropertyInfo::SetVariant(TObject& object, const Variant& value) const {
  Require(Kind() == kVariant);
  SetValue(object, {.Any = value});
}

TObject* PropertyInfo::GetObjectValue(const TObject& object) const {
  Require(Kind() == kObject);
  return GetValue(object).Object;
}

void PropertyInfo::SetObjectValue(TObject& object, TObject* value) const {
  Require(Kind() == kObject);
  SetValue(object, {.Object = value});
}

std::wstring PropertyInfo::GetText(const TObject& object) const {
  if (Kind() == kString) return GetValue(object).String;
  if (Kind() == kFloat) return FloatToPlainText(GetFloat(object));
  return OrdinalToText(GetOrdinal(object));
}

void PropertyInfo::SetText(TObject& object, std::wstring_view text) const {
  if (Kind() == kString) return SetValue(object, {.String = std::wstring(text)});
  if (Kind() != kFloat) return SetOrdinal(object, TextToOrdinal(text));
  double number = 0;
  if (!TryPlainTextToFloat(Trim(text), number)) RaiseInvalidValue(text);
  SetFloat(object, number);
}

std::wstring PropertyInfo::OrdinalToText(int64_t value) const {
  Require(IsOrdinal());
  if (Kind() == kSet) return SetToText(FType.Names, value);
  if (Kind() == kChar) return std::wstring(1, static_cast<wchar_t>(value));
  const std::wstring_view name = FindName(FType.Names, value);
  return name.empty() ? std::to_wstring(value) : std::wstring(name);
}

int64_t PropertyInfo::TextToOrdinal(std::wstring_view text) const {
  Require(IsOrdinal());
  if (Kind() == kChar && text.size() == 1) return text.front();
  if (int64_t number = 0; Kind() == kInteger && TryStrToInt64(Trim(text), number)) return number;
  const auto value =
      Kind() == kSet ? TextToSet(FType.Names, text) : FindValue(FType.Names, Trim(text));
  if (!value) RaiseInvalidValue(text);
  return *value;
}

bool PropertyInfo::IsStored(const TObject& object) const {
  return FStoredTest ? (object.*FStoredTest)() : FStored;
}

bool PropertyInfo::IsDefault(const PropertyValue& value) const {
  return FDefault && AreEqual(value, *FDefault);
}

bool PropertyInfo::AreEqual(const PropertyValue& first, const PropertyValue& second) const {
  switch (Kind()) {
    case kFloat:
      return first.Float == second.Float;
    case kString:
      return first.String == second.String;
    case kVariant:
      return first.Any.IsIdenticalTo(second.Any);
    case kObject:
      return first.Object == second.Object;
    case kEvent:
      return first.Handler == second.Handler;
    default:
      return first.Ordinal == second.Ordinal;
  }
}

void PropertyInfo::Require(bool suitsKind) const {
  if (!suitsKind) throw EPropertyError(L"Property " + FName + L" is of another type");
}

void PropertyInfo::RaiseInvalidValue(std::wstring_view text) const {
  throw EPropertyConvertError(L"Invalid value '" + std::wstring(text) + L"' for property " + FName);
}

PublishedMethod::PublishedMethod(std::string_view name, EventBase unbound,
                                 const std::type_info& signature, TargetCast cast)
    : FName(Utf8ToWide(name)), FUnbound(unbound), FSignature(&signature), FCast(cast) {}

bool PublishedMethod::Suits(const PropertyInfo& event) const {
  return event.Type().Signature && *event.Type().Signature == *FSignature;
}

EventBase PublishedMethod::Bind(TObject& object) const {
  EventBase bound = FUnbound;
  bound.FTarget = FCast(object);
  return bound;
}

const PropertyInfo* PropertyList::Find(std::wstring_view name) const {
  for (const PropertyInfo& property : FPublished) {
    if (SameText(property.Name(), name)) return &property;
  }
  return nullptr;
}

const PublishedMethod* PropertyList::FindMethod(std::wstring_view name) const {
  const auto found = std::find_if(FMethods.rbegin(), FMethods.rend(),
                                  [name](const auto& each) { return SameText(each.Name(), name); });
  return found != FMethods.rend() ? &*found : nullptr;
}

}  // namespace trovana
