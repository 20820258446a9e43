#include "trovana/skin/manager/adapters/window_adapter.h"

#include <gtest/gtest.h>
#include <uxtheme.h>

#include <vector>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

using namespace test;

// A raw window that keeps what reaches its own procedure.
struct TRecorded {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
};
std::vector<TRecorded> Recorded;
LRESULT RecorderBgColor = 0;

LRESULT CALLBACK RecorderProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  Recorded.push_back({msg, wParam, lParam});
  if (msg == SkinCommandMessage && SkinCommandOf(wParam) == SKC_GET_BG_COLOR) {
    return RecorderBgColor;
  }
  if (msg == WM_PAINT && wParam == 0) {
    PAINTSTRUCT paint;
    ::BeginPaint(window, &paint);
    ::EndPaint(window, &paint);
    return 0;
  }
  return ::DefWindowProcW(window, msg, wParam, lParam);
}

class WindowAdapterTest : public ManagedFormTest {
 protected:
  void SetUp() override {
    ManagedFormTest::SetUp();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = RecorderProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TAdapterRecorder";
    ::RegisterClassW(&windowClass);
    Recorded.clear();
    RecorderBgColor = 0;
  }

  HWND RawWindow(HWND parent, const TRect& bounds = {5, 5, 45, 25}) {
    return ::CreateWindowExW(0, L"TAdapterRecorder", L"Raw", WS_CHILD | WS_VISIBLE, bounds.Left,
                             bounds.Top, bounds.Width(), bounds.Height(), parent, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
  }
  bool Reached(UINT msg) const {
    for (const TRecorded& message : Recorded) {
      if (message.Msg == msg) return true;
    }
    return false;
  }
};

TEST_F(WindowAdapterTest, RawWindowsGetTheirProcedureBack) {
  const HWND window = RawWindow(Form().GetHandle());
  const auto before = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
  TacMainWnd* adapter = New<TacMainWnd>(window, nullptr, nullptr, L"EDIT", true).release();
  EXPECT_EQ(GetAdapterOf(window), adapter);
  EXPECT_NE(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)), before);
  EXPECT_TRUE(adapter->GetOwnsCommonData());
  EXPECT_EQ(adapter->GetCommonData()->GetSkinSection(), L"EDIT");
  EXPECT_EQ(adapter->GetCaption(), L"Raw");
  EXPECT_TRUE(SkinCommandIsOne(window, SKC_IS_SKINNED));
  EXPECT_FALSE(Reached(SkinCommandMessage));

  ::SetWindowTextW(window, L"A longer caption");
  EXPECT_EQ(adapter->GetCaption(), L"A longer caption");

  ReleaseAdapter(window, false, false, adapter);
  ASSERT_NE(adapter, nullptr);
  EXPECT_TRUE(adapter->GetHookRemoved());
  EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)), before);
  EXPECT_EQ(GetAdapterOf(window), nullptr);
  EXPECT_FALSE(SkinCommandIsOne(window, SKC_IS_SKINNED));
  // A second release only frees.
  ReleaseAdapter(window, true, false, adapter);
  EXPECT_EQ(adapter, nullptr);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)), before);
  ReleaseAdapter(window, true, false, adapter);

  // Destroying the window releases the adapter, which can then be freed.
  const HWND other = RawWindow(Form().GetHandle());
  TacMainWnd* second = New<TacMainWnd>(other, nullptr, nullptr, L"EDIT", true).release();
  ::DestroyWindow(other);
  EXPECT_TRUE(second->GetHookRemoved());
  EXPECT_TRUE(Reached(WM_NCDESTROY));
  ReleaseAdapter(other, true, false, second);
  EXPECT_EQ(second, nullptr);
}

// Whether the window draws with its visual style: a style taken away names no theme class.
bool DrawsWithVisualStyle(HWND window) {
  const HTHEME theme = ::OpenThemeData(window, L"BUTTON");
  if (theme) ::CloseThemeData(theme);
  return theme != nullptr;
}

