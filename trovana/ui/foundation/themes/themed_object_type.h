#pragma once

#include "trovana/platform/core/set.h"

namespace trovana::ui {

// The kinds of control that a visual style has a theme for.
TROVANA_ENUM(TdxThemedObjectType, totButton, totClock, totComboBox, totEdit, totExplorerBar,
             totHeader, totListBox, totListView, totMenu, totPage, totProgress, totRebar,
             totScrollBar, totSpin, totStatus, totTab, totToolBar, totToolTip, totTrackBar,
             totTreeView, totWindow);
using TdxThemedObjectTypes = Set<TdxThemedObjectType>;

}  // namespace trovana::ui
