#pragma once

#include "trovana/platform/core/set.h"
#include "trovana/platform/core/win32.h"

namespace trovana {

// The state of a menu or list entry that the program draws. The bits are the system's ODS_ flags.
TROVANA_ENUM(TOwnerDrawFlag, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault,
             odHotLight, odInactive, odNoAccel, odNoFocusRect, odComboBoxEdit = 12);
using TOwnerDrawState = Set<TOwnerDrawFlag>;

inline TOwnerDrawState OwnerDrawStateOf(const DRAWITEMSTRUCT& request) {
  return TOwnerDrawState::FromBits(request.itemState);
}

}  // namespace trovana
