#include "trovana/skin/manager/adapters/scroll_window.h"

#include <commctrl.h>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/messages.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr LONG kScrollStyles = WS_HSCROLL | WS_VSCROLL;
constexpr UINT kFullRedrawFlags = RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE;
constexpr UINT kResizeFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOCOPYBITS |
                              SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;
// The system command that a click on a vertical bar sends.
constexpr WPARAM kVertScrollCommand = 0xF077;
// A message these windows receive that has no meaning for the adapter.
constexpr UINT kIgnoredMessage = 0x2100;

bool OnBar(const TMessage& message) {
  return message.WParam == HTHSCROLL || message.WParam == HTVSCROLL;
}

void RepaintFrameIfVisible(HWND handle) {
  if (::IsWindowVisible(handle)) ::SendMessageW(handle, WM_NCPAINT, 0, 0);
}

using TFlatScrollBarsSwitch = BOOL(WINAPI*)(HWND window);

}  // namespace

// They are looked up by name: not every import library has them.
void SwitchFlatScrollBars(HWND handle, bool on) {
  static const HMODULE library = ::LoadLibraryW(L"comctl32.dll");
  if (!library) return;
  static const auto initialize = reinterpret_cast<TFlatScrollBarsSwitch>(
      reinterpret_cast<void*>(::GetProcAddress(library, "InitializeFlatSB")));
  static const auto uninitialize = reinterpret_cast<TFlatScrollBarsSwitch>(
      reinterpret_cast<void*>(::GetProcAddress(library, "UninitializeFlatSB")));
  if (const TFlatScrollBarsSwitch call = on ? initialize : uninitialize) call(handle);
}

TROVANA_DEFINE_CLASS(TacScrollWnd)
TROVANA_DEFINE_CLASS(TacBaseWnd)

