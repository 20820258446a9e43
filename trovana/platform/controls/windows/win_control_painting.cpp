// Painting a windowed control: its background, its windowless children and its border.
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/paint_scope.h"

namespace trovana {
namespace {

void ClipTo(HDC dc, const TRect& rect) {
  ::IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void ClipOut(HDC dc, const TRect& rect) {
  ::ExcludeClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

// Makes the corner of the rectangle the origin, and clips to it.
void EnterRect(HDC dc, const TRect& rect) {
  ClipTo(dc, rect);
  ::OffsetWindowOrgEx(dc, -rect.Left, -rect.Top, nullptr);
}

UINT EdgeFlags(TBevelEdges edges, TBevelKind kind) {
  static_assert(BF_LEFT == 1 << Ord(beLeft) && BF_TOP == 1 << Ord(beTop) &&
                BF_RIGHT == 1 << Ord(beRight) && BF_BOTTOM == 1 << Ord(beBottom));
  const UINT look = kind == bkSoft ? BF_SOFT : kind == bkFlat ? BF_FLAT : 0;
  return static_cast<UINT>(edges.Bits()) | look | BF_ADJUST;
}

// The client area in the coordinates of the whole window.
TRect ClientInWindow(const TWinControl& control) {
  TRect window;
  ::GetWindowRect(control.GetHandle(), window.Native());
  return control.GetClientRect().Moved(control.GetClientOrigin() - window.TopLeft());
}

TRect Outset(const TRect& rect, const TRect& by) {
  return rect.Inset({-by.Left, -by.Top, -by.Right, -by.Bottom});
}

void PaintSystemBorder(HDC dc, HWND window, TRect bounds) {
  if (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) {
    ::DrawEdge(dc, bounds.Native(), EDGE_SUNKEN, BF_RECT);
  } else if (::GetWindowLongW(window, GWL_STYLE) & WS_BORDER) {
    ::FrameRect(dc, bounds.Native(), ::GetSysColorBrush(COLOR_WINDOWFRAME));
  }
}

}  // namespace

void TWinControl::Invalidate() {
  if (FHandle) Perform(CM_INVALIDATE);
}

void TWinControl::HandleInvalidate() {
  if (!FHandle) return;
  ::InvalidateRect(FHandle, nullptr, !FControlStyle.Contains(csOpaque));
  for (int index = WindowlessCount(); index < GetControlCount(); ++index) {
    if (FControls[index]->FControlStyle.Contains(csParentBackground))
      FControls[index]->Invalidate();
  }
}

void TWinControl::Update() {
  if (FHandle) ::UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

HDC TWinControl::GetDeviceContext(HWND& window) {
  window = GetHandle();
  if (!window) throw EInvalidOperation(L"Control '" + GetName() + L"' has no window");
  return GdiCheck(::GetDC(window));
}

bool TWinControl::GetParentBackground() const { return FControlStyle.Contains(csParentBackground); }

void TWinControl::SetParentBackground(bool value) {
  if (value == GetParentBackground()) return;
  FControlStyle.Put(csParentBackground, value);
  Invalidate();
}

void TWinControl::HandlePaint(TMessage& message) {
  if (FDoubleBuffered && !message.WParam) return PaintBuffered();
  if (FControlState.Contains(csCustomPaint) || WindowlessCount() > 0) return PaintHandler(message);
  DefaultHandler(message);
}

void TWinControl::PaintBuffered() {
  const PaintScope paint(FHandle);
  const TRect area = paint.Area();
  if (area.IsEmpty()) return;
  // The buffer starts at the client origin, so that painting code needs no offsets.
  const UniqueBitmap bitmap(
      GdiCheck(::CreateCompatibleBitmap(paint.DC(), area.Right, area.Bottom)));
  const MemoryDC buffer(bitmap.get());
  {
    const ScopedDCState state(buffer);
    ClipTo(buffer, area);
    Perform(WM_ERASEBKGND, ToWParam<HDC__>(buffer), ToLParam<HDC__>(buffer));
    TMessage message{WM_PAINT, ToWParam<HDC__>(buffer)};
    HandlePaint(message);
  }
  ::BitBlt(paint.DC(), area.Left, area.Top, area.Width(), area.Height(), buffer, area.Left,
           area.Top, SRCCOPY);
}

void TWinControl::PaintHandler(TMessage& message) {
  std::optional<PaintScope> paint;
  HDC dc = message.WParam ? message.WParamAs<HDC>() : paint.emplace(FHandle).DC();
  {
    const ScopedDCState state(dc);
    for (const TControl* child : std::span(FControls).first(WindowlessCount())) {
      if (child->IsShownOnParent() && child->FControlStyle.Contains(csOpaque)) {
        ClipOut(dc, child->GetBoundsRect());
      }
    }
    PaintWindow(dc);
  }
  PaintControls(dc);
}

void TWinControl::PaintWindow(HDC dc) {
  TMessage message{WM_PAINT, ToWParam(dc)};
  DefaultHandler(message);
}

void TWinControl::PaintControls(HDC dc, TControl* first) {
  const bool copying = FControlState.Contains(csPaintCopy);
  for (int index = 0; index < WindowlessCount(); ++index) {
    TControl* child = FControls[index];
    if (first && child != first) continue;
    first = nullptr;
    const TRect bounds = child->GetBoundsRect();
    if (!child->IsShownOnParent() || !::RectVisible(dc, bounds.Native())) continue;
    const KeepAlive pin(child);
    const ScopedDCState state(dc);
    EnterRect(dc, bounds);
    child->FControlState.Put(csPaintCopy, copying);
    const ScopeExit done([child] { child->FControlState.Exclude(csPaintCopy); });
    child->Perform(WM_PAINT, ToWParam(dc));
  }
}

void TWinControl::HandlePrintClient(TMessage& message) {
  if (!message.WParam) return;
  if (!FControlState.Contains(csCustomPaint)) {
    DefaultHandler(message);
    return PaintControls(message.WParamAs<HDC>());
  }
  FControlState.Include(csPrintClient);
  const ScopeExit done([this] { FControlState.Exclude(csPrintClient); });
  TMessage paint{WM_PAINT, message.WParam};
  Dispatch(paint);
}

void TWinControl::HandleEraseBackground(TMessage& message) {
  auto dc = message.WParamAs<HDC>();
  message.Result = TRUE;
  // A double-buffered control erases its buffer, never the screen.
  if (FDoubleBuffered && message.LParamAs<HDC>() != dc && ::WindowFromDC(dc) == FHandle) return;
  if (GetParentBackground() && GetParent()) return PaintParentBackground(dc);
  ::FillRect(dc, GetClientRect().Native(), FBrush->GetHandle());
}

void TWinControl::PaintParentBackground(HDC dc) {
  if (!GetParent()) return;
  const ScopedDCState state(dc);
  ClipTo(dc, GetClientRect());
  const TPoint offset = GetClientOrigin() - GetParent()->GetClientOrigin();
  ::OffsetWindowOrgEx(dc, offset.X, offset.Y, nullptr);
  GetParent()->Perform(WM_ERASEBKGND, ToWParam(dc), ToLParam(dc));
  GetParent()->Perform(WM_PRINTCLIENT, ToWParam(dc), PRF_CLIENT);
}

void TWinControl::AnswerControlColor(TMessage& message) {
  auto dc = message.WParamAs<HDC>();
  ::SetTextColor(dc, ColorToRGB(GetFont().GetColor()));
  ::SetBkColor(dc, ColorToRGB(FBrush->GetColor()));
  message.Result = ToLParam(FBrush->GetHandle());
  if (GetParentBackground() && GetParent()) {
    PaintParentBackground(dc);
    ::SetBkMode(dc, TRANSPARENT);
    message.Result = ToLParam(::GetStockObject(NULL_BRUSH));
  }
}

void TWinControl::PaintTo(HDC dc, int x, int y) {
  const KeepAlive pin(this);
  if (!GetHandle()) return;
  FControlState.Include(csPaintCopy);
  const ScopeExit done([this] { FControlState.Exclude(csPaintCopy); });
  const ScopedDCState state(dc);
  const TRect bounds = GetBoundsRect().MovedTo({x, y});
  TRect client = GetClientRect().MovedTo({x, y});
  // The frame of a top-level window is the system's to draw, and is left out.
  if (::GetWindowLongW(FHandle, GWL_STYLE) & WS_CHILD) {
    client = ClientInWindow(*this).Moved(x, y);
    PaintSystemBorder(dc, FHandle, bounds);
    PaintBorder(dc, Outset(client, BorderInsets()));
  }
  EnterRect(dc, client);
  {
    const ScopedDCState ownState(dc);
    Perform(WM_ERASEBKGND, ToWParam(dc), ToLParam(dc));
    Perform(FControlState.Contains(csCustomPaint) ? WM_PAINT : WM_PRINTCLIENT, ToWParam(dc),
            PRF_CLIENT);
  }
  for (const Link<TControl>& child : LinkChildren()) {
    auto* windowed = dynamic_cast<TWinControl*>(child.get());
    if (windowed && windowed->GetVisible())
      windowed->PaintTo(dc, child->GetLeft(), child->GetTop());
  }
}

TRect TWinControl::BorderInsets() const {
  const int cuts = FBevelKind == bkNone ? 0 : (FBevelInner != bvNone) + (FBevelOuter != bvNone);
  const auto side = [&](TBevelEdge edge) {
    return FBorderWidth + (FBevelEdges.Contains(edge) ? cuts * FBevelWidth : 0);
  };
  return {side(beLeft), side(beTop), side(beRight), side(beBottom)};
}

void TWinControl::PaintBorder(HDC dc, TRect bounds) {
  if (BorderInsets() == TRect()) return;
  const ScopedDCState state(dc);
  ClipOut(dc, bounds.Inset(BorderInsets()));
  ::FillRect(dc, bounds.Native(), FBrush->GetHandle());
  if (FBevelKind == bkNone) return;
  const auto cut = [&](TBevelCut kind, UINT lowered, UINT raised) {
    if (kind == bvNone) return;
    for (int line = 0; line < FBevelWidth; ++line) {
      const UINT flags = EdgeFlags(FBevelEdges, FBevelKind);
      const ScopedClip clip(dc);
      if (kind == bvSpace) ClipOut(dc, bounds);  // Takes its room and leaves the background.
      ::DrawEdge(dc, bounds.Native(), kind == bvLowered ? lowered : raised, flags);
    }
  };
  cut(FBevelOuter, BDR_SUNKENOUTER, BDR_RAISEDOUTER);
  cut(FBevelInner, BDR_SUNKENINNER, BDR_RAISEDINNER);
}

void TWinControl::HandleNonClientPaint(TMessage& message) {
  DefaultHandler(message);
  if (!FHandle || BorderInsets() == TRect()) return;
  PaintBorder(WindowDC(FHandle), Outset(ClientInWindow(*this), BorderInsets()));
}

void TWinControl::HandleBorderChanged() {
  if (!FHandle) return;
  ::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
  Realign();
  Invalidate();
}

template <class T>
void TWinControl::ChangeBorder(T& field, T value) {
  if (std::exchange(field, value) != value) Perform(CM_BORDERCHANGED);
}

void TWinControl::SetBorderWidth(int value) { ChangeBorder(FBorderWidth, std::max(value, 0)); }
void TWinControl::SetBevelEdges(TBevelEdges value) { ChangeBorder(FBevelEdges, value); }
void TWinControl::SetBevelInner(TBevelCut value) { ChangeBorder(FBevelInner, value); }
void TWinControl::SetBevelOuter(TBevelCut value) { ChangeBorder(FBevelOuter, value); }
void TWinControl::SetBevelKind(TBevelKind value) { ChangeBorder(FBevelKind, value); }
void TWinControl::SetBevelWidth(int value) { ChangeBorder(FBevelWidth, std::max(value, 1)); }

}  // namespace trovana
