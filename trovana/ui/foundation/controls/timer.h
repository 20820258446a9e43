#pragma once

#include "trovana/platform/controls/windows/timer.h"

namespace trovana::ui {

// A timer that cannot be stopped by accident: an interval of 0 is ignored.
class TcxTimer : public TTimer {
  TROVANA_CLASS(TcxTimer, TTimer)

 public:
  void SetInterval(int milliseconds) override;
};

// A timer that is already running.
Owned<TcxTimer> cxStartTimer(int milliseconds, TNotifyEvent onTimer);

}  // namespace trovana::ui
