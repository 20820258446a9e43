#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/data/system_calls.h"

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/property.h"
#include "trovana/skin/window/controls/control_skin.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::winskin {
namespace {

constexpr int kHoverInterval = 250;
// The message with which the system asks a window to draw its themed caption.
constexpr UINT WM_DRAWTHEMEDCAPTION = 0xAE;
// The class library's notice that a form's menu has changed.
constexpr UINT CM_MENUCHANGED = 0xB015;
constexpr UINT CM_DIALOGCHAR = 0xB006;

constexpr WPARAM kForwardedCommands[] = {SC_SIZE,       SC_MOVE,       SC_MINIMIZE, SC_MAXIMIZE,
                                         SC_NEXTWINDOW, SC_PREVWINDOW, SC_CLOSE,    SC_RESTORE};

bool HasWindowClass(HWND window, const wchar_t* name) {
  wchar_t buffer[64] = {};
  ::GetClassNameW(window, buffer, static_cast<int>(std::size(buffer)));
  return _wcsicmp(buffer, name) == 0;
}

HWND FindMDIClient(HWND window) {
  for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (HasWindowClass(child, L"MDIClient")) return child;
  }
  return nullptr;
}

}  // namespace

bool KeepsSystemMenuStyleOn(DWORD version) {
  constexpr DWORD kNotNT = 0x80000000;
  constexpr int kFirstKeepingMajor = 5;
  const int major = LOBYTE(LOWORD(version));
  const int minor = HIBYTE(LOWORD(version));
  return !(version & kNotNT) && major >= kFirstKeepingMajor && minor == 0;
}

TROVANA_DEFINE_CLASS(TWinSkinForm)

void TWinSkinForm::Create(TComponent* owner) {
  Inherited::Create(owner);
  FHoverTimer = New<TTimer>(nullptr);
  FHoverTimer->SetEnabled(false);
  FHoverTimer->SetInterval(kHoverInterval);
  FHoverTimer->OnTimer = {this, &Self::HoverTimer};
}

void TWinSkinForm::Destroy() {
  FreeControlSkins();
  if (FHoverTimer) FHoverTimer->SetEnabled(false);
  if (FLife != TLife::WindowDestroyed && FThunk) UnhookForDestroy();
  FFormHook.Silence();
  FSysButtons.clear();
  FSystemPopup.reset();
  FHoverTimer.reset();
  if (FSkinData) FSkinData->HideHint();
  if (TSkinManage* manager = SkinManager()) manager->RemoveFormSkin(this);
  Inherited::Destroy();
}

bool TWinSkinForm::AttachForm(TSkinData& skinData, TCustomForm& form, HWND handle) {
  {
    // The program's handler may free the form, and the skin data with it; then there is nothing
    // to skin.
    const Link formAlive(&form);
    const Link skinDataAlive(&skinData);
    skinData.OnBeforeSkinForm(&form, handle, std::wstring(form.ClassName()));
    if (!formAlive || !skinDataAlive) return false;
  }
  FForm = &form;
  if (skinData.GetSkinControls().Contains(xcMenuItem)) {
    if (const PropertyInfo* autoScroll = form.FindProperty(L"AutoScroll"))
      autoScroll->SetText(form, L"False");
  }
  Init(skinData, handle);
  if (FFrameSkinned) HookFormWindowProc(form);
  FSavedColor = form.GetColor();
  form.SetColor(skinData.FaceColor());
  if (skinData.GetSkinControls().Contains(xcMenuItem)) SetMainMenusOwnerDraw(true);
  return true;
}

void TWinSkinForm::AttachWindow(TSkinData& skinData, HWND handle) { Init(skinData, handle); }

