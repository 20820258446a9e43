#include "trovana/skin/manager/adapters/scroll_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/startup.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

using namespace test;

class ScrollWindowTest : public ManagedFormTest {
 protected:
  void SetUp() override {
    ManagedFormTest::SetUp();
    RecordedMessages().clear();
  }
  void TearDown() override {
    if (FAdapter) FAdapter->Free();
    FreeForm();
  }

  HWND Scrolled(HWND parent, const TRect& bounds, DWORD exStyle = 0) {
    const HWND window = ::CreateWindowExW(exStyle | WS_EX_CLIENTEDGE, kRecordingWindowClass, L"",
                                          WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                                          bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                                          parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetScrollRange(window, SB_HORZ, 0, 100, FALSE);
    ::SetScrollRange(window, SB_VERT, 0, 100, FALSE);
    return window;
  }
  TacScrollWnd* Adapt(HWND window) {
    FAdapter = New<TacScrollWnd>(window, nullptr, nullptr, L"EDIT", true).release();
    return FAdapter;
  }
  static TRect ClientOnScreen(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
  }
  static LRESULT HitAt(HWND window, int x, int y) {
    return ::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
  }

  TacScrollWnd* FAdapter = nullptr;
};

TEST_F(ScrollWindowTest, BarsTakeTheirRoomFromTheClientArea) {
  const HWND window = Scrolled(Form().GetHandle(), {10, 10, 210, 110});
  const TRect platformClient = ClientOnScreen(window);
  TacScrollWnd* adapter = Adapt(window);
  ASSERT_TRUE(adapter->GetHorzBar() && adapter->GetVertBar());
  EXPECT_EQ(GetScrollBarOf(window, SB_HORZ), adapter->GetHorzBar());
  EXPECT_EQ(GetScrollBarOf(window, SB_VERT), adapter->GetVertBar());
  EXPECT_EQ(GetScrollBarOf(window, 2), nullptr);
  EXPECT_EQ(adapter->GetHorzBar()->FMinThumb, kDefaultMinThumb);

  // The platform computed the frame without the bars; the adapter took their room.
  const int edge = ::GetSystemMetrics(SM_CXEDGE);
  EXPECT_EQ(adapter->GetLeftEdge(), edge);
  EXPECT_EQ(adapter->GetRightEdge(), edge);
  EXPECT_EQ(adapter->GetTopEdge(), ::GetSystemMetrics(SM_CYEDGE));
  EXPECT_EQ(adapter->GetBottomEdge(), ::GetSystemMetrics(SM_CYEDGE));
  EXPECT_TRUE(adapter->GetHorzBar()->FVisible);
  EXPECT_TRUE(adapter->GetVertBar()->FVisible);
  EXPECT_EQ(ClientOnScreen(window), platformClient);
  EXPECT_EQ(::GetWindowLongW(window, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL),
            WS_HSCROLL | WS_VSCROLL);
  // Hiding the styles for the calculation never reached the window.
  bool calculated = false;
  for (UINT msg : RecordedMessages()) {
    EXPECT_NE(msg, WM_STYLECHANGED);
    calculated |= msg == WM_NCCALCSIZE;
  }
  EXPECT_TRUE(calculated);

  // The bars lie along the client area, the vertical one on the right.
  const TRect client = ClientOnScreen(window);
  const TRect horz = HorzBarRect(*adapter, window);
  const TRect vert = VertBarRect(*adapter, window);
  const int thickness = ::GetSystemMetrics(SM_CYHSCROLL);
  EXPECT_EQ(horz, (TRect{client.Left, client.Bottom, client.Right, client.Bottom + thickness}));
  EXPECT_EQ(vert, (TRect{client.Right, client.Top, client.Right + ::GetSystemMetrics(SM_CXVSCROLL),
                         client.Bottom}));
  TRect picked;
  EXPECT_TRUE(BarRect(*adapter, SB_VERT, window, picked));
  EXPECT_EQ(picked, vert);
  EXPECT_FALSE(BarRect(*adapter, 2, window, picked));

  EXPECT_EQ(HitAt(window, horz.Left + 30, horz.Top + 2), HTHSCROLL);
  EXPECT_EQ(HitAt(window, vert.Left + 2, vert.Top + 30), HTVSCROLL);
  EXPECT_EQ(HitAt(window, client.Left + 5, client.Top + 5), HTCLIENT);
  // The corner is no grip for a window that does not reach its form's client corner.
  EXPECT_NE(HitAt(window, vert.Left + 2, horz.Top + 2), HTBOTTOMRIGHT);

  // A disabled bar is hit as nothing.
  ::EnableScrollBar(window, SB_HORZ, ESB_DISABLE_BOTH);
  EXPECT_EQ(HitAt(window, horz.Left + 30, horz.Top + 2), HTNOWHERE);
}

TEST_F(ScrollWindowTest, LowWindowKeepsTheStyleButShowsNoBar) {
  const int thickness = ::GetSystemMetrics(SM_CYHSCROLL);
  const HWND window = Scrolled(Form().GetHandle(), {10, 10, 210, 10 + thickness / 2});
  TacScrollWnd* adapter = Adapt(window);
  EXPECT_FALSE(adapter->GetHorzBar()->FVisible);
  EXPECT_EQ(adapter->GetHorzBar()->FStyleFlags, 8);
  EXPECT_NE(::GetWindowLongW(window, GWL_STYLE) & WS_HSCROLL, 0);

  ::SetWindowPos(window, nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(adapter->GetHorzBar()->FVisible);
  const TRect client = ClientOnScreen(window);
  EXPECT_EQ(HorzBarRect(*adapter, window).Top, client.Bottom);

  // A style without the bar gives no bar at the next calculation.
  ::SetWindowLongW(window, GWL_STYLE, ::GetWindowLongW(window, GWL_STYLE) & ~WS_HSCROLL);
  RefreshWindowFrame(window, true);
  EXPECT_EQ(adapter->GetHorzBar()->FStyleFlags, 0);
  EXPECT_FALSE(adapter->GetHorzBar()->FVisible);
  EXPECT_EQ(HorzBarRect(*adapter, window).Height(), 0);
}

TEST_F(ScrollWindowTest, LeftScrollBarStyleMovesTheVerticalBar) {
  const HWND window = Scrolled(Form().GetHandle(), {10, 10, 210, 110});
  TacScrollWnd* adapter = Adapt(window);
  EXPECT_FALSE(adapter->GetBarsOnLeft());
  ::SetWindowLongW(window, GWL_EXSTYLE,
                   ::GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_LEFTSCROLLBAR);
  EXPECT_TRUE(adapter->GetBarsOnLeft());
  RefreshWindowFrame(window, true);
  const TRect client = ClientOnScreen(window);
  const TRect vert = VertBarRect(*adapter, window);
  EXPECT_EQ(vert.Right, client.Left);
  EXPECT_EQ(HorzBarRect(*adapter, window).Left, client.Left);
  EXPECT_EQ(HitAt(window, vert.Left + 2, vert.Top + 30), HTVSCROLL);
}

TEST_F(ScrollWindowTest, SizeGripOnlyInTheFormsCorner) {
  RECT formClient{};
  ::GetClientRect(Form().GetHandle(), &formClient);
  // The window fills its form's client area up to the bottom-right corner.
  const HWND window = Scrolled(Form().GetHandle(), {formClient.right - 200, formClient.bottom - 100,
                                                    formClient.right, formClient.bottom});
  TacScrollWnd* adapter = Adapt(window);
  const TRect horz = HorzBarRect(*adapter, window);
  const TRect vert = VertBarRect(*adapter, window);
  const TRect corner{horz.Right, horz.Top, vert.Right, horz.Bottom};
  EXPECT_TRUE(SizeGripApplies(*adapter, window, corner));
  EXPECT_EQ(HitAt(window, corner.Left + 2, corner.Top + 2), HTBOTTOMRIGHT);
  const TRect moved{corner.Left - 1, corner.Top, corner.Right - 1, corner.Bottom};
  EXPECT_FALSE(SizeGripApplies(*adapter, window, moved));

  // A window inside another child window never has the grip.
  const HWND holder = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0,
                                        formClient.right, formClient.bottom, Form().GetHandle(),
                                        nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ::SetParent(window, holder);
  EXPECT_FALSE(SizeGripApplies(*adapter, window, corner));
}

TEST_F(ScrollWindowTest, BarClicksOfOtherButtonsAndTheVerticalCommandAreSwallowed) {
  const HWND window = Scrolled(Form().GetHandle(), {10, 10, 210, 110});
  Adapt(window);
  const struct {
    UINT Msg;
    WPARAM WParam;
    bool Reaches;
  } cases[] = {
      {WM_NCRBUTTONDOWN, HTHSCROLL, false}, {WM_NCRBUTTONUP, HTVSCROLL, false},
      {WM_NCMBUTTONDOWN, HTVSCROLL, false}, {WM_NCMBUTTONUP, HTHSCROLL, false},
      {WM_NCMBUTTONUP, HTBORDER, true},     {WM_SYSCOMMAND, 0xF077, false},
      {WM_SYSCOMMAND, 0xF078, true},        {WM_UPDATEUISTATE, 0, false},
  };
  for (const auto& entry : cases) {
    RecordedMessages().clear();
    ::SendMessageW(window, entry.Msg, entry.WParam, 0);
    bool reached = false;
    for (UINT msg : RecordedMessages()) reached |= msg == entry.Msg;
    EXPECT_EQ(reached, entry.Reaches) << entry.Msg << " " << entry.WParam;
  }
}

TEST_F(ScrollWindowTest, ReleaseGivesTheWindowItsBarsBack) {
  const HWND window = Scrolled(Form().GetHandle(), {10, 10, 210, 110});
  const auto before = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
  const TRect platformClient = ClientOnScreen(window);
  TacScrollWnd* adapter = Adapt(window);
  FAdapter = nullptr;
  EXPECT_TRUE(SetMinThumb(window, kMinThumbVert, 20));
  EXPECT_EQ(adapter->GetVertBar()->FMinThumb, 20);
  EXPECT_EQ(adapter->GetHorzBar()->FMinThumb, kDefaultMinThumb);

  ReleaseScrollAdapter(window, false, true, adapter);
  ASSERT_NE(adapter, nullptr);
  EXPECT_TRUE(adapter->GetHookRemoved());
  EXPECT_EQ(adapter->GetHorzBar(), nullptr);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)), before);
  EXPECT_FALSE(SetMinThumb(window, kMinThumbBoth, 5));
  EXPECT_EQ(GetScrollBarOf(window, SB_HORZ), nullptr);
  EXPECT_EQ(ClientOnScreen(window), platformClient);
  ReleaseScrollAdapter(window, true, false, adapter);
  EXPECT_EQ(adapter, nullptr);

  // Destroying the window releases an adapter, which is then only freed.
  const HWND other = Scrolled(Form().GetHandle(), {10, 10, 210, 110});
  TacScrollWnd* second = New<TacScrollWnd>(other, nullptr, nullptr, L"EDIT", true).release();
  ::DestroyWindow(other);
  EXPECT_TRUE(second->GetHookRemoved());
  EXPECT_EQ(second->GetVertBar(), nullptr);
  second->Free();
}

