#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

namespace trovana::test {

// Finds the tests that leave heap blocks or GDI objects behind. What a test puts in a cache looks
// like a leak only the first time, so suspects are run again, and fail if they never stop growing.
class LeakCheck : public testing::EmptyTestEventListener {
 public:
  // Makes the next run of the tests a run of the suspects; false when there are none.
  bool SelectSuspects();

  void OnTestStart(const testing::TestInfo& test) override;
  void OnTestEnd(const testing::TestInfo& test) override;

  // What the running test makes between these two and still holds after is not counted as
  // leaked.
  void StartUncounted();
  void StopUncounted();

 private:
  // Indexed by the OBJ_ constants.
  using GdiCounts = std::array<int, GDI_OBJ_LAST + 1>;

  static GdiCounts CountGdiObjects();
  std::string DescribeGdiLeaks() const;
  bool IsLastRound() const;

  int FRound = 1;
  std::string FSuspects;
  std::size_t FBlocksBefore = 0;
  GdiCounts FGdiBefore{};
  // The heap's allocations, as it numbers them, that the test made uncounted.
  std::uint64_t FUncountedFrom = 0;
  std::uint64_t FUncountedTo = 0;
  std::size_t FObjectsAtUncountedStart = 0;
  GdiCounts FGdiAtUncountedStart{};
};

// The system keeps the device context that a window gives back, with its visible region, for that
// window's next request, and makes a new one for another window as long as it keeps fewer than its
// limit. A test whose windows, alive at one time, outnumber those of every test before it therefore
// leaves device contexts and regions behind that nothing of ours holds. So that they are not taken
// for leaks, a program whose tests make windows fills the cache before its first test.
void FillDeviceContextCache();

// The system makes the brush of a system colour when it is first asked for, and keeps it for the
// life of the process. A long run first paints with a colour, such as that of a menu's highlight,
// at a step that depends on its timing, and so in any round of the leak check, which would take the
// brush for a leak. So a program whose tests make windows has them all made before its first test.
void MakeSystemColorBrushes();

}  // namespace trovana::test
