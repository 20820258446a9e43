// Tells a control, or a part of one, that the mouse has left it, even when no message says so.
#pragma once

#include "trovana/platform/core/geometry.h"

namespace trovana {
class TWinControl;
}

namespace trovana::ui {

// Implemented by a descendant of TObject; freeing it, or the control, ends the tracking.
class IcxMouseTrackingCaller {
 public:
  virtual void MouseTrackingLeave() = 0;

  // A caller that is not a rectangle narrows the tracked bounds here. The point is in the
  // control's client coordinates.
  virtual bool PtInCaller(TPoint point) { return true; }

 protected:
  ~IcxMouseTrackingCaller() = default;
};

// Watches until the mouse leaves the bounds, which are in the control's client coordinates. Does
// nothing for a caller that is tracked already.
void cxStartMouseTracking(TWinControl* control, const TRect& bounds,
                          IcxMouseTrackingCaller* caller);
void cxStopMouseTracking(const IcxMouseTrackingCaller* caller);
bool cxIsTrackingMouse(const IcxMouseTrackingCaller* caller);

}  // namespace trovana::ui