TEST_F(WindowAdapterTest, ReleasedWindowsGetTheirVisualStyleBack) {
  const auto button = [&] {
    return ::CreateWindowExW(0, L"BUTTON", L"Push", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 5, 5, 60,
                             24, Form().GetHandle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  };
  const HWND plain = button();
  ASSERT_TRUE(DrawsWithVisualStyle(plain));
  TacMainWnd* adapter = New<TacMainWnd>(plain, nullptr, nullptr, L"BUTTON", true).release();
  EXPECT_FALSE(DrawsWithVisualStyle(plain));
  ReleaseAdapter(plain, true, false, adapter);
  EXPECT_TRUE(DrawsWithVisualStyle(plain));

  const HWND scrolled = button();
  TacScrollWnd* scroll = New<TacScrollWnd>(scrolled, nullptr, nullptr, L"", true).release();
  EXPECT_FALSE(DrawsWithVisualStyle(scrolled));
  ReleaseScrollAdapter(scrolled, true, false, scroll);
  EXPECT_TRUE(DrawsWithVisualStyle(scrolled));
}

// The program subclasses the raw window over the adapter, and the adapter goes first: the program's
// procedure stays the window's and hears it, and what it passes on reaches the window's own.
WNDPROC OverAdapter = nullptr;
int HeardOverAdapter = 0;
LRESULT CALLBACK ProcedureOverAdapter(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SETTEXT) ++HeardOverAdapter;
  return ::CallWindowProcW(OverAdapter, window, msg, wParam, lParam);
}

TEST_F(WindowAdapterTest, ARawWindowsSubclassPutOverTheAdapterOutlivesIt) {
  const HWND window = RawWindow(Form().GetHandle());
  TacMainWnd* adapter = New<TacMainWnd>(window, nullptr, nullptr, L"EDIT", true).release();
  HeardOverAdapter = 0;
  OverAdapter = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ProcedureOverAdapter)));
  ReleaseAdapter(window, true, false, adapter);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)),
            &ProcedureOverAdapter);
  Recorded.clear();
  ::SetWindowTextW(window, L"Heard");
  EXPECT_EQ(HeardOverAdapter, 1);
  EXPECT_TRUE(Reached(WM_SETTEXT));
  ::DestroyWindow(window);
}

TEST_F(WindowAdapterTest, ControlsAreHookedThroughWindowProc) {
  auto& panel = Add<TPanel>();
  const HWND window = panel.GetHandle();
  const auto before = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
  const TWndMethod ownProc = panel.WindowProc;
  Owned<TsCommonData> data = New<TsCommonData>(&panel, true);
  data->SetSkinSection(L"EDIT");
  {
    Owned<TacMainWnd> adapter = New<TacMainWnd>(window, data.get(), nullptr, L"PANEL", true);
    EXPECT_FALSE(adapter->GetOwnsCommonData());
    EXPECT_EQ(data->GetSkinSection(), L"EDIT");  // A state's own section is kept.
    EXPECT_EQ(adapter->GetSkinManager(), FManager.get());
    EXPECT_NE(panel.WindowProc, ownProc);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)), before);
    EXPECT_TRUE(panel.GetControlStyle().Contains(csOpaque));
    EXPECT_EQ(panel.Perform(SkinCommandMessage, MakeSkinCommand(SKC_IS_SKINNED), 0), 1);
    // Freed while the control lives: the control gets its own handling back.
  }
  EXPECT_EQ(panel.WindowProc, ownProc);
  EXPECT_EQ(GetAdapterOf(window), nullptr);

  // Destroying the window hands WindowProc back as well.
  TacMainWnd* adapter = New<TacMainWnd>(window, data.get(), nullptr, L"PANEL", true).release();
  panel.SetParent(nullptr);
  panel.DestroyHandle();
  EXPECT_EQ(panel.WindowProc, ownProc);
  EXPECT_TRUE(adapter->GetHookRemoved());
  ReleaseAdapter(window, true, false, adapter);
}

