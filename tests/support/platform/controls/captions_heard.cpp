#include "tests/support/captions_heard.h"

namespace trovana::test {

TWndMethod CountCaptionsHeard(TControl& control, int& heard) {
  const TWndMethod under = control.WindowProc;
  control.WindowProc = [&heard, under](TMessage& message) {
    if (message.Msg == WM_SETTEXT) ++heard;
    under(message);
  };
  return under;
}

}  // namespace trovana::test
