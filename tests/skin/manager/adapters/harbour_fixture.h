// A fixture for adapter tests with the library's Harbour skin: controls sit on a skinned panel
// whose see-through "CHECKBOX" section answers their questions about the background.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "tests/skin/manager/skins/skin_files.h"
#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/startup.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin::test {

class HarbourTest : public trovana::test::WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override { FreeForm(); }

  TsSkinManager& Manager() { return *FManager; }
  // The panel on which the windows under test are made.
  TSkinnedPanel& Host() { return *FHost; }
  HWND Window(const wchar_t* windowClass, const wchar_t* text, DWORD style, const TRect& bounds,
              DWORD exStyle = 0);

  // The skin's colours.
  TColor SectionColor(std::wstring_view section) const;
  TColor SectionFontColor(std::wstring_view section) const;

  // What the window paints into a bitmap of its size on WM_PRINT.
  static trovana::test::Pixels Printed(HWND window);

 private:
  Startup FStartup;
  Owned<TsSkinManager> FManager;
  TSkinnedPanel* FHost = nullptr;
};

}  // namespace trovana::skin::test
