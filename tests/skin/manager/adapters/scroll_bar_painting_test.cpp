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

// Where the parts of a bar lie in the window (frame included).
struct TBarPlaces {
  TRect Bar;
  int Arrow = 0;
  int Thickness = 0;
  int ThumbStart = 0;  // Along the bar.
  int ThumbLength = 0;
  bool Horizontal = true;

  // A point at `along` pixels from the bar's start and `across` from its side.
  TPoint At(int along, int across) const {
    return Horizontal ? TPoint(Bar.Left + along, Bar.Top + across)
                      : TPoint(Bar.Left + across, Bar.Top + along);
  }
  int Length() const { return Horizontal ? Bar.Width() : Bar.Height(); }
  // Inside the glyph, whose square starts `squareStart` along the bar.
  TPoint GlyphAt(int squareStart, int squareLength) const {
    const int across = (Thickness - kGlyphSize) / 2 + 1;
    return At(squareStart + (squareLength - kGlyphSize) / 2 + 1, across);
  }
};

class ScrollBarPaintingTest : public ManagedFormTest {
 protected:
  Owned<TsSkinManager> MakeManager() override { return ManagerWithBarSkin(); }
  void SetUp() override {
    ManagedFormTest::SetUp();
    ScrollTracking = {};
  }
  void TearDown() override {
    ScrollTracking = {};
    for (TacScrollWnd* adapter : FAdapters) adapter->Free();
    ManagedFormTest::TearDown();
  }

  TacScrollWnd* Adapt(HWND window) {
    FAdapters.push_back(New<TacBaseWnd>(window, nullptr, nullptr, L"EDIT", true).release());
    Pump();
    return FAdapters.back();
  }
  HWND Scrolled(const TRect& bounds, DWORD exStyle = 0) {
    return MakeScrolledWindow(Form().GetHandle(), bounds, exStyle);
  }
  static void SetPositions(HWND window, int horizontal, int vertical) {
    ::SetScrollPos(window, SB_HORZ, horizontal, FALSE);
    ::SetScrollPos(window, SB_VERT, vertical, FALSE);
  }

  static TBarPlaces Places(TacScrollWnd& adapter, HWND window, int kind) {
    RECT frame{};
    ::GetWindowRect(window, &frame);
    TacScrollBar& bar = *GetScrollBarOf(window, kind);
    bar.ReadInfo(window);
    TBarPlaces places;
    TRect screen;
    BarRect(adapter, kind, window, screen);
    GetThumbExtent(bar, screen, places.ThumbLength, places.ThumbStart);
    places.Horizontal = kind == SB_HORZ;
    places.ThumbStart -= places.Horizontal ? screen.Left : screen.Top;
    places.Bar = screen.Moved(-frame.left, -frame.top);
    places.Arrow = ScrollBarMetric(bar, kMetricArrowLength, true);
    places.Thickness = ScrollBarMetric(bar, kMetricThickness, false);
    return places;
  }

  // The colours of both arrows (section and glyph), the thumb and both tracks.
  static void ExpectParts(const Pixels& pixels, const TBarPlaces& bar, TColor before, TColor after,
                          int firstGlyph = 0, int secondGlyph = 0) {
    const int middle = bar.Thickness / 2;
    const int length = bar.Length();
    EXPECT_EQ(pixels.At(bar.At(1, 1)), kArrowColor);
    EXPECT_EQ(pixels.At(bar.GlyphAt(0, DefaultArrowLength)), kGlyphColors[firstGlyph]);
    EXPECT_EQ(pixels.At(bar.At(length - 2, 1)), kArrowColor);
    EXPECT_EQ(pixels.At(bar.GlyphAt(length - DefaultArrowLength, DefaultArrowLength)),
              kGlyphColors[secondGlyph]);
    EXPECT_EQ(pixels.At(bar.At(bar.Arrow + 1, middle)), before);
    EXPECT_EQ(pixels.At(bar.At(length - bar.Arrow - 2, middle)), after);
    EXPECT_EQ(pixels.At(bar.At(bar.ThumbStart + 1, 1)), kThumbColor);
    EXPECT_EQ(pixels.At(bar.GlyphAt(bar.ThumbStart, bar.ThumbLength)), kGlyphColors[0]);
  }

