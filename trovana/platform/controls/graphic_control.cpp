#include "trovana/platform/controls/graphic_control.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TGraphicControl)

void TGraphicControl::Create(TComponent* owner) {
  FCanvas = New<TControlCanvas>();
  FCanvas->SetControl(this);
  Inherited::Create(owner);
}

void TGraphicControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      if (message.WParam) FCanvas->PaintOn(message.WParamAs<HDC>(), [this] { Paint(); });
      return;
    case WM_WINDOWPOSCHANGED:
      // The device context has the old origin.
      if (!FCanvas->IsLocked()) FCanvas->FreeHandle();
      break;
  }
  Inherited::Dispatch(message);
}

}  // namespace trovana
