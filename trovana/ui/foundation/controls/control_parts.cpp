#include "trovana/ui/foundation/controls/control_parts.h"

#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/foundation/painters/painter.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxControlScrollBar)

void TcxControlScrollBar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(GetControlStyle() + csNoDesignVisible);
  SetVisible(false);
}

void TcxControlScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  auto* control = dynamic_cast<TcxControl*>(GetParent());
  if (control && !control->IsFocused() && control->CanFocusOnChildClick(this)) control->SetFocus();
  if (!IsDestroying()) Inherited::MouseDown(button, shift, x, y);
}

TROVANA_DEFINE_CLASS(TcxSizeGrip)

void TcxSizeGrip::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({csOpaque, csNoDesignVisible});
  SetVisible(false);
}

void TcxSizeGrip::Paint() {
  const TColor color = As<TcxControl>(GetParent())->LookAndFeelPainter().SizeGripColor();
  TcxCanvas(GetCanvas()).FillRectByColor(GetClientRect(), color);
}

}  // namespace trovana::ui
