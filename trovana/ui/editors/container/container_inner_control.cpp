// TcxContainer's inner control: its place, its look and its scroll bars.
#include "trovana/platform/controls/drag/drag_object.h"
#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/editors/support/native_scroll_bars.h"
#include "trovana/ui/foundation/base/messages.h"
#include "trovana/ui/foundation/controls/control_parts.h"

namespace trovana::ui {

void TcxContainer::SetInnerControl(TWinControl* control) {
  if (control == FInnerControl) return;
  if (FInnerControl) FInnerControl->RemoveFreeNotification(this);
  SetReference(FInnerControl, control);
}

void TcxContainer::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == FInnerControl) SetInnerControl(nullptr);
}

HWND TcxContainer::GetInnerWindow() const {
  return FInnerControl ? FInnerControl->GetWindowHandle() : nullptr;
}

void TcxContainer::ApplyStyleToInnerControl() {
  if (!FInnerControl) return;
  FInnerControl->SetColor(FViewInfo->BackgroundColor);
  const TFont& font = GetInnerControlFont();
  if (!FInnerControl->GetFont().Equals(font)) FInnerControl->SetFont(font);
}

void TcxContainer::AdjustInnerControlBounds() {
  if (!FInnerControl || FInnerControl->GetBoundsRect() == FViewInfo->ClientRect) return;
  // The inner control's resize handler may free this container.
  const ScopedValue adjusting(FAdjustingInnerBounds, true, this);
  FInnerControl->SetBoundsRect(FViewInfo->ClientRect);
}

void TcxContainer::LockInnerControlBounds(bool lock) {
  FInnerBoundsLockCount = std::max(FInnerBoundsLockCount + (lock ? 1 : -1), 0);
}

void TcxContainer::AdjustClientRect(TRect& rect) {
  if (!IsDestroying()) rect = FViewInfo->ClientRect;
}

void TcxContainer::AlignControls(TControl* control, TRect& rect) {
  if (IsGroupContainer()) return Inherited::AlignControls(control, rect);
  if (FInnerBoundsLockCount > 0 || IsInternalControl(control)) return;
  if (!control) return Inherited::AlignControls(control, rect);
  const auto* windowed = dynamic_cast<TWinControl*>(control);
  if (FCreating || !windowed || !windowed->HandleAllocated()) return;

  const std::optional<TRect> bounds = CalculateInnerControlBounds(rect, control);
  if (control == FInnerControl) {
    if (!NeedsInnerControlRegionUpdate(bounds)) return;
    FInnerControlRegion = bounds;
  }
  ApplyInnerControlRegion(windowed, bounds);
}

std::optional<TRect> TcxContainer::CalculateInnerControlBounds(const TRect& clientRect,
                                                               const TControl* control) const {
  if (!control || clientRect.Contains(control->GetBoundsRect())) return std::nullopt;
  const TRect bounds = control->GetBoundsRect();
  return bounds.Intersection(clientRect).Moved(-bounds.TopLeft());
}

void TcxContainer::Invalidate() {
  Inherited::Invalidate();
  if (FInnerControl) FInnerControl->Invalidate();
}

void TcxContainer::Update() {
  Inherited::Update();
  if (const HWND inner = GetInnerWindow()) ::UpdateWindow(inner);
}

void TcxContainer::CursorChanged() {
  Inherited::CursorChanged();
  if (FInnerControl) FInnerControl->SetCursor(GetCursor());
}

void TcxContainer::EnabledChanged() {
  for (TControl* child : GetControls()) {
    if (Is<TcxScrollBar>(child)) child->SetEnabled(GetEnabled());
  }
  RefreshContainerAtCursor(false);
}

void TcxContainer::SetDragKind(TDragKind value) {
  Inherited::SetDragKind(value);
  if (FInnerControl) FInnerControl->SetDragKind(value);
}

void TcxContainer::SetDragMode(TDragMode value) {
  Inherited::SetDragMode(value);
  if (FInnerControl) FInnerControl->SetDragMode(value);
}

void TcxContainer::DragCanceled() {
  Inherited::DragCanceled();
  if (FInnerControl) FInnerControl->DragCanceled();
}

TDragImageList* TcxContainer::GetDragImages() {
  return FInnerControl ? FInnerControl->GetDragImages() : Inherited::GetDragImages();
}

void TcxContainer::UpdateScrollBars() {
  if (FInnerControl) return UpdateInnerScrollBars();
  Inherited::UpdateScrollBars();
}

void TcxContainer::PostUpdateScrollBars() {
  if (HandleAllocated() && FInnerControl && !IsDestroying()) {
    ::PostMessageW(GetHandle(), CXM_UPDATESCROLLBARS, 0, 0);
  }
}

void TcxContainer::UpdateInnerScrollBars(bool rangeOnly) {
  if (!FInnerControl || !UsesScrollBars() || IsDestroying() || !UsesOwnScrollBars()) return;
  if (!GetVScrollBar()) return;
  const ScopedValue updating(FUpdatingInnerScrollBars, true);
  for (TcxScrollBar* bar : {GetHScrollBar(), GetVScrollBar()}) {
    if (!rangeOnly) UpdateScrollBarPlacement(*bar);
    if (bar->GetVisible()) MirrorScrollRange(GetInnerWindow(), *bar);
  }
  UpdateSizeGrip();
}

void TcxContainer::UpdateScrollBarPlacement(TcxScrollBar& scrollBar) {
  const auto info = GetInnerScrollBarInfo(scrollBar.GetKind());
  if (!info || !IsNativeScrollBarVisible(*info)) return SetScrollBarVisible(scrollBar, false);
  const TRect bounds = GetScrollBarBounds(info->rcScrollBar);
  scrollBar.SetEnabled(IsScrollBarEnabled(scrollBar, *info));
  scrollBar.SetBoundsRect(bounds);
  SetScrollBarVisible(scrollBar, !bounds.IsEmpty());
}

std::optional<SCROLLBARINFO> TcxContainer::GetInnerScrollBarInfo(TScrollBarKind kind) const {
  if (!GetParent() || !HandleAllocated() || IsDestroying()) return std::nullopt;
  return QueryScrollBarInfo(GetInnerWindow(), kind);
}

bool TcxContainer::IsNativeScrollBarVisible(const SCROLLBARINFO& info) const {
  return IsNativeScrollBarShown(info);
}

bool TcxContainer::IsScrollBarEnabled(const TcxScrollBar& scrollBar,
                                      const SCROLLBARINFO& info) const {
  return GetEnabled() && IsNativeScrollBarAvailable(info);
}

TRect TcxContainer::GetScrollBarBounds(const TRect& screenRect) const {
  return MapNativeScrollBarBounds(screenRect, *this, GetBoundsRect().Size());
}

void TcxContainer::SetScrollBarVisible(TcxScrollBar& scrollBar, bool visible) {
  scrollBar.SetVisible(visible);
  if (!visible) return;
  scrollBar.SetCtl3D(false);
  scrollBar.BringToFront();
}

// The inner control paints the corner between the bars itself.
void TcxContainer::UpdateSizeGrip() {
  auto* inner = dynamic_cast<IcxContainerInnerControl*>(FInnerControl);
  const TRect grip = inner ? GetSizeGripRect(*inner) : TRect();
  if (std::exchange(FSizeGripBounds, grip) != grip && inner) RepaintSizeGrip(*FInnerControl, grip);
}

}  // namespace trovana::ui
