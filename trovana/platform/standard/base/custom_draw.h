#pragma once

#include "trovana/platform/core/set.h"

namespace trovana {

// When a common control asks the program to draw; in the order of the system's CDDS_ stages.
TROVANA_ENUM(TCustomDrawStage, cdPrePaint, cdPostPaint, cdPreErase, cdPostErase);

// The bits are the system's CDIS_ flags.
TROVANA_ENUM(TCustomDrawStateFlag, cdsSelected, cdsGrayed, cdsDisabled, cdsChecked, cdsFocused,
             cdsDefault, cdsHot, cdsMarked, cdsIndeterminate);
using TCustomDrawState = Set<TCustomDrawStateFlag>;

}  // namespace trovana
