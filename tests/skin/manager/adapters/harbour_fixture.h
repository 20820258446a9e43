// A fixture for adapter tests with the library's Harbour skin: controls sit on a skinned panel
// whose see-through "CHECKBOX" section answers their questions about the background.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/skins/library_skins.h"
#include "tests/skin/manager/state/skinned_control.h"

namespace trovana::skin::test {

class HarbourTest : public ManagedFormTest {
 protected:
  Owned<TsSkinManager> MakeManager() override { return ManagerWithHarbourSkin(); }
  void SetUp() override;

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
  TSkinnedPanel* FHost = nullptr;
};

}  // namespace trovana::skin::test
