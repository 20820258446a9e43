#include "trovana/platform/controls/form.h"

#include "trovana/platform/controls/actions/action_list.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/icon.h"

namespace trovana {
namespace {

constexpr TRect kDefaultBounds(0, 0, 320, 240);

bool RunsActionShortCut(TComponent& owner, const TMessage& message) {
  for (int index = 0; index < owner.GetComponentCount(); ++index) {
    TComponent* component = owner.GetComponent(index);
    auto* actions = dynamic_cast<TCustomActionList*>(component);
    if (actions && actions->IsShortCut(message)) return true;
    if (!Is<TCustomForm>(component) && RunsActionShortCut(*component, message)) return true;
  }
  return false;
}

void InitiateActionsIn(TWinControl& parent) {
  const KeepAlive pin(&parent);
  for (int index = 0; index < parent.GetControlCount(); ++index) {
    const Link child(parent.GetControl(index));
    // A hidden control is asked too, as its action may want it back.
    child->InitiateAction();
    auto* container = dynamic_cast<TWinControl*>(child.get());
    if (container && container->GetShowing()) InitiateActionsIn(*container);
  }
}

}  // namespace

TROVANA_DEFINE_CLASS(TCustomForm)

void TCustomForm::Publish(PropertyTable<Self>& table) {
  // The client size is what a layout depends on; the frame differs from system to system.
  table.Redefine("Width").Stored(false);
  table.Redefine("Height").Stored(false);
  table.Redefine("ClientWidth").Stored(true);
  table.Redefine("ClientHeight").Stored(true);
  table.Redefine("Color").Default(clBtnFace);
  table.Redefine("ParentColor").Default(false);
  table.Redefine("Visible").Default(false);

  table.Offer("ActiveControl", &Self::GetActiveControl, &Self::SetActiveControl);
  table.Offer("AlphaBlend", &Self::GetAlphaBlend, &Self::SetAlphaBlend).Default(false);
  table.Offer("AlphaBlendValue", &Self::GetAlphaBlendValue, &Self::SetAlphaBlendValue)
      .Default(kOpaque);
  table.Offer("BorderIcons", &Self::GetBorderIcons, &Self::SetBorderIcons)
      .Default({biSystemMenu, biMinimize, biMaximize});
  table.Offer("BorderStyle", &Self::GetBorderStyle, &Self::SetBorderStyle).Default(bsSizeable);
  table.Offer("FormStyle", &Self::GetFormStyle, &Self::SetFormStyle).Default(fsNormal);
  table.Offer("Icon", &Self::GetIcon, &Self::SetIcon);
  table.Offer("KeyPreview", &Self::GetKeyPreview, &Self::SetKeyPreview).Default(false);
  table.Offer("Menu", &Self::GetMenu, &Self::SetMenu);
  table.Offer("PopupMode", &Self::GetPopupMode, &Self::SetPopupMode).Default(pmNone);
  table.Offer("PopupParent", &Self::GetPopupParent, &Self::SetPopupParent);
  table.Offer("Position", &Self::GetPosition, &Self::SetPosition).Default(poDesigned);
  table.Offer("TransparentColor", &Self::GetTransparentColor, &Self::SetTransparentColor)
      .Default(false);
  table
      .Offer("TransparentColorValue", &Self::GetTransparentColorValue,
             &Self::SetTransparentColorValue)
      .Default(clBlack);
  table.Offer("WindowState", &Self::GetWindowState, &Self::SetWindowState).Default(wsNormal);

  table.Offer("OnActivate", &Self::OnActivate);
  table.Offer("OnClose", &Self::OnClose);
  table.Offer("OnCloseQuery", &Self::OnCloseQuery);
  table.Offer("OnCreate", &Self::OnCreate);
  table.Offer("OnDeactivate", &Self::OnDeactivate);
  table.Offer("OnDestroy", &Self::OnDestroy);
  table.Offer("OnHide", &Self::OnHide);
  table.Offer("OnPaint", &Self::OnPaint);
  table.Offer("OnShortCut", &Self::OnShortCut);
  table.Offer("OnShow", &Self::OnShow);
}

void TCustomForm::Create(TComponent* owner) {
  CreateNew(owner);
  LoadComponentResources(*this);
}

void TCustomForm::CreateNew(TComponent* owner) {
  FFormState.Include(fsCreating);
  FCanvas = New<TControlCanvas>();
  FCanvas->SetControl(this);
  FIcon = New<TIcon>();
  FIcon->OnChange = [this](TObject*) { Perform(CM_ICONCHANGED); };
  Inherited::Create(owner);
  SetControlStyle(GetControlStyle() + csAcceptsControls);
  SetControlState(GetControlState() + csCustomPaint);
  SetVisible(false);
  SetColor(clBtnFace);
  SetBoundsRect(kDefaultBounds);
  Screen().InsertForm(this);
}

void TCustomForm::AfterConstruction() {
  Inherited::AfterConstruction();
  CallGuarded(this, [this] { DoCreate(); });
  FFormState.Exclude(fsCreating);
  if (FFormStyle == fsMDIChild && !IsDesigning()) SetVisible(true);
  UpdateControlState();
}

void TCustomForm::BeforeDestruction() {
  // The handlers run while the controls can still make windows and take the focus.
  CallGuarded(this, [this] {
    if (IsTopLevel() && FFormStyle != fsMDIChild) Hide();
  });
  CallGuarded(this, [this] { DoDestroy(); });
  Inherited::BeforeDestruction();
}

void TCustomForm::Destroy() {
  Destroying();
  DetachMenu();
  FMenu = nullptr;
  Screen().RemoveForm(this);
  Inherited::Destroy();
}

void TCustomForm::DoCreate() { OnCreate(this); }

void TCustomForm::DoDestroy() { OnDestroy(this); }

void TCustomForm::DoShow() { OnShow(this); }

void TCustomForm::DoHide() { OnHide(this); }

void TCustomForm::Activate() { OnActivate(this); }

void TCustomForm::Deactivate() { OnDeactivate(this); }

void TCustomForm::Paint() { OnPaint(this); }

void TCustomForm::PaintWindow(HDC dc) {
  FCanvas->PaintOn(dc, [this] { Paint(); });
}

void TCustomForm::SetMenu(TMainMenu* value) {
  if (value == FMenu) return;
  DetachMenu();
  SetReference(FMenu, value);
  if (HandleAllocated()) ::SendMessageW(GetHandle(), CM_MENUCHANGED, 0, 0);
}

void TCustomForm::AttachMenu() {
  HWND window = GetWindowHandle();
  if (!window || !IsTopLevel() || IsDestroying()) return;
  if (FMDIFrame) {
    if (FMDIFrame->GetActiveMDIChild() == this) FMDIFrame->MergeMDIMenu(this);
    return;
  }
  if (FMenu) FMenu->SetWindowHandle(window);
  HMENU bar = FMenu ? FMenu->GetHandle() : nullptr;
  if (bar && FClientHandle && ::GetMenu(window) != bar) {
    // The client moves the buttons of a maximized child over to the new bar.
    SendToMDIClient(WM_MDISETMENU, ToWParam(bar), 0);
    if (GetActiveMDIChild()) return static_cast<void>(::DrawMenuBar(window));
  }
  if (::GetMenu(window) != bar) ::SetMenu(window, bar);
  if (bar) ::DrawMenuBar(window);
}

void TCustomForm::DetachMenu() {
  if (!FMenu) return;
  if (FMDIFrame && FMDIFrame->FMenu) FMDIFrame->FMenu->Unmerge(FMenu);
  if (!FMenu->GetWindowHandle() || FMenu->GetWindowHandle() != GetWindowHandle()) return;
  FMenu->SetWindowHandle(nullptr);
  // A window destroys its menu with itself, and this one is not its own.
  ::SetMenu(GetWindowHandle(), nullptr);
}

bool TCustomForm::IsShortCut(TMessage& message) {
  const KeepAlive pin(this);
  bool handled = false;
  OnShortCut(message, handled);
  return handled || IsDestroying() || (FMenu && FMenu->IsShortCut(message)) ||
         RunsActionShortCut(*this, message) || (FMDIFrame && FMDIFrame->IsShortCut(message));
}

void TCustomForm::UpdateActions() {
  const KeepAlive pin(this);
  InitiateAction();
  if (FMenu) FMenu->UpdateActions();
  InitiateActionsIn(*this);
}

void TCustomForm::WndProc(TMessage& message) {
  if (message.Msg == WM_SETFOCUS && RedirectFocus()) return;
  Inherited::WndProc(message);
}

void TCustomForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ACTIVATE:
      return HandleActivate(message);
    case WM_MDIACTIVATE:
      DefaultHandler(message);
      return HandleMDIActivate(message);
    case WM_CLOSE:
      return Close();
    case WM_QUERYENDSESSION:
      message.Result = CloseQuery();
      return;
    case WM_SIZE:
      HandleSizeState(message);
      break;
    case WM_GETMINMAXINFO:
      DefaultHandler(message);
      return LimitTracking(*message.LParamAs<MINMAXINFO*>());
    case WM_NEXTDLGCTL:
      return HandleNextDialogControl(message);
    case WM_NCLBUTTONDOWN:
      if (StartDockByCaption(message)) return;
      break;
    case WM_SYSCOMMAND:
      return RunSystemCommand(message);
    case WM_DESTROY:
      DetachMenu();
      break;
    case CM_ACTIVATE:
      return Activate();
    case CM_DEACTIVATE:
      return Deactivate();
    case CM_DIALOGKEY:
      if (!HandleDialogKey(message)) break;
      message.Result = TRUE;
      return;
    case CM_SHOWINGCHANGED:
      return HandleFormShowingChanged();
    case CM_MENUCHANGED:
      return AttachMenu();
    case CM_ICONCHANGED:
      return UpdateIcon();
    case CM_FONTCHANGED:
      FCanvas->SetFont(GetFont());
      break;
    case CM_RELEASE:
      return Free();
    default:
      if (TMenu::HandleMessage(message)) return;
  }
  Inherited::Dispatch(message);
}

