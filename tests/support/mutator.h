#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trovana::test {

// Makes damaged copies of valid data. The same seed always gives the same copies.
class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : FRandom(seed) {}

  std::vector<std::uint8_t> Damage(std::span<const std::uint8_t> valid);
  std::wstring Damage(std::wstring_view valid);

 private:
  template <typename TData>
  void DamageShape(TData& data);
  void DamageValue(std::vector<std::uint8_t>& bytes);
  void DamageValue(std::wstring& text);
  template <typename TData>
  TData DamageCopy(TData data);
  std::size_t Below(std::size_t limit) { return FRandom() % limit; }

  std::mt19937 FRandom;
};

// Calls `read` with `count` damaged copies of `valid`. It should catch the errors that the reader
// is meant to raise: any other exception fails the test, as does using more than 64 MB of heap. A
// failure gives the copy's number, which is also the seed of the Mutator that made it.
void FeedDamagedCopies(std::span<const std::uint8_t> valid, int count,
                       const std::function<void(const std::vector<std::uint8_t>&)>& read);
void FeedDamagedCopies(std::wstring_view valid, int count,
                       const std::function<void(const std::wstring&)>& read);

}  // namespace trovana::test
