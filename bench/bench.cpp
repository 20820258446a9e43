// Runs the program's benchmarks, or those whose names contain its argument.
#include "bench/bench.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "trovana/platform/core/startup.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana {

void StartLibraries(Startup& startup);  // The build writes it for each program.

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kFewestRounds = 3;
constexpr Seconds kShortestComparison{1};

struct Benchmark {
  const char* Name;
  void (*Run)();
};

constinit std::vector<Benchmark> benchmarks;

Seconds Time(const Work& work) {
  work.Prepare();
  const auto start = Clock::now();
  work.Run();
  return Clock::now() - start;
}

void RunBenchmarks(const char* filter) {
  Startup startup;
  StartLibraries(startup);
  FormatSettings() = {};
  for (const Benchmark& benchmark : benchmarks) {
    if (std::strstr(benchmark.Name, filter)) benchmark.Run();
  }
}

}  // namespace

Registration::Registration(const char* name, void (*run)()) { benchmarks.push_back({name, run}); }

void Compare(const char* name, double goal, const Work& ours, const Work& baseline) {
  Seconds our_best = Seconds::max();
  Seconds baseline_best = Seconds::max();
  const auto end = Clock::now() + kShortestComparison;
  for (int round = 0; round < kFewestRounds || Clock::now() < end; ++round) {
    our_best = std::min(our_best, Time(ours));
    baseline_best = std::min(baseline_best, Time(baseline));
  }
  Report(name, our_best / baseline_best, goal);
}

void Report(const char* name, double figure, double goal) {
  std::printf("%s %.2f %.10g\n", name, figure, goal);
  std::fflush(stdout);
}

std::size_t HeapBytesInUse() {
  std::size_t bytes = 0;
  for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) {
    if (block._useflag == _USEDENTRY) bytes += block._size;
  }
  return bytes;
}

}  // namespace bench
}  // namespace trovana

int main(int argc, char** argv) { trovana::bench::RunBenchmarks(argc > 1 ? argv[1] : ""); }
