#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/win32.h"

namespace trovana {

class TControl;

// The mouse's position and settings.
class TMouse {
 public:
  TPoint GetCursorPos() const;
  void SetCursorPos(TPoint position);

  // How many lines one notch of the wheel scrolls; -1 stands for a page.
  int GetWheelScrollLines() const;

  // Whether an automatic drag starts with the press, and otherwise after how many pixels.
  bool DragImmediate = true;
  int DragThreshold = kDefaultDragThreshold;

 private:
  static constexpr int kDefaultDragThreshold = 5;
};

TMouse& Mouse();

// The control that has the mouse capture; it may be a windowless one.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);

}  // namespace trovana
