#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/skin/manager/adapters/container_adapters.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/controls/form_animation.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr UINT kRedraw = RDW_FRAME | RDW_ERASE | RDW_INVALIDATE;
// What a dialog panel leaves to the window's own painting inside its frame.
constexpr int kDialogPanelInset = 6;
// A dialog panel's border ring reaches this far beyond the window's border.
constexpr int kDialogPanelRing = 6;

void SetOpaque(TControl& control, bool opaque) {
  TControlStyle style = control.GetControlStyle();
  if (opaque) {
    style.Include(csOpaque);
  } else {
    style.Exclude(csOpaque);
  }
  control.SetControlStyle(style);
}

// Half the difference between the window's and the client area's width: the window's border.
int WindowBorder(HWND window) {
  RECT outer{};
  RECT inner{};
  ::GetWindowRect(window, &outer);
  ::GetClientRect(window, &inner);
  return ((outer.right - outer.left) - (inner.right - inner.left)) / 2;
}

TColor GlobalColorOf(const TsCommonData& data) {
  const TsSkinManager* manager = data.GetSkinManager();
  return manager ? manager->GlobalColor() : clBtnFace;
}

void CopyFromCache(HDC dc, const TBitmap& cache, const TRect& source, TPoint to) {
  ::BitBlt(dc, to.X, to.Y, source.Width(), source.Height(), cache.GetCanvas().GetBareHandle(),
           source.Left, source.Top, SRCCOPY);
}

}  // namespace

TROVANA_DEFINE_CLASS(TacPanelWnd)
TROVANA_DEFINE_CLASS(TacDlgPanelWnd)
TROVANA_DEFINE_CLASS(TacTransPanelWnd)

std::wstring_view PanelSectionFor(TBevelCut outer, TBevelCut inner, bool bordered) {
  switch (outer) {
    case bvLowered:
      return inner == bvRaised ? L"GROUPBOX" : L"PANEL_LOW";
    case bvRaised:
      return inner == bvLowered ? L"GROUPBOX" : L"PANEL";
    default:
      return bordered ? L"PANEL_LOW" : L"CHECKBOX";
  }
}

// Panel

void TacPanelWnd::Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
                         std::wstring_view skinSection, bool repaint) {
  TacMainWnd::Create(handle, commonData, skinManager, skinSection, repaint);
  if (auto* panel = dynamic_cast<TWinControl*>(FCommonData->GetOwnerControl())) {
    const auto* custom = dynamic_cast<TCustomPanel*>(panel);
    const bool bordered = custom && custom->GetBorderStyle() != bsNone;
    FCommonData->SetSkinSection(
        PanelSectionFor(panel->GetBevelOuter(), panel->GetBevelInner(), bordered));
  }
}

TWinControl* TacPanelWnd::Container() const {
  auto* control =
      dynamic_cast<TWinControl*>(FCommonData ? FCommonData->GetOwnerControl() : nullptr);
  return control && control->GetControlStyle().Contains(csAcceptsControls) ? control : nullptr;
}