void TWinSkinForm::Init(TSkinData& skinData, HWND handle) {
  if (FThunk) return;
  EnsureSkinManager().SetState(TSkinManage::kRunning);
  FSkinData = &skinData;
  FHandle = handle;
  ReadWindowFacts();
  if (FKind == TKind::MDIMain) {
    FMDIClient = FindMDIClient(FHandle);
    EnsureSkinManager().SetMDIWindows(FMDIClient, FForm);
    FSavedMenuUpdate = skinData.GetMenuUpdate();
    HookMDIClient();
  }
  FThunk.Bind({this, &Self::WndProc});
  FOldWndProc = FThunk.Install(FHandle);
  if (FFrameSkinned) {
    FMenu = ::GetMenu(FHandle);
    if (FMenu && FKind != TKind::MDIChild) {
      TMenu* menu = FForm ? FForm->GetMenu() : nullptr;
      FMenuBar = std::make_unique<TWinSkinMenu>(*this, skinData, menu);
      FMenuBarHeight = ::GetSystemMetrics(SM_CYMENU);
      FMenuBar->Build();
    }
    RecomputeFrame();
  } else {
    FLife = TLife::Running;
  }
  if (FKind == TKind::MDIChild) {
    // A child has no menu bar; the caption it would have had insets its client area.
    const int inset =
        ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CXFRAME) - FFrame.Top;
    FMenuBarHeight = std::max(inset, 0);
    if (FWindowState == TWindowState::Maximized) EnsureSkinManager().SetMDIChildMaximized(true);
  }
}

void TWinSkinForm::ReadWindowFacts() {
  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(FHandle, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(FHandle, GWL_EXSTYLE));
  wchar_t name[256] = {};
  ::GetClassNameW(FHandle, name, static_cast<int>(std::size(name)));
  FClassName = name;
  FOwnerWindow = ::GetWindow(FHandle, GW_OWNER);
  FChild = (style & WS_CHILD) != 0;
  FKind = (exStyle & WS_EX_MDICHILD) ? TKind::MDIChild
          : FindMDIClient(FHandle)   ? TKind::MDIMain
                                     : TKind::Plain;
  FFrameSkinned = FSkinData->GetSkinControls().Contains(xcMainMenu) &&
                  !(FKind == TKind::MDIChild && FSkinData->GetOptions().Contains(xoMDIChildBorder));

  FMaximizeBox = (style & WS_MAXIMIZEBOX) != 0;
  FMinimizeBox = (style & WS_MINIMIZEBOX) != 0;
  FHelpBox = (exStyle & WS_EX_CONTEXTHELP) != 0;
  FHasSystemMenu = (style & WS_SYSMENU) != 0;
  // Windows that the task bar shows keep the style on some versions of the system.
  FKeepsSystemMenuStyle =
      KeepsSystemMenuStyleOn(::GetVersion()) &&
      ((exStyle & WS_EX_APPWINDOW) || (!FOwnerWindow && FKind != TKind::MDIChild && !FChild));

  constexpr DWORD kDialogFrameBit = 0x80;
  FBorder = TBorder::Fixed;
  if ((style & WS_CAPTION) != WS_CAPTION) {
    FBorder = TBorder::NoCaption;
  } else if (style & WS_THICKFRAME) {
    FBorder = TBorder::Sizeable;
  } else if (style & kDialogFrameBit) {
    FBorder = TBorder::Dialog;
  }
  if (exStyle & WS_EX_DLGMODALFRAME) FBorder = TBorder::Dialog;
  FDialog = FClassName == L"#32770" || FClassName == L"TMessageForm";
  if (FDialog) FBorder = TBorder::Dialog;
  ReadWindowState();
}

void TWinSkinForm::ReadWindowState() {
  WINDOWPLACEMENT placement{.length = sizeof placement};
  if (!::GetWindowPlacement(FHandle, &placement)) return;
  switch (placement.showCmd) {
    case SW_SHOWMAXIMIZED:
      FWindowState = TWindowState::Maximized;
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      FWindowState = TWindowState::Minimized;
      break;
    default:
      FWindowState = TWindowState::Normal;
  }
}

