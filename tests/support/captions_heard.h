#pragma once

#include "trovana/platform/controls/control.h"

namespace trovana::test {

// Lays a procedure over the control's WindowProc that counts in `heard` each WM_SETTEXT that
// reaches it before passing every message on; returns the procedure that lay under it, for the
// test to put back. `heard` must outlive the procedure.
TWndMethod CountCaptionsHeard(TControl& control, int& heard);

}  // namespace trovana::test
