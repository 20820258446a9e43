#include "trovana/skin/manager/adapters/edit_adapters.h"

#include <commctrl.h>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/control.h"
#include "trovana/platform/core/collection.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/font.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/platform/standard/views/tree_view.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr UINT kFrameRecalcFlags =
    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOOWNERZORDER;
constexpr UINT kRepaintAllFlags =
    RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE;
constexpr UINT kFontRedrawFlags = RDW_FRAME | RDW_ERASE | RDW_INVALIDATE;
// What the control prints of itself once the adapter has printed frame and bars.
constexpr LPARAM kClientPrintFlags = PRF_CLIENT | PRF_ERASEBKGND;
constexpr LPARAM kOwnPrintFlags = PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND;

TColor SectionHotFontColor(const TsCommonData& data) {
  const TsGeneralData* section = data.GetSection();
  return section ? static_cast<TColor>(section->HotFontColor[0]) : clNone;
}

TFont* FontProperty(const TObject& object, std::wstring_view name) {
  return dynamic_cast<TFont*>(GetObjectProperty(object, name));
}

void SetFontColor(const TObject& object, std::wstring_view name, TColor color) {
  if (TFont* font = FontProperty(object, name)) font->SetColor(color);
}

void SetColorProperty(TObject& object, std::wstring_view name, TColor color) {
  SetOrdinalProperty(object, name, static_cast<int64_t>(color));
}

TColor ColorProperty(const TObject& object, std::wstring_view name, TColor fallback) {
  return HasProperty(object, name) ? static_cast<TColor>(GetOrdinalProperty(object, name))
                                   : fallback;
}

template <class Visit>
void ForEachColumn(TObject& grid, Visit visit) {
  auto* columns = dynamic_cast<TCollection*>(GetObjectProperty(grid, L"Columns"));
  if (!columns) return;
  for (int i = 0; i < columns->GetCount(); ++i) visit(*columns->GetItem(i));
}

}  // namespace

TROVANA_DEFINE_CLASS(TacEditWnd)
TROVANA_DEFINE_CLASS(TacTreeViewWnd)
TROVANA_DEFINE_CLASS(TacGridWnd)
TROVANA_DEFINE_CLASS(TacGridEhWnd)

void TacEditWnd::Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
                        std::wstring_view skinSection, bool repaint) {
  if (!handle) return;
  TacBaseWnd::Create(handle, commonData, skinManager, skinSection, repaint);
}

void TacEditWnd::SaveOwnColors() {
  if (TControl* owner = FCommonData ? FCommonData->GetOwnerControl() : nullptr) {
    FSavedColor = owner->GetColor();
    FSavedFontColor = owner->GetFont().GetColor();
  }
}

void TacEditWnd::RestoreOwnColors() {
  if (::IsWindow(FHandle)) ::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0, kFrameRecalcFlags);
  TControl* owner = FCommonData ? FCommonData->GetOwnerControl() : nullptr;
  if (!owner || IsDestroying(*owner)) return;
  owner->SetColor(FSavedColor);
  owner->GetFont().SetColor(FSavedFontColor);
}

void TacEditWnd::SetSkinColors() {
  FStylesHidden = true;
  FParamsSet = true;
  if (FCommonData) {
    if (TControl* owner = FCommonData->GetOwnerControl()) {
      if (!FCommonData->GetCustomColor()) {
        const TColor color = FCommonData->GetBGColor(FCommonData->ControlIsActive() ? 1 : 0);
        if (owner->GetColor() != color) owner->SetColor(color);
      }
      if (!FCommonData->GetCustomFont()) {
        const TColor color = SectionHotFontColor(*FCommonData);
        if (color != clNone && owner->GetFont().GetColor() != color) {
          owner->GetFont().SetColor(color);
        }
      }
    } else {
      const TsGeneralData* section = FCommonData->GetSection();
      FFillColor = !FDialogChild && section ? section->Color : clWindow;
      FLineColor = clBlack;
    }
    FCommonData->BGChanged = true;
  }
  FStylesHidden = false;
}

LRESULT TacEditWnd::PaintBars(HDC dc) { return PaintScrollBars(this, FHandle, -1, dc) ? 1 : 0; }

void TacEditWnd::RefreshBars(bool repaint) { RefreshScrollInfo(this, repaint); }

void TacEditWnd::CopyBorderFromCache(HDC dc, int border) {
  const TBitmap* cache = FCommonData ? FCommonData->GetCacheBmp() : nullptr;
  if (!cache || border <= 0) return;
  CopyBorderRing(dc, 0, 0, cache->GetWidth(), cache->GetHeight(),
                 cache->GetCanvas().GetBareHandle(), 0, 0, border);
}

