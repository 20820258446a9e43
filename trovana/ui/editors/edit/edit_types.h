// The enumerations and small records that properties, view data, view infos and editors share.
#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/object.h"
#include "trovana/platform/core/set.h"

namespace trovana::ui {

class IcxCustomInnerEdit;
class IcxEditDefaultValuesProvider;
class TcxCustomEdit;
class TcxCustomEditProperties;
class TcxCustomEditStyle;
class TcxCustomEditViewData;
class TcxCustomEditViewInfo;

// Has the ordinals of TcxContainerBorderStyle.
TROVANA_ENUM(TcxEditBorderStyle, ebsNone, ebsSingle, ebsThick, ebsFlat, ebs3D, ebsUltraFlat,
             ebsOffice11);
TROVANA_ENUM(TcxEditPopupBorderStyle, epbsDefault, epbsSingle, epbsFrame3D, epbsFlat);
TROVANA_ENUM(TcxEditVertAlignment, taTopJustify, taBottomJustify, taVCenter);

TROVANA_ENUM(TcxEditButtonKind, bkEllipsis, bkDown, bkGlyph, bkText);
TROVANA_ENUM(TcxEditButtonState, ebsDisabled, ebsNormal, ebsPressed, ebsHot);
TROVANA_ENUM(TcxEditButtonStyle, btsDefault, bts3D, btsFlat, btsSimple, btsHotFlat, btsUltraFlat,
             btsOffice11);
TROVANA_ENUM(TcxEditButtonTransparency, ebtNone, ebtInactive, ebtAlways, ebtHideInactive,
             ebtHideUnselected);
TROVANA_ENUM(TcxEditButtonsViewStyle, bvsNormal, bvsButtonsOnly, bvsButtonsAutoWidth);

// What a kind of editor can do in a cell. Enumerator n is bit n.
TROVANA_ENUM(TcxEditOperation, eopHotTrack, eopAutoHeight, eopEditing, eopFiltering, eopAlignment,
             eopButtons, eopIncSearch, eopCaption, eopSorting, eopSortingByText, eopTransparency);
using TcxEditOperations = Set<TcxEditOperation>;

TROVANA_ENUM(TcxEditSpecialFeature, esfPicture, esfItemGroup, esfCheckMark);
using TcxEditSpecialFeatures = Set<TcxEditSpecialFeature>;

// Whether the data source's display format is used for showing, and kept while editing.
TROVANA_ENUM(TcxEditDataFormatOption, dfoDisplay, dfoKeepWhileEditing);
using TcxEditDataFormatOptions = Set<TcxEditDataFormatOption>;

TROVANA_ENUM(TcxEditPaintFlag, epfAutoHeight, epfMultiLine, epfExternalBorder, epfEndEllipsis,
             epfFocusRect);
using TcxEditPaintFlags = Set<TcxEditPaintFlag>;

TROVANA_ENUM(TcxEditContentOption, ecoFocusRect, ecoShiftPressedButtons);
using TcxEditContentOptions = Set<TcxEditContentOption>;

// The themed frame of a text editor, of a combo box, and of one that cannot be typed into.
TROVANA_ENUM(TcxEditFrameKind, efkPlain, efkCombo, efkListCombo);

// Why a drop-down has closed.
TROVANA_ENUM(TcxEditCloseReason, ecrPlain, ecrTab, ecrToggle, ecrCancel, ecrAccept);

// How the content lies within the client rectangle.
struct TcxEditContentParams {
  TRect ExternalBorderBounds;
  TRect Offsets;
  TcxEditContentOptions Options = ecoShiftPressedButtons;
  TSize SizeCorrection;
};

// The limits within which a value is measured; a negative size and a count of 0 set none.
struct TcxEditSizeProperties {
  int Height = -1;
  int MaxLineCount = 0;
  int Width = -1;
};

// The cell that a view data measures or an in-place editor edits.
struct TcxInplaceEditPosition {
  TObject* Item = nullptr;
  int RecordIndex = -1;
};

// The mouse position of a calculation that the mouse has no part in.
inline constexpr TPoint kNoMousePoint{-1, -1};

}  // namespace trovana::ui
