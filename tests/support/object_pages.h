#pragma once

#include <cstddef>
#include <cstdint>

// Puts each object on pages of its own, which go back to the system when it is freed, so that any
// later use of a freed object faults at once; the checked heap only finds writes to freed blocks
// when it looks, and reads not at all. New objects are filled with 0xCD, as heap blocks are.
// Addresses are never handed out twice while the range reserved for this lasts; after that,
// objects come from the heap again.
//
// A test that wants it declares one before it makes its objects:
//
//   const ObjectPages pages;
//   auto grid = New<TcxGrid>(nullptr);

namespace trovana {
class TObject;
}

namespace trovana::test {

class ObjectPages {
 public:
  ObjectPages();
  ~ObjectPages();
  ObjectPages(const ObjectPages&) = delete;
  ObjectPages& operator=(const ObjectPages&) = delete;

  struct Totals {
    std::uint64_t Made = 0;
    std::size_t InUse = 0;
    std::size_t PagesInUse = 0;
    // Freed objects whose pages stayed, filled with 0xDD, as the process neared its limit of
    // mappings.
    std::uint64_t Kept = 0;
    // Of the whole range, used or not; what is left falls to the heap.
    std::size_t BytesUsed = 0;
    std::size_t BytesReserved = 0;
  };
  static Totals GetTotals();

  // The object on these pages whose memory holds the address, or null. The object's memory begins
  // at its own address, as TObject is the first base of every class.
  static TObject* ObjectAt(const void* address);

  // Whether the address lies in the memory of an object on these pages that has been freed.
  static bool IsFreedObject(const void* address);

  // Whether the object lives on these pages, and so was made while one was in force. Objects are
  // placed in the order they are made: of two, the later one has the higher address.
  static bool IsOnPages(const void* address);
};

}  // namespace trovana::test