void TacEditWnd::EnterPrintedClientArea(HDC dc) {
  const TBitmap* cache = FCommonData ? FCommonData->GetCacheBmp() : nullptr;
  const auto thickness = [](const TacScrollBar* bar) {
    return bar && bar->FVisible ? ScrollBarMetric(*bar, kMetricThickness, false) : 0;
  };
  const int vertWidth = thickness(FVertBar.get());
  const int left = FLeftEdge + (FBarsOnLeft ? vertWidth : 0);
  ::OffsetViewportOrgEx(dc, left, FLeftEdge, nullptr);
  // The client area's size follows from the cache's; without a cache nothing is printed.
  const int edges = 2 * FLeftEdge;
  const int width = cache ? cache->GetWidth() - edges - vertWidth : 0;
  const int height = cache ? cache->GetHeight() - edges - thickness(FHorzBar.get()) : 0;
  ::IntersectClipRect(dc, 0, 0, width, height);
}

void TacEditWnd::PrintClientArea(HDC dc) {
  const auto dcParam = reinterpret_cast<WPARAM>(dc);
  InPrintedClientArea(dc, [&] {
    ::SendMessageW(FHandle, WM_ERASEBKGND, dcParam, 0);
    ::SendMessageW(FHandle, WM_PAINT, dcParam, 0);
    ::SendMessageW(FHandle, WM_PRINTCLIENT, dcParam, kClientPrintFlags | PRF_CHILDREN);
  });
}

bool TacEditWnd::PrepareFrameCache() {
  ReadGeometry();
  FCommonData->SetUpdating(FCommonData->Updating());
  if (FCommonData->GetUpdating()) return false;
  if (FCommonData->BGChanged) {
    if (!FParamsSet) SetSkinColors();
    PrepareAdapterCache(FCommonData, FHandle, FDialogChild);
  }
  return true;
}

void TacEditWnd::PaintFrame() {
  if (FormAnimating || !PrepareFrameCache()) return;
  WindowDC dc(FHandle);
  ScopedDCState state(dc);
  CopyBorderFromCache(dc, FLeftEdge);
  PaintBars(dc);
}

void TacEditWnd::Print(TMessage& message) {
  FCommonData->SetUpdating(false);
  FCommonData->BGChanged = true;
  const auto dc = reinterpret_cast<HDC>(message.WParam);
  if (!FParamsSet) SetSkinColors();
  ReadGeometry();
  PrepareAdapterCache(FCommonData, FHandle, FDialogChild);
  if (!FDialogChild) PaintBorderCorners(FCommonData, 0, *this);
  CopyBorderFromCache(dc, FLeftEdge);
  const LRESULT result = PaintBars(dc);
  PrintClientArea(dc);
  // The window's own printing adds only its children: the adapter has drawn the rest.
  message.LParam &= ~kOwnPrintFlags;
  TacBaseWnd::AdapterWndProc(message);
  message.Result = result;
}

void TacEditWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData || !FCommonData->Skinned(false)) {
    return TacBaseWnd::AdapterWndProc(message);
  }
  const auto base = [&] { TacBaseWnd::AdapterWndProc(message); };
  if (message.Msg == SkinCommandMessage) {
    TsSkinManager* manager = FCommonData->GetSkinManager();
    switch (SkinCommandOf(message.WParam)) {
      case SKC_REFRESH:
        base();
        if (manager && message.LParam == ToLParam(manager)) SetSkinColors();
        return;
      case SKC_REPAINT:
        if (FCommonData->Updating()) {
          FCommonData->SetUpdating(false);
          ::RedrawWindow(FHandle, nullptr, nullptr, kRepaintAllFlags);
        }
        return base();
      case SKC_IS_SKINNED:
        message.Result = 1;
        return;
      case SKC_UPDATE_CACHE:
        ReadGeometry();
        PrepareAdapterCache(FCommonData, FHandle, FDialogChild);
        PaintBorderCorners(FCommonData, 0, *this);
        return;
      case SKC_GET_SKIN_INDEX:
        message.Result = FCommonData->SkinIndex + 1;
        return;
      case SKC_GET_APPLICATION:
        message.Result = ToLParam(&Application());
        return;
      default:
        return base();
    }
  }

  switch (message.Msg) {
    case WM_PAINT:
      if (!IsVisible()) return base();
      FCommonData->SetUpdating(FCommonData->Updating());
      if (FCommonData->GetUpdating() || (FormAnimating && !AnimationDC)) {
        const PaintScope validated(FHandle);
        return;
      }
      PaintBars(reinterpret_cast<HDC>(message.WParam));
      if (!FParamsSet) SetSkinColors();
      return base();
    case WM_ERASEBKGND:
      if (!IsVisible()) return base();
      FCommonData->SetUpdating(FCommonData->Updating());
      if (FCommonData->GetUpdating()) return;
      if (!FParamsSet) SetSkinColors();
      if (SystemMajorVersion() >= 6 && FormAnimating &&
          reinterpret_cast<HDC>(message.WParam) != AnimationDC) {
        message.Result = 1;
        return;
      }
      return base();
    case WM_NCPAINT:
      if (!IsVisible()) return base();
      try {
        PaintFrame();
      } catch (...) {
        // A frame that cannot be painted now is painted at the next request.
      }
      return;
    case WM_PRINT:
      return Print(message);
    case CM_FONTCHANGED:
      ::RedrawWindow(FHandle, nullptr, nullptr, kFontRedrawFlags);
      return base();
    default:
      break;
  }

  // Keys, clicks and sizing raise the control's events, whose handlers may free its form and the
  // adapter with it.
  const Link alive(this);
  base();
  if (!alive) return;
  switch (message.Msg) {
    case WM_SIZE:
      if (IsVisible()) ::SendMessageW(FHandle, WM_NCPAINT, 0, 0);
      break;
    case EM_REPLACESEL:
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_SETCURSEL:
    case LB_SETTOPINDEX:
      RefreshBars(true);
      break;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case CN_KEYDOWN:
    case CN_KEYUP:
      if (!FScrollSending) RefreshBars(true);
      break;
    case WM_MOUSEMOVE:
      BecomeHotWindow();
      break;
    default:
      break;
  }
}

