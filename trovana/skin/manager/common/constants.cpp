#include "trovana/skin/manager/common/constants.h"

#include <windows.h>

namespace trovana::skin {

void StartConstants() { DefaultArrowLength = ::GetSystemMetrics(SM_CXHSCROLL); }

}  // namespace trovana::skin