void TWinSkinForm::Start() {
  FStarted = true;
  // A child skinned as its window was made had no control object yet.
  if (!FForm) {
    if (auto* form = dynamic_cast<TCustomForm*>(FindControlObject(FHandle))) {
      FForm = form;
      if (FFrameSkinned) HookFormWindowProc(*form);
      FSavedColor = form->GetColor();
      form->SetColor(FSkinData->FaceColor());
    }
  }
  FSystemMenu = ::GetSystemMenu(FHandle, FALSE);
  MakeIconBitmap();
  TRect window, client;
  ::GetWindowRect(FHandle, window.Native());
  ::GetClientRect(FHandle, client.Native());
  FStandardExtents = {window.Width() - client.Width(), window.Height() - client.Height()};
  if (FForm) {
    const Link alive(this);
    {
      // The program's handler of each control's skinning may free the form, or the skin data and
      // this skin with it: that waits until every control has been skinned.
      const DeferFree holdForm(FForm);
      const DeferFree holdSkinData(FSkinData);
      SkinAllControls(*FForm);
    }
    if (!alive || FLife == TLife::WindowDestroyed) return;
  } else {
    SkinChildWindows(FHandle);
  }
  if (FLife == TLife::Created && FFrameSkinned && FKind == TKind::MDIChild) {
    if (FWindowState == TWindowState::Maximized) {
      ::PostMessageW(EnsureSkinManager().GetMDIClient(), WM_SKINMDIREDRAW, 0, 0);
    } else if (FWindowState == TWindowState::Normal) {
      FLife = TLife::Resizing;
      AdjustWindowSize(false);
      FLife = TLife::Running;
      BuildRegion();
    }
  } else if (FLife == TLife::Created && FFrameSkinned && !FChild && FBorder != TBorder::NoCaption &&
             FWindowState != TWindowState::Minimized) {
    FLife = TLife::Resizing;
    AdjustWindowSize(false);
    FLife = TLife::Running;
    if (FWindowState == TWindowState::Maximized) {
      RefreshFrame();
    } else {
      BuildRegion();
    }
  }
  if (!AfterSkin()) return;
  FLife = TLife::Running;
  FHoverTimer->SetEnabled(true);
}

bool TWinSkinForm::AfterSkin() {
  ::SendMessageW(FHandle, WM_SKINAFTER, 0, kSkinSignature);
  // The program's handler may free the form, or the skin data, and this skin with them.
  const Link alive(this);
  FSkinData->OnAfterSkinForm(FForm, FHandle, FClassName);
  return alive && FLife != TLife::WindowDestroyed;
}

void TWinSkinForm::RecomputeFrame() {
  if (!FSkinData->IsReady()) return;
  const Skin& skin = FSkinData->GetSkin();
  // The frames of the top and the bottom lie one above the other.
  const auto height = [](const TDataSkinBorder& border) {
    return border.Bitmap->GetHeight() / std::max(border.Frame, 1);
  };
  FFrame = {skin.Left.FrameSize().cx, height(skin.Top), skin.Right.FrameSize().cx,
            height(skin.Bottom)};
  if (FBorder == TBorder::NoCaption) {
    FFrame = {};
    FMenuBarHeight = 0;
  }
  BuildSysButtons();
}

void TWinSkinForm::Recolour() {
  if (FForm) {
    FForm->SetColor(FSkinData->FaceColor());
    for (TComponent* owned : FForm->GetComponents()) {
      if (auto* form = dynamic_cast<TCustomForm*>(owned)) form->SetColor(FSkinData->FaceColor());
    }
  }
  const std::vector<TSkinControl*> skins = FControlSkins;
  for (TSkinControl* skin : skins) skin->SkinChanged();
  FLife = TLife::Recolouring;
  if (FFrameSkinned && FForm) {
    if (FSkinData->GetSkinControls().Contains(xcPopupMenu)) SetPopupMenusOwnerDraw(*FForm, true);
    // Each resizing raises the form's OnResize, which may free the form, or the skin data and this
    // skin with it.
    const Link alive(this);
    const auto formGone = [&] { return !alive || FLife == TLife::WindowDestroyed; };
    AdjustWindowSize(true);
    if (formGone()) return;
    FForm->SetHeight(FForm->GetHeight() + 1);
    if (formGone()) return;
    FForm->SetHeight(FForm->GetHeight() - 1);
    if (formGone()) return;
  }
  BuildRegion();
  if (!AfterSkin()) return;
  FLife = TLife::Running;
  RefreshFrame();
}

