#include "trovana/ui/foundation/controls/timer.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxTimer)

void TcxTimer::SetInterval(int milliseconds) {
  if (milliseconds > 0) Inherited::SetInterval(milliseconds);
}

Owned<TcxTimer> cxStartTimer(int milliseconds, TNotifyEvent onTimer) {
  auto timer = New<TcxTimer>(nullptr);
  timer->SetInterval(milliseconds);
  timer->OnTimer = std::move(onTimer);
  return timer;
}

}  // namespace trovana::ui
