// The frame of a skinned window: its thickness, the client area inside it, the parts that the
// mouse can be over, its painting and the window's shape.
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::winskin {
namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kTop = 3;
constexpr int kBottom = 4;

// Pixels of this colour, give or take one in each channel, are not part of the window.
constexpr KeyTolerance kRegionTolerance{.Blue = 1, .Green = 1, .Red = 1};
// The top rows of the caption keep the system's answer, so that the window can be sized there.
constexpr int kSizingRows = 3;

const TDataSkinBorder& BorderOf(const Skin& skin, int index) {
  switch (index) {
    case kLeft:
      return skin.Left;
    case kRight:
      return skin.Right;
    case kTop:
      return skin.Top;
    default:
      return skin.Bottom;
  }
}

}  // namespace

// One side of the frame, at the rectangle's size. Its transparency shapes the window instead.
void TWinSkinForm::PaintBorder(int index, const TRect& rect, HDC dc) const {
  if (rect.Width() < 0 || rect.Height() < 0) return;
  const TDataSkinBorder& border = BorderOf(FSkinData->GetSkin(), index);
  if (!border.HasPicture()) return;
  const int frame = FActive || border.Frame == 1 ? 1 : 2;
  const bool vertical = index == kTop || index == kBottom;
  const auto picture = BuildNineGrid(rect.Size(), {*border.Bitmap, border.Frame, frame, vertical},
                                     border.Margins(), border.Tile);
  ::BitBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(),
           picture->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
}

void TWinSkinForm::PaintFrame(HDC dc) {
  const bool maximizedChild = FKind == TKind::MDIChild && FWindowState == TWindowState::Maximized;
  if ((FLife != TLife::Running && FLife != TLife::Recolouring) || FBorder == TBorder::NoCaption ||
      maximizedChild || !FSkinData->IsReady()) {
    return;
  }
  const GivenOrWindowDC frameDC(dc, FHandle);
  TRect window;
  ::GetWindowRect(FHandle, window.Native());
  const int width = window.Width();
  const int height = window.Height();
  // A maximized window is painted alike: its borders lie off the screen, and its client area is
  // its own.
  PaintBorder(kLeft, {0, 0, FFrame.Left, height}, frameDC);
  PaintBorder(kRight, {width - FFrame.Right, 0, width, height}, frameDC);
  PaintBorder(kBottom, {FFrame.Left, height - FFrame.Bottom, width - FFrame.Right, height},
              frameDC);
  PaintCaption(frameDC);
  const TRect menuBar(FFrame.Left, FFrame.Top, width - FFrame.Right, FFrame.Top + FMenuBarHeight);
  if (FMenuBar) {
    FMenuBar->Paint(frameDC, menuBar);
  } else if (menuBar.Height() > 0) {
    ::FillRect(frameDC, menuBar.Native(), FSkinData->GetDialogBrush());
  }
  HotObject = nullptr;
}

// The caption is composed off the screen and copied in one step. Its text is not drawn.
void TWinSkinForm::PaintCaption(HDC dc) {
  TRect window;
  ::GetWindowRect(FHandle, window.Native());
  const int width = window.Width();
  const TRect caption(FFrame.Left, 0, width - FFrame.Right, FFrame.Top);
  FCaptionBitmap->SetPixelFormat(pf24bit);
  FCaptionBitmap->SetSize(width, FFrame.Top);
  const HDC target = FCaptionBitmap->GetCanvas().GetBareHandle();
  ::BitBlt(target, 0, 0, width, FFrame.Top, dc, 0, 0, SRCCOPY);
  PaintBorder(kTop, caption, target);
  LayoutSysButtons();
  DrawSysButtons(target);
  ::BitBlt(dc, 0, 0, width, FFrame.Top, target, 0, 0, SRCCOPY);
  ::SetBkMode(dc, OPAQUE);
}

