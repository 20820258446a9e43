#include "trovana/platform/standard/bars/tool_button.h"

#include "trovana/platform/controls/actions/control_action_link.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/standard/bars/tool_bar.h"

namespace trovana {
namespace {

// Also keeps a tool button's image and Down like its action's.
class TToolButtonActionLink : public TControlActionLink {
  TROVANA_CLASS(TToolButtonActionLink, TControlActionLink)

 public:
  void SetChecked(bool value) override { FButton->SetDown(value); }
  void SetImageIndex(int value) override {
    if (FButton->GetImageIndex() == GetCustomAction()->GetImageIndex())
      FButton->SetImageIndex(value);
  }

 protected:
  void AssignClient(TObject* client) override {
    Inherited::AssignClient(client);
    FButton = As<TToolButton>(client);
  }

 private:
  TToolButton* FButton = nullptr;
};

TROVANA_DEFINE_CLASS(TToolButtonActionLink)

}  // namespace

TROVANA_DEFINE_CLASS(TToolButton)

void TToolButton::Publish(PropertyTable<Self>& table) {
  for (const char* name : {"Left", "Top", "Width", "Height"}) table.Redefine(name).Stored(false);
  table.Expose({"Action", "Caption", "Enabled", "Visible", "OnClick"});
  table.Expose(kHintProperties);
  table.Add("Down", &Self::GetDown, &Self::SetDown).Default(false);
  table.Add("DropdownMenu", &Self::GetDropdownMenu, &Self::SetDropdownMenu);
  table.Add("ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex).Default(-1);
  table.Add("Indeterminate", &Self::GetIndeterminate, &Self::SetIndeterminate).Default(false);
  table.Add("Marked", &Self::GetMarked, &Self::SetMarked).Default(false);
  table.Add("MenuItem", &Self::GetMenuItem, &Self::SetMenuItem);
  table.Add("Style", &Self::GetStyle, &Self::SetStyle).Default(tbsButton);
}

void TToolButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({});
}

TToolBar* TToolButton::GetToolBar() const { return dynamic_cast<TToolBar*>(GetParent()); }

int TToolButton::GetIndex() const {
  return GetToolBar() ? IndexOfItem(GetToolBar()->FButtons, this) : -1;
}

void TToolButton::SetStyle(TToolButtonStyle value) {
  if (std::exchange(FStyle, value) != value) LayoutChanged();
}

void TToolButton::SetImageIndex(int value) {
  if (std::exchange(FImageIndex, value) != value) LayoutChanged();
}

void TToolButton::SetState(bool& field, bool value) {
  if (std::exchange(field, value) != value) StateChanged();
}

void TToolButton::StateChanged() {
  if (GetToolBar()) GetToolBar()->UpdateButtonState(*this);
}

void TToolButton::LayoutChanged() {
  if (GetToolBar()) GetToolBar()->FillWindow();
}

void TToolButton::SetDropdownMenu(TPopupMenu* value) { FDropdownMenu = value; }

void TToolButton::SetMenuItem(TMenuItem* value) {
  FMenuItem = value;
  if (!value) return;
  SetCaption(value->GetCaption());
  SetHint(value->GetHint());
  SetImageIndex(value->GetImageIndex());
  SetEnabled(value->GetEnabled());
  SetVisible(value->GetVisible());
}

void TToolButton::Click() {
  if (FMenuItem && !OnClick) return FMenuItem->Click();
  Inherited::Click();
}

void TToolButton::Dispatch(TMessage& message) {
  if (message.Msg == CM_HITTEST) return;
  Inherited::Dispatch(message);
  if (message.Msg == CM_ENABLEDCHANGED) StateChanged();
  if (message.Msg == CM_TEXTCHANGED || message.Msg == CM_VISIBLECHANGED) LayoutChanged();
}

ClassRef<TControlActionLink> TToolButton::GetActionLinkClass() const {
  return ClassOf<TToolButtonActionLink>();
}

void TToolButton::ActionChange(TObject* sender, bool checkDefaults) {
  Inherited::ActionChange(sender, checkDefaults);
  const auto* action = dynamic_cast<TCustomAction*>(sender);
  if (!action) return;
  if (!checkDefaults || !FDown) SetDown(action->GetChecked());
  if (!checkDefaults || FImageIndex < 0) SetImageIndex(action->GetImageIndex());
}

}  // namespace trovana
