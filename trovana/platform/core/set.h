#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "trovana/platform/core/enum.h"

namespace trovana {

// A set of the enumerators of E, which lie between 0 and 63; enumerator n is bit n.
// `a + b` is the union, `a - b` the difference and `a * b` the intersection.
template <class E>
class Set {
 public:
  using Element = E;

  // Visits the members from the lowest to the highest.
  class Iterator {
   public:
    constexpr explicit Iterator(uint64_t bits) : FRest(bits) {}
    constexpr E operator*() const { return static_cast<E>(std::countr_zero(FRest)); }
    constexpr void operator++() { FRest &= FRest - 1; }
    constexpr bool operator==(const Iterator&) const = default;

   private:
    uint64_t FRest;
  };

  constexpr Set() = default;
  constexpr Set(E member) : FBits(Bit(member)) {}
  constexpr Set(std::initializer_list<E> members) {
    for (E member : members) FBits |= Bit(member);
  }

  static constexpr Set FromBits(uint64_t bits) {
    Set result;
    result.FBits = bits;
    return result;
  }
  // From `first` to `last`, both included.
  static constexpr Set Range(E first, E last) {
    return FromBits((Bit(last) | (Bit(last) - 1)) & ~(Bit(first) - 1));
  }
  static constexpr Set All() { return Range(E{}, static_cast<E>(kEnumCount<E> - 1)); }

  constexpr uint64_t Bits() const { return FBits; }
  constexpr bool IsEmpty() const { return FBits == 0; }
  constexpr int Count() const { return std::popcount(FBits); }
  constexpr bool Contains(E member) const { return (FBits & Bit(member)) != 0; }
  constexpr bool ContainsAny(Set other) const { return (FBits & other.FBits) != 0; }
  constexpr bool ContainsAll(Set other) const { return (FBits & other.FBits) == other.FBits; }

  constexpr void Include(E member) { FBits |= Bit(member); }
  constexpr void Exclude(E member) { FBits &= ~Bit(member); }
  constexpr void Put(E member, bool present) { present ? Include(member) : Exclude(member); }

  constexpr Set operator+(Set other) const { return FromBits(FBits | other.FBits); }
  constexpr Set operator-(Set other) const { return FromBits(FBits & ~other.FBits); }
  constexpr Set operator*(Set other) const { return FromBits(FBits & other.FBits); }
  constexpr Set& operator+=(Set other) { return *this = *this + other; }
  constexpr Set& operator-=(Set other) { return *this = *this - other; }
  constexpr Set& operator*=(Set other) { return *this = *this * other; }
  constexpr bool operator==(const Set&) const = default;

  constexpr Iterator begin() const { return Iterator(FBits); }
  constexpr Iterator end() const { return Iterator(0); }

 private:
  static constexpr uint64_t Bit(E member) { return uint64_t{1} << static_cast<int>(member); }

  uint64_t FBits = 0;
};

}  // namespace trovana