TEST_F(WindowAdapterTest, MessagesThatTheBaseHandles) {
  const HWND window = RawWindow(Form().GetHandle());
  Owned<TacMainWnd> adapter = New<TacMainWnd>(window, nullptr, nullptr, L"EDIT", true);

  ::SendMessageW(window, WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
  EXPECT_FALSE(Reached(WM_UPDATEUISTATE));

  const Owned<TBitmap> bitmap = CreateBitmap24(10, 10);
  const HDC dc = bitmap->GetCanvas().GetBareHandle();
  ::SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  ASSERT_FALSE(Recorded.empty());
  EXPECT_EQ(Recorded.back().Msg, static_cast<UINT>(WM_PAINT));
  EXPECT_EQ(Recorded.back().WParam, reinterpret_cast<WPARAM>(dc));
  EXPECT_EQ(Recorded.back().LParam, PRF_CLIENT);

  // The window's own colour wins; without one the section's (white) answers.
  RecorderBgColor = 0x123456;
  EXPECT_EQ(SendSkinCommand(window, SKC_GET_BG_COLOR), 0x123456);
  RecorderBgColor = 0;
  EXPECT_EQ(SendSkinCommand(window, SKC_GET_BG_COLOR), 0xFFFFFF);

  TacBackgroundInfo info;
  info.Kind = TacBackgroundKind::kNoAnswer;
  Recorded.clear();
  SendSkinCommand(window, SKC_GET_BG_INFO, ToLParam(&info));
  EXPECT_NE(info.Kind, TacBackgroundKind::kNoAnswer);
  EXPECT_FALSE(Reached(SkinCommandMessage));
  EXPECT_EQ(SendSkinCommand(window, SKC_GET_APPLICATION), ToLParam(&Application()));

  // A refresh from another manager goes on; one from ours is handled here.
  Recorded.clear();
  SendSkinCommand(window, SKC_REFRESH, 0);
  EXPECT_TRUE(Reached(SkinCommandMessage));
  Recorded.clear();
  adapter->GetCommonData()->BGChanged = false;
  SendSkinCommand(window, SKC_REFRESH, ToLParam(FManager.get()));
  EXPECT_FALSE(Reached(SkinCommandMessage));
  EXPECT_TRUE(Reached(WM_PAINT));
  EXPECT_TRUE(adapter->GetCommonData()->BGChanged);

  // Without an active manager everything goes on unchanged.
  FManager->SetActive(false);
  Recorded.clear();
  EXPECT_EQ(SendSkinCommand(window, SKC_IS_SKINNED), 0);
  RecorderBgColor = 0;
  EXPECT_EQ(SendSkinCommand(window, SKC_GET_BG_COLOR), 0);
  EXPECT_TRUE(Reached(SkinCommandMessage));
}

TEST_F(WindowAdapterTest, GeometryAndSearch) {
  auto& panel = Add<TPanel>({20, 30, 120, 80});
  const HWND window = RawWindow(panel.GetHandle(), {4, 6, 14, 26});
  HWND parent = nullptr;
  TRect windowRect, parentRect;
  TSize size;
  TPoint offset;
  ReadWindowGeometry(window, parent, windowRect, parentRect, size, offset);
  EXPECT_EQ(parent, panel.GetHandle());
  EXPECT_EQ(size, (TSize{10, 20}));
  EXPECT_EQ(offset, (TPoint{4, 6}));

  EXPECT_EQ(FindControlByHandle(panel.GetHandle(), &Form()), &panel);
  EXPECT_EQ(FindControlByHandle(window, &Form()), nullptr);
  // Components owned by components are searched too.
  auto* inner = NewIn<TPanel>(&panel);
  inner->SetParent(&panel);
  EXPECT_EQ(FindControlByHandle(inner->GetHandle(), &Form()), inner);
}

TEST_F(WindowAdapterTest, CacheOverASeeThroughParentShowsThePictureBehindIt) {
  // A picture whose every pixel tells where it lies, behind a see-through panel.
  auto& back = Add<TSkinnedPanel>({10, 10, 210, 160});
  back.Data().SetSkinSection(L"SEEN");
  auto* middle = NewIn<TSkinnedPanel>(&Form());
  middle->SetBoundsRect({30, 20, 130, 120});
  middle->SetParent(&back);
  middle->Data().SetSkinSection(L"CLEAR");
  const HWND window = RawWindow(middle->GetHandle(), {7, 9, 27, 29});
  Owned<TacMainWnd> adapter = New<TacMainWnd>(window, nullptr, nullptr, L"CLEAR", true);

  TBitmap& picture = *back.Data().GetCacheBmp();
  picture.SetSize(200, 150);
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 200; ++x) {
      ::SetPixel(picture.GetCanvas().GetBareHandle(), x, y, RGB(x, y, 77));
    }
  }
  back.Data().BGChanged = false;
  TsCommonData& data = *adapter->GetCommonData();
  data.BGChanged = true;
  PrepareAdapterCache(&data, window, false);
  EXPECT_EQ(Pixels::Of(*data.GetCacheBmp()).At({0, 0}), RGBColor(37, 29, 77));
  EXPECT_EQ(Pixels::Of(*data.GetCacheBmp()).At({19, 19}), RGBColor(56, 48, 77));
}

