#pragma once

#include <cstddef>
#include <cstdint>

namespace trovana::test {

// Measures what operator new hands out while it lives. Only one may live at a time.
class HeapMeter {
 public:
  HeapMeter();

  // How many blocks have been asked for.
  std::uint64_t GetAllocations() const;

  // The most bytes that were in use, or asked for, beyond those in use at the start.
  std::size_t GetPeakBytes() const;

 private:
  std::uint64_t FAllocationsAtStart;
  std::size_t FBytesAtStart;
};

}  // namespace trovana::test
