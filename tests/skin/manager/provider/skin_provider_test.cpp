#include "trovana/skin/manager/provider/skin_provider.h"

#include "tests/skin/manager/provider/provider_fixture.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/controls/control_utilities.h"

namespace trovana::skin {
namespace {

using namespace test;

TEST_F(SkinProviderTest, ANewProviderSkinsItsForm) {
  EXPECT_EQ(FProvider->GetSkinData().GetSkinSection(), L"FORM");
  EXPECT_EQ(FProvider->GetSnapBuffer(), 10);
  EXPECT_TRUE(FProvider->GetShowAppIcon());
  EXPECT_TRUE(FProvider->GetUseGlobalColor());
  EXPECT_EQ(FProvider->GetResizeMode(), rmStandard);
  EXPECT_EQ(FProvider->GetGripMode(), gmNone);

  EXPECT_EQ(Ask(SKC_IS_SKINNED), 1);
  EXPECT_EQ(ProviderOfWindow(Form().GetHandle()), FProvider);
  EXPECT_TRUE(FProvider->GetSkinData().Skinned());
  EXPECT_EQ(Form().GetColor(), FManager->GlobalColor());
  // The system draws no title buttons of its own.
  EXPECT_FALSE(::GetWindowLongW(Form().GetHandle(), GWL_STYLE) & WS_SYSMENU);

  // A second provider on the form stays idle.
  auto* second = NewIn<TsSkinProvider>(&Form());
  EXPECT_EQ(second->GetForm(), nullptr);
}

// A window of another kind that answers the skin command message with what it likes.
LRESULT CALLBACK ForeignWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  static const uintptr_t junk[4]{};
  if (msg == SkinCommandMessage) return reinterpret_cast<LRESULT>(&junk);
  return ::DefWindowProcW(window, msg, wParam, lParam);
}

TEST_F(SkinProviderTest, OnlyALiveProviderIsTakenFromAWindowsAnswer) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = ForeignWindowProc;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"TForeignAnswerer";
  ::RegisterClassW(&windowClass);
  const HWND foreign = ::CreateWindowExW(0, L"TForeignAnswerer", L"", WS_POPUP, 0, 0, 20, 20,
                                         nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(foreign);
  EXPECT_NE(::SendMessageW(foreign, SkinCommandMessage, 0, 0), 0);
  EXPECT_EQ(ProviderOfWindow(foreign), nullptr);
  ::DestroyWindow(foreign);

  EXPECT_EQ(ProviderOfWindow(Form().GetHandle()), FProvider);
  FProvider->Free();
  FProvider = nullptr;
  EXPECT_EQ(ProviderOfWindow(Form().GetHandle()), nullptr);
}

TEST_F(SkinProviderTest, AManagerMadeAfterTheProviderSkinsTheForm) {
  FManager.reset();
  ASSERT_FALSE(FProvider->GetSkinData().Skinned());
  EXPECT_TRUE(::GetWindowLongW(Form().GetHandle(), GWL_STYLE) & WS_SYSMENU);
  FManager = New<TsSkinManager>(nullptr);
  FManager->SetSkinningRules({srStdDialogs, srThirdParty});
  AddStoredSkin(L"Harbour", HarbourSkin());
  FManager->SetSkinName(L"Harbour");
  EXPECT_TRUE(FProvider->GetSkinData().Skinned());
  EXPECT_FALSE(::GetWindowLongW(Form().GetHandle(), GWL_STYLE) & WS_SYSMENU);
  EXPECT_EQ(Form().GetColor(), FManager->GlobalColor());
}

TEST_F(SkinProviderTest, TheFrameComesFromTheSkin) {
  const Owned<TBitmap> picture = Printed();
  const int titleRow = FProvider->FrameThicknessY() + FProvider->SystemCaptionHeight() / 2;
  const TColor systemCaption = ResolveColor(SystemColor(COLOR_ACTIVECAPTION));
  EXPECT_NE(Pixels::Of(*picture).At({Form().GetWidth() / 2, titleRow}), systemCaption);
  // The client area shows the skin's colour.
  const TPoint client(FProvider->ClientShiftX() + 20, FProvider->ClientShiftY() + 20);
  EXPECT_EQ(Pixels::Of(*picture).At(client), FProvider->ClientColor());
  const TBitmap* cache = FProvider->GetSkinData().GetCacheBmp();
  ASSERT_TRUE(cache);
  EXPECT_EQ(cache->GetWidth(), Form().GetWidth());
  EXPECT_EQ(cache->GetHeight(), Form().GetHeight());
}

TEST_F(SkinProviderTest, TitleButtonsAnswerHitTests) {
  const TTitleButtonState& close = FProvider->GetButton(HTCLOSE);
  ASSERT_FALSE(close.Rect.IsEmpty());
  EXPECT_EQ(HitTestAt(close.Rect.Center()), HTCLOSE);
  const TTitleButtonState& maximize = FProvider->GetButton(HTMAXBUTTON);
  EXPECT_LT(maximize.Rect.Right, close.Rect.Left + 1);
  EXPECT_EQ(HitTestAt(maximize.Rect.Center()), HTMAXBUTTON);
  EXPECT_EQ(HitTestAt(FProvider->GetButton(HTMINBUTTON).Rect.Center()), HTMINBUTTON);
  EXPECT_EQ(HitTestAt({Form().GetWidth() / 2, close.Rect.Center().Y}), HTCAPTION);
  EXPECT_EQ(HitTestAt({Form().GetWidth() / 2, Form().GetHeight() / 2}), HTCLIENT);

  // With minimize and help but no maximize, the third button is help.
  Form().SetBorderIcons({biSystemMenu, biMinimize, biHelp});
  Form().SetBorderStyle(bsSingle);
  FProvider->RequestFullRepaint();
  const TTitleButtonState& help = FProvider->GetButton(HTHELP);
  ASSERT_FALSE(help.Rect.IsEmpty());
  EXPECT_EQ(HitTestAt(help.Rect.Center()), HTHELP);
  // A dialog shows close and help only, help second from the right.
  Form().SetBorderStyle(bsDialog);
  Form().SetBorderIcons({biSystemMenu, biHelp});
  FProvider->RequestFullRepaint();
  EXPECT_LT(FProvider->GetButton(HTHELP).Rect.Right, FProvider->GetButton(HTCLOSE).Rect.Left + 1);
  EXPECT_EQ(HitTestAt(FProvider->GetButton(HTHELP).Rect.Center()), HTHELP);
  EXPECT_EQ(HitTestAt(FProvider->GetButton(HTCLOSE).Rect.Center()), HTCLOSE);

  // A click on the close button closes the form.
  bool closed = false;
  Form().OnClose = [&](TObject*, TCloseAction& action) {
    closed = true;
    action = caNone;
  };
  const TPoint at = FProvider->GetButton(HTCLOSE).Rect.Center();
  RECT frame{};
  ::GetWindowRect(Form().GetHandle(), &frame);
  const LPARAM screen = PointToLParam({frame.left + at.X, frame.top + at.Y});
  ::SendMessageW(Form().GetHandle(), WM_NCLBUTTONDOWN, HTCLOSE, screen);
  EXPECT_EQ(FProvider->GetButton(HTCLOSE).State, 2);
  ::SendMessageW(Form().GetHandle(), WM_NCLBUTTONUP, HTCLOSE, screen);
  EXPECT_TRUE(closed);
}

TEST_F(SkinProviderTest, TheIconAndAltSpaceOpenTheSystemMenu) {
  RECT frame{};
  ::GetWindowRect(Form().GetHandle(), &frame);
  const TRect icon = FProvider->IconRect();
  ASSERT_FALSE(icon.IsEmpty());
  EXPECT_EQ(HitTestAt(icon.Center()), HTSYSMENU);
  const struct {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
  } openers[] = {
      {WM_NCLBUTTONDOWN, HTSYSMENU,
       PointToLParam({frame.left + icon.Center().X, frame.top + icon.Center().Y})},
      {WM_SYSCOMMAND, SC_KEYMENU, L' '},
  };
  for (const auto& [msg, wParam, lParam] : openers) {
    bool opened = false;
    MenuAnswer answer([&](HWND) {
      opened = true;
      ::EndMenu();
    });
    ::SendMessageW(Form().GetHandle(), msg, wParam, lParam);
    EXPECT_TRUE(opened) << msg;
  }
}

TEST_F(SkinProviderTest, InactiveAndMaximizedLooks) {
  // The title buttons of an inactive form are fainter.
  const TRect close = FProvider->GetButton(HTCLOSE).Rect;
  const auto differences = [&](const TBitmap& one, const TBitmap& other) {
    const Pixels first = Pixels::Of(one);
    const Pixels second = Pixels::Of(other);
    int count = 0;
    for (int y = close.Top; y < close.Bottom; ++y) {
      for (int x = close.Left; x < close.Right; ++x) count += first.At({x, y}) != second.At({x, y});
    }
    return count;
  };
  const Owned<TBitmap> active = Printed();
  ::SendMessageW(Form().GetHandle(), WM_NCACTIVATE, FALSE, 0);
  EXPECT_FALSE(FProvider->GetFormActive());
  EXPECT_GT(differences(*active, *Printed()), 0);
  ::SendMessageW(Form().GetHandle(), WM_NCACTIVATE, TRUE, 0);
  EXPECT_TRUE(FProvider->GetFormActive());
  EXPECT_EQ(differences(*active, *Printed()), 0);

  // The maximize button maximizes; the region is then the window less its frame.
  RECT frame{};
  ::GetWindowRect(Form().GetHandle(), &frame);
  const TPoint at = FProvider->GetButton(HTMAXBUTTON).Rect.Center();
  const LPARAM screen = PointToLParam({frame.left + at.X, frame.top + at.Y});
  ::SendMessageW(Form().GetHandle(), WM_NCLBUTTONDOWN, HTMAXBUTTON, screen);
  ::SendMessageW(Form().GetHandle(), WM_NCLBUTTONUP, HTMAXBUTTON, screen);
  ASSERT_TRUE(::IsZoomed(Form().GetHandle()));
  ::RedrawWindow(Form().GetHandle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  RECT region{};
  ASSERT_NE(::GetWindowRgnBox(Form().GetHandle(), &region), ERROR);
  EXPECT_EQ(region.left, FProvider->FrameThicknessX());
  EXPECT_EQ(region.top, FProvider->FrameThicknessY());
}

TEST_F(SkinProviderTest, TheGripSizesTheForm) {
  EXPECT_EQ(HitTestAt(FProvider->GripPosition() + TPoint{2, 2}), HTCLIENT);
  FProvider->SetGripMode(gmRightBottom);
  ASSERT_GT(FProvider->GripSize().cx, 0);
  const TPoint grip = FProvider->GripPosition();
  EXPECT_EQ(HitTestAt(grip + TPoint{2, 2}), HTBOTTOMRIGHT);
  EXPECT_EQ(HitTestAt(grip), HTCLIENT);  // Only below and right of its corner.

  // It is painted over the client area's colour.
  const Owned<TBitmap> picture = Printed();
  ::InvalidateRect(Form().GetHandle(), nullptr, TRUE);
  ::UpdateWindow(Form().GetHandle());
  const Pixels shown = Pixels::OfWindow(Form().GetHandle());
  const TSize size = FProvider->GripSize();
  EXPECT_LT(shown.Count(FProvider->ClientColor(), TRect::FromBounds(grip, size)),
            size.cx * size.cy);
}

TEST_F(SkinProviderTest, MovedFormsSnapToTheWorkArea) {
  FProvider->SetScreenSnap(true);
  RECT area{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  const int snapped = area.right - Form().GetWidth();
  const struct {
    int Left;
    int Expected;
  } cases[] = {{snapped - 9, snapped}, {snapped - 10, snapped - 10}, {snapped + 5, snapped}};
  for (const auto& [left, expected] : cases) {
    ::SetWindowPos(Form().GetHandle(), nullptr, left, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT frame{};
    ::GetWindowRect(Form().GetHandle(), &frame);
    EXPECT_EQ(frame.left, expected) << left;
  }
}

// Rounds of changing and removing the skin leave nothing behind (the rig counts heap blocks and
// GDI objects) and end with the form as skinned as it began.
TEST_F(SkinProviderTest, RoundsOfChangesLeaveNothingBehind) {
  TsStoredSkin* dusk = FManager->GetInternalSkins().Add();
  dusk->Name = L"Dusk";
  dusk->GetPackedData().WriteBytes(LibrarySkin(L"DUSK"));
  for (int round = 0; round < 2; ++round) {
    FManager->SetSkinName(round % 2 ? L"Harbour" : L"Dusk");
    Printed();
    FManager->SetActive(false);
    Printed();
    FManager->SetActive(true);
  }
  EXPECT_TRUE(FProvider->GetSkinData().Skinned());
  EXPECT_FALSE(::GetWindowLongW(Form().GetHandle(), GWL_STYLE) & WS_SYSMENU);
}

TEST_F(SkinProviderTest, RemovingTheSkinOrTheProviderGivesTheFormBack) {
  FManager->SetActive(false);
  EXPECT_FALSE(FProvider->GetSkinData().Skinned());
  EXPECT_TRUE(::GetWindowLongW(Form().GetHandle(), GWL_STYLE) & WS_SYSMENU);
  EXPECT_EQ(Form().GetColor(), SystemColor(COLOR_BTNFACE));
  EXPECT_EQ(Ask(SKC_IS_SKINNED), 1);  // The provider still listens.

  FManager->SetActive(true);
  EXPECT_TRUE(FProvider->GetSkinData().Skinned());
  EXPECT_FALSE(::GetWindowLongW(Form().GetHandle(), GWL_STYLE) & WS_SYSMENU);

  FProvider->Free();
  EXPECT_EQ(Ask(SKC_IS_SKINNED), 0);
  EXPECT_TRUE(::GetWindowLongW(Form().GetHandle(), GWL_STYLE) & WS_SYSMENU);
  EXPECT_TRUE(ProviderForms().empty());
}

// A border drag moves an outline on the desktop and sizes the form when the button is released,
// within the form's size constraints.
TEST_F(SkinProviderTest, OutlineDraggingSizesWithinTheConstraints) {
  FProvider->SetResizeMode(rmBorder);
  Form().GetConstraints().SetMinHeight(120);
  const struct {
    int Code;
    TPoint Move;
    TSize Grown;
  } cases[] = {
      {HTBOTTOMRIGHT, {30, 20}, {30, 20}},
      {HTRIGHT, {-25, 40}, {-25, 0}},
      {HTTOP, {0, 1000}, {0, 120}},  // The height stops at its minimum.
  };
  for (const auto& [code, move, grown] : cases) {
    Form().SetBounds(100, 100, 400, 300);
    const TRect before = Form().GetBoundsRect();
    const TPoint press(before.Right - 3, before.Bottom - 3);
    ::SendMessageW(Form().GetHandle(), WM_NCLBUTTONDOWN, code, PointToLParam(press));
    EXPECT_TRUE(OutlineDragActive()) << code;
    for (const TPoint at : {press, press + move}) {
      ::SendMessageW(Form().GetHandle(), WM_MOUSEMOVE, 0, PointToLParam(Form().ScreenToClient(at)));
    }
    ::SendMessageW(Form().GetHandle(), WM_LBUTTONUP, 0, 0);
    EXPECT_FALSE(OutlineDragActive()) << code;
    const TRect after = Form().GetBoundsRect();
    if (code == HTTOP) {
      EXPECT_EQ(after.Height(), grown.cy) << code;
      EXPECT_EQ(after.Bottom, before.Bottom) << code;
    } else {
      EXPECT_EQ(after.Width() - before.Width(), grown.cx) << code;
      EXPECT_EQ(after.Height() - before.Height(), grown.cy) << code;
      EXPECT_EQ(after.TopLeft(), before.TopLeft()) << code;
    }
  }
}

TEST_F(SkinProviderTest, ANewCaptionIsPaintedInTheSkinsTitle) {
  const int row = FProvider->FrameThicknessY() + FProvider->SystemCaptionHeight() / 2;
  const TRect title(FProvider->IconRect().Right + 4, row - 4, Form().GetWidth() / 2, row + 4);
  const Pixels before = Pixels::OfWindow(Form().GetHandle());
  Form().SetCaption(L"Another caption, somewhat longer");
  Pump();
  const Pixels after = Pixels::OfWindow(Form().GetHandle());
  int changed = 0;
  for (int x = title.Left; x < title.Right; ++x) {
    changed += before.At({x, row}) != after.At({x, row});
  }
  EXPECT_GT(changed, 0);
  // The system's own caption never shows through.
  const TColor systemCaption = ResolveColor(SystemColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(after.Count(systemCaption, title), 0);
  // Only the title was painted again: the rest of the frame is as it was.
  const int bottom = Form().GetHeight() - 2;
  for (int x = 0; x < Form().GetWidth(); x += 7) {
    EXPECT_EQ(before.At({x, bottom}), after.At({x, bottom})) << x;
  }
}

TEST_F(SkinProviderTest, AnotherActiveFormLeavesTheTitleInItsInactiveLook) {
  const TTitleButtonState& close = FProvider->GetButton(HTCLOSE);
  const Pixels active = Pixels::OfWindow(Form().GetHandle());
  const Owned<TForm> other = New<TForm>(nullptr);
  other->SetBounds(600, 400, 200, 150);
  ShowAndActivate(*other);
  Pump();
  EXPECT_FALSE(FProvider->GetFormActive());
  const Pixels inactive = Pixels::OfWindow(Form().GetHandle());
  EXPECT_NE(active.Count(inactive.At(close.Rect.Center()), close.Rect),
            inactive.Count(inactive.At(close.Rect.Center()), close.Rect));
  ShowAndActivate(Form());
  Pump();
  EXPECT_TRUE(FProvider->GetFormActive());
}

// A non-windowed control that asks for it is painted alone, over the form's picture at its place.
TEST_F(SkinProviderTest, APaintedControlIsPaintedAlone) {
  auto& label = Add<TLabel>();
  label.SetTransparent(true);
  label.SetCaption(L"Alone");
  label.SetBounds(30, 30, 80, 20);
  // A section with a gradient, so that the client area shows the form's picture.
  TsCommonData& data = FProvider->GetSkinData();
  data.SetSkinSection(L"BUTTON");
  data.UpdateIndexes();
  data.UpdatePaintState(false);
  FProvider->RequestFullRepaint();
  ASSERT_TRUE(data.DependsOnParent());
  SendSkinCommand(Form().GetHandle(), SKC_SET_PAINTED_CONTROL, ToLParam(&label));
  const TSize client = Form().GetClientRect().Size();
  Owned<TBitmap> picture = CreateBitmap24(client.cx, client.cy);
  FillSolidRect(picture->GetCanvas().GetBareHandle(), {0, 0, client.cx, client.cy}, clFuchsia);
  {
    TMessage paint{WM_PAINT, reinterpret_cast<WPARAM>(picture->GetCanvas().GetBareHandle()), 0, 0};
    Form().WindowProc(paint);
  }
  SendSkinCommand(Form().GetHandle(), SKC_SET_PAINTED_CONTROL, 0);
  const Pixels shown = Pixels::Of(*picture);
  const TRect place = label.GetBoundsRect();
  // Outside the control nothing was painted; inside, the form's colour and the caption.
  EXPECT_EQ(shown.At({5, 5}), ResolveColor(clFuchsia));
  EXPECT_EQ(shown.Count(ResolveColor(clFuchsia), place), 0);
  EXPECT_LT(shown.Count(FProvider->ClientColor(), place), place.Width() * place.Height());
}

// A move or size chosen from the system menu has no press on the frame for an outline to follow:
// the system tracks it, and the mouse is free again once it ends.
TEST_F(SkinProviderTest, MovingFromTheSystemMenuLeavesTheMouseFree) {
  FProvider->SetResizeMode(rmBorder);
  for (const WPARAM command : {SC_MOVE, SC_SIZE}) {
    ::PostMessageW(Form().GetHandle(), WM_KEYDOWN, VK_ESCAPE, 0);
    ::SendMessageW(Form().GetHandle(), WM_SYSCOMMAND, command, 0);
    EXPECT_NE(::GetCapture(), Form().GetHandle()) << command;
    EXPECT_FALSE(OutlineDragActive()) << command;
    ::ReleaseCapture();
    Pump();
  }
}

// The skinned frame under the real mouse: a title button turns hot under it and normal when it
// leaves, clicks on the buttons minimize, maximize and restore, and dragging the caption and the
// bottom-right corner moves and sizes the form, with the system's tracking and with the outline.
TEST_F(SkinProviderTest, TheRealMouseDrivesTheFrame) {
  ShowAndActivate(Form());
  Form().SetBounds(120, 120, 400, 300);
  Pump();
  RECT frame{};
  const auto onScreen = [&](TPoint windowPoint) {
    ::GetWindowRect(Form().GetHandle(), &frame);
    return TPoint{frame.left + windowPoint.X, frame.top + windowPoint.Y};
  };
  const auto centreOf = [&](int code) {
    return onScreen(FProvider->GetButton(code).Rect.Center());
  };

  MoveMouse(centreOf(HTCLOSE));
  Pump();
  EXPECT_EQ(FProvider->GetButton(HTCLOSE).State, 1);
  MoveMouse(onScreen({150, 150}));
  Pump();
  EXPECT_EQ(FProvider->GetButton(HTCLOSE).State, 0);
  // Off the window straight from the button.
  MoveMouse(centreOf(HTCLOSE));
  Pump();
  ASSERT_EQ(FProvider->GetButton(HTCLOSE).State, 1);
  MoveMouse(onScreen({Form().GetWidth() + 40, -40}));
  EXPECT_TRUE(WaitUntil([&] { return FProvider->GetButton(HTCLOSE).State == 0; }));

  Click(centreOf(HTMAXBUTTON));
  ASSERT_TRUE(WaitUntil([&] { return ::IsZoomed(Form().GetHandle()) != FALSE; }));
  Click(centreOf(HTMAXBUTTON));
  ASSERT_TRUE(WaitUntil([&] { return !::IsZoomed(Form().GetHandle()); }));
  EXPECT_EQ(Form().GetBoundsRect(), TRect(120, 120, 520, 420));
  Click(centreOf(HTMINBUTTON));
  ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(Form().GetHandle()) != FALSE; }));
  ::ShowWindow(Form().GetHandle(), SW_RESTORE);
  ShowAndActivate(Form());
  Pump();

  for (const TsResizeMode mode : {rmStandard, rmBorder}) {
    FProvider->SetResizeMode(mode);
    Form().SetBounds(120, 120, 400, 300);
    Pump();
    const TPoint caption = onScreen({200, FProvider->FrameThicknessY() + 4});
    Drag(caption, caption + TPoint{30, 20});
    Pump();
    EXPECT_EQ(Form().GetBoundsRect(), TRect(150, 140, 550, 440)) << int(mode);
    const TPoint corner = onScreen({Form().GetWidth() - 2, Form().GetHeight() - 2});
    ASSERT_EQ(::SendMessageW(Form().GetHandle(), WM_NCHITTEST, 0, PointToLParam(corner)),
              HTBOTTOMRIGHT);
    Drag(corner, corner + TPoint{40, 30});
    Pump();
    EXPECT_EQ(Form().GetBoundsRect(), TRect(150, 140, 590, 470)) << int(mode);
    EXPECT_FALSE(OutlineDragActive());
  }
}

TEST_F(SkinProviderTest, DraggingTheCaptionMovesTheOutlineAndThenTheForm) {
  FProvider->SetResizeMode(rmBorder);
  Form().SetBounds(100, 100, 400, 300);
  const TRect before = Form().GetBoundsRect();
  const TPoint press(before.Left + 150, before.Top + FProvider->FrameThicknessY() + 4);
  ::SendMessageW(Form().GetHandle(), WM_NCLBUTTONDOWN, HTCAPTION, PointToLParam(press));
  ASSERT_TRUE(OutlineDragActive());
  const TPoint moved = press + TPoint{40, 25};
  ::SendMessageW(Form().GetHandle(), WM_MOUSEMOVE, 0, PointToLParam(Form().ScreenToClient(moved)));
  EXPECT_EQ(Form().GetBoundsRect(), before);  // Only the outline moves meanwhile.
  ::SendMessageW(Form().GetHandle(), WM_LBUTTONUP, 0, 0);
  EXPECT_FALSE(OutlineDragActive());
  EXPECT_EQ(Form().GetBoundsRect(), before.Moved(40, 25));
}

// The form's own skinned bars lie outside its client area, as the system's would: the client
// area's picture starts where the client area does, and a child window that comes makes the bars
// read what they scroll again.
TEST_F(SkinProviderTest, TheFormsOwnBarsLieBesideItsClientArea) {
  Form().SetAutoScroll(true);
  Add<TPanel>({0, 0, 2 * Form().GetClientWidth(), 2 * Form().GetClientHeight()});
  FProvider->UpdateFormScrollBars();
  Pump();
  const TacScrollWnd* bars = FProvider->GetScrollAdapter();
  ASSERT_TRUE(bars);
  ASSERT_TRUE(bars->GetHorzBar()->FVisible && bars->GetVertBar()->FVisible);
  POINT origin{};
  ::ClientToScreen(Form().GetHandle(), &origin);
  RECT frame{};
  ::GetWindowRect(Form().GetHandle(), &frame);
  EXPECT_EQ(FProvider->ClientShiftX(), origin.x - frame.left);
  EXPECT_EQ(FProvider->ClientShiftY(), origin.y - frame.top);

  SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_POS, .nPos = 7};
  ::SetScrollInfo(Form().GetHandle(), SB_VERT, &info, FALSE);
  const HWND child = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10,
                                       Form().GetHandle(), nullptr, nullptr, nullptr);
  EXPECT_EQ(bars->GetVertBar()->FInfo.nPos, 7);
  ::DestroyWindow(child);
}

