#include "trovana/platform/standard/buttons/radio_button.h"

#include "trovana/platform/core/property_table.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TRadioButton)

void TRadioButton::Publish(PropertyTable<Self>& table) {
  table.Include(PublishMarkProperties);
  table.Expose("OnDblClick");
}

void TRadioButton::SetChecked(bool value) {
  if (std::exchange(FChecked, value) == value) return;
  SetTabStop(value);
  Tell(BM_SETCHECK, value);
  if (!value) return;
  UncheckSiblings();
  MarkChanged();
}

void TRadioButton::UncheckSiblings() {
  if (!GetParent()) return;
  for (TControl* control : GetParent()->GetControls()) {
    auto* sibling = dynamic_cast<TRadioButton*>(control);
    if (sibling && sibling != this) sibling->SetChecked(false);
  }
}

void TRadioButton::Dispatch(TMessage& message) {
  const bool isArrow = message.WParam >= VK_LEFT && message.WParam <= VK_DOWN;
  Inherited::Dispatch(message);
  if (message.Msg != CN_KEYDOWN || !isArrow || !message.Result) return;
  // The form has moved the focus, and the mark goes with it.
  auto* next = dynamic_cast<TRadioButton*>(FindControl(::GetFocus()));
  if (next && next != this) next->SetChecked(true);
}

void TRadioButton::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= BS_RADIOBUTTON;
}

void TRadioButton::CreateWnd() {
  Inherited::CreateWnd();
  Send(BM_SETCHECK, FChecked);
}

}  // namespace trovana