  std::vector<TacScrollWnd*> FAdapters;
};

TEST_F(ScrollBarPaintingTest, EachPartComesFromItsSection) {
  const HWND window = Scrolled({10, 10, 230, 150});
  SetPositions(window, 45, 45);
  TacScrollWnd& adapter = *Adapt(window);

  Pixels pixels = Pixels::OfWindow(window);
  const TBarPlaces horz = Places(adapter, window, SB_HORZ);
  const TBarPlaces vert = Places(adapter, window, SB_VERT);
  ExpectParts(pixels, horz, kTrackBeforeH, kTrackAfterH);
  ExpectParts(pixels, vert, kTrackBeforeV, kTrackAfterV);
  // The corner shows the window's colour, and no grip away from the form's corner.
  EXPECT_EQ(pixels.At({vert.Bar.Left + 2, horz.Bar.Top + 2}), kBarWindowColor);
  EXPECT_EQ(pixels.Count(kGripColor), 0);

  // A scroll message moves the thumb; the platform's own bar never shows.
  ::SendMessageW(window, WM_VSCROLL, SB_PAGEDOWN, 0);
  ::SendMessageW(window, WM_HSCROLL, SB_PAGEUP, 0);
  Pump();
  EXPECT_EQ(::GetScrollPos(window, SB_VERT), 55);
  pixels = Pixels::OfWindow(window);
  const TBarPlaces movedVert = Places(adapter, window, SB_VERT);
  const TBarPlaces movedHorz = Places(adapter, window, SB_HORZ);
  EXPECT_GT(movedVert.ThumbStart, vert.ThumbStart);
  EXPECT_LT(movedHorz.ThumbStart, horz.ThumbStart);
  ExpectParts(pixels, movedVert, kTrackBeforeV, kTrackAfterV);
  ExpectParts(pixels, movedHorz, kTrackBeforeH, kTrackAfterH);
  EXPECT_EQ(pixels.At(vert.At(vert.ThumbStart + 1, 1)), kTrackBeforeV);

  // A frame repaint paints the bars again over the platform's.
  ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  ExpectParts(Pixels::OfWindow(window), movedVert, kTrackBeforeV, kTrackAfterV);
}

TEST_F(ScrollBarPaintingTest, OnlyTheTrackedWindowShowsHotAndPressedParts) {
  const HWND window = Scrolled({10, 10, 230, 150});
  const HWND other = Scrolled({250, 10, 470, 150});
  SetPositions(window, 45, 45);
  SetPositions(other, 45, 45);
  TacScrollWnd& adapter = *Adapt(window);
  TacScrollWnd& otherAdapter = *Adapt(other);
  ScrollTracking.ScrollTrackWindow = window;
  ScrollTracking.HoverBar = SB_VERT;
  ScrollTracking.HoverPart = kBarSecondArrow;
  ScrollTracking.PressedBar = SB_HORZ;
  ScrollTracking.ShownPressedPart = kBarFirstArrow;
  PaintScrollBars(&adapter, window);
  PaintScrollBars(&otherAdapter, other);

  const TBarPlaces horz = Places(adapter, window, SB_HORZ);
  const TBarPlaces vert = Places(adapter, window, SB_VERT);
  const Pixels pixels = Pixels::OfWindow(window);
  EXPECT_EQ(pixels.At(horz.GlyphAt(0, DefaultArrowLength)), kGlyphColors[2]);
  EXPECT_EQ(pixels.At(horz.At(1, 1)), kArrowHotColor);
  const int down = vert.Length() - DefaultArrowLength;
  EXPECT_EQ(pixels.At(vert.GlyphAt(down, DefaultArrowLength)), kGlyphColors[1]);
  EXPECT_EQ(pixels.At(vert.At(vert.Length() - 2, 1)), kArrowHotColor);
  EXPECT_EQ(pixels.At(vert.GlyphAt(0, DefaultArrowLength)), kGlyphColors[0]);

  // The hot thumb.
  ScrollTracking.HoverPart = kBarThumb;
  PaintScrollBars(&adapter, window);
  EXPECT_EQ(Pixels::OfWindow(window).At(vert.At(vert.ThumbStart + 1, 1)), kThumbHotColor);

  const Pixels others = Pixels::OfWindow(other);
  ExpectParts(others, Places(otherAdapter, other, SB_HORZ), kTrackBeforeH, kTrackAfterH);
  ExpectParts(others, Places(otherAdapter, other, SB_VERT), kTrackBeforeV, kTrackAfterV);
}

