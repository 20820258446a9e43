// The MDI side of the form skin: the main window follows its client's children, and a maximized
// child's buttons move into the main window's menu bar.
#include "trovana/platform/controls/form.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::winskin {
namespace {

constexpr UINT kRedrawAll =
    RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;

}  // namespace

void TWinSkinForm::HookMDIClient() {
  if (!FMDIClient || FMDIThunk) return;
  FMDIThunk.Bind({this, &Self::MDIClientProc});
  FOldMDIProc = FMDIThunk.Install(FMDIClient);
}

void TWinSkinForm::UnhookMDIClient() { FMDIThunk.Uninstall(FMDIClient, FOldMDIProc); }

bool TWinSkinForm::ActiveMDIChildMaximized() const {
  if (FKind != TKind::MDIMain || !FMDIClient) return false;
  BOOL maximized = FALSE;
  const auto active = reinterpret_cast<HWND>(
      ::SendMessageW(FMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
  return active && maximized;
}

void TWinSkinForm::MDIClientProc(TMessage& message) {
  const auto callDefault = [&] {
    message.Result =
        ::CallWindowProcW(FOldMDIProc, FMDIClient, message.Msg, message.WParam, message.LParam);
  };
  TSkinManage& manager = EnsureSkinManager();
  switch (message.Msg) {
    case WM_NCDESTROY:
      callDefault();
      return UnhookMDIClient();
    case WM_NCCALCSIZE:
      if (FFrameSkinned && !FSkinData->GetOptions().Contains(xoMDIScrollbar)) {
        const auto style = ::GetWindowLongPtrW(FMDIClient, GWL_STYLE);
        ::SetWindowLongPtrW(FMDIClient, GWL_STYLE, style & ~(WS_HSCROLL | WS_VSCROLL));
      }
      return callDefault();
    case WM_MDICREATE:
      FSkinData->SetMenuUpdate(false);
      return callDefault();
    case WM_MDIDESTROY:
      callDefault();
      if (!FFrameSkinned) return;
      manager.SetMDIChildMaximized(ActiveMDIChildMaximized());
      if (FMenuBar && !::SendMessageW(FMDIClient, WM_MDIGETACTIVE, 0, 0)) {
        FSkinData->SetMenuUpdate(FSavedMenuUpdate);
        FMenuBar->Build();
        RefreshFrame();
      }
      return;
    case WM_MDITILE:
    case WM_MDICASCADE:
      if (FFrameSkinned && manager.GetMDIChildMaximized()) manager.SetMDIChildMaximized(false);
      return callDefault();
    case WM_MDISETMENU:
      callDefault();
      if (!FFrameSkinned) return;
      if (message.WParam && FMenuBar) {
        FMenuBar->SetMenuHandle(reinterpret_cast<HMENU>(message.WParam));
        FMenuBar->Resync();
      }
      ::SetMenu(FHandle, nullptr);
      RefreshFrame();
      return;
    case WM_SKINMDIREDRAW:
      ::RedrawWindow(FHandle, nullptr, nullptr, kRedrawAll);
      return;
  }
  callDefault();
}

// What a child does when the maximized state of the children changes.
void TWinSkinForm::MDIMaximizedChanged(bool maximized) {
  if (maximized) return DropRegion();
  if (FWindowState == TWindowState::Minimized) return;
  FWindowState = TWindowState::Normal;
  BuildRegion();
  if (!FOwnsRegion) RefreshFrame();
}

void TSkinManage::SetMDIChildMaximized(bool value) {
  if (value == FMDIChildMaximized) return;
  FMDIChildMaximized = value;
  if (FMainSkinData && FMainSkinData->GetOptions().Contains(xoMDIChildBorder)) return;
  const std::vector<TWinSkinForm*> forms = FForms;
  for (TWinSkinForm* formSkin : forms) {
    if (formSkin->GetKind() == TWinSkinForm::TKind::MDIChild &&
        formSkin->GetLife() == TWinSkinForm::TLife::Running) {
      formSkin->MDIMaximizedChanged(value);
    }
  }
}

}  // namespace trovana::winskin