void TacScrollWnd::Attach(HWND handle, bool repaint) {
  FScrollSending = false;
  FHandle = handle;
  FHorzBar = New<TacScrollBar>(this, static_cast<uint16_t>(SB_HORZ));
  FVertBar = New<TacScrollBar>(this, static_cast<uint16_t>(SB_VERT));
  FHorzBar->ReadInfo(handle);
  FVertBar->ReadInfo(handle);
  FBarsOnLeft = (::GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
  ::SetPropW(handle, kAdapterProperty, static_cast<HANDLE>(this));
  const LONG style = ::GetWindowLongW(handle, GWL_STYLE);
  FHorzBar->FStyleFlags = (style & WS_HSCROLL) ? 8 : 0;
  FVertBar->FStyleFlags = (style & WS_VSCROLL) ? 8 : 0;
  for (TacScrollBar* bar : {FHorzBar.get(), FVertBar.get()}) {
    bar->FArrowLength = -1;
    bar->FBarWidth = -1;
  }
  FStylesHidden = false;
  HookWindow(handle);
  SetMinThumb(handle, kMinThumbBoth, kDefaultMinThumb);
  if (repaint) RefreshWindowFrame(handle, true);
}

void TacScrollWnd::FreeBars() {
  ForgetTracking();
  for (Owned<TacScrollBar>* bar : {&FHorzBar, &FVertBar}) {
    if (*bar) (*bar)->FOwner = nullptr;
    bar->reset();
  }
}

void TacScrollWnd::Destroy() {
  FreeBars();
  TacMainWnd::Destroy();
}

LRESULT TacScrollWnd::NCCalcSize(HWND handle, WPARAM wParam, LPARAM lParam) {
  auto* rect = reinterpret_cast<RECT*>(lParam);
  const RECT old = rect ? *rect : RECT{};
  const LONG style = ::GetWindowLongW(handle, GWL_STYLE);
  LRESULT result;
  if (style & kScrollStyles) {
    FStylesHidden = true;
    ::SetWindowLongW(handle, GWL_STYLE, style & ~kScrollStyles);
    result = CallPreviousProc(handle, WM_NCCALCSIZE, wParam, lParam);
    ::SetWindowLongW(handle, GWL_STYLE, style);
    FStylesHidden = false;
  } else {
    result = CallPreviousProc(handle, WM_NCCALCSIZE, wParam, lParam);
  }
  rect = reinterpret_cast<RECT*>(lParam);
  if (!rect || !FHorzBar || !FVertBar) return result;
  RECT& area = *rect;
  FLeftEdge = area.left - old.left;
  FRightEdge = old.right - area.right;
  FTopEdge = area.top - old.top;
  FBottomEdge = old.bottom - area.bottom;

  FHorzBar->FStyleFlags = (style & WS_HSCROLL) ? 8 : 0;
  const int horzThickness = ScrollBarMetric(*FHorzBar, kMetricThickness, false);
  FHorzBar->FVisible = FHorzBar->FStyleFlags == 8 && area.bottom - area.top >= horzThickness;
  if (FHorzBar->FVisible) area.bottom -= horzThickness;

  FVertBar->FStyleFlags = (style & WS_VSCROLL) ? 8 : 0;
  const int vertThickness = ScrollBarMetric(*FVertBar, kMetricThickness, false);
  FVertBar->FVisible = FVertBar->FStyleFlags == 8 && area.right - area.left >= vertThickness;
  if (FVertBar->FVisible) {
    if (FBarsOnLeft) {
      area.left += vertThickness;
    } else {
      area.right -= vertThickness;
    }
  }
  return result;
}

LRESULT TacScrollWnd::NCHitTest(HWND handle, WPARAM wParam, LPARAM lParam) {
  const TPoint point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  const TRect horz = HorzBarRect(*this, handle);
  const TRect vert = VertBarRect(*this, handle);
  if (FHorzBar && FHorzBar->FVisible && horz.Contains(point)) {
    return BarEnabled(*FHorzBar, handle) ? HTHSCROLL : HTNOWHERE;
  }
  if (FVertBar && FVertBar->FVisible && vert.Contains(point)) {
    return BarEnabled(*FVertBar, handle) ? HTVSCROLL : HTNOWHERE;
  }
  const TRect corner{horz.Right, horz.Top, vert.Right, horz.Bottom};
  if (corner.Contains(point) && SizeGripApplies(*this, handle, corner)) return HTBOTTOMRIGHT;
  return CallPreviousProc(handle, WM_NCHITTEST, wParam, lParam);
}

LRESULT TacScrollWnd::StyleChanged(HWND handle, WPARAM which, LPARAM styles) {
  if (static_cast<int>(which) == GWL_EXSTYLE) {
    if (const auto* change = reinterpret_cast<const STYLESTRUCT*>(styles)) {
      FBarsOnLeft = (change->styleNew & WS_EX_LEFTSCROLLBAR) != 0;
    }
  }
  return CallPreviousProc(handle, WM_STYLECHANGED, which, styles);
}

void TacScrollWnd::AdapterWndProc(TMessage& message) {
  const auto passOn = [&] {
    message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
  };
  switch (message.Msg) {
    case WM_DESTROY:
    case WM_NCDESTROY:
      if (FSavedWindowProc || FSavedWndProc) {
        // Unhooked, not freed: the saved handling still answers this message.
        TacScrollWnd* self = this;
        ReleaseScrollAdapter(FHandle, false, false, self);
        passOn();
      }
      return;
    case WM_UPDATEUISTATE:
      return;
    default:
      break;
  }
  if (FHookRemoved) return;
  if (!FCommonData || !FCommonData->Skinned(false)) return passOn();

  if (message.Msg == SkinCommandMessage) {
    TsSkinManager* manager = FCommonData->GetSkinManager();
    const bool ours = manager && message.LParam == ToLParam(manager);
    switch (SkinCommandOf(message.WParam)) {
      case SKC_APPLY_SKIN:
        if (ours) FCommonData->UpdateIndexes();
        return passOn();
      case SKC_REMOVE_SKIN:
        if (ours) RestoreOwnColors();
        return passOn();
      case SKC_REFRESH:
        if (ours) {
          FCommonData->UpdateIndexes();
          FCommonData->BGChanged = true;
        }
        return passOn();
      case SKC_REPAINT:
        if (FCommonData->Updating()) {
          FCommonData->SetUpdating(false);
          ::RedrawWindow(FHandle, nullptr, nullptr, kFullRedrawFlags);
        }
        return passOn();
      case SKC_IS_SKINNED:
        message.Result = 1;
        return;
      case SKC_SET_UPDATING:
        FCommonData->SetUpdating(SkinCommandArgument(message.WParam) == 1);
        return passOn();
      case SKC_GET_BG_COLOR:
        message.Result = 0;
        passOn();
        if (message.Result == 0) {
          message.Result = static_cast<LRESULT>(ColorToRGB(FCommonData->GetBGColor(0)));
        }
        return;
      case SKC_GET_BG_INFO:
        passOn();
        if (auto* info = message.LParamAs<TacBackgroundInfo*>();
            info && info->Kind == TacBackgroundKind::kNoAnswer) {
          FCommonData->FillBGInfo(*info, 0);
        }
        return;
      case SKC_GET_APPLICATION:
        message.Result = ToLParam(&Application());
        return;
      default:
        return passOn();
    }
  }

  switch (message.Msg) {
    case WM_STYLECHANGED:
      if (FStylesHidden) {
        message.Result = 0;
      } else {
        message.Result = StyleChanged(FHandle, message.WParam, message.LParam);
      }
      return;
    case WM_NCCALCSIZE:
      message.Result = NCCalcSize(FHandle, message.WParam, message.LParam);
      return;
    case WM_NCHITTEST:
      message.Result = NCHitTest(FHandle, message.WParam, message.LParam);
      return;
    case WM_NCPAINT: {
      const bool visible = ::IsWindowVisible(FHandle);
      if (visible) FCommonData->SetUpdating(FCommonData->Updating());
      // The platform's frame painting draws its own bars where the skinned ones lie, so the
      // skinned ones are painted after it.
      passOn();
      if (visible && !FCommonData->GetUpdating() && !FScrollSending) PaintScrollBars(this, FHandle);
      return;
    }
    case WM_NCMOUSEMOVE:
      message.Result = NCMouseMove(FHandle, message.WParam, message.LParam);
      return;
    case WM_NCMOUSELEAVE:
      // The platform's handling draws its own bars at rest.
      passOn();
      PaintScrollBars(this, FHandle);
      return;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      if (OnBar(message)) {
        message.Result = NCLButtonDown(FHandle, message.WParam, message.LParam);
        return;
      }
      return passOn();
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
      if (OnBar(message)) {
        message.Result = 0;
        return;
      }
      return passOn();
    case WM_SYSCOMMAND:
      if (LOWORD(message.WParam) == kVertScrollCommand) return;
      return passOn();
    case WM_TIMER:
      message.Result = ScrollTimer(FHandle, message.WParam, message.LParam);
      if (!FScrollSending && !FDraggingThumb) RefreshScrollInfo(this, true);
      return;
    case WM_MOUSEMOVE:
      message.Result = TrackMouseMove(FHandle, message.WParam, message.LParam);
      return;
    case WM_LBUTTONUP:
      message.Result = TrackLButtonUp(FHandle, message.WParam, message.LParam);
      return;
    case WM_CAPTURECHANGED:
      passOn();
      CaptureChanged(FHandle, reinterpret_cast<HWND>(message.LParam));
      return;
    case CM_UIACTIVATE:
      passOn();
      if (FWindowSize.cx != 0) {
        ::SetWindowPos(FHandle, nullptr, 0, 0, FWindowSize.cx, FWindowSize.cy, kResizeFlags);
      }
      return;
    case WM_MOUSEWHEEL:
    case CM_MOUSEWHEEL: {
      // OnMouseWheel may free the control's form, and the adapter with it.
      const Link alive(this);
      passOn();
      if (alive && !FScrollSending) RefreshScrollInfo(this, true);
      return;
    }
    case CM_FOCUSCHANGED:
      passOn();
      RefreshScrollInfo(this, true);
      return;
    default:
      return passOn();
  }
}

void TacScrollWnd::PlaceBarBackground(TacBackgroundInfo& info) const {
  if (FCommonData && dynamic_cast<IacFormProvider*>(FCommonData->GetOwnerObject())) {
    info.Offset = {};
  }
}

void TacBaseWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData || !FCommonData->Skinned(false)) {
    return TacScrollWnd::AdapterWndProc(message);
  }
  if (message.Msg == SkinCommandMessage) {
    TsSkinManager* manager = FCommonData->GetSkinManager();
    switch (SkinCommandOf(message.WParam)) {
      case SKC_REFRESH:
        TacScrollWnd::AdapterWndProc(message);
        if (manager && message.LParam == ToLParam(manager)) RepaintFrameIfVisible(FHandle);
        return;
      case SKC_UPDATE_CACHE:
        PrepareAdapterCache(FCommonData, FHandle, false);
        return TacScrollWnd::AdapterWndProc(message);
      default:
        return TacScrollWnd::AdapterWndProc(message);
    }
  }
  switch (message.Msg) {
    case WM_SIZE:
      FCommonData->BGChanged = true;
      break;
    case WM_SETCURSOR:
      message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
      return;
    case kIgnoredMessage:
      return;
    default:
      break;
  }
  // Sizing and scrolling raise the control's events, whose handlers may free its form and the
  // adapter with it.
  const Link alive(this);
  TacScrollWnd::AdapterWndProc(message);
  if (!alive) return;
  switch (message.Msg) {
    case WM_SIZE:
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (!FScrollSending) RefreshScrollInfo(this, true);
      break;
    case WM_ENABLE:
    case CM_ENABLEDCHANGED:
      RepaintFrameIfVisible(FHandle);
      break;
    default:
      break;
  }
}

