#include "trovana/platform/controls/custom_control.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TCustomControl)

void TCustomControl::Create(TComponent* owner) {
  FCanvas = New<TControlCanvas>();
  FCanvas->SetControl(this);
  SetControlState(GetControlState() + csCustomPaint);
  Inherited::Create(owner);
}

void TCustomControl::PaintWindow(HDC dc) {
  FCanvas->PaintOn(dc, [this] { Paint(); });
}

}  // namespace trovana
