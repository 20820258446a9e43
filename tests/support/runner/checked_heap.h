#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/runner/backtrace.h"

// The test programs' operator new. It fills new blocks with 0xCD, guards both ends of each, and
// fills freed ones with 0xDD and holds them back for a while. Damage ends the program.

namespace trovana::test {

struct HeapTotals {
  std::uint64_t Allocations = 0;
  std::size_t Blocks = 0;
  std::size_t Bytes = 0;
  std::size_t PeakBytes = 0;
};

struct TracedBlock {
  std::size_t Size = 0;
  Backtrace Origin{};
};

HeapTotals GetHeapTotals();

// Records where each block is allocated from now on, which is slow.
void StartTracingBlocks();

// Returns the blocks allocated since StartTracingBlocks that are still in use, oldest first.
std::vector<TracedBlock> StopTracingBlocks();

// How many of the blocks allocated from the first allocation to before the last, as counted by
// HeapTotals::Allocations, are still in use.
std::size_t CountBlocksInUseFrom(std::uint64_t first, std::uint64_t last);

// Looks for writes to freed blocks and past the ends of those in use.
void VerifyHeap();

}  // namespace trovana::test
