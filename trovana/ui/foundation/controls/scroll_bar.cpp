#include "trovana/ui/foundation/controls/scroll_bar.h"

#include <algorithm>

#include "trovana/platform/core/exceptions.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/painters/painter.h"

namespace trovana::ui {
namespace {

constexpr int kDefaultLength = 121;
constexpr int kFirstRepeatDelay = 400;
constexpr int kRepeatInterval = 50;

constexpr TcxScrollBarPart kParts[] = {sbpLineUp, sbpLineDown, sbpPageUp, sbpPageDown, sbpThumb};

TScrollCode StepOf(TcxScrollBarPart part) {
  switch (part) {
    case sbpLineUp:
      return scLineUp;
    case sbpLineDown:
      return scLineDown;
    case sbpPageUp:
      return scPageUp;
    default:
      return scPageDown;
  }
}

// The nearest whole number; ranges may be as wide as an int.
int Scale(int64_t value, int64_t multiplier, int64_t divisor) {
  return divisor > 0 ? static_cast<int>((value * multiplier + divisor / 2) / divisor) : 0;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxScrollBar)

void TcxScrollBar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({csOpaque, csCaptureMouse});
  SetDoubleBuffered(true);
  SetBounds(0, 0, kDefaultLength, cxGetSystemScrollBarSize().cy);
  FLookAndFeel = New<TcxLookAndFeel>(this);
  FLookAndFeel->OnChanged = [this](TcxLookAndFeel*, TcxLookAndFeelValues) { Invalidate(); };
}

void TcxScrollBar::Destroy() {
  FPressedPart = sbpNone;
  FRepeatTimer.reset();
  if (FLookAndFeel) FLookAndFeel->OnChanged = nullptr;
  Inherited::Destroy();
}

void TcxScrollBar::SetKind(TScrollBarKind value) {
  if (value == FKind) return;
  FKind = value;
  SetBounds(GetLeft(), GetTop(), GetHeight(), GetWidth());
}

int TcxScrollBar::GetLastPosition() const {
  return static_cast<int>(std::max<int64_t>(FMin, int64_t{FMax} - std::max(FPageSize - 1, 0)));
}

void TcxScrollBar::SetParams(int min, int max, int page, int position) {
  const auto before = std::tuple(FMin, FMax, FPageSize, FPosition);
  FMin = min;
  FMax = std::max(min, max);
  FPageSize = std::max(page, 0);
  FPosition = std::clamp(position, FMin, GetLastPosition());
  if (before != std::tuple(FMin, FMax, FPageSize, FPosition)) Invalidate();
}

void TcxScrollBar::UpdateRangeAndPosition(int min, int max, bool redraw, int page, int position) {
  if (max < min || max < page) throw EInvalidOperation(L"Scrollbar property out of range");
  SetParams(min, max, page, position);
  if (redraw) Update();
}

const TcxCustomLookAndFeelPainter& TcxScrollBar::Painter() const {
  return FLookAndFeel->SelectPainterForObjectType(totScrollBar);
}

TcxScrollBar::Layout TcxScrollBar::CalculateLayout() const {
  const int length = Along({GetWidth(), GetHeight()});
  const int thickness = Along({GetHeight(), GetWidth()});
  const int arrow = std::min(thickness, length / 2);
  Layout layout{.TrackStart = arrow, .TrackEnd = length - arrow, .ThumbStart = length - arrow};

  const int track = layout.TrackEnd - layout.TrackStart;
  const int proportional = Scale(track, FPageSize, int64_t{FMax} - FMin + 1);
  const int thumb =
      FPageSize > 0 ? std::max(proportional, Painter().ScrollBarMinimalThumbSize()) : thickness;
  if (!GetEnabled() || GetLastPosition() == FMin || thumb > track) return layout;

  layout.ThumbLength = std::min(thumb, track - 1);
  const int offset =
      Scale(layout.Travel(), int64_t{FPosition} - FMin, int64_t{GetLastPosition()} - FMin);
  layout.ThumbStart = FPressedPart == sbpThumb
                          ? std::clamp(FDraggedThumbStart, arrow, arrow + layout.Travel())
                          : arrow + offset;
  return layout;
}

TRect TcxScrollBar::GetPartBounds(TcxScrollBarPart part) const {
  const auto band = [this](int from, int to) {
    return IsHorizontal() ? TRect(from, 0, to, GetHeight()) : TRect(0, from, GetWidth(), to);
  };
  const Layout layout = CalculateLayout();
  const int thumbEnd = layout.ThumbStart + layout.ThumbLength;
  switch (part) {
    case sbpLineUp:
      return band(0, layout.TrackStart);
    case sbpPageUp:
      return band(layout.TrackStart, layout.ThumbStart);
    case sbpThumb:
      return band(layout.ThumbStart, thumbEnd);
    case sbpPageDown:
      return band(thumbEnd, layout.TrackEnd);
    case sbpLineDown:
      return band(layout.TrackEnd, layout.TrackEnd + layout.TrackStart);
    default:
      return {};
  }
}

TcxScrollBarPart TcxScrollBar::PartAt(TPoint point) const {
  const bool hasThumb = CalculateLayout().ThumbLength > 0;
  for (TcxScrollBarPart part : kParts) {
    const bool live = hasThumb || part == sbpLineUp || part == sbpLineDown;
    if (live && GetPartBounds(part).Contains(point)) return part;
  }
  return sbpNone;
}

TcxButtonState TcxScrollBar::StateOf(TcxScrollBarPart part) const {
  if (!GetEnabled()) return cxbsDisabled;
  if (part == FPressedPart) return part == sbpThumb || part == FHotPart ? cxbsPressed : cxbsHot;
  return part == FHotPart && FPressedPart == sbpNone ? cxbsHot : cxbsNormal;
}

void TcxScrollBar::SetHotPart(TcxScrollBarPart part) {
  if (std::exchange(FHotPart, part) != part) Invalidate();
}

void TcxScrollBar::Paint() {
  TcxCanvas canvas(GetCanvas());
  for (TcxScrollBarPart part : kParts) {
    const TRect bounds = GetPartBounds(part);
    if (bounds.IsEmpty()) continue;
    Painter().DrawScrollBarPart(canvas, bounds, IsHorizontal(), part, StateOf(part));
  }
}

int TcxScrollBar::PositionAfter(TScrollCode code) const {
  const int page = FLargeChange > 0 ? FLargeChange : std::max(FPageSize, 1);
  const auto moved = [this](int64_t by) {
    return static_cast<int>(std::clamp<int64_t>(FPosition + by, FMin, GetLastPosition()));
  };
  switch (code) {
    case scLineUp:
      return moved(-FSmallChange);
    case scLineDown:
      return moved(FSmallChange);
    case scPageUp:
      return moved(-page);
    case scPageDown:
      return moved(page);
    case scTop:
      return FMin;
    case scBottom:
      return GetLastPosition();
    default:
      return FPosition;
  }
}

void TcxScrollBar::Scroll(TScrollCode code) { ScrollTo(code, PositionAfter(code)); }

void TcxScrollBar::ScrollTo(TScrollCode code, int position) {
  const KeepAlive pin(this);
  const int before = FPosition;
  const int proposed = position;
  OnScroll(this, code, position);
  // A handler that has set the bar itself, and left the parameter alone, knows better.
  const bool setByHandler = FPosition != before && position == proposed;
  if (!IsDestroying() && !setByHandler) SetPosition(position);
}

void TcxScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseDown(button, shift, x, y);
  if (button != mbLeft || IsDestroying() || !GetMouseCapture()) return;
  FMousePos = {x, y};
  FDraggedThumbStart = CalculateLayout().ThumbStart;
  FGrabOffset = Along(FMousePos) - FDraggedThumbStart;
  FDraggedPosition = FPosition;
  FPressedPart = FHotPart = PartAt(FMousePos);
  Invalidate();
  if (FPressedPart == sbpNone || FPressedPart == sbpThumb) return;