void TWinSkinForm::Unskin() {
  FSkinData->HideHint();
  if (!FFrameSkinned) {
    UnskinPlain();
    return;
  }
  FSystemPopup.reset();
  FHoverTimer->SetEnabled(false);
  if (!FThunk) return;
  RestoreWindowProc();
  FreeControlSkins();
  UndoMenuOwnerDraw();
  if (FForm && FLife != TLife::Destroying) FForm->SetColor(FSavedColor);
  if (FHasSystemMenu) {
    const auto style = ::GetWindowLongPtrW(FHandle, GWL_STYLE);
    ::SetWindowLongPtrW(FHandle, GWL_STYLE, style | WS_SYSMENU);
  }
  // The menu given back, and the frame, resize the form's client area, which raises its OnResize:
  // the handler may free the form, or the skin data and this skin with it.
  const Link alive(this);
  if (FMenu && ::GetMenu(FHandle) != FMenu) ::SetMenu(FHandle, FMenu);
  if (!alive) return;
  FMenuBar.reset();
  FMenuBarHeight = 0;
  UnhookMDIClient();
  if (FLife != TLife::Destroying && (FKind == TKind::MDIChild || !FChild) &&
      FBorder != TBorder::NoCaption) {
    TRect window;
    ::GetWindowRect(FHandle, window.Native());
    TPoint place = window.TopLeft();
    if (FKind == TKind::MDIChild) ::ScreenToClient(::GetParent(FHandle), place.Native());
    ::SetWindowPos(FHandle, nullptr, place.X, place.Y,
                   window.Width() + FStandardExtents.cx - FFrame.Left - FFrame.Right,
                   window.Height() + FStandardExtents.cy - FFrame.Top - FFrame.Bottom,
                   SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER);
    if (!alive) return;
  }
  ::SetWindowRgn(FHandle, nullptr, TRUE);
  FOwnsRegion = false;
}

void TWinSkinForm::UnskinPlain() {
  FHoverTimer->SetEnabled(false);
  if (!FThunk) return;
  FreeControlSkins();
  UndoMenuOwnerDraw();
  if (FForm && FLife != TLife::Destroying) FForm->SetColor(FSavedColor);
  RestoreWindowProc();
  UnhookMDIClient();
  // The controls' own windows are not repainted with the form's.
  if (FForm && FLife != TLife::Destroying) {
    for (TComponent* component : FForm->GetComponents()) {
      if (auto* control = dynamic_cast<TControl*>(component)) control->Invalidate();
    }
  }
}

void TWinSkinForm::UnhookForDestroy() {
  FHoverTimer->SetEnabled(false);
  RestoreWindowProc();
  FreeControlSkins();
  FMenuBar.reset();
  UnhookMDIClient();
}

void TWinSkinForm::HookFormWindowProc(TCustomForm& form) {
  FOldFormWindowProc = FFormHook.Install(form, {this, &Self::FormWindowProc});
}

// The hook goes as the form's thunk does: where another procedure lies over it, by the program or
// the other skinning engine, it stays and passes every message on.
void TWinSkinForm::RestoreWindowProc() {
  FFormHook.Remove(FForm);
  FThunk.Uninstall(FHandle, FOldWndProc);
}

void TWinSkinForm::CallDefault(TMessage& message) {
  message.Result =
      ::CallWindowProcW(FOldWndProc, FHandle, message.Msg, message.WParam, message.LParam);
}

