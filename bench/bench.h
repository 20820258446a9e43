#pragma once

#include <cstddef>
#include <functional>

// Defines a benchmark, which reports one figure or several:
//
//   TROVANA_BENCHMARK(Sorting) {
//     bench::Compare("data.sort", 2, {SortController, Shuffle}, {SortVector, Shuffle});
//   }
#define TROVANA_BENCHMARK(name)                                                \
  static void name();                                                          \
  static const ::trovana::bench::Registration k##name##Benchmark(#name, name); \
  static void name()

namespace trovana::bench {

struct Work {
  std::function<void()> Run;
  // Called before every run, and not timed.
  std::function<void()> Prepare = [] {};
};

// Times both by turns, several times, and reports the ratio of their best times.
void Compare(const char* name, double goal, const Work& ours, const Work& baseline);

// Prints the line "name figure goal".
void Report(const char* name, double figure, double goal);

// The bytes that the program has taken from the heap.
std::size_t HeapBytesInUse();

// Keeps the optimiser from dropping the work that gave the value.
template <class T>
void KeepResult(const T& value) {
  asm volatile("" : : "r"(&value) : "memory");
}

// Adds a benchmark to its program.
struct Registration {
  Registration(const char* name, void (*run)());
};

}  // namespace trovana::bench
