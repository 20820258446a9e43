#include "trovana/skin/manager/common/constants.h"

#include <windows.h>

#include "trovana/platform/core/startup.h"

namespace trovana::skin {

namespace {

void ReadSystemMetrics() { DefaultArrowLength = ::GetSystemMetrics(SM_CXHSCROLL); }

}  // namespace

constinit StartupUnit sConst{ReadSystemMetrics, nullptr};

}  // namespace trovana::skin
