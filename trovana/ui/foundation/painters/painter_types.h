#pragma once

#include <functional>
#include <string_view>

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/set.h"
#include "trovana/ui/foundation/drawing/paint_types.h"

namespace trovana::ui {

class TcxCanvas;

TROVANA_ENUM(TcxLookAndFeelStyle, lfsFlat, lfsStandard, lfsUltraFlat, lfsNative, lfsOffice11);

// cxbsDefault is the state of a focused button and of a form's default button.
TROVANA_ENUM(TcxButtonState, cxbsDefault, cxbsNormal, cxbsHot, cxbsPressed, cxbsDisabled);

TROVANA_ENUM(TcxCheckBoxState, cbsUnchecked, cbsChecked, cbsGrayed);

TROVANA_ENUM(TcxArrowDirection, adUp, adDown, adLeft, adRight);

TROVANA_ENUM(TcxEditStateColorKind, esckFocused, esckDisabled, esckInactive, esckReadOnly);

// What a button inside an editor shows. ebkPlain leaves the face to the editor's glyph or text.
TROVANA_ENUM(TcxEditorButtonKind, ebkClose, ebkDropDown, ebkPlain, ebkEllipsis, ebkSpinUp,
             ebkSpinDown, ebkSpinLeft, ebkSpinRight);

TROVANA_ENUM(TcxIndicatorKind, ikNone, ikArrow, ikEdit, ikInsert, ikMultiDot, ikMultiArrow,
             ikFilter);

TROVANA_ENUM(TcxNeighbor, nLeft, nRight);
using TcxNeighbors = Set<TcxNeighbor>;

// "Up" is left in a horizontal bar.
TROVANA_ENUM(TcxScrollBarPart, sbpNone, sbpLineUp, sbpLineDown, sbpThumb, sbpPageUp, sbpPageDown);

TROVANA_ENUM(TcxGroupBoxCaptionSide, gcsTop, gcsBottom, gcsLeft, gcsRight, gcsNone);

TROVANA_ENUM(TcxPopupBorderStyle, pbsNone, pbsUltraFlat, pbsFlat, pbs3D);

// Offers to fill a background, with a bitmap say. False leaves the filling to the painter.
using TcxDrawBackgroundEvent = std::function<bool(TcxCanvas& canvas, const TRect& rect)>;

// The text and colours of a header cell or footer cell. clDefault stands for the look's colour, a
// null font for the canvas's.
struct TcxCellContent {
  std::wstring_view Text = {};
  const TFont* Font = nullptr;
  TColor TextColor = clDefault;
  TColor Color = clDefault;
  TAlignment AlignmentHorz = taLeftJustify;
  TcxAlignmentVert AlignmentVert = vaCenter;
  bool MultiLine = false;
  bool EndEllipsis = false;
  TcxDrawBackgroundEvent OnDrawBackground = {};
};

// Where a header cell lies and what state it is in.
struct TcxHeaderCell {
  TRect Bounds = {};
  TRect TextBounds = {};
  TcxNeighbors Neighbors = {};
  TcxBorders Borders = cxBordersAll;
  TcxButtonState State = cxbsNormal;
  bool IsLast = false;
  bool InGroupByBox = false;
};

}  // namespace trovana::ui
