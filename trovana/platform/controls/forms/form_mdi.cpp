// Forms as the frame and the children of a multiple-document interface.
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/screen.h"

namespace trovana {
namespace {

// Above the commands of all menu items.
constexpr UINT kFirstChildCommand = 0xFF00;

}  // namespace

TCustomForm& TCustomForm::ChooseMDIFrame() const {
  for (TCustomForm* form : {dynamic_cast<TCustomForm*>(GetOwner()), Application().GetMainForm()}) {
    if (form && form->FFormStyle == fsMDIForm && form->GetHandle()) return *form;
  }
  throw EInvalidOperation(L"Cannot create form. No MDI forms are currently active");
}

void TCustomForm::CreateMDIClient() {
  CLIENTCREATESTRUCT settings{nullptr, kFirstChildCommand};
  ::SetLastError(ERROR_SUCCESS);
  FClientHandle = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                    WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS |
                                        WS_HSCROLL | WS_VSCROLL | MDIS_ALLCHILDSTYLES,
                                    0, 0, GetClientWidth(), GetClientHeight(), GetHandle(), nullptr,
                                    ::GetModuleHandleW(nullptr), &settings);
  if (!FClientHandle) throw EOSError();
  // The children of a frame whose window has been replaced come back with it.
  const std::vector<TCustomForm*>& forms = Screen().GetForms();
  for (const auto& form : std::vector<Link<TCustomForm>>(forms.rbegin(), forms.rend())) {
    if (form && form->FFormStyle == fsMDIChild &&
        (form->GetOwner() == this || Application().GetMainForm() == this)) {
      form->UpdateControlState();
    }
  }
}

void TCustomForm::CreateMDIChildWindow(const TCreateParams& params) {
  FMDIFrame = &ChooseMDIFrame();
  FFormState.Include(fsCreatedMDIChild);
  MDICREATESTRUCTW request{params.WinClassName.c_str(),
                           params.Caption.c_str(),
                           params.WindowClass.hInstance,
                           params.X,
                           params.Y,
                           params.Width,
                           params.Height,
                           params.Style,
                           ToLParam(params.Param)};
  FMDIFrame->SendToMDIClient(WM_MDICREATE, 0, ToLParam(&request));
}

void TCustomForm::DestroyMDIChildWindows() {
  for (TCustomForm* child : GetMDIChildren()) child->DestroyHandle();
}

void TCustomForm::AlignControls(TControl* control, TRect& rect) {
  Inherited::AlignControls(control, rect);
  if (!FClientHandle) return;
  ::SetWindowPos(FClientHandle, HWND_BOTTOM, rect.Left, rect.Top, rect.Width(), rect.Height(),
                 SWP_NOACTIVATE);
}

void TCustomForm::SendToMDIClient(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (FClientHandle) ::SendMessageW(FClientHandle, msg, wParam, lParam);
}

void TCustomForm::ActivateMDIChild() {
  FMDIFrame->SendToMDIClient(WM_MDIACTIVATE, ToWParam(GetHandle()), 0);
  // The client may have counted the window as active since it was created, unseen.
  if (!FActive && FMDIFrame) HandleMDIActivate({WM_MDIACTIVATE, 0, ToLParam(GetHandle())});
}

void TCustomForm::HandleMDIActivate(const TMessage& message) {
  if (!FMDIFrame) return;
  const bool active = message.LParamAs<HWND>() == GetWindowHandle() && GetShowing();
  if (active || !message.LParam) FMDIFrame->MergeMDIMenu(active ? this : nullptr);
  if (active) FMDIFrame->FActiveControl = nullptr;
  SetActive(active);
}

void TCustomForm::MergeMDIMenu(TCustomForm* child) {
  if (!FMenu || IsDestroying()) return;
  FMenu->Merge(child ? child->FMenu : nullptr);
  SendToMDIClient(WM_MDISETMENU, ToWParam(FMenu->GetHandle()), 0);
  ::DrawMenuBar(GetWindowHandle());
}

TCustomForm* TCustomForm::GetActiveMDIChild() const {
  if (!FClientHandle) return nullptr;
  const LRESULT window = ::SendMessageW(FClientHandle, WM_MDIGETACTIVE, 0, 0);
  return dynamic_cast<TCustomForm*>(FindControl(reinterpret_cast<HWND>(window)));
}

std::vector<TCustomForm*> TCustomForm::GetMDIChildren() const {
  std::vector<TCustomForm*> children;
  std::ranges::copy_if(Screen().GetForms(), std::back_inserter(children),
                       [this](const TCustomForm* form) { return form->FMDIFrame == this; });
  return children;
}

void TCustomForm::Cascade() { SendToMDIClient(WM_MDICASCADE, 0, 0); }

void TCustomForm::Tile(TTileMode mode) {
  SendToMDIClient(WM_MDITILE, mode == tbHorizontal ? MDITILE_HORIZONTAL : MDITILE_VERTICAL, 0);
}

void TCustomForm::Next() { SendToMDIClient(WM_MDINEXT, 0, FALSE); }

void TCustomForm::Previous() { SendToMDIClient(WM_MDINEXT, 0, TRUE); }

}  // namespace trovana
