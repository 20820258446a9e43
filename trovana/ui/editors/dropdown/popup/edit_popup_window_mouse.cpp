// The close button of an editor's popup, and the resizing of the window.
#include "trovana/ui/editors/dropdown/dropdown_edit.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/drag/drag_windows.h"

namespace trovana::ui {
namespace {

constexpr int kMinSizeFrameWidth = 2;

TCursor CursorOf(TcxSizingDirection direction) {
  if (direction.Horz == 0) return direction.Vert == 0 ? crDefault : crSizeNS;
  if (direction.Vert == 0) return crSizeWE;
  return direction.Horz == direction.Vert ? crSizeNWSE : crSizeNESW;
}

}  // namespace

void TcxCustomEditPopupWindow::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseDown(button, shift, x, y);
  if (button != mbLeft || IsDestroying()) return;
  if (GetViewInfo()->CloseButtonRect.Contains({x, y})) return SetCloseButtonState(cxbsPressed);
  const auto direction = GetViewInfo()->GetSizingDirection({x, y});
  if (direction && GetMouseCapture()) BeginSizing(*direction, {x, y});
}

void TcxCustomEditPopupWindow::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  if (IsDestroying()) return;
  if (FSizing && GetMouseCapture()) return ContinueSizing({x, y});
  // A drag that has lost the mouse is given up.
  FSizing.reset();
  FSizeFrame.reset();
  if (!GetViewInfo()->CloseButtonRect.Contains({x, y})) {
    SetCloseButtonState(cxbsNormal);
  } else if (GetViewInfo()->CloseButtonState == cxbsNormal && shift == TShiftState()) {
    SetCloseButtonState(cxbsHot);
  }
  ShowSizingCursor({x, y});
}

void TcxCustomEditPopupWindow::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseUp(button, shift, x, y);
  if (button != mbLeft || IsDestroying()) return;
  if (FSizing) {
    const TPoint onScreen = ClientToScreen({x, y});
    EndSizing();
    ShowSizingCursor(ScreenToClient(onScreen));
  } else if (GetViewInfo()->CloseButtonState == cxbsPressed) {
    ClickCloseButton();
  }
}

void TcxCustomEditPopupWindow::MouseLeave(TControl* control) {
  Inherited::MouseLeave(control);
  if (FSizing) return;
  SetCloseButtonState(cxbsNormal);
  SetCursor(crDefault);
}

void TcxCustomEditPopupWindow::SetCloseButtonState(TcxButtonState state) {
  if (std::exchange(GetViewInfo()->CloseButtonState, state) == state) return;
  CalculateViewInfo();
  InvalidateControlRect(this, GetViewInfo()->CloseButtonRect, false);
}

void TcxCustomEditPopupWindow::ClickCloseButton() {
  if (CloseQuery() && !IsDestroying()) GetEdit()->CloseUp(ecrPlain);
  if (!IsDestroying()) SetCloseButtonState(IsPopupWindowShown(this) ? cxbsHot : cxbsNormal);
}

void TcxCustomEditPopupWindow::ShowSizingCursor(TPoint point) {
  SetCursor(CursorOf(GetViewInfo()->GetSizingDirection(point).value_or(TcxSizingDirection())));
}

void TcxCustomEditPopupWindow::BeginSizing(TcxSizingDirection direction, TPoint point) {
  const TPoint distance(direction.Horz < 0 ? point.X : GetWidth() - point.X,
                        direction.Vert < 0 ? point.Y : GetHeight() - point.Y);
  FSizing = {direction, distance, GetBoundsRect()};
  SetCursor(CursorOf(direction));
  FSizeFrame = New<TcxSizeFrame>(std::max(GetViewInfo()->GetBorderWidth(), kMinSizeFrameWidth));
  FSizeFrame->DrawSizeFrame(FSizing->Bounds);
  FSizeFrame->Show();
}

TSize TcxCustomEditPopupWindow::GetDraggedSize(TPoint point) const {
  const TRect& grip = GetViewInfo()->SizeGripSizingRect;
  const bool offGrip = !grip.IsEmpty() && !grip.Contains(point);
  const auto along = [offGrip](int direction, int position, int distance, int size) {
    if (direction == 0) return size;
    if (direction < 0) return size - position + distance;
    // Beside the grip the window only grows once the mouse has left it.
    const bool waits = offGrip && position + distance > size && position < size;
    return waits ? size : position + distance;
  };
  return {along(FSizing->Direction.Horz, point.X, FSizing->Distance.X, GetWidth()),
          along(FSizing->Direction.Vert, point.Y, FSizing->Distance.Y, GetHeight())};
}

void TcxCustomEditPopupWindow::ContinueSizing(TPoint point) {
  const TSize size = CheckSize(GetDraggedSize(point));
  const TcxSizingDirection grip = GetViewInfo()->GetGripDirection();
  const TRect owner = GetOwnerScreenBounds();
  TRect bounds = GetBoundsRect();
  if (grip.Horz < 0) {
    bounds.Left = std::min(bounds.Right - size.cx, std::max(owner.Right - 1, bounds.Left));
  } else {
    bounds.Right = std::max(bounds.Left + size.cx, std::min(owner.Left + 1, bounds.Right));
  }
  if (grip.Vert < 0) {
    bounds.Top = bounds.Bottom - size.cy;
  } else {
    bounds.Bottom = bounds.Top + size.cy;
  }
  bounds = bounds.Intersection(cxWorkAreaAtPoint(owner.TopLeft()));
  if (!FSizing || bounds == FSizing->Bounds) return;
  FSizing->Bounds = bounds;
  FSizeFrame->DrawSizeFrame(bounds);
}

void TcxCustomEditPopupWindow::EndSizing() {
  const TRect bounds = std::exchange(FSizing, std::nullopt)->Bounds;
  SetMouseCapture(false);
  FSizeFrame.reset();
  GetEdit()->PopupSizedByUser();
  {
    const ScopedValue checkedAlready(FSizeCheckLocked, true, this);
    SetBoundsRect(bounds);
  }
  LayOut();
}

}  // namespace trovana::ui
