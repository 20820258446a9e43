// How a class publishes its properties. Only source files include this.
#pragma once

#include <initializer_list>
#include <limits>

#include "trovana/platform/core/property.h"
#include "trovana/platform/core/set.h"

namespace trovana {
namespace detail {

template <class V>
concept SetValueType = std::is_same_v<V, Set<typename V::Element>>;
template <class V>
concept StringValueType = std::is_convertible_v<V, std::wstring_view>;

std::span<const IntegerName> BooleanNames();
[[noreturn]] void RaiseNilObject();

template <class V>
PropertyType DescribeType() {
  using enum PropertyKind;
  if constexpr (std::is_same_v<V, bool>) {
    return {kEnumeration, BooleanNames()};
  } else if constexpr (NamedEnum<V>) {
    return {kEnumeration, EnumNames::Of<V>()};
  } else if constexpr (std::is_enum_v<V>) {
    PropertyType type = DescribeType<std::underlying_type_t<V>>();
    type.Names = NamesOf(V{});  // An enumeration comes from TROVANA_ENUM or has NamesOf.
    return type;
  } else if constexpr (std::is_integral_v<V>) {
    using Limits =
        std::numeric_limits<std::conditional_t<sizeof(V) == sizeof(int64_t), int64_t, V>>;
    return {std::is_same_v<V, wchar_t> ? kChar : kInteger, {}, Limits::min(), Limits::max()};
  } else if constexpr (SetValueType<V>) {
    return {kSet, EnumNames::Of<typename V::Element>()};
  } else if constexpr (std::is_floating_point_v<V>) {
    return {kFloat};
  } else if constexpr (std::is_same_v<V, Variant>) {
    return {kVariant};
  } else if constexpr (StringValueType<V>) {
    return {kString};
  } else if constexpr (std::is_base_of_v<EventBase, V>) {
    return {.Kind = kEvent, .Signature = &typeid(typename V::Signature)};
  } else {
    return {.Kind = kObject, .Class = TClass(&std::remove_pointer_t<V>::kClassInfo)};
  }
}

template <class V>
void Box(const V& from, PropertyValue& to) {
  if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    to.Ordinal = static_cast<int64_t>(from);
    to.Float = static_cast<double>(to.Ordinal);  // So that a float's default may be written as 0.
  } else if constexpr (SetValueType<V>) {
    to.Ordinal = static_cast<int64_t>(from.Bits());
  } else if constexpr (std::is_floating_point_v<V>) {
    to.Float = from;
  } else if constexpr (std::is_same_v<V, Variant>) {
    to.Any = from;
  } else if constexpr (StringValueType<V>) {
    to.String = from;
  } else if constexpr (std::is_base_of_v<EventBase, V>) {
    to.Handler = from;
  } else if constexpr (std::is_pointer_v<V>) {
    to.Object = const_cast<TObject*>(static_cast<const TObject*>(from));
  } else {
    Box(&from, to);
  }
}

// An object comes back as a pointer, however the getter gave it.
template <class V>
auto Unbox(const PropertyValue& from) {
  if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    return static_cast<V>(from.Ordinal);
  } else if constexpr (SetValueType<V>) {
    return V::FromBits(from.Ordinal);
  } else if constexpr (std::is_floating_point_v<V>) {
    return static_cast<V>(from.Float);
  } else if constexpr (std::is_same_v<V, Variant>) {
    return from.Any;
  } else if constexpr (StringValueType<V>) {
    return from.String;
  } else if constexpr (std::is_base_of_v<EventBase, V>) {
    V result;
    static_cast<EventBase&>(result) = from.Handler;
    return result;
  } else {
    return static_cast<std::remove_const_t<std::remove_pointer_t<V>>*>(from.Object);
  }
}

// Host is TObject wherever possible, so that one instantiation serves every class.
template <class Host, class Getter, class Setter, class... Index>
class Accessor final : public PropertyAccessor {
 public:
  using Value = std::remove_cvref_t<std::invoke_result_t<Getter, Host&, Index...>>;

  Accessor(Getter getter, Setter setter, Index... index)
      : FGetter(getter), FSetter(setter), FIndex(static_cast<int>(index)...) {}

  void Get(TObject& object, PropertyValue& value) const override {
    Box(Call(FGetter, static_cast<Host&>(object), static_cast<Index>(FIndex)...), value);
  }

  const EventBase* EventIn(const TObject& object) const override {
    if constexpr (std::is_base_of_v<EventBase, Value>) {
      auto& host = static_cast<Host&>(const_cast<TObject&>(object));
      using Got = decltype(Call(FGetter, host, static_cast<Index>(FIndex)...));
      if constexpr (std::is_lvalue_reference_v<Got>) {
        return &Call(FGetter, host, static_cast<Index>(FIndex)...);
      }
    }
    return nullptr;
  }

  void Set(TObject& object, const PropertyValue& value) const override {
    [[maybe_unused]] auto& host = static_cast<Host&>(object);
    if constexpr (std::is_member_object_pointer_v<Setter>) {
      host.*FSetter = Unbox<Value>(value);
    } else if constexpr (std::is_invocable_v<Setter, Host&, Index...,
                                             decltype(Unbox<Value>(value))>) {
      Call(FSetter, host, static_cast<Index>(FIndex)..., Unbox<Value>(value));
    } else if constexpr (!std::is_null_pointer_v<Setter>) {
      if (!value.Object) RaiseNilObject();
      Call(FSetter, host, static_cast<Index>(FIndex)..., *Unbox<Value>(value));
    }
  }

