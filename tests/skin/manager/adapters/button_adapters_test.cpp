#include "trovana/skin/manager/adapters/button_adapters.h"

#include "trovana/platform/standard/containers/panel.h"
#include "trovana/skin/manager/adapters/adapter_choice.h"
#include "trovana/skin/manager/skins/third_party_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/standard/buttons/bit_button.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/skin/manager/adapters/check_box_adapter.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

using namespace test;

class ButtonAdapterTest : public ManagedFormTest {
 protected:
  void SetUp() override {
    ManagedFormTest::SetUp();
    RecordedMessages().clear();
  }

  HWND Button(DWORD style, const wchar_t* caption = L"OK", const wchar_t* windowClass = L"BUTTON") {
    return ::CreateWindowExW(0, windowClass, caption, WS_CHILD | WS_VISIBLE | style, 5, 5, 60, 24,
                             Form().GetHandle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  }
  // The button skinned with the test skin's white section, whose text is red.
  Owned<TacBtnWnd> Skin(HWND window) {
    return New<TacBtnWnd>(window, nullptr, FManager.get(), L"EDIT", true);
  }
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
  const HWND window = Button(0, L"Raw", kRecordingWindowClass);
  Owned<TacBtnWnd> adapter = Skin(window);
  for (const UINT msg : {WM_ERASEBKGND, WM_NCPAINT, WM_UPDATEUISTATE}) {
    RecordedMessages().clear();
    EXPECT_EQ(::SendMessageW(window, msg, 0, 0), 1) << msg;
    EXPECT_TRUE(RecordedMessages().empty()) << msg;
  }
  // Pressing goes to the window's own handling with drawing switched off around it.
  RecordedMessages().clear();
  ::SendMessageW(window, BM_SETSTATE, TRUE, 0);
  std::vector<UINT> seen;
  for (const UINT msg : RecordedMessages()) {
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

TEST_F(ButtonAdapterTest, PaintSkippedWhileTheParentUpdatesWaitsForTheRepaint) {
  auto& host = *NewIn<TSkinnedPanel>(&Form());
  host.SetParent(&Form());
  host.SetBounds(0, 0, 200, 100);
  auto& button = *NewIn<TButton>(&Form());
  auto& box = *NewIn<TCheckBox>(&Form());
  for (TButtonControl* control : std::initializer_list<TButtonControl*>{&button, &box}) {
    control->SetParent(&host);
    control->SetBounds(10, control == &box ? 40 : 10, 80, 24);
    control->SetCaption(L"OK");
  }
  ShowAndActivate(Form());
  for (TButtonControl* control : std::initializer_list<TButtonControl*>{&button, &box}) {
    SCOPED_TRACE(control == &box ? "check box" : "button");
    Owned<TsCommonData> data = New<TsCommonData>(control, true);
    const auto cacheWidth = [&] {
      return data->GetCacheBmp() ? data->GetCacheBmp()->GetWidth() : 0;
    };
    const HWND window = control->GetHandle();
    Owned<TacMainWnd> adapter =
        control == &box
            ? Owned<TacMainWnd>(
                  New<TacCheckBoxWnd>(window, data.get(), FManager.get(), L"EDIT", true))
            : Owned<TacMainWnd>(New<TacBtnWnd>(window, data.get(), FManager.get(), L"EDIT", true));
    ASSERT_TRUE(data->DependsOnParent());

    host.Data().BGChanged = true;
    ::SendMessageW(window, WM_PAINT, 0, 0);
    // Nothing painted, and the skin state remembers why.
    EXPECT_TRUE(data->GetUpdating());
    EXPECT_EQ(cacheWidth(), 0);

    host.Data().BGChanged = false;
    SendSkinCommand(window, SKC_REPAINT);
    EXPECT_FALSE(data->GetUpdating());
    EXPECT_EQ(cacheWidth(), 80);
  }
}

// The rows that hold a pixel of the colour.
int RowsWith(TBitmap& bitmap, uint32_t rgb) {
  int rows = 0;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    for (int x = 0; x < bitmap.GetWidth(); ++x) {
      if (ColorToRGB(bitmap.GetCanvas().GetPixel(x, y)) == rgb) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

TEST_F(ButtonAdapterTest, RawButtonsWriteInTheirWindowsFont) {
  const HWND window = ::CreateWindowExW(0, L"BUTTON", L"Wide", WS_CHILD | WS_VISIBLE, 5, 5, 160, 60,
                                        Form().GetHandle(), nullptr, nullptr, nullptr);
  LOGFONTW large{};
  large.lfHeight = -32;
  ::lstrcpynW(large.lfFaceName, L"Arial", LF_FACESIZE);
  const HFONT font = ::CreateFontIndirectW(&large);
  ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  {
    Owned<TacBtnWnd> adapter = Skin(window);
    ::SendMessageW(window, WM_PAINT, 0, 0);
    // The red caption is as high as the window's 32-pixel font, not the canvas's own.
    EXPECT_GT(RowsWith(*adapter->GetCommonData()->GetCacheBmp(), 0x0000FF), 18);
  }
  ::DestroyWindow(window);
  ::DeleteObject(font);

  // A multi-line caption wraps in a narrow button.
  const HWND narrow = Button(BS_MULTILINE, L"Three short words");
  ::SetWindowPos(narrow, nullptr, 0, 0, 50, 60, SWP_NOMOVE | SWP_NOZORDER);
  Owned<TacBtnWnd> wrapping = Skin(narrow);
  ::SendMessageW(narrow, WM_PAINT, 0, 0);
  const int lines = RowsWith(*wrapping->GetCommonData()->GetCacheBmp(), 0x0000FF);
  const TSize line = Form().GetCanvas().TextExtent(L"Wh");
  EXPECT_GT(lines, line.cy + 2);
}

// Four 8 x 8 frames in their own colours; the top-left pixel is the key colour.
Owned<TBitmap> FourGlyphs() {
  Owned<TBitmap> glyph = New<TBitmap>(32, 8, pf24bit);
  const TColor colours[] = {clLime, clBlue, clYellow, clAqua};
  for (int i = 0; i < 4; ++i) {
    glyph->GetCanvas().GetBrush().SetColor(colours[i]);
    glyph->GetCanvas().FillRect(TRect{i * 8, 0, i * 8 + 8, 8});
  }
  glyph->GetCanvas().SetPixel(0, 0, clFuchsia);
  return glyph;
}

int CountColour(TBitmap& bitmap, uint32_t rgb) {
  int count = 0;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    for (int x = 0; x < bitmap.GetWidth(); ++x) {
      count += ColorToRGB(bitmap.GetCanvas().GetPixel(x, y)) == rgb;
    }
  }
  return count;
}

TEST_F(ButtonAdapterTest, BitButtonShowsTheGlyphOfItsState) {
  auto& button = Add<TBitBtn>(TRect{5, 5, 85, 35});
  button.SetCaption(L"Go");
  button.SetGlyph(FourGlyphs().get());
  button.SetNumGlyphs(4);
  Owned<TsCommonData> data = New<TsCommonData>(&button, true);
  data->SetSkinSection(L"EDIT");
  Owned<TacBitBtnWnd> adapter =
      New<TacBitBtnWnd>(button.GetHandle(), data.get(), FManager.get(), L"EDIT", true);
  ::SendMessageW(button.GetHandle(), WM_PAINT, 0, 0);
  TBitmap& cache = *data->GetCacheBmp();
  // Frame 0 without its key pixel, which shows the background.
  EXPECT_EQ(CountColour(cache, 0x00FF00), 63);
  EXPECT_EQ(CountColour(cache, 0xFFFF00), 0);
  // Nothing of the next frame beside it.
  EXPECT_EQ(CountColour(cache, 0xFF0000), 0);

  ::SendMessageW(button.GetHandle(), BM_SETSTATE, TRUE, 0);
  ::SendMessageW(button.GetHandle(), WM_PAINT, 0, 0);
  EXPECT_EQ(CountColour(cache, 0x00FF00), 0);
  EXPECT_EQ(CountColour(cache, 0xFFFF00), 64);  // Frame 3, aqua.
  ::SendMessageW(button.GetHandle(), BM_SETSTATE, FALSE, 0);
}

TEST_F(ButtonAdapterTest, ListedClassesGetTheirAdapter) {
  // A class in two lists takes the adapter of the first.
  FManager->GetThirdParty().SetListText(1, L"TPanel\r\nTBitBtn");
  FManager->GetThirdParty().SetListText(2, L"TBitBtn");
  FManager->UpdateThirdNames(false);
  auto& bit = Add<TBitBtn>(TRect{5, 5, 85, 35});
  auto& panel = Add<TPanel>(TRect{5, 40, 85, 70});
  Owned<TsCommonData> bitData = New<TsCommonData>(&bit, true);
  Owned<TsCommonData> panelData = New<TsCommonData>(&panel, true);

  Owned<TacMainWnd> adapter = AdaptListedControl(bit, *bitData, *FManager);
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(adapter->ClassName(), L"TacBtnWnd");
  EXPECT_EQ(bitData->GetSkinSection(), L"BUTTON");
  // Skinned already: nothing more.
  EXPECT_EQ(AdaptListedControl(bit, *bitData, *FManager), nullptr);
  adapter.reset();

  FManager->GetThirdParty().SetListText(1, L"TPanel");
  FManager->UpdateThirdNames(false);
  adapter = AdaptListedControl(bit, *bitData, *FManager);
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(adapter->ClassName(), L"TacBitBtnWnd");
  EXPECT_NE(AdaptListedControl(panel, *panelData, *FManager), nullptr);
}

}  // namespace
}  // namespace trovana::skin
