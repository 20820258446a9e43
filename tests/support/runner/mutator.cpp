#include "tests/support/mutator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/support/heap.h"

namespace trovana::test {
namespace {

constexpr std::size_t kMostFaults = 3;
constexpr std::size_t kLongestRun = 16;
constexpr std::size_t kHeapLimit = 64 << 20;
// Headers hold the sizes and counts, so they get more than their share of the damage.
constexpr std::size_t kHeaderSize = 64;

constexpr std::uint32_t kAwkwardNumbers[] = {
    0, 1, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF, 0x10000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
constexpr std::wstring_view kAwkwardTexts[] = {
    {L"\0", 1}, L"\r\n", L"'", L"\"", L"\\", L"(",      L")",      L"[",          L"]",
    L"{",       L"}",    L"<", L"=",  L"-1", L"\xD800", L"\xFFFF", L"2147483647", L"99999999999"};

template <typename TView, typename TRead>
void Feed(TView valid, int count, const TRead& read) {
  for (int number = 0; number < count && !testing::Test::HasFailure(); ++number) {
    SCOPED_TRACE(testing::Message() << "damaged copy " << number);
    const auto damaged = Mutator(number).Damage(valid);
    const HeapMeter heap;
    EXPECT_NO_THROW(read(damaged));
    EXPECT_LE(heap.GetPeakBytes(), kHeapLimit);
  }
}

}  // namespace

template <typename TData>
void Mutator::DamageShape(TData& data) {
  const auto first = data.begin() + Below(data.size());
  const auto last = first + 1 + Below(std::min<std::size_t>(kLongestRun, data.end() - first));
  enum Fault { kTruncate, kRemove, kRepeat, kFaultCount };
  switch (Below(kFaultCount)) {
    case kTruncate:
      data.erase(first, data.end());
      break;
    case kRemove:
      data.erase(first, last);
      break;
    case kRepeat: {
      const TData run(first, last);
      data.insert(data.begin() + Below(data.size()), run.begin(), run.end());
      break;
    }
  }
}

void Mutator::DamageValue(std::vector<std::uint8_t>& bytes) {
  const std::size_t at = Below(Below(4) ? bytes.size() : std::min(bytes.size(), kHeaderSize));
  if (Below(2)) {
    bytes[at] ^= 1 << Below(CHAR_BIT);
    return;
  }
  const std::uint32_t number = kAwkwardNumbers[Below(std::size(kAwkwardNumbers))];
  const std::size_t width = std::min(std::size_t{1} << Below(3), bytes.size() - at);
  std::memcpy(&bytes[at], &number, width);
  if (Below(4) == 0) std::reverse(bytes.begin() + at, bytes.begin() + at + width);
}

void Mutator::DamageValue(std::wstring& text) {
  const std::size_t at = Below(text.size());
  if (Below(2)) {
    text[at] = text[Below(text.size())];
  } else {
    text.insert(at, kAwkwardTexts[Below(std::size(kAwkwardTexts))]);
  }
}

template <typename TData>
TData Mutator::DamageCopy(TData data) {
  for (std::size_t faults = 1 + Below(kMostFaults); faults > 0 && !data.empty(); --faults) {
    if (Below(3) == 0) {
      DamageShape(data);
    } else {
      DamageValue(data);
    }
  }
  return data;
}

std::vector<std::uint8_t> Mutator::Damage(std::span<const std::uint8_t> valid) {
  return DamageCopy(std::vector(valid.begin(), valid.end()));
}

std::wstring Mutator::Damage(std::wstring_view valid) { return DamageCopy(std::wstring(valid)); }

void FeedDamagedCopies(std::span<const std::uint8_t> valid, int count,
                       const std::function<void(const std::vector<std::uint8_t>&)>& read) {
  Feed(valid, count, read);
}

void FeedDamagedCopies(std::wstring_view valid, int count,
                       const std::function<void(const std::wstring&)>& read) {
  Feed(valid, count, read);
}

}  // namespace trovana::test