// A button that turns hot or pressed and then normal again is painted over what lay under it: the
// frame looks as it did before the mouse came.
TEST_F(SkinProviderTest, AButtonLooksAsBeforeOnceTheMouseHasLeftIt) {
  const TBitmap& cache = *FProvider->GetSkinData().GetCacheBmp();
  const Pixels before = Pixels::Of(cache);
  const Pixels window = Pixels::OfWindow(Form().GetHandle());
  const TPoint client(Form().GetWidth() / 2, Form().GetHeight() / 2);
  for (const int code : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON}) {
    const TRect place = FProvider->GetButton(code).Rect;
    ASSERT_EQ(HitTestAt(place.Center()), code);
    EXPECT_EQ(FProvider->GetButton(code).State, 1) << code;
    ::SendMessageW(Form().GetHandle(), WM_NCLBUTTONDOWN, code, ScreenPoint(Form(), place.Center()));
    EXPECT_EQ(FProvider->GetButton(code).State, 2) << code;
    HitTestAt(client);
    EXPECT_EQ(FProvider->GetButton(code).State, 0) << code;
    const Pixels after = Pixels::Of(cache);
    const Pixels shown = Pixels::OfWindow(Form().GetHandle());
    int changed = 0;
    int changedOnWindow = 0;
    for (int y = place.Top; y < place.Bottom; ++y) {
      for (int x = place.Left - 1; x <= place.Right; ++x) {
        changed += before.At({x, y}) != after.At({x, y});
        changedOnWindow += window.At({x, y}) != shown.At({x, y});
      }
    }
    EXPECT_EQ(changed, 0) << code;
    EXPECT_EQ(changedOnWindow, 0) << code;
  }
}

