// The mouse on the skinned scroll bars: the hot part under it, presses of arrows and tracks that
// repeat while held, the thumb drag, and the release that ends a scroll.
#include "trovana/skin/manager/adapters/scroll_tracking.h"

#include <algorithm>

#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"

namespace trovana::skin {
namespace {

constexpr UINT kInfoMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

TPoint PointOf(LPARAM point) {
  return {static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
}

TPoint MessagePosition() { return PointOf(static_cast<LPARAM>(::GetMessagePos())); }

bool IsArrowOrTrack(int part) { return InRange(part, kBarFirstArrow, kBarTrackAfter); }

TPoint WindowOrigin(HWND handle) {
  RECT window{};
  ::GetWindowRect(handle, &window);
  return {window.left, window.top};
}

// Paints the bar into the window's frame with the part shown pressed.
void RepaintBar(TacScrollWnd& adapter, TacScrollBar& bar, HWND handle, int pressedPart) {
  TRect rect;
  if (!BarRect(adapter, bar.FKind, handle, rect)) return;
  const WindowDC dc(handle);
  PaintBar(bar, handle, dc, -1, pressedPart, rect.Moved(-WindowOrigin(handle)));
}

// The part that the bar shows pressed now.
int ShownPressedPartOf(const TacScrollBar& bar) {
  const TacScrollTracking& tracking = ScrollTracking;
  return tracking.PressedBar == bar.FKind ? tracking.ShownPressedPart : kBarPartNone;
}

void ResetPress() {
  TacScrollTracking& tracking = ScrollTracking;
  tracking.PressedPart = kBarPartNone;
  tracking.ShownPressedPart = kBarPartNone;
  tracking.RepeatTimer = 0;
  tracking.ScrollMessage = 0;
  tracking.PressedBar = -1;
}

}  // namespace

void SendScroll(HWND handle, UINT scrollMessage, int code, int position) {
  const LPARAM request = MAKELPARAM(code, scrollMessage);
  const WPARAM wParam = MAKEWPARAM(code, static_cast<WORD>(position));
  if (SendSkinCommand(handle, SKC_BEFORE_SCROLL, request) == 1) {
    ::SendMessageW(handle, scrollMessage, wParam, position);
  } else {
    const int bar = scrollMessage == WM_HSCROLL ? SB_HORZ : SB_VERT;
    SCROLLINFO info{.cbSize = sizeof info, .fMask = kInfoMask};
    ::GetScrollInfo(handle, bar, &info);
    if (code == SB_THUMBTRACK) {
      info.fMask = SIF_POS;
      info.nPos = position;
      ::SetScrollInfo(handle, bar, &info, FALSE);
    }
    ::SendMessageW(handle, scrollMessage, wParam, 0);
  }
  SendSkinCommand(handle, SKC_AFTER_SCROLL, request);
}

LRESULT TacScrollWnd::NCMouseMove(HWND handle, WPARAM hitCode, LPARAM point) {
  TacScrollTracking& tracking = ScrollTracking;
  tracking.ScrollTrackWindow = handle;
  if (hitCode == HTHSCROLL || hitCode == HTVSCROLL) {
    const int kind = hitCode == HTHSCROLL ? SB_HORZ : SB_VERT;
    if (tracking.HoverBar != kind) {
      tracking.LastHoverPart = kBarPartNone;
      tracking.HoverPart = kBarPartNone;
      BarRect(*this, kind, handle, tracking.HoverRect);
      tracking.HoverBar = kind;
      tracking.HoverTimer = ::SetTimer(handle, kHoverTimer, kHoverInterval, nullptr);
      PaintScrollBars(this, handle);
    }
  }
  const LRESULT result = CallPreviousProc(handle, WM_NCMOUSEMOVE, hitCode, point);
  // The platform's handling draws its own bar under the mouse in its hot look.
  TacScrollBar* bar = hitCode == HTHSCROLL   ? FHorzBar.get()
                      : hitCode == HTVSCROLL ? FVertBar.get()
                                             : nullptr;
  if (bar) RepaintBar(*this, *bar, handle, ShownPressedPartOf(*bar));
  return result;
}

LRESULT TacScrollWnd::NCLButtonDown(HWND handle, WPARAM hitCode, LPARAM point) {
  TacScrollTracking& tracking = ScrollTracking;
  const TPoint at = PointOf(point);
  tracking.ScrollTrackWindow = handle;
  TacScrollBar* bar = nullptr;
  if (hitCode == HTHSCROLL) {
    tracking.ScrollMessage = WM_HSCROLL;
    tracking.PressedBar = SB_HORZ;
    bar = FHorzBar.get();
  } else if (hitCode == HTVSCROLL) {
    tracking.ScrollMessage = WM_VSCROLL;
    tracking.PressedBar = SB_VERT;
    bar = FVertBar.get();
  }
  TRect rect;
  if (!bar || !BarRect(*this, bar->FKind, handle, rect)) {
    tracking.PressedPart = kBarPartNone;
    return CallPreviousProc(handle, WM_NCLBUTTONDOWN, hitCode, point);
  }
  bar->ReadInfo(handle);
  tracking.PressedPart = HitTestBar(*bar, rect, at.X, at.Y);
  LRESULT result = 0;
  if (IsArrowOrTrack(tracking.PressedPart)) {
    PressArrowOrTrack(handle, *bar, rect, at);
  } else if (tracking.PressedPart == kBarThumb) {
    if (!BarEnabled(*bar, handle)) {
      // Nothing is pressed, so nothing may wait for a release.
      tracking.PressedPart = kBarPartNone;
      return 0;
    }
    GetThumbExtent(*bar, rect, tracking.DragThumbLength, tracking.DragThumbStart);
    tracking.DragTrackRect = rect;
    FDraggingThumb = true;
    bar->FInfo.nTrackPos = bar->FInfo.nPos;
    tracking.DragGrabOffset = (bar->FKind == SB_VERT ? at.Y : at.X) - tracking.DragThumbStart;
    tracking.LastThumbPos = bar->FInfo.nPos;
  } else {
    result = CallPreviousProc(handle, WM_NCLBUTTONDOWN, hitCode, point);
  }
  if (tracking.PressedPart != kBarPartNone) ::SetCapture(handle);
  return result;
}

void TacScrollWnd::PressArrowOrTrack(HWND handle, TacScrollBar& bar, const TRect& rect,
                                     TPoint point) {
  TacScrollTracking& tracking = ScrollTracking;
  if (!BarEnabled(bar, handle)) return;
  tracking.ShownPressedPart = HitTestBar(bar, rect, point.X, point.Y);
  SendScroll(handle, tracking.ScrollMessage, tracking.PressedPart, 0);
  // Painted after the window has scrolled: a window that sets its position with redrawing has
  // the platform draw its own bar.
  RepaintBar(*this, bar, handle, tracking.ShownPressedPart);
  tracking.ShownPressedPart = tracking.PressedPart;
  tracking.RepeatTimer = ::SetTimer(handle, kRepeatDelayTimer, kRepeatDelay, nullptr);
}

LRESULT TacScrollWnd::TrackMouseMove(HWND handle, WPARAM keys, LPARAM point) {
  const TacScrollTracking& tracking = ScrollTracking;
  if (FDraggingThumb) {
    TacScrollBar* bar = tracking.PressedBar == SB_VERT ? FVertBar.get() : FHorzBar.get();
    if (bar) DragThumb(handle, *bar, MessagePosition());
    return 0;
  }
  if (tracking.PressedPart == kBarPartNone) {
    return CallPreviousProc(handle, WM_MOUSEMOVE, keys, point);
  }
  FollowPressedPart(handle, MessagePosition());
  return 0;
}

void TacScrollWnd::FollowPressedPart(HWND handle, TPoint cursor) {
  TacScrollTracking& tracking = ScrollTracking;
  TacScrollBar* bar = tracking.PressedBar == SB_VERT ? FVertBar.get() : FHorzBar.get();
  TRect rect;
  if (!bar || !BarRect(*this, bar->FKind, handle, rect)) return;
  if (!IsArrowOrTrack(tracking.PressedPart) && tracking.PressedPart != kBarThumb) return;
  const int part = HitTestBar(*bar, rect, cursor.X, cursor.Y);
  const int shown = part == tracking.PressedPart ? tracking.PressedPart : kBarPartNone;
  // Repainted only when the look changes; the repeat timer calls this every tick.
  if (shown == tracking.ShownPressedPart) return;
  tracking.ShownPressedPart = shown;
  RepaintBar(*this, *bar, handle, shown);
}

void TacScrollWnd::DragThumb(HWND handle, TacScrollBar& bar, TPoint cursor) {
  TacScrollTracking& tracking = ScrollTracking;
  const bool horizontal = bar.FKind == SB_HORZ;
  const int arrow = ScrollBarMetric(bar, kMetricArrowLength, false);
  const TRect& whole = tracking.DragTrackRect;
  const int trackStart = (horizontal ? whole.Left : whole.Top) + arrow;
  const int trackEnd = (horizontal ? whole.Right : whole.Bottom) - arrow;
  const int wanted = (horizontal ? cursor.X : cursor.Y) - tracking.DragGrabOffset;
  const int newStart = MaxOf(MinOf(wanted, trackEnd - tracking.DragThumbLength), trackStart);

  const SCROLLINFO& info = bar.FInfo;
  const int range = info.nMax - info.nMin;
  const int page = static_cast<int>(info.nPage);
  const int free = trackEnd - trackStart - tracking.DragThumbLength;
  const int offset = newStart - trackStart;
  int position = offset;
  if (range > 0 && free > 0) {
    if (horizontal) {
      position = ::MulDiv(offset, range - page + 1, free);
    } else {
      position = offset == free ? range - page + 2 : ::MulDiv(offset, range - page + 2, free);
    }
  } else if (range > 0) {
    position = 0;
  }
  // The computed position counts from the range's start.
  position += info.nMin;
  if (position != tracking.LastThumbPos) {
    bar.FInfo.nTrackPos = position;
    FScrollSending = true;
    SendScroll(handle, tracking.ScrollMessage, SB_THUMBTRACK, position);
    FScrollSending = false;
  }
  tracking.LastThumbPos = position;
  // After the window has scrolled, over whatever the platform drew.
  const TPoint origin = WindowOrigin(handle);
  const WindowDC dc(handle);
  PaintDraggedBar(bar, handle, dc, whole.Moved(-origin),
                  newStart - (horizontal ? origin.X : origin.Y), tracking.DragThumbLength);
}

LRESULT TacScrollWnd::TrackLButtonUp(HWND handle, WPARAM keys, LPARAM point) {
  if (ScrollTracking.PressedPart == kBarPartNone) {
    return CallPreviousProc(handle, WM_LBUTTONUP, keys, point);
  }
  FEndingPress = true;
  if (!KeepsCaptureAfterBarPress()) ::ReleaseCapture();
  EndPress(handle);
  FEndingPress = false;
  return CallPreviousProc(handle, WM_LBUTTONUP, keys, point);
}

void TacScrollWnd::CaptureChanged(HWND handle, HWND newCapture) {
  const TacScrollTracking& tracking = ScrollTracking;
  if (FEndingPress || newCapture == handle || tracking.ScrollTrackWindow != handle ||
      tracking.PressedPart == kBarPartNone) {
    return;
  }
  FEndingPress = true;
  EndPress(handle);
  FEndingPress = false;
}

void TacScrollWnd::EndPress(HWND handle) {
  TacScrollTracking& tracking = ScrollTracking;
  TacScrollBar* bar = tracking.PressedBar == SB_VERT ? FVertBar.get() : FHorzBar.get();
  const UINT message = tracking.ScrollMessage;
  const auto send = [&](int code, int position) {
    FScrollSending = true;
    SendScroll(handle, message, code, position);
    FScrollSending = false;
  };
  const auto endDrag = [&] {
    if (!FDraggingThumb) return;
    send(SB_THUMBPOSITION, tracking.LastThumbPos);
    FDraggingThumb = false;
  };
  if (IsArrowOrTrack(tracking.PressedPart)) {
    if (tracking.RepeatTimer) ::KillTimer(handle, tracking.RepeatTimer);
    endDrag();
    send(SB_ENDSCROLL, 0);
    if (bar) RepaintBar(*this, *bar, handle, kBarPartNone);
  } else if (tracking.PressedPart == kBarThumb) {
    endDrag();
    send(SB_ENDSCROLL, tracking.LastThumbPos);
    if (bar) RepaintBar(*this, *bar, handle, kBarPartNone);
  }
  ResetPress();
}

void TacScrollWnd::EndHover(HWND handle) {
  TacScrollTracking& tracking = ScrollTracking;
  ::KillTimer(handle, tracking.HoverTimer);
  tracking.HoverTimer = 0;
  tracking.HoverBar = -1;
  tracking.LastHoverPart = kBarPartNone;
  tracking.HoverPart = kBarPartNone;
  PaintScrollBars(this, handle);
}

void TacScrollWnd::ForgetTracking() {
  TacScrollTracking& tracking = ScrollTracking;
  FDraggingThumb = false;
  if (!FHandle || tracking.ScrollTrackWindow != FHandle) return;
  if (::IsWindow(FHandle)) {
    if (tracking.HoverTimer) ::KillTimer(FHandle, tracking.HoverTimer);
    if (tracking.RepeatTimer) ::KillTimer(FHandle, tracking.RepeatTimer);
    if (tracking.PressedPart != kBarPartNone && ::GetCapture() == FHandle) ::ReleaseCapture();
  }
  tracking = {};
}

LRESULT TacScrollWnd::ScrollTimer(HWND handle, WPARAM timerId, LPARAM param) {
  TacScrollTracking& tracking = ScrollTracking;
  if (tracking.RepeatTimer == 0 && tracking.HoverTimer == 0) {
    return CallPreviousProc(handle, WM_TIMER, timerId, param);
  }
  switch (timerId) {
    case kHoverTimer: {
      if (FDraggingThumb) return 0;
      const TPoint cursor = CursorPosition();
      if (!tracking.HoverRect.Contains(cursor)) {
        EndHover(handle);
        return 0;
      }
      TacScrollBar* bar = tracking.HoverBar == SB_VERT   ? FVertBar.get()
                          : tracking.HoverBar == SB_HORZ ? FHorzBar.get()
                                                         : nullptr;
      if (!bar) return 0;
      tracking.HoverPart = HitTestBar(*bar, tracking.HoverRect, cursor.X, cursor.Y);
      // A part held down stays pressed while the hot part changes.
      if (tracking.HoverPart != tracking.LastHoverPart) {
        RepaintBar(*this, *bar, handle, ShownPressedPartOf(*bar));
      }
      tracking.LastHoverPart = tracking.HoverPart;
      return 0;
    }
    case kRepeatDelayTimer:
      ::KillTimer(handle, kRepeatDelayTimer);
      tracking.RepeatTimer = ::SetTimer(handle, kRepeatTimer, kRepeatInterval, nullptr);
      return 0;
    case kRepeatTimer:
      FollowPressedPart(handle, CursorPosition());
      if (tracking.ShownPressedPart != kBarPartNone) {
        FScrollSending = true;
        SendScroll(handle, tracking.ScrollMessage, tracking.ShownPressedPart, 0);
        FScrollSending = false;
      }
      return 0;
    default:
      return CallPreviousProc(handle, WM_TIMER, timerId, param);
  }
}

}  // namespace trovana::skin
