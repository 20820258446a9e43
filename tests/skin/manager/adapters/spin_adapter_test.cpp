#include "trovana/skin/manager/adapters/spin_adapter.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "tests/skin/manager/adapters/harbour_fixture.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

using namespace test;

using SpinAdapterTest = HarbourTest;

TEST_F(SpinAdapterTest, PressedHalfIsPaintedPressed) {
  const HWND spin = Window(UPDOWN_CLASSW, L"", 0, {100, 100, 118, 141});
  Owned<TacSpinWnd> adapter = New<TacSpinWnd>(spin, nullptr, &Manager(), L"UPDOWNBTN", true);
  RECT bounds{};
  ::GetWindowRect(spin, &bounds);
  MoveMouse({bounds.left + 9, bounds.top + 5});
  Pump();
  // The mouse over the control makes it the hot window.
  EXPECT_EQ(Manager().GetHotWindow(), spin);
  ::SendMessageW(spin, WM_PAINT, 0, 0);
  EXPECT_EQ(adapter->GetFirstState(), 1);
  EXPECT_EQ(adapter->GetSecondState(), 0);

  HoldMouse({bounds.left + 9, bounds.bottom - 5});
  Pump();
  ::SendMessageW(spin, WM_PAINT, 0, 0);
  EXPECT_EQ(adapter->GetFirstState(), 0);
  EXPECT_EQ(adapter->GetSecondState(), 2);
  ReleaseMouse();
  Pump();

  // With an odd height the middle row is the second button's; the first columns stay unpainted.
  MoveMouse({bounds.left - 20, bounds.top - 20});
  adapter->SetDrawOffset(2);
  const Pixels picture = Printed(spin);
  EXPECT_EQ(picture.Count(clBlack, {0, 0, 2, 41}), 2 * 41);
  EXPECT_EQ(picture.Count(clBlack, {2, 0, 18, 41}), 0);
  const TsCommonData& data = *adapter->GetCommonData();
  EXPECT_EQ(data.GetCacheBmp()->GetHeight(), 41);
}

}  // namespace
}  // namespace trovana::skin