TEST_F(ScrollBarPaintingTest, GripInTheFormsCornerAndBarsOnTheLeft) {
  RECT client{};
  ::GetClientRect(Form().GetHandle(), &client);
  const HWND right =
      Scrolled({client.right - 220, client.bottom - 140, client.right, client.bottom});
  const HWND left = Scrolled({0, client.bottom - 140, 220, client.bottom}, WS_EX_LEFTSCROLLBAR);
  SetPositions(left, 45, 45);
  TacScrollWnd& rightAdapter = *Adapt(right);
  TacScrollWnd& leftAdapter = *Adapt(left);

  // The grip's bottom-right corner is the corner's.
  const TBarPlaces rightHorz = Places(rightAdapter, right, SB_HORZ);
  const TBarPlaces rightVert = Places(rightAdapter, right, SB_VERT);
  const Pixels rightPixels = Pixels::OfWindow(right);
  const TRect corner(rightVert.Bar.Left, rightHorz.Bar.Top, rightVert.Bar.Right,
                     rightHorz.Bar.Bottom);
  EXPECT_EQ(rightPixels.Count(kGripColor, corner), kGripSize * kGripSize);
  EXPECT_EQ(rightPixels.At({corner.Right - 1, corner.Bottom - 1}), kGripColor);
  EXPECT_EQ(rightPixels.At({corner.Right - kGripSize - 1, corner.Bottom - 1}), kBarWindowColor);

  // With the bars on the left, the vertical bar and the corner are there, and the grip too.
  const TBarPlaces leftHorz = Places(leftAdapter, left, SB_HORZ);
  const TBarPlaces leftVert = Places(leftAdapter, left, SB_VERT);
  EXPECT_EQ(leftVert.Bar.Right, leftHorz.Bar.Left);
  const Pixels leftPixels = Pixels::OfWindow(left);
  ExpectParts(leftPixels, leftVert, kTrackBeforeV, kTrackAfterV);
  ExpectParts(leftPixels, leftHorz, kTrackBeforeH, kTrackAfterH);
  const TRect leftCorner(leftVert.Bar.Left, leftHorz.Bar.Top, leftVert.Bar.Right,
                         leftHorz.Bar.Bottom);
  EXPECT_EQ(leftPixels.Count(kGripColor, leftCorner), kGripSize * kGripSize);
}

TEST_F(ScrollBarPaintingTest, DisabledBarFadesAndShortBarHasNoThumb) {
  const int thickness = ::GetSystemMetrics(SM_CYHSCROLL);
  // The vertical bar gets less room than two arrows.
  const HWND window = Scrolled({10, 10, 230, 10 + 4 + thickness + DefaultArrowLength});
  TacScrollWnd& adapter = *Adapt(window);
  const TBarPlaces vert = Places(adapter, window, SB_VERT);
  ASSERT_LT(vert.Length(), 2 * DefaultArrowLength);
  Pixels pixels = Pixels::OfWindow(window);
  EXPECT_EQ(pixels.At(vert.At(1, 1)), kArrowColor);
  EXPECT_EQ(pixels.At(vert.At(vert.Length() - 2, 1)), kArrowColor);
  EXPECT_EQ(pixels.Count(kThumbColor, vert.Bar), 0);

  // A disabled bar shows no thumb; its track lies between its colour and the fading colour.
  ::EnableScrollBar(window, SB_HORZ, ESB_DISABLE_BOTH);
  RefreshScrollInfo(&adapter, true);
  const TBarPlaces horz = Places(adapter, window, SB_HORZ);
  pixels = Pixels::OfWindow(window);
  EXPECT_EQ(pixels.Count(kThumbColor, horz.Bar), 0);
  const TColor faded = pixels.At(horz.At(horz.Length() / 2, horz.Thickness / 2));
  EXPECT_NE(faded, kTrackBeforeH);
  EXPECT_NE(faded, kTrackAfterH);
  for (const auto channel : {RedOf, GreenOf, BlueOf}) {
    const int value = channel(faded);
    EXPECT_GE(value, std::min(channel(kTrackAfterH), channel(kBarWindowColor)));
    EXPECT_LE(value, std::max(channel(kTrackAfterH), channel(kBarWindowColor)));
  }
}

