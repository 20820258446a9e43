#include "trovana/platform/controls/layout/scrolling_win_control.h"

#include "trovana/platform/controls/input/mouse.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

// How far to scroll so that the span lies within the page; its start counts most.
int DistanceIntoView(int start, int end, int page) {
  return start < 0 ? start : std::clamp(end - page, 0, start);
}

}  // namespace

TROVANA_DEFINE_CLASS(TControlScrollBar)

void TControlScrollBar::Publish(PropertyTable<Self>& table) {
  table.Add("Increment", &Self::GetIncrement, &Self::SetIncrement).Default(kDefaultIncrement);
  table.Add("Range", &Self::GetRange, &Self::SetRange).Default(0).Stored(&Self::IsRangeStored);
  table.Add("Position", &Self::GetPosition, &Self::SetPosition).Default(0);
  table.Add("Tracking", &Self::GetTracking, &Self::SetTracking).Default(false);
  table.Add("Visible", &Self::GetVisible, &Self::SetVisible).Default(true);
}

void TControlScrollBar::Create(TScrollingWinControl* control, TScrollBarKind kind) {
  FControl = control;
  FKind = kind;
}

bool TControlScrollBar::IsRangeStored() const { return !FControl->FAutoScroll; }

void TControlScrollBar::SetRange(int value) {
  FControl->FAutoScroll = false;
  FRange = std::max(value, 0);
  FControl->Realign();
}

void TControlScrollBar::SetVisible(bool value) {
  if (std::exchange(FVisible, value) != value) FControl->Realign();
}

bool TControlScrollBar::IsScrollBarVisible() const { return FShown && FControl->HandleAllocated(); }

void TControlScrollBar::SetPosition(int value) {
  // Stored children already lie where the stored position puts them.
  if (FControl->IsReading()) {
    FPosition = std::max(value, 0);
    return;
  }
  value = std::clamp(value, 0, std::max(FRange - FPage, 0));
  const int delta = std::exchange(FPosition, value) - value;
  if (delta == 0) return;
  if (IsScrollBarVisible()) ::SetScrollPos(FControl->GetHandle(), SystemBar(), value, TRUE);
  FControl->ScrollBy(FKind == sbHorizontal ? delta : 0, FKind == sbVertical ? delta : 0);
}

int TControlScrollBar::ContentExtent() const {
  const bool horizontal = FKind == sbHorizontal;
  const Set<TAlign> stacked = horizontal ? Set{alLeft, alRight} : Set{alTop, alBottom};
  int freeEnd = 0;
  int stack = 0;
  for (const TControl* child : FControl->GetControls()) {
    if (!child->GetVisible()) continue;
    const TRect bounds = child->GetBoundsRect();
    if (stacked.Contains(child->GetAlign())) {
      stack += horizontal ? bounds.Width() : bounds.Height();
    } else if (child->GetAlign() == alNone &&
               !child->GetAnchors().Contains(horizontal ? akRight : akBottom)) {
      freeEnd = std::max(freeEnd, FPosition + (horizontal ? bounds.Right : bounds.Bottom));
    }
  }
  return std::max(freeEnd, stack);
}

void TControlScrollBar::Apply(int page) {
  FPage = std::max(page, 0);
  const bool wasShown = std::exchange(FShown, IsNeededFor(FPage));
  if (FShown || wasShown) {
    const SCROLLINFO info{sizeof info,
                          SIF_RANGE | SIF_PAGE | SIF_POS,
                          0,
                          FShown ? FRange - 1 : 0,
                          static_cast<UINT>(FShown ? FPage : 0),
                          FPosition};
    ::SetScrollInfo(FControl->GetHandle(), SystemBar(), &info, TRUE);
  }
  SetPosition(FPosition);
}

void TControlScrollBar::HandleScroll(const TMessage& message) {
  SCROLLINFO info{sizeof info, SIF_TRACKPOS};
  ::GetScrollInfo(FControl->GetHandle(), SystemBar(), &info);
  // The message has only 16 bits for the position.
  const int thumb = FRange > USHRT_MAX ? info.nTrackPos : message.WParamHi();
  switch (static_cast<TScrollCode>(message.WParamLo())) {
    case scLineUp:
      return SetPosition(FPosition - FIncrement);
    case scLineDown:
      return SetPosition(FPosition + FIncrement);
    case scPageUp:
      return SetPosition(FPosition - FPage);
    case scPageDown:
      return SetPosition(FPosition + FPage);
    case scTrack:
      return SetPosition(FTracking ? thumb : FPosition);
    case scPosition:
      return SetPosition(thumb);
    case scTop:
      return SetPosition(0);
    case scBottom:
      return SetPosition(FRange);
    case scEndScroll:
      return;
  }
}

