#pragma once

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/set.h"
#include "trovana/platform/core/win32.h"

namespace trovana {

TROVANA_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle);
TROVANA_ENUM(TShiftKey, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble, ssTouch);
using TShiftState = Set<TShiftKey>;

// From the MK_ flags of a mouse message.
TShiftState KeysToShiftState(WPARAM keys);
// From the LParam of a key message.
TShiftState KeyDataToShiftState(LPARAM keyData);
// The modifier keys and mouse buttons that are down for the message being handled.
TShiftState KeyboardStateToShiftState();

}  // namespace trovana