void TWinSkinForm::BuildRegion() {
  if (FLife == TLife::WindowDestroyed || !FFrameSkinned || !FSkinData->IsReady()) return;
  TRect window;
  ::GetWindowRect(FHandle, window.Native());
  const TSize size = window.Size();
  if (size.cx <= 0 || size.cy <= 0) return;
  if (FKind == TKind::MDIChild && FWindowState != TWindowState::Normal) return;
  if (size == FRegionSize && FOwnsRegion && FKind != TKind::MDIChild &&
      FLife != TLife::Recolouring) {
    return;
  }
  FRegionSize = size;

  const Skin& skin = FSkinData->GetSkin();
  const int width = size.cx;
  const int height = size.cy;
  UniqueRegion region;
  if (FWindowState == TWindowState::Maximized || FBorder == TBorder::NoCaption ||
      !(skin.Left.Trans || skin.Right.Trans || skin.Top.Trans)) {
    region.reset(::CreateRectRgn(0, 0, width, height));
  } else {
    region.reset(
        ::CreateRectRgn(FFrame.Left, FFrame.Top, width - FFrame.Right, height - FFrame.Bottom));
    // Each side is the shape of its opaque pixels, or a plain rectangle.
    const auto add = [&](int index, const TRect& rect, bool shaped) {
      UniqueRegion part;
      if (shaped && !rect.IsEmpty()) {
        auto piece = New<TBitmap>(rect.Width(), rect.Height(), pf24bit);
        PaintBorder(index, piece->GetBounds(), piece->GetCanvas().GetBareHandle());
        part = RegionFromBitmap(*piece, rect.TopLeft(), kRegionTolerance);
      } else {
        part.reset(::CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom));
      }
      ::CombineRgn(region.get(), region.get(), part.get(), RGN_OR);
    };
    const bool wasActive = std::exchange(FActive, true);
    add(kLeft, {0, 0, FFrame.Left, height}, skin.Left.Trans && height > 1);
    add(kRight, {width - FFrame.Right, 0, width, height}, skin.Right.Trans && height > 1);
    add(kBottom, {FFrame.Left, height - FFrame.Bottom, width - FFrame.Right, height},
        skin.Bottom.Trans && FFrame.Bottom >= 2);
    add(kTop, {FFrame.Left, 0, width - FFrame.Right, FFrame.Top}, skin.Top.Trans && FFrame.Top > 1);
    FActive = wasActive;
  }
  // The system owns a region once it has been given one.
  ::SetWindowRgn(FHandle, region.release(), TRUE);
  FOwnsRegion = true;
}

void TWinSkinForm::DropRegion() {
  if (!FOwnsRegion) return;
  ::SetWindowRgn(FHandle, nullptr, FKind == TKind::MDIChild);
  FOwnsRegion = false;
}

void TWinSkinForm::AdjustWindowSize(bool useClientRect) {
  if (FWindowState == TWindowState::Maximized) return RefreshFrame();
  TRect window, client;
  ::GetWindowRect(FHandle, window.Native());
  ::GetClientRect(FHandle, client.Native());
  int width = client.Width() + FFrame.Left + FFrame.Right;
  int clientHeight = client.Height();
  if (!useClientRect && FForm) {
    width = FForm->GetClientWidth() + FFrame.Left + FFrame.Right;
    clientHeight = FForm->GetClientHeight();
    if (FKind != TKind::MDIChild) clientHeight -= FMenuBarHeight;
  }
  const int height = clientHeight + FFrame.Top + FFrame.Bottom + FMenuBarHeight;
  if (FDialog && !useClientRect) {
    // A dialog is widened until its caption has room, its controls moving to stay centred.
    std::wstring text(::GetWindowTextLengthW(FHandle), L'\0');
    ::GetWindowTextW(FHandle, text.data(), static_cast<int>(text.size() + 1));
    const auto measure = New<TBitmap>();
    measure->GetCanvas().SetFont(FSkinData->GetCaptionFont());
    const TDataSkinTitle& title = FSkinData->GetSkin().Title;
    const int least = title.LeftWidth + measure->GetCanvas().TextWidth(text) + title.RightWidth;
    if (width < least) {
      const int shift = (least - width) / 2;
      for (HWND child = ::GetWindow(FHandle, GW_CHILD); child;
           child = ::GetWindow(child, GW_HWNDNEXT)) {
        TRect bounds;
        ::GetWindowRect(child, bounds.Native());
        TPoint place = bounds.TopLeft();
        ::ScreenToClient(FHandle, place.Native());
        ::SetWindowPos(
            child, nullptr, place.X + shift, place.Y, 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING | SWP_NOOWNERZORDER);
      }
      width = least;
    }
  }
  ::SetWindowPos(FHandle, nullptr, 0, 0, width, height,
                 SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
}

TPoint TWinSkinForm::ScreenToFrame(TPoint screen) const {
  ::ScreenToClient(FHandle, screen.Native());
  if (FKind == TKind::MDIChild && FWindowState == TWindowState::Maximized) return screen;
  return screen + TPoint(FFrame.Left, FFrame.Top + FMenuBarHeight);
}

void TWinSkinForm::HandleNCCalcSize(TMessage& message) {
  CallDefault(message);
  if (message.WParam == 0) {
    message.Result = 0;
    return;
  }
  auto& params = *reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam);
  if ((FKind == TKind::MDIChild && FWindowState != TWindowState::Normal) ||
      FBorder == TBorder::NoCaption) {
    params.rgrc[1] = params.rgrc[2] = params.rgrc[0];
    message.Result = WVR_VALIDRECTS;
    return;
  }
  const WINDOWPOS& place = *params.lppos;
  const RECT client{place.x + FFrame.Left, place.y + FFrame.Top + FMenuBarHeight,
                    place.x + place.cx - FFrame.Right, place.y + place.cy - FFrame.Bottom};
  params.rgrc[0] = params.rgrc[1] = params.rgrc[2] = client;
  message.Result = WVR_VALIDRECTS;
}

