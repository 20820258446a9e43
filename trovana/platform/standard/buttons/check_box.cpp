#include "trovana/platform/standard/buttons/check_box.h"

#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(113, 17);

}  // namespace

TROVANA_DEFINE_CLASS(TMarkButton)

void TMarkButton::PublishMarkProperties(PropertyTable<Self>& table) {
  table.Include(PublishButtonProperties);
  table.Expose({"Ctl3D", "ParentCtl3D"});
  table.Add("Alignment", &Self::GetAlignment, &Self::SetAlignment).Default(taRightJustify);
  table.Add("Checked", &Self::GetChecked, &Self::SetChecked).Default(false);
}

void TMarkButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TMarkButton::MarkChanged() {
  if (!GetClicksDisabled() && !IsLoading()) Click();
}

void TMarkButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      if (message.WParamHi() == BN_CLICKED) Toggle();
      if (message.WParamHi() == BN_DOUBLECLICKED) DblClick();
      break;
    case CM_DIALOGCHAR:
      if (!IsOwnAccelerator(message)) return Inherited::Dispatch(message);
      message.Result = 1;
      SetFocus();
      if (!IsDestroying() && Focused()) Toggle();
      break;
    default:
      Inherited::Dispatch(message);
  }
}

void TMarkButton::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if ((FAlignment == taLeftJustify) != UseRightToLeftAlignment()) params.Style |= BS_LEFTTEXT;
}

TROVANA_DEFINE_CLASS(TCustomCheckBox)

void TCustomCheckBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetTabStop(true);
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
  if (std::exchange(FState, value) == value) return;
  Tell(BM_SETCHECK, Ord(FState));
  MarkChanged();
}

void TCustomCheckBox::Toggle() {
  if (FState == cbUnchecked && FAllowGrayed) return SetState(cbGrayed);
  SetChecked(FState != cbChecked);
}

void TCustomCheckBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= BS_3STATE;
}

void TCustomCheckBox::CreateWnd() {
  Inherited::CreateWnd();
  Send(BM_SETCHECK, Ord(FState));
}

TROVANA_DEFINE_CLASS(TCheckBox)

void TCheckBox::Publish(PropertyTable<Self>& table) {
  table.Include(PublishMarkProperties);
  table.Redefine("Checked").Stored(false);
  table.Redefine("TabStop").Default(true);
  table.Add("AllowGrayed", &Self::GetAllowGrayed, &Self::SetAllowGrayed).Default(false);
  table.Add("State", &Self::GetState, &Self::SetState).Default(cbUnchecked);
}

}  // namespace trovana
