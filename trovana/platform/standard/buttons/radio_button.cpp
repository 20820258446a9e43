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

void TRadioButton::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= BS_RADIOBUTTON;
}

void TRadioButton::CreateWnd() {
  Inherited::CreateWnd();
  Send(BM_SETCHECK, FChecked);
}

}  // namespace trovana
