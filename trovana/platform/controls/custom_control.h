#pragma once

#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/controls/windows/control_canvas.h"

namespace trovana {

// A windowed control that paints itself on a canvas.
class TCustomControl : public TWinControl {
  TROVANA_CLASS(TCustomControl, TWinControl)

 public:
  void Create(TComponent* owner) override;

  TCanvas& GetCanvas() const { return *FCanvas; }

 protected:
  virtual void Paint() {}

  // TWinControl
  void PaintWindow(HDC dc) override;

 private:
  Owned<TControlCanvas> FCanvas;
};

}  // namespace trovana