void TacPanelWnd::AdapterWndProc(TMessage& message) {
  TWinControl* panel = FHookRemoved ? nullptr : Container();
  if (!panel) return TacMainWnd::AdapterWndProc(message);
  const auto base = [&] { TacMainWnd::AdapterWndProc(message); };
  if (message.Msg == SkinCommandMessage) {
    switch (SkinCommandOf(message.WParam)) {
      case SKC_APPLY_SKIN:
        BroadcastToControls(*panel, message);
        return base();
      case SKC_REMOVE_SKIN:
        FCommonData->SkinIndex = -1;
        SetOpaque(*panel, false);
        return base();
      case SKC_REPAINT:
        FCommonData->SetUpdating(false);
        ::RedrawWindow(FHandle, nullptr, nullptr, kRedraw);
        return;
      case SKC_IS_SKINNED:
        message.Result = 1;
        return;
      case SKC_UPDATE_CACHE:
        return;
      case SKC_GET_APPLICATION:
        message.Result = ToLParam(&Application());
        return;
      default:
        return base();
    }
  }
  if (!FCommonData->Skinned()) {
    base();
    if (message.Msg == WM_WINDOWPOSCHANGING) ::SendMessageW(FHandle, WM_NCPAINT, 0, 0);
    return;
  }
  switch (message.Msg) {
    case WM_SETTEXT:
      if (!::IsWindowVisible(FHandle)) return base();
      ::SendMessageW(FHandle, WM_SETREDRAW, FALSE, 0);
      base();
      ::SendMessageW(FHandle, WM_SETREDRAW, TRUE, 0);
      FCommonData->BGChanged = true;
      ::SendMessageW(FHandle, WM_PAINT, 0, 0);
      return;
    case WM_PAINT: {
      // The window is painted by its erasing, which the start of the paint scope asks for.
      ::InvalidateRect(FHandle, nullptr, TRUE);
      const PaintScope erasing(FHandle);
      message.Result = 0;
      return;
    }
    case WM_ERASEBKGND:
      PaintClient(reinterpret_cast<HDC>(message.WParam));
      message.Result = 1;
      return;
    case WM_NCPAINT:
      PaintBorder(nullptr);
      message.Result = 0;
      return;
    case WM_UPDATEUISTATE:
      message.Result = 1;
      return;
    case WM_PARENTNOTIFY:
      base();
      if (LOWORD(message.WParam) == WM_CREATE) NotifyFormOfControl(*panel);
      return;
    case WM_PRINT: {
      // The picture is in window coordinates: the client area starts inside the border.
      const auto dc = reinterpret_cast<HDC>(message.WParam);
      const int b = WindowBorder(FHandle);
      POINT origin{};
      ::OffsetViewportOrgEx(dc, b, b, &origin);
      PaintClient(dc);
      ::SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
      PaintBorder(dc);
      return;
    }
    case WM_WINDOWPOSCHANGING:
      base();
      ::SendMessageW(FHandle, WM_NCPAINT, 0, 0);
      return;
    default:
      return base();
  }
}

void TacPanelWnd::PaintClient(HDC messageDC) {
  TWinControl& panel = *Container();
  if (IsDestroying(panel)) return;
  if (panel.GetParent() && panel.GetParent()->GetControlState().Contains(csCreating)) return;
  const GivenOrClientDC dc(messageDC, FHandle);
  const ScopedDCState saved(dc);
  FCommonData->SetUpdating(FCommonData->Updating());
  if (!FCommonData->GetUpdating()) {
    const bool changed = FCommonData->Obscured || FCommonData->BGChanged;
    if (FCommonData->CacheRequired()) {
      RECT clip{};
      ::GetClipBox(dc, &clip);
      FCommonData->Obscured = clip.left > 0 || clip.top > 0 || clip.right < panel.GetWidth() ||
                              clip.bottom < panel.GetHeight();
    } else {
      FCommonData->Obscured = false;
    }
    if (changed) RenderCache();
    const int b = WindowBorder(FHandle);
    const TRect source{b, b, panel.GetWidth() - b, panel.GetHeight() - b};
    PaintCacheExcludingControls(panel, *FCommonData, source,
                                {0, 0, source.Width(), source.Height()}, dc, false);
    PaintGraphicControls(dc, panel, {});
    RepaintChildControls(panel);
  }
}

void TacPanelWnd::RenderCache() {
  TWinControl& panel = *Container();
  FCommonData->InitCacheBmp();
  TBitmap& cache = *FCommonData->GetCacheBmp();
  cache.SetSize(panel.GetWidth(), panel.GetHeight());
  TacParentCache parent;
  FCommonData->GetParentCache(parent);
  PaintControlSection(*FCommonData, parent, {.PaintCenter = true, .UseCache = true}, cache,
                      {panel.GetLeft(), panel.GetTop()},
                      {0, 0, panel.GetWidth(), panel.GetHeight()}, 0);
  TRect inside = panel.GetClientRect();
  const auto* custom = dynamic_cast<const TCustomPanel*>(&panel);
  const int bevels = (panel.GetBevelOuter() != bvNone) + (panel.GetBevelInner() != bvNone);
  const int inset = panel.GetBevelWidth() * bevels + (custom ? custom->GetBorderWidth() : 0);
  inside.Inflate(-inset, -inset);
  PaintPanelCaption(inside);
  FCommonData->BGChanged = false;
}

