#include "trovana/skin/manager/adapters/button_adapters.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

using namespace test;

std::vector<UINT> Reached;

LRESULT CALLBACK RecorderProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  Reached.push_back(msg);
  return ::DefWindowProcW(window, msg, wParam, lParam);
}

class ButtonAdapterTest : public WindowTest {
 protected:
  void SetUp() override {
    StartSkinManager(FStartup);
    FManager = ManagerWithTestSkin();
    ASSERT_TRUE(FManager->GetSkinData().Active);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = RecorderProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TButtonRecorder";
    ::RegisterClassW(&windowClass);
    Reached.clear();
  }
  void TearDown() override { FreeForm(); }

  HWND Button(DWORD style, const wchar_t* caption = L"OK", const wchar_t* windowClass = L"BUTTON") {
    return ::CreateWindowExW(0, windowClass, caption, WS_CHILD | WS_VISIBLE | style, 5, 5, 60, 24,
                             Form().GetHandle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  }
  // The button skinned with the test skin's white section, whose text is red.
  Owned<TacBtnWnd> Skin(HWND window) {
    return New<TacBtnWnd>(window, nullptr, FManager.get(), L"EDIT", true);
  }

  Startup FStartup;
  Owned<TsSkinManager> FManager;
};

TEST_F(ButtonAdapterTest, StateFollowsPushFocusAndDefault) {
  const HWND plain = Button(BS_PUSHBUTTON);
  const HWND preferred = Button(BS_DEFPUSHBUTTON);
  Owned<TacBtnWnd> plainAdapter = Skin(plain);
  Owned<TacBtnWnd> defaultAdapter = Skin(preferred);
  EXPECT_EQ(plainAdapter->ButtonState(), 0);
  // A default button looks hot without focus or mouse.
  EXPECT_EQ(defaultAdapter->ButtonState(), 1);

  ::SendMessageW(plain, BM_SETSTATE, TRUE, 0);
  EXPECT_TRUE(plainAdapter->IsPushed());
  EXPECT_EQ(plainAdapter->ButtonState(), 2);
  ::SendMessageW(plain, BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(plainAdapter->ButtonState(), 0);

  ::EnableWindow(preferred, FALSE);
  EXPECT_EQ(defaultAdapter->ButtonState(), 0);
  // A disabled button swallows focus gain.
  TMessage focus{WM_SETFOCUS, 0, 0, 7};
  defaultAdapter->AdapterWndProc(focus);
  EXPECT_EQ(focus.Result, 0);
  EXPECT_FALSE(defaultAdapter->GetCommonData()->GetFocused());
}

TEST_F(ButtonAdapterTest, BackgroundMessagesAreAnsweredHere) {
  const HWND window = Button(0, L"Raw", L"TButtonRecorder");
  Owned<TacBtnWnd> adapter = Skin(window);
  for (const UINT msg : {WM_ERASEBKGND, WM_NCPAINT, WM_UPDATEUISTATE}) {
    Reached.clear();
    EXPECT_EQ(::SendMessageW(window, msg, 0, 0), 1) << msg;
    EXPECT_TRUE(Reached.empty()) << msg;
  }
  // Pressing goes to the window's own handling with drawing switched off around it.
  Reached.clear();
  ::SendMessageW(window, BM_SETSTATE, TRUE, 0);
  std::vector<UINT> seen;
  for (const UINT msg : Reached) {
    if (msg == WM_SETREDRAW || msg == BM_SETSTATE) seen.push_back(msg);
  }
  EXPECT_EQ(seen, (std::vector<UINT>{WM_SETREDRAW, BM_SETSTATE, WM_SETREDRAW}));
}

TEST_F(ButtonAdapterTest, PaintingBuildsTheCacheFromTheSection) {
  const HWND window = Button(BS_PUSHBUTTON, L"WWW");
  Owned<TacBtnWnd> adapter = Skin(window);
  ::SendMessageW(window, WM_PAINT, 0, 0);
  TsCommonData& data = *adapter->GetCommonData();
  TBitmap* cache = data.GetCacheBmp();
  ASSERT_NE(cache, nullptr);
  EXPECT_FALSE(data.BGChanged);
  EXPECT_EQ(cache->GetWidth(), 60);
  EXPECT_EQ(cache->GetHeight(), 24);
  EXPECT_EQ(ColorToRGB(cache->GetCanvas().GetPixel(8, 12)), 0xFFFFFFu);
  int red = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 60; ++x) red += ColorToRGB(cache->GetCanvas().GetPixel(x, y)) == 0x0000FF;
  }
  EXPECT_GT(red, 5);

  // Disabled, the picture is mixed towards what lies behind.
  ::EnableWindow(window, FALSE);
  ::SendMessageW(window, WM_PAINT, 0, 0);
  EXPECT_NE(ColorToRGB(cache->GetCanvas().GetPixel(8, 12)), 0xFFFFFFu);
}

}  // namespace
}  // namespace trovana::skin
