#include "trovana/skin/manager/adapters/scroll_tracking.h"

#include <gtest/gtest.h>

#include "tests/skin/manager/adapters/bar_skin.h"
#include "tests/skin/manager/managed_form_test.h"
#include "tests/support/window_test.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/library.h"

namespace trovana::skin {
namespace {

using namespace test;

class ScrollTrackingTest : public ManagedFormTest {
 protected:
  Owned<TsSkinManager> MakeManager() override { return ManagerWithBarSkin(); }
  void SetUp() override {
    ManagedFormTest::SetUp();
    ScrollTracking = {};
    ScrolledWindows() = {};
  }
  void TearDown() override {
    ResetInput();
    if (FAdapter) FAdapter->Free();
    ManagedFormTest::TearDown();
    ScrollTracking = {};
  }

  HWND AdaptedWindow(DWORD exStyle = 0) {
    const HWND window = MakeScrolledWindow(Form().GetHandle(), {10, 10, 250, 170}, exStyle);
    FAdapter = New<TacBaseWnd>(window, nullptr, nullptr, L"EDIT", true).release();
    Pump();
    ScrolledWindows().Records.clear();
    return window;
  }
  TRect Bar(HWND window, int kind) const {
    TRect rect;
    BarRect(*FAdapter, kind, window, rect);
    return rect;
  }
  // The middle of the second arrow, on the screen.
  TPoint SecondArrow(HWND window, int kind) const {
    const TRect bar = Bar(window, kind);
    const int half = DefaultArrowLength / 2;
    return kind == SB_HORZ ? TPoint(bar.Right - half, bar.Center().Y)
                           : TPoint(bar.Center().X, bar.Bottom - half);
  }
  // The colour of the glyph of the second arrow of the vertical bar.
  TColor DownGlyph(HWND window) const {
    RECT frame{};
    ::GetWindowRect(window, &frame);
    return Pixels::OfWindow(window).At(SecondArrow(window, SB_VERT) -
                                       TPoint(frame.left, frame.top));
  }
  static int CountOf(int code) {
    int count = 0;
    for (const TScrollRecord& record : ScrolledWindows().Records) count += record.Code == code;
    return count;
  }

