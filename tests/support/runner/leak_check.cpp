#include "tests/support/runner/leak_check.h"

#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/leaks.h"
#include "tests/support/object_pages.h"
#include "tests/support/runner/checked_heap.h"

namespace trovana::test {
namespace {

constexpr int kRounds = 3;
constexpr std::size_t kBlocksShown = 3;

// Wine keeps no count of GDI objects, but it answers for any index of its handle table.
constexpr UINT_PTR kFirstGdiHandle = 32;
constexpr UINT_PTR kLastGdiHandle = 0xFFFF;
// More than the system keeps for reuse.
constexpr int kMostCachedDeviceContexts = 256;

constexpr std::pair<int, const char*> kGdiKinds[] = {{OBJ_PEN, "pen"},
                                                     {OBJ_EXTPEN, "geometric pen"},
                                                     {OBJ_BRUSH, "brush"},
                                                     {OBJ_FONT, "font"},
                                                     {OBJ_BITMAP, "bitmap"},
                                                     {OBJ_REGION, "region"},
                                                     {OBJ_PAL, "palette"},
                                                     {OBJ_DC, "device context"},
                                                     {OBJ_MEMDC, "memory device context"},
                                                     {OBJ_METAFILE, "metafile"},
                                                     {OBJ_ENHMETAFILE, "enhanced metafile"},
                                                     {OBJ_ENHMETADC, "metafile device context"}};

bool gdi_leaks_allowed = false;
LeakCheck* running_check = nullptr;

// Objects that live on pages of their own are blocks as well.
std::size_t BlocksInUse() { return GetHeapTotals().Blocks + ObjectPages::GetTotals().InUse; }

std::string DescribeHeapLeaks(std::size_t count, const std::vector<TracedBlock>& survivors) {
  std::string text = "Leaked heap blocks: " + std::to_string(count) + "\n";
  for (std::size_t i = 0; i < std::min(survivors.size(), kBlocksShown); ++i) {
    text += "  " + std::to_string(survivors[i].Size) + " bytes still in use were allocated here:\n";
    text += FormatBacktrace(survivors[i].Origin);
  }
  return text;
}

}  // namespace

void AllowGdiLeaks() { gdi_leaks_allowed = true; }

UncountedForLeaks::UncountedForLeaks() {
  if (running_check) running_check->StartUncounted();
}

UncountedForLeaks::~UncountedForLeaks() {
  if (running_check) running_check->StopUncounted();
}

bool LeakCheck::SelectSuspects() {
  if (FSuspects.empty()) return false;
  GTEST_FLAG_SET(filter, std::exchange(FSuspects, {}));
  ++FRound;
  return true;
}

void LeakCheck::OnTestStart(const testing::TestInfo& test) {
  gdi_leaks_allowed = false;
  running_check = this;
  FGdiBefore = CountGdiObjects();
  FBlocksBefore = BlocksInUse();
  FUncountedFrom = FUncountedTo = 0;
  if (IsLastRound()) StartTracingBlocks();
}

void LeakCheck::StartUncounted() {
  FGdiAtUncountedStart = CountGdiObjects();
  FObjectsAtUncountedStart = ObjectPages::GetTotals().InUse;
  FUncountedFrom = GetHeapTotals().Allocations;
}

// Of the heap blocks, only those made meanwhile that are still in use at the test's end are
// excused, so that the room of a list that the test empties but frees only later leaves no room
// for a leak. Objects on pages of their own and GDI objects, which a test seldom holds on to, are
// excused as many as there are more of them meanwhile.
void LeakCheck::StopUncounted() {
  FUncountedTo = GetHeapTotals().Allocations;
  FBlocksBefore += ObjectPages::GetTotals().InUse - FObjectsAtUncountedStart;
  const GdiCounts counts = CountGdiObjects();
  for (std::size_t kind = 0; kind < counts.size(); ++kind) {
    FGdiBefore[kind] += counts[kind] - FGdiAtUncountedStart[kind];
  }
  // The blocks shown for a leak are then those made after, not what was filled meanwhile.
  if (IsLastRound()) StartTracingBlocks();
}

void LeakCheck::OnTestEnd(const testing::TestInfo& test) {
  running_check = nullptr;
  const std::size_t blocks = BlocksInUse() - CountBlocksInUseFrom(FUncountedFrom, FUncountedTo);
  const auto survivors = IsLastRound() ? StopTracingBlocks() : std::vector<TracedBlock>();
  VerifyHeap();
  if (!test.result()->Passed()) {
    if (FRound > 1) std::puts("The test passed, but failed when repeated to look for leaks.");
    return;
  }

  std::string leaks = gdi_leaks_allowed ? "" : DescribeGdiLeaks();
  if (blocks > FBlocksBefore) leaks += DescribeHeapLeaks(blocks - FBlocksBefore, survivors);
  if (leaks.empty()) return;
  if (IsLastRound()) {
    ADD_FAILURE_AT(test.file(), test.line()) << leaks;
  } else {
    FSuspects += std::string(test.test_suite_name()) + "." + test.name() + ":";
  }
}

// Windows are made and each asked for a device context until the system hands out one that it gave
// another of them. They are message-only windows, which cost the least to make.
void FillDeviceContextCache() {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = ::DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"TrovanaTestCacheFiller";
  ::RegisterClassW(&windowClass);
  std::vector<HWND> windows;
  std::set<HDC> given;
  for (int i = 0; i < kMostCachedDeviceContexts; ++i) {
    const HWND window = ::CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 1, 1,
                                          HWND_MESSAGE, nullptr, instance, nullptr);
    if (!window) break;
    windows.push_back(window);
    const HDC dc = ::GetDC(window);
    ::ReleaseDC(window, dc);
    if (!dc || !given.insert(dc).second) break;
  }
  for (const HWND window : windows) ::DestroyWindow(window);
  ::UnregisterClassW(windowClass.lpszClassName, instance);
}

void MakeSystemColorBrushes() {
  for (int color = 0; color <= COLOR_MENUBAR; ++color) ::GetSysColorBrush(color);
}

LeakCheck::GdiCounts LeakCheck::CountGdiObjects() {
  GdiCounts counts{};
  for (UINT_PTR handle = kFirstGdiHandle; handle <= kLastGdiHandle; ++handle) {
    const DWORD kind = ::GetObjectType(reinterpret_cast<HGDIOBJ>(handle));
    if (kind < counts.size()) ++counts[kind];
  }
  return counts;
}

std::string LeakCheck::DescribeGdiLeaks() const {
  const GdiCounts counts = CountGdiObjects();
  std::string text;
  for (const auto& [kind, name] : kGdiKinds) {
    const int leaked = counts[kind] - FGdiBefore[kind];
    if (leaked > 0) text += "Leaked GDI objects: " + std::to_string(leaked) + " " + name + "\n";
  }
  return text;
}

bool LeakCheck::IsLastRound() const { return FRound == kRounds; }

}  // namespace trovana::test
