// Small types that the parts of every view share.
#pragma once

#include "trovana/platform/core/enum.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {

// What a changed setting asks of its view: nothing, a new layout, or new measuring as well.
TROVANA_ENUM(TcxGridChangeScope, gcsProperty, gcsLayout, gcsSize);

TROVANA_ENUM(TcxCellDrawState, cdsNormal, cdsHot, cdsPressed);

TROVANA_ENUM(TcxGridRecordKind, rkData, rkNewItem, rkFilterRow);

// The part of a view that shows a column's header or footer cell.
TROVANA_ENUM(TcxGridItemContainerKind, ickNone, ickCustomizationForm, ickHeader, ickGroupByBox,
             ickFooter);

// As a width or a height: the natural one.
inline constexpr int kGridAutoSize = -1;

// Where a window stands that must stay alive but out of sight.
inline constexpr int kGridParkingLeft = 30000;

// The room between a cell's text and each of its sides.
inline constexpr int kGridCellTextOffset = 2;

[[nodiscard]] constexpr int AddCellTextSpace(int size) { return size + 2 * kGridCellTextOffset; }

TcxButtonState GridCellStateToButtonState(TcxCellDrawState state);

}  // namespace trovana::ui