  TacScrollWnd* FAdapter = nullptr;
};

TEST_F(ScrollTrackingTest, HeldArrowRepeatsWhileTheMouseIsOverIt) {
  const HWND window = AdaptedWindow();
  const TPoint arrow = SecondArrow(window, SB_VERT);
  const DWORD pressed = ::GetTickCount();
  HoldMouse(arrow);
  ASSERT_EQ(ScrolledWindows().Records.size(), 1u);
  EXPECT_EQ(ScrolledWindows().Records[0].Msg, static_cast<UINT>(WM_VSCROLL));
  EXPECT_EQ(ScrolledWindows().Records[0].Code, SB_LINEDOWN);
  EXPECT_EQ(DownGlyph(window), kGlyphColors[2]);

  ASSERT_TRUE(WaitUntil([] { return CountOf(SB_LINEDOWN) >= 2; }));
  EXPECT_GE(::GetTickCount() - pressed, 290u);
  ASSERT_TRUE(WaitUntil([] { return CountOf(SB_LINEDOWN) >= 5; }));

  // Off the arrow the press neither repeats nor looks pressed; back on it, it repeats again.
  MoveMouse({arrow.X - 60, arrow.Y});
  Pump();
  const int off = CountOf(SB_LINEDOWN);
  ::Sleep(200);
  Pump();
  EXPECT_EQ(CountOf(SB_LINEDOWN), off);
  EXPECT_EQ(DownGlyph(window), kGlyphColors[0]);
  MoveMouse(arrow);
  ASSERT_TRUE(WaitUntil([&] { return CountOf(SB_LINEDOWN) > off + 1; }));
  EXPECT_EQ(DownGlyph(window), kGlyphColors[2]);

  ReleaseMouse();
  const TScrollRecord last = ScrolledWindows().Records.back();
  EXPECT_EQ(last.Code, SB_ENDSCROLL);
  EXPECT_EQ(last.Position, 0);
  EXPECT_EQ(::GetScrollPos(window, SB_VERT), CountOf(SB_LINEDOWN));
  EXPECT_EQ(ScrollTracking.PressedPart, kBarPartNone);
  EXPECT_EQ(::GetCapture(), nullptr);
  const size_t ended = ScrolledWindows().Records.size();
  ::Sleep(150);
  Pump();
  EXPECT_EQ(ScrolledWindows().Records.size(), ended);
}

TEST_F(ScrollTrackingTest, PressEndsWhenAnotherWindowTakesTheMouse) {
  // A held arrow, and a thumb being dragged; then another window takes the mouse capture, as a
  // window that opens meanwhile does, while the button is still down.
  for (const bool thumb : {false, true}) {
    const HWND window = AdaptedWindow();
    const TRect rect = Bar(window, SB_HORZ);
    TacScrollBar& bar = *GetScrollBarOf(window, SB_HORZ);
    bar.ReadInfo(window);
    int length = 0;
    int start = 0;
    GetThumbExtent(bar, rect, length, start);
    const TPoint at = thumb ? TPoint(start + 2, rect.Center().Y) : SecondArrow(window, SB_HORZ);
    HoldMouse(at);
    if (thumb) {
      MoveMouse(at + TPoint(30, 0));
      Pump();
      ASSERT_TRUE(FAdapter->FDraggingThumb);
    }
    ASSERT_EQ(::GetCapture(), window);
    ::SetCapture(Form().GetHandle());

    const std::vector<TScrollRecord>& records = ScrolledWindows().Records;
    ASSERT_GE(records.size(), 2u) << thumb;
    EXPECT_EQ(records.back().Code, SB_ENDSCROLL) << thumb;
    if (thumb) {
      EXPECT_EQ(records[records.size() - 2].Code, SB_THUMBPOSITION);
    }
    EXPECT_FALSE(FAdapter->FDraggingThumb);
    EXPECT_EQ(ScrollTracking.PressedPart, kBarPartNone);
    // Neither the repetition nor the drag goes on.
    const size_t ended = records.size();
    MoveMouse(at + TPoint(thumb ? 60 : 0, 0));
    ::Sleep(400);
    Pump();
    EXPECT_EQ(records.size(), ended) << thumb;

    ::ReleaseCapture();
    ReleaseMouse();
    EXPECT_EQ(records.size(), ended) << thumb;
    FAdapter->Free();
    FAdapter = nullptr;
    ::DestroyWindow(window);
  }
}

TEST_F(ScrollTrackingTest, TrackPressPagesAndEndsTheScroll) {
  const HWND window = AdaptedWindow();
  const TRect bar = Bar(window, SB_HORZ);
  Click({bar.Right - DefaultArrowLength - 10, bar.Center().Y});
  ASSERT_EQ(ScrolledWindows().Records.size(), 2u);
  EXPECT_EQ(ScrolledWindows().Records[0].Msg, static_cast<UINT>(WM_HSCROLL));
  EXPECT_EQ(ScrolledWindows().Records[0].Code, SB_PAGEDOWN);
  EXPECT_EQ(ScrolledWindows().Records[1].Code, SB_ENDSCROLL);
  EXPECT_EQ(::GetScrollPos(window, SB_HORZ), 10);

  // A disabled bar sends nothing; its frame is hit as nothing at all.
  ::EnableScrollBar(window, SB_HORZ, ESB_DISABLE_BOTH);
  ScrolledWindows().Records.clear();
  Click({bar.Right - DefaultArrowLength - 10, bar.Center().Y});
  EXPECT_TRUE(ScrolledWindows().Records.empty());
}

TEST_F(ScrollTrackingTest, DraggedThumbTracksToTheEndOfTheRange) {
  const struct {
    int Kind;
    int Min;
    int Last;
  } cases[] = {
      {SB_HORZ, 0, 90},    // range - page + 1
      {SB_VERT, 0, 91},    // range - page + 2
      {SB_HORZ, 10, 100},  // counted from the range's start
  };
  for (const auto& [kind, min, last] : cases) {
    const HWND window = AdaptedWindow();
    ::SetScrollRange(window, kind, min, min + 99, FALSE);
    ::SetScrollPos(window, kind, min, FALSE);
    TacScrollBar& bar = *GetScrollBarOf(window, kind);
    bar.ReadInfo(window);
    const TRect rect = Bar(window, kind);
    int length = 0;
    int start = 0;
    GetThumbExtent(bar, rect, length, start);
    const TPoint thumb = kind == SB_HORZ ? TPoint(start + length / 2, rect.Center().Y)
                                         : TPoint(rect.Center().X, start + length / 2);
    const TPoint beyond =
        kind == SB_HORZ ? TPoint(rect.Right + 40, thumb.Y) : TPoint(thumb.X, rect.Bottom + 40);
    Drag(thumb, beyond);

    const std::vector<TScrollRecord>& records = ScrolledWindows().Records;
    ASSERT_GE(records.size(), 3u) << kind << " " << min;
    const UINT message = kind == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    int previous = min;
    for (size_t i = 0; i + 2 < records.size(); ++i) {
      EXPECT_EQ(records[i].Msg, message);
      EXPECT_EQ(records[i].Code, SB_THUMBTRACK);
      EXPECT_NE(records[i].Position, previous);
      previous = records[i].Position;
    }
    EXPECT_EQ(previous, last) << kind << " " << min;
    EXPECT_EQ(records[records.size() - 2].Code, SB_THUMBPOSITION);
    EXPECT_EQ(records[records.size() - 2].Position, last);
    EXPECT_EQ(records.back().Code, SB_ENDSCROLL);
    EXPECT_EQ(records.back().Position, last);
    EXPECT_FALSE(FAdapter->FDraggingThumb);
    FAdapter->Free();
    FAdapter = nullptr;
    ::DestroyWindow(window);
  }
}

TEST_F(ScrollTrackingTest, DraggedThumbIsShownPressedWhereTheMouseHasIt) {
  const HWND window = AdaptedWindow();
  TacScrollBar& bar = *GetScrollBarOf(window, SB_HORZ);
  bar.ReadInfo(window);
  const TRect rect = Bar(window, SB_HORZ);
  int length = 0;
  int start = 0;
  GetThumbExtent(bar, rect, length, start);
  RECT frame{};
  ::GetWindowRect(window, &frame);
  const TPoint origin(frame.left, frame.top);
  HoldMouse({start + 2, rect.Center().Y});
  MoveMouse({start + 42, rect.Center().Y});
  Pump();
  ASSERT_TRUE(FAdapter->FDraggingThumb);
  Pixels pixels = Pixels::OfWindow(window);
  EXPECT_EQ(pixels.At(TPoint(start + 41, rect.Top + 1) - origin), kThumbHotColor);
  EXPECT_EQ(pixels.At(TPoint(start + 42 + (length - kGlyphSize) / 2 - 1, rect.Center().Y) - origin),
            kGlyphColors[2]);
  // Where the thumb was, the track shows.
  EXPECT_EQ(pixels.At(TPoint(start + 1, rect.Top + 1) - origin), kTrackBeforeH);
  ReleaseMouse();
  // The released thumb lies under the mouse and may turn hot; off the bar it shows at rest.
  MoveMouse(rect.TopLeft() - TPoint(60, 30));
  ASSERT_TRUE(WaitUntil([] { return ScrollTracking.HoverBar == -1; }));
  Pump();
  bar.ReadInfo(window);
  GetThumbExtent(bar, rect, length, start);
  EXPECT_EQ(Pixels::OfWindow(window).At(TPoint(start + 1, rect.Top + 1) - origin), kThumbColor);
  EXPECT_GT(::GetScrollPos(window, SB_HORZ), 0);
}

TEST_F(ScrollTrackingTest, HoveredPartTurnsHotUntilTheMouseLeaves) {
  const HWND window = AdaptedWindow();
  MoveMouse(SecondArrow(window, SB_VERT));
  ASSERT_TRUE(WaitUntil([] {
    return ScrollTracking.HoverBar == SB_VERT && ScrollTracking.HoverPart == kBarSecondArrow;
  }));
  Pump();
  EXPECT_EQ(DownGlyph(window), kGlyphColors[1]);
  MoveMouse(Bar(window, SB_VERT).TopLeft() - TPoint(60, -30));
  ASSERT_TRUE(WaitUntil([] { return ScrollTracking.HoverBar == -1; }));
  EXPECT_EQ(ScrollTracking.HoverTimer, 0u);
  EXPECT_EQ(DownGlyph(window), kGlyphColors[0]);
}

TEST_F(ScrollTrackingTest, WindowThatGoesWhileHoveredTakesTheHoverWithIt) {
  const HWND window = AdaptedWindow();
  MoveMouse(SecondArrow(window, SB_VERT));
  ASSERT_TRUE(WaitUntil([] { return ScrollTracking.HoverPart == kBarSecondArrow; }));
  ::DestroyWindow(window);
  EXPECT_EQ(ScrollTracking.HoverBar, -1);
  EXPECT_EQ(ScrollTracking.HoverTimer, 0u);
  EXPECT_EQ(ScrollTracking.ScrollTrackWindow, nullptr);
  FAdapter->Free();
  FAdapter = nullptr;

  // The next window's bar turns hot again.
  const HWND next = AdaptedWindow();
  MoveMouse(SecondArrow(next, SB_VERT) + TPoint(0, -1));
  ASSERT_TRUE(WaitUntil([] { return ScrollTracking.HoverPart == kBarSecondArrow; }));
  Pump();
  EXPECT_EQ(DownGlyph(next), kGlyphColors[1]);
}

TEST_F(ScrollTrackingTest, WindowThatScrollsItselfGetsThePosition) {
  const HWND window = AdaptedWindow();
  ScrolledWindows().AnswerBeforeScroll = true;
  SendScroll(window, WM_VSCROLL, SB_THUMBTRACK, 37);
  ASSERT_EQ(ScrolledWindows().Records.size(), 1u);
  EXPECT_EQ(ScrolledWindows().Records[0].Position, 37);
  EXPECT_EQ(ScrolledWindows().Records[0].LParam, 37);
  EXPECT_EQ(::GetScrollPos(window, SB_VERT), 0);

  // Any other window gets no position beside the code, and its bar follows the thumb.
  ScrolledWindows().AnswerBeforeScroll = false;
  ScrolledWindows().Records.clear();
  SendScroll(window, WM_VSCROLL, SB_THUMBTRACK, 37);
  EXPECT_EQ(ScrolledWindows().Records[0].LParam, 0);
  EXPECT_EQ(::GetScrollPos(window, SB_VERT), 37);
}

TEST_F(ScrollTrackingTest, OwnTimerReachesTheWindowOnce) {
  const HWND window = AdaptedWindow();
  ::SendMessageW(window, WM_TIMER, 7, 0);
  EXPECT_EQ(ScrolledWindows().Timers, (std::vector<UINT_PTR>{7}));
  // While a bar's timer runs, the window's own still reach it once.
  ScrollTracking.HoverTimer = kHoverTimer;
  ScrolledWindows().Timers.clear();
  ::SendMessageW(window, WM_TIMER, 8, 0);
  EXPECT_EQ(ScrolledWindows().Timers, (std::vector<UINT_PTR>{8}));
}

}  // namespace
}  // namespace trovana::skin