 private:
  template <class Callable, class... Args>
  static decltype(auto) Call(Callable callable, Host& host, Args&&... args) {
    if constexpr (std::is_member_object_pointer_v<Callable>) {
      return (host.*callable);
    } else if constexpr (std::is_member_function_pointer_v<Callable>) {
      return (host.*callable)(static_cast<Args&&>(args)...);
    } else {
      return callable(host, static_cast<Args&&>(args)...);
    }
  }

  Getter FGetter;
  Setter FSetter;
  int FIndex;
};

}  // namespace detail

// Says when the property just added is written to a form. Without a word, an ordinal or a float is
// always written, and a value of any other kind unless it is empty.
class PropertyOptions {
 public:
  explicit PropertyOptions(PropertyInfo& property) : FProperty(property) {}

  // The value that is not written. It must be the one that a new object has.
  template <class V>
  PropertyOptions& Default(const V& value) {
    detail::Box(value, NewDefault());
    return *this;
  }
  template <class E>
  requires std::is_enum_v<E> PropertyOptions& Default(std::initializer_list<E> members) {
    return Default(Set<E>(members));
  }
  PropertyOptions& NoDefault();

  PropertyOptions& Stored(bool stored);
  template <class Class>
  PropertyOptions& Stored(bool (Class::*test)() const) {
    Stored(true).FProperty.FStoredTest = static_cast<PropertyInfo::StoredTest>(test);
    return *this;
  }

 private:
  PropertyValue& NewDefault();

  PropertyInfo& FProperty;
};

// The table that `static void T::Publish(PropertyTable<T>&)` fills. It starts with what the
// ancestors published, and forms are written in its order.
//
//   table.Add("Max", &Self::GetMax, &Self::SetMax).Default(100).Stored(&Self::IsMaxStored);
//   table.Add("OnChange", &Self::OnChange);                       // A data member.
//   table.Add("Items", &Self::GetItems);                          // A nested object.
//   table.Add("Header", &Self::GetStyle, &Self::SetStyle, kHeader);  // One of several, by index.
//
// A getter or setter may also be a lambda that takes the object first. An object property that
// holds a component is a reference to it, unless the component's style has csSubComponent.
template <class T>
class PropertyTable {
 public:
  explicit PropertyTable(PropertyList& list) : FList(list) {}

  // Publishes a property, in the place of an inherited one of that name if there is one.
  template <class... Access>
  PropertyOptions Add(std::string_view name, Access... access) {
    Offer(name, access...);
    return Expose(name);
  }

  // Declares a property without publishing it, for descendants to Expose. One that an ancestor
  // published stays published.
  template <class Getter, class Setter, class... Index>
  PropertyOptions Offer(std::string_view name, Getter getter, Setter setter, Index... index) {
    if constexpr (std::is_member_pointer_v<Getter> && !std::is_class_v<Setter>) {
      return Declare<TObject>(name, Widen(getter), Widen(setter), index...);
    } else {
      return Declare<T>(name, getter, setter, index...);
    }
  }
  template <class Member>
  PropertyOptions Offer(std::string_view name, Member member) {
    if constexpr (std::is_member_object_pointer_v<Member>) {
      return Offer(name, member, member);
    } else {
      return Offer(name, member, nullptr);
    }
  }

  // Publishes properties that an ancestor offered. A list that many classes expose can be a
  // constant array of names.
  PropertyOptions Expose(std::string_view name) { return PropertyOptions(FList.Expose(name)); }
  void Expose(std::span<const std::string_view> names) {
    for (std::string_view name : names) FList.Expose(name);
  }
  void Expose(std::initializer_list<std::string_view> names) {
    Expose(std::span(names.begin(), names.size()));
  }

  // Gives an inherited property, published or only offered, another default or stored-test.
  PropertyOptions Redefine(std::string_view name) { return PropertyOptions(FList.Redefine(name)); }

  // Runs a function that publishes a group of an ancestor's properties.
  template <class Ancestor>
  requires std::is_base_of_v<Ancestor, T>
  void Include(void (*publishGroup)(PropertyTable<Ancestor>&)) {
    PropertyTable<Ancestor> table(FList);
    publishGroup(table);
  }

  // Lets form data name the method as the handler of an event of the same signature.
  template <class Signature, class Class>
  void AddMethod(std::string_view name, Signature Class::*method) {
    FList.FMethods.emplace_back(
        name, Event<Signature>(static_cast<Class*>(nullptr), method), typeid(Signature),
        [](TObject& object) -> void* { return static_cast<Class*>(&static_cast<T&>(object)); });
  }

 private:
  template <class Member, class Class>
  static Member TObject::*Widen(Member Class::*member) {
    return static_cast<Member TObject::*>(static_cast<Member T::*>(member));
  }
  static std::nullptr_t Widen(std::nullptr_t) { return nullptr; }

  template <class Host, class Getter, class Setter, class... Index>
  PropertyOptions Declare(std::string_view name, Getter getter, Setter setter, Index... index) {
    using Accessor = detail::Accessor<Host, Getter, Setter, Index...>;
    const PropertyType type = detail::DescribeType<typename Accessor::Value>();
    return PropertyOptions(FList.Offer(name, type, new Accessor(getter, setter, index...),
                                       !std::is_null_pointer_v<Setter>));
  }

  PropertyList& FList;
};

}  // namespace trovana
