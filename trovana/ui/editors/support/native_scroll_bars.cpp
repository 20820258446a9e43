#include "trovana/ui/editors/support/native_scroll_bars.h"

#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/foundation/controls/control_parts.h"
#include "trovana/ui/foundation/controls/control_routines.h"

namespace trovana::ui {

bool UsesOwnScrollBars() {
  static const bool supported = ::GetProcAddress(::GetModuleHandleW(L"User32"), "GetScrollBarInfo");
  return supported;
}

std::optional<SCROLLBARINFO> QueryScrollBarInfo(HWND window, TScrollBarKind kind) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof info;
  const LONG object = kind == sbHorizontal ? OBJID_HSCROLL : OBJID_VSCROLL;
  if (!window || !::GetScrollBarInfo(window, object, &info)) return std::nullopt;

  // Not every system marks a bar that the window lacks.
  const LONG style = kind == sbHorizontal ? WS_HSCROLL : WS_VSCROLL;
  if (!(::GetWindowLongW(window, GWL_STYLE) & style)) info.rgstate[0] |= STATE_SYSTEM_INVISIBLE;
  return info;
}

bool IsNativeScrollBarShown(const SCROLLBARINFO& info) {
  return !(info.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN));
}

bool IsNativeScrollBarAvailable(const SCROLLBARINFO& info) {
  return !(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
}

TRect MapNativeScrollBarBounds(const TRect& screenRect, const TWinControl& parent, TSize limit) {
  const TRect bounds = screenRect.MovedTo(parent.ScreenToClient(screenRect.TopLeft()));
  const bool fits = bounds.Left >= 0 && bounds.Top >= 0 && bounds.Width() <= limit.cx &&
                    bounds.Height() <= limit.cy;
  return fits ? bounds : TRect();
}

void MirrorScrollRange(HWND window, TcxScrollBar& scrollBar) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  if (!::GetScrollInfo(window, scrollBar.GetKind() == sbHorizontal ? SB_HORZ : SB_VERT, &info))
    return;
  scrollBar.SetParams(info.nMin, info.nMax, std::min(static_cast<int>(info.nPage), info.nMax),
                      info.nPos);
}

TRect GetSizeGripRect(const TWinControl& covered, const TcxScrollBar* horizontal,
                      const TcxScrollBar* vertical) {
  if (!horizontal || !vertical || !horizontal->GetVisible() || !vertical->GetVisible()) return {};
  const TWinControl* parent = vertical->GetParent();
  if (!parent || !covered.HandleAllocated()) return {};
  const TPoint corner = parent->ClientToScreen({vertical->GetLeft(), horizontal->GetTop()});
  return TRect::FromBounds(corner - cxGetControlWindowRect(&covered).TopLeft(),
                           {vertical->GetWidth(), horizontal->GetHeight()});
}

TRect GetSizeGripRect(IcxContainerInnerControl& innerControl) {
  const TcxContainer* container = innerControl.GetContainer();
  if (!container) return {};
  return GetSizeGripRect(*innerControl.GetHostedControl(), container->GetHScrollBar(),
                         container->GetVScrollBar());
}

void RepaintSizeGrip(const TWinControl& covered, const TRect& grip) {
  if (grip.IsEmpty()) return;
  const auto region =
      TcxRegion::CreateFromRect(grip.Moved(cxGetControlWindowRect(&covered).TopLeft()));
  ::SendMessageW(covered.GetHandle(), WM_NCPAINT, ToWParam(region.GetHandle()), 0);
}

}  // namespace trovana::ui
