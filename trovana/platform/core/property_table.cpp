#include "trovana/platform/core/property_table.h"

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

PropertyInfo* FindExactly(std::vector<PropertyInfo>& properties, std::string_view name) {
  for (PropertyInfo& property : properties) {
    const std::wstring& own = property.Name();
    if (own.size() == name.size() && std::equal(own.begin(), own.end(), name.begin())) {
      return &property;
    }
  }
  return nullptr;
}

}  // namespace

std::span<const IntegerName> detail::BooleanNames() {
  static constexpr IntegerName kNames[] = {{false, L"False"}, {true, L"True"}};
  return kNames;
}

void detail::RaiseNilObject() { throw EPropertyConvertError(L"The property needs an object"); }

PropertyOptions& PropertyOptions::NoDefault() {
  FProperty.FDefault.reset();
  return *this;
}

PropertyOptions& PropertyOptions::Stored(bool stored) {
  FProperty.FStored = stored;
  FProperty.FStoredTest = nullptr;
  return *this;
}

PropertyValue& PropertyOptions::NewDefault() {
  const auto value = std::make_shared<PropertyValue>();
  FProperty.FDefault = value;
  return *value;
}

PropertyInfo& PropertyList::Offer(std::string_view name, const PropertyType& type,
                                  const PropertyAccessor* accessor, bool canWrite) {
  PropertyInfo property;
  property.FAccessor.reset(accessor);
  property.FName = Utf8ToWide(name);
  property.FType = type;
  property.FCanWrite = canWrite;
  if (type.Kind > PropertyKind::kFloat) property.FDefault = std::make_shared<PropertyValue>();

  PropertyInfo* inherited = FindExactly(FPublished, name);
  if (!inherited) inherited = FindExactly(FOffered, name);
  return inherited ? *inherited = std::move(property) : FOffered.emplace_back(std::move(property));
}

PropertyInfo& PropertyList::Expose(std::string_view name) {
  PropertyInfo* offered = FindExactly(FOffered, name);
  if (!offered) return Redefine(name);
  FPublished.push_back(std::move(*offered));
  FOffered.erase(FOffered.begin() + (offered - FOffered.data()));
  return FPublished.back();
}

PropertyInfo& PropertyList::Redefine(std::string_view name) {
  if (PropertyInfo* published = FindExactly(FPublished, name)) return *published;
  if (PropertyInfo* offered = FindExactly(FOffered, name)) return *offered;
  throw EPropertyError(L"No ancestor declares the property " + Utf8ToWide(name));
}

}  // namespace trovana