// Tree views.

void TacTreeViewWnd::SetTreeBackground(TColor color) {
  if (::IsWindow(FHandle)) TreeView_SetBkColor(FHandle, ColorToRGB(color));
}

bool TacTreeViewWnd::OwnerPaintsBackground() const {
  auto* tree = dynamic_cast<TTreeView*>(FCommonData ? FCommonData->GetOwnerControl() : nullptr);
  return tree && static_cast<bool>(tree->OnCustomDraw);
}

void TacTreeViewWnd::RestoreOwnColors() {
  TacEditWnd::RestoreOwnColors();
  SetTreeBackground(clWindow);
}

void TacTreeViewWnd::SetSkinColors() {
  FParamsSet = true;
  if (FDialogChild) return SetTreeBackground(clWindow);
  if (!FCommonData) return;
  const TsGeneralData* section = FCommonData->GetSection();
  if (!section) return;
  TControl* owner = FCommonData->GetOwnerControl();
  if (!owner) return SetTreeBackground(section->HotColor);
  if (!FCommonData->GetCustomFont()) {
    const auto color = static_cast<TColor>(section->HotFontColor[0]);
    if (owner->GetFont().GetColor() != color) owner->GetFont().SetColor(color);
  }
  if (!FCommonData->GetCustomColor() &&
      ColorToRGB(section->HotColor) != ColorToRGB(owner->GetColor())) {
    SetTreeBackground(section->HotColor);
  }
}

void TacTreeViewWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData || !FCommonData->Skinned(false)) {
    return TacEditWnd::AdapterWndProc(message);
  }
  if (message.Msg == WM_ERASEBKGND) {
    if (OwnerPaintsBackground()) {
      message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
      return;
    }
    FCommonData->SetUpdating(FCommonData->Updating());
    if (FCommonData->GetUpdating()) return;
    if (FCommonData->BGChanged) {
      ReadGeometry();
      PrepareAdapterCache(FCommonData, FHandle, FDialogChild);
    }
    const TsGeneralData* section = FCommonData->GetSection();
    const TColor color = FDialogChild || !section ? clWindow : section->HotColor;
    FillRectOnDC(GivenOrWindowDC(reinterpret_cast<HDC>(message.WParam), FHandle),
                 {0, 0, FWindowSize.cx, FWindowSize.cy}, color);
    message.Result = 0;
    return;
  }
  TacEditWnd::AdapterWndProc(message);
  if (message.Msg == WM_LBUTTONUP) ::ReleaseCapture();
}

// Grids.

TObject* TacGridWnd::Grid() const { return FCommonData ? FCommonData->GetOwnerControl() : nullptr; }

bool TacGridWnd::KeepsFonts() const {
  const TObject* grid = Grid();
  return grid && grid->ClassName() == L"TDBAdvGrid";
}

