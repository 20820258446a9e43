#include "tests/support/runner/checked_heap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "tests/support/heap.h"

namespace trovana::test {
namespace {

constexpr unsigned char kFreshByte = 0xCD;
constexpr unsigned char kFreedByte = 0xDD;
constexpr unsigned char kGuardByte = 0xFD;
constexpr std::size_t kGuardSize = 16;
constexpr std::size_t kHeldBytesLimit = 16 << 20;
constexpr std::size_t kLargestBlock = 1 << 30;

enum class BlockState : std::uint64_t { kInUse = 0xA110CA7ED0B10C00, kFreed = 0xF4EEDF4EEDB10C00 };

// Precedes the caller's bytes, which a second guard follows.
struct alignas(std::max_align_t) Block {
  unsigned char* Data() { return reinterpret_cast<unsigned char*>(this + 1); }
  std::size_t Footprint() const { return sizeof(Block) + Size + kGuardSize; }

  Block* Previous;
  Block* Next;
  std::size_t Size;
  std::uint64_t Serial;
  Backtrace* Origin;
  BlockState State;
  unsigned char Guard[kGuardSize];
};

struct BlockList {
  void Append(Block* block) {
    block->Previous = Last;
    block->Next = nullptr;
    (Last ? Last->Next : First) = block;
    Last = block;
  }

  void Remove(Block* block) {
    (block->Previous ? block->Previous->Next : First) = block->Next;
    (block->Next ? block->Next->Previous : Last) = block->Previous;
  }

  Block* First = nullptr;
  Block* Last = nullptr;
};

constinit struct {
  SRWLOCK Lock = SRWLOCK_INIT;
  BlockList InUse;
  BlockList Held;
  std::size_t HeldBytes = 0;
  HeapTotals Totals;
  bool Tracing = false;
  std::uint64_t FirstTracedSerial = 0;
} heap;

struct HeapLock {
  HeapLock() { ::AcquireSRWLockExclusive(&heap.Lock); }
  ~HeapLock() { ::ReleaseSRWLockExclusive(&heap.Lock); }
};

bool IsFilled(const unsigned char* bytes, std::size_t size, unsigned char value) {
  unsigned char difference = 0;
  for (std::size_t i = 0; i < size; ++i) difference |= bytes[i] ^ value;
  return difference == 0;
}

[[noreturn]] void DieOfDamage(const char* damage, const Block& block, std::size_t offset) {
  char reason[200];
  std::snprintf(reason, sizeof reason,
                "%s: at offset %zu of a block of %zu bytes; found here:", damage, offset,
                block.Size);
  Die(reason);
}

void VerifyGuards(Block& block) {
  if (!IsFilled(block.Guard, kGuardSize, kGuardByte)) DieOfDamage("Heap underrun", block, 0);
  if (!IsFilled(block.Data() + block.Size, kGuardSize, kGuardByte)) {
    DieOfDamage("Heap overrun", block, block.Size);
  }
}

void ReleaseOldestHeldBlock() {
  Block* block = heap.Held.First;
  if (!IsFilled(block->Data(), block->Size, kFreedByte)) {
    std::size_t offset = 0;
    while (block->Data()[offset] == kFreedByte) ++offset;
    DieOfDamage("Write after free", *block, offset);
  }
  heap.Held.Remove(block);
  heap.HeldBytes -= block->Footprint();
  std::free(block);
}

Backtrace* RecordOrigin() {
  void* memory = std::malloc(sizeof(Backtrace));
  return memory ? new (memory) Backtrace(CaptureBacktrace()) : nullptr;
}

void* Allocate(std::size_t size) {
  Backtrace* origin = heap.Tracing ? RecordOrigin() : nullptr;
  const HeapLock lock;
  HeapTotals& totals = heap.Totals;
  totals.PeakBytes = std::max(totals.PeakBytes, totals.Bytes + std::min(size, kLargestBlock));
  void* memory = size < kLargestBlock ? std::malloc(sizeof(Block) + size + kGuardSize) : nullptr;
  if (!memory) {
    std::free(origin);
    throw std::bad_alloc();
  }
  auto* block = new (memory) Block{
      .Size = size, .Serial = totals.Allocations++, .Origin = origin, .State = BlockState::kInUse};
  std::memset(block->Guard, kGuardByte, kGuardSize);
  std::memset(block->Data(), kFreshByte, size);
  std::memset(block->Data() + size, kGuardByte, kGuardSize);
  heap.InUse.Append(block);
  ++totals.Blocks;
  totals.Bytes += size;
  return block->Data();
}

void Deallocate(void* data) {
  if (!data) return;
  Block* block = static_cast<Block*>(data) - 1;
  const HeapLock lock;
  if (block->State == BlockState::kFreed) Die("A block is freed twice");
  if (block->State != BlockState::kInUse) Die("What is freed is not a block of the heap");
  VerifyGuards(*block);
  heap.InUse.Remove(block);
  --heap.Totals.Blocks;
  heap.Totals.Bytes -= block->Size;

  std::free(block->Origin);
  block->State = BlockState::kFreed;
  std::memset(data, kFreedByte, block->Size);
  heap.Held.Append(block);
  heap.HeldBytes += block->Footprint();
  while (heap.HeldBytes > kHeldBytesLimit) ReleaseOldestHeldBlock();
}

}  // namespace

HeapTotals GetHeapTotals() {
  const HeapLock lock;
  return heap.Totals;
}

void StartTracingBlocks() {
  heap.FirstTracedSerial = GetHeapTotals().Allocations;
  heap.Tracing = true;
}

std::vector<TracedBlock> StopTracingBlocks() {
  heap.Tracing = false;
  std::vector<TracedBlock> blocks;
  blocks.reserve(GetHeapTotals().Blocks);  // Nothing may allocate while the heap is locked.
  const HeapLock lock;
  for (Block* block = heap.InUse.First; block; block = block->Next) {
    if (block->Origin && block->Serial >= heap.FirstTracedSerial) {
      blocks.push_back({block->Size, *block->Origin});
    }
  }
  return blocks;
}

std::size_t CountBlocksInUseFrom(std::uint64_t first, std::uint64_t last) {
  const HeapLock lock;
  std::size_t count = 0;
  for (Block* block = heap.InUse.First; block; block = block->Next) {
    if (block->Serial >= first && block->Serial < last) ++count;
  }
  return count;
}

void VerifyHeap() {
  const HeapLock lock;
  while (heap.Held.First) ReleaseOldestHeldBlock();
  for (Block* block = heap.InUse.First; block; block = block->Next) VerifyGuards(*block);
}

HeapMeter::HeapMeter() {
  const HeapLock lock;
  FAllocationsAtStart = heap.Totals.Allocations;
  FBytesAtStart = heap.Totals.PeakBytes = heap.Totals.Bytes;
}

std::uint64_t HeapMeter::GetAllocations() const {
  return GetHeapTotals().Allocations - FAllocationsAtStart;
}

std::size_t HeapMeter::GetPeakBytes() const { return GetHeapTotals().PeakBytes - FBytesAtStart; }

}  // namespace trovana::test

// The standard library's array and non-throwing forms call these.
void* operator new(std::size_t size) { return trovana::test::Allocate(size); }
void operator delete(void* data) noexcept { trovana::test::Deallocate(data); }
void operator delete(void* data, std::size_t) noexcept { trovana::test::Deallocate(data); }