// A frameless form that the system lets size prints the thin edge of its picture that its frame
// paint shows.
TEST_F(SkinProviderTest, AFramelessSizeableFormPrintsItsEdge) {
  Form().SetBorderStyle(bsNone);
  const HWND window = Form().GetHandle();
  ::SetWindowLongW(window, GWL_STYLE, ::GetWindowLongW(window, GWL_STYLE) | WS_THICKFRAME);
  ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  FProvider->RequestFullRepaint();
  const Pixels printed = Pixels::Of(*Printed());
  const Pixels cache = Pixels::Of(*FProvider->GetSkinData().GetCacheBmp());
  const int width = Form().GetWidth();
  const int height = Form().GetHeight();
  for (const TPoint at : {TPoint{1, height / 2}, TPoint{width - 2, height / 2},
                          TPoint{width / 2, height - 2}, TPoint{width / 2, 1}}) {
    EXPECT_EQ(printed.At(at), cache.At(at)) << at.X << "," << at.Y;
  }
}

// What the form's own handling still hears while the provider skins it, and once the skin is gone.
TEST_F(SkinProviderTest, ASkinnedFormKeepsSomeMessagesFromItsOwnHandling) {
  std::vector<UINT> reached;  // Outlives the form, whose last messages it hears too.
  const Owned<TForm> form = New<TForm>(nullptr);
  form->WindowProc = [&reached, own = form->WindowProc](TMessage& message) {
    reached.push_back(message.Msg);
    own(message);
  };
  auto* provider = NewIn<TsSkinProvider>(form.get());
  provider->GetSkinData().SetSkinManager(FManager.get());
  form->HandleNeeded();
  ASSERT_TRUE(provider->GetSkinData().Skinned());
  const auto reaches = [&](UINT msg, WPARAM wParam = 0) {
    reached.clear();
    form->Perform(msg, wParam, 0);
    return std::find(reached.begin(), reached.end(), msg) != reached.end();
  };
  constexpr WPARAM kUnknownCommand = MakeSkinCommand(static_cast<TSkinCommand>(200));
  const struct {
    UINT Msg;
    WPARAM WParam;
    bool Reaches;
  } cases[] = {
      {WM_NCPAINT, 0, false},
      {CM_INVALIDATE, 0, false},
      {CM_COLORCHANGED, 0, false},
      {CM_CONTROLLISTCHANGING, 0, false},
      {WM_ENTERIDLE, 0, false},
      {0xBC4D, 0, false},
      {SkinCommandMessage, kUnknownCommand, false},
      {WM_STYLECHANGED, 0, true},
      {CM_MOUSEENTER, 0, true},
  };
  for (const auto& [msg, wParam, expected] : cases) {
    EXPECT_EQ(reaches(msg, wParam), expected) << std::hex << msg;
  }
  EXPECT_EQ(SendSkinCommand(form->GetHandle(), SKC_GET_PROVIDER),
            reinterpret_cast<LRESULT>(static_cast<TObject*>(provider)));

  FManager->SetActive(false);
  EXPECT_TRUE(reaches(SkinCommandMessage, kUnknownCommand));
  EXPECT_TRUE(reaches(CM_COLORCHANGED));
  EXPECT_EQ(SendSkinCommand(form->GetHandle(), SKC_GET_PROVIDER),
            reinterpret_cast<LRESULT>(static_cast<TObject*>(provider)));
  EXPECT_EQ(SendSkinCommand(form->GetHandle(), SKC_IS_SKINNED), 1);
}

// The manager's show animation runs when a skinned form is first shown, and leaves it painted.
TEST_F(SkinProviderTest, AShownFormFadesIn) {
  FManager->GetAnimEffects().GetFormShow().Time = 40;
  const Owned<TForm> form = New<TForm>(nullptr);
  form->SetBounds(80, 80, 320, 200);
  form->SetCaption(L"Faded in");
  auto* provider = NewIn<TsSkinProvider>(form.get());
  provider->GetSkinData().SetSkinManager(FManager.get());
  const ULONGLONG start = ::GetTickCount64();
  form->Show();
  // The fade takes its steps of 8 ms.
  EXPECT_GE(::GetTickCount64() - start, 30u);
  Pump();
  EXPECT_FALSE(provider->GetAnimating());
  EXPECT_FALSE(FormAnimating);
  EXPECT_TRUE(::IsWindowVisible(form->GetHandle()));
  const Pixels shown = Pixels::OfWindow(form->GetHandle());
  const TPoint client(provider->ClientShiftX() + 20, provider->ClientShiftY() + 20);
  EXPECT_EQ(shown.At(client), provider->ClientColor());
}

}  // namespace
}  // namespace trovana::skin