TEST_F(WindowAdapterTest, TopWindowOfAnOwnedPopupIsThePopup) {
  const HWND popup =
      ::CreateWindowExW(0, L"TAdapterRecorder", L"Popup", WS_POPUP, 0, 0, 100, 80,
                        Form().GetHandle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  const HWND child = RawWindow(popup);
  ASSERT_EQ(::GetParent(popup), Form().GetHandle());  // Its owner, not a parent.
  Recorded.clear();
  NotifyTopWindow(child);
  bool asked = false;
  for (const TRecorded& message : Recorded) {
    asked |=
        message.Msg == SkinCommandMessage && SkinCommandOf(message.WParam) == SKC_ADAPT_CONTROL;
  }
  EXPECT_TRUE(asked);
  ::DestroyWindow(popup);
}

TEST_F(WindowAdapterTest, CacheAndCornersShowTheParent) {
  auto& parent = Add<TSkinnedPanel>({10, 10, 110, 110});
  parent.Data().SetSkinSection(L"FLAT");  // Black.
  const HWND window = RawWindow(parent.GetHandle(), {5, 5, 25, 25});
  Owned<TacMainWnd> adapter = New<TacMainWnd>(window, nullptr, nullptr, L"EDIT", true);
  TsCommonData& data = *adapter->GetCommonData();
  ASSERT_GE(data.BorderIndex, 0);

  ASSERT_TRUE(data.BGChanged);
  PrepareAdapterCache(&data, window, false);
  EXPECT_FALSE(data.BGChanged);
  TBitmap& cache = *data.GetCacheBmp();
  EXPECT_EQ(cache.GetWidth(), 20);
  EXPECT_EQ(cache.GetHeight(), 20);
  // Unchanged backgrounds are not painted again.
  FillSolidRect(cache.GetCanvas().GetBareHandle(), cache.GetBounds(), kGreen);
  PrepareAdapterCache(&data, window, false);
  EXPECT_EQ(Pixels::Of(cache).Count(kGreen), 400);

  // Key-coloured corners of the border take the parent's colour.
  adapter->ReadGeometry();
  PaintBorderCorners(&data, 0, *adapter);
  EXPECT_EQ(Pixels::Of(cache).At({0, 0}), clBlack);
  EXPECT_EQ(Pixels::Of(cache).At({19, 19}), clBlack);
  EXPECT_EQ(Pixels::Of(cache).Count(clBlack), 2);

  // A resized window needs a new cache; one a pixel wide gets no corners.
  data.BGChanged = false;
  ::SetWindowPos(window, nullptr, 0, 0, 1, 20, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(data.BGChanged);
  adapter->ReadGeometry();
  FillSolidRect(cache.GetCanvas().GetBareHandle(), cache.GetBounds(), kGreen);
  PaintBorderCorners(&data, 0, *adapter);
  EXPECT_EQ(Pixels::Of(cache).Count(kGreen), 400);

  // Children of standard dialogs keep their corners too.
  DialogAdapterMode = true;
  const HWND child = RawWindow(parent.GetHandle(), {30, 5, 50, 25});
  Owned<TacMainWnd> dialogChild = New<TacMainWnd>(child, nullptr, nullptr, L"EDIT", true);
  DialogAdapterMode = false;
  EXPECT_TRUE(dialogChild->GetDialogChild());
  TsCommonData& childData = *dialogChild->GetCommonData();
  PrepareAdapterCache(&childData, child, false);
  dialogChild->ReadGeometry();
  FillSolidRect(childData.GetCacheBmp()->GetCanvas().GetBareHandle(), {0, 0, 20, 20}, kGreen);
  PaintBorderCorners(&childData, 0, *dialogChild);
  EXPECT_EQ(Pixels::Of(*childData.GetCacheBmp()).Count(kGreen), 400);
}

}  // namespace
}  // namespace trovana::skin
