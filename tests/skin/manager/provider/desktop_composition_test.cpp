#include "trovana/skin/manager/provider/desktop_composition.h"

#include <gtest/gtest.h>

#include <dwmapi.h>

namespace trovana::skin {
namespace {

bool CompositionModuleLoaded() { return ::GetModuleHandleW(L"DWMAPI.DLL") != nullptr; }

TEST(DesktopComposition, ShutDownReleasesTheLibraryOnlyWhenItWasLoaded) {
  ASSERT_FALSE(CompositionModuleLoaded()) << "nothing else in the program loads it";
  StopDesktopComposition();
  EXPECT_FALSE(CompositionModuleLoaded());
  // After a shut-down the library is loaded anew rather than called where it was.
  for (int round = 0; round < 2; ++round) {
    const BOOL allow = FALSE;
    DwmSetAttribute(nullptr, DWMWA_ALLOW_NCPAINT, &allow, sizeof allow);
    EXPECT_TRUE(CompositionModuleLoaded()) << round;
    StopDesktopComposition();
    EXPECT_FALSE(CompositionModuleLoaded()) << round;
  }
}

}  // namespace
}  // namespace trovana::skin
