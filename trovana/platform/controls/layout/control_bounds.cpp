// A control's own position and size.
#include "trovana/platform/controls/win_control.h"

namespace trovana {
namespace {

constexpr TAnchors kDefaultAnchors{akLeft, akTop};

// Moves or stretches one axis of a control whose parent has grown by `growth`.
void FollowAnchors(int& start, int& end, int growth, bool holdsStart, bool holdsEnd) {
  if (holdsEnd) {
    if (!holdsStart) start += growth;
    end = std::max(start, end + growth);
  } else if (!holdsStart) {
    start += growth / 2;
    end += growth / 2;
  }
}

}  // namespace

void TControl::SetBoundsRect(const TRect& bounds) {
  SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (!CheckNewSize(width, height)) return;
  const TRect bounds = TRect::FromBounds(left, top, width, height);
  if (bounds == GetBoundsRect()) return;
  const KeepAlive pin(this);
  const bool resized = bounds.Size() != GetBoundsRect().Size();
  InvalidateControl(IsShownOnParent(), false);
  UpdateBoundsRect(bounds);
  Invalidate();
  Perform(WM_WINDOWPOSCHANGED);
  RequestAlign();
  if (resized && !IsLoading()) Resize();
}

void TControl::UpdateBoundsRect(const TRect& bounds) {
  if (bounds == GetBoundsRect()) return;
  FLeft = bounds.Left;
  FTop = bounds.Top;
  FWidth = bounds.Width();
  FHeight = bounds.Height();
  if (!FPlacedByParent) UpdateAnchorOrigin();
}

bool TControl::CheckNewSize(int& newWidth, int& newHeight) {
  if (!CanResize(newWidth, newHeight)) return false;
  int fitWidth = newWidth;
  int fitHeight = newHeight;
  if (FAutoSize && !IsLoading() && FAlign != alClient && CanAutoSize(fitWidth, fitHeight)) {
    // The side along which the control is aligned is the parent's to decide.
    if (FAlign != alTop && FAlign != alBottom) newWidth = fitWidth;
    if (FAlign != alLeft && FAlign != alRight) newHeight = fitHeight;
  }
  FConstraints->Constrain(newWidth, newHeight);
  return true;
}

bool TControl::CanResize(int&, int&) { return true; }

bool TControl::CanAutoSize(int&, int&) { return false; }

void TControl::Resize() {
  if (!IsDestroying()) OnResize(this);
}

void TControl::AdjustSize() {
  if (!IsLoading()) SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TControl::SetAutoSize(bool value) {
  if (std::exchange(FAutoSize, value) != value && value) AdjustSize();
}

void TControl::ConstraintsChanged(TObject*) { AdjustSize(); }

TRect TControl::GetClientRect() const { return {0, 0, FWidth, FHeight}; }

void TControl::SetClientSize(TSize size) {
  const TRect client = GetClientRect();
  SetBounds(FLeft, FTop, FWidth - client.Right + size.cx, FHeight - client.Bottom + size.cy);
}

TPoint TControl::GetClientOrigin() const {
  if (!FParent) throw EInvalidOperation(L"Control '" + GetName() + L"' has no parent window");
  return FParent->GetClientOrigin() + TPoint(FLeft, FTop);
}

TPoint TControl::ClientToScreen(TPoint point) const { return point + GetClientOrigin(); }

TPoint TControl::ScreenToClient(TPoint point) const { return point - GetClientOrigin(); }

void TControl::SetAlign(TAlign value) {
  if (std::exchange(FAlign, value) == value) return;
  UpdateAnchorOrigin();
  RequestAlign();
}

void TControl::SetAnchors(TAnchors value) {
  if (std::exchange(FAnchors, value) != value) UpdateAnchorOrigin();
}

void TControl::RequestAlign() {
  if (FParent) FParent->AlignControl(this);
}

void TControl::UpdateAnchorOrigin() {
  FAnchorOrigin.reset();
  if (!FParent || FAlign != alNone || FAnchors == kDefaultAnchors) return;
  FAnchorOrigin = {GetBoundsRect(), FParent->GetClientRect().Size(), !FParent->HandleAllocated()};
}

TRect TControl::AnchoredBounds(TSize parentSize) const {
  TRect bounds = FAnchorOrigin->Bounds;
  FollowAnchors(bounds.Left, bounds.Right, parentSize.cx - FAnchorOrigin->ParentSize.cx,
                FAnchors.Contains(akLeft), FAnchors.Contains(akRight));
  FollowAnchors(bounds.Top, bounds.Bottom, parentSize.cy - FAnchorOrigin->ParentSize.cy,
                FAnchors.Contains(akTop), FAnchors.Contains(akBottom));
  return bounds;
}

void TControl::PlaceByParent(const TRect& bounds) {
  if (bounds == GetBoundsRect()) return;
  const ScopedValue placing(FPlacedByParent, true, this);
  SetBoundsRect(bounds);
}

void TControl::ChangeScale(int multiplier, int divisor) {
  if (multiplier == divisor) return;
  const auto scale = [&](int value, bool wanted) {
    return wanted ? ::MulDiv(value, multiplier, divisor) : value;
  };
  // A size is the distance of the scaled edges, so that neighbours keep touching.
  const auto scaleSize = [&](int start, int size, bool wanted) {
    return scale(start + size, wanted) - scale(start, wanted);
  };
  const bool scalesWidth = FScalingFlags.Contains(sfWidth) && !FControlStyle.Contains(csFixedWidth);
  const bool scalesHeight =
      FScalingFlags.Contains(sfHeight) && !FControlStyle.Contains(csFixedHeight);
  FConstraints->Scale(multiplier, divisor);
  SetBounds(scale(FLeft, FScalingFlags.Contains(sfLeft)),
            scale(FTop, FScalingFlags.Contains(sfTop)), scaleSize(FLeft, FWidth, scalesWidth),
            scaleSize(FTop, FHeight, scalesHeight));
  if (!FParentFont && FScalingFlags.Contains(sfFont)) {
    FFont->SetHeight(scale(FFont->GetHeight(), true));
  }
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  if (TRect::FromBounds(left, top, width, height) == GetBoundsRect()) return;
  if (FHandle && !::IsIconic(FHandle)) {
    const KeepAlive pin(this);
    ::SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  GetConstraints().Constrain(width, height);
  UpdateBoundsRect(TRect::FromBounds(left, top, width, height));
  if (WINDOWPLACEMENT placement{sizeof placement};
      FHandle && ::GetWindowPlacement(FHandle, &placement)) {
    placement.rcNormalPosition = GetBoundsRect();
    ::SetWindowPlacement(FHandle, &placement);
  }
  RequestAlign();
}

void TWinControl::AdjustSize() {
  if (IsLoading()) return;
  int width = GetWidth();
  int height = GetHeight();
  if (FHandle) {
    if (!CheckNewSize(width, height)) return;
  } else {
    GetConstraints().Constrain(width, height);
  }
  SetBounds(GetLeft(), GetTop(), width, height);
}

TRect TWinControl::GetClientRect() const {
  TRect client;
  if (FHandle) {
    ::GetClientRect(FHandle, client.Native());
    return client;
  }
  return Inherited::GetClientRect().Inset(BorderInsets()).MovedTo({});
}

TPoint TWinControl::GetClientOrigin() const {
  TPoint origin;
  if (HWND window = GetHandle()) ::ClientToScreen(window, origin.Native());
  return origin;
}

void TWinControl::ReadWindowBounds() {
  if (!FHandle || ::IsIconic(FHandle)) return;
  TRect bounds;
  ::GetWindowRect(FHandle, bounds.Native());
  ::MapWindowPoints(nullptr, ::GetAncestor(FHandle, GA_PARENT),
                    reinterpret_cast<POINT*>(bounds.Native()), 2);
  UpdateBoundsRect(bounds);
}

void TWinControl::HandlePosChanging(TMessage& message) {
  auto* position = message.LParamAs<WINDOWPOS*>();
  const bool checks = position && !(position->flags & SWP_NOSIZE) && !::IsIconic(FHandle) &&
                      !FControlState.ContainsAny({csReadingState, csDestroyingHandle});
  if (checks && !CheckNewSize(position->cx, position->cy)) position->flags |= SWP_NOSIZE;
  DefaultHandler(message);
}

void TWinControl::HandlePosChanged(TMessage& message) {
  const TRect before = GetBoundsRect();
  ReadWindowBounds();
  const TRect after = GetBoundsRect();
  if (message.LParam) DefaultHandler(message);
  if (after == before) return;
  if (GetParentBackground()) Invalidate();
  RequestAlign();
}

void TWinControl::HandleSize(TMessage& message) {
  ReadWindowBounds();
  DefaultHandler(message);
  Realign();
  if (!IsLoading() && !IsDestroying()) Resize();
}

}  // namespace trovana