void TacGridWnd::SaveOwnColors() {
  TacEditWnd::SaveOwnColors();
  const TObject* grid = Grid();
  if (!grid) return;
  FSavedFixedColor = ColorProperty(*grid, L"FixedColor", FSavedFixedColor);
  if (const TFont* font = FontProperty(*grid, L"TitleFont"))
    FSavedTitleFontColor = font->GetColor();
  if (!KeepsFonts()) {
    if (const TFont* font = FontProperty(*grid, L"FixedFont")) {
      FSavedTitleFontColor = font->GetColor();
    }
  }
  FSavedFooterColor = ColorProperty(*grid, L"FooterColor", FSavedFooterColor);
  FSavedFooterCellColor = ColorProperty(*grid, L"FooterCellColor", FSavedFooterCellColor);
  FSavedTitleColor = ColorProperty(*grid, L"TitleColor", FSavedTitleColor);
  FSavedIndicatorColor = ColorProperty(*grid, L"IndicatorIconColor", FSavedIndicatorColor);
}

void TacGridWnd::RestoreOwnColors() {
  TacEditWnd::RestoreOwnColors();
  TObject* grid = Grid();
  if (!grid || IsDestroying(*FCommonData->GetOwnerControl())) return;
  SetColorProperty(*grid, L"FixedColor", FSavedFixedColor);
  SetFontColor(*grid, L"TitleFont", FSavedTitleFontColor);
  if (!KeepsFonts()) SetFontColor(*grid, L"FixedFont", FSavedTitleFontColor);
  SetColorProperty(*grid, L"FooterColor", FSavedFooterColor);
  SetColorProperty(*grid, L"FooterCellColor", FSavedFooterCellColor);
  SetColorProperty(*grid, L"TitleColor", FSavedTitleColor);
  SetColorProperty(*grid, L"IndicatorIconColor", FSavedIndicatorColor);
  if (KeepsFonts()) return;
  ForEachColumn(*grid, [&](TObject& column) {
    SetFontColor(column, L"HeaderFont", FSavedTitleFontColor);
    SetFontColor(column, L"Font", FSavedFontColor);
    SetColorProperty(column, L"Color", FSavedColor);
  });
}

void TacGridWnd::SetSkinColors() {
  TacEditWnd::SetSkinColors();
  TObject* grid = Grid();
  TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  if (!grid || !manager) return;
  const TsGeneralData* section = FCommonData->GetSection();
  SetColorProperty(*grid, L"FixedColor", manager->GlobalColor());
  SetFontColor(*grid, L"TitleFont", manager->GlobalFontColor());
  if (!KeepsFonts()) SetFontColor(*grid, L"FixedFont", manager->GlobalFontColor());
  // The columns of a grid that keeps its fonts are never given back, so they are not taken.
  if (!KeepsFonts())
    ForEachColumn(*grid, [&](TObject& column) {
      SetFontColor(column, L"HeaderFont", manager->GlobalFontColor());
      if (!section) return;
      SetFontColor(column, L"Font", static_cast<TColor>(section->HotFontColor[0]));
      SetColorProperty(column, L"Color", section->Color);
    });
  const int globalInfo = manager->GetStdIndexes().GlobalInfo;
  if (manager->SectionIndexValid(globalInfo)) {
    const TColor global = manager->GetSections()[globalInfo].Color;
    SetColorProperty(*grid, L"FooterColor", global);
    SetColorProperty(*grid, L"FooterCellColor", global);
    SetColorProperty(*grid, L"TitleColor", global);
  }
  if (section) {
    SetColorProperty(*grid, L"IndicatorIconColor", static_cast<TColor>(section->FontColor[0]));
  }
}

void TacGridWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData || !FCommonData->Skinned(false)) {
    return TacEditWnd::AdapterWndProc(message);
  }
  switch (message.Msg) {
    case WM_ERASEBKGND:
      FCommonData->SetUpdating(FCommonData->Updating());
      return;
    case WM_VSCROLL:
      if (const TObject* grid = Grid(); grid && FVertBar && HasProperty(*grid, L"DataSource")) {
        const int code = LOWORD(message.WParam);
        if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) {
          // The skinned bar knows where its thumb is dragged; the window's own bar does not.
          SCROLLINFO info = FVertBar->FInfo;
          info.cbSize = sizeof info;
          info.fMask = SIF_ALL;
          info.nPos = info.nTrackPos + (code == SB_THUMBPOSITION ? 1 : 0);
          ::SetScrollInfo(FHandle, SB_VERT, &info, FALSE);
        }
      }
      break;
    case WM_PRINT: {
      TacEditWnd::AdapterWndProc(message);
      InPrintedClientArea(reinterpret_cast<HDC>(message.WParam), [&] {
        ::SendMessageW(FHandle, WM_PAINT, message.WParam, message.LParam);
      });
      return;
    }
    default:
      break;
  }
  TacEditWnd::AdapterWndProc(message);
  if (message.Msg == WM_PAINT) {
    RefreshBars(true);
  } else if (message.Msg == WM_WINDOWPOSCHANGED && IsVisible()) {
    ::SendMessageW(FHandle, WM_NCPAINT, 0, 0);
  }
}

}  // namespace trovana::skin