void TacPanelWnd::PaintPanelCaption(const TRect& rect) {
  TWinControl& panel = *Container();
  TCanvas& canvas = FCommonData->GetCacheBmp()->GetCanvas();
  canvas.SetFont(panel.GetFont());
  canvas.GetBrush().SetStyle(bsClear);
  const int line = canvas.TextHeight(L"W");
  const int top = (rect.Bottom + rect.Top - line) / 2;
  WriteControlText(canvas, FCaption, panel.GetEnabled(), 0, false, *FCommonData,
                   DT_CENTER | DT_VCENTER, {rect.Left, top, rect.Right, top + line});
}

void TacPanelWnd::PaintBorder(HDC messageDC) {
  RECT bounds{};
  ::GetWindowRect(FHandle, &bounds);
  FWindowRect = bounds;
  FWindowSize = {FWindowRect.Width(), FWindowRect.Height()};
  const GivenOrWindowDC dc(messageDC, FHandle);
  SendSkinCommand(FHandle, SKC_UPDATE_CACHE);
  const int b = WindowBorder(FHandle);
  if (const TBitmap* cache = FCommonData->GetCacheBmp(); cache && b > 0) {
    CopyBorderRing(dc, 0, 0, FWindowSize.cx, FWindowSize.cy, cache->GetCanvas().GetBareHandle(), 0,
                   0, b);
  }
}

// Dialog panel

void TacDlgPanelWnd::Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
                            std::wstring_view skinSection, bool repaint) {
  TacMainWnd::Create(handle, commonData, skinManager, skinSection, repaint);
  FPanelControl = FindControlByHandle(handle, &Application());
  if (FPanelControl && FPanelControl->ClassName() == L"TPanel") {
    FPanelControl->SetColor(GlobalColorOf(*FCommonData));
    FCommonData->SetSkinSection(L"CHECKBOX");
  } else {
    FCommonData->SetSkinSection(L"GROUPBOX");
  }
}

void TacDlgPanelWnd::TakeGlobalColor() {
  if (!FPanelControl) return;
  const TColor global = GlobalColorOf(*FCommonData);
  if (FPanelControl->GetColor() != global) FPanelControl->SetColor(global);
}

void TacDlgPanelWnd::SetSkinColors() {
  TacMainWnd::SetSkinColors();
  TakeGlobalColor();
}

void TacDlgPanelWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData) return TacMainWnd::AdapterWndProc(message);
  const auto base = [&] { TacMainWnd::AdapterWndProc(message); };
  if (message.Msg == SkinCommandMessage) {
    if (SkinCommandOf(message.WParam) == SKC_APPLY_SKIN) {
      if (auto* owner = dynamic_cast<TWinControl*>(FCommonData->GetOwnerControl())) {
        BroadcastToControls(*owner, message);
      }
    }
    return base();
  }
  switch (message.Msg) {
    case WM_SETTEXT:
      if (::IsWindowVisible(FHandle)) FCommonData->BGChanged = true;
      return base();
    case WM_PAINT: {
      TakeGlobalColor();
      const PaintScope validated(FHandle);
      message.Result = 0;
      return;
    }
    case WM_ERASEBKGND: {
      const auto dc = reinterpret_cast<HDC>(message.WParam);
      const int save = ::SaveDC(dc);
      PaintClient(dc);
      ::IntersectClipRect(dc, kDialogPanelInset, kDialogPanelInset,
                          FWindowSize.cx - kDialogPanelInset, FWindowSize.cy - kDialogPanelInset);
      LPARAM none = 0;
      CallPreviousProc(FHandle, WM_PAINT, message.WParam, none);
      ::RestoreDC(dc, save);
      message.Result = 1;
      return;
    }
    case WM_NCPAINT:
      PaintBorder(nullptr);
      message.Result = 1;
      return;
    case WM_UPDATEUISTATE:
      message.Result = 1;
      return;
    case WM_PARENTNOTIFY: {
      base();
      const WORD event = LOWORD(message.WParam);
      if (event != WM_CREATE && event != WM_DESTROY) return;
      TakeGlobalColor();
      if (event == WM_CREATE && FPanelControl) NotifyFormOfControl(*FPanelControl);
      return;
    }
    case WM_PRINT:
      PaintClient(reinterpret_cast<HDC>(message.WParam));
      PaintBorder(reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_THEMECHANGED:
      if (FPanelControl && FPanelControl->GetColor() != clBtnFace) {
        FPanelControl->SetColor(clBtnFace);
      }
      return base();
    default:
      return base();
  }
}

