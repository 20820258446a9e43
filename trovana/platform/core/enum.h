#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares, at namespace scope, an `enum class` whose enumerators are known by name to form
// streaming. An enumerator may be given a number ("bsSolid = 2"); the others count on from it.
#define TROVANA_SCOPED_ENUM(Name, ...)                                                     \
  enum class Name { __VA_ARGS__ };                                                         \
  [[maybe_unused]] constexpr std::string_view EnumeratorsOf(Name) { return #__VA_ARGS__; } \
  static_assert(true)

// The same for enumerators that carry their own prefix: they are usable without the type's name.
#define TROVANA_ENUM(Name, ...)           \
  TROVANA_SCOPED_ENUM(Name, __VA_ARGS__); \
  using enum Name

namespace trovana {

// A number with the name that stands for it in form text. A type such as a colour, of which only
// some values have names, lists them in a function `std::span<const IntegerName> NamesOf(Type)`.
struct IntegerName {
  int64_t Value;
  std::wstring_view Name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumeratorsOf(value);
};

template <class E>
requires std::is_enum_v<E>
constexpr auto Ord(E value) { return static_cast<std::underlying_type_t<E>>(value); }

// How many enumerators the type has; sizes a table indexed by Ord.
template <NamedEnum E>
inline constexpr int kEnumCount = [] {
  constexpr std::string_view text = EnumeratorsOf(E{});
  return static_cast<int>(std::count(text.begin(), text.end(), ',')) + !text.ends_with(',');
}();

// The enumerators of one enumeration, split from the text of its declaration.
class EnumNames {
 public:
  explicit EnumNames(std::string_view declaration);
  EnumNames(const EnumNames&) = delete;
  EnumNames& operator=(const EnumNames&) = delete;

  template <NamedEnum E>
  static std::span<const IntegerName> Of() {
    static const EnumNames names(EnumeratorsOf(E{}));
    return names.FNames;
  }

 private:
  std::wstring FText;
  std::vector<IntegerName> FNames;
};

// Empty when the value has no name.
std::wstring_view FindName(std::span<const IntegerName> names, int64_t value);

// Names match without regard to case.
std::optional<int64_t> FindValue(std::span<const IntegerName> names, std::wstring_view name);

template <NamedEnum E>
std::wstring_view EnumName(E value) {
  return FindName(EnumNames::Of<E>(), Ord(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::wstring_view name) {
  const auto value = FindValue(EnumNames::Of<E>(), name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace trovana