void TCustomForm::DefaultHandler(TMessage& message) {
  // The frame's procedure would stretch the client window over the aligned controls.
  if (!FClientHandle || message.Msg == WM_SIZE || message.Msg >= CM_BASE) {
    return Inherited::DefaultHandler(message);
  }
  message.Result = ::DefFrameProcW(GetWindowHandle(), FClientHandle, message.Msg, message.WParam,
                                   message.LParam);
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove || component != FMenu) return;
  if (HandleAllocated() && IsTopLevel() && !FMDIFrame) ::SetMenu(GetHandle(), nullptr);
  FMenu = nullptr;
}

std::vector<TComponent*> TCustomForm::GetChildren(TComponent* root) {
  std::vector<TComponent*> children = Inherited::GetChildren(root);
  if (root != this) return children;
  for (TComponent* component : GetComponents()) {
    if (!component->HasParent() && !Is<TCustomForm>(component)) children.push_back(component);
  }
  return children;
}

void TCustomForm::Loaded() {
  Inherited::Loaded();
  if (FActiveControl && !FActiveControl->CanFocus()) FActiveControl = nullptr;
  UpdateControlState();
}

TROVANA_DEFINE_CLASS(TForm)

void TForm::Publish(PropertyTable<Self>& table) {
  table.Expose({"Action",
                "ActiveControl",
                "AlphaBlend",
                "AlphaBlendValue",
                "AutoScroll",
                "AutoSize",
                "BorderIcons",
                "BorderStyle",
                "BorderWidth",
                "Caption",
                "ClientHeight",
                "ClientWidth",
                "Color",
                "Ctl3D",
                "DoubleBuffered",
                "DragKind",
                "DragMode",
                "Enabled",
                "FormStyle",
                "Icon",
                "KeyPreview",
                "Menu",
                "PopupMenu",
                "PopupMode",
                "PopupParent",
                "Position",
                "ShowHint",
                "TransparentColor",
                "TransparentColorValue",
                "Visible",
                "WindowState"});
  table.Expose(kLayoutProperties);
  table.Expose(kBiDiProperties);
  table.Expose(kFontProperties);
  table.Expose(kDockSiteProperties);
  table.Expose({"OnActivate", "OnClick", "OnClose", "OnCloseQuery", "OnContextPopup", "OnCreate",
                "OnDblClick", "OnDeactivate", "OnDestroy", "OnHide", "OnPaint", "OnResize",
                "OnShortCut", "OnShow"});
  table.Expose(kDragEvents);
  table.Expose(kKeyEvents);
  table.Expose(kMouseEvents);
  table.Expose(kWheelEvents);
}

}  // namespace trovana
