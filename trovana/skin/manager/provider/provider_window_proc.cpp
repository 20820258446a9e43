// The provider's window procedure: which messages of the form it handles itself, which it hands
// to the form's own handling, and in which order.
#include <commctrl.h>

#include <cstdlib>
#include <optional>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/controls/form_animation.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/provider/desktop_composition.h"
#include "trovana/skin/manager/provider/mdi_form.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

// Asked before a region is replaced; a window framed by other code answers it.
constexpr UINT kFramedByOtherCode = 0xBC4D;
constexpr UINT kUnhandledMenuNotice = 0x0093;
constexpr WPARAM kMoveByCaption = 0xF012;
constexpr UINT kFullRedraw =
    RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INTERNALPAINT | RDW_INVALIDATE;

bool IsSkinCommand(const TMessage& message) { return message.Msg == SkinCommandMessage; }

// Messages whose handling may paint the frame into the form's picture, which raises handlers that
// may free the form: its OnPaint, and the drawing of its menu line's items.
bool PaintsTheFrame(const TMessage& message) {
  switch (message.Msg) {
    case WM_NCPAINT:
    case WM_NCACTIVATE:
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_PRINT:
    case WM_SETTEXT:
      return true;
    default:
      return false;
  }
}

TsSkinManager* ManagerIn(const TMessage& message) {
  return reinterpret_cast<TsSkinManager*>(message.LParam);
}

}  // namespace

void TsSkinProvider::FormWindowProc(TMessage& message) {
  if (IsSkinCommand(message) && HandleEarlyCommand(message)) return;
  if (!IsSkinned()) {
    if (IsSkinCommand(message)) {
      switch (SkinCommandOf(message.WParam)) {
        case SKC_APPLY_SKIN:
          if (FForm && !skin::IsDestroying(*FForm)) {
            if (ManagerIn(message) == Manager()) ApplySkin(ManagerIn(message));
            return;
          }
          break;
        case SKC_GET_PROVIDER:
          message.Result = reinterpret_cast<LRESULT>(static_cast<TObject*>(this));
          return;
        default:
          break;
      }
    }
    const bool childGoes = message.Msg == WM_NCDESTROY && IsMDIChild();
    PassOn(message);
    TsSkinProvider* parent = MDIParentProvider;
    if (childGoes && parent && parent != this && parent->FMDIForm && !parent->IsDestroying() &&
        parent->FForm && !skin::IsDestroying(*parent->FForm) && parent->FSkinData->Skinned()) {
      parent->RequestFullRepaint();
      if (!parent->FForm->GetActiveMDIChild() && parent->FForm->GetClientHandle()) {
        ::RedrawWindow(parent->FForm->GetClientHandle(), nullptr, nullptr, kFullRedraw);
      }
    }
    return;
  }
  if (IsSkinCommand(message)) return HandleSkinnedCommand(message);
  // The painting finishes with the whole form and its provider; a free that a handler asks for
  // meanwhile comes once the message is handled.
  std::optional<DeferFree> paintDeferral;
  if (FForm && PaintsTheFrame(message)) paintDeferral.emplace(FForm);
  HandleSkinnedMessage(message);
}

bool TsSkinProvider::SurvivesPassingOn(TMessage& message) {
  const Link alive(this);
  PassOn(message);
  return alive;
}

bool TsSkinProvider::HandleEarlyCommand(TMessage& message) {
  switch (SkinCommandOf(message.WParam)) {
    case SKC_APPLY_SKIN:
      if (FForm && !skin::IsDestroying(*FForm) && ManagerIn(message) == Manager() && !FSystemMenu) {
        SetUpFrame();
      }
      return false;
    case SKC_REMOVE_SKIN:
      RemoveSkin(message);
      return true;
    case SKC_IS_SKINNED:
      message.Result = 1;
      return true;
    case SKC_GET_BG_INFO:
      if (auto* info = message.LParamAs<TacBackgroundInfo*>()) AnswerBackground(*info);
      return true;
    case SKC_CACHE_STATE:
      message.Result = FSkinData->PaintState;
      return true;
    case SKC_GET_APPLICATION:
      message.Result = reinterpret_cast<LRESULT>(&Application());
      return true;
    case SKC_GET_CLIENT_OFFSET:
      message.Result = MAKELONG(ClientShiftX(), ClientShiftY());
      return true;
    default:
      return false;
  }
}

// The form's background is its cache, in which the client area starts at the client shift.
void TsSkinProvider::AnswerBackground(TacBackgroundInfo& info) {
  if (info.PaintNow) info.Offset += TPoint{ClientShiftX(), ClientShiftY()};
  FSkinData->FillBGInfo(info, FFormActive ? 1 : 0);
  if (info.Kind != TacBackgroundKind::kPicture || info.PaintNow) return;
  if (!info.Bitmap) {
    RenderFrame();
    info.Bitmap = FSkinData->GetCacheBmp();
  }
  info.Offset = {ClientShiftX(), ClientShiftY()};
}

void TsSkinProvider::ApplySkin(TsSkinManager* manager) {
  TsSkinableMenus::ClearMenuInfos();
  FSkinData->UpdateIndexes();
  if (manager) {
    LoadTitleButtonImages();
    SetSysMenuTaken(true);
    if (!skin::IsLoading(*manager)) ApplyMenuSkinning(true);
  }
  if (IsMDIForm()) {
    const TCustomForm* child = FForm->GetActiveMDIChild();
    if (child && child == Screen().GetActiveForm()) FFormActive = true;
  }
  FSkinData->BGChanged = true;
  FFirstPaint = true;
  ConnectMDISupport();
  FollowGlobalColor();
  AdaptAllControls();
}

