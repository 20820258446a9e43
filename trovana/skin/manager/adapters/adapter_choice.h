// Choosing the adapter for a control of the class library whose class the skin manager lists
// among the controls it skins by adapter.
#pragma once

#include "trovana/platform/core/object.h"

namespace trovana {
class TWinControl;
}

namespace trovana::skin {

class TacMainWnd;
class TsCommonData;
class TsSkinManager;

// The adapter made for `control`, whose skin state is `data`, or null: when the control has no
// window or parent, is skinned already, or its class is in no list. The lists are searched in
// order, and the first one that names the class decides.
Owned<TacMainWnd> AdaptListedControl(TWinControl& control, TsCommonData& data,
                                     TsSkinManager& manager);

}  // namespace trovana::skin
