#pragma once

#include "trovana/platform/core/enum.h"

namespace trovana::ui {

// Which form of a value an editor reads or writes.
TROVANA_ENUM(TcxDataEditValueSource, evsValue, evsText, evsKey);

}  // namespace trovana::ui
