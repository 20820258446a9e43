#pragma once

#include "trovana/platform/controls/control.h"
#include "trovana/platform/controls/windows/control_canvas.h"

namespace trovana {

// A control without a window, which paints itself on its parent's.
class TGraphicControl : public TControl {
  TROVANA_CLASS(TGraphicControl, TControl)

 public:
  void Create(TComponent* owner) override;

  TCanvas& GetCanvas() const { return *FCanvas; }

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  virtual void Paint() {}

 private:
  Owned<TControlCanvas> FCanvas;
};

}  // namespace trovana
