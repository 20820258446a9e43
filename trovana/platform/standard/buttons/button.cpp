#include "trovana/platform/standard/buttons/button.h"

#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(75, 25);

}  // namespace

TROVANA_DEFINE_CLASS(TCustomButton)

void TCustomButton::Publish(PropertyTable<Self>& table) {
  table.Offer("Cancel", &Self::GetCancel, &Self::SetCancel).Default(false);
  table.Offer("Default", &Self::GetDefault, &Self::SetDefault).Default(false);
  table.Offer("ModalResult", &Self::GetModalResult, &Self::SetModalResult).Default(mrNone);
  table.Offer("WordWrap", &Self::GetWordWrap, &Self::SetWordWrap).Default(false);
  table.Redefine("TabStop").Default(true);
}

void TCustomButton::PublishPushButtonProperties(PropertyTable<Self>& table) {
  table.Include(PublishButtonProperties);
  table.Expose({"Cancel", "Default", "ModalResult"});
}

void TCustomButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetTabStop(true);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TCustomButton::SetDefault(bool value) {
  FDefault = value;
  const TCustomForm* form = GetParentForm(this);
  FollowFocus(form ? form->GetActiveControl() : nullptr);
}

void TCustomButton::FollowFocus(const TWinControl* focused) {
  FActive = Is<TCustomButton>(focused) ? focused == this : FDefault;
  SetButtonStyle(FActive);
}

void TCustomButton::SetButtonStyle(bool isDefault) {
  if (!HandleAllocated()) return;
  const LONG type = ::GetWindowLongW(GetHandle(), GWL_STYLE) & BS_TYPEMASK;
  const LONG wanted = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  if (type != wanted && type != BS_OWNERDRAW) Send(BM_SETSTYLE, wanted, TRUE);
}

void TCustomButton::Click() {
  TCustomForm* form = GetParentForm(this);
  if (form && FModalResult != mrNone) form->SetModalResult(FModalResult);
  Inherited::Click();
}

bool TCustomButton::IsOwnKey(const TMessage& message) const {
  if (message.Msg == CM_DIALOGCHAR) return IsOwnAccelerator(message);
  const bool wanted =
      (message.WParam == VK_RETURN && FActive) || (message.WParam == VK_ESCAPE && FCancel);
  return wanted && KeyDataToShiftState(message.LParam).IsEmpty() && CanFocus();
}

void TCustomButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      if (message.WParamHi() == BN_CLICKED) Click();
      break;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
      if (!IsOwnKey(message)) return Inherited::Dispatch(message);
      message.Result = 1;
      Click();
      break;
    case CM_FOCUSCHANGED:
      FollowFocus(message.LParamAs<TWinControl*>());
      Inherited::Dispatch(message);
      break;
    default:
      Inherited::Dispatch(message);
  }
}

void TCustomButton::CreateWnd() {
  Inherited::CreateWnd();
  SetButtonStyle(FActive);
}

TROVANA_DEFINE_CLASS(TButton)

void TButton::Publish(PropertyTable<Self>& table) { table.Include(PublishPushButtonProperties); }

}  // namespace trovana