bool TWinSkinForm::SurvivesDefault(TMessage& message) {
  const Link alive(this);
  CallDefault(message);
  return alive && FLife != TLife::WindowDestroyed;
}

void TWinSkinForm::WndProc(TMessage& message) {
  if (message.Msg == WM_NCPAINT && FLife == TLife::Created) return;
  switch (message.Msg) {
    case WM_ERASEBKGND:
      CallDefault(message);
      if (!FForm) {
        TRect client;
        ::GetClientRect(FHandle, client.Native());
        ::FillRect(reinterpret_cast<HDC>(message.WParam), client.Native(),
                   FSkinData->GetDialogBrush());
        message.Result = 1;
      }
      return;
    case WM_NCDESTROY:
      FLife = TLife::Destroying;
      {
        const WNDPROC old = FOldWndProc;
        UnhookForDestroy();
        message.Result =
            ::CallWindowProcW(old, FHandle, message.Msg, message.WParam, message.LParam);
      }
      FLife = TLife::WindowDestroyed;
      return;
    case WM_NCACTIVATE:
      if (FLife == TLife::Created && FKind != TKind::MDIChild) return;
      break;
    case WM_DRAWTHEMEDCAPTION:
      return;
    case WM_MENUSELECT:
      MenuEntrySelected(*this, message.WParam, message.LParam);
      return CallDefault(message);
    case WM_INITMENUPOPUP:
      EnsureSkinManager().SetMenuKind(reinterpret_cast<HMENU>(message.WParam) == FSystemMenu ? 2
                                                                                             : 1);
      return CallDefault(message);
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
      CallDefault(message);
      if (!FForm) {
        ::SetBkMode(reinterpret_cast<HDC>(message.WParam), TRANSPARENT);
        if (message.Msg == WM_CTLCOLORSTATIC)
          message.Result = reinterpret_cast<LRESULT>(FSkinData->GetDialogBrush());
      }
      return;
    case WM_SKINFORMSTART:
      return Start();
    case WM_SKINQUERY:
      message.Result = 1;
      ::PostMessageW(FHandle, WM_SKINAFTER, 0, kSkinSignature);
      return;
    case WM_SKINRESKINCONTROL:
      return ReskinControl(reinterpret_cast<HWND>(message.WParam));
  }
  if (!FFrameSkinned) return CallDefault(message);
  if ((FKind == TKind::MDIChild || !FChild) && HandleFrameMessage(message)) return;
  const bool maximizedChild = FKind == TKind::MDIChild && FWindowState == TWindowState::Maximized;
  if (!maximizedChild && FLife != TLife::Created && HandleNonClientMessage(message)) return;
  CallDefault(message);
}

// The messages of a window that has a skinned frame of its own.
bool TWinSkinForm::HandleFrameMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
      HandleSize(message);
      return true;
    case WM_GETMINMAXINFO:
      CallDefault(message);
      ReadWindowState();
      return true;
    case WM_WINDOWPOSCHANGED:
      ReadWindowState();
      CallDefault(message);
      return true;
    case WM_SETICON:
      CallDefault(message);
      MakeIconBitmap();
      return true;
    case WM_ACTIVATE:
      // The low word only: a minimized window that is deactivated is not active.
      FActive = message.WParamLo() != WA_INACTIVE;
      return false;
    case WM_NCACTIVATE:
      FActive = message.WParam != 0;
      return false;
    case WM_COMMAND:
      if (std::ranges::find(kForwardedCommands, message.WParam & 0xFFF0) !=
          std::end(kForwardedCommands)) {
        PostSysCommand(message.WParam);
        return true;
      }
      return false;
    case WM_SYSCOMMAND:
      if (!HandleMenuKey(message)) HandleSysCommand(message);
      return true;
    case WM_SKINOPENMENUBUTTON: {
      const TPoint point = ScreenToFrame(LParamToPoint(message.LParam));
      OpenMenuButton(dynamic_cast<TMenuBtn*>(ObjectAt(point)));
      message.Result = 0;
      return true;
    }
    case CM_MENUCHANGED: {
      const bool paintsFrames = std::exchange(FSkinData->PaintsFrames, false);
      CallDefault(message);
      FSkinData->PaintsFrames = paintsFrames;
      if (const HMENU menu = ::GetMenu(FHandle)) {
        FMenu = menu;
        if (!FMenuBar && FKind != TKind::MDIChild) {
          FMenuBar =
              std::make_unique<TWinSkinMenu>(*this, *FSkinData, FForm ? FForm->GetMenu() : nullptr);
          FMenuBarHeight = ::GetSystemMetrics(SM_CYMENU);
        }
        if (FMenuBar && FSkinData->GetMenuUpdate()) {
          FMenuBar->SetMenuHandle(menu);
          FMenuBar->Build();
        }
        ::SetMenu(FHandle, nullptr);
      }
      RefreshFrame();
      return true;
    }
  }
  return false;
}