TEST_F(ScrollBarPaintingTest, BarsAreReadAgainAfterWhatMovesThem) {
  const HWND window = Scrolled({10, 10, 230, 150});
  TacScrollWnd& adapter = *Adapt(window);
  const struct {
    UINT Msg;
    WPARAM WParam;
  } cases[] = {
      {WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA)},
      {CM_MOUSEWHEEL, 0},
      {CM_FOCUSCHANGED, 0},
      {WM_TIMER, 7},  // the window's own
      {WM_SIZE, 0},
  };
  int position = 0;
  for (const auto& [msg, wParam] : cases) {
    position += 15;
    ::SetScrollPos(window, SB_VERT, position, TRUE);
    ::SendMessageW(window, msg, wParam, 0);
    const TBarPlaces vert = Places(adapter, window, SB_VERT);
    ExpectParts(Pixels::OfWindow(window), vert, kTrackBeforeV, kTrackAfterV);
    EXPECT_EQ(Pixels::OfWindow(window).At(vert.At(vert.ThumbStart + 1, 1)), kThumbColor) << msg;
  }
}

TEST_F(ScrollBarPaintingTest, PaintsIntoAGivenDeviceContext) {
  const HWND window = Scrolled({10, 10, 230, 150});
  SetPositions(window, 45, 45);
  TacScrollWnd& adapter = *Adapt(window);
  RECT frame{};
  ::GetWindowRect(window, &frame);
  const Owned<TBitmap> picture = CreateBitmap24(frame.right - frame.left, frame.bottom - frame.top);
  EXPECT_TRUE(PaintScrollBars(&adapter, window, -1, picture->GetCanvas().GetBareHandle()));
  const Pixels pixels = Pixels::Of(*picture);
  ExpectParts(pixels, Places(adapter, window, SB_HORZ), kTrackBeforeH, kTrackAfterH);
  ExpectParts(pixels, Places(adapter, window, SB_VERT), kTrackBeforeV, kTrackAfterV);
  // The thumb at a given place.
  const TBarPlaces vert = Places(adapter, window, SB_VERT);
  EXPECT_TRUE(PaintScrollBars(&adapter, window, vert.Bar.Top + vert.Arrow,
                              picture->GetCanvas().GetBareHandle()));
  EXPECT_EQ(Pixels::Of(*picture).At(vert.At(vert.Arrow + 1, 1)), kThumbColor);
}

TEST_F(ScrollBarPaintingTest, SkinWithoutGlyphStatesOrArrowsStillPaintsTheTracks) {
  std::string options = BarSkinOptions(0, 0);
  for (const char* arrow : {"[SCROLLBTNTOP]", "[SCROLLBTNBOTTOM]"}) {
    options.replace(options.find(arrow), std::string(arrow).size(), "[UNUSED]");
  }
  FManager.reset();
  FManager = ManagerWithBarSkin(options);
  RECT client{};
  ::GetClientRect(Form().GetHandle(), &client);
  const HWND window =
      Scrolled({client.right - 220, client.bottom - 140, client.right, client.bottom});
  SetPositions(window, 45, 45);
  TacScrollWnd& adapter = *Adapt(window);
  const Pixels pixels = Pixels::OfWindow(window);
  const TBarPlaces vert = Places(adapter, window, SB_VERT);
  const TBarPlaces horz = Places(adapter, window, SB_HORZ);
  EXPECT_EQ(pixels.At(vert.At(vert.Length() / 4, 2)), kTrackBeforeV);
  EXPECT_EQ(pixels.At(horz.At(1, 1)), kArrowColor);
  // Where the skin has no arrows, the track lies.
  EXPECT_EQ(pixels.At(vert.At(1, 1)), kTrackBeforeV);
  for (const TColor glyph : kGlyphColors) EXPECT_EQ(pixels.Count(glyph), 0);
  EXPECT_EQ(pixels.Count(kGripColor), 0);
}

}  // namespace
}  // namespace trovana::skin