void TsSkinProvider::ConnectMDISupport() {
  if (!IsMDIForm() || IsDesigning()) return;
  EnableMDISupport(true);
  FMDIForm->Connect();
}

void TsSkinProvider::RemoveSkin(TMessage& message) {
  TsSkinManager* manager = ManagerIn(message);
  if (manager != Manager()) {
    if (FForm) BroadcastToControls(*FForm, message);
    return;
  }
  SetCompositionFrame(FormWindow(), false);
  FCompositionSet = false;
  FreeScrollAdapter();
  RemoveControlAdapter(manager);
  FSkinData->HandleSkinCommand(message);
  if (FForm) BroadcastToControls(*FForm, message);
  if (manager) TsSkinableMenus::ClearMenuInfos();
  if (FForm && !skin::IsDestroying(*FForm) && manager) {
    ApplyMenuSkinning(false);
    SetSysMenuTaken(false);
    const HWND client = IsMDIForm() ? FForm->GetClientHandle() : nullptr;
    if (IsMDIForm()) FMDIForm.reset();
    if (HasFrame() && FForm->HandleAllocated() && !FNoRegionUpdate) {
      ::SetWindowRgn(FForm->GetHandle(), nullptr, TRUE);
    }
    FRegionRects.clear();
    FRegionChanged = true;
    RebuildMainMenu();
    if (FForm->HandleAllocated()) {
      ::RedrawWindow(FForm->GetHandle(), nullptr, nullptr,
                     RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    if (client) {
      ::RedrawWindow(client, nullptr, nullptr,
                     RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
    }
  }
  if (FUseGlobalColor && !FSkinData->GetCustomColor() && FForm) {
    FForm->SetColor(SystemColor(COLOR_BTNFACE));
  }
  FTitlePicture.reset();
}

void TsSkinProvider::Refresh() {
  // OnSkinItem may free the form.
  const Link alive(this);
  AdaptAllControls();
  if (!alive) return;
  UpdateFormScrollBars();
  FTitlePicture.reset();
  if (Manager() && !skin::IsLoading(*Manager())) {
    RebuildMainMenu();
    ApplyMenuSkinning(FSkinData->Skinned());
  }
  if (HasFrame()) FRegionChanged = true;
  if (!FForm->GetVisible()) return;
  FSkinData->BGChanged = true;
  if (!FormAnimating && FForm->HandleAllocated()) {
    constexpr UINT kFrameOnly =
        RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN | RDW_ERASE | RDW_INVALIDATE;
    if (TCustomForm* child = MaximizedActiveChild()) {
      ::SendMessageW(FForm->GetHandle(), WM_NCPAINT, 0, 0);
      ::InvalidateRect(child->GetHandle(), nullptr, TRUE);
    } else {
      ::RedrawWindow(FForm->GetHandle(), nullptr, nullptr, kFrameOnly);
      if (IsMDIForm() && FForm->GetClientHandle()) {
        ::RedrawWindow(FForm->GetClientHandle(), nullptr, nullptr, kFrameOnly);
      }
    }
  }
  FollowGlobalColor();
  if (FMDIForm) FMDIForm->Connect();
  FSkinData->SetUpdating(false);
  if (FSystemMenu) FSystemMenu->PrepareForUse();
}

void TsSkinProvider::HandleSkinnedCommand(TMessage& message) {
  TsSkinManager* manager = ManagerIn(message);
  switch (SkinCommandOf(message.WParam)) {
    case SKC_APPLY_SKIN:
      if (manager != Manager()) return;
      TsSkinableMenus::ClearMenuInfos();
      FSkinData->UpdateIndexes();
      LoadTitleButtonImages();
      TsSkinableMenus::ClearMenuInfos();
      SetSysMenuTaken(true);
      if (manager) manager->GetSkinableMenus().UpdateFromSkin();
      FSkinData->BGChanged = true;
      FFirstPaint = true;
      if (const HWND window = FormWindow()) ::SendMessageW(window, WM_NCPAINT, 0, 0);
      ConnectMDISupport();
      return;
    case SKC_REFRESH: {
      if (manager != Manager()) return;
      // OnSkinItem may free the form.
      const Link alive(this);
      Refresh();
      if (alive && FForm->GetVisible()) PassToAdapter(message);
      return;
    }
    case SKC_ADAPT_CONTROL:
      if (FControlAdapter && !skin::IsLoading(*FForm)) {
        auto* control = dynamic_cast<TWinControl*>(message.LParamAs<TControl*>());
        FControlAdapter->AddAllItems(control ? control : FForm);
      }
      return;
    case SKC_GET_PROVIDER:
      message.Result = reinterpret_cast<LRESULT>(static_cast<TObject*>(this));
      return;
    case SKC_SET_UPDATING:
      FSkinData->SetUpdating(SkinCommandArgument(message.WParam) == 1);
      if (FSkinData->Updating()) FSkinData->BGChanged = true;
      return;
    case SKC_SET_CACHE_LOCK:
      FSkinData->CommonWndProc(message);
      if (FSkinData->GetCacheLocked()) RenderFrame();
      return;
    case SKC_GET_UPDATING:
      message.Result = FSkinData->DependsOnParent() && FSkinData->GetUpdating() ? 1 : 0;
      return;
    case SKC_SET_PAINTED_CONTROL:
      FSkinData->GraphControl = message.LParamAs<TControl*>();
      return;
    case SKC_GET_GRAPHIC_BG: {
      const TsGeneralData* section = FSkinData->GetSection();
      message.Result = section && section->GradientPercent + section->ImagePercent > 0 ? 1 : 0;
      return;
    }
    case SKC_GET_BG_COLOR:
      message.Result = BitsOf(ClientColor());
      return;
    case SKC_BEFORE_SCROLL:
      if (FSkinData->RepaintIfMoved()) ::SendMessageW(FormWindow(), WM_SETREDRAW, FALSE, 0);
      return;
    case SKC_AFTER_SCROLL:
      if (!FSkinData->RepaintIfMoved()) return;
      ::SendMessageW(FormWindow(), WM_SETREDRAW, TRUE, 0);
      ::RedrawWindow(FormWindow(), nullptr, nullptr,
                     RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
      if (MDIParentProvider == this && FForm->GetClientHandle()) {
        ::RedrawWindow(FForm->GetClientHandle(), nullptr, nullptr,
                       RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
      }
      return;
    default:
      return;  // Other commands go nowhere while the form is skinned.
  }
}

void TsSkinProvider::HandleSkinnedMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_CREATE: {
      FTitlePicture.reset();
      const TsSkinProvider* parent = MDIParentProvider;
      OpenMaximized = IsMDIChild() && parent && parent != this && parent->MaximizedActiveChild();
      PassOn(message);
      if (!IsMDIChild()) SetUpFrame();
      return;
    }
    case WM_SIZE:
      return HandleSize(message);
    case WM_ACTIVATE:
      return HandleActivate(message);
    case WM_SETTEXT:
      return HandleSetText(message);
    case WM_PAINT:
      return HandlePaint(message);
    case WM_ERASEBKGND:
      if (!FormShowing()) return PassOn(message);
      if (!FSkinData->DependsOnParent() || MaximizedActiveChild()) {
        PaintClientOnErase(reinterpret_cast<HDC>(message.WParam));
        if (OpenMaximized) {
          OpenMaximized = false;
          if (IsMDIChild()) ActiveChildProvider = this;
        }
      }
      message.Result = 1;
      return;
    case WM_SHOWWINDOW:
      if (!IsMDIChild() && message.LParam == SW_PARENTCLOSING) {
        const HWND window = FormWindow();
        FShowState = ::IsIconic(window) ? 2 : ::IsZoomed(window) ? 3 : 1;
      }
      PassOn(message);
      if (IsMDIChild() && ::IsZoomed(FormWindow()) && MDIParentProvider) {
        MDIParentProvider->RequestFullRepaint();
      }
      return;
    case WM_SETTINGCHANGE:
      FSkinData->BGChanged = true;
      FTitlePicture.reset();
      return PassOn(message);
    case WM_SYSCOLORCHANGE:
      PassOn(message);
      RebuildMainMenu();
      return;
    case WM_CHILDACTIVATE:
      // The system activates the MDI child, which raises its OnActivate.
      if (!SurvivesPassingOn(message)) return;
      RebuildMainMenu();
      if (MDIParentProvider && MDIParentProvider->MaximizedActiveChild() &&
          MDIParentProvider->FMDIForm) {
        MDIParentProvider->FMDIForm->RepaintFrame();
      }
      return;
    case WM_WINDOWPOSCHANGING:
      if (FSizing) return;
      if (auto* position = message.LParamAs<WINDOWPOS*>();
          position && FScreenSnap && !::IsZoomed(FormWindow())) {
        SnapToWorkArea(*position);
      }
      return PassOn(message);
    case WM_NCHITTEST: {
      if (SystemCaptionHeight() <= 0) return PassOn(message);
      const int code = TitleHitTest(message.Pos());
      if (code == HTNOWHERE || code == HTCAPTION) {
        PassOn(message);
        SetHotButton(0);
      } else {
        message.Result = code;
      }
      if (FResizeMode == rmBorder) RecordDragCode(message.Result);
      return;
    }
    case WM_NCPAINT:
      if (::IsIconic(FormWindow())) FSkinData->BGChanged = true;
      if (!FAnimating && FormShowing() && !skin::IsLoading(*this) && FSystemMenu) {
        PaintNonClient();
      }
      message.Result = 0;
      return;
    case WM_NCACTIVATE:
      return HandleNcActivate(message);
    case WM_MEASUREITEM:
      if (auto* request = message.LParamAs<MEASUREITEMSTRUCT*>();
          request && request->CtlType == ODT_MENU && Manager() &&
          FForm->GetFormStyle() != fsMDIChild && FForm->GetMenu()) {
        if (TMenuItem* item = FForm->GetMenu()->FindItemByCommand(request->itemID)) {
          Manager()->GetSkinableMenus().HookItem(*item, true);
        }
      }
      return PassOn(message);
    case WM_INITMENUPOPUP:
      if (message.LParam) MenuItemsMeasured = true;
      return PassOn(message);
    case kUnhandledMenuNotice:
    case WM_ENTERIDLE:
    case CM_INVALIDATE:
    case CM_CONTROLLISTCHANGING:
    case kFramedByOtherCode:
      message.Result = 0;
      return;
    case WM_NCLBUTTONDOWN:
      return HandleNcButtonDown(message);
    case WM_NCLBUTTONUP:
    case WM_LBUTTONUP:
      return HandleNcButtonUp(message);
    case WM_NCLBUTTONDBLCLK:
      return HandleNcDoubleClick(message);
    case WM_NCRBUTTONDOWN:
      if (message.WParam == HTCAPTION || message.WParam == HTSYSMENU) return;
      return PassOn(message);
    case WM_NCRBUTTONUP:
      if (!HasFrame()) return PassOn(message);
      if (message.WParam == HTCAPTION || message.WParam == HTSYSMENU) {
        SetHotButton(0);
        ShowSystemMenuAt(message.Pos());
      }
      return;
    case WM_SYSCOMMAND:
      return HandleSysCommand(message);
    case WM_MOUSEMOVE: {
      const bool alive = SurvivesPassingOn(message);
      if (DefaultManager && !DefaultManager->IsDesigning()) DefaultManager->SetHotWindow(nullptr);
      if (!alive) return;
      if (FResizeMode == rmBorder) TrackOutline(FForm->ClientToScreen(message.Pos()));
      return;
    }
    case WM_ENTERMENULOOP:
      if (MaximizedActiveChild() && !FNoRegionUpdate) {
        FNoRegionUpdate = true;
        ShowIconsWindow();
      }
      return PassOn(message);
    case WM_EXITMENULOOP:
      FNoRegionUpdate = false;
      HideIconsWindow();
      return PassOn(message);
    case WM_MDIDESTROY:
    case WM_MDIACTIVATE:
      return HandleMDIActivate(message);
    case WM_MOUSELEAVE:
    case CM_MOUSELEAVE:
      if (!SurvivesPassingOn(message)) return;
      return SetHotButton(0);
    case WM_PRINT:
      return PaintPrinted(reinterpret_cast<HDC>(message.WParam));
    case WM_PRINTCLIENT:
      return;
    case CM_VISIBLECHANGED:
      // Showing and hiding raise the form's OnShow and OnHide.
      if (!SurvivesPassingOn(message)) return;
      if (!message.WParam && FSkinData->GetCacheBmp() && !skin::IsDestroying(*FForm)) {
        FSkinData->GetCacheBmp()->SetSize(0, 0);
      } else if (message.WParam && FForm->GetParent()) {
        RepaintChildControls(*FForm);
      }
      return;
    case CM_ENABLEDCHANGED:
      PassOn(message);
      FSkinData->BGChanged = true;
      if (const HWND window = FormWindow()) ::SendMessageW(window, WM_NCPAINT, 0, 0);
      return;
    case CM_COLORCHANGED:
      if (!FSkinData->GetCustomColor()) return;
      if (!FForm->GetControlState().Contains(csCreating)) FSkinData->BGChanged = true;
      return PassOn(message);
    case WM_NOTIFY:
      // The control that notifies raises its events, whose handlers may free the form.
      if (!SurvivesPassingOn(message)) return;
      if (FControlAdapter && message.LParam &&
          message.LParamAs<const NMHDR*>()->code == static_cast<UINT>(TCN_SELCHANGE)) {
        FControlAdapter->AddAllItems(nullptr);
      }
      return;
    case WM_PARENTNOTIFY:
      return HandleParentNotify(message);
    case CM_CONTROLLISTCHANGE:
      return HandleControlListChange(message);
    case CM_MENUCHANGED:
      PassOn(message);
      if (!FForm->GetControlState().Contains(csCreating) && FForm->GetVisible()) {
        FFirstPaint = true;
      }
      return;
    case CM_SHOWINGCHANGED:
      return HandleShowingChanged(message);
    case CM_FLOAT:
      PassOn(message);
      FreeScrollAdapter();
      if (const HWND window = FormWindow()) {
        SendSkinCommand(window, SKC_REFRESH, ToLParam(Manager()));
      }
      return;
    default:
      return PassOn(message);
  }
}

void TsSkinProvider::HandlePaint(TMessage& message) {
  if (!FCompositionSet) {
    FCompositionSet = true;
    SetCompositionFrame(FormWindow(), FSkinData->Skinned(false));
  }
  if (FSkinData->DependsOnParent()) {
    if (!FormShowing()) {
      if (FForm->GetAlphaBlend()) PassOn(message);
      return;
    }
    PaintClient(reinterpret_cast<HDC>(message.WParam));
    if (OpenMaximized) {
      OpenMaximized = false;
      if (IsMDIChild() && !SendSysCommand(SC_MAXIMIZE)) return;
    }
    if (IsMDIForm()) {
      const GivenOrClientDC dc(reinterpret_cast<HDC>(message.WParam), FormWindow());
      PaintGraphicControls(dc, *FForm, {});
    }
  } else if (FormShowing()) {
    // The window is painted by its erasing, which the start of the paint scope asks for.
    if (!IsDestroying()) ::InvalidateRect(FormWindow(), nullptr, TRUE);
    const PaintScope erasing(FormWindow());
  } else {
    return PassOn(message);
  }
  message.Result = 0;
  if (!FormAnimating) FForm->OnPaint(FForm);
}

// WM_PAINT while the form's background is a picture.
void TsSkinProvider::PaintClient(HDC given) {
  if (FormAnimating && !given) return;
  std::optional<PaintScope> paint;
  const HDC dc = FormAnimating || given ? given : paint.emplace(FormWindow()).DC();
  const ScopedDCState saved(dc);
  FSkinData->SetUpdating(false);
  if (!FAnimating && !skin::IsDestroying(*FForm) &&
      !(HiddenBehindMaximizedChild() && !OpenMaximized)) {
    PaintClientArea(dc);
  }
}

namespace {

void SnapEdge(int& value, int edge, int buffer, int size) {
  if (std::abs(size + value - edge) < buffer) value = edge - size;
}

}  // namespace

void TsSkinProvider::SnapToWorkArea(WINDOWPOS& position) const {
  if ((position.flags & SWP_NOMOVE) || (position.x == 0 && position.y == 0)) return;
  const TRect area = GetWorkArea();
  MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
  ::GetMonitorInfoW(::MonitorFromWindow(FormWindow(), MONITOR_DEFAULTTONEAREST), &monitor);
  SnapEdge(position.x, area.Right, FSnapBuffer, FForm->GetWidth());
  SnapEdge(position.y, area.Bottom, FSnapBuffer, FForm->GetHeight());
  // As the edges of the form's monitor are given: its origin stands where a size does above.
  SnapEdge(position.x, area.Left, FSnapBuffer, monitor.rcMonitor.left);
  SnapEdge(position.y, area.Top, FSnapBuffer, monitor.rcMonitor.top);
}

void TsSkinProvider::HandleSize(TMessage& message) {
  const TSize grip = GripSize();
  const HWND window = FormWindow();
  const TRect client(0, 0, LOWORD(message.LParam), HIWORD(message.LParam));
  const bool grew = FClientRect.Width() < client.Width() || FClientRect.Height() < client.Height();
  const bool shrank =
      FClientRect.Width() > client.Width() || FClientRect.Height() > client.Height();
  const bool erase = !FSkinData->DependsOnParent();
  // A rectangle of the size at the bottom-right corner of the client area is painted again.
  const auto invalidateCorner = [&](const TRect& area, TSize size, bool erasing) {
    const RECT rect = TRect(area.Right - size.cx, area.Bottom - size.cy, area.Right, area.Bottom);
    ::InvalidateRect(window, &rect, erasing);
  };
  if (window && GripShown() && grip.cx > 0) {
    if (grew && erase && !FClientRect.IsEmpty()) invalidateCorner(FClientRect, grip, true);
    if (shrank) invalidateCorner(client, grip, erase);
  }
  TsSkinManager* manager = Manager();
  if (window && manager && (shrank || FClientRect.Width() == 0)) {
    for (const wchar_t* name : {L"IMGTOPRIGHT", L"IMGBTMRIGHT"}) {
      const int index = manager->FindImage(FSkinData->SkinIndex, FSkinData->GetSkinSection(), name);
      if (index < 0) continue;
      const TPoint frame = manager->ImageFrameSize(index);
      invalidateCorner(FClientRect, {frame.X, frame.Y}, erase);
    }
    const TsGeneralData* section = FSkinData->GetSection();
    if (section && section->GradientPercent > 0) ::InvalidateRect(window, nullptr, TRUE);
  }
  FClientRect = client;
  // The system puts a maximized child's system menu, under its icon, and its buttons in the MDI
  // form's menu bar only for a child that has the system-menu style; the child lends it while
  // maximized, when its own title is out of sight.
  const bool lendSysMenu = IsMDIChild() && FSysMenuTaken && window;
  if (lendSysMenu && message.WParam == SIZE_MAXIMIZED) {
    ::SetWindowLongW(window, GWL_STYLE, ::GetWindowLongW(window, GWL_STYLE) | WS_SYSMENU);
  }
  // The form's OnResize may free it.
  if (!SurvivesPassingOn(message)) return;
  if (lendSysMenu && message.WParam != SIZE_MAXIMIZED) {
    ::SetWindowLongW(window, GWL_STYLE, ::GetWindowLongW(window, GWL_STYLE) & ~WS_SYSMENU);
  }
  // The system changed the MDI form's menu bar while it handled the size; the form's menu line
  // is painted anew after it.
  if (IsMDIChild() && (message.WParam == SIZE_MAXIMIZED || message.WParam == SIZE_RESTORED) &&
      MDIParentProvider && MDIParentProvider != this && FormShowing()) {
    // A handler of the frame's drawing may free the MDI form, and this child with it.
    const Link alive(this);
    MDIParentProvider->RequestFullRepaint();
    if (!alive) return;
  }
  if (FormAnimating) return;
  if (!FormShowing()) {
    FSkinData->BGChanged = true;
    return;
  }
  const TBitmap* cache = FSkinData->GetCacheBmp();
  if ((cache && cache->GetWidth() == OuterWidth() && cache->GetHeight() == FForm->GetHeight()) ||
      (::IsIconic(window) && CompositionEnabled())) {
    if (IsMDIForm() && FSkinData->DependsOnParent()) {
      ::SendMessageW(window, WM_NCPAINT, 0, 0);
    } else if (message.WParam == SIZE_MAXIMIZED && IsMDIChild() && ::IsZoomed(window) &&
               MDIParentProvider) {
      MDIParentProvider->FSkinData->BGChanged = true;
      MDIParentProvider->FFirstPaint = true;
      ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
    }
    return;
  }
  FRegionChanged = true;
  FSkinData->BGChanged = true;
  ::SendMessageW(FormWindow(), WM_NCPAINT, 0, 0);
}

// The system paints the title bar itself while it handles the notice; with -1 it leaves the
// frame alone and the provider paints it, so no cover form is needed here.
void TsSkinProvider::HandleNcActivate(TMessage& message) {
  const bool active = message.WParam != 0;
  if (active || FShowState != 3) {
    FSkinData->SetUpdating(FShowState == 3);
    if (FShowState != 3) FSkinData->BGChanged = true;
  }
  if (!active && FShowState == 3) FShowState = 0;
  if (active != FFormActive) FSkinData->BGChanged = true;
  FFormActive = active;
  if (!FormShowing()) return PassOn(message);
  const HWND window = FormWindow();
  const bool composition = FAnimating || CompositionEnabled();
  if (composition) ::SendMessageW(window, WM_SETREDRAW, FALSE, 0);
  const LPARAM given = message.LParam;
  message.LParam = -1;
  PassOn(message);
  message.LParam = given;
  message.Result = TRUE;
  if (composition) {
    ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    if (CompositionEnabled()) {
      ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_INVALIDATE);
    }
  }
  TsSkinProvider* parent = MDIParentProvider;
  const TFormState state = FForm->GetFormState();
  if (IsMDIChild() && FForm->GetVisible() && state.Contains(fsCreatedMDIChild) &&
      state.Contains(fsShowing) && parent && parent != this && parent->FMDIForm) {
    if (!FSystemMenu) SetUpFrame();
    parent->FSkinData->BGChanged = true;
    parent->FMDIForm->RepaintFrame();
    if (const HWND client = parent->FForm->GetClientHandle()) {
      ::SendMessageW(client, WM_NCPAINT, 0, 0);
    }
  }
  if (FForm->GetControlState().Contains(csCreating)) return;
  if (ChildButtonsShown()) {
    const TCustomForm* child = FForm->GetActiveMDIChild();
    if (LOWORD(message.WParam) || (child && child->GetActive())) FFormActive = true;
  }
  FSkinData->BGChanged = true;
  if (!Manager() || !Manager()->IsDesigning()) ApplyMenuSkinning(FSkinData->Skinned());
  if (!FMenuRebuilt && RebuildMainMenu()) FMenuRebuilt = true;
  if (!FControlAdapter && FSkinData->Skinned()) CreateControlAdapter();
  if (IsMDIChild()) {
    ::SendMessageW(window, WM_NCPAINT, 0, 0);
  } else {
    PaintNonClient();
  }
  if (::IsIconic(window) && !CompositionEnabled()) {
    FSkinData->BGChanged = true;
    ::SendMessageW(window, WM_NCPAINT, 0, 0);
  }
  if (FSkinData->DependsOnParent() && !FSkinData->BGChanged) RepaintChildControls(*FForm);
}

// Activation changes the menus and the system menu's items; under desktop composition the form is
// drawn again afterwards.
void TsSkinProvider::HandleActivate(TMessage& message) {
  if (!FormShowing()) return PassOn(message);
  const HWND window = FormWindow();
  const bool composition = CompositionEnabled();
  if (composition) ::SendMessageW(window, WM_SETREDRAW, FALSE, 0);
  // Moving the focus into the form raises its OnActivate.
  if (!SurvivesPassingOn(message)) return;
  if (!FScrollAdapter) UpdateFormScrollBars();
  if (composition) ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
  if (FForm->GetControlState().Contains(csCreating)) return;
  if (IsMDIChild() && MDIParentProvider && MDIParentProvider->FForm) {
    for (TCustomForm* child : MDIParentProvider->FForm->GetMDIChildren()) {
      if (child != FForm && child->GetVisible() && child->HandleAllocated()) {
        ::SendMessageW(child->GetHandle(), WM_NCPAINT, 0, 0);
      }
    }
    MDIParentProvider->FSkinData->BGChanged = true;
  }
  if (!Manager() || !Manager()->IsDesigning()) ApplyMenuSkinning(FSkinData->Skinned());
  UpdateSystemMenu();
  if (composition) ::RedrawWindow(window, nullptr, nullptr, RDW_ALLCHILDREN | RDW_INVALIDATE);
  if (FForm->GetBorderStyle() == bsNone) RepaintChildControls(*FForm);
}

// The system draws the new caption in its own look; a cover over the title hides that.
void TsSkinProvider::HandleSetText(TMessage& message) {
  if (!FormShowing() || FForm->GetControlState().Contains(csCreating)) return PassOn(message);
  TsSkinProvider* covering = this;
  if (IsMDIChild() && ::IsZoomed(FormWindow()) && MDIParentProvider) covering = MDIParentProvider;
  if (covering == this && CompositionEnabled()) {
    PassOn(message);
    return PaintNonClientNow();
  }
  covering->FSkinData->BGChanged = true;
  covering->ShowCoverForm();
  PassOn(message);
  covering->HideCoverForm();
  PaintNonClientNow();
}

void TsSkinProvider::HandleShowingChanged(TMessage& message) {
  // The client window of an MDI form comes after the form's own window, and is adapted when the
  // form is first shown.
  if (FMDIForm && FormShowing()) FMDIForm->Connect();
  if (!FSkinData->BGChanged || !FormShowing()) return PassOn(message);
  ApplyMenuSkinning(FSkinData->Skinned());
  if (FControlAdapter) {
    // OnSkinItem may free the form.
    const Link alive(this);
    FControlAdapter->AddAllItems(FForm);
    if (!alive) return;
  }
  const TacAnimEffects* effects = Manager() ? &Manager()->GetAnimEffects() : nullptr;
  const bool dialog = FForm->GetBorderStyle() == bsDialog;
  const TacFormAnimation* animation =
      effects ? (dialog ? static_cast<const TacFormAnimation*>(&effects->GetDialogShow())
                        : &effects->GetFormShow())
              : nullptr;
  FAnimating = !IsMDIChild() && !FForm->GetParent() && animation && animation->Active;
  const HWND window = FormWindow();
  const bool composition = CompositionEnabled();
  const auto childrenRedraw = [&](bool on) {
    for (int i = 0; i < FForm->GetControlCount(); ++i) {
      TControl* child = FForm->GetControl(i);
      if (child->GetVisible()) child->Perform(WM_SETREDRAW, on ? TRUE : FALSE, 0);
    }
  };
  const bool animating = FAnimating;
  if (animating) {
    FSkinData->SetUpdating(true);
    FormAnimating = true;
    if (composition) {
      ::SendMessageW(window, WM_SETREDRAW, FALSE, 0);
      ApplyWindowRegion(false);
      FSizing = false;
    }
    childrenRedraw(false);
  }
  // The form's OnShow may free it; the animation goes with it.
  if (!SurvivesPassingOn(message)) {
    if (animating) FormAnimating = false;
    return;
  }
  UpdateFormScrollBars();
  if (animating) {
    if (composition) ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    childrenRedraw(true);
    FAnimating = false;
    FormAnimating = false;
    // A handler of the window that covers the form meanwhile may free the form, and this.
    const Link alive(this);
    AnimateFormChange(*FForm, animation->Time);
    if (!alive) return;
    ApplyWindowRegion(false);
    FormAnimating = false;
    constexpr UINT kRedraw = RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE;
    ::RedrawWindow(window, nullptr, nullptr,
                   kRedraw | (FSkinData->DependsOnParent() || CompositionFramingOn() ? RDW_NOERASE
                                                                                     : RDW_ERASE));
    FSizing = false;
  }
  if (IsMDIChild() && ::IsZoomed(window) && MDIParentProvider) {
    MDIParentProvider->RequestFullRepaint();
  }
}

void TsSkinProvider::HandleMDIActivate(TMessage& message) {
  // The child's OnActivate may free it.
  if (!SurvivesPassingOn(message)) return;
  TsSkinProvider* parent = MDIParentProvider;
  if (IsMDIChild() && !::IsZoomed(FormWindow()) && parent && parent != this &&
      !parent->IsDestroying()) {
    FMenuRebuilt = false;
    // A handler of the frame's drawing may free the MDI form, and this child with it.
    const Link alive(this);
    parent->RequestFullRepaint();
    if (!alive) return;
  }
  ActiveChildProvider = this;
}

// A control whose window was made later is adapted; the others hear that what lies behind them
// may have changed.
void TsSkinProvider::HandleParentNotify(TMessage& message) {
  const WORD event = LOWORD(message.WParam);
  if ((event != WM_CREATE && event != WM_DESTROY) || skin::IsLoading(*this) ||
      skin::IsLoading(*FForm)) {
    return PassOn(message);
  }
  PassOn(message);
  if (event == WM_CREATE && FControlAdapter) {
    // OnSkinItem may free the form.
    const Link alive(this);
    FControlAdapter->AddAllItems(nullptr);
    if (!alive) return;
  }
  TMessage cacheState{SkinCommandMessage, MakeSkinCommand(SKC_CACHE_STATE), 1, 0};
  BroadcastToControls(*FForm, cacheState);
  // A child that came or went may have changed what the form's own bars scroll.
  if (FScrollAdapter && !FScrollAdapter->GetHookRemoved()) RefreshScrollInfo(FScrollAdapter, true);
}

void TsSkinProvider::HandleControlListChange(TMessage& message) {
  auto* control = reinterpret_cast<TControl*>(message.WParam);
  PassOn(message);
  if (!control) return;
  TMessage cacheState{SkinCommandMessage, MakeSkinCommand(SKC_CACHE_STATE), 1, 0};
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
    if (FControlAdapter) FControlAdapter->AddItem(windowed);
    BroadcastToControls(*windowed, cacheState);
  }
  control->Perform(SkinCommandMessage, MakeSkinCommand(SKC_CACHE_STATE), 1);
}

void TsSkinProvider::HandleSysCommand(TMessage& message) {
  if (message.WParam == kMoveByCaption) FForm->Repaint();
  const WPARAM command = message.WParam & 0xFFF0;
  // After a press on the frame the provider's outline moves and sizes the form; the system's own
  // tracking stays out.
  if (FResizeMode == rmBorder && (command == SC_MOVE || command == SC_SIZE) &&
      PrepareOutlineDrag(command == SC_MOVE)) {
    return;
  }
  if (IsMDIChild()) return HandleMDIChildSysCommand(message);
  // Closing, sizing and the form's state raise its OnCloseQuery, OnClose, OnHide and OnResize.
  if (!SurvivesPassingOn(message)) return;
  if (IsMDIForm()) {
    if ((message.WParam == SC_MINIMIZE || message.WParam == SC_MAXIMIZE ||
         message.WParam == SC_RESTORE) &&
        MDIParentProvider) {
      MDIParentProvider->FSkinData->BGChanged = true;
      if (const HWND window = MDIParentProvider->FormWindow()) {
        ::SendMessageW(window, WM_NCPAINT, 0, 0);
      }
    }
    return;
  }
  switch (message.WParam) {
    case SC_MINIMIZE:
      if (TBitmap* cache = FSkinData->GetCacheBmp()) cache->SetSize(0, 0);
      if (FForm == Application().GetMainForm()) Application().Minimize();
      break;
    case SC_KEYMENU:
      // Alt+Space: the window has no system-menu style while skinned, so the provider shows it.
      if (LOWORD(message.LParam) == L' ' && HasSysMenu() && HasFrame()) {
        const TPoint origin = WindowOrigin();
        ShowSystemMenuAt(
            {origin.X + FrameThicknessX(), origin.Y + EdgeWidth() + IconRect().Height()});
      }
      break;
    case SC_MAXIMIZE:
    case SC_RESTORE:
      if (VisibleMax()) FHotCode = HTMAXBUTTON;
      SetHotButton(0);
      if (message.WParam == SC_RESTORE) {
        FSkinData->BGChanged = true;
        if (!HasFrame()) {
          ::SetWindowRgn(FormWindow(), nullptr, TRUE);
        } else if (FForm != Application().GetMainForm()) {
          ::RedrawWindow(FormWindow(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        }
      }
      break;
    default:
      break;
  }
}

void TsSkinProvider::HandleMDIChildSysCommand(TMessage& message) {
  const WPARAM command = message.WParam & 0xFFF0;
  const HWND window = FormWindow();
  TsSkinProvider* parent = MDIParentProvider;
  bool leavingMaximized = ::IsZoomed(window) && command != SC_MAXIMIZE;
  const auto refresh = [&] {
    if (leavingMaximized) RefreshMDIParent();
  };
  // The child's handlers may free it, and this provider with it. Then nothing of the provider is
  // touched, and the MDI form gets back what the command held from it: its drawing, its region
  // and, at the end, its update.
  const auto resumeParent = [] {
    if (MDIParentProvider) MDIParentProvider->ResumeRedraw(false);
  };
  if (leavingMaximized && parent) parent->FSkinData->BeginUpdate();
  switch (command) {
    case SC_MINIMIZE:
      if (!SurvivesPassingOn(message)) break;
      refresh();
      UpdateSystemMenu();
      FTitlePicture.reset();
      FSkinData->BGChanged = true;
      RefreshMDIParent();
      break;
    case SC_MAXIMIZE:
      ActiveChildProvider = this;
      SuspendRedraw(true);
      if (!SurvivesPassingOn(message)) {
        resumeParent();
        break;
      }
      ResumeRedraw(true);
      ::RedrawWindow(window, nullptr, nullptr,
                     RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INTERNALPAINT);
      if (parent && parent->FMDIForm) RefreshMDIParent();
      UpdateSystemMenu();
      break;
    case SC_CLOSE: {
      const bool refreshParent = parent && parent->FMDIForm && leavingMaximized;
      if (refreshParent) RefreshMDIParent();
      if (parent) parent->FNoRegionUpdate = true;
      if (!SurvivesPassingOn(message)) {
        if (MDIParentProvider) MDIParentProvider->FNoRegionUpdate = false;
        break;
      }
      SetHotButton(0, false);
      if (parent == MDIParentProvider && parent) parent->FNoRegionUpdate = false;
      if (refreshParent && MDIParentProvider) RefreshMDIParent();
      break;
    }
    case SC_RESTORE: {
      if (::IsIconic(window)) leavingMaximized = true;
      if (OpenMaximized) break;
      SuspendRedraw(true);
      if (!SurvivesPassingOn(message)) {
        resumeParent();
        break;
      }
      FSkinData->BGChanged = true;
      ::SetWindowLongW(window, GWL_STYLE, ::GetWindowLongW(window, GWL_STYLE) & ~WS_SYSMENU);
      ResumeRedraw(true);
      ::RedrawWindow(window, nullptr, nullptr,
                     RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
      if (parent && parent->FForm) {
        for (TCustomForm* child : parent->FForm->GetMDIChildren()) {
          if (child == FForm || !child->HandleAllocated()) continue;
          if (::IsZoomed(child->GetHandle())) {
            child->SetWindowState(wsNormal);
          } else {
            ::RedrawWindow(child->GetHandle(), nullptr, nullptr,
                           RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INTERNALPAINT);
          }
        }
      }
      refresh();
      UpdateSystemMenu();
      break;
    }
    case SC_KEYMENU:
      // Never reaches the form's own handling.
      break;
    default:
      PassOn(message);
      break;
  }
  // Ends the update begun above; the commands that refresh the MDI form have ended it already.
  const bool other = command != SC_MINIMIZE && command != SC_MAXIMIZE && command != SC_CLOSE &&
                     command != SC_RESTORE;
  if (MDIParentProvider && (other || leavingMaximized)) MDIParentProvider->FSkinData->EndUpdate();
}

}  // namespace trovana::skin
