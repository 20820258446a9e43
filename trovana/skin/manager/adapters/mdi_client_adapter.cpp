#include "trovana/skin/manager/adapters/mdi_client_adapter.h"

#include <optional>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/controls/form_animation.h"
#include "trovana/skin/manager/dialogs/dialog_hook.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

// Sent by the system's MDI client when it works out its scroll bars again.
constexpr UINT kMdiScrollBarsChanged = 0x003F;
// The width of the client edge that the client window's picture is moved by.
constexpr int kClientEdge = 2;
constexpr UINT kFullRedraw =
    RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE;

int BarPosition(const TacScrollBar* bar) { return bar ? bar->FInfo.nPos : 0; }

// Messages whose painting may have the provider draw the form's frame first, which raises
// handlers that may free the form: the drawing of its menu line's items.
bool PaintsTheFrame(UINT message) {
  switch (message) {
    case WM_ERASEBKGND:
    case WM_NCPAINT:
    case WM_PRINT:
      return true;
    default:
      return false;
  }
}

}  // namespace

TROVANA_DEFINE_CLASS(TacMDIWnd)

void TacMDIWnd::Destroy() {
  FProviderData = nullptr;
  FProvider = nullptr;
  FForm = nullptr;
  TacBaseWnd::Destroy();
}

TRect TacMDIWnd::ClientInForm() const {
  RECT client{};
  RECT form{};
  ::GetWindowRect(FHandle, &client);
  if (FForm && FForm->HandleAllocated()) ::GetWindowRect(FForm->GetHandle(), &form);
  return TRect(client).Moved(-form.left, -form.top);
}

bool TacMDIWnd::ProviderSkinned() const { return FProviderData && FProviderData->Skinned(false); }

bool TacMDIWnd::HasMaximizedChild() const {
  const TCustomForm* child = FForm ? FForm->GetActiveMDIChild() : nullptr;
  return child && child->GetWindowState() == wsMaximized;
}

TBitmap* TacMDIWnd::ProviderPicture() {
  if (!FProvider || !FProviderData) return nullptr;
  if (!FProviderData->GetCacheBmp() || FProviderData->BGChanged) FProvider->RenderFrame();
  TBitmap* picture = FProviderData->GetCacheBmp();
  return picture && !picture->IsEmpty() ? picture : nullptr;
}

