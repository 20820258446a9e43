// Published properties as their users see them: form streaming, and code that reaches them by name.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/object.h"
#include "trovana/platform/core/values/variant.h"

namespace trovana {

// The first four are the ordinal kinds. A Boolean is the enumeration of "False" and "True".
enum class PropertyKind {
  kInteger,
  kChar,
  kEnumeration,
  kSet,
  kFloat,
  kString,
  kVariant,
  kObject,
  kEvent
};

// Describes the values that a property takes.
struct PropertyType {
  PropertyKind Kind = PropertyKind::kInteger;
  // The enumerators, the members of a set, or the integers that have names.
  std::span<const IntegerName> Names;
  // The range of an integer or a character.
  int64_t Min = INT64_MIN;
  int64_t Max = INT64_MAX;
  TClass Class;
  const std::type_info* Signature = nullptr;
};

// A property's value in transit; its kind says which member counts. A set is its bits.
struct PropertyValue {
  int64_t Ordinal = 0;
  double Float = 0;
  std::wstring String;
  Variant Any;
  TObject* Object = nullptr;
  EventBase Handler;
};

// Reads and writes one property of any object of its class.
class PropertyAccessor {
 public:
  virtual ~PropertyAccessor() = default;
  virtual void Get(TObject& object, PropertyValue& value) const = 0;
  virtual void Set(TObject& object, const PropertyValue& value) const = 0;

  // The event that the object itself holds, where the getter reaches it rather than a copy.
  virtual const EventBase* EventIn(const TObject&) const { return nullptr; }
};

// One published property. Its accessors raise EPropertyError when the property is of another kind
// or read-only, and EPropertyConvertError for a value that it cannot take.
class PropertyInfo {
 public:
  using StoredTest = bool (TObject::*)() const;

  const std::wstring& Name() const { return FName; }
  const PropertyType& Type() const { return FType; }
  PropertyKind Kind() const { return FType.Kind; }
  bool IsOrdinal() const { return Kind() <= PropertyKind::kSet; }
  bool CanWrite() const { return FCanWrite; }

  PropertyValue GetValue(const TObject& object) const;
  void SetValue(TObject& object, const PropertyValue& value) const;

  int64_t GetOrdinal(const TObject& object) const;
  void SetOrdinal(TObject& object, int64_t value) const;
  double GetFloat(const TObject& object) const;
  void SetFloat(TObject& object, double value) const;
  Variant GetVariant(const TObject& object) const;
  void SetVariant(TObject& object, const Variant& value) const;
  TObject* GetObjectValue(const TObject& object) const;
  void SetObjectValue(TObject& object, TObject* value) const;

  // Ordinals, floats and strings as text: "12", "clRed", "alTop", "[akLeft,akTop]", "0.5".
  std::wstring GetText(const TObject& object) const;
  void SetText(TObject& object, std::wstring_view text) const;
  std::wstring OrdinalToText(int64_t value) const;
  int64_t TextToOrdinal(std::wstring_view text) const;

  template <class EventType>
  bool IsEventOf() const {
    return FType.Signature && *FType.Signature == typeid(typename EventType::Signature);
  }
  template <class EventType>
  EventType GetEvent(const TObject& object) const {
    Require(IsEventOf<EventType>());
    EventType result;
    static_cast<EventBase&>(result) = GetValue(object).Handler;
    return result;
  }
  template <class EventType>
  void SetEvent(TObject& object, const EventType& handler) const {
    Require(IsEventOf<EventType>());
    SetValue(object, {.Handler = handler});
  }

  // The event that the object holds for this property; null when the property is no event, or
  // its getter gives only a copy. It tells which event of an object is being raised.
  const EventBase* EventIn(const TObject& object) const {
    return Kind() == PropertyKind::kEvent ? FAccessor->EventIn(object) : nullptr;
  }

  // A value is written to a form when it is stored and differs from the default.
  bool IsStored(const TObject& object) const;
  bool IsDefault(const PropertyValue& value) const;
  bool AreEqual(const PropertyValue& first, const PropertyValue& second) const;

 private:
  friend class PropertyList;
  friend class PropertyOptions;

  void Require(bool suitsKind) const;
  bool Accepts(const PropertyValue& value) const;
  [[noreturn]] void RaiseInvalidValue(std::wstring_view text) const;

  std::wstring FName;
  PropertyType FType;
  std::shared_ptr<const PropertyAccessor> FAccessor;
  std::shared_ptr<const PropertyValue> FDefault;
  StoredTest FStoredTest = nullptr;
  bool FStored = true;
  bool FCanWrite = false;
};

// A method that form data can name as the handler of an event.
class PublishedMethod {
 public:
  using TargetCast = void* (*)(TObject&);

  PublishedMethod(std::string_view name, EventBase unbound, const std::type_info& signature,
                  TargetCast cast);

  const std::wstring& Name() const { return FName; }
  bool Suits(const PropertyInfo& event) const;
  EventBase Bind(TObject& object) const;

 private:
  std::wstring FName;
  EventBase FUnbound;
  const std::type_info* FSignature;
  TargetCast FCast;
};

// All that a class publishes, its ancestors' share first. Names match in any case.
class PropertyList {
 public:
  auto begin() const { return FPublished.begin(); }
  auto end() const { return FPublished.end(); }
  const PropertyInfo* Find(std::wstring_view name) const;

  const std::vector<PublishedMethod>& Methods() const { return FMethods; }
  const PublishedMethod* FindMethod(std::wstring_view name) const;

 private:
  template <class T>
  friend class PropertyTable;

  PropertyInfo& Offer(std::string_view name, const PropertyType& type,
                      const PropertyAccessor* accessor, bool canWrite);
  PropertyInfo& Expose(std::string_view name);
  PropertyInfo& Redefine(std::string_view name);

  std::vector<PropertyInfo> FPublished;
  std::vector<PropertyInfo> FOffered;
  std::vector<PublishedMethod> FMethods;
};

}  // namespace trovana