void TControlScrollBar::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TControlScrollBar*>(source);
  if (!other) return Inherited::Assign(source);
  FIncrement = other->FIncrement;
  FTracking = other->FTracking;
  SetVisible(other->FVisible);
  if (other->IsRangeStored()) SetRange(other->FRange);
  SetPosition(other->FPosition);
}

TROVANA_DEFINE_CLASS(TScrollingWinControl)

void TScrollingWinControl::Publish(PropertyTable<Self>& table) {
  table.Add("HorzScrollBar", &Self::GetHorzScrollBar, &Self::SetHorzScrollBar);
  table.Add("VertScrollBar", &Self::GetVertScrollBar, &Self::SetVertScrollBar);
  table.Offer("AutoScroll", &Self::GetAutoScroll, &Self::SetAutoScroll).Default(false);
}

void TScrollingWinControl::Create(TComponent* owner) {
  FHorzScrollBar = New<TControlScrollBar>(this, sbHorizontal);
  FVertScrollBar = New<TControlScrollBar>(this, sbVertical);
  Inherited::Create(owner);
}

void TScrollingWinControl::SetAutoScroll(bool value) {
  if (std::exchange(FAutoScroll, value) == value) return;
  FHorzScrollBar->FRange = 0;
  FVertScrollBar->FRange = 0;
  Realign();
}

void TScrollingWinControl::CreateWnd() {
  FHorzScrollBar->FShown = false;
  FVertScrollBar->FShown = false;
  Inherited::CreateWnd();
}

void TScrollingWinControl::UpdateScrollBars() {
  TControlScrollBar& horz = *FHorzScrollBar;
  TControlScrollBar& vert = *FVertScrollBar;
  if (FAutoScroll) {
    horz.FRange = horz.ContentExtent();
    vert.FRange = vert.ContentExtent();
  }
  const TSize bar(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
  TSize page = GetClientRect().Size();
  if (vert.FShown) page.cx += bar.cx;
  if (horz.FShown) page.cy += bar.cy;
  // Each bar takes room that may make the other one necessary.
  const bool needsVert = vert.IsNeededFor(page.cy - (horz.IsNeededFor(page.cx) ? bar.cy : 0));
  if (needsVert) page.cx -= bar.cx;
  if (horz.IsNeededFor(page.cx)) page.cy -= bar.cy;
  horz.Apply(page.cx);
  vert.Apply(page.cy);
}

void TScrollingWinControl::AlignControls(TControl* control, TRect& rect) {
  const TRect before = GetClientRect();
  UpdateScrollBars();
  if (rect == before) rect = GetClientRect();
  Inherited::AlignControls(control, rect);
}

void TScrollingWinControl::AdjustClientRect(TRect& rect) {
  const TControlScrollBar& horz = *FHorzScrollBar;
  const TControlScrollBar& vert = *FVertScrollBar;
  if (horz.FVisible) rect.Right = std::max(rect.Right, horz.FRange);
  if (vert.FVisible) rect.Bottom = std::max(rect.Bottom, vert.FRange);
  rect.Offset(-horz.FPosition, -vert.FPosition);
  Inherited::AdjustClientRect(rect);
}

void TScrollingWinControl::ScrollInView(TControl* control) {
  if (control == this || !ContainsControl(control) || !HandleAllocated()) return;
  const TPoint corner = control->GetParent()->ClientToScreen(control->GetBoundsRect().TopLeft());
  const TRect bounds = control->GetBoundsRect().MovedTo(ScreenToClient(corner));
  const TRect client = GetClientRect();
  FHorzScrollBar->SetPosition(FHorzScrollBar->FPosition +
                              DistanceIntoView(bounds.Left, bounds.Right, client.Right));
  FVertScrollBar->SetPosition(FVertScrollBar->FPosition +
                              DistanceIntoView(bounds.Top, bounds.Bottom, client.Bottom));
}

void TScrollingWinControl::Dispatch(TMessage& message) {
  const bool ownBar = (message.Msg == WM_HSCROLL || message.Msg == WM_VSCROLL) && !message.LParam;
  if (!ownBar) return Inherited::Dispatch(message);
  (message.Msg == WM_HSCROLL ? FHorzScrollBar : FVertScrollBar)->HandleScroll(message);
}

void TScrollingWinControl::DefaultHandler(TMessage& message) {
  // The wheel comes here only when neither a handler nor a child's window has used it.
  TControlScrollBar& bar = *FVertScrollBar;
  if (message.Msg != WM_MOUSEWHEEL || !bar.FShown) return Inherited::DefaultHandler(message);
  const int lines = Mouse().GetWheelScrollLines();
  const int notch = lines < 0 ? bar.FPage : lines * bar.FIncrement;
  bar.SetPosition(bar.FPosition -
                  ::MulDiv(GET_WHEEL_DELTA_WPARAM(message.WParam), notch, WHEEL_DELTA));
}

}  // namespace trovana