bool TWinSkinForm::HandleNonClientMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_NCCALCSIZE:
      HandleNCCalcSize(message);
      return true;
    case WM_NCHITTEST:
      HandleNCHitTest(message);
      return true;
    case WM_NCPAINT:
      HandleNCPaint(message);
      return true;
    case WM_NCACTIVATE:
      HandleNCActivate(message);
      return true;
    case WM_NCMOUSEMOVE:
      HandleNCMouseMove(message);
      return true;
    case WM_NCLBUTTONDOWN:
      HandleNCLButtonDown(message);
      return true;
    case WM_NCLBUTTONUP:
      HandleNCLButtonUp(message);
      return true;
    case WM_NCLBUTTONDBLCLK:
      HandleNCLButtonDblClk(message);
      return true;
    case WM_NCRBUTTONDOWN:
      HandleNCRButtonDown(message);
      return true;
    case WM_SKINREPAINTFRAME:
      PaintFrame();
      return true;
    case WM_MEASUREITEM:
      return HandleMeasureItem(message);
    case WM_DRAWITEM:
      return HandleDrawItem(message);
  }
  return false;
}

void TWinSkinForm::FormWindowProc(TMessage& message) {
  switch (message.Msg) {
    case WM_SETTEXT:
      FOldFormWindowProc(message);
      // The system drew its own caption while it took the text; cover it again.
      if (::IsWindowVisible(FHandle)) {
        if (FKind == TKind::MDIChild && FWindowState == TWindowState::Maximized) {
          ::PostMessageW(EnsureSkinManager().GetMDIClient(), WM_SKINMDIREDRAW,
                         reinterpret_cast<WPARAM>(FHandle), 0);
        } else if (FWindowState == TWindowState::Minimized) {
          PaintFrame();
        } else {
          RefreshFrame();
        }
      }
      return;
    case WM_SKINRECOLOUR:
      return Recolour();
    case CM_DIALOGCHAR:
      return HandleDialogChar(message);
    case WM_SKINPAINTFRAME:
      if (message.LParam != kSkinSignature) break;
      // Without a device context the frame is painted on the window.
      PaintFrame(reinterpret_cast<HDC>(message.WParam));
      message.Result = kSkinSignature;
      return;
    case WM_SKINISSKINNED:
      message.Result = message.LParam == kSkinSignature ? kSkinSignature : 1;
      return;
    case WM_SKINAFTER:
      // Also the number of a notification that is reflected to controls: only the engine's own
      // is taken here.
      if (message.LParam == kSkinSignature) return;
      break;
  }
  FOldFormWindowProc(message);
}

void TWinSkinForm::ForgetObject(const TNCObject* object) {
  if (HotObject == object) HotObject = nullptr;
}

void TWinSkinForm::RefreshFrame() const {
  ::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
}

void TWinSkinForm::PostSysCommand(WPARAM command) const {
  ::PostMessageW(FHandle, WM_SYSCOMMAND, command, 0);
}

}  // namespace trovana::winskin
