#include "trovana/ui/foundation/controls/popup_window.h"

#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/painters/popup_frame.h"

namespace trovana::ui {
namespace {

// A stretch of one axis.
struct Span {
  int Start;
  int End;
};

// What both alignment types say, in their common order.
enum class Side { kNear, kMiddle, kFar };

int LineUp(Span owner, Span area, int size, Side side) {
  int start = owner.Start;
  if (side == Side::kMiddle) start = (owner.Start + owner.End - size) / 2;
  if (side == Side::kFar) start = owner.End - size;
  return std::max(std::min(start, area.End - size), area.Start);
}

int PlaceBeside(Span owner, Span area, int size, Side side) {
  if (side == Side::kMiddle) return LineUp(owner, area, size, side);
  const int roomBefore = owner.Start - area.Start;
  const int roomAfter = area.End - owner.End;
  const bool after = side == Side::kFar ? size <= roomAfter || roomAfter >= roomBefore
                                        : size > roomBefore && roomAfter > roomBefore;
  return after ? std::max(owner.End, area.Start) : std::min(owner.Start, area.End) - size;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxPopupWindow)

void TcxPopupWindow::CreateNew(TComponent* owner) {
  Inherited::CreateNew(owner);
  SetBorderStyle(bsNone);
  SetFormStyle(fsStayOnTop);
}

void TcxPopupWindow::Popup() {
  InheritOwnerFont();
  CalculateSize();
  const TRect bounds = GetBoundsRect().MovedTo(CalculatePosition());
  SetBoundsRect(cxFitRectIntoWorkArea(bounds, GetOwnerScreenBounds().Center()));
  Show();
}

void TcxPopupWindow::ClosePopup() { Hide(); }

void TcxPopupWindow::SetPopupBorderStyle(TcxPopupBorderStyle value) {
  RestoreControlsBounds();
  FPopupBorderStyle = value;
}

int TcxPopupWindow::GetFrameWidth(TcxBorder side) const {
  return cxPopupFrameWidth(FPopupBorderStyle) + BorderSpace;
}

TRect TcxPopupWindow::GetClientBounds() const {
  return GetClientRect().Inset(
      {GetFrameWidth(bLeft), GetFrameWidth(bTop), GetFrameWidth(bRight), GetFrameWidth(bBottom)});
}

void TcxPopupWindow::RestoreControlsBounds() {
  MoveControls({-GetFrameWidth(bLeft), -GetFrameWidth(bTop)});
}

void TcxPopupWindow::MoveControls(TPoint by) {
  for (TControl* control : std::vector(GetControls())) {
    control->SetBoundsRect(control->GetBoundsRect().Moved(by));
  }
}

void TcxPopupWindow::InheritOwnerFont() {
  if (OwnerParent) SetFont(OwnerParent->GetFont());
}

void TcxPopupWindow::CalculateSize() {
  if (!Adjustable) return;
  TRect content;
  for (const TControl* control : GetControls()) {
    if (control->GetVisible()) content = content.Union(control->GetBoundsRect());
  }
  MoveControls(TPoint(GetFrameWidth(bLeft), GetFrameWidth(bTop)) - content.TopLeft());
  SetBounds(GetLeft(), GetTop(), content.Width() + GetBordersWidth(),
            content.Height() + GetBordersHeight());
}

TPoint TcxPopupWindow::CalculatePosition() {
  const TRect owner = GetOwnerScreenBounds();
  const TRect area = cxWorkAreaAtPoint(owner.Center());
  const auto placeAcross = Direction == pdVertical ? LineUp : PlaceBeside;
  const auto placeDown = Direction == pdVertical ? PlaceBeside : LineUp;
  return {placeAcross({owner.Left, owner.Right}, {area.Left, area.Right}, GetWidth(),
                      static_cast<Side>(AlignHorz)),
          placeDown({owner.Top, owner.Bottom}, {area.Top, area.Bottom}, GetHeight(),
                    static_cast<Side>(AlignVert))};
}

TRect TcxPopupWindow::GetOwnerScreenBounds() const {
  return OwnerParent ? OwnerBounds.Moved(OwnerParent->GetClientOrigin()) : OwnerBounds;
}

void TcxPopupWindow::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (IsDestroying()) return;
  if (message.Msg == CM_VISIBLECHANGED) VisibleChanged();
  if (message.Msg == WM_ACTIVATE) KeepPreviousCaption(message);
}

// The window that opened the popup goes on looking active until a third one takes over.
void TcxPopupWindow::KeepPreviousCaption(const TMessage& activation) {
  const auto other = activation.LParamAs<HWND>();
  if (activation.WParamLo() != WA_INACTIVE) {
    FPreviousActiveWindow = other;
    if (other) ::SendMessageW(other, WM_NCACTIVATE, TRUE, 0);
    return;
  }
  const HWND previous = std::exchange(FPreviousActiveWindow, nullptr);
  if (previous && previous != other && !Is<TcxPopupWindow>(FindControl(other))) {
    ::SendMessageW(previous, WM_NCACTIVATE, FALSE, 0);
  }
}

void TcxPopupWindow::Deactivate() {
  Inherited::Deactivate();
  if (!IsDestroying()) ClosePopup();
}

void TcxPopupWindow::DrawFrame() {
  TcxCanvas canvas(GetCanvas());
  cxDrawPopupFrame(canvas, GetClientRect(), FPopupBorderStyle, FrameColor);
}

void TcxPopupWindow::Paint() {
  Inherited::Paint();
  DrawFrame();
}

}  // namespace trovana::ui
