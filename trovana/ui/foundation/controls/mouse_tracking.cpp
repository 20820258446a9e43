#include "trovana/ui/foundation/controls/mouse_tracking.h"

#include <algorithm>
#include <vector>

#include "trovana/platform/controls/win_control.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/timer.h"

namespace trovana::ui {
namespace {

constexpr int kPollInterval = 10;

// Polls the mouse for one caller. The control owns it.
class TcxMouseTracker : public TcxTimer {
  TROVANA_CLASS(TcxMouseTracker, TcxTimer)

 public:
  static TcxMouseTracker* Find(const IcxMouseTrackingCaller* caller);

 protected:
  void Create(TWinControl* control, const TRect& bounds, IcxMouseTrackingCaller* caller);
  void Destroy() override;
  void Timer() override;

 private:
  bool HoldsMouse(TPoint cursor) const;

  TWinControl* FControl = nullptr;
  Link<IcxMouseTrackingCaller> FCaller;
  TRect FScreenBounds;
};

constinit std::vector<TcxMouseTracker*> trackers;

TROVANA_DEFINE_CLASS(TcxMouseTracker)

TcxMouseTracker* TcxMouseTracker::Find(const IcxMouseTrackingCaller* caller) {
  const auto found = std::find_if(trackers.begin(), trackers.end(),
                                  [caller](const auto* each) { return each->FCaller == caller; });
  return found != trackers.end() ? *found : nullptr;
}

void TcxMouseTracker::Create(TWinControl* control, const TRect& bounds,
                             IcxMouseTrackingCaller* caller) {
  Inherited::Create(control);
  FControl = control;
  FCaller = caller;
  FScreenBounds = bounds.Moved(control->GetClientOrigin());
  SetInterval(kPollInterval);
  trackers.push_back(this);
}

void TcxMouseTracker::Destroy() {
  std::erase(trackers, this);
  Inherited::Destroy();
}

bool TcxMouseTracker::HoldsMouse(TPoint cursor) const {
  return FControl->HandleAllocated() && FScreenBounds.Contains(cursor) &&
         cxIsSameOrChildWindow(FControl->GetHandle(), ::WindowFromPoint(cursor)) &&
         FCaller->PtInCaller(FControl->ScreenToClient(cursor));
}

void TcxMouseTracker::Timer() {
  const TPoint cursor = cxCursorPosition();
  if (FCaller && HoldsMouse(cursor)) return;

  // The tracking ends first, so that the caller can start another.
  const Link control(FControl);
  const Link caller(FCaller);
  Free();
  if (!caller) return;
  if (control->HandleAllocated() &&
      !control->GetClientRect().Contains(control->ScreenToClient(cursor))) {
    ::SendMessageW(control->GetHandle(), CM_MOUSELEAVE, 0, 0);
  }
  if (caller) caller->MouseTrackingLeave();
}

}  // namespace

void cxStartMouseTracking(TWinControl* control, const TRect& bounds,
                          IcxMouseTrackingCaller* caller) {
  if (cxIsTrackingMouse(caller) || !control->HandleAllocated() || control->IsDestroying()) return;
  New<TcxMouseTracker>(control, bounds, caller).release();
}

void cxStopMouseTracking(const IcxMouseTrackingCaller* caller) {
  if (TcxMouseTracker* tracker = TcxMouseTracker::Find(caller)) tracker->Free();
}

bool cxIsTrackingMouse(const IcxMouseTrackingCaller* caller) {
  return TcxMouseTracker::Find(caller) != nullptr;
}

}  // namespace trovana::ui
