// The inner controls of a TcxControl. Both start hidden.
#pragma once

#include "trovana/ui/foundation/controls/scroll_bar.h"

namespace trovana::ui {

// One of a TcxControl's own scroll bars; a click on it focuses that control.
class TcxControlScrollBar : public TcxScrollBar {
  TROVANA_CLASS(TcxControlScrollBar, TcxScrollBar)

 public:
  void Create(TComponent* owner) override;

  // TControl
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
};

// Fills the corner between a TcxControl's two scroll bars.
class TcxSizeGrip : public TCustomControl {
  TROVANA_CLASS(TcxSizeGrip, TCustomControl)

 public:
  void Create(TComponent* owner) override;

 protected:
  void Paint() override;
};

}  // namespace trovana::ui