void TacMDIWnd::PaintMDIArea(HDC dc, bool shifted) {
  // While the form is shown with the show animation, the animation paints it.
  if (!dc || !FProvider || !FProviderData || !FForm || FProvider->GetAnimating()) return;
  const TRect client = ClientInForm();
  const TacScrollWnd* scroll = FProvider->GetScrollAdapter();
  const int dy =
      AlignedSize(*FForm, alTop, true) - BarPosition(scroll ? scroll->GetVertBar() : nullptr);
  const int dx =
      AlignedSize(*FForm, alLeft, true) - BarPosition(scroll ? scroll->GetHorzBar() : nullptr);
  if (!FProviderData->DependsOnParent()) {
    FillRectOnDC(dc, {0, 0, client.Width(), client.Height()}, FProvider->ClientColor());
    return;
  }
  TBitmap* picture = ProviderPicture();
  if (!picture) return;
  const int edge = (::GetWindowLongW(FHandle, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) ? kClientEdge : 0;
  const TPoint target = shifted ? TPoint{edge + dx, edge + dy} : TPoint{-edge, -edge};
  ::BitBlt(dc, target.X, target.Y, client.Width(), client.Height(),
           picture->GetCanvas().GetBareHandle(), client.Left, client.Top, SRCCOPY);
}

void TacMDIWnd::PaintMDIFrame(HDC dc) {
  if (!dc || !FProvider || !FProviderData || !FProviderData->GetCacheBmp()) return;
  const TRect client = ClientInForm();
  const TRect whole{0, 0, client.Width(), client.Height()};
  if (!FProviderData->DependsOnParent()) {
    const int band = FProvider->FrameThicknessY();
    FillBorderBand(dc, whole, band, band, band, band, FProvider->ClientColor());
    return;
  }
  TBitmap* picture = ProviderPicture();
  if (!picture) return;
  CopyBorderRing(dc, 0, 0, whole.Width(), whole.Height(), picture->GetCanvas().GetBareHandle(),
                 client.Left, client.Top, kClientEdge);
}

// The provider counts its menu rows and draws its frame anew, and the active child shows no
// system buttons of its own.
void TacMDIWnd::TileOrCascade(TMessage& message) {
  // Sizing the children has the frame drawn anew, as does the repaint below; a handler of the
  // drawing, such as that of the menu line's items, may free the form and this adapter with it.
  const Link alive(this);
  message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
  if (!alive || !FProvider) return;
  FProvider->GetSkinData().BGChanged = true;
  TCustomForm* form = FProvider->GetForm();
  if (form && form->GetFormStyle() == fsMDIForm) {
    if (TCustomForm* child = form->GetActiveMDIChild(); child && child->HandleAllocated()) {
      const HWND window = child->GetHandle();
      ::SetWindowLongW(window, GWL_STYLE, ::GetWindowLongW(window, GWL_STYLE) & ~WS_SYSMENU);
    }
  }
  FProvider->RequestFullRepaint();
  if (!alive) return;
  ::InvalidateRect(FHandle, nullptr, TRUE);
  ::RedrawWindow(FHandle, nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
  if (TsSystemMenu* menu = FProvider->GetSystemMenu()) menu->UpdateItems();
}

void TacMDIWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved) return TacBaseWnd::AdapterWndProc(message);
  // The painting finishes with the whole form, and this adapter; a free that a handler asks for
  // meanwhile comes once the message is handled.
  std::optional<DeferFree> paintDeferral;
  if (FForm && PaintsTheFrame(message.Msg)) paintDeferral.emplace(FForm);
  const bool skinned = ProviderSkinned();
  const auto dc = reinterpret_cast<HDC>(message.WParam);
  if (message.Msg == SkinCommandMessage && SkinCommandOf(message.WParam) == SKC_CHILD_PAINTING) {
    if (FForm) SendSkinCommandToControl(*FForm, SKC_CHILD_PAINTING, 0);
    return;
  }
  switch (message.Msg) {
    case WM_PAINT:
      if (FormAnimating) return;
      break;
    case WM_ERASEBKGND:
      if (!skinned || !dc) break;
      if (!FormAnimating && !HasMaximizedChild()) {
        ScopedDCState saved(dc);
        PaintMDIArea(dc, false);
      }
      message.Result = 1;
      return;
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
      if (FProvider) {
        const TsSkinManager* manager = FProvider->GetSkinData().GetSkinManager();
        if (manager && manager->FindSection(L"MDIAREA") >= 0) {
          FProvider->GetSkinData().BGChanged = true;
          FProvider->FFirstPaint = true;
        }
      }
      break;
    case WM_NCPAINT:
      if (!skinned) break;
      if (!FormAnimating) {
        // A maximized child covers only the client area; the border still needs its paint, or
        // it stays as black as the system left it.
        const WindowDC frame(FHandle);
        PaintMDIFrame(frame);
        if (!HasMaximizedChild()) PaintScrollBars(this, FHandle, -1, frame);
      }
      message.Result = 1;
      return;
    case WM_MDITILE:
    case WM_MDICASCADE:
      return TileOrCascade(message);
    case WM_PRINT:
      if (!skinned || !dc) break;
      message.Result = 0;
      if (HasMaximizedChild()) return;
      {
        ScopedDCState saved(dc);
        PaintScrollBars(this, FHandle, -1, dc);
        PaintMDIArea(dc, true);
      }
      return;
    default:
      break;
  }
  // Passed on, the activation of a child raises its OnActivate, whose handler may free the MDI
  // form and this adapter with it.
  const Link alive(this);
  TacBaseWnd::AdapterWndProc(message);
  if (!alive || FHookRemoved) return;

  if (message.Msg == SkinCommandMessage) {
    switch (SkinCommandOf(message.WParam)) {
      case SKC_BEFORE_SCROLL:
        ::SendMessageW(FHandle, WM_SETREDRAW, FALSE, 0);
        return;
      case SKC_AFTER_SCROLL:
        ::SendMessageW(FHandle, WM_SETREDRAW, TRUE, 0);
        if (LOWORD(message.LParam) == SB_THUMBTRACK) return;
        ::RedrawWindow(FHandle, nullptr, nullptr, kFullRedraw);
        RefreshScrollInfo(this, false);
        ::ReleaseCapture();
        return;
      default:
        return;
    }
  }
  switch (message.Msg) {
    case kMdiScrollBarsChanged:
    case WM_PARENTNOTIFY: {
      const LONG style = ::GetWindowLongW(FHandle, GWL_STYLE);
      if (FVertBar) FVertBar->FVisible = (style & WS_VSCROLL) != 0;
      if (FHorzBar) FHorzBar->FVisible = (style & WS_HSCROLL) != 0;
      RefreshScrollInfo(this, true);
      return;
    }
    case WM_MDIREFRESHMENU:
      if (FProvider) FProvider->PaintNonClientNow();
      return;
    case WM_MDICREATE:
    case WM_MDIACTIVATE:
    case WM_MDINEXT:
    case WM_SETFOCUS:
      // The system focuses the client window whenever a child becomes active in an active frame.
      OnActivateMDIChild(reinterpret_cast<HWND>(::SendMessageW(FHandle, WM_MDIGETACTIVE, 0, 0)));
      return;
    default:
      return;
  }
}

}  // namespace trovana::skin