void TacDlgPanelWnd::RenderCache() {
  ReadGeometry();
  FCommonData->InitCacheBmp();
  TBitmap& cache = *FCommonData->GetCacheBmp();
  if (cache.GetWidth() != FWindowSize.cx || cache.GetHeight() != FWindowSize.cy) {
    cache.SetSize(FWindowSize.cx, FWindowSize.cy);
  }
  TacParentCache parent;
  GetWindowParentCache(FHandle, parent);
  PaintControlSection(*FCommonData, parent, {.PaintCenter = true, .UseCache = true}, cache,
                      FParentOffset, {0, 0, FWindowSize.cx, FWindowSize.cy}, 0);
  FCommonData->BGChanged = false;
}

void TacDlgPanelWnd::PaintClient(HDC messageDC) {
  if (!FCommonData->Skinned()) return;
  const GivenOrWindowDC dc(messageDC, FHandle);
  const ScopedDCState saved(dc);
  if (!FCommonData->Updating()) {
    RenderCache();
    const int b = WindowBorder(FHandle);
    CopyFromCache(dc, *FCommonData->GetCacheBmp(),
                  TRect::FromBounds({b, b}, {FWindowSize.cx - 2 * b, FWindowSize.cy - 2 * b}),
                  {b, b});
  }
}

void TacDlgPanelWnd::PaintBorder(HDC messageDC) {
  RECT bounds{};
  ::GetWindowRect(FHandle, &bounds);
  FWindowRect = bounds;
  FWindowSize = {FWindowRect.Width(), FWindowRect.Height()};
  const int b = WindowBorder(FHandle);
  if (b < -kDialogPanelRing + 1) return;
  const GivenOrWindowDC dc(messageDC, FHandle);
  FCommonData->BGChanged = true;
  RenderCache();
  CopyBorderRing(dc, 0, 0, FWindowSize.cx, FWindowSize.cy,
                 FCommonData->GetCacheBmp()->GetCanvas().GetBareHandle(), 0, 0,
                 b + kDialogPanelRing);
}

// Transparent panel

void TacTransPanelWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData) return TacMainWnd::AdapterWndProc(message);
  switch (message.Msg) {
    case WM_ERASEBKGND:
      PaintTransparent();
      message.Result = 1;
      return;
    case WM_NCPAINT:
      return;
    case WM_PRINT:
      PaintTransparentInto(reinterpret_cast<HDC>(message.WParam));
      return;
    default:
      return TacMainWnd::AdapterWndProc(message);
  }
}

void TacTransPanelWnd::PaintTransparent() {
  const PaintScope paint(FHandle);
  const WindowDC dc(FHandle);
  PaintTransparentInto(dc);
}

void TacTransPanelWnd::PaintTransparentInto(HDC dc) {
  RECT bounds{};
  ::GetWindowRect(FHandle, &bounds);
  FWindowRect = bounds;
  FWindowSize = {FWindowRect.Width(), FWindowRect.Height()};
  FCommonData->BGChanged = true;
  SendSkinCommand(FHandle, SKC_UPDATE_CACHE);
  const TRect whole{0, 0, FWindowSize.cx, FWindowSize.cy};
  PaintCacheExcludingWindows(FHandle, *FCommonData, whole, whole, dc, false);
}

}  // namespace trovana::skin