TEST_F(ScrollWindowTest, BaseAdapterMarksItsCacheAndRepaintsItsFrame) {
  const HWND window = Scrolled(Form().GetHandle(), {10, 10, 210, 110});
  FAdapter = New<TacBaseWnd>(window, nullptr, nullptr, L"EDIT", true).release();
  TsCommonData& data = *FAdapter->GetCommonData();
  ASSERT_TRUE(data.Skinned(false));
  data.BGChanged = false;
  // A new size marks the cache changed, and the bars' repaint that follows builds it anew.
  ::SetWindowPos(window, nullptr, 0, 0, 180, 90, SWP_NOMOVE | SWP_NOZORDER);
  ASSERT_NE(data.GetCacheBmp(), nullptr);
  EXPECT_EQ(data.GetCacheBmp()->GetSize(), (TSize{180, 90}));
  EXPECT_FALSE(data.BGChanged);
  EXPECT_TRUE(FAdapter->GetHorzBar()->FVisible);

  const auto reached = [](UINT wanted) {
    for (UINT msg : RecordedMessages()) {
      if (msg == wanted) return true;
    }
    return false;
  };
  RecordedMessages().clear();
  ::SendMessageW(window, 0x2100, 0, 0);
  EXPECT_FALSE(reached(0x2100));
  RecordedMessages().clear();
  ::SendMessageW(window, WM_ENABLE, TRUE, 0);
  EXPECT_TRUE(reached(WM_ENABLE));
  EXPECT_TRUE(reached(WM_NCPAINT));
  RecordedMessages().clear();
  ::SendMessageW(window, SkinCommandMessage, MakeSkinCommand(SKC_REFRESH),
                 ToLParam(data.GetSkinManager()));
  EXPECT_TRUE(reached(WM_NCPAINT));
}

TEST_F(ScrollWindowTest, ControlsFollowTheSkin) {
  auto& panel = Add<TSkinnedPanel>();
  TsCommonData& data = panel.Data();
  data.SetSkinSection(L"EDIT");
  data.UpdateIndexes();
  ASSERT_TRUE(data.Skinned(false));
  TacScrollWnd* adapter = nullptr;
  UpdateScrollAdapter(data, adapter);
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(GetAdapterOf(panel.GetHandle()), adapter);
  EXPECT_EQ(adapter->GetCommonData(), &data);
  // A kept adapter is kept.
  TacScrollWnd* kept = adapter;
  UpdateScrollAdapter(data, adapter);
  EXPECT_EQ(adapter, kept);

  // A state without a section is not skinned.
  const int index = data.SkinIndex;
  data.SkinIndex = -1;
  UpdateScrollAdapter(data, adapter);
  EXPECT_EQ(adapter, nullptr);
  EXPECT_EQ(GetAdapterOf(panel.GetHandle()), nullptr);
  data.SkinIndex = index;
  UpdateScrollAdapter(data, adapter);
  ASSERT_NE(adapter, nullptr);
  adapter->Free();
}

}  // namespace
}  // namespace trovana::skin
