#include "tests/support/object_pages.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "tests/support/runner/backtrace.h"
#include "trovana/platform/core/object.h"

namespace trovana::test {
namespace {

constexpr std::size_t kPageSize = 4096;
constexpr unsigned char kFreshByte = 0xCD;
constexpr unsigned char kFreedByte = 0xDD;
// Enough for the objects of a long run of every page, played again by the leak check (a busy page
// uses some 20 GB of addresses a round); a smaller range is taken where this much cannot be
// reserved.
constexpr std::size_t kLargestRange = std::size_t{256} << 30;
constexpr std::size_t kSmallestRange = std::size_t{1} << 30;
// The directory is committed in steps of this many entries.
constexpr std::size_t kDirectoryStep = 16384;
// Each run of committed pages, and each run of others between them, is a mapping of the process of
// its own, of which Linux allows 65530 unless told otherwise; Wine and the program need a thousand
// or two. Beyond this many, new objects come from the heap, and freed ones keep their pages, filled
// with 0xDD as the heap fills freed blocks, until frees join runs again. Only a pattern that frees
// every other object comes near it: a page of the gallery needs about a thousand.
constexpr std::size_t kMostMappings = 30000;

// The directory has an entry for each page of the range: kUnused for one never used, kFreed for
// one whose object is gone, kKept for one whose object is gone but which stays committed, and
// otherwise one more than the number of the object's first page.
using Entry = std::uint32_t;
constexpr Entry kUnused = 0;
constexpr Entry kFreed = 0xFFFFFFFF;
constexpr Entry kKept = 0xFFFFFFFE;

constinit struct {
  SRWLOCK Lock = SRWLOCK_INIT;
  bool Active = false;
  char* Base = nullptr;
  std::size_t Pages = 0;
  std::size_t NextPage = 0;
  Entry* Directory = nullptr;
  std::size_t DirectoryCommitted = 0;
  // Where the range changes from committed pages to others, or back.
  std::size_t Boundaries = 0;
  ObjectPages::Totals Totals;
} range;

struct RangeLock {
  RangeLock() { ::AcquireSRWLockExclusive(&range.Lock); }
  ~RangeLock() { ::ReleaseSRWLockExclusive(&range.Lock); }
};

std::size_t PagesFor(std::size_t size) { return (size + kPageSize - 1) / kPageSize; }

// The number of the page in the range; Pages when the address lies outside it.
std::size_t PageOf(const void* address) {
  const auto* byte = static_cast<const char*>(address);
  if (!range.Base || byte < range.Base || byte >= range.Base + range.Pages * kPageSize) {
    return range.Pages;
  }
  return static_cast<std::size_t>(byte - range.Base) / kPageSize;
}

Entry EntryOf(std::size_t page) {
  return page < range.DirectoryCommitted ? range.Directory[page] : kUnused;
}

bool IsInUse(Entry entry) { return entry != kUnused && entry != kFreed && entry != kKept; }
bool IsFreed(Entry entry) { return entry == kFreed || entry == kKept; }
bool IsCommitted(std::size_t page) {
  const Entry entry = EntryOf(page);
  return IsInUse(entry) || entry == kKept;
}

// The boundaries at the two ends of the pages from first to last, were they committed or not.
std::size_t BoundariesAround(std::size_t first, std::size_t last, bool committed) {
  const bool before = first > 0 && IsCommitted(first - 1);
  return (before != committed) + (IsCommitted(last + 1) != committed);
}

void Reserve() {
  for (std::size_t bytes = kLargestRange; bytes >= kSmallestRange && !range.Base; bytes /= 2) {
    range.Base = static_cast<char*>(::VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS));
    if (range.Base) range.Pages = bytes / kPageSize;
  }
  if (!range.Base) Die("No address range could be reserved for objects");
  range.Directory = static_cast<Entry*>(
      ::VirtualAlloc(nullptr, range.Pages * sizeof(Entry), MEM_RESERVE, PAGE_READWRITE));
  if (!range.Directory) Die("No address range could be reserved for the directory of objects");
  range.Totals.BytesReserved = range.Pages * kPageSize;
}

bool CommitDirectoryTo(std::size_t pages) {
  while (range.DirectoryCommitted < pages) {
    void* step = ::VirtualAlloc(range.Directory + range.DirectoryCommitted,
                                kDirectoryStep * sizeof(Entry), MEM_COMMIT, PAGE_READWRITE);
    if (!step) return false;
    range.DirectoryCommitted += kDirectoryStep;
  }
  return true;
}

// Null when the range is used up, or not in force.
void* TakePages(std::size_t size) {
  const RangeLock lock;
  const std::size_t pages = PagesFor(size);
  if (!range.Active || range.NextPage + pages > range.Pages ||
      range.Boundaries + 2 >= kMostMappings) {
    return nullptr;
  }
  const std::size_t first = range.NextPage;
  const std::size_t last = first + pages - 1;
  char* memory = range.Base + first * kPageSize;
  if (!CommitDirectoryTo(last + 1) ||
      !::VirtualAlloc(memory, pages * kPageSize, MEM_COMMIT, PAGE_READWRITE)) {
    return nullptr;
  }
  range.NextPage += pages;
  range.Boundaries += BoundariesAround(first, last, true) - BoundariesAround(first, last, false);
  std::fill_n(range.Directory + first, pages, static_cast<Entry>(first + 1));
  ++range.Totals.Made;
  ++range.Totals.InUse;
  range.Totals.PagesInUse += pages;
  range.Totals.BytesUsed = range.NextPage * kPageSize;
  return memory;
}

void* Allocate(std::size_t size) {
  void* memory = TakePages(size);
  if (!memory) return ::operator new(size);
  std::memset(memory, kFreshByte, size);
  return memory;
}

void Release(void* memory) {
  if (!memory) return;
  const std::size_t first = PageOf(memory);
  if (first == range.Pages) return ::operator delete(memory);
  const RangeLock lock;
  const Entry entry = EntryOf(first);
  if (IsFreed(entry)) Die("An object is freed twice");
  if (entry != first + 1 || range.Base + first * kPageSize != memory) {
    Die("What is freed is not an object of its own pages");
  }
  std::size_t pages = 0;
  while (first + pages < range.NextPage && range.Directory[first + pages] == entry) ++pages;
  const std::size_t last = first + pages - 1;
  --range.Totals.InUse;
  range.Totals.PagesInUse -= pages;
  const std::size_t boundaries =
      range.Boundaries + BoundariesAround(first, last, false) - BoundariesAround(first, last, true);
  if (boundaries >= kMostMappings) {
    std::memset(memory, kFreedByte, pages * kPageSize);
    std::fill_n(range.Directory + first, pages, kKept);
    ++range.Totals.Kept;
    return;
  }
  range.Boundaries = boundaries;
  std::fill_n(range.Directory + first, pages, kFreed);
  if (!::VirtualFree(memory, pages * kPageSize, MEM_DECOMMIT)) {
    Die("The pages of a freed object could not be given back");
  }
}

}  // namespace

ObjectPages::ObjectPages() {
  const RangeLock lock;
  if (!range.Base) {
    Reserve();
    // Once set, it stays: objects on the pages may outlive this scope, and only it can free them.
    SetObjectMemory({Allocate, Release});
  }
  if (range.Active) Die("Object pages are in force already");
  range.Active = true;
}

ObjectPages::~ObjectPages() {
  const RangeLock lock;
  range.Active = false;
}

ObjectPages::Totals ObjectPages::GetTotals() {
  const RangeLock lock;
  return range.Totals;
}

TObject* ObjectPages::ObjectAt(const void* address) {
  const RangeLock lock;
  const Entry entry = EntryOf(PageOf(address));
  return IsInUse(entry) ? reinterpret_cast<TObject*>(range.Base + (entry - 1) * kPageSize)
                        : nullptr;
}

// Takes no lock: the report of a fault asks, and the thread that faulted may hold it.
bool ObjectPages::IsFreedObject(const void* address) { return IsFreed(EntryOf(PageOf(address))); }

bool ObjectPages::IsOnPages(const void* address) {
  const RangeLock lock;
  return IsInUse(EntryOf(PageOf(address)));
}

}  // namespace trovana::test