void ReleaseScrollAdapter(HWND handle, bool freeIt, bool repaint, TacScrollWnd*& adapter) {
  if (!adapter) return;
  TacMainWnd* base = adapter;
  ReleaseAdapter(handle, false, repaint, base);
  adapter->FreeBars();
  if (!freeIt) return;
  ReleaseAdapter(handle, true, repaint, base);
  adapter = nullptr;
}

void UpdateScrollAdapter(TsCommonData& commonData, TacScrollWnd*& scrollAdapter) {
  auto* control = dynamic_cast<TWinControl*>(commonData.GetOwnerControl());
  if (!control || control->IsLoading() || control->IsDestroying() || control->IsDesigning()) {
    return;
  }
  if (!control->HandleAllocated()) return;
  const HWND handle = control->GetHandle();
  if (commonData.Skinned(false)) {
    SwitchFlatScrollBars(handle, false);
    if (scrollAdapter && scrollAdapter->GetHookRemoved()) {
      scrollAdapter->Free();
      scrollAdapter = nullptr;
    }
    if (!scrollAdapter) {
      scrollAdapter =
          New<TacScrollWnd>(handle, &commonData, commonData.GetSkinManager(), L"", true).release();
    }
    return;
  }
  if (scrollAdapter) {
    scrollAdapter->Free();
    scrollAdapter = nullptr;
  }
  SwitchFlatScrollBars(handle, true);
}

}  // namespace trovana::skin
