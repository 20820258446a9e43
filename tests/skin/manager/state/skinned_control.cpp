#include "tests/skin/manager/state/skinned_control.h"

namespace trovana::skin::test {

TROVANA_DEFINE_CLASS(TSkinnedPanel)
TROVANA_DEFINE_CLASS(TSkinnedEdit)

}  // namespace trovana::skin::test
