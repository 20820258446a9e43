// What the published editors of one value (spin, time, calc, currency) have in common.
#pragma once

#include "trovana/platform/controls/property_groups.h"

namespace trovana::ui {

// The control's basics, AutoSize, the input method, Properties, the styles and the editing events;
// each editor adds EditValue, Value or Text as it publishes them.
template <class Table>
void ExposeValueEditBasics(Table& table) {
  ExposeWinControlBasics(table);
  table.Expose("AutoSize").Default(true);
  table.Expose(kImeProperties);
  table.Expose({"BeepOnEnter", "ParentColor", "ParentFont", "Properties", "Style", "StyleDisabled",
                "StyleFocused", "StyleHot", "OnDblClick", "OnEditing"});
}

}  // namespace trovana::ui
