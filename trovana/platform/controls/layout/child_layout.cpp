// How a windowed control places its children.
#include "trovana/platform/controls/win_control.h"

namespace trovana {
namespace {

// Children aligned to one side are stacked in the order of their distance from it.
int DistanceFromSide(const TControl& control, TAlign side) {
  const TRect bounds = control.GetBoundsRect();
  switch (side) {
    case alTop:
      return bounds.Top;
    case alBottom:
      return -bounds.Bottom;
    case alLeft:
      return bounds.Left;
    case alRight:
      return -bounds.Right;
    default:
      return 0;
  }
}

// The strip of the free area that a control of this size takes.
TRect StripAtSide(TRect area, TAlign side, TSize size) {
  area.Right = std::max(area.Left, area.Right);
  area.Bottom = std::max(area.Top, area.Bottom);
  if (side == alTop) area.Bottom = area.Top + size.cy;
  if (side == alBottom) area.Top = area.Bottom - size.cy;
  if (side == alLeft) area.Right = area.Left + size.cx;
  if (side == alRight) area.Left = area.Right - size.cx;
  return area;
}

void TakeStrip(TRect& area, TAlign side, TSize size) {
  if (side == alTop) area.Top += size.cy;
  if (side == alBottom) area.Bottom -= size.cy;
  if (side == alLeft) area.Left += size.cx;
  if (side == alRight) area.Right -= size.cx;
}

}  // namespace

void TWinControl::EnableAlign() {
  if (--FAlignLevel == 0 && FControlState.Contains(csAlignmentNeeded)) Realign();
}

void TWinControl::AlignControl(TControl* control) {
  if (!FHandle || IsDestroying() || ::IsIconic(FHandle)) return;
  if (FAlignLevel > 0) return FControlState.Include(csAlignmentNeeded);
  const KeepAlive pin(this);
  {
    ++FAlignLevel;
    FControlState.Include(csAligning);
    const ScopeExit done([this] {
      --FAlignLevel;
      FControlState -= {csAligning, csAlignmentNeeded};
    });
    TRect rect = GetClientRect();
    AlignControls(control, rect);
  }
  if (GetAutoSize() && !FControls.empty()) AdjustSize();
}

void TWinControl::AdjustClientRect(TRect&) {}

void TWinControl::AlignControls(TControl* control, TRect& rect) {
  const auto isAligned = [](const TControl* child) { return child->GetAlign() != alNone; };
  if (std::ranges::any_of(FControls, isAligned)) {
    AdjustClientRect(rect);
    for (TAlign side : {alTop, alBottom, alLeft, alRight, alClient}) AlignSide(side, control, rect);
  }
  const TSize size = GetClientRect().Size();
  for (int index = 0; index < GetControlCount(); ++index) {
    TControl* child = FControls[index];
    if (child->FAnchorOrigin) child->PlaceByParent(child->AnchoredBounds(size));
  }
}

void TWinControl::AlignSide(TAlign side, TControl* first, TRect& rect) {
  std::vector<TControl*> stack;
  for (TControl* child : FControls) {
    if (child->GetAlign() == side && child->IsShownOnParent()) stack.push_back(child);
  }
  // Of two at one place, the control that has just been put there wins.
  std::ranges::stable_sort(stack, {}, [&](const TControl* child) {
    return std::pair(DistanceFromSide(*child, side), child != first);
  });
  for (const Link<TControl>& child : std::vector<Link<TControl>>(stack.begin(), stack.end())) {
    // A child may answer with another size than it was offered; then it is placed by that one.
    for (int attempt = 0; attempt < 2 && child; ++attempt) {
      const TSize size = child->GetBoundsRect().Size();
      child->PlaceByParent(StripAtSide(rect, side, size));
      if (child && child->GetBoundsRect().Size() == size) break;
    }
    if (child) TakeStrip(rect, side, child->GetBoundsRect().Size());
  }
}

void TWinControl::CorrectAnchorOrigins(TSize outerEstimate, TSize clientEstimate) {
  // What the real frame takes beyond the estimate must not count as a resize.
  const auto error = [](int outer, int client, int outerBefore, int clientBefore) {
    return client == clientBefore ? 0 : (outer - client) - (outerBefore - clientBefore);
  };
  const TSize client = GetClientRect().Size();
  const int errorX = error(GetWidth(), client.cx, outerEstimate.cx, clientEstimate.cx);
  const int errorY = error(GetHeight(), client.cy, outerEstimate.cy, clientEstimate.cy);
  for (TControl* child : FControls) {
    auto& origin = child->FAnchorOrigin;
    if (!origin || !std::exchange(origin->IsEstimate, false)) continue;
    origin->ParentSize.cx -= errorX;
    origin->ParentSize.cy -= errorY;
  }
}

bool TWinControl::CanAutoSize(int& newWidth, int& newHeight) {
  const TRect client = GetClientRect();
  TRect inner = client;
  AdjustClientRect(inner);
  // Where the children end; those that stretch with the parent have no say.
  TPoint end;
  TPoint farSide;
  for (const TControl* child : FControls) {
    if (!child->IsShownOnParent()) continue;
    const TAlign align = child->GetAlign();
    const TRect bounds = child->GetBoundsRect();
    if (align == alNone || align == alLeft) end.X = std::max(end.X, bounds.Right);
    if (align == alNone || align == alTop) end.Y = std::max(end.Y, bounds.Bottom);
    if (align == alRight) farSide.X += bounds.Width();
    if (align == alBottom) farSide.Y += bounds.Height();
  }
  if (end.X + farSide.X > 0) {
    newWidth = std::max(end.X, inner.Left) + farSide.X + GetWidth() - inner.Right;
  }
  if (end.Y + farSide.Y > 0) {
    newHeight = std::max(end.Y, inner.Top) + farSide.Y + GetHeight() - inner.Bottom;
  }
  return true;
}

void TWinControl::ScrollBy(int deltaX, int deltaY) {
  const AlignLock lock(*this);
  for (const Link<TControl>& child : LinkChildren()) {
    if (!child) continue;
    if (child->FAnchorOrigin) child->FAnchorOrigin->Bounds.Offset(deltaX, deltaY);
    child->PlaceByParent(child->GetBoundsRect().Moved(deltaX, deltaY));
  }
  Invalidate();
}

void TWinControl::ScaleBy(int multiplier, int divisor) {
  const TPoint position = GetBoundsRect().TopLeft();
  ChangeScale(multiplier, divisor);
  SetBoundsRect(GetBoundsRect().MovedTo(position));
}

void TWinControl::ScaleControls(int multiplier, int divisor) {
  const AlignLock lock(*this);
  for (const Link<TControl>& child : LinkChildren()) {
    if (child) child->ChangeScale(multiplier, divisor);
  }
}

void TWinControl::ChangeScale(int multiplier, int divisor) {
  const AlignLock lock(*this);
  Inherited::ChangeScale(multiplier, divisor);
  // The children come second, so that their anchors measure from the new size.
  ScaleControls(multiplier, divisor);
}

void TWinControl::FlipChildren(bool allLevels) {
  const AlignLock lock(*this);
  const int width = GetClientWidth();
  for (const Link<TControl>& child : LinkChildren()) {
    if (!child) continue;
    if (child->GetAlign() == alLeft || child->GetAlign() == alRight) {
      child->SetAlign(child->GetAlign() == alLeft ? alRight : alLeft);
    }
    TAnchors anchors = child->GetAnchors();
    anchors.Put(akLeft, child->GetAnchors().Contains(akRight));
    anchors.Put(akRight, child->GetAnchors().Contains(akLeft));
    child->SetAnchors(anchors);
    child->SetLeft(width - child->GetBoundsRect().Right);
    auto* windowed = dynamic_cast<TWinControl*>(child.get());
    if (windowed && allLevels) windowed->FlipChildren(true);
  }
}

}  // namespace trovana
