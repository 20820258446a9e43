// The provider's window procedure: which messages of the form it handles itself, which it hands
// to the form's own handling, and in which order.
#include <commctrl.h>

#include <cstdlib>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

// Asked before a region is replaced; a window framed by other code answers it.
constexpr UINT kFramedByOtherCode = 0xBC4D;
constexpr UINT kUnhandledMenuNotice = 0x0093;
constexpr WPARAM kMoveByCaption = 0xF012;

bool IsSkinCommand(const TMessage& message) { return message.Msg == SkinCommandMessage; }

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
    return PassOn(message);
  }
  if (IsSkinCommand(message)) return HandleSkinnedCommand(message);
  HandleSkinnedMessage(message);
}

bool TsSkinProvider::HandleEarlyCommand(TMessage& message) {
  switch (SkinCommandOf(message.WParam)) {
    case SKC_APPLY_SKIN:
      if (FForm && !skin::IsDestroying(*FForm) && ManagerIn(message) == Manager() && !FSetUp) {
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
  FSkinData->BGChanged = true;
  FFirstPaint = true;
  FollowGlobalColor();
  AdaptAllControls();
}

void TsSkinProvider::RemoveSkin(TMessage& message) {
  TsSkinManager* manager = ManagerIn(message);
  if (manager != Manager()) {
    if (FForm) BroadcastToControls(*FForm, message);
    return;
  }
  FreeScrollAdapter();
  RemoveControlAdapter(manager);
  FSkinData->HandleSkinCommand(message);
  if (FForm) BroadcastToControls(*FForm, message);
  if (manager) TsSkinableMenus::ClearMenuInfos();
  if (FForm && !skin::IsDestroying(*FForm) && manager) {
    ApplyMenuSkinning(false);
    SetSysMenuTaken(false);
    if (HasFrame() && FForm->HandleAllocated()) ::SetWindowRgn(FForm->GetHandle(), nullptr, TRUE);
    FRegionRects.clear();
    FRegionChanged = true;
    FSetUp = false;
    RebuildMainMenu();
    if (FForm->HandleAllocated()) {
      ::RedrawWindow(FForm->GetHandle(), nullptr, nullptr,
                     RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
  }
  if (FUseGlobalColor && !FSkinData->GetCustomColor() && FForm) {
    FForm->SetColor(SystemColor(COLOR_BTNFACE));
  }
  FTitlePicture.reset();
}

void TsSkinProvider::Refresh() {
  AdaptAllControls();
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
    ::RedrawWindow(FForm->GetHandle(), nullptr, nullptr,
                   RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN | RDW_ERASE | RDW_INVALIDATE);
  }
  FollowGlobalColor();
  FSkinData->SetUpdating(false);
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
      return;
    case SKC_REFRESH:
      if (manager != Manager()) return;
      Refresh();
      if (FForm->GetVisible()) PassToAdapter(message);
      return;
    case SKC_ADAPT_CONTROL:
      if (FControlAdapter && !skin::IsLoading(*FForm)) {
        auto* control = message.LParamAs<TWinControl*>();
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
      return;
    default:
      return;  // Other commands go nowhere while the form is skinned.
  }
}

void TsSkinProvider::HandleSkinnedMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_CREATE:
      FTitlePicture.reset();
      PassOn(message);
      if (FForm->GetFormStyle() != fsMDIChild) SetUpFrame();
      return;
    case WM_SIZE:
      return HandleSize(message);
    case WM_SETTEXT:
      if (!FormShowing()) return PassOn(message);
      PassOn(message);
      FSkinData->BGChanged = true;
      return PaintNonClient();
    case WM_PAINT: {
      if (FSkinData->DependsOnParent()) {
        if (FormShowing()) {
          PAINTSTRUCT paint{};
          const HDC dc = message.WParam ? reinterpret_cast<HDC>(message.WParam)
                                        : ::BeginPaint(FormWindow(), &paint);
          FSkinData->SetUpdating(false);
          PaintClientArea(dc);
          if (!message.WParam) ::EndPaint(FormWindow(), &paint);
        }
      } else if (FormShowing()) {
        ::InvalidateRect(FormWindow(), nullptr, TRUE);
        PAINTSTRUCT paint{};
        ::BeginPaint(FormWindow(), &paint);
        ::EndPaint(FormWindow(), &paint);
      } else {
        return PassOn(message);
      }
      message.Result = 0;
      if (!FormAnimating) FForm->OnPaint(FForm);
      return;
    }
    case WM_ERASEBKGND:
      if (!FormShowing()) return PassOn(message);
      if (!FSkinData->DependsOnParent()) PaintClientOnErase(reinterpret_cast<HDC>(message.WParam));
      message.Result = 1;
      return;
    case WM_SETTINGCHANGE:
      FSkinData->BGChanged = true;
      FTitlePicture.reset();
      return PassOn(message);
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
      return;
    }
    case WM_NCPAINT:
      if (::IsIconic(FormWindow())) FSkinData->BGChanged = true;
      if (FormShowing() && !skin::IsLoading(*this) && FSetUp) PaintNonClient();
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
      if (message.WParam == HTCAPTION && VisibleMax()) {
        const bool restore = ::IsZoomed(FormWindow()) || ::IsIconic(FormWindow());
        SendSysCommand(restore ? SC_RESTORE : SC_MAXIMIZE);
      } else if (message.WParam == HTSYSMENU) {
        FForm->Close();
      }
      return;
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
    case WM_MOUSELEAVE:
    case CM_MOUSELEAVE:
      PassOn(message);
      return SetHotButton(0);
    case WM_PRINT:
      return PaintPrinted(reinterpret_cast<HDC>(message.WParam));
    case WM_PRINTCLIENT:
      return;
    case CM_VISIBLECHANGED:
      PassOn(message);
      if (!message.WParam && FSkinData->GetCacheBmp() && !skin::IsDestroying(*FForm)) {
        FSkinData->GetCacheBmp()->SetSize(0, 0);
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
      PassOn(message);
      if (FControlAdapter && message.LParam &&
          message.LParamAs<const NMHDR*>()->code == static_cast<UINT>(TCN_SELCHANGE)) {
        FControlAdapter->AddAllItems(nullptr);
      }
      return;
    case WM_PARENTNOTIFY:
      return HandleParentNotify(message);
    case CM_CONTROLLISTCHANGE:
      return HandleControlListChange(message);
    case CM_SHOWINGCHANGED:
      if (!FSkinData->BGChanged || !FormShowing()) return PassOn(message);
      if (FControlAdapter) FControlAdapter->AddAllItems(FForm);
      PassOn(message);
      return UpdateFormScrollBars();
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
  if (GripShown() && grip.cx > 0 && window) {
    // Where the grip was and where it goes are painted again.
    const auto corner = [&](const TRect& client) {
      const RECT rect =
          TRect(client.Right - grip.cx, client.Bottom - grip.cy, client.Right, client.Bottom);
      ::InvalidateRect(window, &rect, TRUE);
    };
    if (!FClientRect.IsEmpty()) corner(FClientRect);
    corner({0, 0, LOWORD(message.LParam), HIWORD(message.LParam)});
  }
  FClientRect = {0, 0, LOWORD(message.LParam), HIWORD(message.LParam)};
  const TsGeneralData* section = FSkinData->GetSection();
  if (section && section->GradientPercent > 0 && FormWindow()) {
    ::InvalidateRect(FormWindow(), nullptr, TRUE);
  }
  PassOn(message);
  if (FormAnimating) return;
  if (!FormShowing()) {
    FSkinData->BGChanged = true;
    return;
  }
  const TBitmap* cache = FSkinData->GetCacheBmp();
  if (cache && cache->GetWidth() == OuterWidth() && cache->GetHeight() == FForm->GetHeight()) {
    return;
  }
  FRegionChanged = true;
  FSkinData->BGChanged = true;
  ::SendMessageW(FormWindow(), WM_NCPAINT, 0, 0);
}

// The system paints the title bar itself while it handles the notice; with -1 it leaves the
// frame alone and the provider paints it.
void TsSkinProvider::HandleNcActivate(TMessage& message) {
  const bool active = message.WParam != 0;
  if (active != FFormActive) FSkinData->BGChanged = true;
  FFormActive = active;
  if (!FormShowing()) return PassOn(message);
  const LPARAM given = message.LParam;
  message.LParam = -1;
  PassOn(message);
  message.LParam = given;
  message.Result = TRUE;
  FSkinData->BGChanged = true;
  PaintNonClient();
  if (!FControlAdapter) CreateControlAdapter();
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
  if (event == WM_CREATE && FControlAdapter) FControlAdapter->AddAllItems(nullptr);
  TMessage cacheState{SkinCommandMessage, MakeSkinCommand(SKC_CACHE_STATE), 1, 0};
  BroadcastToControls(*FForm, cacheState);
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
  PassOn(message);
  switch (message.WParam & 0xFFF0) {
    case SC_MINIMIZE:
      if (TBitmap* cache = FSkinData->GetCacheBmp()) cache->SetSize(0, 0);
      break;
    case SC_KEYMENU:
      // Alt+Space: the window has no system-menu style while skinned, so the provider shows it.
      if (message.WParam == SC_KEYMENU && LOWORD(message.LParam) == L' ' && HasSysMenu() &&
          HasFrame()) {
        RECT frame{};
        ::GetWindowRect(FormWindow(), &frame);
        ShowSystemMenuAt(
            {frame.left + FrameThicknessX(), frame.top + EdgeWidth() + IconRect().Height()});
      }
      break;
    case SC_MAXIMIZE:
    case SC_RESTORE:
      if (VisibleMax()) FHotCode = HTMAXBUTTON;
      SetHotButton(0);
      FSkinData->BGChanged = true;
      break;
    default:
      break;
  }
}

}  // namespace trovana::skin