  FRepeatTimer = cxStartTimer(kFirstRepeatDelay, {this, &Self::RepeatStep});
  Scroll(StepOf(FPressedPart));
}

// Paging stops when the thumb has come under the mouse.
void TcxScrollBar::RepeatStep(TObject* sender) {
  FRepeatTimer->SetInterval(kRepeatInterval);
  SetHotPart(PartAt(FMousePos));
  if (FHotPart == FPressedPart) Scroll(StepOf(FPressedPart));
}

void TcxScrollBar::MouseMove(TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseMove(shift, x, y);
  if (IsDestroying()) return;
  FMousePos = {x, y};
  SetHotPart(PartAt(FMousePos));
  if (FPressedPart == sbpThumb) DragThumb(FMousePos);
}

void TcxScrollBar::DragThumb(TPoint point) {
  if (Along(point) - FGrabOffset == FDraggedThumbStart) return;
  FDraggedThumbStart = Along(point) - FGrabOffset;
  Invalidate();
  const Layout layout = CalculateLayout();
  if (layout.ThumbLength == 0) return;
  const int position = FMin + Scale(int64_t{GetLastPosition()} - FMin,
                                    layout.ThumbStart - layout.TrackStart, layout.Travel());
  if (std::exchange(FDraggedPosition, position) != position) ScrollTo(scTrack, position);
}

void TcxScrollBar::EndPress() {
  const TcxScrollBarPart part = std::exchange(FPressedPart, sbpNone);
  if (part == sbpNone) return;
  FRepeatTimer.reset();
  Invalidate();
  if (part == sbpThumb) ScrollTo(scPosition, FDraggedPosition);
  if (!IsDestroying()) Scroll(scEndScroll);
}

void TcxScrollBar::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (IsDestroying()) return;
  switch (message.Msg) {
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
      return EndPress();
    case CM_MOUSELEAVE:
      return SetHotPart(sbpNone);
    case CM_ENABLEDCHANGED:
    case WM_SIZE:
      return Invalidate();
  }
}

}  // namespace trovana::ui