void TWinSkinForm::HandleNCHitTest(TMessage& message) {
  CallDefault(message);
  if (message.Result != HTNOWHERE && message.Result != HTCAPTION) return;
  const TPoint point = ScreenToFrame(LParamToPoint(message.LParam));
  // Below the caption and the menu bar the borders keep the default's answer, where the skin's
  // border is wider than the system's.
  if (point.Y >= FFrame.Top + FMenuBarHeight) return;
  if (point.Y > kSizingRows) message.Result = HTCAPTION;
  if (point.Y > FFrame.Top && FMenuBarHeight > 0) message.Result = HTMENU;
}

void TWinSkinForm::HandleNCPaint(TMessage& message) {
  if (!FKeepsSystemMenuStyle) {
    const auto style = ::GetWindowLongPtrW(FHandle, GWL_STYLE);
    if (style & WS_SYSMENU) ::SetWindowLongPtrW(FHandle, GWL_STYLE, style & ~WS_SYSMENU);
  }
  message.Result = 0;
  if (!FSkinData->PaintsFrames) return;
  const bool maximizedChild = FKind == TKind::MDIChild && FWindowState == TWindowState::Maximized;
  if (maximizedChild || FBorder == TBorder::NoCaption) return CallDefault(message);
  PaintFrame();
  message.Result = 0;
}

void TWinSkinForm::HandleNCActivate(TMessage& message) {
  FActive = message.WParam != 0;
  FHoverTimer->SetEnabled(FActive);
  if (!FActive && HotObject) {
    HotObject->MouseLeave();
    HotObject = nullptr;
  }
  // The client tells the active child, which the frame's own default would have done.
  if (FKind == TKind::MDIMain && FMDIClient)
    ::SendMessageW(FMDIClient, WM_NCACTIVATE, message.WParam, 0);
  if (FKind == TKind::MDIChild) CallDefault(message);
  if (!(FKind == TKind::MDIChild && FWindowState == TWindowState::Maximized)) PaintFrame();
  message.Result = 1;
}

void TWinSkinForm::HandleSize(TMessage& message) {
  // The form's OnResize may free it.
  if (!SurvivesDefault(message)) return;
  switch (message.WParam) {
    case SIZE_RESTORED:
      FWindowState = TWindowState::Normal;
      break;
    case SIZE_MAXIMIZED:
      FWindowState = TWindowState::Maximized;
      break;
    case SIZE_MINIMIZED:
      FWindowState = TWindowState::Minimized;
      return;
  }
  if (FKind == TKind::MDIChild &&
      (FWindowState == TWindowState::Maximized || EnsureSkinManager().GetMDIChildMaximized())) {
    return;
  }
  if (FLife == TLife::Running || FLife == TLife::Recolouring) BuildRegion();
}

}  // namespace trovana::winskin
